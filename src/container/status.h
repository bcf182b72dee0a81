#pragma once
// Errors the user must see travel as values: a Status is either fine or
// carries one message that says what went wrong and where.
#include <string>
#include <utility>

namespace container {

class Status {
 public:
  Status() = default;
  static Status failure(std::string message) {
    Status s;
    s.ok_ = false;
    s.message_ = std::move(message);
    return s;
  }
  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& message() const { return message_; }

 private:
  bool ok_ = true;
  std::string message_;
};

}  // namespace container
