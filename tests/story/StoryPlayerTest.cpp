#include "app/Game.h"
#include "app/popup/GeneralPopups.h"
#include "engine/ui/Ui.h"
#include "model/story/StoryLibrary.h"
#include "story/player/AVGManager.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, over which a story can play.
class StoryPlayer : public NetworkTest {
 protected:
  StoryPlayer() { StartGameAtStandIn(); }

  void SetUp() override {
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance->GeneralPopwin->IsOpen(); }));
    GameManager::Instance->GeneralPopwin->CloseView();
    ASSERT_TRUE(RunUntil([] { return OrvSceneManager::NowScene() == "LoginScene"; }));
  }

  static TalkData Line(const char* kind, const char* effect, const char* side, const char* shown) {
    TalkData line;
    line.ShowType = kind;
    line.EffectType = effect;
    line.WhichSide = side;
    line.ShowId = shown;
    line.TalkValue = "…";
    return line;
  }

  static float LeftDollX() { return AVGManager::Instance->GetNode()->FindDeep("ImageDollLeft")->AnchoredPosition().x; }
};

// Two dolls stand aside; a new background fades them out where they stand.
TEST_F(StoryPlayer, ADollSentAwayByANewBackgroundKeepsHerPlace) {
  StoryLibrary::Instance().AVGDateDic.Add(
      "Test_Place", {Line("6", "1", "1", "NPC_Guide"), Line("6", "1", "2", "NPC_Guide"), Line("1", "0", "", "NONE"),
                     Line("7", "", "1", "")});
  AVGManager::Instance->LoadAVG("Test_Place", nullptr);
  RunUntil([] { return false; }, 4);
  EXPECT_FALSE(AVGManager::Instance->GetNode()->FindDeep("ImageDollLeft")->IsActive());
  EXPECT_EQ(LeftDollX(), -276);
}

// Choosing an option that leads back to its choice greys it and offers the option that belongs to it.
TEST_F(StoryPlayer, AChoiceComesBackWithWhatItsOptionRevealed) {
  TalkData first = Line("8", "", "", ""), second = Line("8", "", "", ""), talk = Line("7", "", "1", "");
  first.TalkId = "1";
  first.Option = "A";
  first.FinishTo = "1";
  second.TalkId = "2";
  second.Option = "B";
  second.Belong = "1";
  second.FinishTo = "3";
  talk.TalkId = "3";
  StoryLibrary::Instance().AVGDateDic.Add("Test_Choice", {first, second, talk});
  AVGManager::Instance->LoadAVG("Test_Choice", nullptr);
  RunUntil([] { return false; }, 1);
  Node& player = *AVGManager::Instance->GetNode();
  const auto option = [&](const char* name) { return player.FindDeep(name); };
  ASSERT_TRUE(option("Option1")->IsActive());
  EXPECT_FALSE(option("Option2")->IsActive());
  option("Option1")->GetInChildren<Button>()->Clicked();
  RunUntil([] { return false; }, 1);
  ASSERT_TRUE(option("Option2")->IsActive());
  EXPECT_EQ(option("Option1")->FindDeep("textValue")->Require<Text>()->GetColor(), Color(0.59f, 0.59f, 0.59f, 1));
  EXPECT_FALSE(option("Option1")->FindDeep("TrfReaded")->IsActive());
  EXPECT_TRUE(option("Option2")->FindDeep("TrfReaded")->IsActive());
}

// A choice whose options all wait for another is no choice, and a tap moves on.
TEST_F(StoryPlayer, AChoiceWithNothingOfferedLetsATapMoveOn) {
  TalkData hidden = Line("8", "", "", ""), talk = Line("7", "", "1", "");
  hidden.TalkId = "1";
  hidden.Option = "A";
  hidden.Belong = "9";
  hidden.FinishTo = "2";
  talk.TalkId = "2";
  talk.TalkValue = "Done";
  StoryLibrary::Instance().AVGDateDic.Add("Test_NoChoice", {hidden, talk});
  AVGManager::Instance->LoadAVG("Test_NoChoice", nullptr);
  RunUntil([] { return false; }, 1);
  Node& player = *AVGManager::Instance->GetNode();
  EXPECT_FALSE(player.FindDeep("TrfPopChoice")->IsActive());
  player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
  EXPECT_TRUE(RunUntil([&] { return player.FindDeep("TextValue")->Require<Text>()->GetText() == "Done"; }, 3));
}

// An option's branch plays its lines and goes on where the option says.
TEST_F(StoryPlayer, ABranchPlaysItsLinesThenGoesOnWhereItsOptionSays) {
  TalkData choice = Line("8", "", "", "");
  choice.TalkId = "1";
  choice.Option = "A";
  choice.Relation = "2_3";
  choice.FinishTo = "5";
  std::vector<TalkData> lines{choice};
  for (const char* text : {"b2", "b3", "skipped", "end"}) {
    TalkData talk = Line("7", "", "1", "");
    talk.TalkId = std::to_string(lines.size() + 1);
    talk.TalkValue = text;
    lines.push_back(talk);
  }
  StoryLibrary::Instance().AVGDateDic.Add("Test_Branch", lines);
  AVGManager::Instance->LoadAVG("Test_Branch", nullptr);
  RunUntil([] { return false; }, 1);
  Node& player = *AVGManager::Instance->GetNode();
  player.FindDeep("Option1")->GetInChildren<Button>()->Clicked();
  std::vector<std::string> shown;
  for (int tap = 0; tap < 3; ++tap) {
    RunUntil([] { return false; }, 1);
    shown.push_back(player.FindDeep("TextValue")->Require<Text>()->GetText());
    player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"b2", "b3", "end"}));
}

}  // namespace
}  // namespace velkars
