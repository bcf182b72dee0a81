#pragma once
// What a loader keeps of one record for its writer: the bits no column
// shows, and for every text field the pointer to reuse and the text's
// encoding as loaded (an unchanged text keeps its pointer).
#include <cstdint>
#include <vector>

#include "container/codec.h"

namespace container {

struct TextSlot {
  std::int32_t keptPointer = 0;
  Bytes loadEncoding;  // encodeText of the text as shown at load
};

struct LoadSnapshot {
  // The bits to add back when the words are composed again, one entry per
  // record word the table keeps bits of, in word order.
  std::vector<std::uint32_t> keptBits;
  // Whole words or byte runs a table keeps verbatim.
  std::vector<std::uint32_t> keptWords;
  // One slot per text field, in the table's own order.
  std::vector<TextSlot> texts;
};

}  // namespace container
