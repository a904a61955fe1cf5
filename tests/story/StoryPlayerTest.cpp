#include "app/Game.h"
#include "app/popup/GeneralPopups.h"
#include "engine/media/Sound.h"
#include "engine/ui/Ui.h"
#include "model/story/StoryLibrary.h"
#include "story/player/AVGManager.h"
#include "story/player/StoryWidgets.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, over which a story can play.
class StoryPlayer : public NetworkTest {
 protected:
  StoryPlayer() { StartGameAtStandIn(); }

  void SetUp() override { ASSERT_TRUE(PastTheFirstNoticeAtLogin()); }

  static TalkData Line(const char* kind, const char* effect, const char* side, const char* shown) {
    TalkData line;
    line.ShowType = kind;
    line.EffectType = effect;
    line.WhichSide = side;
    line.ShowId = shown;
    line.TalkValue = "…";
    return line;
  }

  // A choice's option: shown as `option`, going on at line `to` once chosen; `belong` names the option that reveals it.
  static TalkData Option(const char* id, const char* option, const char* to, const char* belong = "") {
    TalkData line = Line("8", "", "", "");
    line.TalkId = id;
    line.Option = option;
    line.FinishTo = to;
    line.Belong = belong;
    return line;
  }

  static TalkData Talk(const std::string& id, const char* text = "…") {
    TalkData line = Line("7", "", "1", "");
    line.TalkId = id;
    line.TalkValue = text;
    return line;
  }

  // Plays the lines as a story and answers its player once the first of them shows.
  Node& Play(const char* name, std::vector<TalkData> lines) {
    StoryLibrary::Instance().AVGDateDic.Add(name, std::move(lines));
    AVGManager::Instance->LoadAVG(name, nullptr);
    RunUntil([] { return false; }, 1);
    return *AVGManager::Instance->GetNode();
  }

  static float LeftDollX() { return AVGManager::Instance->GetNode()->FindDeep("ImageDollLeft")->AnchoredPosition().x; }
};

// Whoever starts a story hears of its end once: at once for a story that is not there, after the fade-out for one
// without lines, and never for one closed without its callback.
TEST_F(StoryPlayer, TheEndIsToldOnceAndOnlyWhenAsked) {
  AVGManager& player = *AVGManager::Instance;
  std::vector<std::string> ended;
  const auto note = [&](const std::string& id) { ended.push_back(id); };

  player.LoadAVG("Test_Missing", note);
  EXPECT_EQ(ended, std::vector<std::string>{"Test_Missing"}) << "before LoadAVG returns";
  EXPECT_FALSE(player.IsShowing());

  StoryLibrary::Instance().AVGDateDic.Add("Test_Empty", {});
  player.LoadAVG("Test_Empty", note);
  EXPECT_EQ(ended.size(), 1u) << "not before the fade-out";
  EXPECT_TRUE(RunUntil([&] { return ended.size() == 2; }, 1));
  EXPECT_EQ(ended.back(), "Test_Empty");
  EXPECT_FALSE(player.IsShowing());

  StoryLibrary::Instance().AVGDateDic.Add("Test_Closed", {Talk("1")});
  player.LoadAVG("Test_Closed", note);
  RunUntil([] { return false; }, 0.5f);
  player.OnBtnSkipClick(false);
  RunUntil([] { return false; }, 1);
  EXPECT_FALSE(player.IsShowing());
  EXPECT_EQ(ended.size(), 2u);
}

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
  Node& player = Play("Test_Choice", {Option("1", "A", "1"), Option("2", "B", "3", "1"), Talk("3")});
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
  Node& player = Play("Test_NoChoice", {Option("1", "A", "2", "9"), Talk("2", "Done")});
  EXPECT_FALSE(player.FindDeep("TrfPopChoice")->IsActive());
  player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
  EXPECT_TRUE(RunUntil([&] { return player.FindDeep("TextValue")->Require<Text>()->GetText() == "Done"; }, 3));
}

// An option's branch plays its lines and goes on where the option says.
TEST_F(StoryPlayer, ABranchPlaysItsLinesThenGoesOnWhereItsOptionSays) {
  TalkData choice = Option("1", "A", "5");
  choice.Relation = "2_3";
  std::vector<TalkData> lines{choice};
  for (const char* text : {"b2", "b3", "skipped", "end"}) lines.push_back(Talk(std::to_string(lines.size() + 1), text));
  Node& player = Play("Test_Branch", std::move(lines));
  player.FindDeep("Option1")->GetInChildren<Button>()->Clicked();
  std::vector<std::string> shown;
  for (int tap = 0; tap < 3; ++tap) {
    RunUntil([] { return false; }, 1);
    shown.push_back(player.FindDeep("TextValue")->Require<Text>()->GetText());
    player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"b2", "b3", "end"}));
}

// The mark beside the speaker's name comes with a name and goes with it, a blank one too.
TEST_F(StoryPlayer, TheNameMarkStandsOnlyBesideAName) {
  std::vector<TalkData> lines{Talk("1"), Talk("2"), Talk("3")};
  lines[0].TalkName = "セレン";
  lines[2].TalkName = " ";
  Node& player = Play("Test_Names", std::move(lines));
  std::vector<bool> marked;
  for (int tap = 0; tap < 3; ++tap) {
    marked.push_back(player.FindDeep("ImgNameMark")->Require<Image>()->IsVisible());
    player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
    player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
    RunUntil([] { return false; }, 1);
  }
  EXPECT_EQ(marked, (std::vector<bool>{true, false, false}));
}

// A narration page holds five lines: the sixth starts a new page, and a page break clears it without a line of its own.
TEST_F(StoryPlayer, ANarrationPageHoldsFiveLinesAndABreakClearsIt) {
  std::vector<TalkData> lines;
  for (const char* text : {"n1", "n2", "n3", "n4", "n5", "n6", "NEXTPAGE", "n7"}) {
    TalkData line = Line("7", "", "0", "");
    line.TalkId = std::to_string(lines.size() + 1);
    line.TalkValue = text;
    lines.push_back(line);
  }
  lines.push_back(Talk("9", "end"));
  Node& player = Play("Test_Aside", std::move(lines));
  std::vector<int> shown;
  for (int tap = 0; tap < 7; ++tap) {
    RunUntil([] { return false; }, 1.2f);
    shown.push_back(static_cast<int>(std::ranges::count_if(player.FindDeep("TrfAsideBox")->GetAllInChildren<Text>(),
                                                           [](const Text* text) { return !text->GetText().empty(); })));
    player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 1, 1}));
}

// The history's arrows point where more lines lie than its page of seven holds, and a page or less has none.
TEST_F(StoryPlayer, TheHistoryArrowsPointWhereMoreLinesLie) {
  Node& player = Play("Test_History", {Talk("1")});
  auto* history = player.FindDeep("TrfHisPop")->Require<StoryHistory>();
  auto* list = player.FindDeep("mLoopListView")->Require<RecyclingList>();
  const auto arrows = [&] {
    RunUntil([] { return false; }, 0.1f);
    return std::pair(player.FindDeep("TrfArrowUp")->IsActive(), player.FindDeep("TrfArrowDown")->IsActive());
  };
  history->HisItemList.assign(12, {"line", ""});
  history->OnBtnOpenHis();
  EXPECT_EQ(arrows(), std::pair(true, false));
  list->ScrollToStart();
  EXPECT_EQ(arrows(), std::pair(false, true));
  list->content->SetAnchoredPosition({0, 2.5f * 90});
  EXPECT_EQ(arrows(), std::pair(true, true));
  history->OnBtnCloseClick();
  history->HisItemList.resize(7);
  history->OnBtnOpenHis();
  EXPECT_EQ(arrows(), std::pair(false, false));
}

// A history row plays its line's voice again; a row without one offers no button.
TEST_F(StoryPlayer, AHistoryRowPlaysItsLineAgain) {
  TalkData voiced = Talk("1", "Welcome");
  voiced.ShowId = "AVG_Welcome";
  Node& player = Play("Test_Voice", {voiced, Talk("2", "Plain")});
  player.FindDeep("BtnNextLine")->Require<Button>()->Clicked();
  RunUntil([] { return false; }, 1);
  AudioManager::StopCVSound();
  player.FindDeep("TrfHisPop")->Require<StoryHistory>()->OnBtnOpenHis();
  RunUntil([] { return false; }, 0.1f);
  auto* list = player.FindDeep("mLoopListView")->Require<RecyclingList>();
  const auto audio = [&](int row) { return list->ShownItem(row)->FindDeep("BtnAudio"); };
  ASSERT_EQ(list->Count(), 2);
  EXPECT_FALSE(audio(1)->IsActive());
  ASSERT_TRUE(audio(0)->IsActive());
  audio(0)->Require<Button>()->Clicked();
  EXPECT_EQ(std::ranges::count(Sound::PlayingCues(), "AVG_Welcome"), 1);
}

}  // namespace
}  // namespace velkars
