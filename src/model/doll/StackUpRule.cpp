/*
 * Judges whether a doll can take her next command level, from the game config, the campaign event
 * and the player's gold and items, and changes none of them. Gates are indexed by the current
 * level, but prices and items are asked for at the level after it.
 */
#include "model/doll/StackUpRule.h"

#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/config/GameConfig.h"
#include "model/doll/Doll.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars::StackUpRule {

namespace {

const GameConfig& Config() { return *BaseDataLibrary::Instance().GameConfig; }

// Also keeps a negative level from becoming an index below.
bool IsGated(const Doll& doll) { return doll.CmdLevel == 0 || doll.CmdLevel == 1; }

}  // namespace

Price NextPrice(const Doll& doll) {
  Price price;
  const auto* amounts = doll.CharCmd.GetPriceReq(doll.CmdLevel + 1);
  if (!amounts) return price;
  for (int slot = 0; slot < static_cast<int>(amounts->size()); ++slot) {
    // The loop runs on after a hit, so amounts of 0, 200, 0, 50 give slot 3 and amount 50.
    if ((*amounts)[slot] != 0) price = {slot, (*amounts)[slot]};
  }
  return price;
}

const std::string* GateEventId(const Doll& doll) {
  const auto& events = Config().CharCmdCampaigneventReq;
  if (!IsGated(doll) || doll.CmdLevel >= static_cast<int>(events.size())) return nullptr;
  return &events[doll.CmdLevel];
}

CampaignEvent* GateEvent(const Doll& doll) {
  const std::string* id = GateEventId(doll);
  return id ? GameMainModel::Instance().CampaignData()->GetEvent(*id) : nullptr;
}

int GateLevel(const Doll& doll) {
  const auto& levels = Config().CharCmdLevelReq;
  return IsGated(doll) && doll.CmdLevel < static_cast<int>(levels.size()) ? levels[doll.CmdLevel] : -1;
}

bool IsEventCleared(const Doll& doll) {
  const CampaignEvent* event = GateEvent(doll);
  // A doll without a gate event counts as not cleared.
  return event && event->State > 1;
}

bool IsEventGraded(const Doll& doll) {
  const CampaignEvent* event = GateEvent(doll);
  return event && event->GradeId > 0;
}

bool IsLevelMet(const Doll& doll) {
  const int level = GateLevel(doll);
  // Without the first test, the -1 of a missing gate would let any doll pass.
  return level >= 0 && doll.Lv >= level;
}

bool IsCostMet(const Doll& doll) {
  GameMainModel& model = GameMainModel::Instance();
  // Exact gold is enough: 500 against a price of 500 leaves 0 and passes.
  if (model.PlayerData()->GoldCount - NextPrice(doll).amount < 0) return false;
  const auto* items = doll.CharCmd.GetItemReq(doll.CmdLevel + 1);
  if (!items) return true;
  for (const auto& [itemId, count] : *items) {
    const Item* item = model.ItemData()->GetItem(itemId);
    // An item without a record fails the check, even for a count of 0.
    if (!item || item->Spendable() - count < 0) return false;
  }
  return true;
}

bool IsReady(const Doll& doll) {
  return doll.CmdLevel < kTopLevel && IsEventCleared(doll) && IsLevelMet(doll) && IsCostMet(doll);
}

}  // namespace velkars::StackUpRule
