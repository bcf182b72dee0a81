// The compiled-in GBK table against the C library's own converter, which the
// program used before it carried the table. Only where that converter exists.
#if __has_include(<iconv.h>)
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "text/gbk.h"
#include "text/unicode.h"

namespace text {
namespace {

class IconvGbk {
 public:
  IconvGbk() : handle_(iconv_open("GBK", "UTF-32LE")) {}
  ~IconvGbk() {
    if (ok()) iconv_close(handle_);
  }
  IconvGbk(const IconvGbk&) = delete;
  IconvGbk& operator=(const IconvGbk&) = delete;

  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // The GBK bytes of one code point, FF FF where the converter refuses it
  // (as the program has always counted a character GBK lacks).
  std::string encode(char32_t cp) {
    std::array<char, 4> in{static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                           static_cast<char>((cp >> 16) & 0xFF), 0};
    std::array<char, 8> buffer{};
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return "\xFF\xFF";
    return std::string(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
  }

 private:
  iconv_t handle_;
};

std::string hex(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    char b[4];
    std::snprintf(b, sizeof b, "%02X", c);
    out += b;
  }
  return out;
}

TEST(GbkTable, EveryBasicPlaneCodePointAgreesWithIconv) {
  IconvGbk iconvGbk;
  ASSERT_TRUE(iconvGbk.ok()) << "the C library has no GBK converter";
  std::vector<std::string> disagreements;
  std::size_t mapped = 0;
  for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
    std::string utf8;
    appendUtf8(utf8, cp);
    const std::string ours = toGbk(utf8);
    const std::string theirs = iconvGbk.encode(cp);
    if (theirs != "\xFF\xFF") ++mapped;
    if (ours != theirs || gbkLength(utf8) != theirs.size()) {
      char label[16];
      std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(cp));
      disagreements.push_back(std::string(label) + ": table " + hex(ours) + ", iconv " + hex(theirs));
    }
  }
  EXPECT_EQ(disagreements.size(), 0u) << (disagreements.empty() ? "" : "first: " + disagreements.front());
  // The converter really did the work: ASCII, the euro sign and the 21,791
  // two-byte characters of GBK.
  EXPECT_EQ(mapped, 0x80u + 1 + 21791);
  EXPECT_EQ(toGbk("€"), "\x80");
}

TEST(GbkTable, CodePointsBeyondTheBasicPlaneAreOutsideGbk) {
  IconvGbk iconvGbk;
  ASSERT_TRUE(iconvGbk.ok());
  for (char32_t cp : {char32_t{0x10000}, char32_t{0x20000}, char32_t{0x1F600}, char32_t{0x10FFFF}}) {
    std::string utf8;
    appendUtf8(utf8, cp);
    EXPECT_EQ(toGbk(utf8), iconvGbk.encode(cp)) << static_cast<unsigned>(cp);
  }
}

}  // namespace
}  // namespace text
#endif
