// A fixture for tests that write files and raise runtime errors: a fresh
// folder per test, an empty table of memory variables, and a handler whose
// answers the test presets (AnsweredErrorsTest).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/memvars.h"
#include "tests/support/answered_errors.h"
#include "tests/support/print_value.h"

class SettingsFileTest : public AnsweredErrorsTest {
 protected:
  void SetUp() override {
    rt::releaseAll();
    AnsweredErrorsTest::SetUp();
  }

  void TearDown() override {
    rt::releaseAll();
    AnsweredErrorsTest::TearDown();
  }

  // The names of the table in walk order, without the PUBLIC GETLIST that
  // survives every release.
  static std::vector<std::string> names() {
    std::vector<std::string> all;
    for (auto name = rt::firstName(); name; name = rt::nextName(*name))
      if (*name != rt::kGetList) all.push_back(*name);
    return all;
  }
};
