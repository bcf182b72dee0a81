// A recipe of any text run over a small sample roster under a short time
// limit and a small memory cap, as corvane-cli run and the window's 运行
// run one. A run that fails must leave every cell as it was; one that ends
// well is undone here so that the next input starts from the same book.
// The withheld libraries must refuse in every fresh sandbox.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sample_book.h"
#include "scripting/script_run.h"

namespace {

scripting::ScriptOptions fuzzOptions() {
  scripting::ScriptOptions options;
  options.limits.memoryBytes = 16u << 20;
  options.limits.timeLimit = std::chrono::milliseconds(50);
  options.print = [](std::string_view) {};
  return options;
}

container::Bytes imageOf(workbook::Workbook& book) {
  container::Bytes image;
  if (!book.rebuildInMemory(image).ok()) std::abort();
  return image;
}

// Each library a script could reach a file or the system through.
constexpr const char* kEscapeProbe = R"(
for _, attempt in ipairs({
    function() return io.open("/etc/passwd") end, function() return os.execute("true") end,
    function() return os.remove("x") end, function() return require("io") end,
    function() return dofile("/etc/passwd") end, function() return loadfile("/etc/passwd") end,
    function() return package.loadlib("libc.so.6", "system") end, function() return debug.getregistry() end,
    function() return load(string.dump(print)) end}) do
  if pcall(attempt) then error("escaped") end
end)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  workbook::Workbook& book = fuzzing::editableSampleBook();
  static const scripting::ScriptOptions options = fuzzOptions();
  static const container::Bytes before = [&] {
    if (!scripting::runScript(book, kEscapeProbe, "probe.lua", options).ok()) std::abort();
    return imageOf(book);
  }();
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  // Lua's pattern matcher backtracks inside one C call, where the sandbox's
  // clock is never looked at: a pattern like ("a?"):rep(30) .. ("a"):rep(30)
  // stalls it past any limit. Known; left out so that the run looks for
  // what else there is.
  for (const char* stalling : {"find", "match", "gsub"})
    if (source.find(stalling) != std::string_view::npos) return 0;
  const scripting::ScriptResult result = scripting::runScript(book, source, "fuzz.lua", options);
  if (result.ok()) {
    for (auto batch = result.batches.rbegin(); batch != result.batches.rend(); ++batch) book.undo(*batch);
  } else if (!result.batches.empty()) {
    std::abort();
  }
  if (imageOf(book) != before) std::abort();
  if (book.modified()) std::abort();
  return 0;
}
