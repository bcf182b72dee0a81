#pragma once
// A refused filter expression or change rule, said in the interface language.
#include <QString>

#include "edits/edit_error.h"

namespace shell {

// `withPosition`: name the character of the typed expression where the
// fault lies (not for rules put together in the mass-edit dialog).
QString editErrorText(const edits::EditError& error, bool withPosition);

}  // namespace shell
