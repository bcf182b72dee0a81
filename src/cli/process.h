#pragma once
// What corvane-cli sets up for the whole process, and the check of its
// standard output.
#include "cli/cli.h"

namespace cli {

// SIGINT and SIGTERM remove what an unfinished save has made before the
// process ends; a closed pipe becomes a write error the command reports
// instead of a silent death.
void setUpSignals();

// Flushes standard output: when any write to it failed (a full disk, a
// closed pipe), says so on standard error and returns kBadInput; else
// returns exitCode.
int finishOutput(Environment& env, const char* command, int exitCode);

}  // namespace cli
