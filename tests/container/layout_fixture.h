#pragma once
// Small hand-made save images: a header whose slots point at tables of
// chosen sizes, laid out in slot order, and the two text areas. Table bytes
// hold a non-zero pattern so that a stray write shows.
#include <cstddef>
#include <cstdint>
#include <map>

#include "container/codec.h"
#include "container/save_kind.h"
#include "container/table_directory.h"

namespace fixture {

struct Layout {
  container::SaveKind kind = container::SaveKind::Roster;
  // Size in bytes of each table; a missing table is empty (the pointer
  // list gets its 8 trailing bytes).
  std::map<container::TableId, std::size_t> sizes;
  container::Bytes spill;            // the spill text area
  container::Bytes mainText;         // the main text area
  std::size_t hiddenTableBytes = 8;  // tables at 0x0DC, 0x148 and 0x1A8
  std::size_t trailerBytes = 16;     // after the main text area
};

struct Built {
  container::Bytes image;
  std::map<std::uint32_t, std::size_t> starts;  // by header slot
  std::size_t base = 0;
  std::size_t start(container::TableId id) const { return starts.at(container::infoOf(id).slot); }
};

inline std::uint8_t patternByte(std::size_t offset) { return static_cast<std::uint8_t>(1 + offset % 251); }

// Points header slot `slot` of an image at `target`.
inline void setSlot(container::Bytes& image, std::size_t base, std::uint32_t slot, std::int64_t target) {
  const std::size_t at = base + slot;
  container::writeLeUint(image, at, 4, static_cast<std::uint32_t>(container::encodePointer(at, target)));
}

inline Built buildLayout(const Layout& layout) {
  Built built;
  built.base = *container::baseOffset(layout.kind);
  std::size_t position = built.base + container::kHeaderLength;
  std::map<container::TableId, std::size_t> sizes = layout.sizes;
  if (!sizes.count(container::TableId::PointerList)) sizes[container::TableId::PointerList] = 8;
  sizes[container::TableId::SpillArea] = layout.spill.size();
  sizes[container::TableId::MainTextArea] = layout.mainText.size();
  for (const container::TableInfo& info : container::allTables()) {
    built.starts[info.slot] = position;
    position += sizes.count(info.id) ? sizes.at(info.id) : 0;
    if (info.endSlot == 0x0DC || info.endSlot == 0x148 || info.endSlot == 0x1A8) {
      built.starts[info.endSlot] = position;
      position += layout.hiddenTableBytes;
    }
  }
  built.starts[0x1EC] = position;
  built.image.assign(position + layout.trailerBytes, 0);
  for (std::size_t i = 0; i < built.image.size(); ++i) built.image[i] = patternByte(i);
  // The pointer list starts empty: no entries, a live count of 0.
  const std::size_t list = built.start(container::TableId::PointerList);
  std::fill_n(built.image.begin() + static_cast<std::ptrdiff_t>(list), sizes.at(container::TableId::PointerList),
              std::uint8_t{0});
  std::copy(layout.spill.begin(), layout.spill.end(),
            built.image.begin() + static_cast<std::ptrdiff_t>(built.start(container::TableId::SpillArea)));
  std::copy(layout.mainText.begin(), layout.mainText.end(),
            built.image.begin() + static_cast<std::ptrdiff_t>(built.start(container::TableId::MainTextArea)));
  for (const auto& [slot, start] : built.starts)
    setSlot(built.image, built.base, slot, static_cast<std::int64_t>(start));
  return built;
}

}  // namespace fixture
