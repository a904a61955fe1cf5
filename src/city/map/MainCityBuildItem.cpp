/*
 * Shows each building of the map in the state the model gives it, with a bubble for its output or
 * its remaining work. OpenView reads the model and picks a state; ChangeState then swaps the look,
 * creates the bubble through the look's Init and starts the matching timer. That timer feeds the
 * bubble every second until the next ChangeState. Clicks open the popup that suits the state, and
 * a collected bubble flies off before the map is refreshed.
 */
#include "city/map/MainCityBuildItem.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "city/MainCitySceneController.h"
#include "city/Production.h"
#include "city/map/MainCityRewardItem.h"
#include "city/map/MainCityView.h"
#include "city/market/BlackMarketView.h"
#include "city/popups/BuildingPopups.h"
#include "engine/world/TextRenderer.h"
#include "model/city/BuildDataProxy.h"
#include "ui/UITimer.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

REGISTER_COMPONENT(MainCityBuildStateCtrl);
REGISTER_COMPONENT(MainCityBuildItem);

namespace {

MainCitySceneController* BuildItemCity() { return GameMediator::Shown<MainCitySceneController>(); }

}  // namespace

void MainCityBuildStateCtrl::Bind(Binder& bind) { BIND_OPTIONAL(bind, FollowRoot); }

void MainCityBuildStateCtrl::Init(const Build& row, int state, MainCityBuildItem& item) {
  const bool isUnderWork = state == MainCityBuildItem::kUnderWork;
  const auto production = isUnderWork ? std::nullopt : Production::Of(row);
  auto* city = BuildItemCity();
  // RewardItem stays null for a look without a FollowRoot, a finished level that yields nothing,
  // or a city that is not shown. Code that uses the bubble has to check for that.
  if (!FollowRoot || (!isUnderWork && !production) || !city) return;
  RewardItem = Instantiate<MainCityRewardItem>("Prefabs/MainCityScene/MainCityRewardItem", city->TrfFollowUIRoot);
  RewardItem->Init(FollowRoot.Get(), item, production);
}

// The bubble sits under the scene's follow root and not under this node, so it has to be hidden
// here and destroyed in OnDestroy by hand.
void MainCityBuildStateCtrl::OnDisable() {
  if (RewardItem) RewardItem->SetVisible(false);
}

void MainCityBuildStateCtrl::OnDestroy() {
  if (RewardItem) RewardItem->GetNode()->Destroy();
}

void MainCityBuildItem::Bind(Binder& bind) {
  BIND(bind, UITimer, TrfStateRootArray, TrfBuildingRoot, TextName, BuildType);
}

bool MainCityBuildItem::IsMarket() const { return BuildType == BuildDataProxy::kBlackMarketType; }

const Build* MainCityBuildItem::NextBuild() const { return Model().BuildSystem()->FindBuild(BuildType, Level + 1); }

int64_t MainCityBuildItem::StoredCount() const {
  return TempBuildInfo && TempBuild ? TempBuildInfo->GetCurrRewardCount(*TempBuild).count : 0;
}

Ref<MainCityRewardItem> MainCityBuildItem::GetCurrRewardItem() const {
  // During work the bubble shows the time left, so there is nothing to collect from it.
  return BuildCtrl && State != kUnderWork ? BuildCtrl->RewardItem : nullptr;
}

void MainCityBuildItem::OpenView() {
  if (IsMarket() && !UnlockEvent::IsCleared(UnlockEvent::UnlockMainCity)) return ChangeState(kLocked);
  const BuildDataProxy& buildings = *Model().BuildSystem();
  TempBuildInfo = buildings.BuildInfoDic.ValueOr(BuildType);
  Level = TempBuildInfo ? TempBuildInfo->Buildlevel : 0;
  if (!TempBuildInfo) return ChangeState(kUnbuilt);

  const Build* row = buildings.FindBuild(BuildType, Level);
  const bool isUnderWork = TempBuildInfo->UpgradeTime != 0;
  // Checked before anything is shown, because CountDownWork dereferences NextBuild. On a missing
  // row the earlier look stays.
  if (!row || (isUnderWork && !NextBuild())) return Log::Error("building {} lacks a row at level {}", BuildType, Level);
  TempBuild = row;
  // Running work comes first, whatever the level. Otherwise a market at level 3 gives kMarketOpen,
  // a producer at level 3 gives 3, and either at level 0 gives kUnbuilt.
  ChangeState(isUnderWork ? kUnderWork : Level != 0 && IsMarket() ? kMarketOpen : Level);
}

void MainCityBuildItem::ChangeState(int state) {
  // Stopped before the look is destroyed, since the timer's callback reaches the bubble through
  // BuildCtrl.
  UITimer->StopTimer();
  if (BuildCtrl) BuildCtrl->GetNode()->DestroyNow();
  State = state;
  // Uses Level, which OpenView sets first. At level 0 the plate carries the name alone.
  if (const Build* row = Model().BuildSystem()->FindBuild(BuildType, Level))
    TextName->SetText(Level > 0 ? CodeText("city.plate", row->BuildName, Level) : row->BuildName);

  if (state == kUnbuilt || state == kLocked)
    return ShowLook(state == kLocked ? "Lock" : "0", TrfStateRootArray.at(0).Get());
  if (state == kUnderWork) {
    ShowLook("Building", TrfBuildingRoot.Get());
  } else {
    // With three anchors, picture 5 is placed at index min(5, 2) = 2, while its prefab is still
    // the one ending in 5.
    const size_t anchor = std::min<size_t>(TempBuild->ImageId, TrfStateRootArray.size() - 1);
    ShowLook(std::to_string(TempBuild->ImageId), TrfStateRootArray.at(anchor).Get());
  }
  BuildCtrl->Init(*TempBuild, state, *this);
  if (state == kUnderWork) CountDownWork();
  // Only producers have a state above 0, so an open market does not count output.
  if (state > 0 && BuildCtrl->RewardItem) CountOutput();
}

void MainCityBuildItem::ShowLook(const std::string& suffix, Node* anchor) {
  const std::string path = fmt::format("Prefabs/MainCityScene/State{}-{}", BuildType, suffix);
  BuildCtrl = Instantiate<MainCityBuildStateCtrl>(path, anchor);
}

void MainCityBuildItem::CountDownWork() {
  // Also sets hasTime, which the next line tests; finished work shows its closing text and starts
  // no timer.
  ShowTimeLeft(static_cast<int>(TempBuildInfo->GetUpgradeTime(*NextBuild())));
  if (hasTime < 1) return;
  UITimer->SetCountDown(hasTime, 1, [this](int seconds) { ShowTimeLeft(seconds); }, nullptr);
  UITimer->StartCountDown();
}

void MainCityBuildItem::ShowTimeLeft(int seconds) {
  hasTime = seconds;
  if (!BuildCtrl->RewardItem) return;
  // When the time is up, an upgrade and a first construction, which is still at level 0, get
  // different texts.
  BuildCtrl->RewardItem->SetTime(seconds > 0 ? FormatDuration(seconds) : CodeText(Level > 0 ? "351" : "354"));
}

void MainCityBuildItem::CountOutput() {
  MainCityRewardItem& bubble = *BuildCtrl->RewardItem;
  // Hidden at first; SetCount shows the bubble as soon as there is something to collect.
  bubble.SetVisible(false);
  bubble.SetCount(StoredCount());
  UITimer->SetCountDown(-1, 1, [this](int) { BuildCtrl->RewardItem->SetCount(StoredCount()); }, nullptr);
  UITimer->StartCountDown();
}

void MainCityBuildItem::OnClick() {
  auto* city = BuildItemCity();
  if (!city) return;
  // Tested before the level, because a building under its first construction is also at level 0.
  if (State == kUnderWork) return city->Pop<MainCityBuildingPop>()->OpenView();
  if (Level == 0) return city->Pop<MainCityCreateBuildPop>()->OpenView();
  if (!IsMarket()) return city->Pop<MainCityBuildUpgradePop>()->OpenView();
  city->Map()->SavePost();
  city->LoadPanel(BlackMarketView::kName);
}

void MainCityBuildItem::ShowGetEffect(QueueHold& reply) {
  const auto refresh = [] {
    if (auto* city = BuildItemCity()) city->Map()->RefreshActive();
  };
  Ref<MainCityRewardItem> bubble = GetCurrRewardItem();
  if (!bubble) return refresh();
  // The release must be called, or the reply queue stays held. It is taken only when there is a
  // bubble to wait for.
  bubble->Show([release = reply.For("the collected bubble flies off"), refresh] {
    release();
    refresh();
  });
}

}  // namespace velkars
