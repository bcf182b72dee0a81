// The interface language is the value "Language": only "en" means English,
// so a missing or unknown value keeps the program in Chinese.
#include <gtest/gtest.h>

#include "settings/directory_settings.h"
#include "settings/interface_language.h"

namespace {

using settings::InterfaceLanguage;

TEST(InterfaceLanguage, StoredValueReadsBackAndAnythingElseIsChinese) {
  const std::pair<const char*, InterfaceLanguage> cases[] = {
      {"", InterfaceLanguage::Chinese},   {"en", InterfaceLanguage::English},      {"zh", InterfaceLanguage::Chinese},
      {"EN", InterfaceLanguage::Chinese}, {"english", InterfaceLanguage::Chinese},
  };
  for (const auto& [value, expected] : cases) {
    settings::writeDirectorySetting("Language", value);
    EXPECT_EQ(settings::storedInterfaceLanguage(), expected) << value;
  }
  settings::storeInterfaceLanguage(InterfaceLanguage::English);
  EXPECT_EQ(settings::readDirectorySetting("Language"), "en");
  settings::storeInterfaceLanguage(InterfaceLanguage::Chinese);
  EXPECT_EQ(settings::storedInterfaceLanguage(), InterfaceLanguage::Chinese);
}

}  // namespace
