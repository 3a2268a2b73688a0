// A fixture for tests that write files and raise runtime errors: a fresh
// folder per test, an empty table of memory variables, and a handler whose
// answers the test presets.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "tests/support/print_value.h"

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    rt::releaseAll();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("korvelo-") + info->test_suite_name() + "-" + info->name() + "-" +
               std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }

  void TearDown() override {
    rt::releaseAll();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // A path in the test's folder, as the routines take it.
  std::string path(std::string_view name) const { return (folder_ / name).string(); }

  static std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static void writeBytes(const std::string& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static bool exists(const std::string& file) { return std::filesystem::exists(file); }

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

 private:
  std::filesystem::path folder_;
};
