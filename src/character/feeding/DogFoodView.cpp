/*
 * Lets the player spend experience items on a doll and forecasts the level they would give. A
 * card's slider moves the shared forecast pre by the change in its count, then OnCardChanged
 * refreshes cost, limits, locks and buttons on all cards. The confirm button records the present
 * level and experience and hands the chosen items to the pop, which sends "UseIntenItem".
 * OpenViewUpgradeReturn later reloads the doll and animates from the recorded values to the new
 * ones. Card counts and pre must always change together, because the limits are worked out from
 * both.
 */
#include "character/feeding/DogFoodView.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "engine/device/Device.h"
#include "engine/scene/NamedChild.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HyperlinkText.h"
#include "engine/ui/Slider.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "resources/ResMgr.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kDogFoodPath[] = "CharacterEatFoodPanel/CharacterEatFoodView";
constexpr char kPopPath[] = "CharacterEatFoodPanel/CharacterPopEatFood";
constexpr char kCardPath[] = "Prefabs/CharacterScene/CharacterEatFoodPanel/DogFoodCard";
constexpr char kBoxPath[] = "Prefabs/General/ItemSmallBox";
constexpr int kGold = 2;

// With the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

std::string Ratio(int value, int of) { return std::to_string(value) + "/" + std::to_string(of); }

// The step per tick for counters that run at most ten ticks. Ten steps only come near the amount:
// 10 x 111 passes 1000, where the caller's loop breaks off, and 10 x 221 stays 90 short of 2300,
// which the caller's closing text makes up. An amount without a case gives 0, so the number stands
// still and then jumps to its end value.
int ExpStep(int amount) {
  switch (amount) {
    case 1000:
      return 111;
    case 2300:
      return 221;
    case 5000:
      return 531;
    case 10000:
      return 1111;
    default:
      return 0;
  }
}

// 300 of 1200 gives 0.25. A need of 0, as GetLvUpExp returns at the level cap, gives a full bar
// and avoids a division by zero.
float Proportion(int exp, int upExp) { return upExp > 0 ? static_cast<float>(exp) / static_cast<float>(upExp) : 1; }

ItemSmallBox* ItemBoxUnder(Node* parent) {
  Node* box = FindOrMake(*parent, "ItemSmallBox", kBoxPath, [](Node& made) {
    made.SetLocalPosition({0, 0, 0});
    made.SetLocalScale({1, 1, 1});
  });
  return box->Require<ItemSmallBox>();
}

void SetFillSprite(Image& fill, const std::vector<std::string>& sprites, bool locked) {
  if (sprites.size() > 1) fill.SetSprite(sprites[locked ? 1 : 0]);
}

}  // namespace

REGISTER_COMPONENT(DogFoodView);
REGISTER_COMPONENT(DogFoodCard);
REGISTER_COMPONENT(DogFoodCharInfo);
REGISTER_COMPONENT(PopDogFood);

REGISTER_CHARACTER_PANEL(DogFoodView::kName, [](CharacterSceneController& root, const Body&) {
  root.PanelAt<DogFoodView>(DogFoodView::kName, kDogFoodPath)->OpenView(root.CharId);
});

// --- the card ---

void DogFoodCard::Bind(Binder& bind) {
  BIND(bind, ScpSlider, RtfSliderRoot, RtfFillParent, RtfHandleParent, TrfItemBoxRoot, TxtNum, TxtName, TxtDec, BtnAdd,
       BtnMinus, ImgFill, CvgRoot, ArrSptImgFills);
}

void DogFoodCard::SetData(ItemIntensive* item, DogFoodView* view, int index) {
  view_ = view;
  intenData = item;
  Index = index;
  provideExp = item->ExpIntensive;
  TotalNum = item->Spendable();
  NowNum = 0;
  TotalAddExp = 0;
  LvMaxNeedNum = -1;
  ItemSmallBox* box = ItemBoxUnder(TrfItemBoxRoot.Get());
  box->SetItemData(item);
  box->SetCount(0);
  box->BtnCard->SetInteractable(false);
  ScpSlider->wholeNumbers = true;
  ScpSlider->SetRange(0, static_cast<float>(TotalNum));
  ScpSlider->SetValueWithoutNotify(0);
  // Connected after the range and the value are set, so that preparing the card does not reach the
  // forecast as a change.
  ScpSlider->Changed.Connect(this, [this](float) { OnSliderValueChanged(); });
  BtnAdd->Clicked.Connect(this, &DogFoodCard::OnBtnAddClick);
  BtnMinus->Clicked.Connect(this, &DogFoodCard::OnBtnMinusClick);
  TxtName->SetText(item->Name);
  TxtDec->SetText(item->Dec);
  TxtNum->SetText(Ratio(NowNum, TotalNum));
  BtnAdd->SetInteractable(!view->isLvMax);
  CvgRoot->interactable = !view->isLvMax;
  BtnMinus->SetInteractable(false);
  SetFillSprite(*ImgFill, ArrSptImgFills, view->isLvMax);
}

void DogFoodCard::SetLocked(bool locked) {
  CvgRoot->interactable = !locked;
  SetFillSprite(*ImgFill, ArrSptImgFills, locked);
}

// Goes through the slider, so a count set by a button takes the same path as a drag and ends in
// OnSliderValueChanged.
void DogFoodCard::SetCount(int count) { ScpSlider->SetValue(static_cast<float>(count)); }

// Passes on the difference, not the total, since pre already holds what this card gave before.
// With 300 per item, going from 2 to 5 moves the forecast by 900, and from 5 to 4 by -300. NowNum
// and the forecast must both be updated before OnCardChanged, which works out costs and limits
// from them.
void DogFoodCard::OnSliderValueChanged() {
  const int old = NowNum;
  NowNum = RoundHalfEven(ScpSlider->Value());
  const int change = RoundHalfEven(ScpSlider->Value() - static_cast<float>(old));
  if (change != 0) view_->MovePreLv(provideExp * change);
  TotalAddExp = NowNum * provideExp;
  TxtNum->SetText(Ratio(NowNum, TotalNum));
  view_->OnCardChanged(*this, NowNum == 0);
}

void DogFoodCard::OnBtnAddClick() {
  if (view_->pre.isLvMax) return;
  if (NowNum >= TotalNum) return BtnAdd->SetInteractable(false);
  SetCount(NowNum + 1);
}

// Taking an item back ends the select-all state. Clearing both flags lets the auto-select button
// work again and lets the preview fold away when the last count reaches 0.
void DogFoodCard::OnBtnMinusClick() {
  if (view_->IsSelectAll) {
    view_->IsSelectAll = false;
    view_->IsBtnAutoSelect_GeneralClicked = false;
    view_->UpdateAutoSelectButton();
  }
  if (NowNum == 0) return BtnMinus->SetInteractable(false);
  SetCount(NowNum - 1);
}

void DogFoodCard::SetMax(int max) {
  // The limit may fall below the value only when it is the value itself.
  ScpSlider->maxValue = static_cast<float>(std::max(max, NowNum));
}

// The whole track still stands for every usable item; the limit shortens the fill and handle areas.
void DogFoodCard::SetRtfOffsetMax() {
  const float width = RtfSliderRoot->Width();
  // Moves the right edge of both areas in by the share that is out of reach. With a width of 200,
  // 10 items and a limit of 4, the share is 0.4 and the offset -120; a share of 1 gives 0, the
  // full width.
  const auto offset = [&](float share) {
    RtfFillParent->SetOffsetMax({width * (share - 1), RtfFillParent->OffsetMax().y});
    RtfHandleParent->SetOffsetMax({width * (share - 1), RtfHandleParent->OffsetMax().y});
  };
  if (TotalNum <= 0) return;
  // At the cap no card may grow, so the present count becomes the limit and the slider can only go
  // down.
  if (view_->pre.isLvMax) {
    offset(ScpSlider->Value() / static_cast<float>(TotalNum));
    SetMax(NowNum);
    return;
  }
  const int reach = view_->GetAchiveLvMaxIndex(*this);
  LvMaxNeedNum = reach;
  if (reach != -1) {
    offset(static_cast<float>(reach) / static_cast<float>(TotalNum));
    SetMax(reach);
    return;
  }
  // The cap is out of reach for this card again. Offsets of 0 mean that the areas were not
  // shortened, so there is nothing to restore.
  if (RtfFillParent->OffsetMax().x != 0 && RtfHandleParent->OffsetMax().x != 0) {
    offset(1);
    SetMax(TotalNum);
  }
}

void DogFoodCard::CheckPreValue() {
  if (ScpSlider->Value() >= ScpSlider->maxValue) return;
  LvMaxNeedNum = view_->GetAchiveLvMaxIndex(*this);
  if (LvMaxNeedNum != -1) SetRtfOffsetMax();
}

// --- the stats ---

void DogFoodCharInfo::Bind(Binder& bind) {
  BIND(bind, imgBtm, btms, TxtHp, TxtArmor, TxtDodge, TxtPowerAG, TxtPowerAA, TxtHit, TxtAP, TxtCritical, TxtCritDamage,
       TxtLuck, TxtReac, PreTxtHp, PreTxtArmor, PreTxtDodge, PreTxtPowerAG, PreTxtPowerAA, PreTxtHit, PreTxtAP,
       PreTxtCritical, PreTxtCritDamage, PreTxtLuck, PreTxtReac, RtfPowerAG, RtfPowerAA, RtfOtherTxtRoot, PreRtfPowerAG,
       PreRtfPowerAA, PreRtfOtherTxtRoot);
}

// The order must match the values array in SetPreInfo, which pairs the two by index.
std::vector<Text*> DogFoodCharInfo::PreTexts() const {
  return {PreTxtHp.Get(),         PreTxtArmor.Get(), PreTxtDodge.Get(), PreTxtPowerAG.Get(),
          PreTxtPowerAA.Get(),    PreTxtHit.Get(),   PreTxtAP.Get(),    PreTxtCritical.Get(),
          PreTxtCritDamage.Get(), PreTxtLuck.Get(),  PreTxtReac.Get()};
}

void DogFoodCharInfo::SetData(const std::string& charid) {
  dollData = Model().DollData()->GetDollData(charid);
  if (!dollData) return;
  baseDollInfo = dollData->getDollInfo();
  const bool ag = baseDollInfo.PowerAG != 0, aa = baseDollInfo.PowerAA != 0;
  if (ag && aa) {
    isBoth = true;
    isAntiSky = false;
  } else if (aa) {
    isAntiSky = true;
    isBoth = false;
  } else if (ag) {
    isBoth = isAntiSky = false;
  } else {
    isBoth = false;
  }
  // The index into btms: 2 for a doll with both powers, 0 for air power alone, 1 otherwise.
  const int bottom = isBoth ? 2 : isAntiSky ? 0 : 1;
  if (std::ssize(btms) > bottom) imgBtm->SetSprite(btms[bottom]);
  // With both powers the second row sits at 9 and the other stats start at -75. With one power its
  // row takes the place at 33 and the others move up by 24, the height of the missing row.
  const auto lay = [&](Node& powerAG, Node& powerAA, Node& others) {
    powerAG.SetActive(isBoth || !isAntiSky);
    powerAA.SetActive(isBoth || isAntiSky);
    powerAG.SetAnchoredPosition({-30, 33});
    powerAA.SetAnchoredPosition({-30, isBoth ? 9.f : 33.f});
    others.SetAnchoredPosition({-30, isBoth ? -75.f : -51.f});
  };
  lay(*RtfPowerAG, *RtfPowerAA, *RtfOtherTxtRoot);
  lay(*PreRtfPowerAG, *PreRtfPowerAA, *PreRtfOtherTxtRoot);
  const DollInfo& now = baseDollInfo;
  TxtHp->SetText(std::to_string(now.Hp));
  TxtArmor->SetText(std::to_string(now.Armor));
  TxtDodge->SetText(std::to_string(now.Dodge));
  TxtPowerAG->SetText(std::to_string(now.PowerAG));
  TxtPowerAA->SetText(std::to_string(now.PowerAA));
  TxtHit->SetText(std::to_string(now.Hit));
  TxtAP->SetText(std::to_string(now.AP));
  TxtCritical->SetText(std::to_string(now.Critical));
  TxtCritDamage->SetText(std::to_string(now.CritDamage) + "%");
  TxtLuck->SetText(std::to_string(now.Luck));
  TxtReac->SetText(std::to_string(now.Reac));
  // Gains of the doll shown before must not stay beside the new stats.
  for (Text* text : PreTexts()) text->SetText("");
}

// Shows the gains for level lv beside the present stats. A crit damage gain of 5 reads "+5%", an
// Hp gain of 12 reads "+12", and a gain below 1 leaves the text blank.
void DogFoodCharInfo::SetPreInfo(int lv) {
  if (!dollData) return;
  preDollInfo = dollData->getCharGroupValue(lv);
  const DollInfo& gain = preDollInfo;
  const int values[] = {gain.Hp, gain.Armor,    gain.Dodge,      gain.PowerAG, gain.PowerAA, gain.Hit,
                        gain.AP, gain.Critical, gain.CritDamage, gain.Luck,    gain.Reac};
  const std::vector<Text*> texts = PreTexts();
  for (size_t index = 0; index < texts.size(); ++index) {
    const bool isCritDamage = texts[index] == PreTxtCritDamage.Get();
    texts[index]->SetText(values[index] >= 1 ? "+" + std::to_string(values[index]) + (isCritDamage ? "%" : "") : "");
  }
}

// --- the confirm pop ---

void PopDogFood::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, btnConfirm, btnClose, TxtContent, Context, OnBtnConfirmClick, OnBtnCloseClick);
}

void PopDogFood::OpenView(std::vector<std::string> ids, std::vector<int> nums, std::string charid) {
  if (TopBarManager::Instance().TopBar) TopBarManager::Instance().HideTopBar();
  itemIds = std::move(ids);
  Nums = std::move(nums);
  charId = std::move(charid);
  Context->onHrefClick.Connect(this, [this](const std::string& url) { OnHyperClick(url); });
  TxtContent->SetText(CodeText("tarmeln_0046"));
  Present({this, &PopDogFood::CloseView});
}

// The top bar comes back only if Dismiss reports success, so a repeated close does not bring it up
// again.
void PopDogFood::CloseView() {
  if (Dismiss()) TopBarManager::Instance().UpdateTopBarIfMade(true);
}

// itemIds and Nums are parallel lists: the count at an index belongs to the id at the same index.
void PopDogFood::OnBtnConfirmClick() { NotificationHandler::Send("UseIntenItem", {itemIds, Nums, charId}); }

void PopDogFood::OnHyperClick(const std::string& url) {
  Device::OpenUrl(url);
  CloseView();
}

// --- the panel ---

void DogFoodView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, BtnEmphasis, BtnSelectAll, BtnClear, imgDoll, imgCurExpBar, imgPreExpBar, imgAllMask, imgBigSuccessBtm,
       imgLvUpBtm, txtCurLv, txtCurLvInfo, txtPreLv, txtPreLvInfo, TxtCostNum, rtfLvInfoRoot, trfPreLvInfo, trfCardRoot,
       TrfItemBoxRoot, ScpDogFoodCharInfo, cvgBigSuccess, cvgLvUp, OnBtnEmphasisClick, OnBtnAutoSelect_GeneralClick,
       OnBtnClearClick, OnBtnBackClick);
}

PopDogFood* DogFoodView::Pop() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  return root ? root->PopupAt<PopDogFood>("CharacterPopEatFood", kPopPath) : nullptr;
}

// Returns 0 at maxLv and for any level outside the table. The forecast gets its needs from here
// through pre.need, and Proportion turns the 0 into a full bar.
int DogFoodView::GetLvUpExp(int lv) const {
  const auto& table = BaseDataLibrary::Instance().CharLevelExp[0];
  if (lv < 0 || lv >= maxLv || lv >= std::ssize(table)) return 0;
  return table[lv];
}

// The panel is keyed by the doll's present arms; SetData finds the doll again from them. An
// unknown id leaves armsID empty here, while Reset2Show keeps the arms it had.
void DogFoodView::OpenView(const std::string& id) {
  const Doll* doll = Model().DollData()->GetDollData(id);
  armsID = doll ? doll->NowArmsID : "";
  SetData(false);
  SetVisible(true);
  ReportLoaded();
}

void DogFoodView::Reset2Show(const std::string& id) {
  TopBarManager::Instance().UpdateTopBarIfMade();
  const Doll* doll = Model().DollData()->GetDollData(id);
  armsID = doll ? doll->NowArmsID : armsID;
  SetData(false);
  SetVisible(true);
}

void DogFoodView::OpenViewUpgradeReturn() {
  TopBarManager::Instance().UpdateTopBarIfMade();
  SetData(true);
  SetVisible(true);
}

// Must run before OpenViewUpgradeReturn, since SetData reads isRate there. A rate of 1 or less, or
// NaN, switches the bonus off and leaves the old Rate unused.
void DogFoodView::TakeRate(float rate) {
  isRate = rate > 1;
  if (isRate) Rate = rate;
}

// Loads the doll's level and experience before anything is drawn, because the cards, the forecast
// and the buttons depend on them. On a return from feeding it plays the result from the values
// that OnBtnEmphasisClick recorded; otherwise it shows the present state at once and resets the
// forecast. Missing arms or a missing doll ends it early, with the rest of the panel untouched.
void DogFoodView::SetData(bool isUpgradeReturn) {
  armsData = Model().DollData()->GetArmsData(armsID);
  if (!armsData) return Log::Error("No arms {} to feed", armsID);
  dollData = Model().DollData()->GetDollData(armsData->CharID);
  if (!dollData) return Log::Error("No doll {} to feed", armsData->CharID);
  charid = dollData->CharID;
  Image* picture = imgDoll.Get();
  ResMgr::GetArmResource(
      armsData->Skinid(), ArmResourceType::Battle,
      {this,
       [picture](std::shared_ptr<Sprite> sprite) { KeltoHelper::ChangeImageSize(picture, std::move(sprite), true); }},
      false);
  imgDoll->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(armsData->Skinid()));
  curLv = dollData->Lv;
  curExp = dollData->Exp;
  curUpExp = dollData->UpExp;
  curProportion = Proportion(curExp, curUpExp);
  maxLv = BaseDataLibrary::Instance().maxCharLevel;
  isLvMax = curLv == maxLv;
  pre.need = [this](int lv) { return GetLvUpExp(lv); };
  pre.maxLv = maxLv;
  // check works by the same rules as pre, so the limits it finds agree with the forecast.
  check.need = pre.need;
  check.maxLv = maxLv;
  if (isUpgradeReturn) {
    if (isRate) {
      // The rate comes from the server and may be anything; the gain it multiplies is only shown.
      tmpAddExp = TruncateToInt(static_cast<double>(Rate) * tmpAddExp);
      Tween::KillId("seqSuccess");
      cvgBigSuccess->SetAlpha(0);
      imgBigSuccessBtm->GetNode()->SetLocalEuler({0, 0, 0});
      Tween::Sequence(this)
          .Id("seqSuccess")
          .Insert(0, Tween::Fade(cvgBigSuccess, 1, 0.5f))
          .Insert(0, Tween::LocalRotate(imgBigSuccessBtm->GetNode(), {0, 0, -360}, 2, RotateMode::Add))
          .AppendCallback(this, [this] { cvgBigSuccess->SetAlpha(0); });
    }
    SelectedAnim(false);
    AnimateResult();
  } else {
    imgAllMask->SetVisible(false);
    tmpAddExp = 0;
    SetPreLvInfo(-1);
    ShowCurrent();
  }
  MakeCards();
  GenerateCostBox();
  // The new cards stand at 0, so this clears the old cost. It must precede UpdateBtnEmphasis,
  // which reads isCostEnough.
  Recount();
  UpdateBtnEmphasis();
  IsBtnAutoSelect_GeneralClicked = false;
  IsSelectAll = false;
  BtnSelectAll->SetInteractable(!isLvMax);
  BtnClear->SetInteractable(!isLvMax);
  trfPreLvInfo->SetActive(false);
  ScpDogFoodCharInfo->SetData(charid);
}

void DogFoodView::GenerateCostBox() {
  ItemSmallBox* box = ItemBoxUnder(TrfItemBoxRoot.Get());
  box->SetDiamond(0);
  box->BtnCard->Clicked.Set(this, [] { PopItemDesController::Shared()->OpenCurrency(Currency::Diamond); });
}

void DogFoodView::ShowCurrent() {
  imgCurExpBar->SetFillAmount(curProportion);
  txtCurLv->SetText(std::to_string(curLv));
  txtCurLvInfo->SetText(Ratio(curExp, curUpExp));
}

void DogFoodView::ClearCards() {
  DestroyNodesNow(scpCardList);
  scpIntensiveList.clear();
}

// Keeps items of CharType 0, which serve every doll, and those of the doll's own kind: 1 for a
// doll of type 1, otherwise 2. Sorting by Rare sets the order on screen and also the order in
// which auto-select spends, lowest first; equal ones keep the order of the item data.
void DogFoodView::MakeCards() {
  ClearCards();
  for (ItemIntensive* item : Model().ItemData()->GetUnLockIntensiveList()) {
    const bool serves = dollData->CharType == 1 ? item->CharType == 0 || item->CharType == 1
                                                : item->CharType == 0 || item->CharType == 2;
    if (serves) scpIntensiveList.push_back(item);
  }
  std::ranges::stable_sort(scpIntensiveList, {}, [](const ItemIntensive* item) { return item->Rare; });
  for (size_t index = 0; index < scpIntensiveList.size(); ++index) {
    ItemIntensive* item = scpIntensiveList[index];
    // All pieces are locked, so there is nothing to spend. The item still counts in index, so a
    // card's Index stays its place in scpIntensiveList.
    if (item->NowNum == item->LockNum) continue;
    Node* node = Instantiate(kCardPath, trfCardRoot.Get());
    auto* card = node->Require<DogFoodCard>();
    card->SetData(item, this, static_cast<int>(index));
    scpCardList.emplace_back(card);
  }
}

// Sums the cards from zero, so it may run at any time. Three items at 200 and two at 500 cost
// 1600; with 1500 gold that is too much and the sum turns red. Having exactly the cost is enough.
void DogFoodView::Recount() {
  selectNum = 0;
  costNum = 0;
  for (const auto& card : scpCardList) {
    selectNum += static_cast<float>(card->NowNum);
    costNum += card->NowNum * card->intenData->PriceReq[kGold];
  }
  isCostEnough = Model().PlayerData()->GoldCount >= costNum;
  TxtCostNum->SetText(isCostEnough ? std::to_string(costNum)
                                   : "<color=#FF0F00FF>" + std::to_string(costNum) + "</color>");
}

// A doll at the cap cannot be fed at all. Otherwise the gold must suffice, and short of a forecast
// at the cap some card must have a count.
void DogFoodView::UpdateBtnEmphasis() {
  if (isLvMax) return BtnEmphasis->SetInteractable(false);
  if (pre.isLvMax) return BtnEmphasis->SetInteractable(isCostEnough);
  BtnEmphasis->SetInteractable(GetIsCardSelect() && isCostEnough);
}

void DogFoodView::UpdateAutoSelectButton() { BtnSelectAll->SetInteractable(!isLvMax); }

bool DogFoodView::GetIsCardSelect() const {
  return std::ranges::any_of(scpCardList, [](const auto& card) { return card->NowNum > 0; });
}

// The player's gold may have changed in the meantime, so the cost is compared with it again; the
// chosen counts stay.
void DogFoodView::UpdatePanel() {
  UIPanel::UpdatePanel();
  Recount();
  UpdateBtnEmphasis();
}

void DogFoodView::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
  SetVisible(false);
}

// Runs after the changed card has moved pre. One card's change shifts how much the others may
// still add, so the limits of all are redone. At the cap the other cards are locked and this one
// stays free, so that the player can take items back from it.
void DogFoodView::OnCardChanged(DogFoodCard& card, bool atZero) {
  Recount();
  for (const auto& each : scpCardList) each->SetRtfOffsetMax();
  if (pre.isLvMax) {
    for (const auto& each : scpCardList) {
      if (each.Get() != &card) each->SetLocked(true);
    }
  } else {
    IsBtnAutoSelect_GeneralClicked = false;
    UpdateAutoSelectButton();
    for (const auto& each : scpCardList) each->SetLocked(false);
  }
  if (!atZero) {
    SelectedAnim(true);
    card.BtnMinus->SetInteractable(true);
    card.BtnAdd->SetInteractable(card.ScpSlider->Value() < card.ScpSlider->maxValue);
  } else {
    card.BtnMinus->SetInteractable(false);
    card.BtnAdd->SetInteractable(true);
    // During select-all the cards pass through 0 before they are filled, and without the first
    // test the preview would fold away in between.
    if (!IsSelectAll && !GetIsCardSelect()) SelectedAnim(false);
  }
  UpdateBtnEmphasis();
}

// An add of -1 means reset: the forecast returns to the doll's present state, and the tmpPre
// values, from which the next animation starts, go with it.
void DogFoodView::SetPreLvInfo(int add) {
  if (add == -1) {
    pre.Reset(curLv, curExp, curUpExp);
    tmpPreLv = curLv;
    tmpPreExp = curExp;
    imgPreExpBar->SetFillAmount(curProportion);
    txtPreLv->SetText(std::to_string(curLv));
    txtPreLvInfo->SetText(Ratio(curExp, curUpExp));
    return;
  }
  MovePreLv(add);
}

// A card's change goes here directly: an item worth 1 taken back is a move of -1, not a reset.
void DogFoodView::MovePreLv(int add) {
  pre.Move(add);
  AnimatePreview(add);
  ScpDogFoodCharInfo->SetPreInfo(pre.lv);
}

bool DogFoodView::CheckPreLvMax(int add) { return check.AddReachesCap(add); }

// Finds the smallest count of this card that brings the forecast to the cap, or -1 if all its
// items do not. pre already includes NowNum items, so with 2 of 5 chosen the counts 3, 4 and 5 are
// tried, one more item each time. It works on check, so pre and the shown forecast do not move.
int DogFoodView::GetAchiveLvMaxIndex(const DogFoodCard& card) {
  check.lv = pre.lv;
  check.exp = pre.exp;
  check.upExp = pre.upExp;
  check.isLvMax = false;
  for (int count = card.NowNum + 1; count <= card.TotalNum; ++count) {
    if (CheckPreLvMax(card.provideExp)) return count;
  }
  return -1;
}

void DogFoodView::SelectedAnim(bool isShow) {
  const float target = isShow ? -236.f : -305.f;
  trfPreLvInfo->SetActive(isShow);
  // Runs on each change of a slider, so it starts no tween when the block is already in place.
  if (rtfLvInfoRoot->AnchoredPosition().y == target) return;
  Tween::AnchorPosY(rtfLvInfoRoot, target, 0.15f);
}

void DogFoodView::AnimatePreview(int add) {
  // Stops the old counters before new ones start, or two routines would write the same texts.
  // tmpPreLv and tmpPreExp change only when PreExpText finishes or on a reset, so after an
  // interruption the next run starts from the last settled values.
  preExpText_.Stop();
  preLvText_.Stop();
  Tween::KillId("seqPreExp");
  // A capped forecast fills its bar.
  const float to = pre.upExp > 0 ? Proportion(pre.exp, pre.upExp) : 1;
  auto sequence = Tween::Sequence(this).Id("seqPreExp");
  if (pre.lv == tmpPreLv) {
    sequence.Append(Tween::Fill(imgPreExpBar, to, animTime));
  } else {
    const bool up = pre.lv > tmpPreLv;
    // On a change of level the bar first runs to its end, then jumps to the opposite end and goes
    // on to the target. It does so once, however many levels are crossed.
    sequence.Insert(0, Tween::Fill(imgPreExpBar, up ? 1.f : 0.f, animTime / 2).OnComplete(this, [this, up] {
      imgPreExpBar->SetFillAmount(up ? 0.f : 1.f);
    }));
    sequence.Insert(up ? 0.15f : animTime / 2, Tween::Fill(imgPreExpBar, to, animTime / 2));
    preLvText_ = StartRoutine(PreLvText(), "PreLvText");
  }
  sequence.AppendCallback(this, [this] { imgAllMask->SetVisible(false); });
  preExpText_ = StartRoutine(PreExpText(add), "PreExpText");
}

// Counts from the last settled experience to the forecast, up or down by the numbers alone. If 800
// plus 1000 passes a need of 1500, the rest is 300: the text goes 689, 578, 467, 356, then 245
// would fall below 300 and the loop ends with the exact value. Recording the tmpPre values comes
// last, as PreLvText reads tmpPreLv as its start.
Routine DogFoodView::PreExpText(int add) {
  const int step = ExpStep(add);
  int value = tmpPreExp;
  const bool up = value < pre.exp;
  for (int pass = 0; pass < 10; ++pass) {
    value += up ? step : -step;
    if (up ? value > pre.exp : value < pre.exp) break;
    txtPreLvInfo->SetText(Ratio(value, pre.upExp));
    co_await Seconds(animTime / 10);
  }
  txtPreLvInfo->SetText(Ratio(pre.exp, pre.upExp));
  tmpPreLv = pre.lv;
  tmpPreExp = pre.exp;
}

Routine DogFoodView::PreLvText() {
  // Whole-number division: from 10 to 35 the step is 2, so ten ticks reach 30 and the closing text
  // sets 35. A change of less than ten levels gives 0, and the number changes at the end.
  const int step = (pre.lv - tmpPreLv) / 10;
  if (pre.lv == tmpPreLv) co_return;
  int level = tmpPreLv;
  for (float elapsed = 0; elapsed < animTime; elapsed += animTime / 10) {
    level += step;
    txtPreLv->SetText(std::to_string(level));
    co_await Seconds(animTime / 10);
  }
  txtPreLv->SetText(std::to_string(pre.lv));
}

// Plays from the recorded values to the new ones, with the mask up until the sequence ends. After
// a level gain the bar fills, restarts at 0 and runs to the new share, while the level-up picture
// fades in and rises.
void DogFoodView::AnimateResult() {
  imgAllMask->SetVisible(true);
  Tween::KillId("seqEmphasisExp");
  auto sequence = Tween::Sequence(this).Id("seqEmphasisExp");
  if (curLv <= tmpCurLv) {
    sequence.Append(Tween::Fill(imgCurExpBar, curProportion, animTime));
  } else {
    sequence.Insert(0, Tween::Fill(imgCurExpBar, 1, animTime / 2).OnComplete(this, [this] {
      imgCurExpBar->SetFillAmount(0);
      Tween::KillId("seqLvUp");
      cvgLvUp->SetAlpha(0);
      imgLvUpBtm->GetNode()->SetAnchoredPosition({0, -20});
      Tween::Sequence(this)
          .Id("seqLvUp")
          .Insert(0, Tween::Fade(cvgLvUp, 1, 1))
          .Insert(0, Tween::AnchorPosY(imgLvUpBtm->GetNode(), 0, 1))
          .AppendCallback(this, [this] { cvgLvUp->SetAlpha(0); });
    }));
    sequence.Insert(0.15f, Tween::Fill(imgCurExpBar, curProportion, animTime / 2));
    resultLvText_.Stop();
    resultLvText_ = StartRoutine(ResultLvText(), "ResultLvText");
  }
  sequence.AppendCallback(this, [this] { imgAllMask->SetVisible(false); });
  resultExpText_.Stop();
  resultExpText_ = StartRoutine(ResultExpText(), "ResultExpText");
}

Routine DogFoodView::ResultLvText() {
  if (curLv == tmpCurLv) co_return;
  if (curLv < tmpCurLv) {
    txtCurLv->SetText(std::to_string(curLv));
    co_return;
  }
  // One level per tick: from 10 to 14 the time is split into four. The equal case has returned
  // above, so the divisor is not 0.
  const float tick = animTime / static_cast<float>(curLv - tmpCurLv);
  int level = tmpCurLv;
  for (float elapsed = 0; elapsed < animTime; elapsed += tick) {
    ++level;
    txtCurLv->SetText(std::to_string(level));
    co_await Seconds(tick);
  }
  txtCurLv->SetText(std::to_string(curLv));
}

// From 200 to 1200 with a gain of 1000 the step is 111; nine ticks reach 1199, the tenth would
// pass the target, and the closing text sets 1200. The recorded gain is then used up, and the
// forecast is reset to the doll's new state.
Routine DogFoodView::ResultExpText() {
  const int step = ExpStep(tmpAddExp);
  int value = tmpCurExp;
  if (value < curExp || curLv != tmpCurLv) {
    for (int pass = 0; pass < 10; ++pass) {
      value += step;
      if (value > curExp) break;
      txtCurLvInfo->SetText(Ratio(value, curUpExp));
      co_await Seconds(animTime / 10);
    }
  }
  txtCurLv->SetText(std::to_string(curLv));
  txtCurLvInfo->SetText(Ratio(curExp, curUpExp));
  tmpAddExp = 0;
  SetPreLvInfo(-1);
}

DogFoodView::Choice DogFoodView::ChosenItems() const {
  Choice choice;
  for (const auto& card : scpCardList) {
    if (card->NowNum <= 0) continue;
    choice.ids.push_back(card->intenData->ID);
    choice.nums.push_back(card->NowNum);
    choice.exp += card->TotalAddExp;
  }
  return choice;
}

void DogFoodView::OnBtnEmphasisClick() {
  Choice choice = ChosenItems();
  if (choice.ids.empty()) return;
  if (PopDogFood* pop = Pop()) pop->OpenView(std::move(choice.ids), std::move(choice.nums), charid);
  // Records the state before feeding, because SetData overwrites curLv and curExp on the return
  // and the animation needs both ends.
  tmpCurLv = curLv;
  tmpCurExp = curExp;
  tmpAddExp = choice.exp;
}

// Empties all cards, then fills them in order until the cap is reached. If 2500 is missing and the
// first card has 3 items of 300, all 3 are taken and 1600 remains; of the next card's items of
// 500, 4 are enough and the loop stops. A repeated press does nothing while the flag below is set.
void DogFoodView::OnBtnAutoSelect_GeneralClick() {
  IsSelectAll = true;
  if (IsBtnAutoSelect_GeneralClicked) return;
  for (const auto& card : scpCardList) card->SetCount(0);
  for (const auto& card : scpCardList) {
    const int reach = GetAchiveLvMaxIndex(*card);
    if (reach != -1) {
      card->SetCount(reach);
      break;
    }
    card->SetCount(card->TotalNum);
  }
  UpdateBtnEmphasis();
  // Set after the loop, because OnCardChanged clears it while the forecast is below the cap.
  IsBtnAutoSelect_GeneralClicked = true;
  UpdateAutoSelectButton();
}

void DogFoodView::OnBtnClearClick() {
  // Cleared first, so that OnCardChanged may fold the preview away once the last card is at 0.
  IsSelectAll = false;
  for (const auto& card : scpCardList) card->SetCount(0);
  UpdateBtnEmphasis();
  IsBtnAutoSelect_GeneralClicked = false;
  UpdateAutoSelectButton();
}

void DogFoodView::OnBtnBackClick() {
  imgAllMask->SetVisible(false);
  NotificationHandler::Send("OnOpenCharacterInfoView");
  ClearCards();
}

}  // namespace velkars
