/*
 * Pushes XML text through expat, which calls the three optional handlers as it meets elements and
 * text. The constructor wires the callbacks, feed() then takes the pieces in order, and finish()
 * ends the document. A stop from a callback and malformed XML both end up in `error_`, where the
 * first reason stands and bars further parsing.
 */
#include "exchange/xml_stream.h"

#include <expat.h>

namespace exchange {

namespace {

XML_Parser parserOf(void* parser) { return static_cast<XML_Parser>(parser); }

}  // namespace

XmlStream::XmlStream(XmlHandlers handlers) : handlers_(std::move(handlers)) {
  // Names are told by their local part ("x:c" is "c"): a workbook's parts
  // have one vocabulary each, so the prefix a writer chose tells nothing,
  // and names without their namespace's address are short to compare.
  XML_Parser parser = XML_ParserCreate(nullptr);
  parser_ = parser;
  if (!parser) return;
  // Expat takes plain function pointers, so the lambdas below capture nothing and get this object
  // back as `self`; its address must not change while the parser lives.
  XML_SetUserData(parser, this);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  XML_SetStartDoctypeDeclHandler(parser, [](void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<XmlStream*>(self)->stop("it declares a document type, which no workbook does");
  });
  XML_SetEntityDeclHandler(parser, [](void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                      const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<XmlStream*>(self)->stop("it declares an entity, which no workbook does");
  });
  XML_SetElementHandler(
      parser,
      [](void* self, const XML_Char* name, const XML_Char** attributes) {
        auto* stream = static_cast<XmlStream*>(self);
        if (stream->handlers_.start) stream->handlers_.start(localName(name), attributes);
      },
      [](void* self, const XML_Char* name) {
        auto* stream = static_cast<XmlStream*>(self);
        if (stream->handlers_.end) stream->handlers_.end(localName(name));
      });
  // Expat may split one run of text over several calls, so a handler has to join the pieces
  // itself.
  XML_SetCharacterDataHandler(parser, [](void* self, const XML_Char* text, int length) {
    auto* stream = static_cast<XmlStream*>(self);
    if (stream->handlers_.text) stream->handlers_.text({text, static_cast<std::size_t>(length)});
  });
}

XmlStream::~XmlStream() {
  if (parser_) XML_ParserFree(parserOf(parser_));
}

// Meant for use while XML_Parse runs: the abort makes that call return an error, and fail() then
// keeps the reason set here.
void XmlStream::stop(std::string reason) {
  if (error_.empty()) error_ = std::move(reason);
  XML_StopParser(parserOf(parser_), XML_FALSE);
}

bool XmlStream::fail() {
  if (error_.empty()) {
    const XML_Error code = XML_GetErrorCode(parserOf(parser_));
    error_ = std::string("its XML is malformed at line ") +
             std::to_string(XML_GetCurrentLineNumber(parserOf(parser_))) + ": " + XML_ErrorString(code);
  }
  return false;
}

bool XmlStream::feed(std::string_view piece) {
  if (!parser_) return error_ = "no memory to read it", false;
  if (!error_.empty()) return false;
  // XML_FALSE tells expat that more may follow, so a tag cut between two pieces is carried over.
  if (XML_Parse(parserOf(parser_), piece.data(), static_cast<int>(piece.size()), XML_FALSE) != XML_STATUS_OK)
    return fail();
  return error_.empty();
}

bool XmlStream::finish() {
  if (!parser_ || !error_.empty()) return false;
  if (XML_Parse(parserOf(parser_), nullptr, 0, XML_TRUE) != XML_STATUS_OK) return fail();
  return error_.empty();
}

// The result points into `name`, after its last colon, and lives no longer than that string.
std::string_view XmlStream::localName(const char* name) {
  const char* local = name;
  for (const char* at = name; *at; ++at)
    if (*at == ':') local = at + 1;
  return local;
}

std::optional<std::string_view> XmlStream::attribute(const char** attributes, std::string_view name) {
  for (const char** at = attributes; at && *at; at += 2) {
    if (localName(at[0]) == name) return std::string_view(at[1]);
  }
  return std::nullopt;
}

}  // namespace exchange
