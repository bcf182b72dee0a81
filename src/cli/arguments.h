#pragma once
// A small parser for "FILE --flag value --switch" argument lists.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

class Arguments {
 public:
  // valueFlags take one value; switches take none. A value flag may be
  // given once unless it is one of `repeatable`: a second --output is more
  // likely a slip than a wish, and taking either one silently could write
  // the wrong file. Returns an error text for an unknown flag, a missing
  // value or a repeated single-valued flag.
  static std::optional<std::string> parse(const std::vector<std::string>& args, const std::set<std::string>& valueFlags,
                                          const std::set<std::string>& switches, Arguments& out,
                                          const std::set<std::string>& repeatable = {});
  const std::vector<std::string>& positional() const { return positional_; }
  // The value given for the flag (the last one of a repeatable flag).
  std::optional<std::string> value(const std::string& flag) const;
  // Every value given for a flag that may repeat, in order.
  std::vector<std::string> values(const std::string& flag) const;
  bool has(const std::string& flag) const { return switches_.count(flag) > 0 || values_.count(flag) > 0; }

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::vector<std::string>> values_;
  std::set<std::string> switches_;
};

// "--seed N": a whole decimal number that fits 64 bits.
std::optional<std::uint64_t> seedArgument(const std::string& text);

}  // namespace cli
