#pragma once
// The language of the interface, kept as the value "Language" beside the
// directory settings: "en" for English; anything else, or no value at all,
// means Chinese, the language the program is written in.
namespace settings {

enum class InterfaceLanguage { Chinese, English };

InterfaceLanguage storedInterfaceLanguage();
void storeInterfaceLanguage(InterfaceLanguage language);

}  // namespace settings
