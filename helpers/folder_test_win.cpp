#include "helpers/folder_test.h"

#include <windows.h>

#include <memory>
#include <string>

#include "helpers/paths.h"
#include "runtime/files.h"
#include "runtime/winhandle.h"

namespace helpers {

namespace {

// What the caller and the thread share; whichever of them is last frees it.
struct BoundedTest {
  std::function<bool()> test;
  bool answer = false;
};

DWORD WINAPI runBoundedTest(void* parameter) {
  const std::unique_ptr<std::shared_ptr<BoundedTest>> shared(static_cast<std::shared_ptr<BoundedTest>*>(parameter));
  BoundedTest& bounded = **shared;
  try {
    bounded.answer = bounded.test();
  } catch (...) {
    bounded.answer = false;  // nothing may unwind out of a thread
  }
  return 0;
}

}  // namespace

bool IMAFOLDER(std::string_view path) { return rt::searchFindsVisible(folderSearchPattern(path), true); }

bool answerWithin(std::function<bool()> test, std::chrono::milliseconds limit) {
  const auto bounded = std::make_shared<BoundedTest>(BoundedTest{std::move(test)});
  auto* forThread = new std::shared_ptr<BoundedTest>(bounded);
  const rt::UniqueHandle thread(CreateThread(nullptr, 0, runBoundedTest, forThread, 0, nullptr));
  if (!thread) {
    delete forThread;
    return false;
  }
  // The wait is a synchronisation point: after it the thread's answer is seen.
  if (WaitForSingleObject(thread.get(), static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) return false;
  return bounded->answer;
}

bool IMAFOLDERWithin(std::string_view path, std::chrono::milliseconds limit) {
  return answerWithin([path = std::string(path)] { return IMAFOLDER(path); }, limit);
}

}  // namespace helpers
