// Bounded polling for the end-to-end tests: they wait for another process's
// windows and state up to a deadline, never with a timed assertion.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

using Millis = std::chrono::milliseconds;

// Generous bounds: Wine under Xvfb can be slow to start a program.
inline constexpr Millis kStartTimeout{20'000};
inline constexpr Millis kReactTimeout{10'000};

// Calls probe until its result tests true or timeout has passed, and returns
// the last result (so a caller sees what it got when the time ran out).
template <class Probe>
auto pollFor(Millis timeout, Probe probe) -> decltype(probe()) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto value = probe();
    if (value || std::chrono::steady_clock::now() >= deadline) {
      return value;
    }
    std::this_thread::sleep_for(Millis{20});
  }
}

}  // namespace e2e
