// Opening a document end to end under Wine: the boxes answered here instead
// of by a user, "otv.bat" read back, and the real launch through the shell
// and the command processor, with a recorder in Explorer's place.
#include "helpers/open_document.h"

#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/file_names.h"
#include "helpers/batch_file.h"
#include "kit/errorhandler.h"
#include "kit/messagebox.h"
#include "kit/shell.h"
#include "program_path_win.h"
#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"
#include "tests/support/print_value.h"
#include "wait.h"
#include "work_folder_win.h"

namespace {

using helpers::OTVORIFAJL;

constexpr const char* kNoSuchFile = "Датотеката не постои";
constexpr const char* kInvalidName = "Неисправно име на датотека:";
constexpr const char* kErrorTitle = "Грешка";

std::wstring wide(const std::string& path) { return rt::toWide(path); }

std::string forwardSlashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::optional<std::string> readFile(const std::string& path) {
  const rt::UniqueFile in(CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in) return std::nullopt;
  std::string bytes(GetFileSize(in.get(), nullptr), '\0');
  DWORD got = 0;
  if (!ReadFile(in.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

void writeFile(const std::string& path, std::string_view bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
  const rt::UniqueFile out(
      CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr));
  ASSERT_TRUE(out) << path;
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

// A command line split as a program's start-up code splits it.
std::vector<std::string> argumentsOf(const std::string& line) {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(wide(line).c_str(), &count);
  std::vector<std::string> args;
  for (int i = 0; argv && i < count; ++i) args.push_back(rt::fromWide(argv[i]));
  LocalFree(argv);
  return args;
}

class OpenDocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    rt::releaseAll();
    root_ = rt::fromWide(work_.path());
    ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, oldDirectory_), 0u);
    enterFreshDirectory();
    previousPrompt_ = kit::setMessagePrompt([this](const kit::Message& box) { boxes.push_back(box); });
    caller_.emplace("CALLER");
    rt::declarePrivate(helpers::kNoSuchFileMessageVariable, rt::Value::text(kNoSuchFile));
    rt::declarePrivate(helpers::kInvalidNameMessageVariable, rt::Value::text(kInvalidName));
    rt::declarePrivate(helpers::kErrorTitleVariable, rt::Value::text(kErrorTitle));
  }

  void TearDown() override {
    caller_.reset();
    rt::releaseAll();
    kit::setMessagePrompt(previousPrompt_);
    SetCurrentDirectoryW(oldDirectory_);
    // The command processors the launches started may still be leaving their folders.
    e2e::pollFor(e2e::kReactTimeout, [&] {
      try {
        e2e::emptyFolder(work_.path());
        return true;
      } catch (const std::runtime_error&) {
        return false;
      }
    });
  }

  // A new current directory of its own, so that a command processor still
  // reading an earlier "otv.bat" never meets the next one.
  void enterFreshDirectory() {
    current_ = root_ + "\\run" + std::to_string(++runs_);
    ASSERT_TRUE(CreateDirectoryW(wide(current_).c_str(), nullptr));
    ASSERT_TRUE(SetCurrentDirectoryW(wide(current_).c_str()));
  }

  // A file or folder under the test's root, made with its folders.
  std::string document(const std::string& relative, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    const std::string full = root_ + "\\" + relative;
    for (std::size_t slash = full.find('\\', root_.size() + 1); slash != std::string::npos;
         slash = full.find('\\', slash + 1))
      CreateDirectoryW(wide(full.substr(0, slash)).c_str(), nullptr);
    writeFile(full, "document", attributes);
    return full;
  }

  std::string folder(const std::string& relative) {
    const std::string full = root_ + "\\" + relative;
    EXPECT_TRUE(CreateDirectoryW(wide(full).c_str(), nullptr));
    return full;
  }

  std::optional<std::string> batch() const { return readFile(current_ + "\\otv.bat"); }

  // Runs OTVORIFAJL in the runtime; the error that ended it, if one did.
  std::optional<rt::RuntimeError> open(const std::string& path) {
    return rt::protectedCall([](const rt::RuntimeError& e) -> rt::Answer { throw rt::Unwind(e); },
                             [&] { OTVORIFAJL(path); });
  }

  void expectOneBox(const std::string& text) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].title, kErrorTitle);
    EXPECT_EQ(boxes[0].icon, kit::MessageIcon::Information);
    EXPECT_TRUE(boxes[0].systemModal);
  }

  std::vector<kit::Message> boxes;
  e2e::WorkFolder work_;
  std::string root_;
  std::string current_;

 private:
  int runs_ = 0;
  wchar_t oldDirectory_[MAX_PATH] = {};
  kit::MessagePrompt previousPrompt_;
  std::optional<rt::Scope> caller_;
};

TEST_F(OpenDocumentTest, WhatDoesNotExistGetsTheBoxAndNoBatch) {
  document("Docs\\Letter 12.pdf");
  document("Docs\\hidden.pdf", FILE_ATTRIBUTE_HIDDEN);
  document("Docs\\system.pdf", FILE_ATTRIBUTE_SYSTEM);
  folder("Docs\\Sub");
  const struct {
    const char* name;
    std::string path;
  } kCases[] = {
      {"missing", root_ + "\\Docs\\missing.pdf"},
      {"empty path", ""},
      {"a folder", root_ + "\\Docs\\Sub"},
      {"a folder with its backslash", root_ + "\\Docs\\Sub\\"},
      {"hidden", root_ + "\\Docs\\hidden.pdf"},
      {"system", root_ + "\\Docs\\system.pdf"},
      {"missing folder", root_ + "\\Nowhere\\Letter 12.pdf"},
      // These could close the quotes of the batch line and add commands.
      {"folder part with a double quote", root_ + "\\Docs\\\" & calc & \"\\Letter 12.pdf"},
      {"folder part with a line break", root_ + "\\Docs\r\ncalc\\Letter 12.pdf"},
  };
  writeFile(current_ + "\\otv.bat", "older");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    EXPECT_FALSE(open(c.path));
    expectOneBox(kNoSuchFile);
    EXPECT_EQ(batch(), "older");
  }
}

TEST_F(OpenDocumentTest, WholePathIsTestedNotItsFirst262Bytes) {
  // A file whose path takes exactly 262 bytes, and a longer path that begins
  // with it: the longer one names no file.
  const std::string longName = std::string(262 - (root_.size() + 1), 'n');
  const std::string existing = root_ + "\\" + longName;
  ASSERT_EQ(existing.size(), 262u);
  writeFile("\\\\?\\" + existing, "document");
  EXPECT_FALSE(open(existing + "more.pdf"));
  expectOneBox(kNoSuchFile);
  EXPECT_EQ(batch(), std::nullopt);
}

TEST_F(OpenDocumentTest, InvalidNameGetsTheBoxWithTheFailingCharacter) {
  const struct {
    const char* name;
    std::string path;
    std::string character;
  } kCases[] = {
      {"Cyrillic letter, whole", document("Docs\\\xD0\x9F\xD0\xB8\xD1\x81\xD0\xBC\xD0\xBE.pdf"), "\xD0\x9F"},
      {"letter with a diacritic", document("Docs\\caf\xC3\xA9.pdf"), "\xC3\xA9"},
      {"the tilde of a short name", document("Docs\\LETTER~1.PDF"), "~"},
      {"forward slashes: the whole path is the name", forwardSlashes(document("Docs\\reply.pdf")), ":"},
      {"an asterisk pattern", root_ + "\\Docs\\*.PDF", "*"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    EXPECT_FALSE(open(c.path));
    expectOneBox(std::string(kInvalidName) + " " + c.character);
    EXPECT_EQ(batch(), std::nullopt);
  }
}

TEST_F(OpenDocumentTest, CheckedCharacterStaysInsideTheCall) {
  const std::string path = document("Docs\\LETTER~1.PDF");
  rt::declarePrivate(helpers::kCheckedCharacterVariable, rt::Value::text("caller's"));
  EXPECT_FALSE(open(path));
  expectOneBox(std::string(kInvalidName) + " ~");
  EXPECT_EQ(rt::get(helpers::kCheckedCharacterVariable).text(), "caller's");
}

TEST_F(OpenDocumentTest, TextsAreReadOnlyWhenTheirBoxIsShown) {
  const std::string path = document("Docs\\LETTER~1.PDF");
  rt::releaseAll();  // none of the three texts is visible now
  {
    rt::Scope caller("CALLER");
    rt::declarePrivate(helpers::kInvalidNameMessageVariable, rt::Value::text(kInvalidName));
    rt::declarePrivate(helpers::kErrorTitleVariable, rt::Value::text(kErrorTitle));
    EXPECT_FALSE(open(path));  // the does-not-exist text is not needed
    expectOneBox(std::string(kInvalidName) + " ~");
  }
  boxes.clear();
  const std::optional<rt::RuntimeError> missing = open(root_ + "\\missing.pdf");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->genCode, rt::GenCode::NoVariable);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(rt::findVisible(helpers::kCheckedCharacterVariable), nullptr);

  rt::Scope caller("CALLER");
  rt::declarePrivate(helpers::kErrorTitleVariable, rt::Value::integer(1));
  rt::declarePrivate(helpers::kNoSuchFileMessageVariable, rt::Value::text(kNoSuchFile));
  const std::optional<rt::RuntimeError> notText = open(root_ + "\\missing.pdf");
  ASSERT_TRUE(notText.has_value());
  EXPECT_EQ(notText->genCode, rt::GenCode::Argument);
  EXPECT_EQ(notText->operation, "OTVORIFAJL");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenDocumentTest, BatchLineAndTheRealLaunch) {
  const std::wstring recorder = e2e::programFromEnvironment(L"KORVELO_EXPLORER_RECORDER");
  const struct {
    const char* name;
    std::string relative;   // the document under the root
    bool bare = false;      // passed as a bare name from the current directory
    std::string pattern{};  // passed as this pattern in the document's folder
    // The command processor reads a batch file in the OEM code page, so the
    // UTF-8 bytes of other letters reach Explorer as other characters.
    bool arrivesUnchanged = true;
  } kCases[] = {
      {"blanks", "Docs\\Letter 12.pdf"},
      {"ampersand, caret, exclamation mark", "R&D ^1!\\a&b^c.pdf"},
      {"percent signs", "100%\\%PATH% 5%.pdf"},
      {"non-ASCII folders", "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD0\xB8\\"
                            "r\xC3\xA9sum\xC3\xA9\\reply.pdf", false, "", false},
      {"a bare name", "", true},
      {"a question-mark pattern", "Pattern\\reply.pdf", false, "rep?y.pdf"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    enterFreshDirectory();
    ASSERT_TRUE(CopyFileW(recorder.c_str(), wide(current_ + "\\explorer.exe").c_str(), FALSE));
    std::string path;
    if (c.bare) {
      writeFile(current_ + "\\bare.pdf", "document");
      path = "bare.pdf";
    } else {
      path = document(c.relative);
      if (!c.pattern.empty()) path = path.substr(0, path.rfind('\\') + 1) + c.pattern;
    }
    boxes.clear();
    EXPECT_FALSE(open(path));
    EXPECT_TRUE(boxes.empty());

    std::string doubled;
    for (char ch : path) doubled += ch == '%' ? std::string("%%") : std::string(1, ch);
    EXPECT_EQ(batch(), "explorer  \"" + doubled + "\"\r\n");

    const std::optional<std::string> line =
        e2e::pollFor(e2e::kStartTimeout, [&] { return readFile(current_ + "\\explorer-argument.txt"); });
    ASSERT_TRUE(line.has_value()) << "Explorer's stand-in was not started";
    if (!c.arrivesUnchanged) continue;
    EXPECT_EQ(argumentsOf(*line), (std::vector<std::string>{"explorer", path})) << *line;
  }
}

// A path whose batch line the command processor would cut: the rest of the
// line, outside the quotes, would run as commands of its own.
TEST_F(OpenDocumentTest, ALineTooLongForTheCommandProcessorIsNeitherWrittenNorRun) {
  document("Docs\\reply.pdf");
  const std::string start = "explorer  \"";
  const std::string end = "\"\r\n";

  // Windows takes the "\x\.." steps away, so the path names Docs\reply.pdf
  // whatever its length; its line reaches the limit and one byte beyond it.
  std::string tooLong = root_;
  while (start.size() + tooLong.size() <= helpers::kLongestBatchLine) tooLong += "\\x\\..";
  tooLong += "\\y & mkdir marker & rem \\..\\Docs\\reply.pdf";
  boxes.clear();
  EXPECT_FALSE(open(tooLong));
  expectOneBox(kNoSuchFile);
  EXPECT_FALSE(batch().has_value()) << "otv.bat was written";
  EXPECT_FALSE(e2e::pollFor(e2e::Millis{2000}, [&] { return GetFileAttributesW(wide(current_ + "\\marker").c_str()) !=
                                                            INVALID_FILE_ATTRIBUTES; }));

  enterFreshDirectory();
  const std::wstring recorder = e2e::programFromEnvironment(L"KORVELO_EXPLORER_RECORDER");
  ASSERT_TRUE(CopyFileW(recorder.c_str(), wide(current_ + "\\explorer.exe").c_str(), FALSE));
  const std::string name = "\\Docs\\reply.pdf";
  std::string longest = root_;
  const auto room = [&] { return helpers::kLongestBatchLine - start.size() - end.size() - name.size() - longest.size(); };
  while (room() >= 10) longest += "\\x\\..";
  longest += "\\" + std::string(room() - 4, 'y') + "\\..";
  longest += name;
  ASSERT_EQ(helpers::explorerLine(longest).size(), helpers::kLongestBatchLine);
  boxes.clear();
  EXPECT_FALSE(open(longest));
  EXPECT_TRUE(boxes.empty());
  const std::optional<std::string> line =
      e2e::pollFor(e2e::kStartTimeout, [&] { return readFile(current_ + "\\explorer-argument.txt"); });
  ASSERT_TRUE(line.has_value()) << "Explorer's stand-in was not started";
  EXPECT_TRUE(argumentsOf(*line) == (std::vector<std::string>{"explorer", longest})) << "the path did not arrive whole";
}

// A batch that cannot be written ends only the call: nothing is launched (an
// older otv.bat would open an earlier document), nothing is reported.
TEST_F(OpenDocumentTest, BatchThatCannotBeWrittenIsNotLaunched) {
  const std::string path = document("Docs\\reply.pdf");
  const std::string older = "explorer  \"" + root_ + "\\Docs\\earlier.pdf\"\r\n";
  const struct {
    const char* name;
    bool folder;     // a folder named otv.bat takes the batch file's place
    bool held;       // an older otv.bat that another opener holds unshared
    bool launched;
  } kCases[] = {
      {"a folder named otv.bat", true, false, false},
      {"an older otv.bat held without sharing", false, true, false},
      {"an older otv.bat that can be rewritten", false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    enterFreshDirectory();
    const std::string batchFile = current_ + "\\otv.bat";
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryW(wide(batchFile).c_str(), nullptr));
    } else {
      writeFile(batchFile, older);
    }
    std::vector<kit::Execution> launches;
    const kit::ShellStandIn previous =
        kit::setShellStandIn([&](const kit::Execution& launch) { launches.push_back(launch); });
    std::vector<rt::RuntimeError> errors;
    std::optional<rt::RuntimeError> ended;
    {
      const rt::UniqueFile holder(c.held ? CreateFileW(wide(batchFile).c_str(), GENERIC_READ, 0, nullptr,
                                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                                         : INVALID_HANDLE_VALUE);
      ASSERT_EQ(static_cast<bool>(holder), c.held);
      // Answered as the kit's handler answers: the quiet answer, else the report that ends the program.
      ended = rt::protectedCall(
          [&](const rt::RuntimeError& e) {
            errors.push_back(e);
            if (const std::optional<rt::Answer> quiet = kit::quietAnswer(e)) return *quiet;
            throw rt::Unwind(e);
          },
          [&] { OTVORIFAJL(path); });
    }
    kit::setShellStandIn(previous);
    EXPECT_FALSE(ended.has_value()) << "the call did not return";
    EXPECT_TRUE(errors.empty()) << errors.front().description << " " << errors.front().fileName;
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetFileAttributesW(wide(current_ + "\\ErrorLog.Htm").c_str()), INVALID_FILE_ATTRIBUTES);
    if (c.launched) {
      ASSERT_EQ(launches.size(), 1u);
      EXPECT_EQ(launches[0].file, "otv.bat");
      EXPECT_EQ(launches[0].showMode, SW_SHOW);
      EXPECT_EQ(batch(), "explorer  \"" + path + "\"\r\n");
    } else {
      EXPECT_TRUE(launches.empty()) << "launched " << launches.front().file;
      if (!c.folder) {
        EXPECT_EQ(batch(), older);
      }
    }
  }
}

}  // namespace
