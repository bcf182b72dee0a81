#pragma once
// Errors the user must see travel as values: a Status is either fine or
// carries an Error, its kind and facts, and the English sentence made of
// them that the command line prints.
#include <string>
#include <utility>

#include "container/error.h"

namespace container {

class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status failure(Error error) {
    Status s;
    s.ok_ = false;
    s.message_ = englishText(error);
    s.error_ = std::move(error);
    return s;
  }
  // A failure the interface need not word itself: the text is shown as it is.
  static Status failure(std::string message) {
    return failure(Error{.kind = ErrorKind::Other, .text = std::move(message)});
  }
  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& message() const { return message_; }
  const Error& error() const { return error_; }

 private:
  bool ok_ = true;
  std::string message_;
  Error error_;
};

}  // namespace container
