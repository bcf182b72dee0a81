#include "sample/sample_save.h"

#include <algorithm>
#include <map>
#include <vector>

#include "container/checksum.h"
#include "container/file_io.h"
#include "sample/names.h"

namespace sample {

using container::Bytes;
using container::TableId;
using container::TableRegion;

namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint32_t below(std::uint32_t bound) { return bound == 0 ? 0 : static_cast<std::uint32_t>(next() % bound); }
  void fill(std::span<std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      std::uint64_t v = next();
      for (int k = 0; k < 8 && i < bytes.size(); ++k, ++i) {
        bytes[i] = static_cast<std::uint8_t>(v & 0xFF);
        v >>= 8;
      }
    }
  }

 private:
  std::uint64_t state_;
};

struct ScaleCounts {
  TableId id;
  std::size_t small, realistic;
};

// Realistic sizes follow a typical roster.
constexpr ScaleCounts kCounts[] = {
    {TableId::Players, 6, 1500},       {TableId::Players0, 3, 100},    {TableId::Players1, 3, 100},
    {TableId::CustomTemplates, 2, 40}, {TableId::MpTemplates, 2, 50},  {TableId::Legends, 2, 60},
    {TableId::PointerList, 8, 2000},   {TableId::Arenas, 3, 32},       {TableId::Teams, 4, 108},
    {TableId::Colleges, 4, 536},       {TableId::Schedule82, 4, 1230}, {TableId::Schedule58, 3, 870},
    {TableId::Schedule29, 3, 435},     {TableId::Schedule14, 2, 210},  {TableId::SchedulePreseason, 2, 100},
    {TableId::Staff, 3, 360},          {TableId::Plays, 2, 150},       {TableId::PlayerStats, 6, 6472},
    {TableId::TeamStats, 3, 108},      {TableId::FirstNames, 5, 3000}, {TableId::LastNames, 5, 3000},
    {TableId::Jerseys, 3, 420},        {TableId::HeadShapes, 4, 1755}, {TableId::Lineups, 3, 180},
    {TableId::Records, 4, 320},        {TableId::Awards, 5, 900},      {TableId::DraftPlan, 3, 60},
    {TableId::TeamRecords, 3, 870},    {TableId::HallOfFame, 3, 240},  {TableId::Matchups, 3, 15},
};

// Bytes of the tables no header slot of ours names (between "员工" and
// "战术", after "强制阵容", after "选秀计划").
constexpr std::size_t kHiddenTableBytes = 96;
constexpr std::size_t kTrailerBytes = 24;
// Length of a sample of a kind without tables (".SRO", ".LRF", ".iff").
constexpr std::size_t kUndecodedSampleBytes = 4096;

std::size_t spillSize(Scale scale) { return scale == Scale::Small ? 1024 : 64 * 1024; }

class SampleBuilder final : public container::SyntheticSave {
 public:
  SampleBuilder(const SampleOptions& options) : options_(options), random_(options.seed) {}

  Bytes build();

  std::uint32_t random(std::uint32_t bound) override { return random_.below(bound); }
  std::int32_t textPointer(std::size_t fieldPosition, std::string_view text) override;
  std::string fictionalName(container::NameKind kind) override {
    return makeFictionalName(kind, [this](std::uint32_t n) { return random_.below(n); });
  }
  const TableRegion& region(TableId id) const override { return regions_[static_cast<std::size_t>(id) - 1]; }
  bool isFreeAgent(std::size_t playerIndex) const override {
    return std::binary_search(freeAgents_.begin(), freeAgents_.end(), static_cast<int>(playerIndex));
  }

 private:
  std::size_t placeText(std::string_view text);
  void layOut(std::size_t tablesStart);
  void writePointerList(Bytes& image);

  SampleOptions options_;
  Random random_;
  std::array<TableRegion, 32> regions_{};
  std::map<std::uint32_t, std::size_t> starts_;  // by header slot
  std::vector<int> freeAgents_;
  Bytes spill_;                                             // strings placed in the spill area
  Bytes main_;                                              // strings placed in the main text area
  std::map<std::string, std::size_t, std::less<>> placed_;  // text -> image offset
  std::size_t spillStart_ = 0, mainStart_ = 0;
};

std::size_t SampleBuilder::placeText(std::string_view text) {
  if (auto it = placed_.find(text); it != placed_.end()) return it->second;
  const Bytes encoded = container::encodeText(text);
  std::size_t at;
  // Some texts live in the spill area, as in a save edited before; at most
  // half of it, so the rest stays free for new texts.
  if (random_.below(8) == 0 && spill_.size() + encoded.size() <= spillSize(options_.scale) / 2) {
    at = spillStart_ + spill_.size();
    spill_.insert(spill_.end(), encoded.begin(), encoded.end());
  } else {
    at = mainStart_ + main_.size();
    main_.insert(main_.end(), encoded.begin(), encoded.end());
  }
  placed_.emplace(std::string(text), at);
  return at;
}

std::int32_t SampleBuilder::textPointer(std::size_t fieldPosition, std::string_view text) {
  if (text.empty() && random_.below(4) == 0) return 0;  // a null text
  return container::encodePointer(fieldPosition, static_cast<std::int64_t>(placeText(text)));
}

void SampleBuilder::layOut(std::size_t position) {
  const auto tables = container::allTables();
  for (const container::TableInfo& info : tables) {
    TableRegion& r = regions_[static_cast<std::size_t>(info.id) - 1];
    r.id = info.id;
    r.slot = info.slot;
    r.recordSize = info.recordSize;
    r.capacity = info.capacity;
    r.start = position;
    starts_[info.slot] = position;
    if (info.id == TableId::SpillArea) {
      r.size = spillSize(options_.scale);
    } else if (info.id == TableId::MainTextArea) {
      r.size = 0;  // known once every text is placed
    } else {
      r.count = sampleCount(info.id, options_.scale);
      r.size = info.id == TableId::PointerList ? r.count * 4 + 8 : r.count * info.recordSize;
    }
    position += r.size;
    // The tables only the next slot's start bounds.
    if (info.endSlot == 0x0DC || info.endSlot == 0x148 || info.endSlot == 0x1A8) {
      starts_[info.endSlot] = position;
      position += kHiddenTableBytes;
    }
  }
  spillStart_ = region(TableId::SpillArea).start;
  mainStart_ = region(TableId::MainTextArea).start;
}

void SampleBuilder::writePointerList(Bytes& image) {
  const TableRegion& list = region(TableId::PointerList);
  const TableRegion& players = region(TableId::Players);
  std::fill(image.begin() + static_cast<std::ptrdiff_t>(list.start),
            image.begin() + static_cast<std::ptrdiff_t>(list.start + list.size), 0);
  for (std::size_t e = 0; e < freeAgents_.size(); ++e) {
    const std::size_t at = list.start + 4 * e;
    const auto target = static_cast<std::int64_t>(players.start + container::kPlayerRecordSize *
                                                                      static_cast<std::size_t>(freeAgents_[e]));
    container::writeLeUint(image, at, 4, static_cast<std::uint32_t>(container::encodePointer(at, target)));
  }
  container::writeLeUint(image, list.start + list.size - 8, 2, freeAgents_.size());
}

Bytes SampleBuilder::build() {
  const std::uint32_t base = *container::baseOffset(options_.kind);
  layOut(base + container::kHeaderLength);

  const TableRegion& players = region(TableId::Players);
  const std::size_t positions = region(TableId::PointerList).count;
  for (std::size_t k = 0; k < players.count && freeAgents_.size() < positions; ++k) {
    if (random_.below(14) == 0) freeAgents_.push_back(static_cast<int>(k));
  }

  // Everything up to the text areas, random to start with: whatever the
  // editor does not decode must come back as it was.
  Bytes image(mainStart_);
  random_.fill(image);

  // Main text area: an empty string first, so cleared texts have a target.
  main_.assign(4, 0);

  for (const container::TableInfo& info : container::allTables()) {
    if (info.recordSize == 0 || info.id == TableId::PointerList) continue;
    const TableRegion& r = region(info.id);
    container::RecordFiller filler = playerFiller(info.id);
    if (!filler) filler = leagueFiller(info.id);
    if (!filler) continue;
    for (std::size_t k = 0; k < r.count; ++k) {
      const std::size_t at = r.start + k * r.recordSize;
      filler(*this, info.id, k, at, std::span<std::uint8_t>(image).subspan(at, r.recordSize));
    }
  }
  writePointerList(image);

  // Spill area: its strings, then free space.
  std::copy(spill_.begin(), spill_.end(), image.begin() + static_cast<std::ptrdiff_t>(spillStart_));
  std::fill(image.begin() + static_cast<std::ptrdiff_t>(spillStart_ + spill_.size()), image.end(), 0);
  image.insert(image.end(), main_.begin(), main_.end());
  const std::size_t mainEnd = image.size();
  starts_[0x1EC] = mainEnd;
  // Some bytes after the text areas, which no save may touch.
  Bytes trailer(kTrailerBytes);
  random_.fill(trailer);
  image.insert(image.end(), trailer.begin(), trailer.end());

  // Header: every slot's self-relative pointer.
  for (const auto& [slot, start] : starts_) {
    const std::size_t at = base + slot;
    container::writeLeUint(image, at, 4,
                           static_cast<std::uint32_t>(container::encodePointer(at, static_cast<std::int64_t>(start))));
  }
  if (options_.checksum) {
    container::storeLeadingChecksum(image, options_.checksumOrder);
  } else if (container::hasLeadingChecksum(image)) {
    image[0] ^= 0xFF;  // a random prefix that happens to be a checksum is not one we promised
  }
  return image;
}

}  // namespace

std::optional<Scale> scaleFromName(std::string_view name) {
  if (name == "small") return Scale::Small;
  if (name == "realistic") return Scale::Realistic;
  if (name == "full") return Scale::Full;
  return std::nullopt;
}

std::size_t sampleCount(TableId table, Scale scale) {
  if (scale == Scale::Full) return container::infoOf(table).capacity;
  for (const ScaleCounts& c : kCounts) {
    if (c.id == table) return scale == Scale::Small ? c.small : c.realistic;
  }
  return 0;
}

Bytes writeSample(const SampleOptions& options) {
  if (!container::hasTables(options.kind)) {
    // Kinds the editor holds without decoding: seeded bytes it must keep.
    Bytes image(kUndecodedSampleBytes);
    Random(options.seed).fill(image);
    if (options.checksum) {
      container::storeLeadingChecksum(image, options.checksumOrder);
    } else if (container::hasLeadingChecksum(image)) {
      image[0] ^= 0xFF;
    }
    return image;
  }
  SampleBuilder builder(options);
  return builder.build();
}

container::Status writeSampleFile(const std::string& path, const SampleOptions& options) {
  if (options.kind == container::SaveKind::None) return container::Status::failure("A sample needs a kind.");
  return container::writeFileAtomically(path, writeSample(options));
}

}  // namespace sample
