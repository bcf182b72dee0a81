#pragma once
// Reading and loading a save on a thread of its own, so that the window
// keeps painting while a large save loads. After a moment a dialog shows
// how far the load got and offers to cancel it; until the load ends the
// window takes no other input, so nothing can change or replace the file
// that stays open if the load is cancelled or refused.
#include <QString>
#include <string>

#include "container/status.h"
#include "workbook/workbook.h"

class QWidget;

namespace shell {

// How long a load runs before its dialog shows: a small save opens without
// a flash of it.
inline constexpr int kOpenProgressDelayMilliseconds = 400;

// The first half of an open (Workbook::readSave), waited for with the event
// loop running. A load the user cancels ends with OpenCancelled.
container::Status readSaveInBackground(const workbook::Workbook& book, const std::string& path,
                                       container::OpenAccess access, workbook::LoadedSave& loaded, QWidget* parent);

}  // namespace shell
