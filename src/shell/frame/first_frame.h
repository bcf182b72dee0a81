#pragma once
// Work the window's first frame does not need (bookkeeping in the settings,
// say) waits until that frame is out, so that the user sees the window
// sooner.
#include <functional>

class QWidget;

namespace shell {

// Runs `work` on a later turn of the event loop, once `window` has been
// shown and painted for the first time; on the next turn if it has been
// already. Nothing runs if the window goes before that.
void afterFirstFrame(QWidget* window, std::function<void()> work);

}  // namespace shell
