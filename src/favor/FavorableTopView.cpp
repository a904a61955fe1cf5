/*
 * Shows the favor scene's entry with its movie and leads on to the main view or the story
 * collections. OpenView makes the view transparent and asks for the movie archive, OnBound starts
 * the movie, and OnFrame waits until it is playing before FadeIn reveals the view and reports it
 * loaded. isWaiting_ marks the time between the start of the movie and the fade.
 */
#include "favor/FavorableTopView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/media/MovieView.h"
#include "favor/FavorableSceneController.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "ui/RedIconCtrl.h"

namespace velkars {

namespace {

constexpr float kFavorableTopFadeSeconds = 0.5f;
constexpr char kArchive[] = "Favorite";

FavorableSceneController* TopViewRoot() { return GameMediator::Shown<FavorableSceneController>(); }

}  // namespace

REGISTER_COMPONENT(FavorableTopView);

void FavorableTopView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, BtnFavorableView, BtnOtherView, BtnOtherCloseView, TrfRedIcon, TrfEffect, TrfBtnCollectedStroyOpen,
       TrfBtnCollectedStroyClose, MyPlayer);
}

void FavorableTopView::Init() {
  BtnFavorableView->Clicked.Connect(this, &FavorableTopView::OnBtnFavorableViewClick);
  BtnOtherView->Clicked.Connect(this, &FavorableTopView::OnBtnOtherViewClick);
  BtnOtherCloseView->Clicked.Connect(this, &FavorableTopView::OnBtnOtherCloseViewClick);
}

void FavorableTopView::OpenView() {
  CGRoot->SetAlpha(0);
  SetVisible(true);
  TrfRedIcon->SetActive(RedIconCtrl::CheckFavoritesRedIcon());
  // The collections open once the server time has passed OpenTime; at the very second they are
  // still closed. One of the two buttons is active at a time.
  const bool isOpen = Model().CollecteStoryDataProxy()->CollecteStoryConfig.OpenTime < ServerTime();
  TrfBtnCollectedStroyOpen->SetActive(isOpen);
  TrfBtnCollectedStroyClose->SetActive(!isOpen);
  isWaiting_ = false;
  ResMgr::GetCriBinder(kArchive, {this, &FavorableTopView::OnBound});
}

void FavorableTopView::OnBound(ArchiveBinder* binder) {
  // Without its movie the view still comes in, so that it takes input.
  if (!binder) return FadeIn();
  SetVisible(true);
  MyPlayer->SetFile(*binder, "Favorite.usm");
  MyPlayer->Start();
  isWaiting_ = true;
}

void FavorableTopView::OnFrame() {
  // Fading in earlier would show the view before its movie runs. The flag is cleared below so that
  // the fade starts once for each opening.
  if (!isWaiting_ || MyPlayer->Status() != MovieStatus::Playing) return;
  isWaiting_ = false;
  FadeIn();
}

void FavorableTopView::FadeIn() {
  Tween::Fade(CGRoot, 1, kFavorableTopFadeSeconds).OnComplete(this, [this] {
    // Reported at the end of the fade, not when the movie starts.
    ReportLoaded();
    TrfEffect->SetActive(true);
  });
}

void FavorableTopView::OnBtnFavorableViewClick() {
  FavorableSceneController* root = TopViewRoot();
  if (!root) return;
  SetVisible(false);
  root->LoadPanel("FavorableView", {true});
}

void FavorableTopView::OnBtnOtherViewClick() {
  FavorableSceneController* root = TopViewRoot();
  if (!root) return;
  SetVisible(false);
  root->GetCollectedStroyInfo();
}

void FavorableTopView::OnBtnOtherCloseViewClick() { Toast(CodeText("PASS_LOCK")); }

void FavorableTopView::OnPanelClose() {
  SetVisible(false);
  TrfEffect->SetActive(false);
  // A movie that starts playing after the close must not fade the view in again.
  isWaiting_ = false;
  isClosing = false;
  // Releases the archive that OpenView asked for under the same name.
  ResMgr::UnbindCpk(kArchive);
}

}  // namespace velkars
