#pragma once
// What corvane-cli sets up for the whole process, and the check of its
// standard output.
#include "cli/cli.h"

namespace cli {

// SIGINT, SIGTERM and SIGHUP remove what an unfinished save has made before the
// process ends; a closed pipe becomes a write error the command reports
// instead of a silent death.
void setUpSignals();

// Flushes standard output: when any write to it failed (a full disk, a
// closed pipe), says so on standard error and returns kBadInput; else
// returns exitCode.
int finishOutput(Environment& env, const char* command, int exitCode);

// For the report of a save already written: when standard output failed,
// says on standard error that the save was made and returns
// kSavedReportLost, so that a script does not apply the edits twice.
int finishOutputAfterSave(Environment& env, const char* command);

}  // namespace cli
