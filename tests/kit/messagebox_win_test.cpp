/*
 * Checks the message-box calls without showing a box. The fixture swaps in a prompt that records
 * each Message, and the tests read back its text, title, icon and modality; a quietly answered
 * error must record nothing.
 */
#include "kit/messagebox.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/errorhandler_win.h"

namespace kit {
namespace {

// Takes the user's place for the boxes shown while it lives.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // setMessagePrompt returns the prompt it replaces, and TearDown puts that one back so later
    // tests see the prompt they had.
    previous_ = setMessagePrompt([this](const Message& m) { shown.push_back(m); });
  }
  void TearDown() override { setMessagePrompt(std::move(previous_)); }
  std::vector<Message> shown;

 private:
  MessagePrompt previous_;
};

TEST_F(MessageBoxTest, MsgBoxIsSystemModalWithoutIconOrTitle) {
  MSGBOX("Tashm\xC3\xAB ka nj\xC3\xAB instalim!!");
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, "Tashm\xC3\xAB ka nj\xC3\xAB instalim!!");
  EXPECT_EQ(shown[0].title, "");
  EXPECT_EQ(shown[0].icon, MessageIcon::None);
  EXPECT_TRUE(shown[0].systemModal);
}

TEST_F(MessageBoxTest, MsgInfoIsSystemModalWithTheInformationIconAndTitle) {
  // The first argument of MSGINFO becomes the text and the second the title.
  MSGINFO("Korvelo", "Instalim i suksessh\xC3\xABm!");
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, "Korvelo");
  EXPECT_EQ(shown[0].title, "Instalim i suksessh\xC3\xABm!");
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_TRUE(shown[0].systemModal);
}

TEST_F(MessageBoxTest, AQuietlyAnsweredErrorShowsNoBox) {
  rt::RuntimeError sharing;
  sharing.genCode = rt::GenCode::Open;
  sharing.osCode = kSharingViolation;
  sharing.canDefault = true;
  // A sharing violation on Open that may take the default is answered Default without asking the
  // prompt.
  EXPECT_EQ(handleRuntimeError(sharing), rt::Answer::Default);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace kit
