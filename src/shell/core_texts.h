#pragma once
// Chinese names the core hands to the interface: page names, the captions
// of the column-filter boxes, the labels of the save kinds. The core's text
// is the key of its translation.
#include <QString>
#include <string_view>

namespace shell {

// `name` in the interface language.
QString coreText(std::string_view name);

}  // namespace shell
