/*
 * Drives the bubble that floats over a building, showing either its output or the time left on its
 * work. Each late frame places it over its target, or lights an arrow at the screen's edge when an
 * output bubble is out of view. A tap checks the storage limit, switches the button off and sends
 * the collect request; the reply comes back through the building, which calls Show to fly the
 * bubble off.
 */
#include "city/map/MainCityRewardItem.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "city/MainCitySceneController.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "model/city/BuildDataProxy.h"
#include "model/items/Item.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

MainCitySceneController* RewardItemCity() { return GameMediator::Shown<MainCitySceneController>(); }

constexpr float kBobDepth = 15, kEdgeInset = 21, kEdgeLift = 56;

}  // namespace

REGISTER_COMPONENT(MainCityRewardItem);

void MainCityRewardItem::Bind(Binder& bind) {
  BIND(bind, CGResRoot, Body, TrfRes, TrfTime, RectEventRight, RectEventLeft, ImageIcon, BtnClick, TextValue, TextTime,
       Step, OnBtnClick);
}

void MainCityRewardItem::Init(Node* target, MainCityBuildItem& item, const std::optional<Production>& production) {
  m_Target = target;
  ActiveuildItem = &item;
  GetNode()->SetName(fmt::format("Bubble{}", item.BuildType));
  // Exactly one half is visible: the output when there is a production, the time when there is
  // none.
  TrfRes->SetActive(production.has_value());
  TrfTime->SetActive(!production);
  if (production) {
    currency_ = production->currency;
    ImageIcon->SetSprite(ResMgr::GetIcon(production->icon));
    // Equipment is drawn closer to its picture's edge.
    if (production->item && production->item->ItemType == ItemType::Item_Equipment)
      ImageIcon->GetNode()->SetLocalScale(0.7f);
  }
  // Puts the bubble in place at once, without waiting for its first late frame.
  OnLateFrame();
}

void MainCityRewardItem::SetCount(int64_t count) {
  // What has been tapped keeps its number while it flies off.
  if (!BtnClick->IsEnabled()) return;
  count_ = count;
  TextValue->SetText("+" + AmountText(count));
  if (count > 0) SetVisible(true);
}

void MainCityRewardItem::SetTime(const std::string& text) { TextTime->SetText(text); }

void MainCityRewardItem::Show(std::function<void()> action) {
  // This also freezes the number, as SetCount ignores a bubble whose button is off.
  BtnClick->SetEnabled(false);
  // Tied to no component, because the action releases the reply queue and has to run. The rise
  // takes a full second, and the fade fills its second half.
  Tween::Sequence(nullptr)
      .Insert(0, Tween::Scale(TrfRes, 1.2f, 0.25f))
      .Insert(0, Tween::LocalMoveY(TrfRes, 100, 1))
      .Insert(0.25f, Tween::Scale(TrfRes, 1, 0.25f))
      .Insert(0.5f, Tween::Fade(CGResRoot, 0, 0.5f))
      .OnComplete(nullptr, std::move(action));
}

// None means no limit, which covers items, other currencies and a TaxCeling of 0. The result can
// be negative when the player already holds more than the maximum.
std::optional<int64_t> MainCityRewardItem::Room() const {
  const PlayerDataProxy& player = *Model().PlayerData();
  if (currency_ == Currency::Oil) return player.GetMaxOilCount() - player.OilCount;
  const int taxLimit = ActiveuildItem->TempBuild->TaxCeling;
  if (currency_ == Currency::BuildCoin && taxLimit != 0) return taxLimit - player.BulidCoin;
  return {};
}

bool MainCityRewardItem::WarnOfOverflow() const {
  const auto room = Room();
  // With a maximum of 100 and 80 held, the room is 20: a count of 25 warns, a count of 20 does
  // not.
  if (!room || count_ <= *room) return false;
  Toast(FormatText(CodeTextOr("374", "持有{0}已达上限,无法继续领取"), CurrencyName(*currency_)));
  return true;
}

void MainCityRewardItem::OnBtnClick() {
  // A partial overflow warns but still collects. Only a full store stops here, and Room has a
  // value whenever the warning was given.
  if (WarnOfOverflow() && *Room() <= 0) return;
  // The queue would drop a second collection, and leave its bubble switched off.
  if (NotificationHandler::HandlingNotification() == "BuildCharge" || NotificationHandler::IsNoteInQueue("BuildCharge"))
    return;
  auto* city = RewardItemCity();
  if (!city) return;
  BtnClick->SetEnabled(false);
  // Set before sending, since the reply's handler reads it to find the building.
  city->Map()->ActiveuildItem = ActiveuildItem;
  NotificationHandler::Send("BuildCharge", {ActiveuildItem->BuildType});
}

void MainCityRewardItem::OnLateFrame() {
  // If the target cannot be projected, the bubble stays as it was.
  const auto point = m_Target ? ProjectInto(*GetNode(), m_Target->Position()) : std::nullopt;
  if (!point) return;
  Body->SetActive(IsInView(m_Target->Position()));
  const bool isAway = TrfRes->IsActive() && !Body->IsActive();
  // A positive x lies right of the centre, so the right arrow points to it.
  RectEventRight->SetActive(isAway && point->x > 0);
  RectEventLeft->SetActive(isAway && point->x <= 0);
  RectEventRight->SetAnchoredPosition({-kEdgeInset, point->y + kEdgeLift});
  RectEventLeft->SetAnchoredPosition({kEdgeInset, point->y + kEdgeLift});

  CurrStep += IsUp ? Step : -Step;
  // Turns the bob around at its ends: past -15 it starts to rise, and above 0 it sinks again.
  if (CurrStep > 0 || CurrStep < -kBobDepth) IsUp = CurrStep < 0;
  Body->SetAnchoredPosition({point->x, point->y + CurrStep});
}

}  // namespace velkars
