
#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/process.h"
#include "cli/table_argument.h"
#include "container/file_io.h"
#include "container/link_end.h"
#include "exchange/table_csv.h"
#include "tables/titles.h"
#include "workbook/workbook.h"

namespace cli {

int runExport(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--table", "--output", "--titles"}, {}, parsed);
      error || parsed.positional().size() != 1) {
    env.err << "export: " << (error ? *error : std::string("expected one FILE")) << "\n";
    return kBadInput;
  }
  const auto table = tableArgument(parsed.value("--table"), "export", env.err);
  if (!table) return kBadInput;
  const auto titles = parsed.value("--titles").value_or("zh");
  if (titles != "zh" && titles != "en") {
    env.err << "export: --titles takes zh or en, not \"" << titles << "\"\n";
    return kBadInput;
  }
  const auto language = titles == "en" ? tables::TitleLanguage::English : tables::TitleLanguage::Chinese;
  const std::string& file = parsed.positional()[0];
  const auto output = parsed.value("--output");
  if (output && container::namesSameFile(*output, file)) {
    env.err << "export: --output \"" << *output << "\" is the save being read; choose another file\n";
    return kBadInput;
  }
  workbook::Workbook book;
  if (container::Status s = book.open(file, container::OpenAccess::ReadOnly); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  const std::string document = exchange::tableCsv(book, container::pageOf(*table), language);
  if (output) {
    const container::ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(document.data()), document.size());
    if (container::Status s = container::writeTextOutput(*output, bytes); !s) {
      env.err << "export: " << s.message() << "\n";
      return kBadInput;
    }
  } else {
    env.out << document;
  }
  return finishOutput(env, "export", kSuccess);
}

}  // namespace cli
