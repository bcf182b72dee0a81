#include "text/gbk.h"

#include <iconv.h>

#include <array>

#include "text/unicode.h"

namespace text {

namespace {

// One converter per thread: iconv descriptors carry shift state and are not
// safe to share.
class GbkConverter {
 public:
  GbkConverter() : handle_(iconv_open("GBK", "UTF-32LE")) {}
  ~GbkConverter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;

  // Appends the GBK bytes of one code point; false when GBK lacks it.
  bool append(char32_t cp, std::string& out) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      return true;
    }
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return false;
    std::array<char, 4> in{static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                           static_cast<char>((cp >> 16) & 0xFF), 0};
    std::array<char, 8> buffer{};
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
    out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
    return true;
  }

 private:
  iconv_t handle_;
};

GbkConverter& converter() {
  thread_local GbkConverter instance;
  return instance;
}

}  // namespace

std::string toGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t cp : codePoints(utf8)) {
    if (!converter().append(cp, out)) out.append("\xFF\xFF");
  }
  return out;
}

std::size_t gbkLengthOf(char32_t codePoint) {
  // Code page 936 has one single-byte character beyond ASCII: the euro sign
  // at 0x80.
  return codePoint < 0x80 || codePoint == 0x20AC ? 1 : 2;
}

std::size_t gbkLength(std::string_view utf8) {
  std::size_t n = 0;
  for (char32_t cp : codePoints(utf8)) n += gbkLengthOf(cp);
  return n;
}

std::string cutToGbkBytes(std::string_view utf8, std::size_t maxBytes) {
  std::string out;
  std::size_t used = 0;
  for (char32_t cp : codePoints(utf8)) {
    const std::size_t len = gbkLengthOf(cp);
    if (used + len > maxBytes) break;
    used += len;
    appendUtf8(out, cp);
  }
  return out;
}

}  // namespace text
