#pragma once
// On Windows the game's settings live in the registry, which
// QSettings::setPath cannot move elsewhere. For the life of this object the
// process sees a key of its own as HKEY_CURRENT_USER, so no test reads or
// changes the user's settings; the key is removed afterwards. Elsewhere it
// does nothing: the tests move the settings file instead.
#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace test_support {

class PrivateUserRegistry {
 public:
  PrivateUserRegistry() : name_(L"Software\\Corvane tests\\" + std::to_wstring(GetCurrentProcessId())) {
    RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
    if (RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr) !=
        ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    if (RegOverridePredefKey(HKEY_CURRENT_USER, key_) != ERROR_SUCCESS) {
      RegCloseKey(key_);
      key_ = nullptr;
    }
  }
  ~PrivateUserRegistry() {
    if (!key_) return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Corvane tests");  // only when no other run still uses it
  }
  PrivateUserRegistry(const PrivateUserRegistry&) = delete;
  PrivateUserRegistry& operator=(const PrivateUserRegistry&) = delete;

  // False when the redirection failed: the tests must not run then.
  bool valid() const { return key_ != nullptr; }

 private:
  std::wstring name_;
  HKEY key_ = nullptr;
};

}  // namespace test_support
#else
namespace test_support {
struct PrivateUserRegistry {
  bool valid() const { return true; }
};
}  // namespace test_support
#endif
