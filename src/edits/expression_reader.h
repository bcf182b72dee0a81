#pragma once
// Reading the pieces that filter expressions and change rules share: blanks,
// column titles (bare, or in [brackets] when they hold blanks or operator
// signs), numbers, and values (bare, or in double quotes with "" for a
// quote). Every piece remembers the byte where it began, so that an error
// can name its position.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "edits/edit_error.h"
#include "edits/page_columns.h"

namespace edits {

class ExpressionReader {
 public:
  explicit ExpressionReader(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }
  std::size_t offset() const { return at_; }
  void moveTo(std::size_t offset) { at_ = offset < text_.size() ? offset : text_.size(); }
  bool atEnd() { return skipBlanks(), at_ >= text_.size(); }
  // Skips blanks; true when the next character is `c` (it is then consumed).
  bool take(char c);
  // Skips blanks; true when one of `words` comes next as a whole word, in
  // any letter case (it is then consumed).
  bool takeWord(std::string_view word);
  // Skips blanks; true when `sign` comes next (it is then consumed).
  bool takeSign(std::string_view sign);

  // A column title that names a column of `columns`, or the error.
  struct Title {
    const ColumnInfo* column = nullptr;
    std::optional<EditError> error;
  };
  Title readTitle(const PageColumns& columns);

  // A value: quoted, or bare up to a blank or a ")" (`untilWord` true), or
  // bare to the end of the text, trimmed (`untilWord` false).
  struct Value {
    std::string text;
    bool quoted = false;
    std::size_t offset = 0;
    std::optional<EditError> error;
  };
  Value readValue(bool untilWord);

  EditError errorHere(EditErrorKind kind, std::string subject = {}) const {
    return errorAt(kind, text_, at_, std::move(subject));
  }
  EditError errorAtOffset(EditErrorKind kind, std::size_t offset, std::string subject = {}) const {
    return errorAt(kind, text_, offset, std::move(subject));
  }
  // The word or character at the reading position, to name in an error.
  std::string nextPiece();

 private:
  void skipBlanks();

  std::string_view text_;
  std::size_t at_ = 0;
};

// A whole text read as a number: blanks around it allowed, nothing else.
std::optional<double> readNumber(std::string_view text);

}  // namespace edits
