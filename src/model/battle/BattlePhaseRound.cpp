/*
 * Turns the server's replay into rounds, each holding the units' stats, the acting order and two
 * action lists, one for moves and one for combat. Rounds, actions and records keep the order in
 * which they were sent.
 */
#include "model/battle/BattlePhaseRound.h"

#include "model/RowLists.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

std::shared_ptr<BattlePhaseAction> ReadAction(const Json& object) {
  const auto action = std::make_shared<BattlePhaseAction>();
  action->AtkerTag = object.Int("attackid");
  action->MPS = object.Int("mps");
  action->ActionType = object.Int("action");
  action->State = object.Int("state");
  for (const Json& data : object.at("datas").Items()) {
    // A record of an unknown kind comes back null and is dropped, so ActionObjects holds no null
    // and may be shorter than "datas".
    if (auto record = BattleRecord::NewActionDataFromJson(data)) action->ActionObjects.push_back(std::move(record));
  }
  return action;
}

std::shared_ptr<BattlePhaseRound> ReadRound(const Json& object) {
  const auto round = std::make_shared<BattlePhaseRound>();
  round->Roundid = object.Int("rounds");
  round->Phaseid = object.Int("phases");
  round->isPlayerData = object.Int("isPlayer");
  round->MP = object.Int("mp");
  round->AiType = object.IntOr("aiType");
  // The stats are optional; without them the list stays empty.
  if (const Json* natures = object.FindFilled("battleActorNatures")) {
    for (const Json& nature : natures->Items())
      round->BattleActorNatures.push_back(BattleActorNature::NewInfoFromJson(nature));
  }
  // Counted as text first, so the tags are parsed as numbers only when there are at least two; a
  // lone tag leaves Tagids empty.
  if (row::TextList(object, "tagids").size() >= 2) round->Tagids = row::IntList(object, "tagids");
  round->MoveActionDatas = BattlePhaseAction::NewActionsFromJson(object.at("actionMove"));
  round->BattleActionDatas = BattlePhaseAction::NewActionsFromJson(object.at("actionBattle"));
  return round;
}

}  // namespace

// A blank value gives an empty list without being walked as rows.
std::vector<std::shared_ptr<BattlePhaseAction>> BattlePhaseAction::NewActionsFromJson(const Json& actions) {
  std::vector<std::shared_ptr<BattlePhaseAction>> result;
  if (!actions.IsBlank()) ForEachRow(actions, [&](const Json& action) { result.push_back(ReadAction(action)); });
  return result;
}

std::vector<std::shared_ptr<BattlePhaseRound>> BattlePhaseRound::NewRoundFromJson(const Json& rounds) {
  std::vector<std::shared_ptr<BattlePhaseRound>> result;
  ForEachRow(rounds, [&](const Json& round) { result.push_back(ReadRound(round)); });
  return result;
}

}  // namespace velkars
