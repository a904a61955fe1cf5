/*
 * Edits a received list of rounds in place: cuts what follows the deciding hit, drops unusable
 * buffs and lifts out buffs by trigger. The functions share no state, but they change actions and
 * records behind shared pointers, so other holders of a round see the result.
 */
#include "battle/core/RoundPreparation.h"

#include <algorithm>

#include "model/skill/Buff.h"

namespace velkars {
namespace {

bool MarkIfHit(BattleRecord& record) {
  if (auto* damage = record.As<BattleDamageInfo>()) return damage->isOver = true;
  if (auto* bleed = record.As<HpBuffBleedInfo>()) return bleed->isOver = true;
  return false;
}

// Answers whether a hit was met.
bool TrimActions(BattleActions& actions) {
  // Walking from the back makes the first hit found the last one; whatever followed it has been
  // popped by then.
  for (; !actions.empty(); actions.pop_back()) {
    for (auto& records = actions.back()->ActionObjects; !records.empty(); records.pop_back()) {
      if (MarkIfHit(*records.back())) return true;
    }
  }
  return false;
}

bool IsBrokenBuff(const std::shared_ptr<BattleRecord>& record) {
  const auto* info = record->As<BattleBuffInfo>();
  if (!info) return false;
  if (info->TargetTag.empty() || !info->buff) return true;
  const Buff& buff = *info->buff;
  return buff.icon.empty() || buff.icon.size() != buff.buffName.size() || std::ranges::count(buff.icon, "") > 0;
}

}  // namespace

void TrimAfterLastHit(BattleRounds& rounds) {
  if (rounds.empty() || !EndsBattle(*rounds.back())) return;
  // The closing round stays as it is. With hit, no hit, win, the middle round is emptied and
  // erased, then the first is cut behind its hit.
  while (rounds.size() > 1 && !TrimActions(rounds[rounds.size() - 2]->BattleActionDatas))
    rounds.erase(rounds.end() - 2);
}

void RemoveBrokenBuffs(const BattleRounds& rounds) {
  for (const auto& phase : rounds) {
    for (const auto& action : phase->BattleActionDatas) std::erase_if(action->ActionObjects, IsBrokenBuff);
  }
}

void MoveBuffsOut(const BattleActions& actions, int triggerType, std::vector<std::shared_ptr<BattleRecord>>& taken) {
  const auto matches = [triggerType](const std::shared_ptr<BattleRecord>& record) {
    const auto* buff = record->As<BattleBuffInfo>();
    return buff && buff->TriggerType == triggerType;
  };
  for (const auto& action : actions) {
    // Copying has to come before erasing; `taken` keeps the order of play.
    std::ranges::copy_if(action->ActionObjects, std::back_inserter(taken), matches);
    std::erase_if(action->ActionObjects, matches);
  }
}

}  // namespace velkars
