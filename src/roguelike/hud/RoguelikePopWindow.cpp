/*
 * Runs the confirm pop-up and the floating tips of a run. The pop-up holds one set of callbacks,
 * replaced on each opening, and closes itself before it runs the chosen one. The tips wait in a
 * queue that the fixed step empties at set intervals, and their nodes move between a pool and the
 * visible root.
 */
#include "roguelike/hud/RoguelikePopWindow.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_PopWindow);
REGISTER_COMPONENT(Roguelike_Tip);

void Roguelike_PopWindow::Bind(Binder& bind) {
  BIND(bind, ModeObject, Button_Confirm, UseIcon, Text_Info_A, Text_UseCount, Text_Info_B, UseSprite, OnClickConfirm,
       OnClickCancel);
}

void Roguelike_PopWindow::Init() { GetNode()->SetActive(false); }

void Roguelike_PopWindow::OpenWindows(const std::string& Info, Callback<> SetConfirm, Callback<> SetCancel,
                                      Callback<> SetCloseBack, bool isConfirm) {
  Open(std::move(SetConfirm), std::move(SetCancel), std::move(SetCloseBack), isConfirm, false);
  Text_Info_B->SetText(Info);
}

void Roguelike_PopWindow::OpenWindows(const std::string& Info, std::shared_ptr<Sprite> Icon,
                                      const std::string& UseCount, Callback<> SetConfirm, Callback<> SetCancel,
                                      Callback<> SetCloseBack, bool isConfirm) {
  Open(std::move(SetConfirm), std::move(SetCancel), std::move(SetCloseBack), isConfirm, true);
  UseIcon->SetSprite(std::move(Icon));
  Text_Info_A->SetText(Info);
  Text_UseCount->SetText(UseCount);
}

// Shared by both forms of the window. It moves the window in front of its siblings and claims the
// back key as a cancel. When isConfirm is false, the confirm button is dead but cancel still
// works.
void Roguelike_PopWindow::Open(Callback<> SetConfirm, Callback<> SetCancel, Callback<> SetCloseBack, bool isConfirm,
                               bool isCost) {
  GetNode()->SetActive(true);
  GetNode()->SetAsLastSibling();
  key_.Take({this, &Roguelike_PopWindow::OnClickCancel});
  Button_Confirm->SetInteractable(isConfirm);
  if (UseSprite.size() >= 2) Button_Confirm->Background()->SetSprite(UseSprite[isConfirm ? 0 : 1]);
  Action_Confirm = std::move(SetConfirm);
  Action_Cancel = std::move(SetCancel);
  Action_CloseBack = std::move(SetCloseBack);
  ModeObject[0]->SetActive(isCost);
  ModeObject[1]->SetActive(!isCost);
}

// Hides the window and releases the key without running a callback.
void Roguelike_PopWindow::Close() {
  GetNode()->SetActive(false);
  key_.GiveBack();
}

void Roguelike_PopWindow::OnClickConfirm() {
  // The callback may open this window again, which overwrites Action_Confirm, so a copy is run.
  // Closing comes first, or it would hide the window just reopened.
  const Callback<> confirm = Action_Confirm;
  Close();
  confirm();
}

void Roguelike_PopWindow::OnClickCancel() {
  const Callback<> cancel = Action_Cancel;
  Close();
  cancel();
}

void Roguelike_Tip::Bind(Binder& bind) { BIND(bind, ShowRoot, Buffer_Tip, NextTime, WaitTime, AnimTime); }

void Roguelike_Tip::Init() {
  // Drops waiting tips and returns the visible ones to the pool.
  TipList.clear();
  while (ShowRoot->ChildCount() > 0) ShowRoot->Child(0)->SetParent(Buffer_Tip.Get());
  GetNode()->SetActive(false);
  CurTime = 0;
}

void Roguelike_Tip::SetTip(const std::string& TipInfo) {
  GetNode()->SetActive(true);
  // With no tip on screen the interval counts as already over, so the new one starts at the next
  // step.
  if (ShowRoot->ChildCount() == 0) CurTime = NextTime;
  TipList.push_back(TipInfo);
}

float Roguelike_Tip::OverTime() const {
  // With the default times a queued tip counts for 2 * 0.25 + 1 + 1 = 2.5 s, so three give 7.5 s.
  // Tips already started have left the queue and are not counted.
  return (2 * AnimTime + WaitTime + NextTime) * static_cast<float>(TipList.size());
}

// CurTime measures the time since the last start. By default tips start about 1 s apart and last
// 1.5 s, so two can overlap.
void Roguelike_Tip::OnFixedStep() {
  if (TipList.empty()) return;
  if (CurTime < NextTime) {
    CurTime += Time::FixedDelta();
    return;
  }
  StartTip();
  CurTime = Time::FixedDelta();
}

void Roguelike_Tip::StartTip() {
  Node* pool = Buffer_Tip.Get();
  // The last pooled node is cloned before it is taken, so the pool keeps a model. It must start
  // with at least one.
  if (pool->ChildCount() == 1) pool->Child(0)->Clone(pool);
  Node* tip = pool->Child(0);
  tip->Child(0)->GetInChildren<Text>(Search::All)->SetText(TipList.front());
  TipList.pop_front();
  auto* group = tip->Require<CanvasGroup>();
  group->SetAlpha(0);
  tip->SetParent(ShowRoot.Get());
  // A reused node ended its last run at height 70, so it is put back to the start.
  tip->SetAnchoredPosition(Vec2(0, 0));
  Ref<Node> shown(tip);
  // By default the tip rises to 35 in 0.25 s, rests until 1.25 s, and rises to 70 while fading out
  // by 1.5 s.
  Tween::Sequence(this)
      .Insert(0, Tween::AnchorPosY(tip, 35, AnimTime))
      .Insert(0, Tween::Fade(group, 1, AnimTime))
      .Insert(WaitTime + AnimTime, Tween::AnchorPosY(tip, 70, AnimTime))
      .Insert(WaitTime + AnimTime, Tween::Fade(group, 0, AnimTime))
      .AppendCallback(this, [this, shown] {
        if (shown) shown->SetParent(Buffer_Tip.Get());
        // Another tip may still be waiting or visible, so the root is hidden only when both places
        // are empty.
        if (TipList.empty() && ShowRoot->ChildCount() == 0) GetNode()->SetActive(false);
      });
}

}  // namespace velkars
