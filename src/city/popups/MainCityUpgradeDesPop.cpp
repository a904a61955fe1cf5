/*
 * Fills a popup with the next level of the active building and starts that work when the button is
 * pressed. Fill rebuilds the content from the row that Next() returns, cloning cost and condition
 * lines from patterns, and BtnEnter can be pressed only if both checks pass. ShowGain also stores
 * the current product's name, which the button handler needs when it harvests the building's store
 * before sending the start request.
 */
#include "city/popups/MainCityUpgradeDesPop.h"

#include "app/Game.h"
#include "city/Production.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityRewardItem.h"
#include "model/city/BuildDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(MainCityUpgradeItem);
REGISTER_COMPONENT(MainCityUpgradeDesPop);

void MainCityUpgradeItem::Bind(Binder& bind) { BIND(bind, itemSmallBox, TextCount); }

// An item the model does not know counts as zero owned, so a positive need shows as unmet.
bool MainCityUpgradeItem::SetUI(const std::string& itemId, int need) {
  const Item* item = Model().ItemData()->GetItem(itemId);
  itemSmallBox->SetItemData(item);
  itemSmallBox->SetCount(0);
  return ShowCount(item ? item->NowNum : 0, need);
}

bool MainCityUpgradeItem::SetResUI(int slot, int need) {
  itemSmallBox->SetCurrency(CurrencyOfSlot(slot), 0);
  return ShowCount(CurrencyHeld(CurrencyOfSlot(slot)), need);
}

bool MainCityUpgradeItem::ShowCount(int owned, int need) {
  itemSmallBox->DescribeOnTap();
  const std::string held = AmountText(owned);
  // Only the held amount changes colour: with 3 of 5 the 3 is marked bad, with 5 of 5 it stays
  // plain.
  TextCount->SetText((owned >= need ? held : "<color=bad>" + held + "</color>") + "/" + AmountText(need));
  return owned >= need;
}

void MainCityUpgradeDesPop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, BtnEnter, TextDes1, TextDes3, TextNeedTime, ImageResIcon, TrfType1, TrfNeedItemRoot, TrfConditionRoot,
       TrfFull, TrfNotFull, NeedRes, NeedItemPre, OnBtnEnterClick);
}

void MainCityUpgradeDesPop::Fill() {
  // Lines of an earlier Fill go first, or costs and conditions would pile up; the exchange leaves
  // lines_ empty for AddLine.
  for (const Ref<Node>& line : std::exchange(lines_, {})) line->DestroyNow();
  const std::string name = fmt::format("<color=#FFC600FF>{} Lv:{}</color>", Next().BuildName, Next().BuildLevel);
  const std::string heading = CodeText(building_->Level != 0 ? "345" : "344", name);
  // No line of the heading may break at a space; the market's own panel wraps it freely.
  TextDes1->SetText(building_->IsMarket() ? heading : Replace(heading, " ", "\u00A0"));
  TextNeedTime->SetText(FormatDuration(int64_t{Next().ConsumTimeToLevel} * 60));
  ShowGain();
  const bool canPay = ShowCosts();
  // ShowConditions must stay left of &&: behind a false canPay it would be skipped and its lines
  // would be missing.
  BtnEnter->SetInteractable(ShowConditions() && canPay);
}

void MainCityUpgradeDesPop::ShowGain() {
  // A building at level 0 has no earlier rate, so the text shows the new rate alone and rewardName
  // is empty.
  const auto before = building_->Level != 0 ? Production::Of(*building_->TempBuild) : std::nullopt;
  const auto after = Production::Of(Next());
  rewardName = before ? before->name : "";
  TrfType1->SetActive(after && !building_->IsMarket());
  if (!after) return;
  TextDes3->SetText((before ? before->RateText() + " → " : "") + after->RateText());
  ImageResIcon->SetSprite(ResMgr::GetIcon(after->icon));
}

Node* MainCityUpgradeDesPop::AddLine(NodeArg pattern, Node* parent) {
  Node* line = Clone(&*pattern, parent);
  line->SetActive(true);
  lines_.emplace_back(line);
  return line;
}

bool MainCityUpgradeDesPop::ShowCosts() {
  bool isEnough = true;
  // Using &= rather than && keeps adding cards after the first cost that falls short. Without
  // costs the answer is true.
  for (const auto& [itemId, need] : Next().ConsumItemToLevel)
    isEnough &= AddLine(NeedItemPre, TrfNeedItemRoot.Get())->Require<MainCityUpgradeItem>()->SetUI(itemId, need);
  const auto slot = FirstUsedSlot(Next().ConsumResourceToLevel);
  NeedRes->SetVisible(slot.has_value());
  if (slot) isEnough &= NeedRes->SetResUI(*slot, Next().ConsumResourceToLevel[*slot]);
  return isEnough;
}

bool MainCityUpgradeDesPop::ShowConditions() {
  bool areMet = true;
  if (const int level = Next().PlayLevel; level > 0)
    areMet &=
        AddCondition(FormatText(CodeTextOr("353", "玩家等级达到{0}级"), level), Model().PlayerData()->Lv >= level);
  const BuildDataProxy& buildings = *Model().BuildSystem();
  for (const auto& [typeText, level] : Next().BuildTypeAndLevel) {
    if (level < 1) continue;
    const int type = ParseInt(typeText);
    // A type missing from BuildInfoDic fails its condition; a level without a row still adds its
    // line, with an empty name.
    const auto state = buildings.BuildInfoDic.ValueOr(type);
    const Build* row = buildings.FindBuild(type, level);
    areMet &=
        AddCondition(fmt::format("{}Lv:{}", row ? row->BuildName : "", level), state && state->Buildlevel >= level);
  }
  return areMet;
}

bool MainCityUpgradeDesPop::AddCondition(const std::string& text, bool isMet) {
  AddLine(isMet ? TrfFull : TrfNotFull, TrfConditionRoot.Get())->Require("Text")->Require<Text>()->SetText(text);
  return isMet;
}

void MainCityUpgradeDesPop::OnBtnEnterClick() {
  const Ref<MainCityRewardItem> bubble = building_->GetCurrRewardItem();
  const bool hasHarvest = bubble && bubble->GetNode()->IsActive() && building_->TempBuildInfo->LastTime != 0 &&
                          building_->StoredCount() > 0;
  if (!hasHarvest) return Request("BuildUpgradeStart");
  if (!Dismiss()) return;
  // The popup is already closed here, so the callback holds copies of the type and name instead of
  // this. Input stays blocked until Show calls back, and is released before the bubble is tested,
  // since returning first would leave it blocked.
  IgnoreUserAction(true);
  bubble->Show([bubble, type = building_->BuildType, name = rewardName] {
    IgnoreUserAction(false);
    if (!bubble) return;
    if (!bubble->WarnOfOverflow()) Toast(CodeText("352", name));
    NotificationHandler::Send("BuildUpgradeStart", {type});
  });
}

}  // namespace velkars
