/*
 * Builds a train for one track from a row of cabins, each with a carriage and at most one doll,
 * and works out whether it may leave. A cabin's buttons store its index in SelectCabin and open a
 * picking window; OnSetCabin and OnSetChar then change the cabin of that index and clear it.
 * Filling a cabin ends in SetSpecData, which recounts that cabin and has UpdateInfo sum the whole
 * train and swap the two go buttons. StartExpedition sends carriages and dolls as two lists in
 * cabin order, the order in which LoadPanel restores them.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/WaitEffectManager.h"
#include "app/audio/CVManager.h"
#include "base/train/TrainViews.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/ScrollView.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Cabin);
REGISTER_COMPONENT(CabinSetupPanel);

namespace {

constexpr float kFade = 0.3f, kSlide = 0.5f;
constexpr float kInfoShownY = 0, kInfoHiddenY = 180;
// The first is the length of the whole joined doll list, below which LoadPanel restores nothing;
// the second is the length of a single id, below which a cabin gets no doll.
constexpr int kRestorableLength = 6, kDollIdLength = 4;
constexpr char kExtraColour[] = "#FFA800FF";

TrainExpeditionDataProxy& Trains() { return *Model().TrainExpeditionData(); }

// Pads to two places, so 7 gives "07"; a value of 100 or more keeps all its digits.
std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

// Runs with input blocked, as the train is rebuilt in one go.
template <class Work>
void Blocked(Work work) {
  IgnoreUserAction(true);
  work();
  IgnoreUserAction(false);
}

}  // namespace

// A cabin.

void Cabin::Bind(Binder& bind) {
  BIND(bind, CabinRoot, SkeletonRoot, SpecsRoot, ImgCabin, ImgCharSpec, BtnAdd, BtnSetup, BtnEmpty, BtnChange,
       BtnRemove, TxtName, TxtDesc, TxtCharSpec, ImgSpecs, TxtSpecs, SpecSprites, Figure);
}

void Cabin::OnWake() {
  BtnAdd->Clicked.Connect(this, &Cabin::OnBtnAdd);
  BtnChange->Clicked.Connect(this, &Cabin::OnBtnAdd);
  BtnEmpty->Clicked.Connect(this, &Cabin::OnBtnEmpty);
  BtnSetup->Clicked.Connect(this, &Cabin::OnBtnEmpty);
  BtnRemove->Clicked.Connect(this, &Cabin::OnBtnRemove);
}

CabinSetupPanel& Cabin::Panel() const { return *Setup; }

// An empty id clears the cabin and returns before any recount, so the caller has to run UpdateInfo
// itself. A known id also unseats the doll, as the effects depend on both together.
void Cabin::SetCabinData(const std::string& carriageId) {
  if (carriageId.empty()) {
    SetEmpty(true);
    CabinData = nullptr;
    DollData = nullptr;
    armsdata = nullptr;
    Count = {};
    return;
  }
  // Set before SetCharData and SetSpecData, since the latter returns at once while the cabin has
  // no carriage.
  CabinData = Lookup(Trains().ExpeditionCarriageDic, carriageId);
  SetEmpty(CabinData == nullptr);
  if (!CabinData) return Log::Warning("the track has no carriage \"{}\"", carriageId);
  SetCharData("");
  ImgCabin->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Train_Cabin_{}", CabinData->CarriageType)));
  TxtName->SetText(CabinData->CarriageName);
  TxtDesc->SetText(CabinData->Desc);
  SetSpecData();
}

void Cabin::SetEmpty(bool empty) {
  CabinRoot->SetActive(!empty);
  BtnEmpty->GetNode()->SetActive(empty);
}

// An unknown id is handled like an empty one: the doll and arms become null, and the add button
// replaces change and remove. Ends in SetSpecData, so the cabin's effects and the panel's totals
// follow the new seat.
void Cabin::SetCharData(const std::string& dollId) {
  Doll* doll = dollId.empty() ? nullptr : Model().DollData()->GetDollData(dollId);
  const bool seated = doll != nullptr;
  BtnRemove->GetNode()->SetActive(seated);
  SkeletonRoot->SetActive(seated);
  BtnChange->GetNode()->SetActive(seated);
  BtnAdd->GetNode()->SetActive(!seated);
  DollData = doll;
  armsdata = seated ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  // The skeleton arrives through OnSkeleton, which fills Figure; an empty cabin just hides
  // SkeletonRoot and leaves the figure's last data in place.
  if (armsdata) ResMgr::GetArmSkeleton(armsdata->Skinid(), {this, &Cabin::OnSkeleton});
  SetSpecData();
}

void Cabin::OnSkeleton(std::shared_ptr<SkeletonData> data) {
  Figure->SetData(std::move(data));
  // Not every skeleton need have this animation, so it is asked for before it is played.
  if (Figure->HasAnimation("march")) Figure->Play(0, "march", Repeat::Loop);
}

void Cabin::SetSpecData() {
  if (!CabinData) return;
  // The arms are fetched again by the doll's present NowArmsID, so a change of arms after seating
  // enters the count.
  if (DollData) armsdata = Model().DollData()->GetArmsData(DollData->NowArmsID);
  Count = CountCabin(*CabinData, DollData ? armsdata : nullptr);
  // A negative shownKind means there is no effect of the doll to show, and it must not reach
  // SpecSprite as an index.
  ImgCharSpec->GetNode()->SetActive(Count.shownKind >= 0);
  if (Count.shownKind >= 0) {
    ImgCharSpec->SetSprite(Panel().SpecSprite(Count.shownKind));
    TxtCharSpec->SetText(TrainEffectText(Count.shownValue));
  }
  // Packs the effects that are not zero into the first slots. With cabinEffect {0, 5, 3}, kind 1
  // goes to slot 0 and kind 2 to slot 1, and the loop below hides the slots left over from an
  // earlier carriage.
  size_t slot = 0;
  for (int kind = 0; kind < 3 && slot < ImgSpecs.size(); ++kind) {
    const int value = Count.cabinEffect[kind];
    if (value == 0) continue;
    ImgSpecs[slot]->GetNode()->SetActive(true);
    ImgSpecs[slot]->SetSprite(Panel().SpecSprite(kind));
    TxtSpecs[slot]->SetText(TrainEffectText(value));
    ++slot;
  }
  for (; slot < ImgSpecs.size(); ++slot) ImgSpecs[slot]->GetNode()->SetActive(false);
  // One cabin's change alters the sums of the whole train, so the panel totals are redone here.
  Panel().UpdateInfo();
}

// Serves both the add and the change button; the index must be stored before a doll is picked, or
// OnSetChar would ignore the pick.
void Cabin::OnBtnAdd() {
  Panel().SelectCabin = CabinIndex;
  Panel().CharWindow->OpenView();
}

void Cabin::OnBtnEmpty() {
  Panel().SelectCabin = CabinIndex;
  Panel().CarriageWindow->OpenView();
}

// Goes through the panel's OnSetChar, as a pick does, so SelectCabin is back at -1 afterwards.
void Cabin::OnBtnRemove() {
  Panel().SelectCabin = CabinIndex;
  Panel().OnSetChar("");
  SetSpecData();
}

// Whether the doll may sit here: it needs arms, must fit the carriage kind unless anyKind is set,
// must not sit in another cabin of this train and must not be out on a track. A doll already in
// this very cabin still passes.
bool Cabin::Check(const std::string& dollId, bool anyKind) const {
  if (!CabinData) return false;
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  if (!arms) return false;
  if (!anyKind && !IsOfCarriageKind(*CabinData, *arms)) return false;
  for (const auto& other : Panel().Cabins()) {
    if (other->CabinIndex != CabinIndex && other->ArmsData() && other->ArmsData()->CharID == dollId) return false;
  }
  return !Trains().CharTrackDic.contains(dollId) && doll->AllState[2] != 2;
}

// Takes the first doll in the order of the unlocked list that passes Check. If none does, the
// cabin stays as it was.
void Cabin::SeatFirst(bool anyKind) {
  for (const std::string& dollId : Model().DollData()->GetUnlockDollIDList()) {
    if (!Check(dollId, anyKind)) continue;
    // OnSetChar resets the index to -1 after use, so it has to be set anew for each cabin that is
    // seated.
    Panel().SelectCabin = CabinIndex;
    Panel().OnSetChar(dollId);
    return;
  }
}

void Cabin::GetEffectChar() { SeatFirst(false); }

// No chance is involved: it is the same first match, with the carriage kind left out of the test.
void Cabin::GetRandomChar() { SeatFirst(true); }

// The panel.

void CabinSetupPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CabinRoot, TrackInfoRoot, CostEXRoot, DropRoot, RootCG, TxtRegionName, TxtRouteName, TxtHr, TxtMin,
       TxtSafe, TxtEff, TxtEffBonus, TxtBonus, TxtCabinCount, TxtDollCount, TxtResCost, TxtCostEx, BtnGo, BtnNoGo,
       BtnOpen, BtnClose, ChanceItem, DropIndicators, ImgTrackInfo, ImgOpenInfo, TrainScroll, CabinObj, BoxObj,
       tmpLocomotive, SpecSprites, OnBtnReset, OnBtnAuto, OnBtnGo, OnBtnNoGo, OpenTrackInfo, CloseTrackInfo);
}

// Rebuilds the panel for the track in TrainSceneRoot::SelectedRouteID, which must be set
// beforehand. It may run again on the same panel, so the old cabins and locomotive are replaced.
void CabinSetupPanel::LoadPanel() {
  SetVisible(true);
  Tween::Fade(RootCG, 1, kFade);
  RouteData = Trains().GetExpeditionTrack(TrainSceneRoot::SelectedRouteID);
  if (!RouteData) {
    Log::Warning("no track \"{}\" to set up", TrainSceneRoot::SelectedRouteID);
    // Loading is reported on this path too, though nothing has been set up.
    return ReportLoaded();
  }
  const ExpeditionTrack& track = *RouteData;
  dollneed = track.CharRange.empty() ? 0 : track.CharRange[0];
  TxtRouteName->SetText(track.TrackName);
  const ExpeditionRegion* region = Trains().GetExpeditionRegion(track.RegionID);
  TxtRegionName->SetText(region ? region->RegionName : "");
  // Hours and minutes, with the seconds dropped: 5400 gives "01" and "30".
  TxtHr->SetText(TwoDigits(track.TimeReq / 3600));
  TxtMin->SetText(TwoDigits(track.TimeReq % 3600 / 60));
  ImgTrackInfo->SetSprite(ResMgr::GetIcon("Icon_Train_TrackDetail_" + track.TrackID));
  ImgTrackInfo->GetNode()->SetAnchoredPosition({0, kInfoShownY});
  TrackInfoRoot->SetActive(true);
  ImgOpenInfo->GetNode()->SetActive(false);
  BtnOpen->GetNode()->SetActive(false);
  BtnClose->GetNode()->SetActive(true);
  LoadDrop();

  for (const auto& cabin : CabinList) cabin->GetNode()->Destroy();
  CabinList.clear();
  for (int i = 0; i < cabincount; ++i) {
    auto* cabin = CabinObj.Instantiate<Cabin>(CabinRoot.Get());
    // Must come before any call that reaches Panel(), which dereferences it.
    cabin->Setup = this;
    // Cabins are made from the highest index down and the list is reversed afterwards, so that
    // CabinList[k] has CabinIndex k. With four cabins, the first one made has index 3 and the name
    // "Cabin4". OnSetCabin and OnSetChar look cabins up by that index.
    cabin->CabinIndex = cabincount - 1 - i;
    cabin->GetNode()->SetName(fmt::format("Cabin{}", cabin->CabinIndex + 1));
    cabin->GetNode()->SetActive(true);
    cabin->SetCabinData("");
    CabinList.emplace_back(cabin);
  }
  std::ranges::reverse(CabinList);
  LoadLocoMotive();

  // Puts back the train stored with the track. The two lists are matched by position, and a
  // missing doll entry counts as empty.
  if (track.Chars.size() >= kRestorableLength) {
    const std::vector<std::string> carriages = SplitList(track.Carriages), dolls = SplitList(track.Chars);
    bool travelling = false;
    for (size_t k = 0; k < carriages.size() && k < CabinList.size(); ++k) {
      CabinList[k]->SetCabinData(carriages[k]);
      const std::string doll = k < dolls.size() ? dolls[k] : "";
      // A doll that is out on a track is not seated again, but its carriage is still restored. The
      // flag keeps this to one message, however many dolls are away.
      if (Trains().CharTrackDic.contains(doll)) {
        travelling = true;
      } else if (doll.size() >= kDollIdLength) {
        CabinList[k]->SetCharData(doll);
      }
    }
    if (travelling) ShowMessage(CodeText("K007"), CodeText("TRAIN15"));
  }
  TrainScroll->SetHorizontalPosition(0);
  // Clearing a cabin does not refresh the totals, so a train with nothing to restore needs this
  // call.
  UpdateInfo();
  ReportLoaded();
}

void CabinSetupPanel::LoadDrop() {
  ShowTrackRewards(*RouteData, BoxObj, *DropRoot, *ChanceItem, dropList, *DropIndicators);
}

void CabinSetupPanel::LoadLocoMotive() {
  if (LocomotiveObj) LocomotiveObj->Destroy();
  LocomotiveObj = tmpLocomotive.Instantiate(CabinRoot.Get());
  LocomotiveObj->SetActive(true);
}

// Gathers one load per cabin, has SumTrain do the sums, and writes the result to the texts.
// Without a track there is nothing to measure against, so it returns.
void CabinSetupPanel::UpdateInfo() {
  if (!RouteData) return;
  std::vector<CabinLoad> loads;
  for (const auto& cabin : CabinList)
    loads.push_back({cabin->CabinData != nullptr, cabin->DollData != nullptr, cabin->Count});
  const TrainExpeditionDataProxy& trains = Trains();
  const TrainSummary sum = SumTrain(loads, *RouteData, dollneed, Model().PlayerData()->OilCount,
                                    trains.getCurrentUsedTrainNum(), trains.TrainNum);
  nowcabin = sum.cabins;
  nowdoll = sum.dolls;
  CostEXRoot->SetActive(sum.extraCost >= 1);
  if (sum.extraCost >= 1) {
    TxtCostEx->SetText(fmt::format("+{}", sum.extraCost));
    // A base of 120 with 30 extra reads "120+30", the second part in kExtraColour.
    TxtResCost->SetText(fmt::format("{}<color={}>+{}</color>", sum.baseCost, kExtraColour, sum.extraCost));
  } else {
    TxtResCost->SetText(std::to_string(sum.baseCost));
  }
  TxtSafe->SetText(std::to_string(sum.safety));
  TxtEff->SetText(fmt::format("{}%", sum.efficiency));
  // The opening bracket comes with the sign: 5 gives "(+5%)", 0 gives "(0%)" and -3 gives "(-3%)".
  TxtEffBonus->SetText(fmt::format("{}{}%)", sum.change < 1 ? "(" : "(+", sum.change));
  TxtBonus->SetText(fmt::format("{}%", sum.bonus));
  TxtDollCount->SetText(fmt::format("{}/{}", nowdoll, dollneed));
  TxtCabinCount->SetText(fmt::format("{}/{}", nowcabin, cabincount));
  if (sum.hintKey == "TRAIN03") Log::Debug("{},{}", trains.getCurrentUsedTrainNum(), trains.TrainNum);
  // An empty hint key is SumTrain's sign that the train may go. Otherwise BtnNoGo takes the place
  // of BtnGo, and hintstr holds the reason its tap shows.
  const bool canGo = sum.hintKey.empty();
  BtnGo->GetNode()->SetActive(canGo);
  BtnNoGo->GetNode()->SetActive(!canGo);
  hintstr = canGo ? "" : CodeText(sum.hintKey);
}

void CabinSetupPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  UpdateInfo();
}

void CabinSetupPanel::OnSetCabin(const std::string& carriageId) {
  // -1 means that no cabin is waiting for a choice.
  if (SelectCabin == -1) return;
  CabinList.at(SelectCabin)->SetCabinData(carriageId);
  SelectCabin = -1;
  // Needed for an empty id, with which SetCabinData returns before it reaches the totals.
  UpdateInfo();
}

void CabinSetupPanel::OnSetChar(const std::string& dollId) {
  if (SelectCabin == -1) return;
  CabinList.at(SelectCabin)->SetCharData(dollId);
  // The voice line is for a doll taking a seat; removing one is silent.
  if (const Doll* doll = dollId.empty() ? nullptr : Model().DollData()->GetDollData(dollId))
    CVPlayer::Instance->PlayDispatch(doll->NowArmsID);
  SelectCabin = -1;
}

void CabinSetupPanel::ResetTrain() {
  Blocked([this] {
    for (const auto& cabin : CabinList) cabin->SetCabinData("");
    UpdateInfo();
  });
}

bool CabinSetupPanel::CheckCabin() const {
  return std::ranges::any_of(CabinList, [](const Ref<Cabin>& cabin) { return cabin->CabinData != nullptr; });
}

// Asks first when there is a carriage to lose; an empty train is reset at once.
void CabinSetupPanel::OnBtnReset() {
  if (!CheckCabin()) return ResetTrain();
  ShowConfirm(CodeText("K022"), CodeText("TRAIN10"), Owned([this] { ResetTrain(); }));
}

void CabinSetupPanel::OnBtnAuto() {
  if (!CheckCabin()) return Blocked([this] { LoadRecommendSetup(); });
  ShowConfirm(CodeText("K022"), CodeText("TRAIN09"), Owned([this] { Blocked([this] { LoadRecommendSetup(); }); }));
}

// Empties the train, then gives cabin k the carriage recommended at place k of CarriageEg, as far
// as both lists reach. It seats no dolls itself.
void CabinSetupPanel::LoadRecommendSetup() {
  if (!RouteData) return;
  ResetTrain();
  for (size_t k = 0; k < RouteData->CarriageEg.size() && k < CabinList.size(); ++k) {
    // A padded 0 names no carriage: the cabin stays empty and the go check tells why.
    if (const ExpeditionCarriage* carriage = RecommendedCarriage(*RouteData, RouteData->CarriageEg[k]))
      CabinList[k]->SetCabinData(carriage->CarriageID);
  }
  NotificationHandler::Send("AutoTrainSetup");
}

// Two passes: dolls that fit the carriage kind are placed in all cabins first, and the second pass
// fills the gaps with any doll. In a single pass, a cabin without a match could take the doll that
// a later cabin needs.
void CabinSetupPanel::AutoSeat() {
  for (const auto& cabin : CabinList) {
    if (cabin->CabinData) cabin->GetEffectChar();
  }
  for (const auto& cabin : CabinList) {
    if (cabin->CabinData && !cabin->DollData) cabin->GetRandomChar();
  }
}

void CabinSetupPanel::OnBtnGo() {
  // The cost is the text as shown, so an extra part keeps its colour markup in the question.
  ShowConfirm(CodeText("K022"), CodeText("TRAIN11", TxtResCost->GetText()), Owned([this] { StartExpedition(); }));
}

void CabinSetupPanel::OnBtnNoGo() { Toast(hintstr); }

void CabinSetupPanel::StartExpedition() {
  // This runs from the answer to the question, later than the tap, so the track is checked again.
  if (!RouteData) return;
  Blocked([this] {
    std::vector<std::string> carriages, dolls;
    for (const auto& cabin : CabinList) {
      // An empty cabin adds an empty string to both lists instead of being skipped. A carriage and
      // its doll thus share a position, which is what the restoring in LoadPanel relies on.
      carriages.push_back(cabin->CabinData ? cabin->CabinData->CarriageID : "");
      dolls.push_back(cabin->ArmsData() ? cabin->ArmsData()->CharID : "");
    }
    NotificationHandler::Send("StartTrainExpedition",
                              {RouteData->RegionID, RouteData->TrackID, Join(carriages), Join(dolls)});
  });
}

void CabinSetupPanel::OpenTrackInfo() {
  // Both buttons stay hidden during the slide, so a second tap cannot start the opposite one
  // halfway.
  BtnOpen->GetNode()->SetActive(false);
  BtnClose->GetNode()->SetActive(false);
  TrackInfoRoot->SetActive(true);
  ImgOpenInfo->GetNode()->SetActive(false);
  Tween::AnchorPosY(ImgTrackInfo, kInfoShownY, kSlide).OnComplete(this, [this] {
    BtnClose->GetNode()->SetActive(true);
  });
}

void CabinSetupPanel::CloseTrackInfo() {
  BtnOpen->GetNode()->SetActive(false);
  BtnClose->GetNode()->SetActive(false);
  Tween::AnchorPosY(ImgTrackInfo, kInfoHiddenY, kSlide).OnComplete(this, [this] {
    ImgOpenInfo->GetNode()->SetActive(true);
    // Switched off only once the slide has ended, or the picture would vanish before it had moved
    // away.
    TrackInfoRoot->SetActive(false);
    BtnOpen->GetNode()->SetActive(true);
  });
}

void CabinSetupPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  CVPlayer::Instance->ClearVoiceQueue();
  // The panel stays visible until the fade is done, and isClosing is cleared at that same point.
  Tween::Fade(RootCG, 0, kFade).OnComplete(this, [this] {
    SetVisible(false);
    isClosing = false;
  });
}

}  // namespace velkars
