/*
 * Checks how a battle's records are prepared for replay and how the estimates shown for a fight
 * are computed. The replay tests build rounds as phases holding actions, which hold records, and
 * let the preparation functions edit them in place. The estimate tests call static functions of
 * BattleScene on bare pieces, so no battle scene has to be opened.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleScene.h"
#include "battle/core/RoundPreparation.h"
#include "battle/field/Piece.h"

namespace velkars {
namespace {

using Records = std::vector<std::shared_ptr<BattleRecord>>;

// Each inner list becomes one action, in the given order; without lists the phase has no actions,
// as the loss phases below.
std::shared_ptr<BattlePhaseRound> MakePhase(int id, std::vector<Records> actions = {}) {
  auto phase = std::make_shared<BattlePhaseRound>();
  phase->Phaseid = id;
  for (Records& records : actions) phase->BattleActionDatas.emplace_back(new BattlePhaseAction)->SetAction(records);
  return phase;
}

// The record only points at the buff, so the buff must outlive it; null is accepted here to build
// a broken record.
std::shared_ptr<BattleBuffInfo> BuffRecord(const Buff* buff, std::vector<int> targets, int trigger = 0) {
  auto record = std::make_shared<BattleBuffInfo>();
  record->buff = buff;
  record->TargetTag = std::move(targets);
  record->TriggerType = trigger;
  return record;
}

TEST(RoundPreparation, EndsTheReplayOnTheLastHitOnlyWhenTheBattleEnds) {
  const auto first = std::make_shared<BattleDamageInfo>();
  const auto last = std::make_shared<HpBuffBleedInfo>();
  const auto idle = std::make_shared<BattleSkillInfo>();
  // The last hit lies in the middle of the second action, with idle records, an idle action and an
  // idle phase after it, so every level has something to cut.
  BattleRounds rounds{MakePhase(1, {{first}, {idle, last, idle}, {idle}}), MakePhase(2, {{idle}})};
  TrimAfterLastHit(rounds);
  EXPECT_EQ(rounds.size(), 2u);
  EXPECT_FALSE(last->isOver);

  // The loss phase marks the battle as ended. The second action is now cut to {idle, last}, the
  // third goes, and only the final hit is flagged as over.
  rounds.push_back(MakePhase(BattlePhaseRound::kLossPhase));
  TrimAfterLastHit(rounds);
  ASSERT_EQ(rounds.size(), 2u);
  ASSERT_EQ(rounds[0]->BattleActionDatas.size(), 2u);
  EXPECT_EQ(rounds[0]->BattleActionDatas[1]->ActionObjects, (Records{idle, last}));
  EXPECT_TRUE(last->isOver);
  EXPECT_FALSE(first->isOver);

  // With no hit to end on, two phases still shrink to one.
  BattleRounds stalemate{MakePhase(1, {{idle}}), MakePhase(BattlePhaseRound::kLossPhase)};
  TrimAfterLastHit(stalemate);
  EXPECT_EQ(stalemate.size(), 1u);
}

TEST(RoundPreparation, DropsBrokenBuffsAndSetsStartBuffsAside) {
  Buff sound, blankIcon, uneven;
  sound.buffName = blankIcon.buffName = uneven.buffName = {"name"};
  sound.icon = {"icon"};
  blankIcon.icon = {""};
  uneven.icon = {"one", "two"};
  const auto plain = BuffRecord(&sound, {1});
  const auto atStart = BuffRecord(&sound, {1}, BattleBuffInfo::kAtEnemyPhase);
  // The two broken records in front are neighbours, so a removal that skips the entry after an
  // erased one would leave the second behind.
  const BattleRounds rounds{MakePhase(1, {{BuffRecord(&sound, {}), BuffRecord(nullptr, {1}), atStart,
                                           BuffRecord(&blankIcon, {1}), plain, BuffRecord(&uneven, {1})}})};
  RemoveBrokenBuffs(rounds);
  Records taken;
  MoveBuffsOut(rounds[0]->BattleActionDatas, BattleBuffInfo::kAtEnemyPhase, taken);
  EXPECT_EQ(taken, Records{atStart});
  EXPECT_EQ(rounds[0]->BattleActionDatas[0]->ActionObjects, Records{plain});
}

TEST(BattleEstimates, ReadsBuffValues) {
  BattleCharInfo unit;
  unit.Armor = 40;
  // With armour 40, "-armor*0.5" gives -20. An unknown name counts as 1, so "other*3" is 3; a
  // second product sign yields 0, and -7.9 is cut towards zero.
  const std::pair<const char*, int> cases[] = {{"-armor*0.5", -20}, {"*0.5", 0},  {"other*3", 3}, {"1*2*3", 0},
                                               {"15", 15},          {"-7.9", -7}, {"", 0},        {"words", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(BattleScene::GetBuffValue(text, unit), value) << text;
}

// A doll and an enemy of one stack each, armoured 100, with plain melee.
void MakeDuel(Piece& doll, Piece& enemy) {
  for (Piece* piece : {&doll, &enemy}) {
    piece->CharData = std::make_shared<BattleCharInfo>();
    BattleCharInfo& unit = *piece->CharData;
    unit.CharType = unit.NowStack = 1;
    unit.SkillMeleeValue = 1;
    unit.Armor = 100;
  }
}

TEST(BattleEstimates, FollowTheUnitsStats) {
  Piece doll, enemy;
  MakeDuel(doll, enemy);
  for (Piece* piece : {&doll, &enemy}) {
    BattleCharInfo& unit = *piece->CharData;
    unit.NowHp = unit.PowerAG = unit.Hit = unit.Dodge = unit.AP = 100;
  }
  EXPECT_NEAR(BattleScene::Calculation_MingZhong(doll, enemy), 0.7f, 1e-4);
  doll.CharData->Hit = enemy.CharData->Dodge = 0;
  EXPECT_EQ(BattleScene::Calculation_MingZhong(doll, enemy), 0.1f);

  // With armour 100 the penetration reads as a percentage; the pairs 54 and 55, 99 and 100 pin
  // where the factor steps up. The loop leaves AP at 100 for the melee cases.
  for (const auto& [penetration, factor] : {std::pair{54, 0.2f}, {55, 0.45f}, {70, 0.7f}, {99, 0.9f}, {100, 1.1f}}) {
    doll.CharData->AP = penetration;
    EXPECT_EQ(BattleScene::Calculation_ZhuangJia(doll, enemy), factor) << penetration;
  }
  for (const auto& [resistance, level] : {std::pair{9999, 3}, {19999, 2}, {20000, 1}}) {
    // All four entries get the same value, so the result does not depend on which of them is read.
    enemy.BaseArmorResistancestr.assign(4, resistance);
    EXPECT_EQ(BattleScene::Calculation_Melee(doll, enemy), level) << resistance;
  }
}

// The products are of 32-bit floats, so their order decides a level at its bound: here the attacker's output falls
// one step short of twice the target's.
TEST(BattleEstimates, MultiplyTheMeleeOutputsInTheFormulasOrder) {
  Piece doll, enemy;
  MakeDuel(doll, enemy);
  doll.CharData->AP = 100;
  // In exact numbers, 2958 * 428 * 1.1 * 1.11 * 0.71 * 0.93 is about 1020701.85, against 1020702
  // for twice 2551755 * 0.2.
  doll.CharData->NowHp = 2958;
  doll.CharData->PowerAG = 428;
  enemy.CharData->NowHp = 2551755;
  enemy.CharData->PowerAG = 1;
  enemy.BaseArmorResistancestr.assign(4, 10000);
  Buff boost, guard;
  // Types and values pair up by index. The 11 and -29 act as separate factors; added into one
  // factor of 0.82 they would lift the output above the bound.
  boost.effectType = {"damageValue", "damagePlus"};
  boost.effectValue = {"11", "-29"};
  guard.effectType = {"damageReduction"};
  guard.effectValue = {"7"};
  doll.BuffList = {boost};
  enemy.BuffList = {guard};
  EXPECT_EQ(BattleScene::Calculation_Melee(doll, enemy), 2);
}

}  // namespace
}  // namespace velkars
