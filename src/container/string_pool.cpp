#include "container/string_pool.h"

#include <algorithm>
#include <functional>

namespace container {

namespace {

constexpr std::size_t kMaxTextBytes = 100;  // a shown text is at most 50 units
constexpr std::size_t kFreeSpaceRun = 64;   // zeros that mark the spill area's free space

std::optional<std::size_t> find(ByteSpan haystack, const Bytes& needle) {
  if (needle.empty() || needle.size() > haystack.size()) return std::nullopt;
  const auto it =
      std::search(haystack.begin(), haystack.end(), std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
  if (it == haystack.end()) return std::nullopt;
  return static_cast<std::size_t>(it - haystack.begin());
}

}  // namespace

std::optional<std::size_t> findZeroRun(ByteSpan bytes, std::size_t length) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    run = bytes[i] == 0 ? run + 1 : 0;
    if (run == length) return i + 1 - length;
  }
  return std::nullopt;
}

std::optional<std::size_t> freeSpaceStart(ByteSpan spill) {
  // Only zeros that run on to the end of the area are free: strings that lie
  // after a long gap of zeros are still pointed at and must survive a save.
  std::size_t end = spill.size();
  while (end > 0 && spill[end - 1] == 0) --end;
  if (spill.size() - end < kFreeSpaceRun) return std::nullopt;
  return end;
}

StringPool::StringPool(ByteSpan image, std::size_t spillStart, std::size_t mainStart, std::size_t mainEnd)
    : spillStart_(spillStart),
      spillSizeAtOpen_(mainStart - spillStart),
      mainStart_(mainStart),
      spill_(image.begin() + static_cast<std::ptrdiff_t>(spillStart),
             image.begin() + static_cast<std::ptrdiff_t>(mainStart)),
      main_(image.begin() + static_cast<std::ptrdiff_t>(mainStart),
            image.begin() + static_cast<std::ptrdiff_t>(mainEnd)),
      tail_(image.begin() + static_cast<std::ptrdiff_t>(spillStart), image.end()) {
  // The empty string is the second unit of the first four zero bytes at an
  // even offset: the NUL of some text followed by an empty text.
  for (std::size_t r = 0; r + 4 <= main_.size(); r += 2) {
    if (main_[r] == 0 && main_[r + 1] == 0 && main_[r + 2] == 0 && main_[r + 3] == 0) {
      emptyStringPos_ = r + 2;
      break;
    }
  }
}

StringPool::ShownText StringPool::readShownText(std::size_t position, std::int32_t value) const {
  ShownText result;
  const std::int64_t target = pointerTarget(position, value);
  const std::int64_t tailStart = static_cast<std::int64_t>(spillStart_);
  if (target < tailStart) {
    // No text. A non-null pointer before the pool is pointed at the pool's
    // empty string when written back.
    if (value == 0 || !emptyStringPos_) {
      result.keptPointer = 0;
    } else {
      result.keptPointer = encodePointer(position, static_cast<std::int64_t>(mainStart_ + *emptyStringPos_));
    }
  } else {
    // A target past the end of the file reads as empty and keeps its pointer.
    const auto from = static_cast<std::size_t>(target - tailStart);
    if (from < tail_.size()) {
      const std::size_t length = std::min(kMaxTextBytes, tail_.size() - from);
      result.text = decodeText(ByteSpan(tail_).subspan(from, length));
    }
    result.keptPointer = value;
  }
  return result;
}

ReadTextResult StringPool::readText(std::size_t position, std::int32_t value) const {
  ShownText shown = readShownText(position, value);
  ReadTextResult result;
  result.slot.keptPointer = shown.keptPointer;
  result.slot.loadEncoding = encodeText(shown.text);
  result.text = std::move(shown.text);
  return result;
}

TextSlot StringPool::loadedSlot(std::size_t position, std::int32_t keptPointer) const {
  // A kept pointer reads as the text it was kept for: either the value read
  // at Open (a target in the areas), the pool's empty string, or 0, which
  // from a field before the areas aims before them too and reads as "".
  return readText(position, keptPointer).slot;
}

ReadTextResult StringPool::readText(std::size_t position, ByteSpan recordBytes, std::size_t offsetInRecord) const {
  return readText(position, static_cast<std::int32_t>(readWord(recordBytes, offsetInRecord)));
}

void StringPool::beginSave() {
  spillBeforeSave_ = spill_;
  if (const auto run = freeSpaceStart(spill_)) {
    std::size_t cut = *run + (*run % 2);
    // The run starts at the NUL unit that ends the last string (or in its
    // last character's high byte); keep that NUL so an appended text does
    // not run on from the string before it.
    if (cut > 0) cut += 2;
    spill_.resize(std::min(cut, spill_.size()));
  }
  trimmedLength_ = spill_.size();
}

std::int32_t StringPool::writeText(std::size_t position, const std::string& cellText, const TextSlot& slot) {
  const Bytes encoded = encodeText(cellText);
  if (encoded == slot.loadEncoding) return slot.keptPointer;
  if (const auto at = find(main_, encoded)) {
    return encodePointer(position, static_cast<std::int64_t>(mainStart_ + *at));
  }
  if (const auto at = find(spill_, encoded)) {
    return encodePointer(position, static_cast<std::int64_t>(spillStart_ + *at));
  }
  const std::size_t at = spill_.size();
  spill_.insert(spill_.end(), encoded.begin(), encoded.end());
  return encodePointer(position, static_cast<std::int64_t>(spillStart_ + at));
}

std::int32_t StringPool::writeLoadedText(std::size_t position, const std::string& text, std::int32_t keptPointer) {
  ShownText shown = readShownText(position, keptPointer);
  if (shown.text == text) return shown.keptPointer;
  return writeText(position, text, TextSlot{.keptPointer = shown.keptPointer, .loadEncoding = encodeText(shown.text)});
}

Status StringPool::endSave(Bytes& spillOut) {
  if (spill_.size() > spillSizeAtOpen_) {
    const std::size_t needed = spill_.size() - trimmedLength_;
    const std::size_t free = spillSizeAtOpen_ - std::min(trimmedLength_, spillSizeAtOpen_);
    abandonSave();
    return Status::failure(Error{.kind = ErrorKind::TextAreaFull, .size = needed, .limit = free});
  }
  spill_.resize(spillSizeAtOpen_, 0);
  spillOut = spill_;
  spillBeforeSave_.clear();
  return {};
}

void StringPool::abandonSave() {
  if (!spillBeforeSave_.empty() || spillSizeAtOpen_ == 0) spill_ = spillBeforeSave_;
  spillBeforeSave_.clear();
}

}  // namespace container
