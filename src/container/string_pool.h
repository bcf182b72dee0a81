#pragma once
// The string pool: the two text areas after the last table. Loaders read
// texts through it; during a save, writers ask it which pointer a text gets:
// an unchanged text keeps its pointer, a text already present anywhere in
// the two areas is shared, and only a new one is appended to the spill area,
// whose size in the file never changes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "container/codec.h"
#include "container/load_snapshot.h"
#include "container/status.h"

namespace container {

struct ReadTextResult {
  std::string text;
  TextSlot slot;  // kept pointer and load encoding
};

class StringPool {
 public:
  StringPool() = default;
  // image: the whole file; the areas are [spillStart, mainStart) and
  // [mainStart, mainEnd).
  StringPool(ByteSpan image, std::size_t spillStart, std::size_t mainStart, std::size_t mainEnd);

  // Reads the text a pointer field at image position P with stored value v
  // points at.
  ReadTextResult readText(std::size_t position, std::int32_t value) const;
  ReadTextResult readText(std::size_t position, ByteSpan recordBytes, std::size_t offsetInRecord) const;
  // The same text and kept pointer without the text's encoding: what a
  // loader keeps of a field is its kept pointer alone.
  struct ShownText {
    std::string text;
    std::int32_t keptPointer = 0;
  };
  ShownText readShownText(std::size_t position, std::int32_t value) const;
  // The slot readText gave at Open for the field at P (a record field,
  // before the text areas) whose kept pointer is `keptPointer`: the areas
  // are read as they were at Open, whatever saves wrote since.
  TextSlot loadedSlot(std::size_t position, std::int32_t keptPointer) const;

  // Trims the spill area to its strings: the free space is the run of at
  // least 64 zero bytes that ends the area; the NUL unit of the last string
  // before it is kept.
  void beginSave();
  // The value to store at P for a cell text (see the class comment).
  std::int32_t writeText(std::size_t position, const std::string& text, const TextSlot& slot);
  // writeText with the slot loadedSlot(position, keptPointer) gives. A save
  // rewrites every text field and most are as loaded: a text that reads as
  // the one shown at Open keeps its pointer without either being encoded.
  std::int32_t writeLoadedText(std::size_t position, const std::string& text, std::int32_t keptPointer);
  // Pads the spill area back to its size at Open. Fails, leaving the pool
  // as it was before beginSave, when the appended strings do not fit.
  Status endSave(Bytes& spillOut);
  // Gives up a save between beginSave and endSave.
  void abandonSave();

  std::size_t spillStart() const { return spillStart_; }
  std::size_t spillSize() const { return spillSizeAtOpen_; }
  std::size_t mainStart() const { return mainStart_; }
  std::size_t mainSize() const { return main_.size(); }
  const Bytes& spillBytes() const { return spill_; }
  // Offset of an empty string inside the main text area.
  std::optional<std::size_t> emptyStringPos() const { return emptyStringPos_; }
  // Bytes appended to the spill area by the save in progress.
  std::size_t appendedBytes() const { return spill_.size() > trimmedLength_ ? spill_.size() - trimmedLength_ : 0; }

 private:
  std::size_t spillStart_ = 0;
  std::size_t spillSizeAtOpen_ = 0;
  std::size_t mainStart_ = 0;
  Bytes spill_;  // current spill bytes (trimmed and extended during a save)
  Bytes spillBeforeSave_;
  Bytes main_;  // main text area as read
  Bytes tail_;  // image bytes from the spill start to the end of the file, for reading
  std::optional<std::size_t> emptyStringPos_;
  std::size_t trimmedLength_ = 0;
};

// Offset of the first run of `length` zero bytes, if any.
std::optional<std::size_t> findZeroRun(ByteSpan bytes, std::size_t length);
// Where the free space of a spill area begins: the first byte of the run of
// 64 or more zero bytes that reaches its end; nothing when the area does
// not end in such a run.
std::optional<std::size_t> freeSpaceStart(ByteSpan spill);

}  // namespace container
