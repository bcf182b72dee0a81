/*
 * Maps the stored language code to the enum and back; the comparison with "en" is exact, so "EN"
 * reads as Chinese, just as an empty value does.
 */
#include "settings/interface_language.h"

#include "settings/directory_settings.h"

namespace settings {

namespace {
constexpr char kValueName[] = "Language";
constexpr char kEnglish[] = "en";
constexpr char kChinese[] = "zh";
}  // namespace

InterfaceLanguage storedInterfaceLanguage() {
  return readDirectorySetting(kValueName) == kEnglish ? InterfaceLanguage::English : InterfaceLanguage::Chinese;
}

void storeInterfaceLanguage(InterfaceLanguage language) {
  writeDirectorySetting(kValueName, language == InterfaceLanguage::English ? kEnglish : kChinese);
}

}  // namespace settings
