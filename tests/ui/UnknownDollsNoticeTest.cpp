#include "app/Shortcuts.h"
#include "engine/ui/Text.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {
namespace {

// The whole game settled at its login scene, where the notice of unknown dolls is told.
class UnknownDollsNotice : public AtLogin {
 protected:
  static GeneralPopwinController& Message() { return *GameManager::Instance->GeneralPopwin; }
  static std::string Shown() { return Message().GetNode()->FindDeep("Content")->Require<Text>()->GetText(); }

  void Close() {
    Message().CloseView();
    RunUntil([] { return !Message().IsOpen(); }, 2);
  }
};

// A purchase tells of her, and its reward popup again: one notice, after which both go on in the order they asked.
TEST_F(UnknownDollsNotice, ASecondTellingOfTheSameDollsJoinsTheNoticeShown) {
  ExpectLoggedError("the reply names the unknown doll DOL9999");
  std::vector<std::string> done;
  TellUnknownDolls({"DOL9999"}, [&] { done.push_back("purchase"); });
  TellUnknownDolls({"DOL9999"}, [&] { done.push_back("rewards"); });
  ASSERT_TRUE(Message().IsOpen());
  EXPECT_EQ(Shown(), CodeText("K008"));
  Close();
  EXPECT_EQ(done, (std::vector<std::string>{"purchase", "rewards"}));

  // Once it has closed, a new telling is a notice of its own.
  TellUnknownDolls({"DOL9999"}, [&] { done.push_back("later"); });
  EXPECT_TRUE(Message().IsOpen());
  Close();
  EXPECT_EQ(done.back(), "later");
}

// A message asked for while the notice shows waits for it, so what waits on the notice is not lost; a telling of other
// dolls, or of the same in another order, joins it, and the player is told once.
TEST_F(UnknownDollsNotice, ALaterMessageWaitsForTheNoticeAndAnyTellingJoinsIt) {
  ExpectLoggedError("the reply names the unknown doll DOL9999");
  ExpectLoggedError("the reply names the unknown doll DOL9998");
  std::vector<std::string> done;
  TellUnknownDolls({"DOL9999"}, [&] { done.push_back("purchase"); });
  ShowMessage("", "other", [&] { done.push_back("other"); });
  TellUnknownDolls({"DOL9998", "DOL9999"}, [&] { done.push_back("rewards"); });
  TellUnknownDolls({"DOL9999", "DOL9998"}, [&] { done.push_back("reveal"); });
  EXPECT_EQ(Shown(), CodeText("K008"));
  Close();
  EXPECT_EQ(done, (std::vector<std::string>{"purchase", "rewards", "reveal"}));

  RunUntil([] { return Message().IsOpen(); }, 2);
  EXPECT_EQ(Shown(), "other");
  Close();
  EXPECT_EQ(done.back(), "other");
  EXPECT_FALSE(Message().IsOpen());
}

}  // namespace
}  // namespace velkars
