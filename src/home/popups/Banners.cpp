/*
 * Shows the current banners twice: as a strip on the home panel that turns by itself, and as a
 * popup with all of them in pages. AdController reads and chooses the banners and hands its chosen
 * list to the popup, and both build their cards through AddCard, so a tap behaves alike in either.
 * The popup holds the secretary's NoInterrupt flag from opening until it hides.
 */
#include "home/popups/Banners.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/sdk/SDKMgr.h"
#include "engine/render/Window.h"
#include "home/HomeViewController.h"
#include "home/MainSceneController.h"
#include "home/popups/MainScenePopWins.h"
#include "home/secretary/MainSceneDialogController.h"
#include "home/secretary/SupportDollLoader.h"
#include "ui/scroll/ScrollRectAd.h"

namespace velkars {

namespace {

constexpr float kPageSeconds = 5;
constexpr float kWidestTallScreen = 1.437f;
constexpr float kFrameMargins = 152;

MainSceneController* BannersRoot() { return GameMediator::Shown<MainSceneController>(); }

void AddCard(const AdData& banner, const Ref<Node>& parent) {
  Instantiate<AdItem>("Prefabs/MainScene/AdItem", parent)->SetUI(banner);
}

}  // namespace

REGISTER_COMPONENT(AdItem);
REGISTER_COMPONENT(AdController);
REGISTER_COMPONENT(BannerDetailedPop);

void AdItem::Bind(Binder& bind) { BIND(bind, ImageAd, OnBtnClick); }

void AdItem::SetUI(const AdData& data) {
  data_ = data;
  GetNode()->SetName("Banner" + data.Id);
  ImageAd->SetSprite(ResMgr::GetIconOther(data.ImgRes, "game_icon_checkinad"));
}

void AdItem::OnBtnClick() {
  // A web address wins over a scene: with both set, Pos is not looked at.
  if (!data_.Url.empty()) return SDKMgr::Instance->OpenWebView(BuildUrl(data_.Url));
  // The jump leaves the scene; what it hides afterwards is the home it was tapped in.
  MainSceneController* scene = BannersRoot();
  // When the jump is refused the player stays, so popup and panel are left as they are.
  if (!scene || data_.Pos.empty() || !GameManager::Instance->Jump(data_.Pos)) return;
  scene->PopwinController->BannerDetailedPop->ClosePop();
  scene->HomeController().HidePanel();
}

void AdController::Bind(Binder& bind) { BIND(bind, Strip, OnBtnOpenDetailedClick); }

void AdController::OnWake() { Strip->stopScrollCallback.Connect(this, &AdController::RestartPager); }

void AdController::OnEnable() {
  InitDate();
  RestartPager();
}

void AdController::OnDisable() { CancelTimers(); }

void AdController::InitDate() {
  // Read once and kept; an empty result is read again the next time the strip is enabled. The
  // choice below is made anew each time, since banners can start or run out.
  if (dataArray_.empty() && GameManager::Instance) dataArray_ = ReadAdData(GameManager::Instance->UseResPath);
  shown_ = ChooseBanners(dataArray_);
  Strip->content->DestroyChildren();
  for (const AdData& banner : shown_) AddCard(banner, Strip->content);
  Strip->SetPageCount(std::ssize(shown_));
}

// Cancelling the old timer first leaves just one running. As this is also the strip's stop
// callback, a strip that has just been scrolled rests a full five seconds before it turns.
void AdController::RestartPager() {
  CancelTimers();
  Every(kPageSeconds, kPageSeconds, [this] { Strip->Turn(1); });
}

void AdController::OnBtnOpenDetailedClick() {
  if (auto* scene = BannersRoot()) scene->PopwinController->BannerDetailedPop->OpenPop(shown_);
}

void BannerDetailedPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Pages, Frame, BannerArrayItemPre, BtnLeft, BtnRight, ClosePop, OnBtnLeft, OnBtnRight);
}

void BannerDetailedPop::OpenPop(const std::vector<AdData>& banners) {
  if (MainSceneController* scene = BannersRoot()) {
    held_ = scene->DollLoader->dialogController;
    held_->NoInterrupt = true;
  }
  Present({this, &BannerDetailedPop::ClosePop});
  // A 4:3 screen, 1.33, counts as tall and takes 12 banners a page; 16:9, 1.78, takes 9.
  const bool isTall = Screen::Size().x / Screen::Size().y <= kWidestTallScreen;
  const size_t maxCount = isTall ? 12 : 9;
  Frame->SetSize({Frame->Size().x, (isTall ? 477.3f : 392.65f) + kFrameMargins});
  Pages->content->DestroyChildren();
  Node* page = nullptr;
  for (size_t index = 0; index < banners.size(); ++index) {
    if (index % maxCount == 0) {
      page = Clone(BannerArrayItemPre, Pages->content);
      page->SetActive(true);
    }
    AddCard(banners[index], page);
  }
  // Rounds up to match the pages made above: 20 banners at 9 a page give 28 / 9 = 3, and none give
  // 0.
  Pages->SetPageCount((banners.size() + maxCount - 1) / maxCount);
  BtnLeft->SetActive(Pages->MaxIndex > 1);
  BtnRight->SetActive(Pages->MaxIndex > 1);
  Frame->SetLocalScale(Vec3(0.85f));
  Tween::Scale(Frame, 1.0f, FadeSeconds);
}

void BannerDetailedPop::OnHidden() {
  if (held_) std::exchange(held_, {})->NoInterrupt = false;
  Pages->content->DestroyChildren();
}

void BannerDetailedPop::OnBtnLeft() { Pages->Turn(-1); }
void BannerDetailedPop::OnBtnRight() { Pages->Turn(1); }

}  // namespace velkars
