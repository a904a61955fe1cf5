/*
 * Shows the construction slots as bars and takes each from empty through a running countdown to
 * complete. Build1stPage makes one bar per slot record and fills up with locked ones; a bar picks
 * its look from the slot's state and its times. Its buttons lead to the map page, to the fast
 * finish popup or to the request for the finished construction. BuildPanelController switches
 * between the list and the map page. Times are in milliseconds, and CalculateRemainTime must have
 * set remain and total before the progress or the countdown reads them.
 */
#include "recruit/construction/BuildPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "engine/render/RenderAttributes.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/construction/BuildMap.h"

namespace velkars {

namespace {

ChurchSceneController* BuildPanelChurch() { return GameMediator::Shown<ChurchSceneController>(); }

constexpr char kDone[] = "C0FF00FF", kRunning[] = "FFC000FF";
constexpr Vec2 kBuildDollRest{-487, -99.5f};

std::string Two(int64_t value) { return fmt::format("{:02}", value); }

}  // namespace

REGISTER_COMPONENT(BuildBar);
REGISTER_COMPONENT(Build1stPage);
REGISTER_COMPONENT(BuildPanelController);
REGISTER_COMPONENT(PopFastBuild);

// A bar.

void BuildBar::Bind(Binder& bind) {
  BIND(bind, CvgRoot, RtfRoot, ImgMidBtm, ImgInfo, ImgCompleteMask, ImgBreath, RtfMoveLight, ImgBtm, ImgProcess,
       ImgBarNum, Txt01, Txt02, Txt03, Txt04, TxtProcess, TxtTime, BtnAct, BtnFast, BtnGet, BtnLock, SptBtms,
       SptMidBtms, SptBarNums, SptInfos);
}

// For a slot that has a record; info must not be null, since the state and the button handlers
// read it.
void BuildBar::SetData(const std::shared_ptr<UserConstruction>& info, int index, bool anim) {
  UCInfo = info;
  ResetAll(index, anim);
  BtnAct->Clicked.Set(this, &BuildBar::OpenSecondPage);
  BtnFast->Clicked.Set(this, &BuildBar::OpenPopFastBuild);
  BtnGet->Clicked.Set(this, &BuildBar::GetReward);
  SetBarState();
}

// For a slot without a record. Only the lock button is wired, because the other handlers need
// UCInfo.
void BuildBar::SetData(int index, bool anim) {
  UCInfo = nullptr;
  ResetAll(index, anim);
  BtnLock->Clicked.Set(this, &BuildBar::OnBtnLockClick);
  SetBarLock();
}

// With anim, the bar starts transparent and 351.5 to the right, and stays so until ShowAnim brings
// it in. An index beyond the number sprites leaves the current one.
void BuildBar::ResetAll(int index, bool anim) {
  _index = index;
  GetNode()->SetName(fmt::format("BuildBar{}", index));
  CvgRoot->SetAlpha(anim ? 0 : 1);
  RtfRoot->SetAnchoredPosition({anim ? 351.5f : 0.0f, 0});
  if (index < static_cast<int>(SptBarNums.size())) ImgBarNum->SetSprite(SptBarNums[index]);
}

void BuildBar::ShowAnim(float delay) {
  Tween::Sequence(this).Insert(delay, Tween::Fade(CvgRoot, 1, 0.3f)).Insert(delay, Tween::AnchorPosX(RtfRoot, 0, 0.3f));
}

// 0 is empty, 1 complete by the server's word, and 2 running. A running slot whose end time has
// passed is shown as complete without waiting for its state to change. Other states leave the bar
// as it is.
void BuildBar::SetBarState() {
  switch (UCInfo->State) {
    case 2:
      CalculateRemainTime();
      return CheckLocalComplete() ? SetBarComplete(false) : SetBarBuilding();
    case 1:
      return SetBarComplete(true);
    case 0:
      return SetBarEmpty();
    default:
      return;
  }
}

void BuildBar::SetBarLock() {
  ImgBtm->SetSprite(SptBtms.at(0));
  BtnLock->GetNode()->SetActive(true);
  for (Node* node : {ImgMidBtm.Get(), ImgBreath.Get(), BtnAct->GetNode(), BtnFast->GetNode(), BtnGet->GetNode()})
    node->SetActive(false);
}

void BuildBar::SetBarEmpty() {
  ImgBtm->SetSprite(SptBtms.at(0));
  ImgBreath->SetActive(true);
  BtnAct->GetNode()->SetActive(true);
  for (Node* node : {ImgMidBtm.Get(), BtnLock->GetNode(), BtnFast->GetNode(), BtnGet->GetNode()})
    node->SetActive(false);
}

void BuildBar::SetBarBuilding() {
  ImgBtm->SetSprite(SptBtms.at(1));
  ImgInfo->Require<Image>()->SetSprite(SptInfos.at(0));
  ImgMidBtm->Require<Image>()->SetSprite(SptMidBtms.at(0));
  for (Node* node : {ImgMidBtm.Get(), ImgInfo.Get(), BtnFast->GetNode(), RtfMoveLight.Get()}) node->SetActive(true);
  for (Node* node : {ImgBreath.Get(), ImgCompleteMask.Get(), BtnLock->GetNode(), BtnAct->GetNode(), BtnGet->GetNode()})
    node->SetActive(false);
  // This also starts the countdown, through SetInfoTxt.
  SetInfoTxt(false);
  MovingLightAnim();
}

// serverCom makes SetInfoTxt skip the clock, so a slot the server calls complete reads 100% even
// if its end time lies ahead.
void BuildBar::SetBarComplete(bool serverCom) {
  ImgBtm->SetSprite(SptBtms.at(2));
  ImgInfo->Require<Image>()->SetSprite(SptInfos.at(1));
  ImgMidBtm->Require<Image>()->SetSprite(SptMidBtms.at(1));
  for (Node* node : {ImgMidBtm.Get(), ImgInfo.Get(), ImgCompleteMask.Get(), BtnGet->GetNode()}) node->SetActive(true);
  for (Node* node : {ImgBreath.Get(), RtfMoveLight.Get(), BtnLock->GetNode(), BtnAct->GetNode(), BtnFast->GetNode()})
    node->SetActive(false);
  SetInfoTxt(serverCom);
}

// Times that cannot be parsed count as 0. With a begin of 1000000 and an end of 4600000, total is
// 3600000; at 1900000, remain is 2700000, or 45 minutes.
void BuildBar::CalculateRemainTime() {
  const int64_t end = TryParseLong(UCInfo->ReadyEndTime).value_or(0);
  total = end - TryParseLong(UCInfo->ReadyBeginTime).value_or(0);
  remain = end - ServerTime();
}

// An empty end time is never complete; one that cannot be parsed counts as 0 and so has passed.
bool BuildBar::CheckLocalComplete() const {
  return !UCInfo->ReadyEndTime.empty() && ServerTime() >= TryParseLong(UCInfo->ReadyEndTime).value_or(0);
}

void BuildBar::SetInfoTxt(bool serverCom) {
  if (!UCInfo->Expections.empty()) {
    const std::vector<std::string> parts = Split(UCInfo->Expections, ',');
    const bool whole = parts.size() == 8;
    if (!whole) Log::Debug("---配方数据有误---");
    Text* texts[] = {Txt01.Get(), Txt02.Get(), Txt03.Get(), Txt04.Get()};
    // Pairs neighbours, so a recipe starting "12,30" shows 12.30 first. A recipe that does not
    // have eight parts shows 10.10 in all four places.
    for (size_t i = 0; i < 4; ++i)
      texts[i]->SetText(whole ? fmt::format("{}.{}", parts[2 * i], parts[2 * i + 1]) : std::string("10.10"));
  }
  // Without an end time there is nothing to count, so the progress and any countdown are left
  // alone.
  if (UCInfo->ReadyEndTime.empty()) return TxtTime->SetText("00:00:00");
  if (serverCom || CheckLocalComplete()) {
    countDown_.Stop();
    TxtTime->SetText("00:00:00");
    TxtProcess->SetText("100%");
    TxtTime->SetColor(KeltoHelper::HexToColor(kDone));
    ImgProcess->SetColor(KeltoHelper::HexToColor(kDone));
    ImgProcess->SetFillAmount(1);
    return;
  }
  TxtTime->SetColor(KeltoHelper::HexToColor("FFFFFFFF"));
  CalculateRemainTime();
  SetProcess(static_cast<double>(remain) / 1000, static_cast<double>(total) / 1000);
  // Every running bar counts down, not only the first two, or a third slot would show no time at all.
  countDown_.Stop();
  countDown_ = StartRoutine(CountDown());
}

void BuildBar::SetProcess(double remaining, double whole) {
  // A start the device's clock has not reached yet, or a span of nothing, reads as not begun rather than negative.
  const double share = whole > 0 ? std::clamp(remaining / whole, 0.0, 1.0) : 1.0;
  // The share still to run becomes the percentage done: 2700 of 3600 seconds is 0.75, which shows
  // 25%. The bar is filled from the rounded number, so it agrees with the text.
  const int shown = 100 - static_cast<int>(std::nearbyint(share * 100));
  TxtProcess->SetText(fmt::format("{}%", shown));
  ImgProcess->SetFillAmount(static_cast<float>(shown) / 100);
  ImgProcess->SetColor(KeltoHelper::HexToColor(kRunning));
}

void BuildBar::ShowTime(int hours, int minutes, int seconds) {
  TxtTime->SetText(fmt::format("{}:{}:{}", Two(hours), Two(minutes), Two(seconds)));
}

// Counts whole seconds down from the remain worked out just before it started, without reading the
// clock again until the end.
Routine BuildBar::CountDown() {
  const int64_t left = std::max<int64_t>(remain / 1000, 0);
  // Whole days count as hours: dropped, a construction of more than a day would count down only its last hours and
  // then sit at 00:00:00 for the days still to run.
  int seconds = static_cast<int>(left % 60), minutes = static_cast<int>(left / 60 % 60),
      hours = static_cast<int>(std::min<int64_t>(left / 3600, std::numeric_limits<int>::max()));
  double remaining = static_cast<double>(remain) / 1000, whole = static_cast<double>(total) / 1000;
  ShowTime(hours, minutes, seconds);
  // This wait comes on top of one per counted second. 2500 ms is cut to 2 seconds but waits three
  // times, so the end time should have passed when SetBarState checks it below.
  co_await Seconds(1);
  while (hours > 0 || minutes > 0 || seconds > 0) {
    if (seconds > 0) {
      --seconds;
    } else if (minutes > 0) {
      seconds = 59;
      --minutes;
    } else {
      // Borrows from the hour: 1:00:00 is followed by 0:59:59.
      seconds = minutes = 59;
      --hours;
    }
    remaining -= 1;
    SetProcess(remaining, whole);
    ShowTime(hours, minutes, seconds);
    co_await Seconds(1);
  }
  // Reads the state again, which turns a slot that has reached its end time from running to
  // complete.
  SetBarState();
  TxtTime->SetText("00:00:00");
  TxtProcess->SetText("100%");
  ImgProcess->SetFillAmount(1);
  if (_index == 0) {
    TxtTime->SetColor(KeltoHelper::HexToColor(kDone));
    ImgProcess->SetColor(KeltoHelper::HexToColor(kDone));
  }
}

void BuildBar::MovingLightAnim() {
  RtfMoveLight->SetActive(true);
  // Only a bar that has its light already restarts the lights; a new bar leaves the other bars' lights running.
  if (_movingSeq.IsActive()) {
    Tween::CompleteId("Build_MovingLightAnim");
    // The tween names only its end, so the light has to stand at the left edge before a new run.
    RtfMoveLight->SetAnchoredPosition({-279, 0});
  }
  // Sweeps to the right edge in 5 seconds and repeats without end.
  _movingSeq =
      Tween::Sequence(this).Id("Build_MovingLightAnim").Insert(0, Tween::AnchorPosX(RtfMoveLight, 279, 5)).Loops(-1);
}

void BuildBar::OpenSecondPage() {
  // The slot comes first in the body, then the bar's index.
  if (ChurchSceneController* church = BuildPanelChurch()) church->LoadPanel("BuildPanel_2ndPage", {UCInfo, _index});
}

void BuildBar::OpenPopFastBuild() {
  if (ChurchSceneController* church = BuildPanelChurch()) church->ScpPopFastBuild()->OpenView(UCInfo);
}

void BuildBar::OnBtnLockClick() { Toast(CodeText("PASS_LOCK")); }

// Sends only the slot's id; the bar itself does not change here.
void BuildBar::GetReward() { NotificationHandler::Send("UserConstructionOver", {UCInfo->ConstructionId}); }

// The first page.

void Build1stPage::Bind(Binder& bind) { BIND(bind, CvgRoot, Btn2DrawPanel, ImgDoll, TrfBarRoot, ObjBuildBar); }

void Build1stPage::Init() {
  CvgRoot->SetAlpha(0);
  ImgDoll->SetColor({1, 1, 1, 0});
  ImgDoll->GetNode()->SetAnchoredPosition(kBuildDollRest);
  ImgDoll->SetSprite(ResMgr::GetIconOther("BuildPanel_ImgDoll", "game_icon_drawpanel"));
  Btn2DrawPanel->Clicked.Set(this, &Build1stPage::OnBtn2DrawPanelClcik);
}

// With anim, the page and the doll go back to their starting values first, so a second opening
// plays in full. Without it, the page and its bars are shown at once.
void Build1stPage::ShowPage(bool anim) {
  CvgRoot->SetAlpha(anim ? 0 : 1);
  if (anim) {
    ImgDoll->SetColor({1, 1, 1, 0});
    ImgDoll->GetNode()->SetAnchoredPosition(kBuildDollRest);
  }
  SetVisible(true);
  GenerateBar(anim);
  if (anim) OpenAnim();
}

void Build1stPage::HidePage() {
  CvgRoot->SetAlpha(0);
  SetVisible(false);
}

void Build1stPage::GenerateBar(bool anim) {
  DestroyNodesNow(ListBar);
  std::vector<std::shared_ptr<UserConstruction>> slots;
  for (const auto& [id, slot] : Model().DollData()->ConstructionDic) slots.push_back(slot);
  // Shows at least four bars. With two slot records, bars 0 and 1 take them and bars 2 and 3 are
  // locked; with five records there are five bars and no locked one.
  const int count = std::max<int>(static_cast<int>(slots.size()), 4);
  for (int i = 0; i < count; ++i) {
    auto* bar = ObjBuildBar.Instantiate<BuildBar>(TrfBarRoot.Get());
    i < static_cast<int>(slots.size()) ? bar->SetData(slots[i], i, anim) : bar->SetData(i, anim);
    ListBar.emplace_back(bar);
  }
  // 151 per bar and 8 for each gap between bars: four bars need 604 + 24 = 628.
  TrfBarRoot->SetSize({TrfBarRoot->Size().x, static_cast<float>(count * 151 + (8 * count - 8))});
}

void Build1stPage::OpenAnim() {
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(CvgRoot, 1, 0.3f))
      .Insert(0.1f, Tween::Fade(ImgDoll, 1, 0.3f))
      .Insert(0.1f, Tween::AnchorPosX(ImgDoll, -317, 0.3f))
      .InsertCallback(0.1f, this, [this] {
        // The delays count from this callback at 0.1 seconds, so the first bar starts at 0.15 and
        // the fourth at 0.3.
        for (size_t i = 0; i < ListBar.size(); ++i) ListBar[i]->ShowAnim(0.05f * static_cast<float>(i + 1));
      });
}

void Build1stPage::OnBtn2DrawPanelClcik() {
  ChurchSceneController* church = BuildPanelChurch();
  if (!church) return;
  church->LoadPanel("DrawPanel");
  HidePage();
}

// The panel.

void BuildPanelController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Scp1stPage, Scp2ndPage);
}

void BuildPanelController::Init() {
  Scp1stPage->Init();
  Scp2ndPage->Init();
}

void BuildPanelController::OpenView() {
  SetVisible(true);
  Scp1stPage->ShowPage(true);
  if (ChurchSceneController* church = BuildPanelChurch()) church->LoadComplete(this);
  ReportLoaded();
}

// Hides the list first, so the two pages are not on screen together.
void BuildPanelController::OpenSecondPage(const std::shared_ptr<UserConstruction>& info, int index) {
  Scp1stPage->HidePage();
  Scp2ndPage->ShowPage(info, index);
}

// The slot that the page last showed; with none, the list of slots.
void BuildPanelController::ReopenSecondPage() {
  if (!Scp2ndPage->Info()) return OpenView();
  // The slot's own index is not kept, and 0 does no harm: ShowPage only hands it to
  // BuildMap::Show, which does not use it.
  OpenSecondPage(Scp2ndPage->Info(), 0);
}

void BuildPanelController::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
}

// The fast finish.

void PopFastBuild::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtDec, TxtCost, ImgItem, BtnConfirm, CloseView, OnBtnConfirmClick);
}

// The item may be missing from the player's items: it then counts as none held, the name is empty
// and the icon keeps its last sprite.
void PopFastBuild::OpenView(const std::shared_ptr<UserConstruction>& info) {
  _info = info;
  const Item* item = Model().ItemData()->GetItem(BaseDataLibrary::Instance().GameConfig->FastBuildItemId);
  const int held = item ? item->NowNum : 0;
  TxtDec->SetText(CodeText("tarmeln_0108", item ? item->Name : ""));
  if (item) ImgItem->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  BtnConfirm->SetInteractable(held > 0);
  // Shows the stock before and after: 3→2. With none held, both sides show a red 0 instead of
  // going down to -1.
  TxtCost->SetText(held > 0 ? fmt::format("{}→{}", held, held - 1)
                            : fmt::format("<color=#FF0000FF>{0}</color> → <color=#FF0000FF>{0}</color>", held));
  Present({this, &PopFastBuild::CloseView});
}

// Reached with at least one item held, since OpenView disables the button otherwise. The local
// stock is not reduced here.
void PopFastBuild::OnBtnConfirmClick() {
  CloseView();
  NotificationHandler::Send("ConstructionOverFast", {_info->ConstructionId});
}

void PopFastBuild::CloseView() { Dismiss(); }

}  // namespace velkars
