/*
 * Sorts a command line into positionals, flag values and switches in one left-to-right pass, and
 * reads seeds as strict decimals; bad input comes back as a return value.
 */
#include "cli/arguments.h"

namespace cli {

// Adds to `out` without clearing it, so after an error it still holds the arguments read before
// the bad one.
std::optional<std::string> Arguments::parse(const std::vector<std::string>& args,
                                            const std::set<std::string>& valueFlags,
                                            const std::set<std::string>& switches, Arguments& out,
                                            const std::set<std::string>& repeatable) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "--" and single-dash words such as "-x" count as positionals.
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      if (valueFlags.count(a)) {
        if (i + 1 >= args.size()) return "the option " + a + " needs a value";
        if (out.values_.count(a) && !repeatable.count(a)) return "the option " + a + " may be given only once";
        // The next argument is taken whatever it looks like: "--output --dry-run" stores
        // "--dry-run" as the value.
        out.values_[a].push_back(args[++i]);
      } else if (switches.count(a)) {
        out.switches_.insert(a);
      } else {
        return "unknown option " + a;
      }
    } else {
      out.positional_.push_back(a);
    }
  }
  return std::nullopt;
}

std::optional<std::string> Arguments::value(const std::string& flag) const {
  auto it = values_.find(flag);
  if (it == values_.end()) return std::nullopt;
  return it->second.back();
}

std::vector<std::string> Arguments::values(const std::string& flag) const {
  auto it = values_.find(flag);
  return it == values_.end() ? std::vector<std::string>() : it->second;
}

std::optional<std::uint64_t> seedArgument(const std::string& text) {
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, which would wrap: after 1844674407370955161 a final 5 fits, a 6
    // is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace cli
