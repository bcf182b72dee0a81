#pragma once
// A recipe: a Lua script run over the open workbook. Every cell it sets is
// typed through the column's check, as a typed edit; the run's changes
// stay only when the script ends well: an error, a stop or a refusal of
// the sandbox puts every cell back as it was.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "container/error_message.h"
#include "scripting/lua_sandbox.h"
#include "tables/check_reason.h"
#include "views/cell_check.h"
#include "workbook/edit_batch.h"
#include "workbook/workbook.h"

namespace scripting {

struct ScriptOptions {
  // math.random's seed.
  std::uint64_t seed = 0;
  SandboxLimits limits;
  // The CSV files a script may read, by the name it asks read_csv for.
  std::map<std::string, std::string> inputs;
  // Asked for a name read_csv wants that `inputs` lacks (the window's file
  // dialog); nothing refuses it.
  std::function<std::optional<std::string>(const std::string& name)> chooseInput;
  // print(...): one line, without its line end.
  std::function<void(std::string_view line)> print;
};

// A typed value that the column's check did not keep as typed.
struct ScriptNote {
  int page = 0, row = 0, column = 0;
  std::string typed;
  views::CheckResult result = views::CheckResult::PutBack;
  tables::CheckReason reason = tables::CheckReason::None;
};

struct ScriptResult {
  // The script's error, with its line, or why it was stopped or refused.
  container::ErrorMessage error;
  // What the run changed, a batch a page in the order the pages were first
  // changed; empty when it failed (everything was put back).
  std::vector<workbook::EditBatch> batches;
  int applied = 0, normalised = 0, rejected = 0;
  std::vector<ScriptNote> notes;
  bool ok() const { return !error; }
};

// Runs `source` (named `chunkName` in messages) over the workbook's open
// file.
ScriptResult runScript(workbook::Workbook& book, std::string_view source, const std::string& chunkName,
                       const ScriptOptions& options);

// "applied", "normalised", "put back": what r:set returns.
std::string_view outcomeWord(views::CheckResult result);

}  // namespace scripting
