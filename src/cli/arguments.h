#pragma once
// A small parser for "FILE --flag value --switch" argument lists.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "container/error_message.h"

namespace cli {

class Arguments {
 public:
  // valueFlags take one value; switches take none. Returns an error text
  // for an unknown flag or a missing value.
  static container::ErrorMessage parse(const std::vector<std::string>& args, const std::set<std::string>& valueFlags,
                                       const std::set<std::string>& switches, Arguments& out);
  const std::vector<std::string>& positional() const { return positional_; }
  // The last value given for the flag.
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
