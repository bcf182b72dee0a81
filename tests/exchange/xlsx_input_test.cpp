// Reading a sheet of an XLSX workbook: the forms real writers use (shared
// and inline strings, rich text runs, numbers, booleans, formulas' cached
// values), the choice of sheet, and every refusal of a file that is no
// workbook or tries what no workbook does (a zip bomb, entities, a date in
// a table that has none). The workbooks are made here with minizip, part
// by part, so that each shows one thing.
#include "exchange/xlsx_input.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "container/native_file.h"
#include "exchange/table_csv.h"
#include "exchange/table_xlsx.h"
#include "support/small_sample.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;
using Parts = std::map<std::string, std::string>;

// A ZIP archive of the parts, as bytes; each part encrypted when a
// password is given.
std::string zipOf(const Parts& parts, int level = 6, const char* password = nullptr) {
  // The process id keeps test processes running side by side apart. Within one process the calls
  // share this path, so they must follow one another, each removing the file before the next
  // begins.
  const fs::path path = fs::temp_directory_path() / ("corvane-xlsx-test-" + std::to_string(::getpid()) + ".zip");
  zipFile zip = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
  // EXPECT is used throughout because the ASSERT macros work only in functions that return
  // nothing.
  EXPECT_NE(zip, nullptr);
  // The map is walked in name order, so the parts lie in the archive in that order whatever order
  // a test adds them in; xl/_rels/workbook.xml.rels comes before xl/workbook.xml.
  for (const auto& [name, bytes] : parts) {
    zip_fileinfo info{};
    // minizip needs the checksum of the unpacked bytes up front when it encrypts a part; without a
    // password it works the checksum out itself.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    EXPECT_EQ(zipOpenNewFileInZip3_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level, 0,
                                      -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc, 1),
              ZIP_OK);
    EXPECT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
    zipCloseFileInZip(zip);
  }
  // Closing writes the central directory at the end of the archive, so the file can be read back
  // only after this.
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  in.close();
  fs::remove(path);
  return out.str();
}

// The two targets are written in the two ways a package allows: the first relative to the folder
// of the workbook part, the second from the package's root. Both have to lead to a part under
// xl/worksheets.
const std::string kRelations =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Target="/xl/worksheets/two.xml"/>)"
    R"(</Relationships>)";
// A sheet finds its part through r:id, which must match an Id in the relationships above; sheetId
// plays no part in that. The order here makes "First" the sheet read by default.
const std::string kWorkbook =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
    R"(<sheet name="First" sheetId="1" r:id="rId1"/><sheet name="球员" sheetId="2" r:id="rId2"/></sheets></workbook>)";

// The rows are pasted in as they are, without escaping or checks, which lets a case pass broken
// XML on purpose.
std::string sheetXml(const std::string& rows) {
  return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
         "<sheetData>" +
         rows + "</sheetData></worksheet>";
}

// A workbook of two sheets, "First" holding `first` and "球员" one cell.
Parts workbookParts(const std::string& first) {
  // There are no shared strings and no styles here; a test that needs them adds the part. The cell
  // "second" shows a test which of the two sheets was read.
  return {
      {"xl/workbook.xml", kWorkbook},
      {"xl/_rels/workbook.xml.rels", kRelations},
      {"xl/worksheets/sheet1.xml", sheetXml(first)},
      {"xl/worksheets/two.xml", sheetXml(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>second</t></is></c></row>)")}};
}

// An error as a text to compare, or nothing.
std::optional<std::string> textOf(const container::ErrorMessage& error) {
  return error ? std::optional<std::string>(*error) : std::nullopt;
}

std::optional<std::string> read(const std::string& bytes, exchange::XlsxInput& input,
                                exchange::XlsxRequest request = {}) {
  return textOf(exchange::readXlsx(bytes, request, input));
}

// Row 2 is absent from the sheet and comes back as a single empty cell, while row 4, which has
// only B4, is filled up to the five columns. Numbers come back in plain form: 70.0 as 70 and 1E-3
// as 0.001. The boolean gives 1, and a formula gives its cached value, not its text.
TEST(XlsxInput, ReadsTheFormsRealWritersUse) {
  Parts parts = workbookParts(
      R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>C</t></is></c>)"
      R"(<c r="D1" t="s"><v>2</v></c><c r="E1" t="s"><v>3</v></c></row>)"
      R"(<row r="3"><c r="A3"><v>70.0</v></c><c r="B3" t="b"><v>1</v></c><c r="C3" t="str"><f>A1</f><v>x y</v></c>)"
      R"(<c r="D3"><f>1+2</f><v>3</v></c><c r="E3"><v>1E-3</v></c></row>)"
      R"(<row r="4"><c r="B4"><v>-12.5</v></c></row>)");
  // A cell names a string by its position, counted from 0. String 1 is made of runs that are
  // joined with the leading space kept, giving "名 字"; the phonetic run beside them must not get
  // into the text.
  parts["xl/sharedStrings.xml"] =
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>姓</t></si>)"
      R"(<si><r><t>名</t></r><r><rPr><b/></rPr><t xml:space="preserve"> 字</t></r><rPh><t>ミョウ</t></rPh></si>)"
      R"(<si><t>D</t></si><si><t>E</t></si></sst>)";
  exchange::XlsxInput input;
  ASSERT_EQ(read(zipOf(parts), input), std::nullopt);
  EXPECT_EQ(input.sheet, "First");
  const std::vector<exchange::CsvRow> expected{
      {"姓", "名 字", "C", "D", "E"}, {""}, {"70", "1", "x y", "3", "0.001"}, {"", "-12.5", "", "", ""}};
  EXPECT_EQ(input.rows, expected);
}

TEST(XlsxInput, ChoosesTheSheetNamedOrTheTablesOwnOrTheFirst) {
  const std::string bytes =
      zipOf(workbookParts(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>first</t></is></c></row>)"));
  // One input serves all the reads below, so each successful read has to replace the rows of the
  // one before.
  exchange::XlsxInput input;
  ASSERT_EQ(read(bytes, input), std::nullopt);
  EXPECT_EQ(input.rows.front().front(), "first");
  exchange::XlsxRequest preferred;
  // Only the first of these names is in the workbook; a preferred name that is absent is no error.
  preferred.preferred = {"球员", "Players"};
  ASSERT_EQ(read(bytes, input, preferred), std::nullopt);
  EXPECT_EQ(input.rows.front().front(), "second");
  exchange::XlsxRequest named;
  named.sheet = "First";
  // The preferred sheet exists too, so getting "first" shows that a sheet asked for by name wins
  // over it.
  named.preferred = {"球员"};
  ASSERT_EQ(read(bytes, input, named), std::nullopt);
  EXPECT_EQ(input.rows.front().front(), "first");
  // A named sheet that is absent is refused, although the preferred one is still in the request
  // and could have been read. The message lists the sheets there are.
  named.sheet = "Missing";
  EXPECT_EQ(read(bytes, input, named), ": it has no sheet \"Missing\" (its sheets: \"First\", \"球员\")");
}

struct Refusal {
  const char* name;
  std::string bytes;
  // Part of the error's text, looked for anywhere in it, so a case can leave out the beginning or
  // the end.
  const char* message;
};

// A cell's s attribute counts from 0 into the cellXfs of these styles, which is how a number comes
// to be shown as a date.
std::string withStyles(const std::string& sheet, const std::string& styles) {
  Parts parts = workbookParts(sheet);
  parts["xl/styles.xml"] = styles;
  return zipOf(parts);
}

std::string zipBomb() {
  Parts parts = workbookParts("");
  // 40 MiB of spaces pack down to a tiny part. Blanks between the tags are well-formed XML, so the
  // size is the only thing to refuse besides the sheet being empty.
  parts["xl/worksheets/sheet1.xml"] = sheetXml(std::string(40u << 20, ' '));
  return zipOf(parts, 9);
}

// Style 1 points to a format spelled out here under id 164, and style 2 to the built-in date
// format 14, which has no entry of its own. A reader that looked only at the listed formats would
// miss the second.
const std::string kDateStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1">)"
    R"(<numFmt numFmtId="164" formatCode="yyyy\-mm\-dd"/></numFmts><cellXfs count="3"><xf numFmtId="0"/>)"
    R"(<xf numFmtId="164"/><xf numFmtId="14"/></cellXfs></styleSheet>)";

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedWorkbook : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedWorkbook, IsRefusedWithItsReason) {
  exchange::XlsxInput input;
  exchange::XlsxRequest request;
  // Small bounds, so that row 11 and column E each lie just one past the end.
  request.maxRows = 10;
  request.maxColumns = 4;
  const auto error = read(GetParam().bytes, input, request);
  // Stops here when the workbook was read after all, since the next line looks inside the error.
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
}

// Several cases leave the sheet empty, which is a refusal in itself; they pass only if their own
// fault is found before that one is reported. The truncated archive loses the central directory at
// its end, without which its parts cannot be listed. The cases for dates, errors and formulas also
// check that the message gives the cell's own row and column letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWorkbook,
    ::testing::Values(
        Refusal{"NotAZip", "序号,姓\r\n1,A\r\n", ": it is no XLSX workbook"},
        Refusal{"ZipWithoutWorkbook", zipOf({{"word/document.xml", "<w/>"}}), "it has no xl/workbook.xml"},
        Refusal{"TruncatedZip", zipOf(workbookParts("")).substr(0, 200), "it is no XLSX workbook"},
        Refusal{"ZipBomb", zipBomb(), "unpacks far larger than a workbook's (a zip bomb?)"},
        Refusal{"EncryptedParts", zipOf(workbookParts(""), 6, "secret"),
                "its part xl/_rels/workbook.xml.rels is encrypted; save the workbook without a password"},
        Refusal{"EmptySharedStringsPackedSmall", zipOf([] {
                  Parts parts = workbookParts("");
                  std::string strings = "<sst>";
                  // These strings hold no text at all, so counting characters alone would let them
                  // through. At five bytes each they make 11,000,000 bytes of XML, and every one
                  // would still take up an entry in memory.
                  for (int i = 0; i < 2'200'000; ++i) strings += "<si/>";
                  parts["xl/sharedStrings.xml"] = strings + "</sst>";
                  return parts;
                }()),
                "its shared strings are more text than a workbook of a table holds"},
        Refusal{"EntityExpansion", zipOf([] {
                  // Entity b would unfold to four times ten letters, a mere 40, so it is the
                  // declaration itself that is refused and not the size it grows to.
                  Parts parts = workbookParts("");
                  parts["xl/sharedStrings.xml"] =
                      R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]>)"
                      R"(<sst><si><t>&b;</t></si></sst>)";
                  return parts;
                }()),
                "it declares a document type, which no workbook does"},
        Refusal{"ExternalEntity", zipOf([] {
                  // No entity is declared or used here; naming an outside document in the
                  // declaration is enough for the refusal.
                  Parts parts = workbookParts("");
                  parts["xl/sharedStrings.xml"] =
                      R"(<?xml version="1.0"?><!DOCTYPE sst SYSTEM "file:///etc/passwd"><sst/>)";
                  return parts;
                }()),
                "it declares a document type"},
        Refusal{"MalformedXml", zipOf(workbookParts("<row><c>")), "its XML is malformed"},
        Refusal{"CustomDateFormat", withStyles(R"(<row r="1"><c r="B1" s="1"><v>44927</v></c></row>)", kDateStyles),
                "sheet \"First\" row 1 column B is formatted as a date, and no column of the table is one"},
        Refusal{"BuiltInDateFormat", withStyles(R"(<row r="2"><c r="C2" s="2"><v>1</v></c></row>)", kDateStyles),
                "sheet \"First\" row 2 column C is formatted as a date"},
        Refusal{"ErrorValue", zipOf(workbookParts(R"(<row r="1"><c r="A1" t="e"><v>#N/A</v></c></row>)")),
                "row 1 column A holds the error #N/A, not a value"},
        Refusal{"FormulaNeverWorkedOut", zipOf(workbookParts(R"(<row r="1"><c r="B1"><f>1+2</f></c></row>)")),
                "row 1 column B holds a formula whose value was never worked out"},
        Refusal{"TooManyRows", zipOf(workbookParts(R"(<row r="11"><c r="A11"><v>1</v></c></row>)")),
                "has more rows than the table can hold"},
        Refusal{"TooManyColumns", zipOf(workbookParts(R"(<row r="1"><c r="E1"><v>1</v></c></row>)")),
                "row 1 column E lies beyond every column of the table"},
        Refusal{"EmptySheet", zipOf(workbookParts("")), "sheet \"First\" is empty"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// One long shared string, named by every cell of a sheet, is held once, not
// once a cell.
TEST(XlsxInput, ASharedStringInEveryCellIsRefusedBeforeItFillsTheMemory) {
  std::string rows;
  // The cells have no reference of their own, only the row has a number. Each names string 0, so
  // 150 copies of 512 KiB would come to 75 MiB, from a part that holds the text once.
  for (int row = 1; row <= 150; ++row) rows += "<row r=\"" + std::to_string(row) + "\"><c t=\"s\"><v>0</v></c></row>";
  Parts parts = workbookParts(rows);
  parts["xl/sharedStrings.xml"] = "<sst><si><t>" + std::string(512u << 10, 'a') + "</t></si></sst>";
  exchange::XlsxInput input;
  exchange::XlsxRequest request;
  // Above the 150 rows, so that the bound on rows cannot be what refuses the sheet.
  request.maxRows = 200;
  EXPECT_EQ(read(zipOf(parts), input, request), ": sheet \"First\" holds more text than a table does");
}

// What Corvane writes it reads back as the CSV of the same page.
TEST(XlsxInput, AnExportedPageReadsBackAsItsCsv) {
  test_support::SmallSampleRoster roster("xlsx_round_trip-" + std::to_string(::getpid()));
  ASSERT_TRUE(roster.written());
  workbook::Workbook book;
  ASSERT_TRUE(book.open(roster.path()).ok());
  const int pages[] = {1, 9, 28};
  std::string bytes;
  ASSERT_EQ(textOf(exchange::tablesXlsx(book, pages, tables::TitleLanguage::English, bytes)), std::nullopt);
  for (int page : pages) {
    // A new request for each page: the sheet is found by the page's English tab name, which
    // matches because the export was made with English titles.
    exchange::XlsxRequest request;
    const container::TableInfo& info = container::infoOf(container::tableOfPage(page));
    request.sheet = std::string(info.tabEn);
    exchange::XlsxInput input;
    ASSERT_EQ(read(bytes, input, request), std::nullopt);
    std::vector<exchange::CsvRow> csv;
    // parseCsv gives back an error, which is empty on success. The CSV needs the same title
    // language as the workbook, or the heading rows would differ.
    ASSERT_FALSE(exchange::parseCsv(exchange::tableCsv(book, page, tables::TitleLanguage::English), csv));
    EXPECT_EQ(input.rows, csv) << info.slug;
  }
}

// The temporary folder for the file the workbook is written through, for the
// test's life. Set in UTF-16 on Windows, where a name of characters outside
// the ANSI code page is what a Chinese user name on a Western system gives.
class TemporaryFolder {
 public:
  // The old folder is read in the initialiser, before the body changes the variable; the other way
  // round, the destructor would put back the new folder.
  explicit TemporaryFolder(const fs::path& folder) : previous_(fs::temp_directory_path()) { set(folder); }
  ~TemporaryFolder() { set(previous_); }
  // A copy's destructor would put the old folder back while the original was still in use.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  // The variable belongs to the whole process, so everything that asks for the temporary folder is
  // affected until it is put back.
  static void set(const fs::path& folder) {
#if defined(_WIN32)
    _wputenv_s(L"TMP", folder.c_str());
#else
    ::setenv("TMPDIR", folder.c_str(), 1);
#endif
  }
  fs::path previous_;
};

TEST(XlsxInput, ExportsThroughATemporaryFolderWithAChineseName) {
  test_support::SmallSampleRoster roster("xlsx_chinese_folder-" + std::to_string(::getpid()));
  ASSERT_TRUE(roster.written());
  workbook::Workbook book;
  ASSERT_TRUE(book.open(roster.path()).ok());
  // Worked out before the change below, so the new folder lies inside the usual temporary one.
  const fs::path folder =
      fs::temp_directory_path() / container::pathFromUtf8("corvane 临时 文件夹 Ωé-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const int pages[] = {1};
  std::string bytes;
  {
    // Lives only for this block, so the usual folder is back before the new one is checked and
    // removed.
    TemporaryFolder temporary(folder);
    // Shows that the change took hold. Without it the export could go through the usual folder,
    // and the check that the new one is empty would pass without testing anything.
    ASSERT_EQ(fs::temp_directory_path() / "x", folder / "x");  // Windows gives it a trailing separator
    EXPECT_EQ(textOf(exchange::tablesXlsx(book, pages, tables::TitleLanguage::English, bytes)), std::nullopt);
  }
  exchange::XlsxInput input;
  // No sheet is named, as the only page exported is also the first sheet.
  ASSERT_EQ(read(bytes, input), std::nullopt);
  std::vector<exchange::CsvRow> csv;
  ASSERT_FALSE(exchange::parseCsv(exchange::tableCsv(book, 1, tables::TitleLanguage::English), csv));
  EXPECT_EQ(input.rows, csv);
  // Nothing of the workbook's is left behind in the folder.
  EXPECT_TRUE(fs::is_empty(folder));
  fs::remove_all(folder);
}

}  // namespace
