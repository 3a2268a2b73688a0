/*
 * Exercises the kit's late-bound automation calls against the platform's WScript.Shell object.
 * CREATEOBJECT makes an object value, and callMethod, getProperty and setProperty reach its
 * members by name. Texts pass as UTF-8 runtime values and are converted with rt::toWide and
 * rt::fromWide wherever the file system checks them. Failures surface as rt::RuntimeError, which
 * errorOf captures so each test can inspect its code, operation and OS code.
 */
#include "kit/automation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "kit_fixture_win.h"
#include "kit/errorhandler.h"

namespace kit {
namespace {

using AutomationTest = KitTest;

// Shorthand for wrapping UTF-8 bytes as a runtime text value.
rt::Value text(const std::string& bytes) { return rt::Value::text(bytes); }

TEST_F(AutomationTest, TheShellObjectAnswersTheDesktopFolder) {
  const rt::Value shell = CREATEOBJECT("WScript.Shell");
  ASSERT_EQ(shell.kind(), rt::Kind::Object);
  // The result must be a text naming an existing directory.
  const rt::Value desktop = callMethod(shell, "SpecialFolders", {text("Desktop")});
  ASSERT_TRUE(desktop.isText());
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(rt::toWide(desktop.text()))))
      << desktop.text();
}

TEST_F(AutomationTest, PropertiesAreReadAndAssignedByNameInAnyCase) {
  // The process's current directory is saved first because assigning CurrentDirectory changes it
  // for the whole test process. It is restored after errorOf returns, whether or not the lambda
  // failed.
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string other = rt::fromWide(std::filesystem::temp_directory_path().parent_path().wstring());
  const std::optional<rt::RuntimeError> error = errorOf([&] {
    const rt::Value shell = CREATEOBJECT("WScript.Shell");
    // The lowercase name shows that member lookup ignores case.
    EXPECT_PRED_FORMAT2(SameValue, getProperty(shell, "currentdirectory"), text(rt::fromWide(before.wstring())));
    setProperty(shell, "CurrentDirectory", text(other));
    EXPECT_PRED_FORMAT2(SameValue, getProperty(shell, "CurrentDirectory"), text(other));
  });
  std::filesystem::current_path(before);
  // The streamed message is only evaluated when the expectation fails, so an empty error is never
  // dereferenced.
  EXPECT_FALSE(error.has_value()) << error->operation << ": " << error->description << ", " << error->osCode;
}

TEST_F(AutomationTest, AReturnedObjectTakesAssignmentsAndMethodCalls) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvelo-automation-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  // The link name holds a non-ASCII character, so the UTF-8 path must survive the conversion both
  // ways.
  const std::string link = rt::fromWide((folder / L"Korvelo \u0428.lnk").wstring());
  const std::optional<rt::RuntimeError> error = errorOf([&] {
    const rt::Value shell = CREATEOBJECT("WScript.Shell");
    const rt::Value shortcut = callMethod(shell, "CreateShortcut", {text(link)});
    ASSERT_EQ(shortcut.kind(), rt::Kind::Object);
    EXPECT_FALSE(std::filesystem::exists(rt::toWide(link)));  // nothing written yet
    setProperty(shortcut, "TargetPath", text(rt::fromWide((folder / L"rv.exe").wstring())));
    setProperty(shortcut, "Description", text("RV"));
    // Save returns nothing, which the runtime shows as an absent value. The file exists only after
    // this call.
    EXPECT_TRUE(callMethod(shortcut, "Save").isAbsent());
  });
  EXPECT_FALSE(error.has_value()) << error->operation << ": " << error->description << ", " << error->osCode;
  EXPECT_TRUE(std::filesystem::exists(rt::toWide(link)));
  std::error_code ignored;
  // Cleanup ignores errors so that a file still in use does not fail the test.
  std::filesystem::remove_all(folder, ignored);
}

TEST_F(AutomationTest, FailedCallsRaiseTheObjectErrorNamingTheCall) {
  const rt::Value shell = CREATEOBJECT("WScript.Shell");
  // Every failure here is neither retryable nor defaultable. The operation names the member that
  // failed, or CREATEOBJECT for an unknown class. Calling a member on a text rather than an object
  // is also NoObject. Only the list argument, which cannot be converted, gives Argument, and for
  // it the subsystem and OS code are not checked.
  const struct {
    const char* name;
    std::function<void()> call;
    rt::GenCode genCode;
    std::string operation;
  } kCases[] = {
      {"unknown class", [] { (void)CREATEOBJECT("Korvelo.NoSuchClass"); }, rt::GenCode::NoObject, "CREATEOBJECT"},
      {"unknown method", [&] { (void)callMethod(shell, "NoSuchMethod"); }, rt::GenCode::NoObject, "NoSuchMethod"},
      {"unknown property", [&] { (void)getProperty(shell, "NoSuchProperty"); }, rt::GenCode::NoObject,
       "NoSuchProperty"},
      {"assignment refused", [&] { setProperty(shell, "SpecialFolders", text("x")); }, rt::GenCode::NoObject,
       "SpecialFolders"},
      {"no object", [] { (void)callMethod(text("WScript.Shell"), "SpecialFolders"); }, rt::GenCode::NoObject,
       "SpecialFolders"},
      {"argument that cannot cross", [&] { (void)callMethod(shell, "SpecialFolders", {rt::Value::newList(1)}); },
       rt::GenCode::Argument, "SpecialFolders"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<rt::RuntimeError> error = errorOf(c.call);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, c.genCode);
    EXPECT_EQ(error->operation, c.operation);
    EXPECT_FALSE(error->canRetry);
    EXPECT_FALSE(error->canDefault);
    if (c.genCode == rt::GenCode::NoObject) {
      EXPECT_EQ(error->subsystem, kKitSubsystem);
      EXPECT_NE(error->osCode, 0);
    }
  }
}

}  // namespace
}  // namespace kit
