/*
 * Runs the older city scene and its effects from markup written in the test, with frames stepped
 * by hand. The way back from a daily battle goes through a static flag and the shared active
 * stage, so the tests check what the scene does to both. The daily window must look the same
 * whether the scene or a later call shows it.
 */
#include "campaign/CampaignLookup.h"
#include "campaign/daily/DailyCheckout.h"
#include "city/legacy/MainCityScene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/effects/SpriteEffect.h"

namespace velkars {
namespace {

using LegacyCityTest = EngineTest;

TEST_F(LegacyCityTest, ReturningFromADailyBattleOpensTheCheckOut) {
  // Static, so it outlives the scene change after a battle. The scene has to find it raised when
  // it starts, and lowers it again once it has shown the window.
  MainCityScene::RunDaily = true;
  Node* city = Build(R"(
    <Node script="MainCityScene">
      <Camera tag="MainCamera"/>
      <Node id="scpDaily" script="DailyCheckout" active="false">
        <Node id="imgBg" alpha="1"/><Node id="cvgBtm" alpha="1"/><Node id="cvgInfo" alpha="1"/>
      </Node>
      <Node id="Button_Back"><Node/></Node>
      <Node id="MyBackGround" script="MC_BackGround">
        <SpriteRenderer id="BackGround_List" draw-size="40 8"/>
        <SpriteRenderer id="Effect_List" draw-size="20 8"/>
      </Node>
      <SpriteRenderer id="SceneButton" script="MainCity_BuildingButton">
        <SpriteRenderer id="BuildingName"/>
        <SpriteRenderer id="BuildingEffect"/>
      </SpriteRenderer>
    </Node>)");
  StepFor(1);
  EXPECT_FALSE(MainCityScene::RunDaily);
  EXPECT_TRUE(city->Require("scpDaily")->IsActive());
  EXPECT_FLOAT_EQ(city->GetInChildren<MC_BackGround>()->CurPost, 0.7552252f);
  EXPECT_NEAR(city->FindDeep("BuildingName")->LocalPosition().y, 0, 1e-5);

  // The strip slides in, whoever shows it; closed, it leaves the campaign's first zone active, and shown again it
  // starts over from the side.
  const Ref<Node> strip = city->FindDeep("cvgBtm");
  // One second is enough for the slide and the fade to reach their ends.
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, 388);
  EXPECT_FLOAT_EQ(strip->Require<CanvasGroup>()->Alpha(), 1);
  MakeEmptyModel();
  // Ids other than the first zone's, so that a reset on closing can be seen.
  ActiveStage().ActiveZoneID = "ZON03";
  ActiveStage().ActiveEventID = "EVE0301101";
  ActiveStage().ActiveCampaignID = "CAM03";
  auto* daily = city->FindDeep("scpDaily")->Require<DailyCheckout>();
  daily->BtnBackClick();
  StepFor(1);
  EXPECT_FALSE(daily->IsVisible());
  EXPECT_EQ(ActiveStage().ActiveZoneID, "ZON01");
  // The joined text is empty only if both ids are.
  EXPECT_EQ(ActiveStage().ActiveEventID + ActiveStage().ActiveCampaignID, "");
  daily->ShowDailyCheckout();
  EXPECT_TRUE(daily->IsVisible());
  // Read before any frame has passed: showing the window puts the strip back to its start at once,
  // rather than leaving it where the last slide ended.
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(strip->Require<CanvasGroup>()->Alpha(), 0);
  StepFor(1);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, 388);
}

TEST_F(LegacyCityTest, SpriteEffectHidesItselfUnlessItLoops) {
  for (const bool loops : {false, true}) {
    Node* node =
        Build(fmt::format(R"(<SpriteRenderer script="SpriteEffect" lSprites="Kit/Cut Kit/Pill" Loop="{}"/>)", loops));
    int shown = 0;
    // Registered twice and taken back once, it runs once a showing.
    const Callback<> count(nullptr, [&] { ++shown; });
    for (int times = 0; times < 2; ++times) node->Require<SpriteEffect>()->RegistMovieEvent(1, count);
    node->Require<SpriteEffect>()->UnregistMovieEvent(1, count);
    StepFor(0.5f);
    EXPECT_EQ(node->IsActive(), loops);
    // A looping effect passes the frame as often as half a second allows, so its count is capped
    // at 2 to mean "more than once".
    EXPECT_EQ(std::min(shown, 2), loops ? 2 : 1);
    // The callback holds shown by reference, and a looping effect would go on calling it after
    // this round has ended.
    node->DestroyNow();
  }
}

}  // namespace
}  // namespace velkars
