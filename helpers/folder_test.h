// The folder test of the shared routines: does a path name something that
// exists and is neither hidden nor system? Windows build only.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace helpers {

// True when the directory search of the path (folders included; "", a drive
// or a path ending in "\" searches the folder's contents, where "." counts)
// finds at least one entry that is neither hidden nor system. Any failure of
// the search (no drive, no medium, no folder, no access, a bad pattern) gives
// false, never an error.
bool IMAFOLDER(std::string_view path);

// IMAFOLDER bounded in time, for a caller that must not wait on a drive that
// does not answer (a disconnected network drive): its answer when it comes
// within `limit`, else false. A search that has not answered goes on in the
// background and its answer is dropped.
bool IMAFOLDERWithin(std::string_view path, std::chrono::milliseconds limit);

// Runs `test` on a thread of its own: its answer when it comes within
// `limit`, else false (also when no thread can be started); the thread is
// left to finish on its own. What IMAFOLDERWithin is made of.
bool answerWithin(std::function<bool()> test, std::chrono::milliseconds limit);

}  // namespace helpers
