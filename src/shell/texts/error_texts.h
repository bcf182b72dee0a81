#pragma once
// A core error in the interface language: first what happened and what the
// user can do about it, then the technical detail (sizes, offsets, the
// system's own words) for the "详细信息" part of its message box.
#include <QString>

#include "container/error.h"

namespace shell {

struct ErrorText {
  QString summary;
  QString detail;  // empty when there is nothing more to say
};

ErrorText errorText(const container::Error& error);

}  // namespace shell
