// A workbook as "导入到当前表…" and corvane-cli import --input X.xlsx read
// it: its sheets listed, then a sheet read by the table's tab texts with a
// table's bounds. A refusal is the reader's answer; a crash, a hang, a leak
// or memory far beyond the input is a fault.
//
// Input layout: when the first byte is 0, the rest is the parts of a
// workbook (workbook.xml, its relations, sheet1.xml, sharedStrings.xml,
// styles.xml, in that order, separated by 0 bytes; a part left out is
// absent), packed here into a stored ZIP, so that changes to the XML reach
// the XML readers instead of breaking the packing. Otherwise the input is
// the archive itself.
#include <minizip/zip.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/xlsx_input.h"

namespace {

constexpr const char* kPartNames[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml",
                                      "xl/sharedStrings.xml", "xl/styles.xml"};

std::string zipOfParts(std::string_view parts) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("corvane-fuzz-xlsx-" + std::to_string(::getpid()) + ".zip")).string();
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) std::abort();
  for (const char* name : kPartNames) {
    if (parts.empty()) break;
    const std::size_t end = std::min(parts.find('\0'), parts.size());
    const std::string_view part = parts.substr(0, end);
    parts.remove_prefix(std::min(end + 1, parts.size()));
    zip_fileinfo info{};
    if (zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, part.data(), static_cast<unsigned>(part.size())) != ZIP_OK)
      std::abort();
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string packed;
  if (size > 0 && data[0] == 0) {
    packed = zipOfParts(bytes.substr(1));
    bytes = packed;
  }
  std::vector<std::string> names;
  const bool listed = !exchange::xlsxSheetNames(bytes, names);
  exchange::XlsxRequest request;
  request.preferred = {"球员", "Players"};
  request.maxRows = 2000;
  request.maxColumns = 300;
  exchange::XlsxInput input;
  if (exchange::readXlsx(bytes, request, input)) return 0;
  // A sheet read is one the workbook lists, within the bounds asked for.
  if (!listed || input.rows.size() > request.maxRows) std::abort();
  for (const auto& row : input.rows)
    if (row.size() > request.maxColumns) std::abort();
  return 0;
}
