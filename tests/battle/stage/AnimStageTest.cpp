/*
 * Plays attacks, heals, melees and single animations on the battle stage, and checks both what is
 * on view while they run and what the units' data hold afterwards. Nearly all tests pass their
 * checks to OnOpenStage, which runs them inside a scripted battle where BattleScene and AnimStage
 * exist. There a test builds a record with Hits and Attack, gives it to a piece and waits with
 * Ends before it reads final values. Passing sights, such as damage numbers and hit reactions,
 * have to be polled for before that wait.
 */
#include "battle/stage/AnimStage.h"

#include <gtest/gtest.h>

#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/hud/TimeLine.h"
#include "battle/stage/AnimTeam.h"
#include "battle/stage/BattleEasyAnim.h"
#include "battle/stage/DamageText.h"
#include "battle/stage/MiniField.h"
#include "battle/stage/MySpineAnime.h"
#include "battle/stage/StageScenery.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "model/BaseDataLibrary.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"
#include "tests/support/TestPaths.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

// Usable only while a battle runs, which is to say inside the checks given to OnOpenStage.
AnimStage& Stage() { return *AnimStage::Instance; }
// The index is looked up among the active pieces on each call, so after a death the same index can
// name another unit. Keep the reference when a test must follow one unit.
Piece& DollPiece(int index) { return *BattleScene::Instance->ActivePieces(false).at(index); }
Piece& EnemyPiece(int index) { return *BattleScene::Instance->ActivePieces(true).at(index); }

// Runs the checks in a real battle whose director waits for orders, with the stage open.
void OnOpenStage(std::function<void()> checks) {
  // The verb has to be registered before Driver::Main runs, because the last line of the script
  // calls it. An ASSERT that fails in the checks leaves only their lambda; the driver still runs
  // on to its end.
  Driver::AddVerb("check", [checks](const DriverLine&) {
    BattleScene::Instance->AnimMode = true;
    Stage().ShowAnim({});
    // Gives the stage time to open before the first check touches it.
    Driver::Wait(1);
    checks();
  });
  const TemporaryDirectory folder;
  const std::string script = folder / "script";
  Files::WriteAtomically(script, "home\nbattle EVE0103108\nbattle input\ncheck\n");
  std::array<const char*, 4> arguments{"drive", "--account", "veteran", script.c_str()};
  EXPECT_EQ(Driver::Main(arguments.size(), const_cast<char**>(arguments.data())), 0);
}

// Works out the health left from NowHp at the time of the call, so set a unit's health before
// building its record. The result stops at zero: 100 health and hits of 30 and 90 leave 0, not
// -20. Each hit gets a zero of its own in the second list.
DamageTargetInfo Hits(const Piece& target, std::vector<int> damage) {
  const int left = std::max(0, target.CharData->NowHp - std::reduce(damage.begin(), damage.end()));
  return {target.CharData->Tag, damage, std::vector<int>(damage.size(), 0), 0, left};
}

// DamageMode follows the skill: 0 when it has exactly one target, otherwise 1 for an area attack.
// Tests that need single shots from a skill of the other sort set it back to 0 before they start
// the action.
std::shared_ptr<BattleDamageInfo> Attack(const Piece& attacker, const std::string& skillId,
                                         std::vector<DamageTargetInfo> targets) {
  const auto action = std::make_shared<BattleDamageInfo>();
  action->AtkerTag = attacker.CharData->Tag;
  action->skill = BaseDataLibrary::Instance().GetSkillData(skillId, 1);
  action->DamageMode = action->skill->TargetCount != 1;
  action->Atkflag = {1, 0, 0};
  action->TargetDatas = std::move(targets);
  return action;
}

// False means the action was still running when the limit of 30 ran out, so callers assert on it.
// The same actor can be waited for again and again only because isOver is cleared when its next
// action starts.
bool Ends(const Piece& actor) {
  return Driver::WaitUntil([&] { return actor.isOver; }, 30);
}

// Counts the posts whose figure still stands. This can differ from NowStack, which counts members.
int LivingFigures(const Piece& unit) { return std::ranges::count(unit.TeamSurvival, true); }

TEST(AnimStage, ShotsFellOneFigureForEachLostMemberAndAHealBringsThemBack) {
  OnOpenStage([] {
    Piece& target = DollPiece(0);
    const BattleCharInfo before = *target.CharData;
    ASSERT_GE(before.NowStack, 3);
    const int perStack = before.HpPerStack;
    // With P health per member the hits are 1, P - 1 and P, together 2P. From full health the
    // first fells nobody, the second finishes that member and the third takes another, so two are
    // lost.
    EnemyPiece(0).StartNoramlAction(Attack(EnemyPiece(0), "WE01", {Hits(target, {1, perStack - 1, perStack})}));
    ASSERT_TRUE(Ends(EnemyPiece(0)));
    EXPECT_EQ(target.CharData->NowStack, before.NowStack - 2);
    EXPECT_EQ(LivingFigures(target), before.NowStack - 2);
    EXPECT_EQ(std::ssize(Stage().TargetTeamList().at(0)->CurAnimList), before.NowStack - 2);
    // The first post keeps its figure, so the fallen are not taken from the front.
    EXPECT_TRUE(target.TeamSurvival[0]);

    const auto heal = std::make_shared<HpBuffBleedInfo>();
    heal->HpDamage = before.NowHp;
    // The healed unit is the actor here, so its figures are read from AttackTeam below and not
    // from the target list.
    target.StartNoramlAction(heal);
    ASSERT_TRUE(Ends(target));
    ASSERT_EQ(std::ssize(Stage().AttackTeam()->CurAnimList), before.NowStack);
    // Being back in the list is not enough: no figure may be left at a height of 5 or more.
    for (const auto& figure : Stage().AttackTeam()->CurAnimList) EXPECT_LT(figure->GetNode()->LocalPosition().y, 5);
  });
}

// Eight figures stand for any number of members above eight: shots fell none until seven members or fewer are left,
// and a shot beyond the member it strikes fells that member alone.
TEST(AnimStage, ShotsFellNoFigureWhileMoreThanEightMembersStand) {
  OnOpenStage([] {
    Piece& target = EnemyPiece(0);
    const int perStack = target.CharData->HpPerStack;
    // Figures, members and health are set by hand and have to agree: all eight posts filled, ten
    // members, ten members' health. Hits reads the health, so its record comes after.
    target.TeamSurvival.fill(true);
    target.CharData->NowStack = 10;
    target.CharData->NowHp = 10 * perStack;
    const auto shots = Attack(DollPiece(0), "WS01", {Hits(target, {perStack, perStack})});
    shots->DamageMode = 0;
    DollPiece(0).StartNoramlAction(shots);
    ASSERT_TRUE(Ends(DollPiece(0)));
    // Two shots of one member's health each bring ten members to eight, which still fill all eight
    // posts.
    EXPECT_EQ(LivingFigures(target), Piece::kFigureCount);

    // From eight members the first shot leaves seven. The second is worth three members and leaves
    // four by health, yet it fells one figure, so six figures stand for four members.
    const auto beyond = Attack(DollPiece(0), "WS01", {Hits(target, {perStack, 3 * perStack})});
    beyond->DamageMode = 0;
    DollPiece(0).StartNoramlAction(beyond);
    // The count of seven figures exists only between the two shots, so it is caught by polling;
    // after Ends it would be gone.
    ASSERT_TRUE(Driver::WaitUntil([&] { return LivingFigures(target) < Piece::kFigureCount; }, 30));
    EXPECT_EQ(LivingFigures(target), Piece::kFigureCount - 1) << "the hit to seven members fells one";
    ASSERT_TRUE(Ends(DollPiece(0)));
    EXPECT_EQ(LivingFigures(target), Piece::kFigureCount - 2) << "the rest of the second shot fells no one more";
  });
}

TEST(AnimStage, TheLastMemberTakesTheHitsWhereverItStands) {
  OnOpenStage([] {
    Piece& target = EnemyPiece(0);
    // Only the fourth post is filled; the entries not written here become false. One member with
    // one member's health matches that.
    target.TeamSurvival = {false, false, false, true};
    target.CharData->NowStack = 1;
    target.CharData->NowHp = target.CharData->HpPerStack;
    // Shots, each placed on a figure of its own.
    const auto shots = Attack(DollPiece(0), "WS01", {Hits(target, {1})});
    shots->DamageMode = 0;
    DollPiece(0).StartNoramlAction(shots);
    const auto reacts = [] {
      const auto& teams = Stage().TargetTeamList();
      // The half may still be empty or under construction while this is polled, so both lists are
      // checked before their first entry is read.
      if (teams.empty() || teams[0]->CurAnimList.empty()) return false;
      // The lone figure is entry 0 of CurAnimList although its post is number 3. Its hit reaction
      // runs on track 1, and the wait for it comes before Ends because it passes.
      return teams[0]->CurAnimList[0]->MyAnim->CurrentName(1).starts_with("underattack");
    };
    EXPECT_TRUE(Driver::WaitUntil(reacts, 30));
    ASSERT_TRUE(Ends(DollPiece(0)));
    EXPECT_EQ(LivingFigures(target), 1);

    // The killing shot fells that figure, not the empty first post.
    const auto kill = Attack(DollPiece(0), "WS01", {Hits(target, {target.CharData->NowHp})});
    kill->DamageMode = 0;
    DollPiece(0).StartNoramlAction(kill);
    ASSERT_TRUE(Ends(DollPiece(0)));
    EXPECT_FALSE(target.TeamSurvival[3]);
  });
}

TEST(AnimStage, MissesWithNoFallenMemberShowAtTheCentreAndFellNoOne) {
  OnOpenStage([] {
    Piece& target = EnemyPiece(0);
    // No post is empty, so a miss has nowhere else to land.
    target.TeamSurvival.fill(true);
    const int hp = target.CharData->NowHp;
    // Two hits of no damage leave the health as it was; the flags 2 and 3 set next are what turn
    // them into misses.
    DamageTargetInfo misses = Hits(target, {0, 0});
    misses.AtkFlagDetail = {2, 3};
    const auto shots = Attack(DollPiece(0), "WS01", {misses});
    shots->DamageMode = 0;
    shots->Atkflag = {0, 0, 2};
    DollPiece(0).StartNoramlAction(shots);
    std::vector<Node*> shown;
    const auto showing = [&] {
      shown.clear();
      for (auto* number : Stage().GetNode()->GetAllInChildren<DamageText_Mix>(Search::All)) {
        // A number at rest hangs under the buffer node, so any other parent means it is in use.
        // The list is emptied on each poll, which keeps numbers that have gone back out of it.
        if (number->GetNode()->Parent() != Stage().Buffer_Damage_Text.Get()) shown.push_back(number->GetNode());
      }
      return !shown.empty();
    };
    ASSERT_TRUE(Driver::WaitUntil(showing, 30));
    for (Node* number : shown) {
      EXPECT_TRUE(number->Require("Miss")->Require<SpriteRenderer>()->IsEnabled());
      // The number's position is relative to its parent, and half a unit to either side still
      // counts as the centre.
      EXPECT_LE(std::abs(number->LocalPosition().x), 0.5f) << "at the centre, not at a member's post";
    }
    ASSERT_TRUE(Ends(DollPiece(0)));
    EXPECT_EQ(LivingFigures(target), Piece::kFigureCount);
    EXPECT_EQ(target.CharData->NowHp, hp);
  });
}

// A record of thousands of hits plays only the first hundred, so it cannot hold the battle; the rest still count.
TEST(AnimStage, AnAttackOfThousandsOfHitsEndsSoonAndCountsThemAll) {
  OnOpenStage([] {
    Piece& target = EnemyPiece(0);
    const int hp = target.CharData->NowHp;
    std::vector<int> damage(5000, 0);
    // The only damage sits in the last of the 5000 hits, far beyond those that are played, so a
    // loss of exactly 1 proves that the unplayed hits are applied too.
    damage.back() = 1;
    const auto shots = Attack(DollPiece(0), "WS01", {Hits(target, damage)});
    shots->DamageMode = 0;
    DollPiece(0).StartNoramlAction(shots);
    ASSERT_TRUE(Ends(DollPiece(0)));
    EXPECT_EQ(target.CharData->NowHp, hp - 1);
  });
}

TEST(AnimStage, TargetsBeyondTheSixthAreNotShownButAreHurtAndDie) {
  OnOpenStage([] {
    std::vector<DamageTargetInfo> targets;
    // Two enemies take turns to fill the six places (0, 1, 0, 1, 0, 1) with harmless hits, so the
    // seventh entry is the first to name enemy 2.
    for (int index = 0; index < 6; ++index) targets.push_back(Hits(EnemyPiece(index % 2), {0}));
    // Held by reference because this unit dies, after which its index may belong to another.
    Piece& seventh = EnemyPiece(2);
    targets.push_back(Hits(seventh, {seventh.CharData->NowHp}));
    DollPiece(0).StartNoramlAction(Attack(DollPiece(0), "WS01", targets));
    ASSERT_TRUE(Ends(DollPiece(0)));
    EXPECT_EQ(Stage().TargetTeamList().size(), 6u);
    EXPECT_EQ(seventh.CharData->NowHp, 0);
    EXPECT_TRUE(seventh.isDeath);
  });
}

// The units already on the stage act again without static or wait; a new actor's half alone is rebuilt behind its
// static, and the target's team is kept.
TEST(AnimStage, OnlyAHalfWhoseUnitChangedIsRebuilt) {
  OnOpenStage([] {
    // Shared, so that a callback which comes late still has a flag to write to after the lambda
    // that made it has returned.
    const auto begun = std::make_shared<bool>(false);
    const auto stage = [&](Piece& actor, Piece& target) {
      *begun = false;
      Stage().SetAnimScene(0, nullptr, Attack(actor, "WS01", {Hits(target, {0})}), nullptr,
                           {nullptr, [begun] { *begun = true; }});
    };
    stage(DollPiece(0), EnemyPiece(0));
    Driver::Wait(1);
    ASSERT_TRUE(*begun);
    // Keeps the team object itself, for the comparison of identity at the end.
    const Ref<AnimTeam> target = Stage().TargetTeamList().at(0);
    stage(DollPiece(0), EnemyPiece(0));
    Driver::Wait(0.05f);
    EXPECT_TRUE(*begun) << "nothing changed, so nothing waits";
    // Now only the attacker differs. The scene must not have begun after 0.3 and must have begun
    // after 0.8, which brackets the static.
    stage(DollPiece(1), EnemyPiece(0));
    Driver::Wait(0.3f);
    EXPECT_FALSE(*begun) << "the new actor's half shows static first";
    Driver::Wait(0.5f);
    ASSERT_TRUE(*begun);
    EXPECT_EQ(Stage().AttackTeam()->PieceData.Get(), &DollPiece(1));
    ASSERT_EQ(Stage().TargetTeamList().size(), 1u);
    // The same object, not merely a new team for the same piece: a rebuilt half would pass the
    // check on PieceData but fail here.
    EXPECT_EQ(Stage().TargetTeamList()[0].Get(), target.Get());
    EXPECT_EQ(Stage().TargetTeamList()[0]->PieceData.Get(), &EnemyPiece(0));
  });
}

TEST(AnimStage, ActionsEndAlthoughThereIsNothingToPlay) {
  OnOpenStage([] {
    bool hasCalledBack = false;
    // The stage was opened without any units, so there is no team to play this on, yet the
    // callback must come or its caller would wait for good.
    Stage().PlaySingleAnim(&EnemyPiece(1), "transform", "marchT", {nullptr, [&] { hasCalledBack = true; }});
    EXPECT_TRUE(Driver::WaitUntil([&] { return hasCalledBack; })) << "a unit without a team on the stage";

    // The shared table is edited in place, so the change is seen by whoever is given the same
    // table later.
    const auto table = std::const_pointer_cast<FX_Info>(ResMgr::GetFX_Info(DollPiece(0).CharData->ArmsId));
    // Two ways to have nothing to play: WT01 keeps an entry that holds no more than its name, and
    // WD01 has no entry because the list was replaced. In both cases the 3 damage must still be
    // applied.
    table->Skill_Info = {{.Skill_ID = "WT01"}};
    for (const char* skillId : {"WT01", "WD01"}) {
      const int hp = EnemyPiece(0).CharData->NowHp;
      DollPiece(0).StartNoramlAction(Attack(DollPiece(0), skillId, {Hits(EnemyPiece(0), {3})}));
      ASSERT_TRUE(Ends(DollPiece(0))) << skillId;
      EXPECT_EQ(EnemyPiece(0).CharData->NowHp, hp - 3) << skillId;
    }
  });
}

// Doll 0 charges enemy 0: her blow deals `dealt`, the answer `taken`.
void StartMelee(int dealt, int taken) {
  // Both records are built before the charge, so each side's remaining health is worked out from
  // its health at the start, whatever the other blow does.
  Piece& attacker = DollPiece(0);
  Piece& defender = EnemyPiece(0);
  attacker.StartSpecialMode(AnimStage::kMeleeAction, Attack(attacker, "CM001", {Hits(defender, {dealt})}),
                            Attack(defender, "CM001", {Hits(attacker, {taken})}));
}

TEST(AnimStage, AMeleeEndsWhicheverSideWins) {
  OnOpenStage([] {
    // The round the doll wins comes first, so that she is alive to charge again. The enemy is
    // looked up anew in each round, since the first one dies.
    for (const bool attackerWins : {true, false}) {
      Piece& attacker = DollPiece(0);
      Piece& defender = EnemyPiece(0);
      // The winner is hurt as well: the doll loses one member's health in her winning round, so
      // she needs more than one member to live through it. In the other round her blow takes 1 and
      // the answer takes all she has.
      StartMelee(attackerWins ? defender.CharData->NowHp : 1,
                 attackerWins ? attacker.CharData->HpPerStack : attacker.CharData->NowHp);
      ASSERT_TRUE(Ends(attacker));
      EXPECT_EQ(defender.isDeath, attackerWins);
      EXPECT_EQ(attacker.isDeath, !attackerWins);
    }
  });
}

TEST(AnimStage, TheFirstTargetDecidesWhichBackgroundsShow) {
  struct Case {
    std::vector<int> enemies;
    int holdingEnemy;
    bool front, back;
  };
  // Enemies 0 to 2 are on the ground, 3 and 4 in the sky. A lone ground unit stands before the background of its
  // pose, several before both; a sky unit before the front one alone, whatever follows it.
  OnOpenStage([] {
    // A holdingEnemy of -1 matches no index, so nobody holds. In the last case enemy 0 has the
    // pose that showed the back layer the round before, but the sky unit ahead of it decides.
    for (const Case& each :
         {Case{{0}, -1, true, false}, {{0, 1}, -1, true, true}, {{0}, 0, false, true}, {{3, 0}, 0, true, false}}) {
      std::vector<DamageTargetInfo> targets;
      for (const int index : each.enemies) {
        // Written for each target in every round, so a pose left by an earlier case cannot leak
        // into the next.
        EnemyPiece(index).MyPose = index == each.holdingEnemy ? 2 : 1;
        // Hits of no damage keep the enemies alive, so the indices mean the same units in all four
        // cases.
        targets.push_back(Hits(EnemyPiece(index), {0}));
      }
      DollPiece(0).StartNoramlAction(Attack(DollPiece(0), "WS01", targets));
      ASSERT_TRUE(Ends(DollPiece(0)));
      const auto& backgrounds = Stage().Backgrounds(true);
      EXPECT_EQ(backgrounds.at(0)->IsVisible(), each.front) << each.enemies.size() << " " << each.holdingEnemy;
      EXPECT_EQ(backgrounds.at(1)->IsVisible(), each.back) << each.enemies.size() << " " << each.holdingEnemy;
    }
  });
}

TEST(AnimStage, EveryNumberOfAnAreaAttackTakesTheFirstTargetsFlag) {
  OnOpenStage([] {
    DamageTargetInfo critical = Hits(EnemyPiece(0), {5});
    // Only the first target is marked critical. The second keeps the plain zero from Hits, so its
    // number can show the mark only by taking it over.
    critical.AtkFlagDetail = {1};
    DollPiece(0).StartNoramlAction(Attack(DollPiece(0), "WS01", {critical, Hits(EnemyPiece(1), {5})}));
    std::vector<Node*> shown;
    const auto showing = [&] {
      shown.clear();
      for (auto* number : Stage().GetNode()->GetAllInChildren<DamageText_Mix>(Search::All)) {
        if (number->GetNode()->Parent() != Stage().Buffer_Damage_Text.Get()) shown.push_back(number->GetNode());
      }
      // Waits for both numbers at once; with one alone the check below could pass without the
      // second target's.
      return shown.size() == 2;
    };
    ASSERT_TRUE(Driver::WaitUntil(showing, 30));
    for (Node* number : shown) EXPECT_TRUE(number->Require("Critical")->Require<SpriteRenderer>()->IsEnabled());
    ASSERT_TRUE(Ends(DollPiece(0)));
  });
}

// The numbers of the action's end, out of their pool while they show.
std::vector<Node*> ShownNumbers() {
  // The same test by parent as for the hit numbers, but for another component with a buffer of its
  // own.
  std::vector<Node*> shown;
  for (auto* number : Stage().GetNode()->GetAllInChildren<DamageText>(Search::All)) {
    if (number->GetNode()->Parent() != Stage().Buffer_Number.Get()) shown.push_back(number->GetNode());
  }
  return shown;
}

// Of the two blows of a melee, the number shown is the winner's, whichever side charged.
TEST(AnimStage, AMeleeShowsTheDamageOfTheWinningSide) {
  OnOpenStage([] {
    for (const bool attackerWins : {true, false}) {
      Piece& attacker = DollPiece(0);
      const int dealt = attackerWins ? EnemyPiece(0).CharData->NowHp : 1;
      const int taken = attackerWins ? 1 : attacker.CharData->NowHp;
      // The losing blow is always 1, a single digit, and the winning one is a whole unit's health.
      // The count of digits therefore tells them apart, provided the winner's has at least two, as
      // asserted next.
      const std::string winning = std::to_string(attackerWins ? dealt : taken);
      ASSERT_GT(winning.size(), 1u);
      // Numbers of the round before must be back in their buffer, or they would be counted with
      // this round's.
      ASSERT_TRUE(Driver::WaitUntil([] { return ShownNumbers().empty(); }, 30));
      StartMelee(dealt, taken);
      size_t digits = 0;
      const auto shown = [&] {
        const std::vector<Node*> numbers = ShownNumbers();
        if (numbers.size() != 1) return false;
        digits = 0;
        for (auto* image : numbers[0]->GetAllInChildren<Image>(Search::All))
          digits += image->GetNode()->Name() == "Text_ImageList" && image->IsEnabled();
        return digits > 0;
      };
      ASSERT_TRUE(Driver::WaitUntil(shown, 60)) << attackerWins;
      EXPECT_EQ(digits, winning.size()) << attackerWins;
      ASSERT_TRUE(Ends(attacker));
    }
  });
}

TEST(AnimStage, ATargetWhoseCellIsHiddenShowsNoNumber) {
  OnOpenStage([] {
    DollPiece(0).StartNoramlAction(Attack(DollPiece(0), "WS01", {Hits(EnemyPiece(0), {5}), Hits(EnemyPiece(1), {5})}));
    const auto hit = [] {
      const auto& teams = Stage().TargetTeamList();
      return teams.size() == 2 && !teams[0]->CurAnimList.empty() &&
             teams[0]->CurAnimList[0]->MyAnim->CurrentName(1).starts_with("underattack");
    };
    ASSERT_TRUE(Driver::WaitUntil(hit, 30));
    // The order matters: the cell is hidden once the hit has landed and before the numbers appear,
    // so that it is already hidden when they are handed out.
    Stage().FirstImage(true)->SetActive(false);
    ASSERT_TRUE(Driver::WaitUntil([] { return !ShownNumbers().empty(); }, 30));
    // Leaves time for a second number that comes slightly later, which would otherwise escape the
    // count.
    Driver::Wait(0.2f);
    EXPECT_EQ(ShownNumbers().size(), 1u) << "only the second target's";
    ASSERT_TRUE(Ends(DollPiece(0)));
  });
}

TEST(AnimStage, ASingleAnimationBringsItsHiddenTeamBackIntoView) {
  OnOpenStage([] {
    // The area attack leaves the grid in place for the single animation that follows it.
    Stage().isChangeWait = 1;
    DollPiece(0).StartNoramlAction(Attack(DollPiece(0), "WS01", {Hits(EnemyPiece(0), {1}), Hits(EnemyPiece(1), {1})}));
    ASSERT_TRUE(Ends(DollPiece(0)));
    const Ref<AnimTeam> second = Stage().TargetTeamList().at(1);
    // Uses the motion the figure is playing already, which is sure to exist for this unit.
    const std::string motion = second->CurAnimList.at(0)->MyAnim->CurrentName(0);
    bool hasCalledBack = false;
    Stage().PlaySingleAnim(&EnemyPiece(1), motion, "", {nullptr, [&] { hasCalledBack = true; }});
    // Visibility is awaited before the callback, since the team has to be in view while the
    // animation plays and not just at its end.
    ASSERT_TRUE(Driver::WaitUntil([&] { return second->IsVisible(); }, 30));
    EXPECT_FALSE(Stage().TargetTeamList().at(0)->IsVisible()) << "the other cells are closed";
    EXPECT_TRUE(Driver::WaitUntil([&] { return hasCalledBack; }, 30));
  });
}

TEST(AnimStage, AnActionWithoutTargetsOfASkyUnitKeepsBothLayersInView) {
  OnOpenStage([] {
    Piece& sky = DollPiece(4);
    // The test means nothing with a ground unit, so a changed line-up stops it here.
    ASSERT_TRUE(sky.IsSky());
    sky.StartNoramlAction(Attack(sky, "WS01", {}));
    ASSERT_TRUE(Ends(sky));
    // Lets a shift of the field that follows the action finish before its height is read.
    Driver::Wait(0.5f);
    EXPECT_EQ(Stage().GetNode()->GetInChildren<Mini_Stage>(Search::All)->GetNode()->AnchoredPosition().y, 0);
  });
}

TEST(AnimStage, AUnitsCardInTheSimpleModeClosesOnlyTheOtherSidesAreaCard) {
  OnOpenStage([] {
    BattleEasyAnim& easy = *BattleScene::Instance->MyEasyAnim;
    const auto areas = easy.GetNode()->GetAllInChildren<BattleEasyAnim_AOE>(Search::All);
    ASSERT_EQ(areas.size(), 2u);
    easy.ShowEasyMode(true);
    easy.ShowAoeCard({&DollPiece(0), &DollPiece(1)});
    easy.ShowAoeCard({&EnemyPiece(0), &EnemyPiece(1)});
    // An enemy's card takes the place where the player's area card may stay no longer, while the
    // area card of the enemy's own side is left open.
    easy.ShowPieceInfo(&EnemyPiece(2), false);
    Driver::Wait(0.5f);
    EXPECT_FALSE(areas[0]->IsVisible()) << "the player's area card";
    EXPECT_TRUE(areas[1]->IsVisible()) << "the enemy's area card";
  });
}

// A unit's card in the simple mode: its bar turns low below 30 % only, its shot kind's icon is the nearest there is,
// and an area card shows as many small cards as there are targets.
TEST(AnimStage, TheSimpleModesCardsKeepTheirBoundaries) {
  OnOpenStage([] {
    BattleEasyAnim& easy = *BattleScene::Instance->MyEasyAnim;
    easy.ShowEasyMode(true);
    Piece& enemy = EnemyPiece(0);
    const auto singles = easy.GetNode()->GetAllInChildren<BattleEasyAnim_Single>(Search::All);
    ASSERT_EQ(singles.size(), 2u);
    const Image& bar = *singles[1]->GetNode()->FindDeep("HP_Bar_Cur")->Require<Image>();
    // Full health is set to 100, so the argument reads as a percentage. The colour is returned by
    // value because the next call changes the same bar.
    const auto colourAt = [&](int hp) {
      enemy.CharData->FullHp = 100;
      enemy.CharData->NowHp = hp;
      easy.ShowPieceInfo(&enemy, false);
      return bar.GetColor();
    };
    // Three colours are told apart: full at 100, damaged at 60 and still at 30, low from 29 down.
    const Color damaged = colourAt(60);
    EXPECT_EQ(colourAt(30), damaged) << "30 % is not below 30 %";
    EXPECT_NE(colourAt(29), damaged);
    EXPECT_NE(colourAt(100), damaged);
    EXPECT_NE(colourAt(100), colourAt(29));

    Piece& doll = DollPiece(0);
    const Image& job = *singles[0]->GetNode()->FindDeep("Character_Job")->Require<Image>();
    // Kinds outside the icons' range are drawn to its nearest end: 5 becomes 3 and -1 becomes 0.
    for (const auto& [kind, icon] : {std::pair{5, "BulletType_3"}, std::pair{-1, "BulletType_0"}}) {
      easy.CloseInfo();
      doll.CharData->BulletType = kind;
      easy.ShowPieceInfo(&doll, false);
      EXPECT_EQ(job.GetSprite(), ResMgr::GetIcon(icon)) << kind;
    }

    easy.ShowAoeCard({&EnemyPiece(0), &EnemyPiece(1), &EnemyPiece(2)});
    const auto areas = easy.GetNode()->GetAllInChildren<BattleEasyAnim_AOE>(Search::All);
    ASSERT_EQ(areas.size(), 2u);
    const auto smallCards = areas[1]->GetNode()->GetAllInChildren<BattleEasyAnim_AOE_Card>(Search::All);
    const auto shown = std::ranges::count_if(smallCards, [](auto* card) { return card->IsVisible(); });
    EXPECT_EQ(shown, 3);
    // Without spare cards the count of three would hold even if every card were simply left on.
    EXPECT_GT(smallCards.size(), 3u) << "some are left hidden";
  });
}

TEST(AnimStage, TheTimeLinesLaterPointsDrawOverTheEarlierOnes) {
  OnOpenStage([] {
    const Node& strip = *BattleScene::Instance->MyTimeLine->GetNode()->FindDeep("Pattern")->Parent();
    std::vector<float> places;
    for (const Node* child : strip.Children()) {
      // The strip also holds nodes that are not points, and inactive ones; neither says anything
      // about the order.
      if (child->Get<TimeLine_Point>() && child->IsActive()) places.push_back(child->AnchoredPosition().x);
    }
    ASSERT_GE(places.size(), 2u);
    // Looks for a neighbour that does not lie further along than the one before it. Places 10, 20,
    // 40 pass; 10, 40, 20 fails, and so does 10, 20, 20, since equal places are not allowed
    // either.
    EXPECT_TRUE(std::ranges::adjacent_find(places, std::greater_equal<>()) == places.end())
        << "drawing order follows the strip";
  });
}

TEST(AnimStage, ATimeLinePointsFrameGoesWithItsPortraitsKind) {
  OnOpenStage([] {
    const Node& pattern = *BattleScene::Instance->MyTimeLine->GetNode()->FindDeep("Pattern");
    // Makes a throwaway point for the piece with the given arms and returns its frame's colour.
    // The colour is copied before DestroyNow takes the node away, and the piece keeps the arms it
    // was given.
    const auto frameOf = [&](Piece& piece, const std::string& armsId) {
      piece.CharData->ArmsId = armsId;
      auto* point = pattern.Clone(pattern.Parent())->Require<TimeLine_Point>();
      point->SetPoint(&piece);
      const Color colour = point->GetNode()->FindDeep("Frame")->Require<Image>()->GetColor();
      point->GetNode()->DestroyNow();
      return colour;
    };
    Piece& enemy = EnemyPiece(0);
    const std::string enemyArms = enemy.CharData->ArmsId, dollArms = DollPiece(0).CharData->ArmsId;
    ASSERT_TRUE(dollArms.starts_with("ARM"));
    const Color dolls = frameOf(DollPiece(0), dollArms), enemies = frameOf(enemy, enemyArms);
    EXPECT_NE(dolls, enemies);
    // The piece is still an enemy and only its arms id has changed, so the frame goes by the id
    // and not by the side.
    EXPECT_EQ(frameOf(enemy, dollArms), dolls) << "a doll on the enemy's side";
    // Called for its side effect: it gives the enemy its own arms back.
    frameOf(enemy, enemyArms);
  });
}

TEST(AnimStage, OnlyTheNamedShotEventsLandAHit) {
  // Accepted are the bare name and the suffixes 1 to 10. 0 and 11 lie just outside, 01 shows that
  // reading the suffix as a number would not do, and shooter that a matching start is not enough.
  const std::vector<std::pair<std::string, bool>> cases{{"shoot", true},    {"shoot1", true},   {"shoot10", true},
                                                        {"shoot0", false},  {"shoot11", false}, {"shoot01", false},
                                                        {"shooter", false}, {"AA", false}};
  for (const auto& [name, isShot] : cases) EXPECT_EQ(MySpineAnime::IsShotEvent(name), isShot) << name;
}

}  // namespace
}  // namespace velkars
