#pragma once
// Synthetic saves for demos, tests and benchmarks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "container/checksum.h"
#include "container/codec.h"
#include "container/save_kind.h"
#include "container/status.h"
#include "container/synthetic.h"
#include "container/table_directory.h"

namespace sample {

enum class Scale { Small, Realistic, Full };

std::optional<Scale> scaleFromName(std::string_view name);

struct SampleOptions {
  container::SaveKind kind = container::SaveKind::Roster;
  std::uint64_t seed = 1;
  Scale scale = Scale::Realistic;
  bool checksum = false;  // make bytes 0-3 the CRC-32 of the rest
  // The byte order of that checksum (little, as the game writes it, or big,
  // as the sibling games' editors do).
  container::ChecksumOrder checksumOrder = container::ChecksumOrder::Little;
};

// Records laid out for a table at a scale (entry positions for the pointer
// list).
std::size_t sampleCount(container::TableId table, Scale scale);

// The bytes of a sample save. The same options give the same bytes. Kinds
// without tables get 4096 seeded bytes.
container::Bytes writeSample(const SampleOptions& options);
container::Status writeSampleFile(const std::string& path, const SampleOptions& options);

// The filler a table registers for its records, or nullptr.
container::RecordFiller playerFiller(container::TableId table);
container::RecordFiller leagueFiller(container::TableId table);

}  // namespace sample
