// GoogleTest's customisation header, found before its own (empty) one in the
// Windows build. GCC 12's win32 thread model has no std::mutex or
// std::condition_variable, on which GoogleTest builds its Notification; this
// one waits on an atomic flag instead. Only GoogleTest's own thread helper
// uses it: our tests run on one thread.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#if defined(__MINGW32__) && !defined(_GLIBCXX_HAS_GTHREADS)
#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_ = true; }
  void WaitForNotification() {
    while (!notified_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
#endif
