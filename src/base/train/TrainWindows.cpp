/*
 * Runs the train's two choice windows, the departure movie and the result. The choice windows
 * rebuild their cards on each opening from the set-up panel's track and selected cabin, and hand
 * the pick back to that panel after closing. The movie starts when its archive is bound and is
 * watched frame by frame until it ends. The result advances through one button whose handler each
 * step replaces, and the reward is paid only when the last popup closes, because earlier steps
 * compare against the unpaid state.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "base/train/TrainViews.h"
#include "engine/core/Random.h"
#include "engine/media/MovieView.h"
#include "engine/render/RenderAttributes.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "resources/audio/AudioManager.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollExCard.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

REGISTER_COMPONENT(CabinCard);
REGISTER_COMPONENT(CabinSelectWindow);
REGISTER_COMPONENT(CabinCharacterCard);
REGISTER_COMPONENT(CabinCharWindow);
REGISTER_COMPONENT(TrainAnim);
REGISTER_COMPONENT(TrainResultWindow);

namespace {

constexpr int kFromTrain = 8;
constexpr size_t kResultCards = 6;
// Card i starts at 0.3 + 0.1 * i seconds, so the sixth (i = 5) starts at 0.8.
constexpr float kFirstCard = 0.3f, kCardGap = 0.1f, kTrainFade = 0.3f;
constexpr Color kTravelling{0.5f, 0.5f, 0.5f, 1};
constexpr Color kDrawback{1, 0, 0, 1};

TrainExpeditionDataProxy& TrainWindowsTrains() { return *Model().TrainExpeditionData(); }
// Null when no cabin is selected (-1) or the selected one has no carriage. An index past the cabin
// list throws.
const ExpeditionCarriage* SelectedCarriage(const CabinSetupPanel& panel) {
  return panel.SelectCabin >= 0 ? panel.Cabins().at(panel.SelectCabin)->CabinData : nullptr;
}

// Up to two values of the kinds in order, with their kinds' pictures.
void ShowEffects(const std::vector<int>& values, const std::vector<Ref<Image>>& images,
                 const std::vector<Ref<Text>>& texts, const std::vector<std::shared_ptr<Sprite>>& sprites,
                 bool tintsDrawbacks) {
  // The slot advances only for nonzero values, so pictures and kinds can differ in index: {0, 10,
  // -5} puts +10% with sprite 1 in slot 0 and -5% with sprite 2 in slot 1. There must be a text
  // for every image.
  size_t slot = 0;
  for (int kind = 0; kind < 3 && kind < static_cast<int>(values.size()) && slot < images.size(); ++kind) {
    if (values[kind] == 0) continue;
    images[slot]->GetNode()->SetActive(true);
    images[slot]->SetSprite(sprites.at(kind));
    texts[slot]->SetText(TrainEffectText(values[kind]));
    if (tintsDrawbacks) texts[slot]->SetColor(values[kind] >= 1 ? Color::White() : kDrawback);
    ++slot;
  }
  // Slots left over are hidden, so nothing from an earlier fill stays visible.
  for (; slot < images.size(); ++slot) images[slot]->GetNode()->SetActive(false);
}

}  // namespace

// The carriage window.

void CabinCard::Bind(Binder& bind) {
  BIND(bind, BtnCard, ImgCabin, ImgType, TxtCabinName, TxtDesc, ImgSpecs, TxtSpecs, TypeSprites, SpecSprites);
}

void CabinCard::SetData(const ExpeditionCarriage& carriage) {
  GetNode()->SetName(carriage.CarriageID);
  ImgCabin->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Train_Cabin_{}", carriage.CarriageType)));
  // Types outside 1 to 3 take the nearest picture: 0 uses index 0 and 5 uses index 2.
  ImgType->SetSprite(TypeSprites.at(std::clamp(carriage.CarriageType, 1, 3) - 1));
  TxtCabinName->SetText(carriage.CarriageName);
  TxtDesc->SetText(carriage.Desc);
  ShowEffects(carriage.CarriageEffect, ImgSpecs, TxtSpecs, SpecSprites, true);
}

void CabinSelectWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CardRoot, CardObj, EmptyObj, CloseView);
}

void CabinSelectWindow::OpenView() {
  CardRoot->DestroyChildren();
  // The card that uncouples is offered only when the selected cabin has a carriage.
  if (SelectedCarriage(*Setup)) {
    Node* empty = EmptyObj.Instantiate(CardRoot.Get());
    empty->SetActive(true);
    empty->Require("BtnCard")->Require<Button>()->Clicked.Set(this, [this] {
      CloseView();
      Setup->OnSetCabin("");
    });
  }
  if (const ExpeditionTrack* track = Setup->Route()) {
    std::vector<const ExpeditionCarriage*> carriages;
    for (const auto& carriage : track->ExpeditionCarriage) carriages.push_back(carriage.get());
    // Higher types come first, and the stable sort keeps the track's order within a type. Pointers
    // are sorted, so the track's own list is untouched.
    std::ranges::stable_sort(carriages, std::greater<>(), &ExpeditionCarriage::CarriageType);
    for (const ExpeditionCarriage* carriage : carriages) {
      auto* card = CardObj.Instantiate<CabinCard>(CardRoot.Get());
      card->GetNode()->SetActive(true);
      card->SetData(*carriage);
      // The id is copied into the handler, which therefore does not depend on the loop's pointer.
      card->BtnCard->Clicked.Set(this, [this, id = carriage->CarriageID] {
        CloseView();
        Setup->OnSetCabin(id);
      });
    }
  }
  TopBarManager::Instance().HideTopBar();
  Present({this, &CabinSelectWindow::CloseView});
}

void CabinSelectWindow::CloseView() {
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

// The doll window.

void CabinCharacterCard::Bind(Binder& bind) {
  BIND(bind, InExpRoot, OnBoardRoot, CCard, AddEffectRoot, ImgEffectType, AddValue, TxtRegionName, TypeSprites);
}

void CabinCharacterCard::SetData(const std::string& dollId) {
  GetNode()->SetName(dollId);
  DollData = Model().DollData()->GetDollData(dollId);
  // DollData stays null for an unknown doll, which AddEntry checks before it uses the card
  // further.
  if (!DollData) return;
  CCard->Init(TempDollWithArms::OfOwned(*DollData));
  CCard->SetStateType();
  AddEffectRoot->SetActive(false);
  OnBoardRoot->SetActive(false);
  TxtRegionName->GetNode()->SetActive(false);
  // A doll listed in CharTrackDic is out on a track, so her card names that track's region.
  if (const auto* track = Lookup(TrainWindowsTrains().CharTrackDic, dollId)) {
    const ExpeditionRegion* region = TrainWindowsTrains().GetExpeditionRegion(track->RegionID);
    TxtRegionName->SetText(region ? region->RegionName : "");
    TxtRegionName->GetNode()->SetActive(true);
  }
}

void CabinCharacterCard::SetAddEffect(const ExpeditionCarriage& carriage) {
  AddEffectRoot->SetActive(true);
  ShowEffects(carriage.AddEffect, ImgEffectType, AddValue, TypeSprites, false);
}

void CabinCharacterCard::SetPressable(bool pressable) { CCard->BtnCard->SetInteractable(pressable); }

void CabinCharWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CardRoot, CardObj, CloseView);
}

// Relies on cacheCharList and cabindata, which OpenView must set first. The checks run from seated
// to travelling to otherwise occupied, and only a doll who passes them all can be picked or show a
// bonus.
void CabinCharWindow::AddEntry(const std::string& dollId, bool ofKind) {
  auto* entry = CardObj.Instantiate<CabinCharacterCard>(CardRoot.Get());
  entry->GetNode()->SetActive(true);
  entry->SetData(dollId);
  if (!entry->DollData) return;
  entry->InExpRoot->SetActive(false);
  const Doll& doll = *entry->DollData;
  bool pressable = true;
  if (std::ranges::count(cacheCharList, dollId) > 0) {
    entry->OnBoardRoot->SetActive(true);
    pressable = false;
  } else if (TrainWindowsTrains().CharTrackDic.contains(dollId)) {
    entry->CCard->ImgCharacter->SetColor(kTravelling);
    pressable = false;
  } else if (doll.AllState[2] == 2) {
    pressable = false;
  } else if (ofKind && cabindata) {
    entry->SetAddEffect(*cabindata);
  }
  entry->SetPressable(pressable);
  // The flag is captured as it was when the card was built; a later change shows only after the
  // window is opened again.
  entry->CCard->BtnCard->Clicked.Set(this, [this, dollId, pressable] {
    if (!pressable) return;
    CloseView();
    Setup->OnSetChar(dollId);
  });
}

void CabinCharWindow::OpenView() {
  CardRoot->DestroyChildren();
  // Without a carriage this is null, so every doll lands in templist and no bonus is shown.
  cabindata = SelectedCarriage(*Setup);
  cacheCharList.clear();
  templist.clear();
  const CabinSetupPanel& panel = *Setup;
  for (const auto& cabin : panel.Cabins()) {
    // The selected cabin is left out, so its own doll stays pickable while those in the other
    // cabins are blocked.
    if (cabin->CabinIndex != panel.SelectCabin && cabin->ArmsData()) cacheCharList.push_back(cabin->ArmsData()->CharID);
  }
  for (const std::string& dollId : Model().DollData()->GetUnlockDollIDList()) {
    const Doll* doll = Model().DollData()->GetDollData(dollId);
    const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
    if (!cabindata || !arms || !IsOfCarriageKind(*cabindata, *arms)) {
      // Held back for the second pass, so dolls of the carriage's kind come first and both groups
      // keep the order of the unlocked list.
      templist.push_back(dollId);
      continue;
    }
    AddEntry(dollId, true);
  }
  for (const std::string& dollId : templist) AddEntry(dollId, false);
  TopBarManager::Instance().HideTopBar();
  Present({this, &CabinCharWindow::CloseView});
}

void CabinCharWindow::CloseView() {
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

// The departure movie.

void TrainAnim::Bind(Binder& bind) { BIND(bind, MyPlayer, BtnOver); }

void TrainAnim::OnStart() {
  BtnOver->Clicked.Connect(this, &TrainAnim::OnClickOver);
  // A start that comes after OnBound has begun the movie must not hide it again.
  if (!isPlay) GetNode()->SetActive(false);
}

void TrainAnim::BindAndPlay() { ResMgr::GetCriBinder("LocalMovie", {this, &TrainAnim::OnBound}); }

void TrainAnim::OnBound(ArchiveBinder* binder) {
  // Without the archive nothing is shown and the top bar stays, so the scene remains usable.
  if (!binder) return;
  GetNode()->SetActive(true);
  MyPlayer->SetFile(*binder, "TrainAnim.usm");
  MyPlayer->SetVolume(AudioManager::Volume_Sound());
  MyPlayer->Start();
  isPlay = true;
  TopBarManager::Instance().HideTopBar();
}

void TrainAnim::OnFrame() {
  if (!isPlay) return;
  const MovieStatus status = MyPlayer->Status();
  // Both a natural end and a stop by click finish here, and isPlay is cleared so that the closing
  // steps run once.
  if (status != MovieStatus::PlayEnd && status != MovieStatus::Stopped) return;
  isPlay = false;
  GetNode()->SetActive(false);
  TopBarManager::Instance().ShowTopBar();
}

void TrainAnim::OnClickOver() {
  // Only stops the player; OnFrame hides the node and clears isPlay once the status reports the
  // stop.
  MyPlayer->Stop();
  TopBarManager::Instance().ShowTopBar();
}

// The result.

void TrainResultWindow::Bind(Binder& bind) { BIND(bind, Root, CardRoot, RootCG, BtnNext, CardObj); }

bool TrainResultWindow::IsOpen() const { return Root->IsActive(); }

// The button holds one step at a time: CompleteAllAnim, then ShowEXP, then ShowReward, each arming
// the next.
void TrainResultWindow::OnNext(void (TrainResultWindow::*step)()) {
  BtnNext->Clicked.Set(this, [this, step] { (this->*step)(); });
}

void TrainResultWindow::OpenWindow(std::shared_ptr<Settlement> settlement) {
  CVPlayer::Instance->ClearVoiceQueue();
  TopBarManager::Instance().HideTopBar();
  // Kept for the later steps, which read the experience and reward from it.
  s = std::move(settlement);
  Root->SetActive(true);
  for (const auto& card : CardList) card->GetNode()->Destroy();
  CardList.clear();
  bool levelVoiced = false;
  for (const DollSimpleData& row : s->UserDolls) {
    auto* card = CardObj.Instantiate<DollExCard>(CardRoot.Get());
    card->GetNode()->SetActive(true);
    card->SetEmpty(false);
    card->SetDollData(row);
    CardList.emplace_back(card);
    if (levelVoiced) continue;
    const Doll* held = Model().DollData()->GetDollData(row.CharID);
    // The held doll still has her level from before the run, because the reward is not yet paid.
    // Held at 9 and returned at 10, she speaks; the flag lets only the first such doll do so.
    if (held && row.Lv > held->Lv) {
      CVPlayer::Instance->PlayLvlUp(row.ArmsID);
      levelVoiced = true;
    }
  }
  // Pads the row with empty cards: four returning dolls get two.
  while (CardList.size() < kResultCards) {
    auto* card = CardObj.Instantiate<DollExCard>(CardRoot.Get());
    card->GetNode()->SetActive(true);
    card->SetEmpty(true);
    CardList.emplace_back(card);
  }
  // With no dolls there is nobody to draw a voice from, and at() would throw.
  if (!s->UserDolls.empty()) {
    const size_t chosen = static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(s->UserDolls.size())));
    CVPlayer::Instance->PlayRecovery(s->UserDolls.at(chosen).ArmsID);
  }
  for (size_t i = 0; i < CardList.size(); ++i) {
    const float start = kFirstCard + kCardGap * static_cast<float>(i);
    CardList[i]->cardAnimation_Train(start, static_cast<int>(i));
  }
  OnNext(&TrainResultWindow::CompleteAllAnim);
  RootCG->SetAlpha(0);
  Tween::Fade(RootCG, 1, kTrainFade);
}

void TrainResultWindow::CompleteAllAnim() {
  for (const auto& card : CardList) card->CompleteAllAnimation();
  OnNext(&TrainResultWindow::ShowEXP);
}

void TrainResultWindow::ShowEXP() {
  const PlayerDataProxy& player = *Model().PlayerData();
  // Needs the experience from before payment: with UpExp 100, Exp 80 and 30 gained, 10 is left
  // over and the level-up message appears. An UpExp of 0 skips it.
  if (player.UpExp != 0 && player.Exp + s->Exp - player.UpExp >= 0)
    Toast(CodeText("tarmeln_0022", player.Lv, player.Lv + 1));
  OnNext(&TrainResultWindow::ShowReward);
}

void TrainResultWindow::CountReward(Settlement& settlement) { Model().UpdateUserSettlement(settlement, kFromTrain); }

void TrainResultWindow::ShowReward() {
  // The popup's callback holds its own share of the settlement, so the payment does not depend on
  // what this window keeps in s.
  auto settlement = s;
  PopGetItemController::Shared()->OpenView(settlement, {nullptr, [settlement] { CountReward(*settlement); }});
  CloseView();
}

void TrainResultWindow::CloseView() {
  TopBarManager::Instance().ShowTopBar();
  // Clears the step during the fade, so another click cannot open the reward popup again.
  BtnNext->Clicked.Set(this, [] {});
  // The root stays active until the fade ends, so IsOpen remains true for that time.
  Tween::Fade(RootCG, 0, kTrainFade).OnComplete(this, [this] { Root->SetActive(false); });
}

}  // namespace velkars
