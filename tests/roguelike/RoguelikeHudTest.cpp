/*
 * Drives the widgets of a run's HUD and checks what they show, when they accept a press and what
 * they call or send. The RunHud fixture opens the map prefab, puts one sample map in play, and
 * exposes the live run, the HUD and the top bar. Its tests mostly change the run, ask a widget to
 * update itself, then let StepFor carry the animations to a chosen moment before they look. Timed
 * checks therefore depend on the sum of the steps taken so far. The tests outside RunHud call
 * functions on plain values, with no map opened.
 */
#include <gtest/gtest.h>

#include "engine/device/Prefs.h"
#include "engine/render/Material.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/hud/RoguelikeActionSkill.h"
#include "roguelike/hud/RoguelikeBuildSet.h"
#include "roguelike/hud/RoguelikeChangeRound.h"
#include "roguelike/hud/RoguelikeEmojiText.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeMenu.h"
#include "roguelike/hud/RoguelikeMeshTip.h"
#include "roguelike/hud/RoguelikeMini.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/settle/RoguelikeOverSettlement.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The map on its own, with the sample's first map in play and its HUD prepared.
class RunHud : public ScreenTest {
 protected:
  // Members initialise in declaration order, so map must stay declared above ui, which is bound
  // through map.MyUI. The map id, the instance, the play state and the resources are all set
  // before ui.Init(), so the HUD is prepared against a run already in play.
  RunHud() : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")), ui(*map.MyUI) {
    map.SelectMapId = "RM1";
    RogueMapControl::Instance = &map;
    Run().MapState = RogueMapControl::Map_Play;
    map.ResRoot->InitRes();
    ui.Init();
    bar = ui.MyTopBar();
  }

  // Gives the live run and not a copy, so a change made through it is what the widgets read at
  // their next update. The pointer is not checked: the sample data must hold a map under RM1.
  RoguelikeMap& Run() { return *model.RoguelikeData()->GetRoguelikeMap("RM1"); }
  // Searches the pool's siblings, not its children: a floating text counts while it hangs beside
  // the pool and drops out of the result once it has gone back. An empty result therefore means
  // that nothing is floating.
  static std::vector<std::string> Shown(Node* pool) {
    std::vector<std::string> texts;
    for (Node* child : pool->Parent()->Children()) {
      if (auto* effect = child->Get<Roguelike_TopBar_ChangeEffect>()) texts.push_back(effect->MyText->GetText());
    }
    return texts;
  }

  RogueMapControl& map;
  RoguelikeUIControl& ui;
  Ref<Roguelike_TopBar> bar;
};

// SetTopBar arms the back action and a click spends it. The count goes to 1 on the first click,
// stays there on the second, and reaches 2 only after the bar has been set again.
TEST_F(RunHud, TheTopBarsBackRunsOnceUntilItIsArmedAgain) {
  int backs = 0;
  const Callback<> back(&map, [&backs] { ++backs; });
  bar->SetTopBar(RogueLikeTopBar::RoomBox, back);
  bar->FunctionClick();
  bar->FunctionClick();
  EXPECT_EQ(backs, 1);
  bar->SetTopBar(RogueLikeTopBar::RoomBox, back);  // The same mode and action: only re-armed.
  bar->FunctionClick();
  EXPECT_EQ(backs, 2);

  // Keep changes only the action; the room box's row then applies again, since the mode is no longer the room box.
  int kept = 0;
  bar->SetTopBar(RogueLikeTopBar::Keep, Callback<>(&map, [&kept] { ++kept; }));
  // The title still reads as the room box's although CurMode is Keep from here on, so the mode
  // alone does not tell which title is showing.
  EXPECT_EQ(bar->CurName->GetText(), bar->TitleOf(RogueLikeTopBar::RoomBox));
  bar->FunctionClick();
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(bar->CurMode, RogueLikeTopBar::Keep);
  bar->SetTopBar(RogueLikeTopBar::RoomBox, back);
  EXPECT_EQ(bar->CurMode, RogueLikeTopBar::RoomBox);
}

// Back is judged by whether it can be pressed, the other parts by whether their nodes are active.
// The title labels a failure, but EventOther and SelectJob share one, so the flags have to tell
// those two apart.
TEST_F(RunHud, EachModeShowsItsRowOfTheBar) {
  const struct {
    RogueLikeTopBar mode;
    bool back, help, resources, main;
    const char* title;
  } cases[] = {
      {RogueLikeTopBar::Main, true, true, true, true, "空挺遠征"},
      {RogueLikeTopBar::CharView, true, false, false, false, "隊員選択"},
      {RogueLikeTopBar::EventOther, true, false, true, false, "イベント"},
      {RogueLikeTopBar::SetMode, true, false, true, false, "戦略配置"},
      {RogueLikeTopBar::SelectJob, false, false, true, false, "イベント"},
  };
  for (const auto& row : cases) {
    // The action is left empty for all rows, yet four of them expect a pressable back button: the
    // mode decides that, not the presence of an action.
    bar->SetTopBar(row.mode, {});
    EXPECT_EQ(bar->BackButton->InteractableSelf(), row.back) << row.title;
    EXPECT_EQ(bar->ButtonHelp[0]->IsActive(), row.help) << row.title;
    EXPECT_EQ(bar->ResList[0]->IsActive(), row.resources) << row.title;
    EXPECT_EQ(bar->MainMode->IsActive(), row.main) << row.title;
    EXPECT_EQ(bar->CurName->GetText(), row.title);
  }
}

// The bar's resources wear the run's own pictures untinted, so they look as the same resource does in a reward or cost.
TEST_F(RunHud, TheBarsResourcesShowTheRunsPicturesInTheirOwnColours) {
  // The loop indexes both lists with one slot number, so unequal sizes must stop the test here
  // before a shorter list is read past its end.
  ASSERT_EQ(map.ResRoot->Icon_Base.size(), bar->TopRes_image.size());
  for (size_t slot = 0; slot < bar->TopRes_image.size(); ++slot) {
    EXPECT_EQ(bar->TopRes_image[slot]->GetSprite(), map.ResRoot->Icon_Base[slot]) << slot;
    EXPECT_EQ(bar->TopRes_image[slot]->ShownColor(), Color::White()) << slot;
  }
}
// Slot 0 is the parts and slot 2 the victory points. The bar floats the gap between the amounts it
// last showed and the run's present ones, so 5 more parts read "+5" and 2 fewer points "-2", while
// the slot's own text takes the new total.
TEST_F(RunHud, ChangedAmountsFloatTheirDifferenceVictoryFirst) {
  Run().Part += 5;
  Run().Victory -= 2;
  bar->UpdateUI(false);
  EXPECT_EQ(Shown(bar->Buffer_Change[0].Get()), std::vector<std::string>{"+5"});
  EXPECT_EQ(Shown(bar->Buffer_Change[2].Get()), std::vector<std::string>{"-2"});
  EXPECT_EQ(bar->TopRes_Text[0]->GetText(), std::to_string(Run().Part));
  // This short step lands between the two starts, at 0 s and 0.025 s, so exactly one of the two
  // texts has begun to appear. A longer step would blur the order being checked.
  StepFor(0.01f);
  // Takes the first floating text beside the pool. The -1 for none found fails both checks below,
  // so a missing text cannot pass for one that is still invisible.
  const auto alpha = [](Node* pool) {
    for (Node* child : pool->Parent()->Children()) {
      if (child->Get<Roguelike_TopBar_ChangeEffect>()) return child->Require<CanvasGroup>()->Alpha();
    }
    return -1.0f;
  };
  EXPECT_GT(alpha(bar->Buffer_Change[2].Get()), 0);  // Started at once.
  EXPECT_EQ(alpha(bar->Buffer_Change[0].Get()), 0);  // Starts 0.025 s later.
  StepFor(1.2f);
  EXPECT_TRUE(Shown(bar->Buffer_Change[0].Get()).empty());  // Back in its pool.

  Run().Part += 1;
  // With true the bar takes over the new amount without floating it: the run has one part more,
  // yet no text appears.
  bar->UpdateUI(true);
  EXPECT_TRUE(Shown(bar->Buffer_Change[0].Get()).empty());
}

TEST_F(RunHud, TheRoundButtonIsReadyOnlyOnceTheRoundsExplorationIsSpent) {
  Roguelike_RoundButton& button = *ui.MainUI->MyRoundButton;
  // EventCount is what is still left to explore, while the label counts what is done: 1 left of 1
  // reads 0/1, and 0 left reads 1/1.
  Run().EventCount = 1;
  ui.MainUI->UpdateUI();
  EXPECT_FALSE(button.MyButton->InteractableSelf());
  EXPECT_EQ(button.RoundStatus->GetText(), "区域探索 0/1");

  Run().EventCount = 0;
  ui.MainUI->UpdateUI();  // From not ready it pops before it can be pressed.
  EXPECT_FALSE(button.MyButton->InteractableSelf());
  StepFor(0.3f);
  EXPECT_TRUE(button.MyButton->InteractableSelf());
  EXPECT_EQ(button.RoundStatus->GetText(), "区域探索 1/1");
  StepFor(5.0f);  // The ring's turn and the two pulses repeat every 5 s.
  // An alpha below 1 shows that the pulse is running again, 5.3 s after the button became ready.
  EXPECT_LT(button.RoundIcon_Effect->GetColor().a, 1);

  // EventCount is still 0 here, so the map's state alone blocks the button: spent exploration is
  // not enough once the round is over.
  Run().MapState = RogueMapControl::Map_RoundOver;
  ui.MainUI->UpdateUI();
  EXPECT_FALSE(button.MyButton->InteractableSelf());

  button.Init();  // Never set: ready at once, without the pop.
  Run().MapState = RogueMapControl::Map_Play;
  ui.MainUI->UpdateUI();
  EXPECT_TRUE(button.MyButton->InteractableSelf());
}

// A set value of -1 toggles: a stored 1 becomes 0, while 0 and the out-of-range 7 both become 1.
// Another value is stored directly, where 1 stays 1 and 5 falls to 0, so the preference ends as 0
// or 1 in these cases.
TEST_F(RunHud, TheInfoModeTogglesFromWhatIsStored) {
  const struct {
    int stored, set, mode;
  } cases[] = {{1, -1, 0}, {0, -1, 1}, {7, -1, 1}, {0, 5, 0}, {0, 1, 1}};
  for (const auto& row : cases) {
    Prefs::SetInt("RogueInfoMode", row.stored);
    ui.MainUI->ChangeInfoMode(row.set);
    EXPECT_EQ(Prefs::GetInt("RogueInfoMode", -1), row.mode) << row.stored << " " << row.set;
  }
}

TEST_F(RunHud, TheBannerCallsBackWhenItHasCrossed) {
  int over = 0;
  ui.MyChangeRound->ShowRound(true, 0.25f, Callback<>(&map, [&over] { ++over; }));
  // The two steps bracket the end of the banner: started with 0.25, it has not called back at 1.7
  // s and has done so once by 1.8 s, when its node is hidden too.
  StepFor(1.7f);
  EXPECT_EQ(over, 0);
  StepFor(0.1f);
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(ui.MyChangeRound->GetNode()->IsActive());

  // A banner started anew drops the callback of the one before.
  ui.MyChangeRound->ShowRound(false, 0, Callback<>(&map, [&over] { ++over; }));
  ui.MyChangeRound->ShowRound(true, 0);
  StepFor(2);
  EXPECT_EQ(over, 1);

  // A new map starts its first banner before the HUD is prepared, which leaves it playing.
  ui.MyChangeRound->ShowRound(true, 0.25f);
  ui.Init();
  StepFor(0.5f);
  EXPECT_TRUE(ui.MyChangeRound->GetNode()->IsActive());
  StepFor(1.5f);
  EXPECT_FALSE(ui.MyChangeRound->GetNode()->IsActive());
  // Init has two outcomes for the banner: the one still playing above was left alone, and one that
  // has finished must not be brought back.
  ui.Init();
  EXPECT_FALSE(ui.MyChangeRound->GetNode()->IsActive());
}

// The cut-off rooms' buildings, read back from the reply after the banner, are shown by the map screen's test.
TEST_F(RunHud, ARoundsEndRemakesTheDollsAndKeepsACutOffBuildingUntilItsBannerHasPlayed) {
  // Grid 0 is a plain room when its point is created and is marked as a building only afterwards,
  // so CreateNewPoint works on a Room_Normal.
  map.Allocate(3, 3);
  map.CurMapData[0] = RogueMapGrid::Room_Normal;
  map.CreateNewPoint(0);
  map.CurMapData[0] = RogueMapGrid::Room_Build;
  // The dolls' views are made again from what the round's supply left.
  map.RogueDollDic.Set("GONE", std::make_shared<RoguelikeDollInfo>());
  // No time is stepped after this call, so the banner cannot have played yet. The checks thus
  // separate what happens at once, the doll GONE leaving the dictionary, from what has to wait,
  // the change to grid 0.
  map.OnRoundEnded({.bridgesLapsed = true, .cutOffRooms = {0}, .stock = {}});
  EXPECT_FALSE(map.RogueDollDic.contains("GONE"));
  EXPECT_EQ(map.CurMapData[0], RogueMapGrid::Room_Build);
}

TEST_F(RunHud, TipsStartOneASecondAndTheWidgetHidesWhenTheyAreDone) {
  Roguelike_Tip& tip = *ui.MyTip();
  for (const char* text : {"a", "b", "c"}) tip.SetTip(text);
  EXPECT_FLOAT_EQ(tip.OverTime(), 7.5f);
  StepFor(0.05f);
  EXPECT_EQ(tip.ShowRoot->ChildCount(), 1);
  StepFor(0.9f);
  EXPECT_EQ(tip.ShowRoot->ChildCount(), 1);
  StepFor(0.1f);
  EXPECT_EQ(tip.ShowRoot->ChildCount(), 2);
  StepFor(3.5f);
  EXPECT_FALSE(tip.GetNode()->IsActive());
  tip.SetTip("d");  // Shown again, and at once.
  StepFor(0.05f);
  EXPECT_EQ(tip.ShowRoot->ChildCount(), 1);
}

// One window object serves both questions. The form with a cost shows ModeObject[0] and the plain
// form ModeObject[1]. The final count of 1 for confirmed also proves that the first window, closed
// by the back key, never ran its confirm.
TEST_F(RunHud, AConfirmThatTheStockCannotPayIsRefusedButCancelAndTheBackKeyClose) {
  Roguelike_PopWindow& pop = *ui.MyPopWindow();
  int confirmed = 0, cancelled = 0;
  pop.OpenWindows("建てますか？", nullptr, "30", Callback<>(&map, [&confirmed] { ++confirmed; }),
                  Callback<>(&map, [&cancelled] { ++cancelled; }), {}, false);
  EXPECT_TRUE(pop.ModeObject[0]->IsActive());
  EXPECT_FALSE(pop.Button_Confirm->InteractableSelf());
  // True means that something took the key. The window answers it as a cancel, so the cancel
  // callback runs as well as the window closing.
  EXPECT_TRUE(BackKey::Run());
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(pop.GetNode()->IsActive());

  // The cancel callback is empty this time; cancelled staying at 1 shows that the earlier window's
  // callback was not run again.
  pop.OpenWindows("放棄しますか？", Callback<>(&map, [&confirmed] { ++confirmed; }), {}, {}, true);
  EXPECT_TRUE(pop.ModeObject[1]->IsActive());
  pop.OnClickConfirm();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 1);
}

// Back_Over does not end the run by itself: it opens the confirm window, and the answer there
// decides. A cancel leaves the menu standing, while a confirm closes it and sends the submission.
TEST_F(RunHud, ThePauseMenuGivesUpThroughTheConfirmAndStaysOpenOnCancel) {
  ui.ShowBackMenu();
  Roguelike_Menu& menu = *ui.MyMenu();
  EXPECT_TRUE(menu.GetNode()->IsActive());
  EXPECT_EQ(bar->CurMode, RogueLikeTopBar::Menu);
  menu.Back_Over();
  ui.MyPopWindow()->OnClickCancel();
  EXPECT_TRUE(menu.GetNode()->IsActive());
  EXPECT_TRUE(BackKey::Run());  // The key closes the menu, and the main view is back.
  EXPECT_FALSE(menu.GetNode()->IsActive());
  EXPECT_EQ(bar->CurMode, RogueLikeTopBar::Main);

  ui.ShowBackMenu();
  menu.Back_Over();
  // Empties the record of sent notifications, so the list read after the confirm holds only what
  // followed from this point.
  TakeSent();
  ui.MyPopWindow()->OnClickConfirm();
  EXPECT_FALSE(menu.GetNode()->IsActive());
  const std::vector<Notification> sent = TakeSent();
  // Must stop the test when nothing was sent, because back() on an empty vector is undefined.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().Name(), "RoguelikeSubmit");
}

TEST_F(RunHud, TheBuildingMenuOffersEveryBuildingButTheNestsAndChecksTheCost) {
  Roguelike_BuildSet& menu = *ui.MyBuildSet();
  menu.OpenView({}, -1);
  std::vector<std::string> shown;
  // Inactive cards stay in CardList, so the names are gathered from the active ones alone.
  for (const auto& card : menu.CardList) {
    if (card->GetNode()->IsActive()) shown.push_back(card->GetNode()->Name());
  }
  EXPECT_EQ(std::ranges::count(shown, "RBD7"), 0);  // The nest's own picture.
  ASSERT_EQ(std::ranges::count(shown, "RBD4"), 1);
  Roguelike_BuildCard& locked = *menu.GetNode()->FindDeep("RBD4")->Require<Roguelike_BuildCard>();
  EXPECT_TRUE(locked.LockMask->IsActive());
  // A locked card is still offered and can be pressed, but the press must leave the menu without a
  // choice.
  locked.SelectBuild();
  EXPECT_FALSE(menu.CurSelect);  // Named in a tip instead.

  // The stock of 2 against a cost of 6 does not stop the selection. The shortage shows only after
  // SendBuild, where the window writes the 2 in red before "/6" and refuses the confirm.
  Run().BuildingMaterial = 2;
  Roguelike_BuildCard& wall = *menu.GetNode()->FindDeep("RBD5")->Require<Roguelike_BuildCard>();
  wall.SelectBuild();
  EXPECT_EQ(menu.CurSelect.Get(), &wall);
  EXPECT_EQ(menu.SelectInfo_Count->GetText(), "x6");
  menu.SendBuild();
  Roguelike_PopWindow& pop = *ui.MyPopWindow();
  EXPECT_FALSE(pop.Button_Confirm->InteractableSelf());
  EXPECT_NE(pop.Text_UseCount->GetText().find("<color=#FF0000FF>2</color>/6"), std::string::npos);
  pop.OnClickCancel();  // The menu comes back with its choice.
  EXPECT_TRUE(menu.GetNode()->IsActive());
  EXPECT_EQ(menu.CurSelect.Get(), &wall);
}

// A building's glow layer keeps its own blending on the menu's card; the other layers draw plainly.
TEST_F(RunHud, OnlyTheBuildingsLightLayerKeepsItsMaterial) {
  // Both layers receive the same additive material, so a difference on the card cannot come from
  // the source. Body loses it and Light keeps it; the third child has no layer to show and is
  // switched off.
  Roguelike_BuildCard& card = *ui.MyBuildSet()->CardList.at(0);
  Node* picture = Node::Create("Picture", map.GetNode());
  const MaterialPtr glow = Material::Create("Default", BlendMode::Additive);
  for (const char* name : {"Body", "Light"}) {
    auto* layer = Node::Create(name, picture)->Add<SpriteRenderer>();
    layer->SetMaterial(glow);
  }
  card.SetBuildSprite(picture);
  EXPECT_EQ(card.Build->Child(0)->Require<Image>()->material, nullptr);
  EXPECT_EQ(card.Build->Child(1)->Require<Image>()->material, glow);
  EXPECT_FALSE(card.Build->Child(2)->IsActive());
  picture->DestroyNow();
}

TEST_F(RunHud, TheContractorTakesItsShareOffTheFirstCost) {
  const RoguelikeBuilding& wall = *Lookup(model.RoguelikeData()->RoguelikeBuildingDic, "RBD5");
  EXPECT_EQ(BuildCost::Of(wall, Run()).amount, 6);
  // Bought projects are held in one string, each id in square brackets, so this purchase is made
  // by appending. BuildCost::Of reads the run anew, which lets the same building cost 6 before and
  // less after.
  Run().BaseProjectids += "[SKU009]";
  const BuildCost reduced = BuildCost::Of(wall, Run());
  EXPECT_EQ(reduced.resource, 1);
  // The fraction is dropped, not rounded to the nearest whole, so 4.8 becomes 4 and not 5.
  EXPECT_EQ(reduced.amount, 4);  // 6 less 20 percent is 4.8.
}

TEST_F(RunHud, TheRunsIconsAreDrawnFromTheRunsSheetInTheTextsOwnQuads) {
  ASSERT_TRUE(map.ResRoot->Material_Emoji);
  Node* node = Node::Create("Line", map.GetNode());
  node->SetSize(Vec2(400, 40));
  auto* text = node->Add<EmojiText_Roguelike>();
  // One known tag and one unknown: the first becomes a picture and is counted by Emoji(), the
  // second stays ordinary text and adds nothing to that count.
  text->SetText("荷 [part]5 [nosuch]");
  const auto glyphs = text->GetLayout().Glyphs();
  ASSERT_EQ(text->Emoji().size(), 1u);
  // Ordinary characters carry no picture, so the first glyph that has one is the icon.
  const auto icon = std::ranges::find_if(glyphs, [](const GlyphQuad& glyph) { return glyph.picture != nullptr; });
  ASSERT_NE(icon, glyphs.end());
  EXPECT_EQ(icon->picture, map.ResRoot->Material_Emoji->texture.get());
  // Both percent signs belong to the one icon, which reserves its room in the line with two
  // placeholder glyphs.
  EXPECT_EQ(std::ranges::count(glyphs, U'%', &GlyphQuad::character), 2);  // An unknown tag shows as written.
  // The picture is a square of 1.4 placeholder widths, as high as it is wide, so the sheet's square is not stretched.
  const auto percent = std::ranges::find(glyphs, U'%', &GlyphQuad::character);
  // With a placeholder 10 wide the side is 2 * 10 * 0.7 = 14. Corners 0 to 1 run across the quad
  // and 3 to 0 up it, so the two checks below measure width and height.
  const float side = 2 * (percent->corners[1].x - percent->corners[0].x) * 0.7f;
  EXPECT_NEAR(icon->corners[1].x - icon->corners[0].x, side, 0.01f);
  EXPECT_NEAR(icon->corners[0].y - icon->corners[3].y, side, 0.01f);
}

// The bob takes one second: up to MoveY at 0.5 s and back to 0 at 1 s, within 0.05 since the steps
// need not land on the peak. Hidden, the marker freezes where it is, so the last comparison can be
// exact.
TEST_F(RunHud, TheBossMarkerBobsOnlyWhileItIsShown) {
  auto* tip = map.BossTip->Require<MeshTip>();
  map.BossTip->SetActive(true);
  StepFor(0.5f);
  EXPECT_NEAR(tip->TipRoot->LocalPosition().y, tip->MoveY, 0.05f);
  StepFor(0.5f);
  EXPECT_NEAR(tip->TipRoot->LocalPosition().y, 0, 0.05f);
  map.BossTip->SetActive(false);
  StepFor(0.25f);
  const Vec3 held = tip->TipRoot->LocalPosition();
  StepFor(0.25f);
  EXPECT_EQ(tip->TipRoot->LocalPosition(), held);
}

// With the texts of the tables.
class RoguelikeScoreLines : public ScreenTest {};

TEST_F(RoguelikeScoreLines, EachLineComesOnlyWhenItScores) {
  RoguelikeScore score;
  EXPECT_TRUE(Roguelike_OverSettlement::ScoreLines(score, false, 1, "", 0).empty());

  // Entries that score nothing add no line: the second is 0, and the fourth, for all its 9, is not
  // counted.
  score.BaseResource = {3, 0, 2, 9, 1};
  score.RandomStartScore = 120;
  score.CharAddNum = 2;
  score.CharAddScore = 80;
  score.BossDefeatScore = 300;
  const auto lines = Roguelike_OverSettlement::ScoreLines(score, true, 5, "4", 50);
  std::vector<int> scores;
  for (const auto& line : lines) scores.push_back(line.score);
  // Parts, victory and command material (railway is not scored), the random start rather than the added dolls,
  // the boss and the wonder.
  EXPECT_EQ(scores, (std::vector<int>{12, 8, 8, 120, 300, 50}));
  EXPECT_EQ(lines[4].name, "主の巣撃破・超級");
  EXPECT_EQ(lines[5].nameX, 2);

  score.RandomStartScore = 0;
  // A single part gives the first line; with the random start at 0 the added dolls now take the
  // second, named "2/4" from CharAddNum and the text passed in; the boss is third. A wonder score
  // of 0 adds none.
  score.BaseResource = {1};  // Short: the rest count as none.
  const auto added = Roguelike_OverSettlement::ScoreLines(score, false, 0, "4", 0);
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[1].name, "2/4");
  EXPECT_EQ(added[2].name, "主の巣撃破・初級");
}

// Grades outside 1 to 3 are clamped to the nearer end, so 0 shows the picture of 1 and 4 that of
// 3.
TEST_F(RoguelikeScoreLines, TheGradeIsHeldToItsThreePictures) {
  EXPECT_EQ(Roguelike_OverSettlement::GradeSprite(0), Roguelike_OverSettlement::GradeSprite(1));
  EXPECT_EQ(Roguelike_OverSettlement::GradeSprite(4), Roguelike_OverSettlement::GradeSprite(3));
  EXPECT_EQ(Roguelike_OverSettlement::GradeSprite(2), 9);
}

// The limit is 60 units, where a wide character counts 2 and a Latin letter 1. Thirty wide ones
// fill it exactly and stay whole; the thirty-first causes the cut. The ellipsis is added on top of
// the 60, not taken out of them.
TEST(RoguelikeMiniEvent, ALongDescriptionIsCutAtItsWidth) {
  const auto wide = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "霧";
    return text;
  };
  EXPECT_EQ(Roguelike_MainUI_Mini_Event::ShortDescription(wide(30)), wide(30));
  EXPECT_EQ(Roguelike_MainUI_Mini_Event::ShortDescription(wide(31)), wide(30) + "……");
  EXPECT_EQ(Roguelike_MainUI_Mini_Event::ShortDescription(std::string(61, 'a')), std::string(60, 'a') + "……");
  EXPECT_EQ(Roguelike_MainUI_Mini_Event::ShortDescription(std::string(60, 'a')), std::string(60, 'a'));
}

// Both spans count from the purchase in round 3. In force for 2 rounds means rounds 3 and 4;
// cooling for 5 ends at round 8, not 5 rounds after the effect stops. In round 5, 3 + 5 - 5 leaves
// 3 rounds to wait.
TEST_F(RoguelikeScoreLines, ACommandIsInForceThenCoolsDownFromTheRoundItWasBought) {
  RoguelikeBaseProject command;
  command.BaseProjectid = "PJT900";
  command.RoundContinued = 2;
  command.RoundCooling = 5;
  RoguelikeMap map;
  map.BaseProjectInfos.Add("PJT900", 3);
  const struct {
    int round;
    ActionSkillState::Mode mode;
    int left;
  } rounds[] = {{3, ActionSkillState::Active, 2},
                {4, ActionSkillState::Active, 1},
                {5, ActionSkillState::Cooling, 3},
                {7, ActionSkillState::Cooling, 1},
                {8, ActionSkillState::Available, 0}};
  for (const auto& row : rounds) {
    map.Rounds = row.round;
    const ActionSkillState state = ActionSkillState::Of(command, map);
    EXPECT_EQ(state.mode, row.mode) << row.round;
    EXPECT_EQ(state.roundsLeft, row.left) << row.round;
  }
  // The map is still at round 8, where the command was available a moment ago, so the unmet
  // prerequisite alone turns it to Locked and fills missing.
  command.PreBaseProjectids = {"SKU017"};
  const ActionSkillState locked = ActionSkillState::Of(command, map);
  EXPECT_EQ(locked.mode, ActionSkillState::Locked);
  EXPECT_FALSE(locked.missing.empty());
}

// Without a settlement the one tip announces the activation. With one, resources share a single
// comma-separated tip, and items, once there are any, get a second tip of their own.
TEST_F(RoguelikeScoreLines, APurchaseTellsWhatItYieldedOrThatItWentIntoForce) {
  EXPECT_EQ(Roguelike_ActionSkill::BuyTips(nullptr, "偵察機"),
            std::vector<std::string>{"<color=#FFC000>偵察機</color>を発動しました！"});
  RoguelikeSettlement yield;
  yield.Part = 2;
  yield.CmdMaterial = 1;
  const auto resources = Roguelike_ActionSkill::BuyTips(&yield, "偵察機");
  ASSERT_EQ(resources.size(), 1u);
  EXPECT_NE(resources[0].find("部品x2,指揮資材x1"), std::string::npos);
  yield.ItemInnerDic.Add("EP001", 1);
  yield.ItemInnerDic.Add("IEKRCIbomb", 1);
  const auto both = Roguelike_ActionSkill::BuyTips(&yield, "偵察機");
  ASSERT_EQ(both.size(), 2u);  // And no activation tip.
  // The leading comma shows that this item is joined behind the first one in the same tip.
  EXPECT_NE(both[1].find(",工兵爆薬"), std::string::npos);
}

// A wide character counts 2 units here too. The nine-character name is 18 units, so its first six
// characters, 12 units, are kept and two dots follow. Exactly 12 letters pass uncut.
TEST(RoguelikeActionSkillCard, ALongNameIsCutAtTwelveUnits) {
  EXPECT_EQ(Roguelike_ActionSkill_Card::ShortName("偵察機"), "偵察機");
  EXPECT_EQ(Roguelike_ActionSkill_Card::ShortName("高高度偵察機の発進"), "高高度偵察機..");
  EXPECT_EQ(Roguelike_ActionSkill_Card::ShortName("abcdefghijklm"), "abcdefghijkl..");
  EXPECT_EQ(Roguelike_ActionSkill_Card::ShortName("abcdefghijkl"), "abcdefghijkl");
}

}  // namespace
}  // namespace velkars
