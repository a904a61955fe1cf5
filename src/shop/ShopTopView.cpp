/*
 * Runs the store's front page and its banner carousel. The scene calls Init once on a new page and
 * OpenView for an opening; OpenView reads the layout, fills the carousel, sets the start values
 * and plays a sequence whose end reports LoadComplete. Entrance buttons and banners lead to
 * OpenStore, which hides the page and has the scene load the main view. The carousel keeps its
 * place in Index, which the timer and the moving strip change and from which CheckLight sets the
 * dots and arrows. The layout has to be read before OpenView, since the banners and the seventh
 * picture come from it.
 */
#include "shop/ShopTopView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/popup/GeneralPopups.h"
#include "engine/media/MovieView.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "shop/ShopPopups.h"
#include "shop/StoreSceneController.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {
namespace {

constexpr float kStepSeconds = 5, kMoveSeconds = 0.2f;
// The seventh entrance slides in from this far to the left of where it rests.
constexpr float kStore7Slide = 68;
// The entrances with a button here, in the order of their pictures' entry; 3 is reached by the banners.
constexpr std::array kShopTopEntrances = {2, 1, 4, 5, 6};

// Null while the store is not the scene shown, so callers test it before use.
StoreSceneController* ShopTopRoot() { return GameMediator::Shown<StoreSceneController>(); }

}  // namespace

REGISTER_COMPONENT(StoreAdItem);
REGISTER_COMPONENT(StoreAdController);
REGISTER_COMPONENT(ShopTopViewController);

void StoreAdItem::Bind(Binder& bind) { BIND(bind, ImageLight, ImageAd, BtnClick); }

void StoreAdItem::SetUI(const std::string& banner) {
  ImageAd->SetSprite(ResMgr::GetIconOther(banner, "game_icon_shopicon"));
  // SetSelected returns early when nothing changes; starting from true forces the call below to
  // colour the dot as unselected.
  selected = true;
  SetSelected(false);
  ImageLight->SetVisible(true);
}

void StoreAdItem::SetSelected(bool isSelected) {
  if (isSelected == selected) return;
  selected = isSelected;
  ImageLight->SetColor(Theme::GetColor(isSelected ? "accent" : "line"));
}

void StoreAdController::Bind(Binder& bind) {
  BIND(bind, ItemArray, ScrollRectAd, RectRoot, TrfLeftArrow, TrfRightArrow, Dots);
}

void StoreAdController::OnWake() {
  // A drag stops the timer, or a turn could pull the strip from under the finger. The release
  // starts a full wait anew and settles the strip on the page in Index.
  ScrollRectAd->beginScrollCallback = Owned([this] { CancelTimers(); });
  ScrollRectAd->Changed.Connect(this, [this](Vec2) {
    Index = PageAt(RectRoot->AnchoredPosition().x, MaxIndex);
    CheckLight();
  });
  ScrollRectAd->stopScrollCallback = Owned([this](Node*) {
    StartPaging();
    MoveTo(Index);
  });
  for (const auto& item : ItemArray) {
    // A dot that slid with its page would always stand in the same place.
    item->ImageLight->GetNode()->SetParent(Dots);
    item->BtnClick->Clicked.Connect(this, [] {
      StoreSceneController* root = ShopTopRoot();
      if (auto* top = root ? root->FindTopView() : nullptr) top->OpenStore(StoreSceneController::kSkinEntrance);
    });
  }
}

// The page changes once more than half a page has gone by. With pages 720 wide, a strip at -360
// gives d = 0 and page 0, -361 gives page 1, and -1080 gives 720 / 720 + 1 = page 2. The result
// stops at the last page, and is 0 when there are no pages.
int StoreAdController::PageAt(float stripX, int pages) {
  const int d = static_cast<int>(std::abs(stripX)) - static_cast<int>(kPageWidth / 2);
  if (d <= 0) return 0;
  return std::min(d / static_cast<int>(kPageWidth) + 1, std::max(pages - 1, 0));
}

void StoreAdController::SetUI() {
  MaxIndex = 0;
  const StoreSceneController* root = ShopTopRoot();
  const ShopPanelType* page = root ? root->PageOf(StoreSceneController::kSkinPage) : nullptr;
  if (page && !page->SkinShopAdArray.empty()) {
    SkinAdArray = page->SkinShopAdArray;
    // Banners beyond the number of items in the prefab are left out, and items beyond the number
    // of banners are hidden below with their dots. The dots need their own call because OnWake
    // moved them out of their items.
    MaxIndex = std::min<int>(std::ssize(SkinAdArray), std::ssize(ItemArray));
  } else {
    Log::Error("the store layout has no banners on its skin page");
  }
  for (int index = 0; index < std::ssize(ItemArray); ++index) {
    ItemArray[index]->SetVisible(index < MaxIndex);
    ItemArray[index]->ImageLight->SetVisible(index < MaxIndex);
    if (index < MaxIndex) ItemArray[index]->SetUI(SkinAdArray[index]);
  }
  CheckLight();
}

void StoreAdController::OnEnable() {
  CancelTimers();
  Index = 0;
  // The strip goes back without a tween, so it agrees with Index from the first frame.
  RectRoot->SetAnchoredPosition({0, RectRoot->AnchoredPosition().y});
  StartPaging();
  CheckLight();
}

void StoreAdController::OnDisable() { CancelTimers(); }

void StoreAdController::StartPaging() {
  CancelTimers();
  Every(kStepSeconds, kStepSeconds, [this] { MoveToNext(); });
}

void StoreAdController::MoveToNext() {
  ++Index;
  // Three banners run 0, 1, 2, 0. With no banners Index returns to 0 at once.
  if (Index >= MaxIndex) Index = 0;
  MoveTo(Index);
}

void StoreAdController::MoveTo(int index) {
  // Page 2 rests at x = -1440. Index is left as it is, so callers set it first.
  Tween::AnchorPosX(RectRoot, -kPageWidth * static_cast<float>(index), kMoveSeconds);
  CheckLight();
}

void StoreAdController::CheckLight() {
  TrfLeftArrow->SetActive(Index != 0);
  // The first page has its own case because with no banners Index + 1 is 1 and MaxIndex is 0,
  // which would show an arrow leading nowhere.
  TrfRightArrow->SetActive(Index == 0 ? MaxIndex > 1 : Index + 1 != MaxIndex);
  for (int index = 0; index < MaxIndex; ++index) ItemArray[index]->SetSelected(index == Index);
}

void ShopTopViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Movie, AdController, CGRoot, CGAdRoot, RectAd, RectStore7);
  BIND(bind, Stores, Images);
  BIND(bind, OnBtnFa1Click, OnBtnFa2Click);
}

void ShopTopViewController::Init() {
  // Taken before OpenView first moves the node aside. Read later, it could pick up a place in
  // mid-slide and the entrance would come to rest there.
  store7Home_ = RectStore7->AnchoredPosition();
  for (size_t index = 0; index < kShopTopEntrances.size(); ++index)
    Stores[index]->Clicked.Connect(this, [this, entrance = kShopTopEntrances[index]] { OpenStore(entrance); });
  // The seventh entrance has the last button and the last picture; the first five of both lists
  // follow kShopTopEntrances.
  Stores.back()->Clicked.Connect(this, [this] { OpenStore(7); });
}

void ShopTopViewController::OnEnable() {
  ResMgr::GetCriBinder("ShopMovie", {this, [this](ArchiveBinder* binder) {
                                       // Without the archive the page simply stays without its
                                       // movie.
                                       if (!binder) return;
                                       Movie->SetVisible(true);
                                       Movie->SetFile(*binder, "VidraTop.usm");
                                       Movie->Start();
                                     }});
}

void ShopTopViewController::OpenView() {
  const StoreSceneController* root = ShopTopRoot();
  if (!root) return;
  const ShopPanelType* seven = root->PageOf(StoreSceneController::kEntranceSevenPage);
  if (seven && !seven->SkinShopAdArray.empty()) {
    Images.back()->SetSprite(ResMgr::GetIconOther(seven->SkinShopAdArray.front(), "game_icon_shopicon"));
  } else {
    Log::Error("the store layout has no picture for its seventh entrance");
  }
  AdController->SetUI();
  // An opening still under way is ended before the start values are set, or its tweens would pull
  // against them.
  Tween::CompleteId("ShopTopView");
  Tween::KillId("ShopTopView");
  RectAd->SetLocalEuler(Vec3(0, 0, -3));
  RectStore7->SetAnchoredPosition({store7Home_.x - kStore7Slide, store7Home_.y});
  CGRoot->SetAlpha(0);
  CGAdRoot->SetAlpha(0);
  Images.back()->SetAlpha(0);
  for (size_t index = 0; index < kShopTopEntrances.size(); ++index) {
    Images[index]->SetAlpha(0);
    Images[index]->GetNode()->SetLocalScale(Vec3(2, 2, 1));
  }
  // Index 4 is entrance 6, the activity store; it shows only when the last goods list had
  // something for it.
  Stores[4]->SetVisible(root->HasActivityStore);
  SetVisible(true);
  auto sequence = Tween::Sequence(this)
                      .Append(Tween::Fade(CGRoot, 1, 0.3f))
                      .Append(Tween::Fade(CGAdRoot, 1, 0.4f))
                      .Join(Tween::LocalRotate(RectAd, Vec3(0), 0.4f))
                      .Join(Tween::AnchorPosX(RectStore7, store7Home_.x, 0.4f))
                      .Join(Tween::Fade(Images.back(), 1, 0.4f));
  for (size_t index = 0; index < kShopTopEntrances.size(); ++index) {
    // The pictures come in one after another: the first at 0.5 seconds, the fifth at 0.9, its fade
    // ending at 1.4.
    const float start = 0.5f + 0.1f * static_cast<float>(index);
    sequence.Insert(start, Tween::Fade(Images[index], 1, 0.5f)).Insert(start, Tween::Scale(Images[index], 1, 0.4f));
  }
  sequence.Id("ShopTopView").OnComplete(this, [this] {
    // The scene is looked up again because it may have changed while the sequence ran.
    if (auto* shown = ShopTopRoot()) shown->LoadComplete(this);
  });
}

void ShopTopViewController::OpenStore(int entrance) {
  StoreSceneController* root = ShopTopRoot();
  if (!root) return;
  SetVisible(false);
  // Three values make the scene open the main view at this entrance; with none it would take its
  // path for reopening a built page.
  root->LoadPanel("ShopMainView", {entrance, 0, "0"});
}

void ShopTopViewController::OnBtnFa1Click() {
  if (auto* root = ShopTopRoot()) root->FaAnPop()->OpenView(1);
}

void ShopTopViewController::OnBtnFa2Click() {
  if (auto* root = ShopTopRoot()) root->FaAnPop()->OpenView(0);
}

void ShopTopViewController::OnPanelClose() {
  Movie->Stop();
  Movie->SetVisible(false);
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  SetVisible(false);
  isClosing = false;
}

}  // namespace velkars
