#include "cli/cli.h"

namespace cli {
int RunExport(const std::vector<std::string>&, Environment& env) {
  env.err << "export: not available yet\n";
  return kBadInput;
}
int RunImport(const std::vector<std::string>&, Environment& env) {
  env.err << "import: not available yet\n";
  return kBadInput;
}
}  // namespace cli
