/*
 * Drives the area choice, in which a preview fades out, the off-screen model turns and the new
 * preview fades in. LoadPanel must run first: it finds the model, fills the title sprites and
 * shows area 0 without animation. The next and previous buttons then go through LoadArea2, and a
 * direct pick goes through LoadArea. Both keep their running sequence in sq and hold OprMask
 * active until its last step. OnBtnGo reports whichever area curarea holds.
 */
#include "bossrush/main/BossRushAreaSelectPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(BossRushAreaSelectPanel);

namespace {

BossRushDetailRoot* AreaSelectRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr float kAreaFade = 0.3f, kTurn = 0.5f, kShrunk = 0.3f;

Vec3 Facing(int area) { return {0, area * 90.f, 0}; }

}  // namespace

void BossRushAreaSelectPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND_OPTIONAL(bind, ModelRoot);
  BIND(bind, Root, OprMask, BtnAreas, BtnSprites, AreaSprites, PreviewCG, ImgArea, ImgDesc, TxtPredict, ImgPrev,
       ImgRoute, AreaPreviewObj, OnBtnNext, OnBtnPrev, OnBtnArea, OnBtnGo, OnBtnHome);
}

Node* BossRushAreaSelectPanel::PreviewImg(int a) const { return AreaPreviewObj.at(a)->Require("PreviewImg"); }

void BossRushAreaSelectPanel::LoadPanel() {
  BossRushDetailRoot* root = AreaSelectRoot();
  // Without a shown detail root there is no model to turn, so the method leaves before touching
  // anything and ReportLoaded is not reached.
  if (!root) return;
  root->OffScreenRoot->SetActive(true);
  // The binding is optional; a missing model is looked up under the off-screen root once and then
  // kept for later loads.
  if (!ModelRoot) ModelRoot = root->OffScreenRoot->Require("AreaModel");
  curarea = 0;
  root->PanelState = BossRushDetailRoot::kAreaSelect;
  // DescSprites is not bound from the layout, so ShowArea depends on this fill for its title
  // sprite.
  DescSprites.assign(kAreas, nullptr);
  for (int i = 0; i < kAreas; ++i) {
    ImgPrev.at(i)->SetSprite(BossRushSprite(fmt::format("AreaPrev_{}", i)));
    ImgRoute.at(i)->SetSprite(BossRushSprite(fmt::format("AreaRoute_{}", i)));
    DescSprites[i] = BossRushSprite(fmt::format("AreaTitle_{}", i));
  }
  Root->SetActive(true);
  for (const Ref<Node>& preview : AreaPreviewObj) preview->SetActive(false);
  LoadAreaImmediate(0);
  ReportLoaded();
}

void BossRushAreaSelectPanel::ShowArea(int a) {
  ImgArea->SetSprite(AreaSprites.at(a));
  ImgDesc->SetSprite(DescSprites.at(a));
}

void BossRushAreaSelectPanel::ShowPreview(int a, float scale) {
  for (const Ref<Node>& preview : AreaPreviewObj) preview->SetActive(false);
  AreaPreviewObj.at(a)->SetActive(true);
  // Depth is 0 for a shrunk preview, matching the (0.3, 0.3, 0) that the outgoing preview is
  // scaled to, and 1 at full size.
  PreviewImg(a)->SetLocalScale({scale, scale, scale == 1 ? 1.f : 0.f});
}

void BossRushAreaSelectPanel::LoadAreaImmediate(int a) {
  ModelRoot->SetLocalEuler(Facing(a));
  // Hide the old preview while curarea still names it; the assignment below loses that index.
  AreaPreviewObj.at(curarea)->SetActive(false);
  AreaPreviewObj.at(a)->SetActive(true);
  PreviewImg(a)->SetLocalScale(1);
  curarea = a;
  ShowArea(a);
  UpdateBtnState();
  PreviewCG->SetAlpha(1);
}

void BossRushAreaSelectPanel::UpdateBtnState() {
  for (int a = 0; a < kAreas; ++a)
    BtnAreas.at(a)->Background()->SetSprite(BtnSprites.at(a == curarea ? a + kAreas : a));
  TxtPredict->SetText(BossRushText(fmt::format("AreaPredict_{}", curarea)));
}

// Turns straight to the target in one rotation. Fade-out ends at 0.3 s, the turn at 0.8 s and the
// fade-in at 1.1 s. The previews are swapped when the fade-out ends, so the change happens at zero
// alpha.
void BossRushAreaSelectPanel::LoadArea2(int a) {
  if (a == curarea) return;
  OprMask->SetActive(true);
  if (sq) sq.Complete();
  const int from = curarea;
  sq = Tween::Sequence(this)
           .Insert(0, Tween::Fade(PreviewCG, 0, kAreaFade).OnComplete(this, [this, a] { ShowPreview(a, kShrunk); }))
           .Insert(0, Tween::Scale(PreviewImg(from), Vec3(kShrunk, kShrunk, 0), kAreaFade))
           .Insert(kAreaFade, Tween::LocalRotate(ModelRoot, Facing(a), kTurn))
           .Insert(kAreaFade + kTurn, Tween::Scale(PreviewImg(a), 1, kAreaFade))
           .Insert(kAreaFade + kTurn, Tween::Fade(PreviewCG, 1, kAreaFade).OnComplete(this, [this, a] {
             // The old area stays current until this last step, so buttons, prediction and title
             // change together at the end of the animation.
             curarea = a;
             UpdateBtnState();
             ShowArea(a);
             OprMask->SetActive(false);
             sq = {};
           }));
}

// Reaches the target by forward quarter turns through the areas between. From 3 to 1 the
// difference is -2, which becomes 2 turns, with steps 0 and 1; the fade-in then starts at 0.3 + 2
// * 0.5 = 1.3 s.
void BossRushAreaSelectPanel::LoadArea(int a) {
  if (a == curarea) return;
  OprMask->SetActive(true);
  if (sq) sq.Complete();
  const int from = curarea;
  int turns = a - curarea;
  if (turns < 0) turns += kAreas;
  // Set before the animation, unlike in LoadArea2, because the callback after each turn reads it.
  // The target's title and button therefore appear once the first turn ends, even when more turns
  // follow.
  curarea = a;
  sq = Tween::Sequence(this)
           .Insert(0, Tween::Fade(PreviewCG, 0, kAreaFade).OnComplete(this, [this, a] { ShowPreview(a, kShrunk); }))
           .Insert(0, Tween::Scale(PreviewImg(from), Vec3(kShrunk, kShrunk, 0), kAreaFade));
  for (int i = 0; i < turns; ++i) {
    const int step = (from + i + 1) % kAreas;
    sq.Insert(kAreaFade + kTurn * i, Tween::LocalRotate(ModelRoot, Facing(step), kTurn).OnComplete(this, [this] {
      UpdateBtnState();
      ShowArea(curarea);
    }));
  }
  const float end = kAreaFade + kTurn * turns;
  sq.Insert(end, Tween::Scale(PreviewImg(a), 1, kAreaFade))
      .Insert(end, Tween::Fade(PreviewCG, 1, kAreaFade).OnComplete(this, [this] {
        OprMask->SetActive(false);
        sq = {};
      }));
}

void BossRushAreaSelectPanel::OnBtnNext() { LoadArea2((curarea + 1) % kAreas); }
// Adding kAreas before subtracting keeps the left operand of % from going negative: from area 0
// this gives 3.
void BossRushAreaSelectPanel::OnBtnPrev() { LoadArea2((curarea + kAreas - 1) % kAreas); }

void BossRushAreaSelectPanel::OnBtnArea(int a) {
  if (a != curarea) LoadArea(a);
}

// Areas count from 0 here and from 1 in the message, so the values sent are 1 to 4.
void BossRushAreaSelectPanel::OnBtnGo() { NotificationHandler::Send("ChooseBossArea", {curarea + 1}); }
void BossRushAreaSelectPanel::OnBtnHome() { TopBarManager::Instance().RetrunHome(); }

void BossRushAreaSelectPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

void BossRushAreaSelectPanel::CloseView() {
  if (auto* root = AreaSelectRoot()) root->OffScreenRoot->SetActive(false);
  Root->SetActive(false);
}

}  // namespace velkars
