#pragma once
// Asks the system to trim the process's working set (pages not in use go
// out). Windows only; elsewhere it does nothing.
namespace shell {
void trimWorkingSet();
}
