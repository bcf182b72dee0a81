#pragma once
// The result of a step that reads or checks something and has nothing else
// to give back: a sentence saying what is wrong, or none. A type of its own,
// apart from std::optional<std::string> (a text that may be missing), so
// that an error cannot pass for a value or a value for an error, and a
// result nobody looks at is a warning.
#include <optional>
#include <string>
#include <utility>

namespace container {

class [[nodiscard]] ErrorMessage {
 public:
  // No error.
  ErrorMessage() = default;
  ErrorMessage(std::nullopt_t) {}  // NOLINT: `return std::nullopt;` reads as "no error"
  // An error, told in `message`.
  ErrorMessage(std::string message) : message_(std::move(message)), failed_(true) {}  // NOLINT: returned as a text
  ErrorMessage(const char* message) : ErrorMessage(std::string(message)) {}           // NOLINT: returned as a text

  explicit operator bool() const { return failed_; }
  const std::string& operator*() const { return message_; }
  const std::string* operator->() const { return &message_; }

 private:
  std::string message_;
  bool failed_ = false;
};

}  // namespace container
