/*
 * Draws a word at a given level and animates its selection, arrival, level-up and removal. The
 * SetWordData variants look the word up and set WordData, which other classes read along with
 * Selected. The animations share the icon and the select frame, and seq holds the running
 * selection or arrival, so that a later selection change can stop it.
 */
#include "bossrush/words/BossRushWordCard.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "ui/input/ButtonWithHoldEvent.h"

namespace velkars {

REGISTER_COMPONENT(BossRushWordCard);

void BossRushWordCard::Bind(Binder& bind) {
  BIND(bind, ImgWord, SelectRoot, ArrowSprites, BGSprites);
  // Layouts may leave these out, so code that uses them tests for null first.
  BIND_OPTIONAL(bind, ImgArrow, ImgBG, ImgDot, TxtWordName, TxtLv, BtnCard, BtnHold, BreatheEff);
}

// Gives null both for an unknown id and for a level the word lacks; spaces around the id are
// ignored.
const BossRushEventWord* BossRushWordCard::FindWord(std::string_view id, int level) {
  const auto* levels = Model().BossRushData()->WordEventDic.Find(std::string(Trim(id)));
  return levels ? Lookup(*levels, level) : nullptr;
}

bool BossRushWordCard::Fill(const std::string& id, int lv) {
  const std::string trimmed(Trim(id));
  if (!Model().BossRushData()->WordEventDic.Find(trimmed)) {
    Log::Error("未找到wordid:  {}", id);
    return false;
  }
  WordData = FindWord(trimmed, lv);
  if (!WordData) {
    Log::Error("the word {} has no level {}", trimmed, lv);
    return false;
  }
  ImgWord->SetSprite(ResMgr::GetIcon(WordData->Icon));
  SelectRoot->SetActive(false);
  return true;
}

void BossRushWordCard::SetWordData(const std::string& id, int lv) {
  if (!Fill(id, lv)) return;
  const std::string trimmed(Trim(id));
  // The id's first letter picks the arrow and background: P gives 0, N gives 1, and any other
  // letter keeps the sprites already there.
  const int kind = trimmed.starts_with("P") ? 0 : trimmed.starts_with("N") ? 1 : -1;
  if (kind >= 0 && ImgArrow && kind < std::ssize(ArrowSprites)) ImgArrow->SetSprite(ArrowSprites[kind]);
  if (kind >= 0 && ImgBG && kind < std::ssize(BGSprites)) ImgBG->SetSprite(BGSprites[kind]);
  if (ImgArrow) ImgArrow->SetVisible(true);
  if (TxtWordName) {
    TxtWordName->SetVisible(true);
    TxtWordName->SetText(WordData->EventName);
  }
}

void BossRushWordCard::SetWordDataNoName(const std::string& id, int lv) {
  if (!Fill(id, lv)) return;
  if (ImgArrow) ImgArrow->SetVisible(false);
  if (TxtWordName) TxtWordName->SetVisible(false);
}

// The icon comes from the level passed in, but the label from the level in BadWordDic: with lv 1
// and an entry of 3 it reads "Lv.3". A word without an entry keeps its label.
void BossRushWordCard::SetWordDataSmall(const std::string& id, int lv) {
  const BossRushEventWord* word = FindWord(id, lv);
  if (!word) return;
  WordData = word;
  ImgWord->SetSprite(ResMgr::GetIcon(word->Icon));
  const CountMap& owned = Model().BossRushData()->BadWordDic;
  if (const int* level = owned.Find(std::string(Trim(id)))) SetLv(*level);
}

void BossRushWordCard::SetLv(int lv) {
  if (!TxtLv) return;
  TxtLv->SetText(fmt::format("Lv.{}", lv));
  TxtLv->SetVisible(true);
}

void BossRushWordCard::OnSelect() {
  Selected = !Selected;
  SelectRoot->SetActive(Selected);
}

// Changes the frame alone; Selected keeps its value, unlike in OnSelect and SetSelect2.
void BossRushWordCard::SetSelect(bool b) { SelectRoot->SetActive(b); }

Image* BossRushWordCard::SelectImage() const { return SelectRoot->Get<Image>(); }

void BossRushWordCard::SetBreathing(bool on) {
  if (BreatheEff) BreatheEff->SetActive(on);
}

void BossRushWordCard::SetSelect2(bool b) {
  if (b == Selected) return;
  Selected = b;
  // A running tween would go on moving the same icon and frame against the new one, so it is
  // stopped first.
  seq.Kill();
  SetBreathing(false);
  Image* frame = SelectImage();
  if (b) {
    if (ImgDot) ImgDot->SetAlpha(1);
    // Made clear before the root is shown, or the frame would appear at full strength before its
    // fade in.
    if (frame) frame->SetAlpha(0);
    SelectRoot->SetActive(true);
    seq = Tween::Sequence(this);
    if (frame) seq.Join(Tween::Fade(frame, 1, 0.3f));
    seq.Join(Tween::LocalMoveY(ImgWord, 11.5f, 0.3f)).OnComplete(this, [this] {
      SetBreathing(true);
      seq = {};
    });
    return;
  }
  if (ImgDot) ImgDot->SetAlpha(0.1f);
  ImgWord->SetColor(Color(1, 1, 1, 1));
  seq = Tween::Sequence(this);
  if (frame) seq.Join(Tween::Fade(frame, 0, 0.3f));
  seq.Join(Tween::LocalMoveY(ImgWord, 0, 0.3f)).OnComplete(this, [this] {
    // Hidden once the fade out is done; sooner, the fade would not be seen.
    SelectRoot->SetActive(false);
    seq = {};
  });
}

// Leaves the frame shown but clear and at 1.5 times its size, the starting state that AddFlash
// animates from. Gives null when the select root has no image, and the flash then only scales.
Image* BossRushWordCard::StartFlash() {
  SetBreathing(false);
  Image* frame = SelectImage();
  if (frame) frame->SetAlpha(0);
  SelectRoot->SetLocalScale(1.5f);
  SelectRoot->SetActive(true);
  return frame;
}

// The frame shrinks onto the card while it flashes.
void BossRushWordCard::AddFlash(const Tween& sequence, Image* frame) {
  // The frame shrinks from 0.1 to 0.6 seconds, fading in until 0.3 and out from 0.4, so it is
  // clear again just as it reaches full fit.
  sequence.Insert(0.1f, Tween::Scale(SelectRoot, 1, 0.5f));
  if (frame) sequence.Insert(0.1f, Tween::Fade(frame, 1, 0.2f)).Insert(0.4f, Tween::Fade(frame, 0, 0.2f));
}

// The icon drops in from above, shrinking from 2.85 to 1.5 by 0.3 seconds, holds while the frame
// flashes, then settles to 1 between 0.7 and 1.0. Breathing starts only after that.
Tween BossRushWordCard::InitSequence() {
  Image* frame = StartFlash();
  Node* icon = ImgWord->GetNode();
  icon->SetLocalPosition({0, 21.428572f, 0});
  icon->SetLocalScale(2.85f);
  ImgWord->SetAlpha(0);
  seq = Tween::Sequence(this)
            .Insert(0, Tween::LocalMoveY(icon, 0, 0.3f))
            .Insert(0, Tween::Fade(ImgWord, 1, 0.3f))
            .Insert(0, Tween::Scale(icon, 1.5f, 0.3f))
            .Insert(0.7f, Tween::Scale(icon, 1, 0.3f));
  AddFlash(seq, frame);
  seq.OnComplete(this, [this] {
    SelectRoot->SetActive(false);
    SetBreathing(true);
  });
  return seq;
}

// The single hop and the return to normal scale both end at 0.8 seconds. Unlike the arrival, this
// sequence is not kept in seq, so the caller has the handle.
Tween BossRushWordCard::LvUpSeq() {
  Image* frame = StartFlash();
  Node* icon = ImgWord->GetNode();
  Tween lvup = Tween::Sequence(this)
                   .Insert(0, Tween::LocalJump(icon, {0, 0, 0}, 11.5f, 1, 0.8f))
                   .Insert(0, Tween::Scale(icon, 1.3f, 0.3f))
                   .Insert(0.5f, Tween::Scale(icon, 1, 0.3f));
  AddFlash(lvup, frame);
  return lvup;
}

// Only animates: the card's node still exists at the end, with its icon clear and enlarged.
Tween BossRushWordCard::RemoveSeq() {
  return Tween::Sequence(this)
      .Insert(0, Tween::LocalMoveY(GetNode(), 0, 0.3f))
      .Insert(0, Tween::Fade(ImgWord, 0, 0.6f))
      .Insert(0, Tween::Scale(ImgWord, 1.4f, 0.6f));
}

}  // namespace velkars
