#pragma once
// A long text report (a diff may run to millions of lines) goes to its
// stream in blocks, not a few bytes a write: each line is appended to the
// block, which is written out once it is large.
#include <cstddef>
#include <ostream>
#include <string>

namespace compare {

class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out) {}
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  ~BlockWriter() { flush(); }
  std::string& block() { return block_; }
  void lineDone() {
    if (block_.size() >= kBlockBytes) flush();
  }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
  void flush() {
    out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    block_.clear();
  }
  std::ostream& out_;
  std::string block_;
};

}  // namespace compare
