// A fixture for tests that write files and raise runtime errors: a fresh
// folder per test, an empty table of memory variables, and a handler whose
// answers the test presets.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "tests/support/print_value.h"
#include "tests/support/temp_folder.h"

class SettingsFileTest : public TempFolderTest {
 protected:
  void SetUp() override {
    rt::releaseAll();
    TempFolderTest::SetUp();
  }

  void TearDown() override {
    rt::releaseAll();
    TempFolderTest::TearDown();
  }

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

  // The names of the table in walk order, without the PUBLIC GETLIST that
  // survives every release.
  static std::vector<std::string> names() {
    std::vector<std::string> all;
    for (auto name = rt::firstName(); name; name = rt::nextName(*name))
      if (*name != "GETLIST") all.push_back(*name);
    return all;
  }
};
