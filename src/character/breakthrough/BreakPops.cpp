/*
 * Asks for confirmation before a breakthrough request is sent, and afterwards walks the player
 * through what the new level gave. The result pop is a small state machine: next_ and the BtnNext
 * handler hold the step that the next tap runs, and each animated step sets both before it builds
 * its sequence. SetData must run before the first step, because the choice between skills and
 * stats rests on the hasSkill flags it fills. Closing the result hands control back to
 * BreakThroughView, which fades in again.
 */
#include "character/breakthrough/BreakPops.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/breakthrough/BreakCards.h"
#include "character/breakthrough/BreakThroughView.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

constexpr char kConfirmPath[] = "CharacterBreakThroughPanel/PopBreakThough";
constexpr char kResultPath[] = "CharacterBreakThroughPanel/PopBreakResult";
constexpr glm::vec2 kSectionStart{260, -30};
constexpr float kSectionEnd = 350;

void ShowTopBar(bool show) {
  TopBarManager& bars = TopBarManager::Instance();
  if (show) return bars.UpdateTopBarIfMade(true);
  if (bars.TopBar) bars.HideTopBar();
}

BreakThroughView* Panel() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  return root ? root->FindPanel<BreakThroughView>(BreakThroughView::kName) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(PopBreakThough);
REGISTER_COMPONENT(PopBreakResult);

// --- the confirm pop ---

PopBreakThough* PopBreakThough::Of(CharacterSceneController& root) {
  return root.PopupAt<PopBreakThough>("PopBreakThough", kConfirmPath);
}

void PopBreakThough::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnBreak, BtnCancel, OnBtnConfirmClick, CloseView);
}

void PopBreakThough::OpenView(const std::string& charid) {
  dollId = charid;
  ShowTopBar(false);
  Present({this, &PopBreakThough::CloseView});
  IgnoreUserAction(false);
}

// Input is ignored while the request goes out and the pop closes. Dismiss is called directly
// rather than through CloseView, so the top bar stays hidden during the raise; the result pop's
// Close or the panel's ResetAllData2Show shows it again.
void PopBreakThough::OnBtnConfirmClick() {
  IgnoreUserAction(true);
  NotificationHandler::Send("CharUpGradeUp", {dollId});
  ShowTopBar(false);
  Dismiss();
  IgnoreUserAction(false);
}

void PopBreakThough::CloseView() {
  IgnoreUserAction(false);
  if (Dismiss()) ShowTopBar(true);
}

// --- the result pop ---

PopBreakResult* PopBreakResult::Of(CharacterSceneController& root) {
  return root.PopupAt<PopBreakResult>("PopBreakResult", kResultPath);
}

void PopBreakResult::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnNext, TxtStack, RtfTxtStack, RtfStackRoot, RtfSkillRoot, RtfAttributeRoot, CvgStackRoot, CvgSkillRoot,
       CvgAttributeRoot, ScpQCardCtr, ListObjAttCard, ListObjSkillCard);
}

void PopBreakResult::Open(const std::string& charid) {
  SetData(charid);
  Present({this, &PopBreakResult::OnNext});
  FirstClick();
}

void PopBreakResult::OnNext() {
  if (next_) (this->*next_)();
}

void PopBreakResult::SetData(const std::string& charid) {
  dollId = charid;
  const Doll* doll = Model().DollData()->GetDollData(charid);
  if (!doll) return;
  dollInfoData = doll->getDollInfo();
  ResetAllAnim();
  // The success reply has already raised Lv, so this is the level just reached. The rows and the
  // skills below both read it.
  TmpLv = doll->CharUpGrade.Lv;
  SetAttributeRows();
  SetSkills();
}

// Puts the three sections back to transparent and to x 260, from where each slides to 350. The
// stats also stop taking input until their step comes, so they can't catch taps while invisible.
void PopBreakResult::ResetAllAnim() {
  for (CanvasGroup* group : {CvgStackRoot.Get(), CvgSkillRoot.Get(), CvgAttributeRoot.Get()}) group->SetAlpha(0);
  for (Node* section : {RtfStackRoot.Get(), RtfSkillRoot.Get(), RtfAttributeRoot.Get()}) {
    section->SetAnchoredPosition(kSectionStart);
  }
  CvgAttributeRoot->interactable = false;
  CvgAttributeRoot->blocksRaycasts = false;
  TxtStack->SetColor(Color::White().WithAlpha(0));
  RtfTxtStack->SetAnchoredPosition({0, 30});
}

// Rows 0 to 9, old value and new value, for the gains of the level reached.
void PopBreakResult::SetAttributeRows() {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll || TmpLv < 1) return;
  for (size_t row = 0; row < ListObjAttCard.size() && row < 10; ++row) {
    const BreakStatRow& stat = kBreakStatRows[row];
    // A row without a gain is hidden. With a table holding 10 at level 1 and 25 at level 2,
    // reaching level 2 gives a gain of 15.
    const int gain = BreakGain(doll->CharUpGrade, stat, TmpLv);
    ListObjAttCard[row]->SetVisible(gain > 0);
    if (gain > 0) ListObjAttCard[row]->SetData(CodeText(stat.key), dollInfoData.*stat.now, gain, true, stat.isPercent);
  }
}

void PopBreakResult::SetSkills() {
  hasSkill1 = hasSkill2 = false;
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  for (const auto& slot : ListObjSkillCard) slot->SetVisible(false);
  if (!doll || TmpLv < 1) return;
  const std::vector<int>& levels = doll->CharUpGrade.SkillUpOnLv(TmpLv);
  // Capped at two because there are two hasSkill flags. Entry s of levels belongs to skill s, and
  // a missing entry counts as 0, meaning no raise.
  const size_t skills = std::min({doll->CombatSkillList.size(), ListObjSkillCard.size(), size_t{2}});
  for (size_t s = 0; s < skills; ++s) {
    const int level = s < levels.size() ? levels[s] : 0;
    (s == 0 ? hasSkill1 : hasSkill2) = level != 0;
    if (level == 0) continue;
    Break_SkillCard& slot = *ListObjSkillCard[s];
    // A missing record still shows the slot, without a card; the pop is kept, so the last one's card goes too.
    slot.SetData(BreakSkill(doll->CombatSkillList[s], level), false, true);
    slot.SetVisible(true);
  }
}

// Picks the opening step: the skills if either was raised, else the stats at once, with their
// input enabled as SecondClick would do.
void PopBreakResult::FirstClick() {
  if (hasSkill1 || hasSkill2) return SkillAnim();
  CvgAttributeRoot->interactable = true;
  CvgAttributeRoot->blocksRaycasts = true;
  AttributeAnim(true);
}

void PopBreakResult::SkillAnim() {
  next_ = &PopBreakResult::SecondClick;
  BtnNext->Clicked.Set(this, &PopBreakResult::SecondClick);
  seqSkill = Tween::Sequence(this)
                 .Id("seqSkill")
                 .Insert(0, Tween::Fade(CvgStackRoot, 0, 0.15f))
                 .Insert(0.15f, Tween::Fade(CvgSkillRoot, 1, 0.5f))
                 .Insert(0.25f, Tween::AnchorPosX(RtfSkillRoot, kSectionEnd, 0.4f));
}

void PopBreakResult::SecondClick() {
  // A tap before the skill sequence ends at 0.65 s kills it, or its fade-in of CvgSkillRoot would
  // run against the fade-out that AttributeAnim starts.
  if (seqSkill && !seqSkill.IsComplete()) Tween::KillId("seqSkill");
  CvgAttributeRoot->interactable = true;
  CvgAttributeRoot->blocksRaycasts = true;
  AttributeAnim(false);
}

void PopBreakResult::AttributeAnim(bool skipSkill) {
  next_ = &PopBreakResult::ThirdClick;
  BtnNext->Clicked.Set(this, &PopBreakResult::ThirdClick);
  // The section to fade out is the one shown before: the stack if the skills were skipped, the
  // skills otherwise.
  CanvasGroup* before = skipSkill ? CvgStackRoot.Get() : CvgSkillRoot.Get();
  seqAttribute = Tween::Sequence(this)
                     .Id("seqAttribute")
                     .Insert(0, Tween::Fade(before, 0, 0.15f))
                     .Insert(0.15f, Tween::Fade(CvgAttributeRoot, 1, 0.5f))
                     .Insert(0.25f, Tween::AnchorPosX(RtfAttributeRoot, kSectionEnd, 0.4f));
}

void PopBreakResult::ThirdClick() {
  if (seqAttribute && !seqAttribute.IsComplete()) Tween::KillId("seqAttribute");
  Close();
}

void PopBreakResult::Close() {
  // Cleared first, so that a further tap during closing runs no step.
  next_ = nullptr;
  BtnNext->Clicked.Set(this, [] {});
  Dismiss();
  BreakThroughView* panel = Panel();
  // Makes the panel transparent, so that the fade in ReShow starts from 0.
  if (panel) panel->HideBehindResult();
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (doll && CVManager::Instance) CVManager::Instance->PlayUpgradeCV(doll->NowArmsID);
  if (panel) panel->ReShow(dollId);
  ShowTopBar(true);
}

// The command-level figures: filled and played on demand, not by the steps.
void PopBreakResult::SetStack() {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  if (!arms) return;
  // Command values become figures by whole division by the food need: 150 at a need of 30 is 5. A
  // need of 0 gives 0 figures instead of a division by zero.
  const int food = dollInfoData.FoodNeed;
  // At level 1 there is no earlier level to subtract, so the whole value is the gain.
  const int gained = doll->CharCmd.GetCmdValue(TmpLv) - (TmpLv > 1 ? doll->CharCmd.GetCmdValue(TmpLv - 1) : 0);
  ScpQCardCtr->InitQcard(*arms, food ? dollInfoData.CmdValue / food : 0, food ? gained / food : 0, true);
}

// Leads on to FirstClick, so the tap after the figures chooses between skills and stats.
void PopBreakResult::StatckAnim() {
  next_ = &PopBreakResult::FirstClick;
  BtnNext->Clicked.Set(this, &PopBreakResult::FirstClick);
  seqStack = Tween::Sequence(this)
                 .Id("seqStack")
                 .Insert(0, Tween::Fade(CvgStackRoot, 1, 0.5f))
                 .Insert(0.1f, Tween::AnchorPosX(RtfStackRoot, kSectionEnd, 0.4f))
                 .Insert(0.2f, Tween::Fade(TxtStack, 1, 0.2f))
                 .Insert(0.2f, Tween::AnchorPosY(RtfTxtStack, 65, 0.2f));
}

}  // namespace velkars
