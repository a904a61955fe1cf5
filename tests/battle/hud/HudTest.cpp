/*
 * Builds the battle HUD's widgets one at a time, puts them into a state through their public calls
 * and reads the result back from their nodes: texts, colours, alphas, sprites and which parts are
 * active. Panels that look at the whole battle find it through the static BattleScene::Instance,
 * so their tests first put a scene on an inactive node there and fill in its units by hand.
 * Animated parts are checked by advancing time with StepFor between readings. Rules that need no
 * nodes, such as those for pose changes and weight bands, are plain tests without the engine
 * fixture.
 */
#include "battle/core/BattleAgent.h"
#include "battle/core/BattleScene.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/BuffIconRow.h"
#include "battle/hud/ChangeModeUI.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/ImageNumber_CP.h"
#include "battle/hud/MoreCubeInfo.h"
#include "battle/hud/PlayerList_All.h"
#include "battle/hud/PlayerList_Single.h"
#include "battle/hud/SelectTip.h"
#include "battle/hud/SkillBar.h"
#include "battle/hud/SkillInfoBox.h"
#include "battle/hud/Skill_List.h"
#include "battle/hud/UnitCard.h"
#include "boot/Boot.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/battle/BattleCharInfo.h"
#include "model/enemy/EnvData.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class HudTest : public EngineTest {
 protected:
  // A director that never wakes, for the panels that read it; the test has no icon atlas.
  BattleScene* Director() {
    UseBuiltInTexts();
    // Registered before ResMgr is added, so that a warning logged while it starts is already
    // expected.
    ExpectLoggedWarning("BulletType");
    Build("<Node/>")->Add<ResMgr>();
    auto* scene = Build(R"(<Node active="false"/>)")->Add<BattleScene>();
    // The panels reach the director through this static pointer, which is why the tests call
    // Director before they instantiate a panel.
    BattleScene::Instance = scene;
    return scene;
  }
};

TEST_F(HudTest, TheMPCounterShowsTwoDigitsAndStopsAt99) {
  auto* counter = Instantiate<ImageNumber_CP>("Prefabs/BattleScene/Hud/TeamMP");
  // 7 needs a leading zero and 42 fits as it is. 200 has a digit too many and must show the
  // ceiling, not its last two digits.
  for (const auto& [number, shown] : {std::pair{7, "07"}, {42, "42"}, {200, "99"}}) {
    counter->SetNumber(number);
    EXPECT_EQ(counter->GetNode()->Require("NumberRoot")->Require<Text>()->GetText(), shown);
  }
}

TEST_F(HudTest, ABannerWithoutItsArchiveStillCallsBack) {
  ExpectLoggedError("BattleStage");
  Build("<Node/>")->Add<ResMgr>();
  auto* banner = Build(R"(<Node script="ChangeModeUI">
    <Node id="Blur"/><Image id="BackGround"/><Movie id="MyPlayer_Change" active="false"/></Node>)")
                     ->Require<ChangeModeUI>();
  int calls = 0;
  // Whoever shows a banner goes on from this callback, so a movie that cannot play must still lead
  // to exactly one call: none would leave the caller waiting, two would run its next step twice.
  banner->ShowEffect(ChangeModeUI::kVictory, {nullptr, [&] { ++calls; }});
  StepFor(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(banner->GetNode()->Require("MyPlayer_Change")->IsActive());
}

TEST_F(HudTest, ASkillsAPCostLightsThatManyOfSixPips) {
  Build("<Node/>")->Add<ResMgr>();
  auto* box = Instantiate<MoreSkill>("Prefabs/BattleScene/Hud/SkillBox");
  Node& pips = *box->GetNode()->FindDeep("AP_Point");
  Piece piece;
  piece.CharData = std::make_shared<BattleCharInfo>();
  // A cost of 0 hides the whole row and shows NoAP instead. A cost of 2 shows all six pips with
  // two lit, and 9 lights the six there are.
  for (const auto& [cost, lit] : {std::pair{0, 0}, {2, 2}, {9, 6}}) {
    const Skill skill{.SkillType = 1, .Apsreq = cost};
    box->ShowSkillInfo(skill, piece);
    int shown = 0, lighted = 0;
    for (Node* pip : pips.Children()) {
      shown += pip->IsActive();
      // The first pip is lit at any cost above 0, so its colour serves as the lit one and the test
      // needs no colour value of its own.
      lighted += pip->IsActive() && pip->Require<Image>()->GetColor() == pips.Child(0)->Require<Image>()->GetColor();
    }
    EXPECT_EQ(shown, cost > 0 ? 6 : 0) << cost;
    if (cost > 0) EXPECT_EQ(lighted, lit) << cost;
    EXPECT_EQ(box->GetNode()->FindDeep("NoAP")->IsActive(), cost == 0) << cost;
  }
}

// A sky cell's effects go to the sky bars and a ground cell's to the ground bars; a bar shows three names at most.
TEST_F(HudTest, TheCellInfoShowsItsExtraCostAndTheBarsOfItsKind) {
  Build("<Node/>")->Add<ResMgr>();
  UseBuiltInTexts();
  auto* info = Instantiate<MoreCubeInfo>("Prefabs/BattleScene/Hud/CellInfo");
  Node& panel = *info->GetNode();
  // Two names in each buff, so the general list of both holds four, a to d, and the bar must cut
  // the second buff in half to stop at c.
  const Buff two{.buffName = {"a", "b"}}, more{.buffName = {"c", "d"}};
  const auto shownRows = [&](const char* bar) {
    std::vector<std::string> names;
    Node& group = *panel.FindDeep(bar);
    // A hidden bar counts as empty even if its rows still hold names from an earlier cell.
    if (!group.IsActive()) return names;
    for (Node* row : group.Require("Rows")->Children()) {
      if (row->IsActive()) names.push_back(row->Require<Text>()->GetText());
    }
    return names;
  };
  struct Case {
    const char* id;
    int speedAdd;
    std::vector<const Buff*> general, firstPose, secondPose;
    const char *first, *second, *none1, *none2;
  };
  // The same buffs go through both kinds of cell, so only the start of the id decides which pair
  // of bars fills and which pair must stay empty.
  for (const Case& each : {Case{"EA01", 2, {&two, &more}, {&two}, {&more}, "Bar_DK", "Bar_GK", "Bar_JD", "Bar_GS"},
                           Case{"GR01", 0, {&two, &more}, {&two}, {&more}, "Bar_JD", "Bar_GS", "Bar_DK", "Bar_GK"}}) {
    EnvData env{.EnvId = each.id, .EnvName = "name", .EnvDec = "text", .SpeedAdd = each.speedAdd};
    // The order is fixed: effects for any pose, then those for the first pose, then those for the
    // second.
    env.Buffs = {each.general, each.firstPose, each.secondPose};
    info->ShowCubeInfo(&env);
    Text& extra = *panel.FindDeep("SPEffect")->Require<Text>();
    EXPECT_EQ(extra.GetNode()->IsActive(), each.speedAdd != 0) << each.id;
    if (each.speedAdd != 0) EXPECT_EQ(extra.GetText(), "追加でAPを<color=#ff9600>2</color>消費する");
    EXPECT_EQ(shownRows("Bar_Normal"), (std::vector<std::string>{"a", "b", "c"})) << each.id;
    EXPECT_EQ(shownRows(each.first), (std::vector<std::string>{"a", "b"})) << each.id;
    EXPECT_EQ(shownRows(each.second), (std::vector<std::string>{"c", "d"})) << each.id;
    EXPECT_TRUE(shownRows(each.none1).empty() && shownRows(each.none2).empty()) << each.id;
  }
  // Shown on the panel that has just held the full GR01 cell, so this also proves that the bars of
  // the previous cell are cleared.
  EnvData bare{.EnvId = "EA02"};
  info->ShowCubeInfo(&bare);
  for (const char* bar : {"Bar_Normal", "Bar_DK", "Bar_GK", "Bar_JD", "Bar_GS"}) EXPECT_TRUE(shownRows(bar).empty());
}

TEST_F(HudTest, MeleePipsFillUpToTheirCountAndGlowOnlyWhenExactlyFull) {
  auto* pips = Instantiate<Melee_List>("Prefabs/BattleScene/Hud/MeleePips");
  Node& row = *pips->GetNode();
  pips->CreateMeleeList(4);
  // Taken at zero, when no pip is filled, as the reference colour for an empty one.
  pips->SetMelee(0);
  const Color empty = row.Child(0)->Require<Image>()->GetColor();
  // Of 2, 4 and 6 in a row of four, only 4 glows: 6 fills every pip but is past the count, so the
  // test for the glow is equality, not at least.
  for (const auto& [count, glows] : {std::pair{2, false}, {4, true}, {6, false}}) {
    pips->SetMelee(count);
    for (int pip = 0; pip < row.ChildCount(); ++pip) {
      Node& node = *row.Child(pip);
      EXPECT_EQ(node.IsActive(), pip < 4) << pip;
      // The template has more pips than the four asked for; the spare ones are hidden, and their
      // colour and glow do not matter.
      if (pip >= 4) continue;
      EXPECT_EQ(node.Require<Image>()->GetColor() != empty, pip < count) << count << " " << pip;
      EXPECT_EQ(node.Child(0)->IsActive(), glows) << count << " " << pip;
    }
  }
}

// The alert states light the tip and the light; 0 and unknown states leave the panel as it was.
TEST_F(HudTest, TheAgentPanelFollowsTheRoundsStateAndIgnoresTheOthers) {
  UseBuiltInTexts();
  auto* agent = Instantiate<BattleAgent>("Prefabs/Battle/BattleAgent");
  Node& panel = *agent->GetNode();
  // The rows run in order on one panel, and that order is the test: 0 comes after 2 and must keep
  // its caption and lights, 7 does the same after 3, and the last 1 shows that an alert can be
  // switched off again.
  for (const auto& [status, caption, isAlert] : {std::tuple{1, "代理指揮中", false},
                                                 {2, "記録と相違あり", true},
                                                 {0, "記録と相違あり", true},
                                                 {3, "作戦継続に危険", true},
                                                 {7, "作戦継続に危険", true},
                                                 {1, "代理指揮中", false}}) {
    agent->UpdateStatus(status);
    EXPECT_EQ(panel.FindDeep("ShowText")->Require<Text>()->GetText(), caption) << status;
    for (const char* part : {"Tip", "Button_Effect", "BackGroundEffect"}) {
      EXPECT_EQ(panel.FindDeep(part)->Require<Image>()->IsEnabled(), isAlert) << status << " " << part;
    }
    EXPECT_EQ(panel.FindDeep("Button_Cancle")->Require<Button>()->Background()->GetSprite()->name,
              isAlert ? "Danger" : "Raised")
        << status;
  }
}

TEST(SkillBar, WithoutActionPointsAPoseCanOnlyBeChangedBack) {
  struct Case {
    int type, startPose, pose;
    bool hasMoved, isUsable;
  };
  using namespace field;
  // A unit that has not moved, and a sky unit, may change pose only when it stands in another than
  // it began the turn in. A ground unit that has moved may change only out of pose 2, whatever it
  // began in: from 2 to 1 it is refused, still in 2 it is allowed.
  for (const Case& each : {Case{kSky, 1, 1, false, false},
                           {kSky, 1, 2, false, true},
                           {kGround, 1, 1, true, false},
                           {kGround, 1, 2, true, true},
                           {kGround, 2, 1, true, false},
                           {kGround, 2, 1, false, true},
                           {kGround, 2, 2, false, false},
                           {kGround, 2, 2, true, true}}) {
    Piece piece;
    // The flag becomes the cell itself, 0 or 1, while Pointx keeps its default, so a true flag
    // moves the unit off its starting cell.
    piece.CharData = std::make_shared<BattleCharInfo>(
        BattleCharInfo{.CharType = each.type, .Pointx_New = each.hasMoved, .Pose = each.startPose});
    piece.MyPose = each.pose;
    EXPECT_EQ(SkillBar::CheckChangeButtonStatus(piece), each.isUsable)
        << each.type << " " << each.startPose << " " << each.pose << " " << each.hasMoved;
  }
}

// The chosen skill's costs count as available; a stun outweighs a silence and both outweigh the costs; a mark skill
// wants a marked enemy on a layer that it reaches.
TEST_F(HudTest, ASkillButtonSaysWhyItsSkillCannotBeChosen) {
  Build("<Node/>")->Add<ResMgr>();
  auto* scene = Build(R"(<Node active="false"/>)")->Add<BattleScene>();
  BattleScene::Instance = scene;
  const auto unitOn = [&](int layer, bool isEnemy) {
    auto* piece = Instantiate<Piece>("Prefabs/BattleScene/Field/Piece");
    piece->CharData = std::make_shared<BattleCharInfo>(BattleCharInfo{.CharType = layer});
    piece->isEnemy = isEnemy;
    piece->SetVisible(true);
    return piece;
  };
  Piece& unit = *unitOn(field::kGround, false);
  Piece& skyEnemy = *unitOn(field::kSky, true);
  Piece& groundEnemy = *unitOn(field::kGround, true);
  scene->EnemySceneList = {&skyEnemy, &groundEnemy};

  // Choosing another skill gives these costs back, so while this one is chosen the unit can spend
  // 2 AP and 2 MP more than it has left.
  const Skill chosen{.Mpsreq = 2, .Apsreq = 2};
  // Bits rather than separate fields, so that a case can combine them, as the stunned and silenced
  // one does.
  enum : int { kChosen = 1, kStun = 2, kSilence = 4, kSkyMarked = 8, kGroundMarked = 16 };
  const int kMark = BattleScene::LigthBulbSkill;
  const Skill mark{.TargetCharType = field::kGround, .TargetState = kMark};
  struct Case {
    const char* what;
    int ap, mp, otherCP, flags;
    Skill skill;
    SkillUse use;
  };
  // Worked through: with 1 AP left and 2 from the chosen skill, a cost of 3 is just met; 3 MP and
  // 2 likewise pay 5. A cost of 9 AP is capped at 6, so 5 points fail and 6 pass. A change of -5
  // takes a cost of 3 MP below zero, which counts as free even with no MP. A TargetCharType of 0
  // accepts a marked enemy on either layer. The last case also lacks both points, so it fixes the
  // order of the reasons.
  for (const Case& each : {
           Case{"paid for", 2, 0, 0, 0, {.Apsreq = 2}, SkillUse::Usable},
           Case{"one point short", 1, 9, 0, 0, {.Apsreq = 2}, SkillUse::LacksAP},
           Case{"the chosen skill pays", 1, 0, 0, kChosen, {.Apsreq = 3}, SkillUse::Usable},
           Case{"a cost of 9 wants 6", 5, 0, 0, 0, {.Apsreq = 9}, SkillUse::LacksAP},
           Case{"6 pay a cost of 9", 6, 0, 0, 0, {.Apsreq = 9}, SkillUse::Usable},
           Case{"one MP short", 6, 3, 0, 0, {.Mpsreq = 4}, SkillUse::LacksMP},
           Case{"the chosen MP pays", 6, 3, 0, kChosen, {.Mpsreq = 5}, SkillUse::Usable},
           Case{"a buff makes it free", 6, 0, -5, 0, {.Mpsreq = 3}, SkillUse::Usable},
           Case{"no enemy marked", 6, 9, 0, 0, mark, SkillUse::Unmarked},
           Case{"marked out of reach", 6, 9, 0, kSkyMarked, mark, SkillUse::Unmarked},
           Case{"marked in reach", 6, 9, 0, kGroundMarked, mark, SkillUse::Usable},
           Case{"either layer", 6, 9, 0, kSkyMarked, {.TargetCharType = 0, .TargetState = kMark}, SkillUse::Usable},
           Case{"silenced", 6, 9, 0, kSilence, {}, SkillUse::Silenced},
           Case{"stunned and silenced", 0, 0, 0, kStun | kSilence, {.Mpsreq = 4, .Apsreq = 2}, SkillUse::Stunned},
       }) {
    // The three units are shared by all cases, so each field that a case can change is written
    // every time; one left out would carry over into the next row.
    unit.CharData->ActionPoint = each.ap;
    scene->TeamMPCount = each.mp;
    unit.OtherCP = each.otherCP;
    unit.UseSkill = (each.flags & kChosen) != 0 ? &chosen : nullptr;
    unit.isStun = (each.flags & kStun) != 0;
    unit.isSilence = (each.flags & kSilence) != 0;
    skyEnemy.isLightBulb = (each.flags & kSkyMarked) != 0;
    groundEnemy.isLightBulb = (each.flags & kGroundMarked) != 0;
    EXPECT_EQ(SkillBar::Judge(unit, each.skill), each.use) << each.what;
  }
}

using SkillButtonLook = ScreenTest;

// The fan fades a skill that cannot be chosen to half, and shows a usable one, an unmarked one too, whole; the ring
// leaves every skill whole under its mark.
TEST_F(SkillButtonLook, TheFanFadesASkillThatCannotBeChosen) {
  BattleScene::Instance = Build(R"(<Node active="false"/>)")->Add<BattleScene>();
  const Skill skill{.Apsreq = 2};
  for (const auto& [bar, faded] :
       {std::pair{"Prefabs/BattleScene/Hud/SkillFan", 0.5f}, {"Prefabs/BattleScene/Hud/SkillRing", 1.f}}) {
    Node* button = Open(bar)->FindDeep("SkillButton0").Get();
    const CanvasGroup& face = *button->FindDeep("Face")->Require<CanvasGroup>();
    const CanvasGroup& label = *button->FindDeep("Label")->Require<CanvasGroup>();
    // Blocked and open states alternate on one button, so an open one also proves that the fade
    // and the tip of the state before it are undone.
    for (const auto& [use, blocked] : {std::pair{SkillUse::LacksAP, true},
                                       {SkillUse::Usable, false},
                                       {SkillUse::Stunned, true},
                                       {SkillUse::Unmarked, false}}) {
      button->Require<Skill_Button>()->SetSkillButton(skill, use, false, 2);
      const float alpha = blocked ? faded : 1;
      EXPECT_EQ(face.Alpha(), alpha) << bar << " " << static_cast<int>(use);
      EXPECT_EQ(label.Alpha(), alpha) << bar << " " << static_cast<int>(use);
      // The tip does not depend on the bar: fan and ring both show it, and only the fade differs.
      EXPECT_EQ(button->FindDeep("DontSelectTip")->IsActive(), blocked) << bar << " " << static_cast<int>(use);
    }
  }
}

// The selection frame flashes in the floor's colour, walls and floor alike, at the unit's layer.
TEST_F(HudTest, TheSelectionFrameTakesTheFloorsColour) {
  // The walls start in two different colours, so the second passes only if it is recoloured to
  // match the first.
  Node* field = Build(R"(<Node><Node id="Unit"/><Node script="SelectEffect" active="false">
    <SpriteRenderer id="WallList" color="link"/><SpriteRenderer id="WallList" color="bad"/></Node></Node>)");
  auto* frame = field->GetInChildren<SelectEffect>(Search::All);
  ASSERT_NE(frame, nullptr);
  frame->ShowSelectEffect(field->Require("Unit"), 7);
  const auto walls = frame->GetNode()->GetAllInChildren<SpriteRenderer>(Search::All);
  ASSERT_EQ(walls.size(), 2u);
  for (const SpriteRenderer* wall : walls) {
    // Red and green are compared without the alpha, which belongs to the flash: no time has passed
    // since the call, so it still stands at 0.
    EXPECT_EQ(wall->GetColor().r, Theme::GetColor("link").r);
    EXPECT_EQ(wall->GetColor().g, Theme::GetColor("link").g);
    EXPECT_EQ(wall->Alpha(), 0);
    EXPECT_EQ(wall->SortingOrder(), 7);
  }
}

// The X key opens the ring to the shape its template gives for debugging: the pose button at -20 degrees.
TEST_F(HudTest, TheXKeyOpensTheRingToItsDebugShape) {
  auto* ring = Instantiate<Skill_List>("Prefabs/BattleScene/Hud/SkillRing");
  ring->SetVisible(true);
  // One frame for the new ring to start before any key arrives.
  Step();
  Input::Feed({.type = WindowEvent::Type::KeyDown, .key = Key::X});
  Input::Feed({.type = WindowEvent::Type::KeyUp, .key = Key::X});
  StepFor(0.5f);
  const Vec2 pose = ring->GetNode()->Require("Button_ChangeStatus")->AnchoredPosition();
  // Angles are counted from straight up, and a negative one leans to the right: at -20 degrees on
  // a radius of 200 the button stands at about 68 across and 188 up.
  EXPECT_NEAR(pose.x, 200 * std::sin(glm::radians(20.f)), 0.01);
  EXPECT_NEAR(pose.y, 200 * std::cos(glm::radians(20.f)), 0.01);
}

TEST(BuffEntry, SplitsEffectsAndSkipsABuffWhoseListsDiffer) {
  // The first buff has one name for two icons, so neither of its effects can be paired and the
  // whole buff is left out. The second gives one entry per effect; the sign at the end of the icon
  // is cut off and becomes the direction.
  const auto entries = BuffEntry::Of(
      {{.buffName = {"one"}, .icon = {"hit+", "luck+"}}, {.buffName = {"up", "down"}, .icon = {"hit+", "armor-"}}}, "");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].icon, "hit");
  EXPECT_TRUE(entries[0].raises);
  EXPECT_EQ(entries[1].name, "down");
  EXPECT_FALSE(entries[1].raises);
}

// Reactions 50 (ground), 40 (sky), 30 (ground) and a tie at 30 broken by the lower tag; titles stand before the first
// unit of their layer, and empty cards come last. The next unit wraps past the current one and never is it.
TEST_F(HudTest, TheUnitListOrdersByReactionAndFindsTheNextUnitToOrder) {
  auto* scene = Director();
  const struct {
    int tag, type, reac;
  } units[] = {{3, field::kGround, 30}, {1, field::kSky, 40}, {4, field::kGround, 50}, {2, field::kGround, 30}};
  // Pieces join the scene in table order, not in list order: index 0 is tag 3, 1 is tag 1, 2 is
  // tag 4 and 3 is tag 2. The indexes further down rely on this.
  for (const auto& unit : units) {
    auto* piece = Instantiate<Piece>("Prefabs/BattleScene/Field/Piece");
    piece->CharData = std::make_shared<BattleCharInfo>(BattleCharInfo{.Tag = unit.tag,
                                                                      .CharType = unit.type,
                                                                      .FullStack = 1,
                                                                      .FullHp = 10,
                                                                      .NowStack = 1,
                                                                      .NowHp = 10,
                                                                      .Reac = unit.reac,
                                                                      .ActionPoint = 2,
                                                                      .APRC = 2});
    piece->SetVisible(true);
    scene->DollsSceneList.push_back(piece);
  }
  auto* list = Instantiate<PlayerList_All>("Prefabs/BattleScene/Hud/AllList");
  list->initialization();
  std::string row;
  for (const auto& item : list->SetList()) {
    row += item.card ? (item.card->PieceData() ? std::to_string(item.card->PieceData()->CharData->Tag) : "-")
                     : item.node->Name().substr(6, 1);
  }
  // Read as ground title, 4, sky title, 1, 2, 3 and two empty cards. Tags 2 and 3 are ground units
  // again but get no second title.
  EXPECT_EQ(row, "G4S123--");
  const auto tag = [](const Ref<Piece>& piece) { return piece ? piece->CharData->Tag : 0; };
  Piece& last = *scene->DollsSceneList[0];  // tag 3 stands last
  // Tag 3 is the last unit, so the search wraps round to the first. With no current unit it starts
  // at the front and finds the same one.
  EXPECT_EQ(tag(list->GetNextPiece(&last)), 4);
  EXPECT_EQ(tag(list->GetNextPiece(nullptr)), 4);
  // This leaves only tag 2 to order, so the search from tag 3 has to pass over 4 and 1 on its way.
  for (int done : {0, 1, 2}) scene->DollsSceneList[done]->UseIdle = true;
  EXPECT_EQ(tag(list->GetNextPiece(&last)), 2);
  EXPECT_EQ(tag(list->GetNextPiece(scene->DollsSceneList[3].Get())), 0);  // only the current one is left
  // False as long as a unit on the field can still be ordered, even if it is the current one that
  // GetNextPiece leaves out.
  EXPECT_FALSE(list->CheckPieceUseSkill());
  scene->DollsSceneList[3]->GetNode()->SetActive(false);  // the one left is not on the field
  EXPECT_TRUE(list->CheckPieceUseSkill());

  // Without a sky unit the sky title is hidden, and the closed row rests half its width and a gap to the right.
  scene->DollsSceneList[3]->GetNode()->SetActive(true);
  scene->DollsSceneList[1]->CharData->CharType = field::kGround;
  auto* grounded = Instantiate<PlayerList_All>("Prefabs/BattleScene/Hud/AllList");
  grounded->initialization();
  const Node& skyTitle = *grounded->GetNode()->FindDeep("Title_Sky");
  EXPECT_FALSE(skyTitle.IsActive());
  EXPECT_FLOAT_EQ(grounded->GetNode()->FindDeep("CardListRoot")->AnchoredPosition().x, (skyTitle.Width() + 7) / 2);
}

// Opening a unit's details from the list of all units or from the strip, the strip and the MP panel fade out over
// half a second either way.
TEST_F(HudTest, TheDetailsFadeTheStripOutOverHalfASecond) {
  auto* scene = Director();
  // The panel's details mode reads the controller through the director, so one has to be there
  // before the call.
  scene->MyPlayerController = Build("<Node/>")->Add<PlayerController>();
  Piece piece;
  piece.CharData = std::make_shared<BattleCharInfo>();
  // A new panel each time, since the first one has already faded out.
  for (const bool fromList : {true, false}) {
    auto* panel = Instantiate<PlayerList_Single>("Prefabs/BattleScene/Hud/SingleList");
    panel->ShowMoreInfoMode(fromList, &piece);
    StepFor(0.25f);
    for (const char* part : {"CardList_Root", "MyCpInfo"}) {
      // Halfway through, the bounds are kept wide: they rule out a jump to either end without
      // fixing the curve of the fade.
      const float alpha = panel->GetNode()->FindDeep(part)->Get<CanvasGroup>()->Alpha();
      EXPECT_GT(alpha, 0.1f) << part << fromList;
      EXPECT_LT(alpha, 0.9f) << part << fromList;
    }
    // 0.55 seconds in all, just past the end of the fade, so the alpha must be exactly 0.
    StepFor(0.3f);
    EXPECT_EQ(panel->GetNode()->FindDeep("CardList_Root")->Get<CanvasGroup>()->Alpha(), 0) << fromList;
  }
}

// The MP panel's scan line waits, clear and at the top, until the panel first stands long; then it runs down and
// lights up, again and again, and stops where it is when a skill makes the panel short.
TEST_F(HudTest, TheMPPanelsScanLineRunsOnlyWhileThePanelIsLong) {
  auto* panel = Instantiate<PlayerList_Single>("Prefabs/BattleScene/Hud/SingleList");
  auto* mp = panel->GetNode()->FindDeep("MyCpInfo")->Get<PlayerList_Single_CP>();
  const Node& line = *panel->GetNode()->FindDeep("LineEffect");
  const auto alpha = [&] { return line.Get<Image>()->GetColor().a; };
  mp->initialization();
  // The line's own colour is faded, not a group around it, so the alpha is read from the image.
  StepFor(0.5f);
  EXPECT_EQ(line.AnchoredPosition().y, 0);
  EXPECT_EQ(alpha(), 0);
  // The first argument is whether the panel is short: false makes it long and starts the line.
  mp->ChangeStatus(false, false);
  StepFor(0.5f);
  EXPECT_NEAR(alpha(), 1, 0.05);
  // Half a second of a run of two seconds: a quarter of the way down, and already fully lit. Down
  // is negative, so further down means a smaller number.
  const float quarter = line.AnchoredPosition().y;
  EXPECT_LT(quarter, -20);
  // 2.25 seconds in all, a quarter of a second into the second run. The line stands above the
  // earlier reading again, which it can only do by having started over from the top.
  StepFor(1.75f);  // an eighth of the way down the second run
  EXPECT_LT(line.AnchoredPosition().y, 0);
  EXPECT_GT(line.AnchoredPosition().y, quarter);
  EXPECT_LT(alpha(), 0.9f);
  mp->ChangeStatus(true, true);
  // Read straight after the call with no time in between, so any later movement would come from a
  // run that had not been stopped.
  const float stopped = line.AnchoredPosition().y;
  StepFor(0.5f);
  EXPECT_EQ(line.AnchoredPosition().y, stopped);
}

// The chosen card swaps its background and frame for their selected faces and plays its rising glow; the others show
// their normal faces, and a fallen unit's card its empty background.
TEST_F(HudTest, TheChosenStripCardSwapsItsFacesAndGlows) {
  UseBuiltInTexts();
  Build("<Node/>")->Add<ResMgr>();
  const auto unit = [](int hp) {
    auto piece = std::make_unique<Piece>();
    piece->CharData = std::make_shared<BattleCharInfo>(BattleCharInfo{.FullHp = 10, .NowHp = hp, .APRC = 2});
    return piece;
  };
  // The card is handed bare pointers, so these owners must stay in scope for as long as it is
  // used.
  const auto chosen = unit(10), other = unit(10);
  auto* card = Instantiate<PlayerList_Card_B>("Prefabs/BattleScene/Hud/StripCard");
  const Node& root = *card->GetNode();
  const auto faces = [&] {
    const auto name = [&](const char* id) { return root.FindDeep(id)->Get<Image>()->GetSprite()->name; };
    return name("BackGround") + " " + name("Frame");
  };
  const Node& glow = *root.FindDeep("MySelectEffect");
  // An empty card has the empty background but keeps the normal frame; only being chosen changes
  // the frame.
  card->CreateCard(nullptr);
  EXPECT_EQ(faces(), "EmptySlot CardFrame");
  card->CreateCard(chosen.get());
  card->CheckSelect(chosen.get());
  EXPECT_EQ(faces(), "Selected CardFrameChosen");
  ASSERT_TRUE(glow.IsActive());
  // The glow is read at its middle and at its end: after 0.45 seconds it is at full strength and
  // still growing in height, and after 0.9 it has faded out.
  StepFor(0.45f);
  EXPECT_NEAR(glow.Get<Image>()->GetColor().a, 1, 0.05);
  EXPECT_GT(glow.LocalScale().y, 0.6f);
  EXPECT_LT(glow.LocalScale().y, 0.95f);
  StepFor(0.45f);
  EXPECT_NEAR(glow.Get<Image>()->GetColor().a, 0, 0.05);
  // The card is told which unit is chosen and compares it with its own, so naming another one is
  // how it loses its selection.
  card->CheckSelect(other.get());
  EXPECT_EQ(faces(), "Raised CardFrame");
  EXPECT_FALSE(glow.IsActive());
  // The card holds the unit, not a copy of its health, so the change is picked up at the next
  // update without creating the card again.
  chosen->CharData->NowHp = 0;
  card->UpdatePieceStatus();
  EXPECT_EQ(faces(), "EmptySlot CardFrame");
}

// A row holds as many icons as it has slots, in the buffs' order, each with its arrow.
TEST_F(HudTest, ABuffRowStopsAtItsLastSlot) {
  ExpectLoggedWarning("missing icon");
  Build("<Node/>")->Add<ResMgr>();
  auto* row = Build(R"(<Row script="BuffIconRow">
    <Use template="Prefabs/BattleScene/Hud/BuffSlot" active="false"/>
    <Use template="Prefabs/BattleScene/Hud/BuffSlot" active="false"/>
    <Use template="Prefabs/BattleScene/Hud/BuffSlot" active="false"/></Row>)")
                  ->Require<BuffIconRow>();
  // Five effects for three slots: a rises, b and c fall, and d and e find no room. The second buff
  // is cut in the middle, so the limit counts effects, not buffs.
  row->Show(BuffEntry::Of({{.buffName = {"a", "b"}, .icon = {"hit+", "luck-"}},
                           {.buffName = {"c", "d"}, .icon = {"armor-", "dodge+"}},
                           {.buffName = {"e"}, .icon = {"ap+"}}},
                          ""));
  Node& slots = *row->GetNode();
  const auto arrow = [&](int slot) {
    const SpritePtr& sprite = slots.Child(slot)->Require("BuffUorD")->Require<Image>()->GetSprite();
    // A slot without an arrow gives an empty name instead of failing on a null sprite.
    return sprite ? sprite->name : "";
  };
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(slots.Child(slot)->IsActive()) << slot;
  // The third slot lowers: it holds the second buff's first effect, not the third buff's.
  EXPECT_NE(arrow(0), arrow(1));
  EXPECT_EQ(arrow(1), arrow(2));

  // A shorter list on the same row must hide the slots that it no longer needs, or old icons would
  // stay beside the new one.
  row->Show(BuffEntry::Of({{.buffName = {"a"}, .icon = {"hit+"}}}, ""));
  EXPECT_TRUE(slots.Child(0)->IsActive());
  EXPECT_FALSE(slots.Child(1)->IsActive());
}

TEST(TargetWeightBadge, ThreeWeightsToABand) {
  // The pairs sit on both sides of each bound: 3 is the last weight of band 0 and 4 the first of
  // band 1, 6 the last of it and 7 the first of band 2. Weights of 0 and below stay in band 0, and
  // 40 shows that the top band has no end.
  const std::pair<int, int> cases[] = {{-2, 0}, {0, 0}, {1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {9, 2}, {40, 2}};
  for (const auto& [weight, band] : cases) EXPECT_EQ(HUD::WeightBand(weight), band) << weight;
}

}  // namespace
}  // namespace velkars
