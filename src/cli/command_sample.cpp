/*
 * Writes a made-up save of a chosen kind, with optional seed, scale and leading checksum. The raw
 * arguments are first rewritten so the shared parser can take them, then checked one by one into
 * SampleOptions, and only a complete set of options reaches writeSampleFile. Options not given
 * keep the defaults of SampleOptions.
 */
#include <filesystem>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "container/native_file.h"
#include "sample/sample_save.h"
#include "views/cell_number.h"

namespace cli {

int runSample(const std::vector<std::string>& rawArgs, Environment& env) {
  // "--checksum" takes an optional order: "--checksum big".
  std::vector<std::string> args;
  container::ChecksumOrder order = container::ChecksumOrder::Little;
  // The parser knows --checksum as a plain flag, so the word after it is taken out here. From
  // "--checksum big --kind ROS" it gets "--checksum --kind ROS", and order becomes Big. A word
  // other than little or big is passed on and left to the parser.
  for (std::size_t i = 0; i < rawArgs.size(); ++i) {
    args.push_back(rawArgs[i]);
    if (rawArgs[i] == "--checksum" && i + 1 < rawArgs.size() &&
        (rawArgs[i + 1] == "little" || rawArgs[i + 1] == "big")) {
      order = rawArgs[++i] == "big" ? container::ChecksumOrder::Big : container::ChecksumOrder::Little;
    }
  }
  Arguments parsed;
  if (auto error =
          Arguments::parse(args, {"--kind", "--output", "--seed", "--scale"}, {"--checksum", "--force"}, parsed)) {
    env.err << "sample: " << *error << "\n";
    return kBadInput;
  }
  const auto kindName = parsed.value("--kind");
  const auto output = parsed.value("--output");
  if (!kindName || !output || !parsed.positional().empty()) {
    env.err << "sample: needs --kind KIND and --output OUT\n";
    return kBadInput;
  }
  // A sample is made up: it never takes the place of a file that may be a
  // real save unless asked to.
  if (std::error_code ec; !parsed.has("--force") && std::filesystem::exists(std::filesystem::symlink_status(
                                                        container::pathFromUtf8(*output), ec))) {
    // Also reached for a link whose target is gone, since symlink_status looks at the link itself.
    env.err << "sample: \"" << *output << "\" exists; give --force to replace it\n";
    return kBadInput;
  }
  sample::SampleOptions options;
  const auto kind = container::kindFromShortName(*kindName);
  // A short name may be known and still belong to a kind without tables; both cases get the same
  // message.
  if (!kind || !container::hasTables(*kind)) {
    env.err << "sample: unknown kind \"" << *kindName << "\" (use ROS, FXG, CMG, SMG, RFG or PMG)\n";
    return kBadInput;
  }
  options.kind = *kind;
  if (auto seed = parsed.value("--seed")) {
    // The type is taken from the field, so the two stay in step if the seed's type changes.
    const auto number = views::exactInteger<decltype(options.seed)>(*seed);
    if (!number) {
      env.err << "sample: --seed needs a non-negative integer, not \"" << *seed << "\"\n";
      return kBadInput;
    }
    options.seed = *number;
  }
  if (auto scale = parsed.value("--scale")) {
    const auto s = sample::scaleFromName(*scale);
    if (!s) {
      env.err << "sample: unknown scale \"" << *scale << "\" (use small, realistic or full)\n";
      return kBadInput;
    }
    options.scale = *s;
  }
  options.checksum = parsed.has("--checksum");
  options.checksumOrder = order;
  if (container::Status s = sample::writeSampleFile(*output, options); !s) {
    env.err << "sample: " << s.message() << "\n";
    return kBadInput;
  }
  return kSuccess;
}

}  // namespace cli
