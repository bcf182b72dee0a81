#pragma once
// An XML part of a workbook read as a stream of elements with expat. It is
// untrusted input: a document type declaration (the door to entity
// expansion and external entities) is refused outright; no part of a real
// workbook has one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

struct XmlHandlers {
  // An element's local name (its namespace left off) and its attributes as
  // pairs of local names and values, ended by a null.
  std::function<void(std::string_view name, const char** attributes)> start;
  std::function<void(std::string_view name)> end;
  std::function<void(std::string_view text)> text;
};

class XmlStream {
 public:
  explicit XmlStream(XmlHandlers handlers);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;

  // Feeds the next piece; false once the document is found wrong (see
  // error()) or stopped.
  bool feed(std::string_view piece);
  // The end of the document.
  bool finish();
  // Ends the reading from inside a handler, with a reason.
  void stop(std::string reason);
  const std::string& error() const { return error_; }

  // The local name of an element or attribute name: "r:id" is "id".
  static std::string_view localName(const char* name);
  // An attribute's value by local name, or nothing.
  static std::optional<std::string_view> attribute(const char** attributes, std::string_view name);

 private:
  bool fail();
  XmlHandlers handlers_;
  void* parser_;
  std::string error_;
};

}  // namespace exchange
