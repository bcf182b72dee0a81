/*
 * Compares two saves, both opened read-only, and writes the difference in one of four formats.
 * Option values are checked before either file is opened, and the two books must pass the
 * comparable test before they are diffed. The exit code follows the usual diff convention: 0 for
 * no difference, 1 for some, 2 when the comparison could not be made.
 */
#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/diff_document.h"
#include "cli/process.h"
#include "cli/table_argument.h"
#include "compare/changelog.h"
#include "compare/patch_file.h"
#include "compare/save_diff.h"

namespace cli {

int runDiff(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--table", "--match", "--format", "--titles"}, {}, parsed);
      error || parsed.positional().size() != 2) {
    env.err << "diff: " << (error ? *error : std::string("expected two files, A and B")) << "\n";
    return kBadInput;
  }
  const auto match = matchArgument(parsed, "diff", env.err);
  if (!match) return kBadInput;
  const std::string format = parsed.value("--format").value_or("text");
  if (format != "text" && format != "csv" && format != "json" && format != "markdown") {
    env.err << "diff: --format takes text, csv, json or markdown, not \"" << format << "\"\n";
    return kBadInput;
  }
  // Checked for every format, though only the markdown changelog uses it, so a mistyped value
  // fails with text output too.
  const std::string titles = parsed.value("--titles").value_or("zh");
  if (titles != "zh" && titles != "en") {
    env.err << "diff: --titles takes zh or en, not \"" << titles << "\"\n";
    return kBadInput;
  }
  compare::DiffOptions options{*match, std::nullopt};
  // The option is tested first because tableArgument is only wanted when a table was named;
  // without one, options.page stays empty and sets no limit to a single page.
  if (parsed.value("--table")) {
    const auto table = tableArgument(parsed.value("--table"), "diff", env.err);
    if (!table) return kBadInput;
    options.page = container::pageOf(*table);
  }
  workbook::Workbook a, b;
  // The pairs hold pointers so that the loop opens a and b themselves, not copies. A is opened
  // first, and if it fails B is not tried.
  for (auto [book, path] : {std::pair{&a, parsed.positional()[0]}, std::pair{&b, parsed.positional()[1]}}) {
    if (container::Status s = book->open(path, container::OpenAccess::ReadOnly); !s) {
      env.err << s.message() << "\n";
      return kBadInput;
    }
  }
  if (const auto why = compare::comparable(a, b)) {
    env.err << "diff: " << compare::describeInEnglish(*why) << "\n";
    return kBadInput;
  }
  const compare::SaveDifference difference = compare::diffSaves(a, b, options);
  if (format == "csv") {
    writeDiffCsv(env.out, difference, a, *match);
  } else if (format == "json") {
    compare::writeDiffJson(env.out, difference, a, *match);
  } else if (format == "markdown") {
    compare::writeChangelog(env.out, difference, a, b,
                            titles == "en" ? tables::TitleLanguage::English : tables::TitleLanguage::Chinese);
  } else {
    writeDiffText(env.out, difference, a);
    // Only the text format says this in words; in the others a script goes by the exit code.
    if (difference.empty()) env.out << "identical\n";
  }
  return finishOutput(env, "diff", difference.empty() ? kSuccess : kDifferent);
}

}  // namespace cli
