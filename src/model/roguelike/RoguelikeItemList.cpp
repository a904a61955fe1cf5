/*
 * Turns a choice or a settlement into the one ItemList shape that the reward views draw. Both
 * methods fill a fresh list and return it by value, so the source stays as it was.
 */
#include "model/roguelike/RoguelikeItemList.h"

#include "model/roguelike/RoguelikeEvents.h"
#include "model/roguelike/RoguelikeRewards.h"

namespace velkars {

ItemList ItemList::SetDataForChoice(const RoguelikeMapChoice& choice) {
  ItemList list;
  list.BaseResource = choice.BaseResourceReward[0];
  // One count for each mention, so an id listed twice ends at 2. Equipment adds to the same map.
  for (const std::string& id : choice.EventKeyItemReward[0]) list.ItemInnerDic[id] += 1;
  for (const auto& [id, count] : choice.EquipmentIDReward[0]) list.ItemInnerDic[id] += count;
  list.List_Job = choice.JobIDReward[0];
  // The size test matters: resize(1) on an empty row would add a job 0.
  if (list.List_Job.size() > 1) list.List_Job.resize(1);
  list.RandomChar = !choice.CharReward.empty() && choice.CharReward[0] > 0;
  list.OutResource = choice.OutResourceReward[0];
  list.ItemOutDic = choice.OutItemReward[0];
  return list;
}

ItemList ItemList::SetDataForSettlement(const RoguelikeSettlement& settlement) {
  ItemList list;
  // The positions carry the meaning here, in the order that RoguelikeMap::ReduceBaseResource also
  // uses.
  list.BaseResource = {settlement.Part, settlement.BuildingMaterial, settlement.Victory, settlement.Railway,
                       settlement.CmdMaterial};
  list.ItemInnerDic = settlement.ItemInnerDic;
  list.CharInnerList = settlement.CharInnerList;
  list.OutResource = {settlement.BaseStamina, settlement.HighStamina, settlement.Gold,      settlement.IntenCoin,
                      settlement.BulidCoin,   settlement.Token,       settlement.TokenMoney};
  list.ItemOutDic = settlement.ItemOutDic;
  return list;
}

}  // namespace velkars
