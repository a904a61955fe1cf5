/*
 * Drives the popups about a single building: founding it, its present level, work in progress and
 * paying to finish at once. OpenView takes the map's active building, opens the popup and calls
 * the Fill of its kind. From there a button leads on to another popup for the same building, or
 * Request closes this one and sends the building's type. Texts and pictures come from the
 * building's present row or, through Next, from the row of the level above.
 */
#include "city/popups/BuildingPopups.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/CostRow.h"
#include "city/MainCitySceneController.h"
#include "city/Production.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "city/popups/MainCityUpgradeDesPop.h"
#include "model/city/BuildDataProxy.h"
#include "ui/UITimer.h"

namespace velkars {

REGISTER_COMPONENT(MainCityCreateBuildPop);
REGISTER_COMPONENT(MainCityBuildUpgradePop);
REGISTER_COMPONENT(MainCityBuildingPop);
REGISTER_COMPONENT(MainCityQuickPop);

namespace {

MainCitySceneController* BuildingPopupCity() { return GameMediator::Shown<MainCitySceneController>(); }

}  // namespace

void BuildingPopup::OpenView() {
  auto* city = BuildingPopupCity();
  // Fill reads building_ unchecked, so without a city or an active building the popup stays shut.
  building_ = city ? city->Map()->ActiveuildItem : nullptr;
  if (!building_) return;
  Open();
  Fill();
}

void BuildingPopup::LeadOn(BuildingPopup* next) {
  if (!TakesInput()) return;
  // The next popup finds the building for itself through the map, so ActiveuildItem must still be
  // set at this point.
  next->OpenView();
  HideNow();
}

void BuildingPopup::Request(const std::string& name) {
  if (Dismiss()) NotificationHandler::Send(name, {building_->BuildType});
}

const Build& BuildingPopup::Next() const {
  const Build* next = building_->NextBuild();
  // Popups that call Next may be opened only for a building below its top level; at the top this
  // fails instead of returning null.
  if (!next) Fail("building {} has no level above {}", building_->BuildType, building_->Level);
  return *next;
}

void BuildingLevelPopup::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, TextName, TextDes, ImageBuildIcon, OnBtnClick);
  // Optional because not every popup of this kind shows a rate. One that calls ShowRate must have
  // both, as it uses them unchecked.
  BIND_OPTIONAL(bind, TextRewardCount, ImageRewardIcon);
}

void BuildingLevelPopup::ShowLevel(const Build& row, int level, int picture) {
  TextName->SetText(fmt::format("{} Lv:{}", row.BuildName, level));
  TextDes->SetText(row.Description);
  ImageBuildIcon->SetSprite(fmt::format("BuildIcon/{}-{}", row.BuildType, picture));
}

void BuildingLevelPopup::ShowRate(const Build& row) {
  const auto production = Production::Of(row);
  // A building may produce nothing; its text is then emptied and its icon hidden, clearing what an
  // earlier opening left.
  TextRewardCount->SetText(production ? "+" + production->RateText() : "");
  ImageRewardIcon->SetVisible(production.has_value());
  if (production) ImageRewardIcon->SetSprite(ResMgr::GetIcon(production->icon));
}

void BuildingLevelPopup::OnBtnClick() {
  if (auto* city = BuildingPopupCity()) LeadOn(city->Pop<MainCityUpgradeDesPop>());
}

void MainCityCreateBuildPop::Bind(Binder& bind) {
  BuildingLevelPopup::Bind(bind);
  BIND(bind, TrfType1, TrfType2);
}

void MainCityCreateBuildPop::Fill() {
  ShowLevel(Next(), 1, 1);
  ShowRate(Next());
  TrfType1->SetActive(!building_->IsMarket());
  TrfType2->SetActive(building_->IsMarket());
}

void MainCityBuildUpgradePop::Bind(Binder& bind) {
  BuildingLevelPopup::Bind(bind);
  BIND(bind, UITimer, TextBuildLevel, TextCurrCountMin, TextCurrCountMax, TextMaxCount, BtnClick);
}

void MainCityBuildUpgradePop::Fill() {
  const Build& row = *building_->TempBuild;
  ShowLevel(row, row.BuildLevel, row.ImageId);
  ShowRate(row);
  TextBuildLevel->SetText(CodeText("common.level", row.BuildLevel));
  // At the top level there is no next row, so the button that leads to the upgrade is hidden.
  BtnClick->SetVisible(building_->NextBuild());
  UITimer->SetCountDown(-1, 1, [this](int) { ShowStore(); }, nullptr);
  UITimer->StartCountDown();
  // Draws the store at once instead of waiting for a tick. It must follow StartCountDown, because
  // ShowStore stops the timer when the store is already full.
  ShowStore();
}

void MainCityBuildUpgradePop::ShowStore() {
  const auto [count, cap] = building_->TempBuildInfo->GetCurrRewardCount(*building_->TempBuild);
  // With 120 of 500 stored, the first label shows 120; from 500 on, the second shows the cap and
  // the timer stops, as the number can grow no further.
  TextCurrCountMin->SetVisible(count < cap);
  TextCurrCountMax->SetVisible(count >= cap);
  TextCurrCountMin->SetNumber(count);
  TextCurrCountMax->SetNumber(cap);
  TextMaxCount->SetText("/" + AmountText(cap));
  if (count >= cap) UITimer->StopTimer();
}

void MainCityBuildingPop::Bind(Binder& bind) {
  BuildingLevelPopup::Bind(bind);
  BIND(bind, UITimer, TrfState1, TrfState2, BtnQuick, BtnUpgrade, TextTimer, ImageSlider, OnBtnQuickClick,
       OnBtnUpgradeClick);
}

void MainCityBuildingPop::Fill() {
  // Shows the level being worked towards, not the present one.
  ShowLevel(Next(), building_->Level + 1, Next().ImageId);
  ShowTime(building_->hasTime);
  UITimer->SetCountDown(building_->hasTime, 1, [this](int seconds) { ShowTime(seconds); }, nullptr);
  // With no time left the timer is not started; ShowTime has already drawn the finished state.
  if (building_->hasTime > 0) UITimer->StartCountDown();
}

void MainCityBuildingPop::ShowTime(int seconds) {
  const bool isRunning = seconds > 0;
  // The row gives minutes and the timer seconds: 10 minutes make 600, and with 150 left the bar
  // stands at 0.75. The minimum of 1 avoids dividing by zero when a level takes no time.
  const float total = static_cast<float>(std::max(1, Next().ConsumTimeToLevel * 60));
  TextTimer->SetText(FormatDuration(seconds));
  ImageSlider->SetFillAmount(isRunning ? 1 - static_cast<float>(seconds) / total : 1);
  // Level 0 means the building is going up for the first time, any other level that it is being
  // upgraded. Once the work ends both states are off and the upgrade button replaces the quick
  // one.
  TrfState1->SetActive(isRunning && building_->Level == 0);
  TrfState2->SetActive(isRunning && building_->Level != 0);
  BtnQuick->SetActive(isRunning);
  BtnUpgrade->SetActive(!isRunning);
  if (!isRunning) UITimer->StopTimer();
}

void MainCityBuildingPop::OnBtnQuickClick() {
  if (auto* city = BuildingPopupCity()) LeadOn(city->Pop<MainCityQuickPop>());
}

void MainCityQuickPop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, TextDes, Cost, BtnEnter, OnBtnEnterClick);
}

void MainCityQuickPop::Fill() {
  const int price = Next().InstantilyTolevel;
  TextDes->SetText(CodeText("346", CodeText("160"), fmt::format("<color=#FFC600FF>{}</color>", AmountText(price))));
  // Checks the same price that the question names, against the player's tokens; the answer decides
  // whether the button can be pressed.
  BtnEnter->SetInteractable(Cost->ShowRemainder(Funds::OfResource(static_cast<int>(Currency::Token)), price));
}

}  // namespace velkars
