/*
 * Runs the pop-up windows of a boss rush: the random event, the two yes-or-no questions and the
 * final summary. Each hides the top bar when it opens and brings it back when it closes. The
 * answers mostly leave as notifications, so the windows do not change the run data themselves. The
 * two questions share their layout, Show and CloseView through BossRushChoiceWin and differ in
 * their text and in what each button does.
 */
#include "bossrush/events/BossRushEventWindows.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

// BossRushChoiceWin is not registered because it is abstract; the check and continue windows
// inherit its Bind.
REGISTER_COMPONENT(BossRushEventWin);
REGISTER_COMPONENT(BossRushCheckWin);
REGISTER_COMPONENT(BossRushContinueWin);
REGISTER_COMPONENT(BossRushSummaryWindow);

namespace {

BossRushDetailRoot* EventWindowsRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

BossRushDataProxy& BossRushEventWindowsRush() { return *Model().BossRushData(); }

}  // namespace

void BossRushEventWin::Bind(Binder& bind) {
  BIND(bind, Root, TxtTitle, TxtDesc, ImgEvent, ImgBG, ImgSprites, BGSprites, OnBtnConfirm, OnBtnCancel);
}

// The event number k selects both sprites and both texts, so the two sprite lists need an entry
// for every event that can occur; at() throws for a missing one.
void BossRushEventWin::OpenWin(int k) {
  type = k;
  TopBarManager::Instance().HideTopBar();
  Root->SetActive(true);
  ImgEvent->SetSprite(ImgSprites.at(k));
  ImgBG->SetSprite(BGSprites.at(k));
  TxtTitle->SetText(BossRushText(fmt::format("RandomTitle_{}", k)));
  TxtDesc->SetText(BossRushText(fmt::format("RandomDesc_{}", k)));
}

// The answer travels as 1 for accept and 0 for refuse. Neither button closes the window; that
// takes a separate call to CloseWin.
void BossRushEventWin::OnBtnConfirm() { NotificationHandler::Send("ChooseRandomWord", {1}); }
void BossRushEventWin::OnBtnCancel() { NotificationHandler::Send("ChooseRandomWord", {0}); }

void BossRushEventWin::CloseWin() {
  Root->SetActive(false);
  TopBarManager::Instance().ShowTopBar();
}

void BossRushChoiceWin::Bind(Binder& bind) {
  BIND(bind, Root, TxtContent, BtnConfirm, BtnCancel, OnBtnConfirm, OnBtnCancel);
}

void BossRushChoiceWin::Show(const std::string& content) {
  TopBarManager::Instance().HideTopBar();
  Root->SetActive(true);
  TxtContent->SetText(content);
}

void BossRushChoiceWin::CloseView() {
  Root->SetActive(false);
  TopBarManager::Instance().ShowTopBar();
}

void BossRushCheckWin::OpenView() {
  Show(BossRushText("BossRushExit"));
  // Going on costs the item at index 4, so with none left the player can still choose to retreat
  // but not to confirm.
  BtnConfirm->SetInteractable(BossRushEventWindowsRush().ItemNum[4] > 0);
}

void BossRushCheckWin::OnBtnConfirm() {
  NotificationHandler::Send("BossRushCheck");
  CloseView();
}

void BossRushCheckWin::OnBtnCancel() {
  NotificationHandler::Send("BossRushRetreat");
  CloseView();
}

void BossRushContinueWin::OpenView() { Show(BossRushText("Info_Continue")); }

void BossRushContinueWin::OnBtnConfirm() {
  // Closing first brings the top bar back before the act panel loads, so whatever that panel does
  // to the bar comes last.
  CloseView();
  if (auto* root = EventWindowsRoot()) root->LoadPanel("ActPanel");
}

void BossRushContinueWin::OnBtnCancel() {
  CloseView();
  NotificationHandler::Send("BossRushRetreat");
}

void BossRushSummaryWindow::Bind(Binder& bind) {
  BIND(bind, Root, SummaryRoot, RootCG, SummaryCG, ImgResult, ImgTitle, ImgTitleBG, ImgBG, BtnBack, TxtSummary,
       TxtSummaryTitle, TxtSummaryValue, TxtTotalScore, ResultSprites, TitleSprites, TitleBGSprites, BGSprites,
       CloseView);
}

void BossRushSummaryWindow::OpenView(int r) {
  TopBarManager::Instance().HideTopBar();
  Root->SetActive(true);
  RootCG->SetAlpha(0);
  // Stays off until the summary has faded in, so the player cannot leave in the middle of the
  // animation.
  BtnBack->SetInteractable(false);
  ImgResult->SetSprite(ResultSprites.at(r));
  ImgTitle->SetSprite(TitleSprites.at(r));
  ImgTitleBG->SetSprite(TitleBGSprites.at(r));
  ImgBG->SetSprite(BGSprites.at(r));
  const BossRushSummary& summary = BossRushEventWindowsRush().Summary;
  for (int i = 0; i < std::ssize(TxtSummary); ++i)
    TxtSummary[i]->SetText(FormatText(BossRushText(fmt::format("Summary_{}", i)), summary.GetValue(i)));
  for (int j = 0; j < std::ssize(TxtSummaryTitle); ++j) {
    TxtSummaryTitle[j]->SetText(BossRushText(fmt::format("SummaryTitle_{}", j)));
    // Row 0 shows the stage score and any further row the battle score.
    TxtSummaryValue.at(j)->SetNumber(j == 0 ? summary.StageScore() : summary.BattleScore());
  }
  TxtTotalScore->SetNumber(summary.TotalScore);
  Node* stamp = ImgResult->GetNode();
  stamp->SetActive(true);
  stamp->SetLocalScale({1, 0, 1});
  SummaryCG->SetAlpha(0);
  RootCG->SetAlpha(1);
  if (seq_) seq_.Complete();
  // The stamp unfolds from 0 to 0.5 seconds and rests until 1.5. Then it folds away while the
  // summary fades in, both ending at 1.8 seconds, when the blur starts and the back button comes
  // on.
  seq_ = Tween::Sequence(this)
             .Insert(0, Tween::ScaleY(stamp, 1, 0.5f))
             .Insert(1.5f, Tween::ScaleY(stamp, 0, 0.3f))
             .Insert(1.5f, Tween::Fade(SummaryCG, 1, 0.3f).OnComplete(this, [this] {
               if (auto* root = EventWindowsRoot()) root->StartBlurEffect();
               BtnBack->SetInteractable(true);
             }));
}

void BossRushSummaryWindow::CloseView() {
  RootCG->SetAlpha(0);
  Root->SetActive(false);
  TopBarManager::Instance().ShowTopBar();
  if (auto* root = EventWindowsRoot()) root->EndBlurEffect();
  PanelManager::Instance().PanelBack();
}

}  // namespace velkars
