// A fixture for tests of routines that raise runtime errors about files: a
// fresh folder per test (TempFolderTest) and a handler whose answers the test
// presets.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/temp_folder.h"

class AnsweredErrorsTest : public TempFolderTest {
 protected:
  // Runs `body` in the runtime. Errors that offer an answer get the next
  // preset answer (none left: the error unwinds); each error is kept in
  // `errors`, and `onError` sees it before it is answered. Returns the error
  // that ended the body, if one did.
  std::optional<rt::RuntimeError> run(const std::function<void()>& body) {
    return rt::protectedCall(
        [this](const rt::RuntimeError& error) {
          errors.push_back(error);
          if (onError) onError(error);
          if (answers.empty()) throw rt::Unwind(error);
          const rt::Answer answer = answers.front();
          answers.pop_front();
          return answer;
        },
        body);
  }

  std::deque<rt::Answer> answers;
  std::vector<rt::RuntimeError> errors;
  std::function<void(const rt::RuntimeError&)> onError;
};
