#include <gtest/gtest.h>

#include "engine/device/Prefs.h"
#include "engine/ui/Text.h"
#include "model/player/PlayerDataProxy.h"
#include "resources/ResMgr.h"
#include "story/tutorial/StepList.h"
#include "story/tutorial/TutorialManager.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using TutorialParts = ScreenTest;

// A screen longer than 1.9 : 1 takes the long place, 1.9 : 1 itself the normal one. A text named after a code text
// shows it with no-break spaces, and keeps its own when the key has no text.
TEST_F(TutorialParts, ALongScreenTakesItsLongPlaceAndANamedTextItsCodeText) {
  for (const auto& [width, place] : {std::pair{2000.0f, Vec2(3, 4)}, {1900.0f, Vec2(1, 2)}}) {
    Screen::SetSize(width, 1000);
    Node* node = Build(R"(<Node script="ChangeScenePost" NormalVT="1 2" LongVT="3 4"/>)", root);
    Step();
    EXPECT_EQ(node->AnchoredPosition(), place) << width;
  }
  const std::string code = ResMgr::GetCodeTxt("tarmeln_0022");
  ASSERT_NE(code.find(' '), std::string::npos);
  Node* named = Build(R"(<Text id="tarmeln_0022" script="GetLanguageText" text="own"/>)", root);
  Node* unnamed = Build(R"(<Text id="no_such_key" script="GetLanguageText" text="own"/>)", root);
  Step();
  const std::string shown = named->Require<Text>()->GetText();
  EXPECT_EQ(shown.find(' '), std::string::npos);
  EXPECT_NE(shown.find("\u00A0"), std::string::npos);
  EXPECT_EQ(unnamed->Require<Text>()->GetText(), "own");
}

// A list ended for now leaves the mask up and the lesson on; one ended for good takes both down, and ending the lesson
// besides saves that no step is due.
TEST_F(TutorialParts, AListEndedForNowKeepsTheMaskAndOneEndedForGoodDropsIt) {
  TutorialManager& tutorial = Open<TutorialManager>("Prefabs/Story/Tutorial");
  Node& steps = *tutorial.GetNode()->Find("StepRoot");
  const auto load = [&] {
    tutorial.CurStepList = Build(R"(<Node anchor="fill" script="StepList"/>)", &steps)->Require<StepList>();
    tutorial.EventMask->SetActive(true);
    TutorialManager::SetInTutorial(true);
  };
  load();
  tutorial.CurStepList->OverStepList(false);
  EXPECT_TRUE(tutorial.EventMask->IsActive());
  EXPECT_FALSE(tutorial.CurStepList);
  EXPECT_EQ(Prefs::GetInt("isInTutorial"), 1);

  load();
  tutorial.CurStepList->OverStepList(true);
  EXPECT_FALSE(tutorial.EventMask->IsActive());
  EXPECT_EQ(Prefs::GetInt("isInTutorial"), 0);
  TakeSent();

  load();
  TutorialManager::CurStep = 30;
  tutorial.CurStepList->OtherOver();
  Step();
  EXPECT_FALSE(tutorial.EventMask->IsActive());
  EXPECT_EQ(Prefs::GetInt("isInTutorial"), 0);
  EXPECT_EQ(TutorialManager::CurStep, TutorialManager::kNoStep);
  EXPECT_EQ(model.PlayerData()->getPlayerData("i_Tu"), "999");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "UpdatePlayerData");
  EXPECT_EQ(sent[0].Text(0), "i_Tu");
}

}  // namespace
}  // namespace velkars
