#include "helpers/folder_test.h"

#include <memory>
#include <string>

#include "helpers/paths.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"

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

bool IMAFOLDER(std::string_view path) {
  const std::wstring pattern = rt::toWide(folderSearchPattern(path));
  WIN32_FIND_DATAW entry;
  // No "insert a disk" box for an empty drive: the search simply fails. The
  // mode is this thread's, so a search on a thread of its own leaves the
  // others' as it is.
  DWORD oldMode = 0;
  const bool modeSet = SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode) != FALSE;
  rt::UniqueFind search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0));
  if (modeSet) (void)SetThreadErrorMode(oldMode, nullptr);
  if (!search) return false;
  do {
    if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0) return true;
  } while (FindNextFileW(search.get(), &entry));
  return false;
}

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
