/*
 * Empties the Windows working set by passing −1 for both size limits.
 */
#include "shell/frame/memory_trim.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace shell {

void trimWorkingSet() {
#ifdef _WIN32
  SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
#endif
}

}  // namespace shell
