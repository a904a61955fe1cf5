/*
 * Shows the breakthrough panel and moves it between its states. Look caches the doll and its arms
 * and sets IsAllComplete, and the parts (info, circles, bottom bar, stars) are then filled from
 * that doll, so it has to come first. OpenView fills them and plays the entrance. After a
 * successful request RefreshData fills in the new level and plays UpAnim, which ends by opening
 * the result pop, whose Close calls ReShow. ResetAllData2Show goes to the resting layout without
 * animation.
 */
#include "character/breakthrough/BreakThroughView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/breakthrough/BreakCards.h"
#include "character/breakthrough/BreakPops.h"
#include "character/breakthrough/PopBuyBreakItem.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "resources/ResMgr.h"
#include "resources/audio/AudioManager.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {

namespace {

using State = CharacterSceneState;

constexpr char kPath[] = "CharacterBreakThroughPanel/BreakThroughView";
// The highest breakthrough level the circles accept, and the number of stars a doll can gain over
// its base rarity.
constexpr int kLevels = 3;
constexpr char kRed[] = "FD1A1AFF";
// The bar rises this far into its place as the panel opens.
constexpr float kBarRise = 70;

// The requirement of the next level; none past the table's end.
const CharUpgradeLvUpReq* NextNeed(const CharUpGrade& table) {
  const auto* needs = table.GetLvUpReq();
  // Entry Lv holds the cost of going from Lv to Lv + 1: level 1 reads entry 1, and with three
  // entries level 3 gets none. A negative level is read as 0.
  const int at = std::max(table.Lv, 0);
  return needs && at < std::ssize(*needs) ? &needs->at(at) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(BreakThroughView);
REGISTER_COMPONENT(BreakCycle);
REGISTER_COMPONENT(CycleGroupController);
REGISTER_COMPONENT(BreakBottomController);
REGISTER_COMPONENT(BreakStarPrefab);
REGISTER_COMPONENT(BreakStarController);

REGISTER_CHARACTER_PANEL(BreakThroughView::kName, [](CharacterSceneController& root, const Body&) {
  root.PanelAt<BreakThroughView>(BreakThroughView::kName, kPath)->OpenView(root.CharId);
});

// --- a level circle ---

void BreakCycle::Bind(Binder& bind) {
  BIND(bind, RtfCycRoot, TrfLockRoot, TrfUpableRoot, TrfComRoot, TxtCharUpLv, BtnOpenPopBreakThough, OnBtnOpenPopClick);
}

void BreakCycle::SetData(const Doll& doll, int cycleIndex) {
  // Starts from a plain circle that takes no taps, because SetShowStatus returns at once in the
  // Error state and would otherwise leave the last look in place.
  BtnOpenPopBreakThough->SetInteractable(false);
  TxtCharUpLv->SetVisible(false);
  RtfCycRoot->SetLocalScale({1, 1, 1});
  dollId = doll.CharID;
  index = cycleIndex;
  SetCycleStatus();
  SetShowStatus();
}

void BreakCycle::SetCycleStatus() {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll) return;
  TxtCharUpLv->SetText(std::to_string(index + 1));
  const int level = doll->CharUpGrade.Lv;
  if (level == -1) {
    CycState = CycleState::Error;
    return Log::Info("---突破等级有误---");
  }
  if (level > kLevels) return;
  // At level 1, circle 0 is Complete, circle 1 is Upable and circle 2 is Lock. At level 3, circles
  // 0 to 2 are Complete.
  CycState = index < level ? CycleState::Complete : index == level ? CycleState::Upable : CycleState::Lock;
}

void BreakCycle::SetShowStatus() {
  if (CycState == CycleState::Error) return;
  TrfComRoot->SetActive(CycState == CycleState::Complete);
  TrfUpableRoot->SetActive(CycState == CycleState::Upable);
  TrfLockRoot->SetActive(CycState == CycleState::Lock);
  TxtCharUpLv->SetVisible(CycState != CycleState::Lock);
  if (CycState == CycleState::Complete) TxtCharUpLv->SetColor(KeltoHelper::HexToColor("D9D8D2FF"));
  if (CycState == CycleState::Upable) TxtCharUpLv->SetColor(KeltoHelper::HexToColor("01FDFFFF"));
  // The circle that can be raised next stands out by its size and is the one that takes taps.
  const float scale = CycState == CycleState::Upable ? 1.2f : 1;
  RtfCycRoot->SetLocalScale({scale, scale, 1});
  BtnOpenPopBreakThough->SetInteractable(CycState == CycleState::Upable);
}

// Weighs items and level again at the tap, since either may have changed after the circle was
// drawn.
void BreakCycle::OnBtnOpenPopClick() {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll || CycState != CycleState::Upable) return;
  const CharUpgradeLvUpReq* need = NextNeed(doll->CharUpGrade);
  if (!need) return;
  itemEnough = Model().ItemData()->Spendable(need->ReqItemID) >= need->ReqItemNum;
  // This requirement is looked up by the level to reach, hence Lv + 1, while NextNeed looks up by
  // the level held.
  lvEnough = doll->Lv >= doll->CharUpGrade.GetCharLvReqOnLv(doll->CharUpGrade.Lv + 1);
  if (itemEnough && lvEnough) {
    if (auto* root = GameMediator::Shown<CharacterSceneController>()) PopBreakThough::Of(*root)->OpenView(doll->CharID);
    return;
  }
  // With both lacking, the message about the item wins.
  if (!itemEnough) return Toast(CodeText("tarmeln_0083", CodeText("tarmeln_0082")));
  Toast(CodeText("tarmeln_0085", CodeText("tarmeln_0084")));
}

// --- the circles ---

void CycleGroupController::Bind(Binder& bind) { BIND(bind, ListCycle, ListCvgCycle); }

void CycleGroupController::SetAllCycleData(const Doll& doll) {
  for (size_t i = 0; i < ListCycle.size(); ++i) ListCycle[i]->SetData(doll, static_cast<int>(i));
  // The circles stay invisible until OpenAnim or Reset2Show raises the alpha, so one of them has
  // to follow a fill.
  for (const auto& group : ListCvgCycle) group->SetAlpha(0);
}

Tween CycleGroupController::OpenAnim() {
  auto sequence = Tween::Sequence(this).Id("CycGroupCtrOpenAnim");
  for (size_t i = 0; i < ListCycle.size() && i < ListCvgCycle.size(); ++i) {
    // Each circle starts 0.05 s after the one before, so the third runs from 0.1 to 0.25 s. The
    // Upable circle settles at scale 1, the others at 0.8.
    const float at = 0.05f * static_cast<float>(i);
    sequence.Insert(at, Tween::Fade(ListCvgCycle[i], 1, 0.15f));
    const float scale = ListCycle[i]->CycState == CycleState::Upable ? 1.f : 0.8f;
    sequence.Insert(at, Tween::Scale(ListCycle[i]->RtfCycRoot, scale, 0.15f));
  }
  // Registered with the panel so that KillAllAnim can stop it.
  if (panel) panel->Register("CycGroupCtrOpenAnim");
  return sequence;
}

void CycleGroupController::Reset2Show(int charUpLv, bool isshowcycanim) {
  for (const auto& group : ListCvgCycle) group->SetAlpha(1);
  for (const auto& cycle : ListCycle) cycle->RtfCycRoot->SetLocalScale({0.8f, 0.8f, 1});
  if (!isshowcycanim || (panel && panel->IsAllComplete)) return;
  // The level held is also the index of the circle to raise next, so level 1 pulses the second
  // circle. It swells to 1.2 by 0.43 s and settles at 1 by 0.61 s.
  if (charUpLv < 0 || charUpLv >= std::ssize(ListCycle)) return;
  Node* circle = ListCycle[charUpLv]->RtfCycRoot.Get();
  Tween::Sequence(this)
      .Id("CycleReShowAnim")
      .Insert(0.35f, Tween::Scale(circle, 1.2f, 0.08f))
      .Insert(0.45f, Tween::Scale(circle, 1.f, 0.16f));
  if (panel) panel->Register("CycleReShowAnim");
}

// --- the bottom bar ---

void BreakBottomController::Bind(Binder& bind) {
  BIND(bind, CvgRoot, CvgUpableStep, CvgCompleteStep, TrfRoot, TrfItemCardRoot, ObjItemSamllBox, TxtItemReq, TxtLvReq,
       TxtCurBreakLv, ImgLVTip, ArrSptLVTip, BtnBuy);
}

// Leaves the bar transparent and lowered by kBarRise; OpenAnim brings y back to 0 together with
// the fade.
void BreakBottomController::InitShow() {
  CvgRoot->SetAlpha(0);
  CvgCompleteStep->SetAlpha(0);
  CvgUpableStep->SetAlpha(0);
  TrfRoot->SetAnchoredPosition({0, -kBarRise});
}

void BreakBottomController::SetData(const Doll& doll) { Fill(doll, false); }
void BreakBottomController::RefreshData(const Doll& doll) { Fill(doll, true); }

// Serves both opening and refresh. IsAllComplete picks one of two layouts, and the finished one
// returns before a cost is read, as there is no next level to pay for.
void BreakBottomController::Fill(const Doll& doll, bool isRefresh) {
  dollId = doll.CharID;
  shopid_1 = doll.Shopids[0];
  shopid_2 = doll.Shopids[1];
  const CharUpGrade& table = doll.CharUpGrade;
  if (panel && panel->IsAllComplete) {
    CvgUpableStep->SetAlpha(0);
    CvgCompleteStep->SetAlpha(1);
    TxtCurBreakLv->SetText(fmt::format("{0}/3", table.Lv));
    return;
  }
  CvgUpableStep->SetAlpha(1);
  CvgCompleteStep->SetAlpha(0);
  const CharUpgradeLvUpReq* need = NextNeed(table);
  if (!need) return;
  reqItemId = need->ReqItemID;
  reqItemNum = need->ReqItemNum;
  // reqItemId is set by now, as the card and the cost both look the item up by it. A refresh keeps
  // the card it has and updates the texts and the buy button.
  if (!isRefresh) GenerateItemCard();
  const bool isItemEnough = SetItemCost();
  SetLvReq();
  SetBtnBuy(isItemEnough);
  // Names the level being worked towards, so level 1 reads 2/3, while the finished layout above
  // shows the level held.
  TxtCurBreakLv->SetText(fmt::format("{0}/3", table.Lv + 1));
  if (table.Lv >= 0 && table.Lv < std::ssize(ArrSptLVTip)) ImgLVTip->SetSprite(ArrSptLVTip[table.Lv]);
}

void BreakBottomController::GenerateItemCard() {
  // The box is made once and reused. Connecting its click inside this branch keeps it to one
  // handler however often the bar is filled.
  if (!scpItemBox) {
    Node* card = Instantiate(ObjItemSamllBox, TrfItemCardRoot.Get());
    card->SetLocalPosition({0, 0, 0});
    card->SetLocalScale({1, 1, 1});
    scpItemBox = card->Require<ItemSmallBox>();
    scpItemBox->BtnCard->Clicked.Connect(this, &BreakBottomController::OnBtnCardClick);
  }
  scpItemBox->SetItemData(Model().ItemData()->GetItem(reqItemId));
  scpItemBox->SetCount(0);
}

bool BreakBottomController::SetItemCost() {
  const int free = Model().ItemData()->Spendable(reqItemId);
  // Owning exactly the required number is enough. With 3 of 5 the 3 is painted red; with 5 of 5
  // the text stays plain. The result also decides whether the buy button shows.
  const bool isEnough = free >= reqItemNum;
  TxtItemReq->SetText(isEnough ? fmt::format("{0}/{1}", free, reqItemNum)
                               : fmt::format("<color=#{2}>{0}</color>/{1}", free, reqItemNum, kRed));
  return isEnough;
}

bool BreakBottomController::SetLvReq() {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll) return false;
  const int required = doll->CharUpGrade.GetCharLvReqOnLv(doll->CharUpGrade.Lv + 1);
  const bool isEnough = doll->Lv >= required;
  const std::string label = CodeText("tarmeln_0073");
  TxtLvReq->SetText(isEnough ? fmt::format("{0}LV.{1}", label, required)
                             : fmt::format("{0}<color=#{2}>LV.{1}</color>", label, required, kRed));
  return isEnough;
}

// The button depends on the item alone: a doll whose level is too low but whose item suffices sees
// no buy button.
void BreakBottomController::SetBtnBuy(bool isItemEnough) {
  BtnBuy->Clicked.Set(this, &BreakBottomController::OnBtnBuyClick);
  BtnBuy->SetVisible(!isItemEnough);
}

void BreakBottomController::OnBtnCardClick() {
  if (const Item* item = Model().ItemData()->GetItem(reqItemId)) PoplItemSourceController::Shared()->OpenView(*item);
}

void BreakBottomController::OnBtnBuyClick() {
  // Makes the next reply count as the first of two; BreakThroughMed then asks for the second shop
  // and opens the pop.
  State::GetShopCount = 0;
  NotificationHandler::Send("GetSingleShopBreak", {std::to_string(shopid_1)});
}

Tween BreakBottomController::OpenAnim() {
  if (panel) panel->Register("BreakBottomOpenAnim");
  return Tween::Sequence(this)
      .Id("BreakBottomOpenAnim")
      .Insert(0, Tween::Fade(CvgRoot, 1, 0.2f))
      .Insert(0, Tween::AnchorPosY(TrfRoot, 0, 0.2f));
}

// --- a star ---

void BreakStarPrefab::Bind(Binder& bind) { BIND(bind, RtfStarRoot, ImgStarActive, ArrStarSpts); }

void BreakStarPrefab::SetStarRootActive(bool active) { RtfStarRoot->SetActive(active); }

void BreakStarPrefab::SetStarSprite(int baseRare) {
  // Base 1 and 2 take pictures 0 and 1, and any other base takes picture 2.
  const size_t at = baseRare == 1 ? 0 : baseRare == 2 ? 1 : 2;
  if (at < ArrStarSpts.size()) ImgStarActive->SetSprite(ArrStarSpts[at]);
}

void BreakStarPrefab::SetCurStarActive(bool active) { ImgStarActive->SetVisible(active); }

void BreakStarPrefab::PlayStarBreathAnim() {
  // The pulse below repeats until it is killed, so a second call while it runs must not add
  // another. One pass fades up from 0.1 to 0.6 s and down again until 1.1 s.
  if (isShowBreath) return;
  isShowBreath = true;
  ImgStarActive->SetVisible(true);
  ImgStarActive->SetAlpha(0.1f);
  ImgStarActive->GetNode()->SetLocalScale({1, 1, 1});
  Tween::Sequence(this)
      .Id("ImgStarActiveBreath")
      .Insert(0.1f, Tween::Fade(ImgStarActive, 1, 0.5f))
      .Insert(0.6f, Tween::Fade(ImgStarActive, 0.1f, 0.5f))
      .Loops(-1);
}

void BreakStarPrefab::StopStarBreath(bool isMaxLv) {
  Tween::KillId("ImgStarActiveBreath");
  // White also restores full alpha, wherever in its pulse the star was cut off. Clearing
  // isShowBreath further down lets the pulse start again.
  ImgStarActive->SetColor(Color::White());
  ImgStarActive->GetNode()->SetLocalScale({1, 1, 1});
  ImgStarActive->SetVisible(isMaxLv);
  isShowBreath = false;
}

// --- the stars ---

void BreakStarController::Bind(Binder& bind) {
  BIND(bind, CvgRoot, ImgStarGroupBtm, ArrStarGroupBtmSpts, ListScpStar, ListCvgStar);
}

void BreakStarController::SetData(const Doll& doll) {
  CvgRoot->SetAlpha(0);
  RefreshData(doll);
  // The stars wait transparent and at double size; OpenAnim shrinks them to 1 as they fade in.
  for (size_t i = 0; i < ListScpStar.size(); ++i) {
    if (i < ListCvgStar.size()) ListCvgStar[i]->SetAlpha(0);
    ListScpStar[i]->GetNode()->SetLocalScale({2, 2, 1});
  }
}

void BreakStarController::RefreshData(const Doll& doll) {
  curRare = doll.Rare();
  baseRare = doll.BaseRare;
  SetGroupBtmSprite();
  SetBreakStarData();
}

void BreakStarController::SetGroupBtmSprite() {
  // A base outside 1 to 3 leaves the background and maxRare as they were.
  if (baseRare < 1 || baseRare > 3) return Log::Info("---dolls基础星等配置错误---");
  if (baseRare - 1 < std::ssize(ArrStarGroupBtmSpts)) ImgStarGroupBtm->SetSprite(ArrStarGroupBtmSpts[baseRare - 1]);
  // A base of 2 gives 5 stars in all.
  maxRare = baseRare + kLevels;
}

void BreakStarController::SetBreakStarData() {
  // Comes first because it stops the pulse and turns the star pictures off; the loop then lights
  // the earned ones again.
  HidePreStar();
  for (int i = 0; i < std::ssize(ListScpStar); ++i) {
    BreakStarPrefab& star = *ListScpStar[i];
    // With base 2 and rarity 3, five stars are shown, the first three of them lit, and the rest of
    // the list is hidden.
    star.SetStarRootActive(i < maxRare);
    if (i >= maxRare) continue;
    star.SetStarSprite(baseRare);
    star.SetCurStarActive(i < curRare);
  }
}

void BreakStarController::HidePreStar() {
  for (const auto& star : ListScpStar) star->StopStarBreath(false);
}

void BreakStarController::ShowPreStarBreth() {
  // The star at index curRare is the next to be earned, which is the fourth at rarity 3. At full
  // rarity there is none to pulse.
  if (curRare == maxRare || curRare < 0 || curRare >= std::ssize(ListScpStar)) return;
  ListScpStar[curRare]->PlayStarBreathAnim();
}

void BreakStarController::SetCurStarActive(int index) {
  if (index >= 0 && index < std::ssize(ListScpStar)) ListScpStar[index]->SetCurStarActive(true);
}

Tween BreakStarController::OpenAnim() {
  auto sequence = Tween::Sequence(this).Id("StarCtrOpenAnim").Insert(0, Tween::Fade(CvgRoot, 1, 0.2f));
  for (size_t i = 0; i < ListScpStar.size() && i < ListCvgStar.size(); ++i) {
    // Star i starts at 0.1 + 0.05 * i seconds, so the fifth runs from 0.3 to 0.5 s. The next star
    // begins to pulse once this whole entrance has completed.
    const float at = 0.1f + 0.05f * static_cast<float>(i);
    sequence.Insert(at, Tween::Fade(ListCvgStar[i], 1, 0.2f));
    sequence.Insert(at, Tween::Scale(ListScpStar[i]->GetNode(), 1.f, 0.2f));
  }
  return sequence.OnComplete(this, [this] { ShowPreStarBreth(); });
}

// --- the panel ---

void BreakThroughView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ImgMask, ImgBg, ImgDollMask, ImgMask_Right, ImgDoll, ImgDoll2, RtfArmsRoot, RtfMask_Right, RtfBottomBar,
       RtfStarRoot, RtffImgDoll, RtffImgDoll2, RtfParStarRoot, CvgRoot, CvgArmsRoot, CvgBreakLv, CvgCycleGroup,
       CvgBreakCharInfo, CvgBottomBar, ScpCycleGroupCtr, ScpCharInfo, ScpBreakStarCtr, ScpBreakBottomCtr, ParImgDoll1,
       ParImgDoll2, ParStar, ScpEasyAnim, SptDollMasks, SptBgs);
}

// Returns false, with a log entry, when the doll or its arms are missing. Callers must stop then,
// because the parts are filled by dereferencing these pointers. It also hands the panel to the
// circles and the bar, which read IsAllComplete and register their animations through it.
bool BreakThroughView::Look(const std::string& charid) {
  dollData_ = Model().DollData()->GetDollData(charid);
  armsData_ = dollData_ ? Model().DollData()->GetArmsData(dollData_->NowArmsID) : nullptr;
  if (!dollData_ || !armsData_) {
    Log::Error("No doll {} to break through", charid);
    return false;
  }
  IsAllComplete = dollData_->CharUpGrade.IsLvMax();
  ScpCycleGroupCtr->panel = this;
  ScpBreakBottomCtr->panel = this;
  return true;
}

// Look 0 is used at rest, look 1 during the raise. An index past either list leaves that picture
// unchanged.
void BreakThroughView::SetSprites(size_t look) {
  if (look < SptDollMasks.size()) ImgDollMask->SetSprite(SptDollMasks[look]);
  if (look < SptBgs.size()) ImgBg->SetSprite(SptBgs[look]);
}

void BreakThroughView::SetImgDoll() {
  // Both images get the same picture and offset, since the second is a copy that UpAnim flashes
  // together with the first.
  Image* front = ImgDoll.Get();
  Image* flash = ImgDoll2.Get();
  ResMgr::GetArmResource(armsData_->Skinid(), ArmResourceType::Battle,
                         {this,
                          [front, flash](std::shared_ptr<Sprite> sprite) {
                            KeltoHelper::ChangeImageSize(front, sprite, true);
                            KeltoHelper::ChangeImageSize(flash, sprite, true);
                          }},
                         false);
  const glm::vec2 offset = ResMgr::GetTextureOffest(armsData_->Skinid());
  ImgDoll->GetNode()->SetAnchoredPosition(offset);
  ImgDoll2->GetNode()->SetAnchoredPosition(offset);
}

void BreakThroughView::FillParts(bool isOpening) {
  ScpCharInfo->Setdata(*dollData_);
  ScpCycleGroupCtr->SetAllCycleData(*dollData_);
  // Opening goes through SetData so that the item card is built. The stars are left out there,
  // because OpenView has already prepared them for their entrance.
  if (isOpening) {
    ScpBreakBottomCtr->SetData(*dollData_);
  } else {
    ScpBreakBottomCtr->RefreshData(*dollData_);
    ScpBreakStarCtr->RefreshData(*dollData_);
  }
}

void BreakThroughView::OpenView(const std::string& charid) {
  ListAnimId.clear();
  // Loading is reported on this path too, even though the panel has nothing to show.
  if (!Look(charid)) return ReportLoaded();
  SetImgDoll();
  ScpBreakStarCtr->SetData(*dollData_);
  ScpBreakBottomCtr->InitShow();
  // The fill relies on InitShow and the stars' SetData having run, and it is finished before the
  // panel becomes visible.
  FillParts(true);
  ImgMask->SetRaycastTarget(false);
  SetSprites(0);
  CvgRoot->SetAlpha(0);
  CvgArmsRoot->SetAlpha(0);
  RtfMask_Right->SetAnchoredPosition({215.5f, 0});
  RtfArmsRoot->SetAnchoredPosition({0, 150});
  ImgDoll2->SetAlpha(0);
  ScpEasyAnim->SetActive(false);
  SetVisible(true);
  ReportLoaded();
  // These three ids are registered here; the circles and the bar register theirs inside their own
  // OpenAnim.
  Register("BreakOpenAnim");
  Register("StarCtrOpenAnim");
  Register("CharInfoOpenAnim");
  Tween::Sequence(this)
      .Id("BreakOpenAnim")
      .Insert(0, Tween::Fade(CvgRoot, 1, 0.2f))
      .Insert(0.1f, Tween::AnchorPosX(RtfMask_Right, 315.5f, 0.2f))
      .Insert(0.15f, Tween::AnchorPosX(RtfArmsRoot, -240, 0.3f))
      .Insert(0.15f, Tween::Fade(CvgArmsRoot, 1, 0.2f))
      .Insert(0.2f, Tween::Fade(CvgBreakLv, 1, 0.1f))
      .Insert(0.2f, ScpBreakStarCtr->OpenAnim())
      .Insert(0.3f, ScpCycleGroupCtr->OpenAnim())
      .Insert(0.4f, ScpBreakBottomCtr->OpenAnim())
      .Insert(0.4f, ScpCharInfo->OpenAnim());
}

void BreakThroughView::RefreshData(const std::string& charid) {
  ListAnimId.clear();
  SetSprites(1);
  if (!Look(charid)) return;
  // The mask catches taps from here until ReShow or ResetAllData2Show turns it off, which keeps
  // the panel from being used during the raise.
  ImgMask->SetRaycastTarget(true);
  FillParts(false);
  // FillParts has just lit the newly earned star. It goes dark again so that UpAnim can light it
  // at the peak; rarity 4 means index 3, and the clamp keeps the index within 0 to 5.
  ScpBreakStarCtr->ListScpStar.at(std::clamp(dollData_->Rare() - 1, 0, 5))->SetCurStarActive(false);
  UpAnim();
}

// Plays the raise in about 3.4 s. The side parts fade and the doll and stars slide in by 0.4 s.
// The doll shrinks to 0.81 until 2.16 s, then grows to 1.07 within 0.06 s while its copy grows and
// fades, and the new star lights. From 3.24 s doll and stars slide aside, and the result pop opens
// when the sequence completes.
void BreakThroughView::UpAnim() {
  ImgDoll2->SetAlpha(0);
  CvgBreakLv->SetAlpha(0);
  ParImgDoll1->Play();
  // Captured by value below, so callbacks that run seconds later still use the rarity of this
  // raise.
  const int rare = dollData_->Rare(), base = dollData_->BaseRare;
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(ImgMask_Right, 0, 0.1f))
      .Insert(0, Tween::Fade(CvgCycleGroup, 0, 0.2f))
      .Insert(0, Tween::AnchorPosX(RtfArmsRoot, 0, 0.4f))
      .Insert(0, Tween::AnchorPosX(RtfStarRoot, 15, 0.4f))
      .Insert(0.1f, Tween::Fade(CvgBreakCharInfo, 0, 0.2f))
      .Insert(0.1f, Tween::Fade(CvgBottomBar, 0, 0.2f))
      .Insert(0.4f, Tween::AnchorPosX(RtfStarRoot, 15, 0.4f)
                        .OnComplete(this,
                                    [this, rare, base] {
                                      // Runs at 0.8 s. The tween it hangs on moves the stars from
                                      // 15 to 15, so it works as a delay after they have arrived.
                                      AudioManager::PlayerSoundEffects(SoundType::Button_unlock_C);
                                      // Counts the levels gained from 0: base 2 at rarity 4 is 1,
                                      // which places the burst at kParStar[1][1]. Values outside
                                      // the table play the sound without the burst.
                                      const int level = rare - base - 1;
                                      if (base >= 1 && base <= 3 && level >= 0 && level < 3) {
                                        RtfParStarRoot->SetAnchoredPosition(kParStar[base - 1][level]);
                                        ParStar->Play();
                                      }
                                    }))
      .Insert(0.4f, Tween::Scale(RtffImgDoll, 0.81f, 1.76f)
                        .OnComplete(this,
                                    [this] {
                                      // Runs at 2.16 s, when the shrinking ends, so the copy
                                      // appears just as both images start to grow.
                                      ParImgDoll2->Play();
                                      ImgDoll2->SetAlpha(1);
                                    }))
      .InsertCallback(1.25f, this, [this] { ScpEasyAnim->SetActive(true); })
      .Insert(2.16f, Tween::Scale(RtffImgDoll2, 1.4f, 0.06f))
      .Insert(2.16f, Tween::Scale(RtffImgDoll, 1.07f, 0.06f)
                         .OnComplete(this, [this, rare] { ScpBreakStarCtr->SetCurStarActive(rare - 1); }))
      .Insert(2.22f, Tween::Fade(ImgDoll2, 0, 0.34f))
      .Insert(2.22f, Tween::Scale(RtffImgDoll2, 1.2f, 0.34f))
      .Insert(2.22f, Tween::Scale(RtffImgDoll, 0.9f, 0.23f))
      .Insert(3.24f, Tween::AnchorPosX(RtfArmsRoot, -90, 0.18f))
      .Insert(3.24f, Tween::AnchorPosX(RtfStarRoot, -75, 0.18f))
      .Insert(3.3f, Tween::Fade(ImgDoll2, 0, 0.01f))
      .OnComplete(this, [this] {
        ScpEasyAnim->SetActive(false);
        // Looked up again because the scene may have gone while the animation ran.
        auto* root = GameMediator::Shown<CharacterSceneController>();
        if (root && dollData_) PopBreakResult::Of(*root)->Open(dollData_->CharID);
      });
}

// Sets directly the layout the entrance ends in, such as the mask at 315.5 and the arms at x -240,
// and so undoes what UpAnim moved, scaled and faded. It doesn't touch CvgRoot, which its callers
// handle.
void BreakThroughView::PutAtRest() {
  for (CanvasGroup* group :
       {CvgArmsRoot.Get(), CvgBottomBar.Get(), CvgBreakCharInfo.Get(), CvgBreakLv.Get(), CvgCycleGroup.Get()}) {
    group->SetAlpha(1);
  }
  ImgMask_Right->SetColor(Color::White());
  RtfMask_Right->SetAnchoredPosition({315.5f, 0});
  RtfArmsRoot->SetAnchoredPosition({-240, 150});
  RtfBottomBar->SetAnchoredPosition({0, -310});
  RtfStarRoot->SetAnchoredPosition({-301, -235});
  RtffImgDoll->SetLocalScale({0.9f, 0.9f, 1});
  RtffImgDoll2->SetLocalScale({0.9f, 0.9f, 1});
  ImgDoll2->SetColor(Color::White().WithAlpha(0));
}

// Input goes off along with the alpha, so the unseen panel takes no taps; ReShow turns it back on.
void BreakThroughView::HideBehindResult() {
  CvgRoot->SetAlpha(0);
  CvgRoot->interactable = false;
  CvgRoot->blocksRaycasts = false;
}

void BreakThroughView::ReShow(const std::string&) {
  SetSprites(0);
  ImgMask_Right->SetColor(Color::White());
  Register("BreakReshowAnim");
  // The layout is restored as the sequence starts, while the panel is still transparent, since the
  // fade begins 0.2 s later. The jump back from the end of UpAnim therefore isn't seen.
  Tween::Sequence(this).Id("BreakReshowAnim").Insert(0.2f, Tween::Fade(CvgRoot, 1, 0.3f)).OnStart(this, [this] {
    if (!dollData_) return;
    PutAtRest();
    ScpCycleGroupCtr->Reset2Show(dollData_->CharUpGrade.Lv, true);
    ScpCharInfo->Reset2Show();
    ScpBreakStarCtr->ShowPreStarBreth();
    CvgRoot->interactable = true;
    CvgRoot->blocksRaycasts = true;
    ImgMask->SetRaycastTarget(false);
  });
}

void BreakThroughView::ResetAllData2Show(const std::string& charid) {
  // Has to come first, while ListAnimId still holds the ids; a registered tween left running would
  // write over the values set below.
  KillAllAnim();
  if (auto* root = GameMediator::Shown<CharacterSceneController>()) {
    if (PopBuyBreakItem* pop = PopBuyBreakItem::Find(*root); pop && pop->IsVisibleInHierarchy()) pop->CloseView();
  }
  ListAnimId.clear();
  SetSprites(0);
  ImgMask_Right->SetColor(Color::White());
  if (!Look(charid)) return;
  ImgMask->SetRaycastTarget(true);
  // Filling turns the circles transparent and stops the star's pulse, so Reset2Show and
  // ShowPreStarBreth have to follow it.
  FillParts(false);
  PutAtRest();
  ScpCycleGroupCtr->Reset2Show(dollData_->CharUpGrade.Lv, false);
  ScpCharInfo->Reset2Show();
  ScpBreakStarCtr->ShowPreStarBreth();
  CvgRoot->SetAlpha(1);
  CvgRoot->interactable = true;
  CvgRoot->blocksRaycasts = true;
  ImgMask->SetRaycastTarget(false);
  // Confirming left the top bar hidden, and after a refusal no result pop opens to bring it back.
  TopBarManager::Instance().UpdateTopBarIfMade(true);
}

void BreakThroughView::UpdatePanel() {
  UIPanel::UpdatePanel();
  // Item counts may have changed in the meantime, so the bar is filled again; circles, stars and
  // gains are left as they are.
  if (dollData_) ScpBreakBottomCtr->RefreshData(*dollData_);
}

void BreakThroughView::KillAllAnim() {
  // Reaches just the ids held in ListAnimId, so an animation has to be registered to be stopped
  // here.
  for (const std::string& id : ListAnimId) Tween::KillId(id);
  ListAnimId.clear();
}

void BreakThroughView::CloseView() {
  KillAllAnim();
  SetVisible(false);
}

void BreakThroughView::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
  CloseView();
}

}  // namespace velkars
