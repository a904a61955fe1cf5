/*
 * Runs the store screen: a column of entrances, a row of page tabs at the foot, two grids of cards
 * and a separate skin store. A change of entrance goes through ChangeStore, which clears the
 * screen, plays the logo's flight and hands over to OnBtnChangeStore; that rebuilds the tabs, and
 * the chosen tab's page opens in one of the grids. Pages and goods belong to the
 * StoreSceneController, which is looked up for each use and may be null. LockTween refuses a
 * second change while one is running, and FirstOpen decides whether cards come in one after
 * another.
 */
#include "shop/ShopMainView.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/popup/GeneralPopups.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/SDKMgr.h"
#include "engine/anim/SkeletonView.h"
#include "engine/media/MovieView.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Ui.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "shop/ShopCards.h"
#include "shop/ShopPopups.h"
#include "shop/StoreSceneController.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/ShopPurchase.h"
#include "ui/popup/ShopSetBirthdayPop.h"

namespace velkars {
namespace {

constexpr float kTabWidth = 180, kSkinButtonWidth = 183;
// Four tabs of 180 make the 720 from which UpdateDownBtn works out its scroll, so these two values
// and that number have to change together.
constexpr int kVisibleTabs = 4, kVisibleSkins = 6;
constexpr float kSlide = 0.2f;
// Width divided by height: 2400 by 1080 gives 2.22 and counts as wide, 1920 by 1080 gives 1.78 and
// does not.
constexpr double kWideScreen = 2.08;
// On a wide screen the column and the goods stand further in, and the lists keep a width that leaves the keeper room.
constexpr float kWideInset = 60;
constexpr float kWideList1 = 987.2f, kWideList2 = 1000;
// The chosen entrance's button stands taller than the others of its group.
constexpr float kButtonChosen = 96, kButtonOther = 72;
// SpriteArray is laid out by this count, and the offsets 13, 20 and 27 in ChangeStore rest on it
// being seven.
constexpr int kEntrances = 7;
constexpr char kMovies[] = "ShopMovie", kSkinMovies[] = "shopskin";
// The store keeper stands behind the goods, a little further out on a wide screen, and walks in from the right.
constexpr char kKeeper[] = "ShopKeeper", kKeeperBundle[] = "res_shopkeeper";
constexpr float kKeeperX = 563, kKeeperXWide = 641, kKeeperY = -290, kKeeperEntry = 150;
// How the bars at the foot come in.
constexpr float kBarRise = 113, kSkinBarShift = 160, kBarSeconds = 0.2f;
// From where the logo appears to its place at the foot of the column.
constexpr Vec2 kLogoFlight{356, 225};
// How long a jump to a good further along its page takes to bring it into view.
constexpr float kJumpSeconds = 1;

// Display types that the click rule tells apart.
constexpr int kSkinGoods = 3, kBoxGoods = 7;

StoreSceneController* ShopMainRoot() { return GameMediator::Shown<StoreSceneController>(); }
ShopMainViewController* ShopShownMain() {
  StoreSceneController* root = ShopMainRoot();
  return root ? root->FindMainView() : nullptr;
}

// Which of a row's arrows show, with `visible` buttons of `width` in view.
std::pair<bool, bool> ArrowsOf(int count, int visible, float width, float x) {
  // The first flag is the left arrow. With 6 tabs, 4 visible and a width of 180, x = 0 gives only
  // the right arrow, x = -180 gives both, and x = -360 leaves nothing beyond and gives only the
  // left. The 0.3 of a button keeps an arrow from flickering when the row rests slightly off its
  // place.
  if (count <= visible) return {false, false};
  const float scrolled = x / -width;
  if (static_cast<float>(count - visible) - scrolled <= 0.3f) return {true, false};
  return {scrolled > 0.3f, true};
}

// A step past the end of MoneyReq, or a negative one, counts as not sold for money.
bool IsMoneyStep(const Shop& good) {
  const auto step = static_cast<size_t>(good.Index);
  return step < good.MoneyReq.size() && good.MoneyReq[step] != 0;
}

}  // namespace

REGISTER_COMPONENT(ShopBtnSelected);
REGISTER_COMPONENT(ShopBtnSelectedSkin);
REGISTER_COMPONENT(ShopGrid);
REGISTER_COMPONENT(ShopMainViewLeftCtrl);
REGISTER_COMPONENT(ShopMainViewController);

// Tabs.

void ShopBtnSelected::Bind(Binder& bind) {
  BIND(bind, ImageState, ImageIcon, ImageLock, TrfSelectedArr, TrfNewIcon, RectRoot, TextName, BtnClick);
}

void ShopBtnSelected::Init(int type, bool selected) {
  Type = type;
  GetNode()->SetName(fmt::format("Page{}", type));
  BtnClick->Clicked.Connect(this, &ShopBtnSelected::OnBtnClick);
  const StoreSceneController* root = ShopMainRoot();
  if (const ShopPanelType* page = root ? root->PageOf(type) : nullptr) {
    TextName->SetText(page->Name);
    if (!page->SPName.empty()) {
      // SPName wins over the page's first currency. "SP1" gives the star and another non-empty
      // name the ticket; a page with neither a name nor a currency has its icon hidden below.
      ImageIcon->SetSprite(page->SPName == "SP1" ? "Icons/star" : "Icons/ticket");
    } else if (page->ShopResData1) {
      ImageIcon->SetSprite(ResMgr::GetIcon(page->ShopResData1->IconName));
    }
    ImageIcon->SetVisible(!page->SPName.empty() || page->ShopResData1.has_value());
    isLocked_ = page->Lock;
  }
  BtnClick->SetInteractable(!isLocked_);
  // Has to follow the reading of the page's lock, because SetState decides from isLocked_ whether
  // the lock picture shows.
  SetState(selected);
  UpdateThisNewState();
}

void ShopBtnSelected::SetState(bool selected) {
  TrfSelectedArr->SetActive(selected);
  ImageLock->SetActive(isLocked_ && !selected);
  ImageState->SetSprite(selected ? "Kit/Selected" : "Kit/Raised");
  Tween::AnchorPosY(RectRoot, selected ? 10.f : 0.f, kSlide);
}

// Given a good, it first clears the mark on the list's own record, matched by ID because the
// record the caller holds may be a different object. The tab's mark is then worked out afresh from
// the whole list: with two marked goods and one of them seen, it stays.
void ShopBtnSelected::UpdateThisNewState(const Shop* seen) {
  StoreSceneController* root = ShopMainRoot();
  ShopList* goods = root ? root->GoodsOf(Type) : nullptr;
  if (!goods) return TrfNewIcon->SetActive(false);
  if (seen) {
    const auto found =
        std::ranges::find_if(*goods, [&](const auto& good) { return good->HasRedDot == 1 && good->ID == seen->ID; });
    if (found != goods->end()) (*found)->HasRedDot = 0;
  }
  TrfNewIcon->SetActive(std::ranges::any_of(*goods, [](const auto& good) { return good->HasRedDot == 1; }));
}

void ShopBtnSelected::OnBtnClick() {
  StoreSceneController* root = ShopMainRoot();
  auto* main = root ? root->FindMainView() : nullptr;
  if (!main || isLocked_) return;
  // Set before the page opens, since the grid reads FirstOpen while it fills its cards and again
  // when it decides whether to bring them in one by one.
  main->Shop1Ctrl->FirstOpen = main->Shop1Ctr2->FirstOpen = true;
  root->ForgetPurchase();
  main->SetItemViewList(Type);
}

void ShopBtnSelectedSkin::Bind(Binder& bind) {
  BIND(bind, ImageIcon, ImageState, TextName, BtnClick, TrfNewIcon, TrfSelectedArr, RectRoot);
}

void ShopBtnSelectedSkin::Init(std::shared_ptr<Shop> good, bool selected) {
  shop = std::move(good);
  GetNode()->SetName("Skin" + shop->ID);
  BtnClick->Clicked.Connect(this, &ShopBtnSelectedSkin::OnBtnClick);
  TextName->SetText(shop->Name);
  SetState(selected);
  ImageIcon->SetSprite(ResMgr::GetIconOther("Icon_Shop_" + shop->Icon, "game_icon_shopicon"));
  UpdateThisNewState(shop->HasRedDot == 1);
}

void ShopBtnSelectedSkin::SetState(bool selected) {
  TrfSelectedArr->SetActive(selected);
  ImageState->SetSprite(selected ? "Kit/Selected" : "Kit/Tile");
  Tween::AnchorPosY(RectRoot, selected ? 0.f : -17.4f, kSlide);
}

void ShopBtnSelectedSkin::UpdateThisNewState(bool shown) { TrfNewIcon->SetActive(shown); }

void ShopBtnSelectedSkin::OnBtnClick() {
  StoreSceneController* root = ShopMainRoot();
  auto* main = root ? root->FindMainView() : nullptr;
  if (!main) return;
  root->ForgetPurchase();
  // The flag is cleared before UpdateStoreTypeHasNewState, which counts the flags again and would
  // otherwise leave the entrance marked. UpdateDownBtnSkin calls this handler for the first
  // button, so opening the skin store also counts that skin as seen.
  if (shop->HasRedDot == 1) {
    shop->HasRedDot = 0;
    UpdateThisNewState(false);
    main->UpdateStoreTypeHasNewState();
    NotificationHandler::Send("UpdateRedDot", {shop});
  }
  main->SetSkinView(*this);
}

// Grids.

void ShopGrid::Bind(Binder& bind) {
  BIND(bind, ImageTag, TrfArrowUp, TrfArrowDown, TrfMaskLock, NormalItemLoopListView, Kind);
}

void ShopGrid::Init() {
  FirstOpen = true;
  TempShopList.clear();
  // Scrolling has to refresh the arrows, because they are worked out from the content's position.
  NormalItemLoopListView->Changed.Connect(this, [this](Vec2) { NormalScrollRectExStopScrollCallback(); });
}

void ShopGrid::ShowLockMask(bool shown) { TrfMaskLock->SetActive(shown); }

// How many cards fit on one screen: 10 or 12 small ones in two rows, 4 or 5 large ones in a single
// row. Without a main view the narrow screen is assumed. The reveal, the jump and the arrows all
// rest on this number.
int ShopGrid::VisibleGoods() const {
  const ShopMainViewController* main = ShopShownMain();
  const int screenType = main ? main->ScreenType : 1;
  return Kind == 1 ? (screenType == 1 ? 10 : 12) : (screenType == 1 ? 4 : 5);
}

// Turns the content's scroll position into a number of columns for the arrows, so it has to match
// the spacing of the cards in each kind of list.
float ShopGrid::ColumnWidth() const { return Kind == 1 ? 200.f : 248.f; }

void ShopGrid::OpenView() {
  StoreSceneController* root = ShopMainRoot();
  auto* main = root ? root->FindMainView() : nullptr;
  if (!main) return;
  SetVisible(true);
  TempShopList.clear();
  // With no purchase to come back to, the list is emptied at once while TempShopList is clear, so
  // a locked page, which returns below, does not show the cards of the page before. After a
  // purchase the cards stay, because the refresh further down keeps the scroll position.
  if (root->lastShopId == StoreSceneController::kNoGood) RebuildNormalItem(false, false);
  const int page = main->ActiveTypeView;
  const ShopPanelType* layout = root->PageOf(page);
  if (!layout) return;
  TrfMaskLock->SetActive(layout->Lock);
  // A locked page shows the mask and its currencies and loads no goods.
  if (layout->Lock) return main->UpdateTopPanel();
  // The good fetched for this page goes in front of the page's own goods. GetSingleShopBack stores
  // it before it opens the grid.
  if (Kind == 1 && page == StoreSceneController::kSingleGoodPage && main->Shop102Data)
    TempShopList.push_back(main->Shop102Data);
  std::ranges::copy(main->GetCurrShopList(), std::back_inserter(TempShopList));
  ImageTag->SetVisible(!layout->TagName.empty());
  if (!layout->TagName.empty()) ImageTag->SetSprite(ResMgr::GetIconOther(layout->TagName, "game_icon_shopicon"));
  main->UpdateTopPanel();
  // A good to jump to comes first, with "0" meaning none, and only the grid of large cards glides
  // to it. Next comes the return from a purchase, which keeps the scroll position. Otherwise
  // UseLastPos decides between keeping the position and starting anew.
  if (root->AutoToShopId != "0") {
    RebuildNormalItem(false, Kind == 2);
  } else if (root->lastShopId != StoreSceneController::kNoGood) {
    RebuildNormalItem(true, false);
  } else {
    RebuildNormalItem(main->UseLastPos, false);
  }
  NormalScrollRectExStopScrollCallback();
}

void ShopGrid::CloseView() {
  // Stopped before the list is cleared, so the routine does not go on showing cards of a page that
  // is closed.
  reveal_.Stop();
  TempShopList.clear();
  SetVisible(false);
}

// Fills the list in one of three ways. lastPos refreshes the cards where they stand and starts no
// reveal; jump sets the count and glides to the good in AutoToShopId; with neither, the list is
// emptied and built again. When both are set, lastPos wins.
void ShopGrid::RebuildNormalItem(bool lastPos, bool jump) {
  const int count = static_cast<int>(TempShopList.size());
  const auto fill = [this](ShopItem& card, int index) {
    // Small cards wait while they are on the first screen; large ones, the first six whatever the screen.
    card.StartsHidden = FirstOpen && index < (Kind == 1 ? VisibleGoods() : 6);
    card.SetInfo(TempShopList.at(index), index);
    // A card is filled again and again as the list scrolls, so its handler goes in with Set, while
    // the tabs, wired once, use Connect. The handler reads the card's good at the moment of the
    // click, not at the moment of filling.
    card.BtnClick->Clicked.Set(this, [this, &card] { OnBtnCardClick(card); });
  };
  NormalItemLoopListView->SetSource([this, fill](int index) {
    auto* card = NormalItemLoopListView->NewItem<ShopItem>();
    fill(*card, index);
    return card->GetNode();
  });
  if (lastPos) {
    NormalItemLoopListView->SetCount(count);
    NormalItemLoopListView->Refresh();
    return;
  }
  if (jump) {
    StoreSceneController* root = ShopMainRoot();
    const auto found = root ? std::ranges::find(TempShopList, root->AutoToShopId, &Shop::ID) : TempShopList.end();
    NormalItemLoopListView->SetCount(count);
    // A good already on the first screen stays where it is; one further on glides in as the last one shown.
    const int beyond =
        found == TempShopList.end() ? 0 : static_cast<int>(found - TempShopList.begin()) - (VisibleGoods() - 1);
    // With 4 goods visible, one at index 6 gives 6 - 3 = 3, and gliding to 3 brings goods 3 to 6
    // into view. An index up to 3, or a good that was not found, gives zero or less and no glide.
    if (beyond > 0)
      NormalItemLoopListView->GlideTo(beyond, kJumpSeconds).OnComplete(this, [this] {
        NormalScrollRectExStopScrollCallback();
      });
    // Used up here, so the next opening of a page does not jump again.
    if (root) root->AutoToShopId = "0";
    NormalScrollRectExStopScrollCallback();
    // Its cards still wait to be brought in, as on any first opening, or the page stays empty.
    reveal_.Stop();
    return StartReveal();
  }
  // The running reveal and the cards' tweens are ended before the list is emptied, so none of them
  // goes on working on cards that are about to be replaced.
  reveal_.Stop();
  Tween::CompleteId("ShopItemShow");
  Tween::KillId("ShopItemShow");
  NormalItemLoopListView->SetCount(0);
  NormalItemLoopListView->StopMovement();
  NormalItemLoopListView->SetCount(count);
  StartReveal();
}

// A page hidden while its list filled, or before its cards were all in, brings them in when it shows again.
void ShopGrid::OnEnable() {
  // Nothing runs twice: a reveal still held stops it here, and StartReveal turns back by itself
  // once FirstOpen is false.
  if (!reveal_) StartReveal();
}

void ShopGrid::StartReveal() {
  // On a hidden page FirstOpen stays true, which is what lets OnEnable start the reveal later.
  if (TempShopList.empty() || !FirstOpen || !IsVisibleInHierarchy()) return;
  reveal_ = StartRoutine(ShowCard());
}

Routine ShopGrid::ShowCard() {
  co_await NextFrame();
  std::vector<Ref<ShopItem>> cards;
  for (ShopItem* card : NormalItemLoopListView->content->GetAllInChildren<ShopItem>()) {
    if (card->TempShop) cards.emplace_back(card);
  }
  std::ranges::stable_sort(cards, {}, [](const Ref<ShopItem>& card) { return card->ItemIdex; });
  for (const Ref<ShopItem>& card : cards) {
    // The routine pauses between cards, and a card may be destroyed meanwhile. That is why the
    // cards are held as Ref and tested again at each turn.
    if (!card) continue;
    card->Show();
    co_await Seconds(Kind == 1 ? 0.02f : 0.05f);
  }
  // Cleared only after the last card. A reveal that was stopped halfway leaves it true, so the
  // next one goes through all the cards again; from here on, newly filled cards no longer start
  // hidden.
  FirstOpen = false;
  // A card that came into view while the others were brought in shows at once.
  for (ShopItem* card : GetNode()->GetAllInChildren<ShopItem>()) card->Show();
}

void ShopGrid::NormalScrollRectExStopScrollCallback() {
  const int count = static_cast<int>(TempShopList.size()), visible = VisibleGoods();
  if (count <= visible) {
    TrfArrowUp->SetActive(false);
    TrfArrowDown->SetActive(false);
    return;
  }
  // Counts the columns beyond the screen. Small cards stand two to a column, and half a column
  // still needs its own place: 15 goods with 10 visible give 2.5, rounded up to 3. Large cards
  // have one to a column, so 7 goods with 4 visible also give 3.
  const float hidden = Kind == 1 ? std::ceil((count - visible) / 2.f) : static_cast<float>(count - visible);
  const float scrolled = NormalItemLoopListView->content->AnchoredPosition().x / -ColumnWidth();
  const bool more = hidden - scrolled > 0.3f;
  // Scrolled one column out of three, both arrows show. At the end only the first remains, even if
  // the position reads slightly short of the last column.
  TrfArrowUp->SetActive(!more || scrolled > 0.3f);
  TrfArrowDown->SetActive(more);
}

void ShopGrid::OnBtnCardClick(ShopItem& card) {
  StoreSceneController* root = ShopMainRoot();
  auto* main = root ? root->FindMainView() : nullptr;
  if (!card.TempShop || !main) return;
  // A copy of the pointer keeps hold of the pressed good even if the card is filled with another
  // one meanwhile.
  const std::shared_ptr<Shop> good = card.TempShop;
  if (good->HasRedDot == 1) {
    good->HasRedDot = 0;
    card.ShowNewIcon(false);
    // The tab gets the good itself, as its page's list may hold another record with the same ID
    // that needs clearing too.
    if (main->CurrentTab()) main->CurrentTab()->UpdateThisNewState(good.get());
    main->UpdateStoreTypeHasNewState();
    NotificationHandler::Send("UpdateRedDot", {good});
  }
  // Comes after the red mark is handled, so a good that cannot be bought still counts as seen when
  // it is pressed.
  if (!card.CanBuy) return;
  card.Press();
  // The order of these tests picks the popup. A step sold for money asks for the birthday first,
  // whatever the good is; then the display type decides for boxes and skins; and only the
  // remaining goods are told apart by Charid.
  if (IsMoneyStep(*good) && PellmarCallBackListerner::IsBirthdaySet == 0) return root->SetBirthdayPop()->OpenView();
  if (good->DisplayType == kBoxGoods) return root->BoxItemPop()->OpenView(card);
  if (good->DisplayType == kSkinGoods) return root->SkinPop()->OpenView(good);
  if (good->Charid.empty()) return root->NormalItemPop()->OpenView(card);
  root->CharPop()->OpenView(good);
}

// The column of entrances.

void ShopMainViewLeftCtrl::Bind(Binder& bind) {
  BIND(bind, TrfTypeRoot1, TrfTypeRoot2, TrfStaticNormalDownBg, TrfStaticSkinDownBg, RectLogo, SkinMovieFrame,
       TextTitle, TextTitleDes, ImageLogo, NormalMovie, SkinMovie, BtnChangeTo1, BtnChangeTo2, BtnStore6, TrfModel);
  BIND(bind, Stores, NewIcons, ImageTitle, ImageTxt);
}

void ShopMainViewLeftCtrl::Init() {
  // Read before the first flight moves the logo. Each later flight starts and ends relative to
  // this position, so reading it during one would shift the logo for good.
  logoRest_ = RectLogo->AnchoredPosition();
  SpriteArray.clear();
  const auto picture = [](const std::string& name) { return ResMgr::GetIconOther(name, "game_icon_shopicon"); };
  // Buttons come first in pairs, then seven titles, seven texts and seven logos. Entrance 3 finds
  // its chosen picture at 4, the other at 5, its title at 16, its text at 23 and its logo at 30.
  // SetButtons and ChangeStore count on this order.
  for (int entrance = 1; entrance <= kEntrances; ++entrance) {
    SpriteArray.push_back(picture(fmt::format("Entrance{}_On", entrance)));
    SpriteArray.push_back(picture(fmt::format("Entrance{}_Off", entrance)));
  }
  for (const char* kind : {"EntranceTitle", "EntranceText", "EntranceLogo"}) {
    for (int entrance = 1; entrance <= kEntrances; ++entrance)
      SpriteArray.push_back(picture(fmt::format("{}{}", kind, entrance)));
  }
  // Starts inactive because ChangeStore takes an inactive keeper as the sign to let it walk in. If
  // the template is not found, Model stays null and TouchModel does nothing.
  TrfModel->SetActive(false);
  if (const Template keeper = ResMgr::GetTemplate(kKeeper, kKeeperBundle))
    Model = keeper.Instantiate(TrfModel.Get())->Require<SkeletonView>();
  BtnChangeTo1->Clicked.Connect(this, [this] { ChangeTo(1); });
  // The second group of entrances runs from 4 to 7, but this button opens it at 5.
  BtnChangeTo2->Clicked.Connect(this, [this] { ChangeTo(5); });
  for (int entrance = 1; entrance <= 7; ++entrance)
    Stores[entrance - 1]->Clicked.Connect(this, [this, entrance] { OnBtnStoreClick(entrance); });
  const StoreSceneController* root = ShopMainRoot();
  BtnStore6->SetVisible(root && root->HasActivityStore);
}

void ShopMainViewLeftCtrl::OnBtnStoreClick(int entrance) {
  StoreSceneController* root = ShopMainRoot();
  auto* main = root ? root->FindMainView() : nullptr;
  // Pressing the entrance already shown does nothing, which spares it the logo's flight and the
  // rebuilding of its tabs.
  if (!main || entrance == root->ActiveView) return;
  main->HideNullShop();
  main->Shop1Ctrl->FirstOpen = true;
  ChangeStore(entrance, 0, "0", false);
}

void ShopMainViewLeftCtrl::ChangeTo(int entrance) { ChangeStore(entrance, 0, "0", false); }

// Entrances count from 1 and the list from 0; at() throws for an entrance out of range.
void ShopMainViewLeftCtrl::SetNewMark(int entrance, bool shown) { NewIcons.at(entrance - 1)->SetActive(shown); }

// Clears the old entrance, then either opens the skin store at once or plays the logo's flight and
// opens the goods when it ends. Page 0 stands for the entrance's first page and good "0" for no
// jump. goodId comes by value because the flight's callback keeps it after this call has returned.
void ShopMainViewLeftCtrl::ChangeStore(int entrance, int page, std::string goodId, bool isFirstOpen) {
  StoreSceneController* root = ShopMainRoot();
  auto* main = root ? root->FindMainView() : nullptr;
  // A change asked for while another is in flight is dropped, not queued. The lock is released
  // when the flight ends, or at once for the skin store.
  if (LockTween || !main) return;
  LockTween = true;
  root->ForgetPurchase();
  main->CloseGrids();
  main->HideBars();
  main->ResetGrids();
  main->ClearDownBtn();
  RectLogo->SetLocalScale(Vec3(0.5f, 0.5f, 1));
  Tween::CompleteId("ShopMainViewLeftCtrl");
  Tween::KillId("ShopMainViewLeftCtrl");
  root->ActiveView = entrance;
  TrfTypeRoot1->SetActive(entrance < 4);
  TrfTypeRoot2->SetActive(entrance >= 4);
  SetButtons(entrance);
  main->HideRedrawButton();
  // The skin store has neither logo nor keeper, so nothing has to be waited for: the lock is
  // released and the view opened within this call, and on a first opening the loading is reported
  // right after.
  if (entrance == StoreSceneController::kSkinEntrance) {
    TrfStaticNormalDownBg->SetActive(false);
    TrfStaticSkinDownBg->SetActive(true);
    NormalMovie->Stop();
    NormalMovie->SetVisible(false);
    SkinMovieFrame->SetActive(true);
    RectLogo->SetActive(false);
    TrfModel->SetActive(false);
    ImageTitle->SetVisible(false);
    ImageTxt->SetVisible(false);
    LockTween = false;
    main->OpenSkinView();
    if (isFirstOpen) root->LoadComplete(main);
    return;
  }
  TrfStaticNormalDownBg->SetActive(true);
  TrfStaticSkinDownBg->SetActive(false);
  SkinMovie->Stop();
  SkinMovieFrame->SetActive(false);
  NormalMovie->SetVisible(true);
  NormalMovie->Stop();
  // Only asks for the movie. OnFrame starts it once the one just stopped is no longer running.
  isShowNormal = true;
  TextTitle->SetText(CodeText(fmt::format("shop.entrance{}", entrance)));
  TextTitleDes->SetText(CodeText(fmt::format("shop.entrance{}.des", entrance)));
  ImageTitle->SetSprite(SpriteArray.at(13 + entrance));
  ImageTitle->SetVisible(true);
  ImageTxt->SetSprite(SpriteArray.at(20 + entrance));
  ImageTxt->SetVisible(true);
  ImageLogo->SetSprite(SpriteArray.at(27 + entrance));
  RectLogo->SetActive(true);
  ImageLogo->SetAlpha(0);
  RectLogo->SetLocalEuler(Vec3(0));
  // The logo comes up over the goods, turns, and flies down into its place in the column.
  RectLogo->SetAnchoredPosition(logoRest_ + kLogoFlight);
  const float keeperX = main->ScreenType == 2 ? kKeeperXWide : kKeeperX;
  // The keeper walks in only if it was hidden: on a wide screen it starts at 641 + 150 = 791 and
  // moves to 641. One that already stands there is told to move to its own place and stays put.
  if (!TrfModel->IsActive()) {
    TrfModel->SetLocalPosition({keeperX + kKeeperEntry, kKeeperY, 0});
    TrfModel->SetActive(true);
  }
  // The logo fades in and grows from half to full size by 0.3 s, turns until 0.5 s, and by 0.7 s
  // has reached its place at 0.8 of its size. The goods are opened only then.
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(ImageLogo, 1, 0.3f))
      .Insert(0, Tween::Scale(RectLogo, 1, 0.3f))
      .Insert(0, Tween::LocalMoveX(TrfModel, keeperX, 0.3f))
      .Insert(0.3f, Tween::LocalRotate(RectLogo, Vec3(0, -180, 0), 0.2f))
      .Insert(0.5f, Tween::AnchorPos(RectLogo, logoRest_, 0.2f))
      .Insert(0.5f, Tween::Scale(RectLogo, Vec3(0.8f, 0.8f, 1), 0.2f))
      .Id("ShopMainViewLeftCtrl")
      .OnComplete(this, [this, entrance, page, goodId, isFirstOpen] {
        // Looked up again, because the store may have gone while the logo was flying. The lock is
        // released in either case, or no entrance could be opened afterwards.
        StoreSceneController* shown = ShopMainRoot();
        if (auto* view = shown ? shown->FindMainView() : nullptr) {
          view->OnBtnChangeStore(entrance, page, goodId);
          if (isFirstOpen) shown->LoadComplete(view);
        }
        LockTween = false;
      });
}

void ShopMainViewLeftCtrl::SetButtons(int shown) {
  // Only the buttons of the shown group are touched, 1 to 3 or 4 to 7, as the other group is
  // hidden.
  const int first = shown < 4 ? 1 : 4, last = shown < 4 ? 3 : kEntrances;
  for (int entrance = first; entrance <= last; ++entrance) {
    const bool chosen = entrance == shown;
    Button& button = *Stores[entrance - 1];
    // The pictures lie in pairs, chosen first: entrance 5 takes index 8 when chosen and 9 when
    // not.
    button.Background()->SetSprite(SpriteArray.at(2 * entrance - (chosen ? 2 : 1)));
    Node* node = button.GetNode();
    Tween::To(
        this, [node] { return node->Size().y; }, [node](float height) { node->SetSize({node->Size().x, height}); },
        chosen ? kButtonChosen : kButtonOther, kSlide);
  }
}

void ShopMainViewLeftCtrl::OnFrame() {
  if (!isShowNormal || NormalMovie->IsRunning()) return;
  // Cleared before the archive is asked for, since the answer may come frames later and the
  // request would otherwise be repeated on each of them. Without an archive the movie just stays
  // off.
  isShowNormal = false;
  if (NormalMovie->IsVisible())
    ResMgr::GetCriBinder(kMovies, {this, [this](ArchiveBinder* binder) {
                                     if (!binder) return;
                                     NormalMovie->SetFile(*binder, willOpenVdxName);
                                     NormalMovie->Start();
                                   }});
}

void ShopMainViewLeftCtrl::TouchModel() {
  if (!Model || !TrfModel->IsActiveInHierarchy()) return;
  // The touch animation plays once, and the idle loop queued behind it takes over so the keeper
  // does not freeze on the last frame.
  Model->Play(0, "Touch");
  Model->Queue(0, "Idle", Repeat::Loop);
}

void ShopMainViewLeftCtrl::StopMovies() {
  NormalMovie->Stop();
  SkinMovie->Stop();
  NormalMovie->SetVisible(false);
  SkinMovieFrame->SetActive(false);
  // Without this, a movie that had been asked for but not yet started would still be loaded by
  // OnFrame after the store is closed.
  isShowNormal = false;
}

void ShopMainViewLeftCtrl::HideModel() { TrfModel->SetActive(false); }

// The view.

void ShopMainViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RectLeft, RectRoot, RectLoopListView1, RectLoopListView2, RectDownRoot);
  BIND(bind, RectDownNormal, RectDownSkin, TrfTopRoot, TrfNullShop, TrfArrowLeft, TrfArrowRight, TrfArrowSkinLeft,
       TrfArrowSkinRight, TrfSkinPreview, DownScrollRectEx, DownScrollRectSkinEx, RectDownNormalGroup,
       RectDownSkinGroup, BtnUpdateItem, BtnHelp1, BtnHelp2, BtnSkinBuy, TextUpdateUseCount, TextSkinPrice,
       TextSkinName, ImageSkinPriceIcon, ImageSkinAd, SkinFigure, Shop1Ctrl, Shop1Ctr2, ShopMainViewLeftCtrl,
       UseLastPos);
  BIND(bind, ShopBtnSelectedTemplate, ShopBtnSelectedSkinTemplate, TrfRes, ImageTopResIcon, TextTopCount);
}

void ShopMainViewController::Init() {
  // The purchase remembered from an earlier visit is dropped, so that the first page opens from
  // its start.
  if (auto* root = ShopMainRoot()) root->ForgetPurchase();
  TempShopBtnSelectedList.clear();
  TempShopBtnSelectedSkinList.clear();
  ShopMainViewLeftCtrl->Init();
  Shop1Ctrl->Init();
  Shop1Ctr2->Init();
  BtnSkinBuy->Clicked.Connect(this, &ShopMainViewController::OnBtnBuySkinClick);
  BtnUpdateItem->Clicked.Connect(this, &ShopMainViewController::OnBtnUpdateItemClick);
  BtnHelp1->Clicked.Connect(this, [this] { OnBtnHelp(0); });
  BtnHelp2->Clicked.Connect(this, [this] { OnBtnHelp(1); });
  ScreenType = static_cast<double>(Screen::Width()) / Screen::Height() >= kWideScreen ? 2 : 1;
  if (ScreenType == 2) {
    RectLeft->SetOffsets(RectLeft->OffsetMin() + Vec2(kWideInset, 0), RectLeft->OffsetMax() + Vec2(kWideInset, 0));
    RectRoot->SetOffsetMin(RectRoot->OffsetMin() + Vec2(kWideInset, 0));
    for (const auto& frame : RectDownRoot) {
      // A frame stretched between two anchors moves only its left edge and so becomes narrower.
      // One with a fixed width moves both edges and keeps its width.
      const bool stretches = frame->AnchorMin().x != frame->AnchorMax().x;
      frame->SetOffsetMin(frame->OffsetMin() + Vec2(kWideInset, 0));
      if (!stretches) frame->SetOffsetMax(frame->OffsetMax() + Vec2(kWideInset, 0));
    }
    for (const auto& [list, width] :
         {std::pair{RectLoopListView1, kWideList1}, std::pair{RectLoopListView2, kWideList2}}) {
      // Pinned to the left edge over the full height, the list no longer grows with its parent and
      // takes exactly the given width.
      list->SetAnchors({0, 0}, {0, 1});
      list->SetOffsets({0, 0}, {width, 0});
    }
  }
  DownScrollRectEx->Changed.Connect(this, [this](Vec2) { UpdateArrows(); });
  DownScrollRectSkinEx->Changed.Connect(this, [this](Vec2) { UpdateSkinArrows(); });
}

void ShopMainViewController::OnBtnHelp(int slot) {
  StoreSceneController* root = ShopMainRoot();
  const ShopPanelType* page = root ? root->PageOf(ActiveTypeView) : nullptr;
  if (!page) return;
  const auto& currency = slot == 0 ? page->ShopResData1 : page->ShopResData2;
  if (currency && !currency->Help.empty()) root->ResDesPop()->OpenView(currency->Help);
}

// Opens the store at a given entrance, page and good. The true flag makes ChangeStore report
// LoadComplete once the goods or the skins are open.
void ShopMainViewController::OpenView(int entrance, int page, const std::string& goodId) {
  SetVisible(true);
  ShopMainViewLeftCtrl->ChangeStore(entrance, page, goodId, true);
}

// Shows the current page again, for instance with goods that have been read anew, without the
// logo's flight. The skin page refreshes the chosen skin in place; other pages have their tabs
// rebuilt.
void ShopMainViewController::OpenView() {
  StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  SetVisible(true);
  if (ActiveTypeView == StoreSceneController::kSkinPage) {
    UpdateTopPanel();
    if (CurrBtnSelectedSkin) {
      // The list was read again: the button's good is the one of the new list.
      if (ShopList* goods = root->GoodsOf(StoreSceneController::kSkinPage)) {
        const auto found = std::ranges::find(*goods, CurrBtnSelectedSkin->shop->ID, &Shop::ID);
        if (found != goods->end()) CurrBtnSelectedSkin->shop = *found;
      }
      // Run again even for the same button, as the price, what the player holds and whether the
      // skin can be bought may all have changed.
      SetSkinView(*CurrBtnSelectedSkin);
    }
    return;
  }
  OnBtnChangeStore(root->ActiveView, ActiveTypeView, root->AutoToShopId);
}

void ShopMainViewController::HideRedrawButton() { BtnUpdateItem->SetVisible(false); }

void ShopMainViewController::OnBtnChangeStore(int entrance, int page, const std::string& goodId) {
  StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  HideRedrawButton();
  // Must come before the bar's position is read as its rest. A slide cut off halfway would
  // otherwise pass its halfway height on as the new rest, and the bar would sink further with each
  // change.
  Tween::CompleteId("ShopChangeNormal");
  Tween::KillId("ShopChangeNormal");
  RectDownSkin->SetActive(false);
  // A bar that was hidden rises from below the screen's edge, and its tabs fade in after it.
  if (!RectDownNormal->IsActive()) {
    const Vec2 rest = RectDownNormal->AnchoredPosition();
    CanvasGroup* tabs = DownScrollRectEx->GetNode()->GetOrAdd<CanvasGroup>();
    RectDownNormal->SetAnchoredPosition(rest + Vec2(0, -kBarRise));
    tabs->SetAlpha(0);
    RectDownNormal->SetActive(true);
    Tween::Sequence(this)
        .Insert(0, Tween::AnchorPos(RectDownNormal, rest, kBarSeconds))
        .Insert(kBarSeconds, Tween::Fade(tabs, 1, kBarSeconds))
        .Id("ShopChangeNormal");
  }
  // These three are set before the tabs are built: UpdateDownBtn picks the tabs by entrance and
  // the chosen one by page, and the grid it opens reads AutoToShopId.
  root->ActiveView = entrance;
  ActiveTypeView = page;
  root->AutoToShopId = goodId;
  UpdateDownBtn();
  UpdateArrows();
  UpdateStoreTypeHasNewState();
}

// Makes a tab for each page of the current entrance and opens the page of the chosen one on the
// way. If no page fits, the grids are closed and the notice of an empty store is shown.
void ShopMainViewController::UpdateDownBtn() {
  StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  DestroyNodesNow(TempShopBtnSelectedList);
  CurrBtnSelected = nullptr;
  RectDownNormalGroup->SetAnchoredPosition({0, 0});
  for (const auto& [page, goods] : root->ShopDic) {
    const ShopPanelType* layout = root->PageOf(page);
    if (!layout || layout->StoreType != root->ActiveView) continue;
    Node* node = ShopBtnSelectedTemplate->Clone(RectDownNormalGroup);
    node->SetActive(true);
    auto* tab = node->Require<ShopBtnSelected>();
    TempShopBtnSelectedList.push_back(tab);
    // Page 0 takes the first tab. Once a tab is chosen no other can be, although SetItemViewList
    // has by then put a real page into ActiveTypeView.
    const bool choose = !CurrBtnSelected && (ActiveTypeView == 0 || page == ActiveTypeView);
    tab->Init(page, choose);
    if (!choose) continue;
    CurrBtnSelected = tab;
    SetItemViewList(page);
    // The count covers the tabs up to the chosen one. A sixth tab gives 720 - 1080 = -360, two
    // tabs to the left, so tabs 3 to 6 are in view with the chosen one last. The first four tabs
    // need no scrolling.
    if (const auto count = std::ssize(TempShopBtnSelectedList); count >= 5) {
      Layout::Rebuild(RectDownNormalGroup);
      Tween::AnchorPosX(RectDownNormalGroup, 720 - kTabWidth * count, kSlide).OnComplete(this, [this] {
        UpdateArrows();
      });
    }
  }
  if (!CurrBtnSelected) {
    TrfTopRoot->SetActive(false);
    TrfNullShop->SetActive(true);
    CloseGrids();
  }
}

// Opens a page in the grid that fits its ShowType: 1 goes to the first grid, the rest to the
// second, and the other grid is closed. It also finds out whether the page can be redrawn and at
// what price.
void ShopMainViewController::SetItemViewList(int page) {
  StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  ActiveTypeView = page;
  // Both are cleared first, so the redraw button cannot act on the page shown before. At most one
  // of them is set below.
  randomShop = nullptr;
  refreshsShop = nullptr;
  std::optional<ResourceAmounts> redrawPrice;
  if (const auto found = root->RandomShopDic.find(page); found != root->RandomShopDic.end()) {
    randomShop = found->second;
    // at() throws for a step without a price; ReadRotating has already refused such records when
    // they came with a reply.
    redrawPrice = randomShop->PriceReq.at(randomShop->Index);
  } else if (const auto other = root->RefreshsShopDic.find(page); other != root->RefreshsShopDic.end()) {
    refreshsShop = other->second;
    redrawPrice = refreshsShop->PriceReq.at(refreshsShop->Index);
  }
  BtnUpdateItem->SetVisible(redrawPrice.has_value());
  if (redrawPrice) TextUpdateUseCount->SetText(std::to_string((*redrawPrice)[5] + (*redrawPrice)[6]));
  TrfNullShop->SetActive(false);
  const ShopPanelType* layout = root->PageOf(page);
  if (layout && layout->ShowType == 1) {
    Shop1Ctr2->CloseView();
    if (page == StoreSceneController::kSingleGoodPage) {
      // This page does not open yet: the grid is opened by GetSingleShopBack when the asked good
      // arrives.
      NotificationHandler::Send("GetSingleShop", {"2"});
    } else {
      Shop1Ctrl->OpenView();
    }
  } else {
    Shop1Ctrl->CloseView();
    Shop1Ctr2->OpenView();
  }
  // Lights the new tab and lowers the rest. While UpdateDownBtn is still making tabs, it goes over
  // those made so far; later ones start unselected.
  SetSelected();
}

void ShopMainViewController::SetSelected() {
  for (const auto& tab : TempShopBtnSelectedList) {
    const bool selected = tab->Type == ActiveTypeView;
    tab->SetState(selected);
    if (selected) CurrBtnSelected = tab;
  }
}

void ShopMainViewController::ClearDownBtn() {
  for (const auto& tab : TempShopBtnSelectedList) {
    // A tab may already have been destroyed, so each is tested. The lists and the current buttons
    // are emptied afterwards, as nothing may point at destroyed nodes.
    if (tab) tab->GetNode()->DestroyNow();
  }
  for (const auto& button : TempShopBtnSelectedSkinList) {
    if (button) button->GetNode()->DestroyNow();
  }
  TempShopBtnSelectedList.clear();
  TempShopBtnSelectedSkinList.clear();
  CurrBtnSelected = nullptr;
  CurrBtnSelectedSkin = nullptr;
}

void ShopMainViewController::CloseGrids() {
  Shop1Ctrl->CloseView();
  Shop1Ctr2->CloseView();
  Shop1Ctrl->ShowLockMask(false);
  Shop1Ctr2->ShowLockMask(false);
}

void ShopMainViewController::HideBars() {
  RectDownNormal->SetActive(false);
  RectDownSkin->SetActive(false);
  TrfSkinPreview->SetActive(false);
}

// Both grids bring in their cards one after another the next time they are filled.
void ShopMainViewController::ResetGrids() { Shop1Ctrl->FirstOpen = Shop1Ctr2->FirstOpen = true; }

const ShopList& ShopMainViewController::GetCurrShopList() const {
  // The result is a reference, so a page without goods needs an empty list that outlives the call.
  static const ShopList kNone;
  StoreSceneController* root = ShopMainRoot();
  const ShopList* goods = root ? root->GoodsOf(ActiveTypeView) : nullptr;
  return goods ? *goods : kNone;
}

void ShopMainViewController::ShowCurrency(int slot, const std::optional<ShopResData>& currency) {
  // UpdateTopPanel has hidden both slots beforehand, so a page without this currency simply leaves
  // its slot hidden.
  if (!currency) return;
  TrfRes[slot]->SetActive(true);
  int count = currency->Count;
  // For this one currency the page's own count is replaced by the player's total, and only in the
  // first slot.
  if (slot == 0 && currency->IconName == "Icon_Res_6") count = Model().PlayerData()->TokenAll();
  TextTopCount[slot]->SetText(slot == 0 ? HeldText(count) : std::to_string(count));
  (slot == 0 ? BtnHelp1 : BtnHelp2)->SetVisible(!currency->Help.empty());
  ImageTopResIcon[slot]->SetSprite(ResMgr::GetIcon(currency->IconName));
}

void ShopMainViewController::UpdateTopPanel() {
  const StoreSceneController* root = ShopMainRoot();
  const ShopPanelType* page = root ? root->PageOf(ActiveTypeView) : nullptr;
  if (!page) return;
  TrfRes[0]->SetActive(false);
  TrfRes[1]->SetActive(false);
  ShowCurrency(0, page->ShopResData1);
  ShowCurrency(1, page->ShopResData2);
  TrfTopRoot->SetActive(true);
}

void ShopMainViewController::UpdateStoreTypeHasNewState() {
  const StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  // Place 0 stays unused so that entrances 1 to 7 index directly. A page whose StoreType lies
  // outside them is skipped, as it would write past the array. One marked good on one page is
  // enough to mark its entrance.
  std::array<bool, 8> isNew{};
  for (const auto& [page, goods] : root->ShopDic) {
    const ShopPanelType* layout = root->PageOf(page);
    if (!layout || layout->StoreType < 1 || layout->StoreType > 7) continue;
    isNew[layout->StoreType] =
        isNew[layout->StoreType] || std::ranges::any_of(goods, [](const auto& good) { return good->HasRedDot == 1; });
  }
  for (int entrance = 1; entrance <= 7; ++entrance) ShopMainViewLeftCtrl->SetNewMark(entrance, isNew[entrance]);
}

void ShopMainViewController::UpdateRamdomShopList(const ShopList& goods, std::shared_ptr<RandomShop> shop) {
  StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  // Stored under the page now shown. The member randomShop still holds the old record, and the
  // grid its old cards, until SetItemViewList or the grid opens the page again.
  root->RandomShopDic[ActiveTypeView] = std::move(shop);
  if (ShopList* list = root->GoodsOf(ActiveTypeView)) *list = goods;
}

void ShopMainViewController::UpdateRefreshShopList(const ShopList& goods, std::shared_ptr<RefreshShop> shop) {
  StoreSceneController* root = ShopMainRoot();
  if (!root) return;
  root->RefreshsShopDic[ActiveTypeView] = std::move(shop);
  if (ShopList* list = root->GoodsOf(ActiveTypeView)) *list = goods;
}

void ShopMainViewController::GetSingleShopBack(std::shared_ptr<Shop> good) {
  // Stored before the grid opens, because OpenView puts it in front of the page's goods.
  Shop102Data = std::move(good);
  Shop1Ctrl->OpenView();
}

void ShopMainViewController::OnPurchaseItemReturn(const std::shared_ptr<Settlement>& settlement,
                                                  const std::string& name, int count) {
  ShopPurchase::ShowToasts(*settlement, name, count);
  PopGetItemController::Shared()->OpenView(settlement);
  UpdateTopPanel();
}

void ShopMainViewController::OnBtnUpdateItemClick() {
  StoreSceneController* root = ShopMainRoot();
  if (!root || (!randomShop && !refreshsShop)) return;
  // The redrawn goods are to come in one after another like a page just opened. SetItemViewList
  // sets at most one of the two records, so the order of the tests below does not matter.
  ResetGrids();
  if (randomShop) return root->UpdatePop()->OpenView(randomShop);
  root->UpdatePop()->OpenView(refreshsShop);
}

void ShopMainViewController::UpdateArrows() {
  const auto [left, right] = ArrowsOf(static_cast<int>(TempShopBtnSelectedList.size()), kVisibleTabs, kTabWidth,
                                      RectDownNormalGroup->AnchoredPosition().x);
  TrfArrowLeft->SetActive(left);
  TrfArrowRight->SetActive(right);
}

void ShopMainViewController::UpdateSkinArrows() {
  const auto [left, right] = ArrowsOf(static_cast<int>(TempShopBtnSelectedSkinList.size()), kVisibleSkins,
                                      kSkinButtonWidth, RectDownSkinGroup->AnchoredPosition().x);
  TrfArrowSkinLeft->SetActive(left);
  TrfArrowSkinRight->SetActive(right);
}

void ShopMainViewController::OnPanelClose() {
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  ShopMainViewLeftCtrl->HideModel();
  ResetGrids();
  // The tweens are brought to their end before the view is hidden, so the logo and the bars are
  // not left halfway for the next opening.
  Tween::CompleteId("ShopMainViewLeftCtrl");
  Tween::KillId("ShopMainViewLeftCtrl");
  Tween::CompleteId("ShopChangeNormal");
  Tween::KillId("ShopChangeNormal");
  ShopMainViewLeftCtrl->StopMovies();
  // The movies are stopped first, so that none is still reading from the archive when it is
  // unbound.
  ResMgr::UnbindCpk(kSkinMovies);
  SetVisible(false);
  isClosing = false;
}

// The skin store.

void ShopMainViewController::OpenSkinView() {
  // Shares its id with the slide of the normal bar, so either bar ends the other's movement. It
  // has to be finished before the position is read as the rest.
  Tween::CompleteId("ShopChangeNormal");
  Tween::KillId("ShopChangeNormal");
  RectDownNormal->SetActive(false);
  // The skin bar slides in from the right as it fades in.
  if (!RectDownSkin->IsActive()) {
    const Vec2 rest = RectDownSkin->AnchoredPosition();
    CanvasGroup* skins = DownScrollRectSkinEx->GetNode()->GetOrAdd<CanvasGroup>();
    RectDownSkin->SetAnchoredPosition(rest + Vec2(kSkinBarShift, 0));
    skins->SetAlpha(0);
    RectDownSkin->SetActive(true);
    Tween::Sequence(this)
        .Insert(0, Tween::AnchorPos(RectDownSkin, rest, kBarSeconds))
        .Insert(0, Tween::Fade(skins, 1, kBarSeconds))
        .Id("ShopChangeNormal");
  }
  // Set first, since UpdateTopPanel looks up the currencies of the page in ActiveTypeView.
  ActiveTypeView = StoreSceneController::kSkinPage;
  UpdateTopPanel();
  UpdateDownBtnSkin();
  UpdateStoreTypeHasNewState();
}

void ShopMainViewController::UpdateDownBtnSkin() {
  DestroyNodesNow(TempShopBtnSelectedSkinList);
  CurrBtnSelectedSkin = nullptr;
  RectDownSkinGroup->SetAnchoredPosition({0, 0});
  TrfSkinPreview->SetActive(false);
  StoreSceneController* root = ShopMainRoot();
  if (const ShopList* goods = root ? root->GoodsOf(StoreSceneController::kSkinPage) : nullptr) {
    for (const auto& good : *goods) {
      Node* node = ShopBtnSelectedSkinTemplate->Clone(RectDownSkinGroup);
      node->SetActive(true);
      auto* button = node->Require<ShopBtnSelectedSkin>();
      const bool first = TempShopBtnSelectedSkinList.empty();
      TempShopBtnSelectedSkinList.push_back(button);
      button->Init(good, first);
    }
  }
  // Choosing the first skin goes through its click, which clears its mark and fills the preview.
  // With no skins the preview stays hidden, as set above.
  if (!TempShopBtnSelectedSkinList.empty()) TempShopBtnSelectedSkinList.front()->OnBtnClick();
  UpdateSkinArrows();
}

// Lights the button, fills the preview for its good and works out whether the good can be bought.
// Movie and figure arrive later through callbacks; price and button are set at once.
void ShopMainViewController::SetSkinView(ShopBtnSelectedSkin& button) {
  if (CurrBtnSelectedSkin && CurrBtnSelectedSkin.Get() != &button) CurrBtnSelectedSkin->SetState(false);
  button.SetState(true);
  CurrBtnSelectedSkin = &button;
  UseMoney = false;
  TempShop = button.shop;
  TrfSkinPreview->SetActive(true);
  SkinFigure->SetVisible(false);
  TextSkinName->SetText(KeltoHelper::ReplaceSlash(TempShop->Name));
  const auto step = static_cast<size_t>(TempShop->Index);
  const ItemSkin* skin = nullptr;
  // The first reward of the current step decides the preview. If there is none, or it is not a
  // skin, the good's own icon is shown and neither movie nor figure is loaded.
  if (step < TempShop->ItemReward.size() && !TempShop->ItemReward[step].empty())
    skin = Model().ItemData()->GetItemSkin(TempShop->ItemReward[step].begin()->first);
  ImageSkinAd->SetSprite(
      ResMgr::GetIconOther(skin ? skin->Shopad : "Icon_Shop_" + TempShop->Icon, "game_icon_shopicon"));
  if (skin) {
    ResMgr::GetCriBinder(kSkinMovies, {this, [this, shopad = skin->Shopad](ArchiveBinder* binder) {
                                         MovieView& movie = *ShopMainViewLeftCtrl->SkinMovie;
                                         if (!binder || shopad.empty()) return;
                                         // Choosing the skin that is already playing lets its
                                         // movie run on instead of starting it over.
                                         if (movie.IsRunning() && CurrSkinName == shopad) return;
                                         CurrSkinName = shopad;
                                         movie.Stop();
                                         movie.SetFile(*binder, shopad + ".usm");
                                         // The start is left to OnFrame, which waits until the
                                         // stopped movie is no longer running.
                                         showSkin = true;
                                       }});
    ResMgr::GetArmSkeleton(skin->Icon, {this, [this](std::shared_ptr<SkeletonData> data) {
                                          if (!data) return;
                                          SkinFigure->SetData(std::move(data));
                                          SkinFigure->Play(0, "hold", Repeat::Loop);
                                          // The figure was hidden above and shows only once its
                                          // skeleton is set, so the one of the skin before is not
                                          // seen meanwhile.
                                          SkinFigure->SetVisible(true);
                                        }});
  }
  ShowSkinPrice();
  bool anySkin = false, allHeld = true;
  if (step < TempShop->ItemReward.size()) {
    for (const auto& [id, count] : TempShop->ItemReward[step]) {
      if (const ItemSkin* reward = Model().ItemData()->GetItemSkin(id)) {
        anySkin = true;
        allHeld = allHeld && reward->NowNum != 0;
      }
    }
  }
  // Has to come after ShowSkinPrice, which sets CanBuy and the button from the price alone. Two
  // skins of which one is held leave allHeld false, and the good can be bought. When all are held,
  // or the step gives no skin, buying is closed whatever the player can pay.
  if (!anySkin || allHeld) {
    CanBuy = false;
    BtnSkinBuy->SetInteractable(false);
    BtnSkinBuy->SetText(CodeText("shop.skin.owned"));
  }
}

ShopMainViewController::SkinPriceShown ShopMainViewController::SkinPriceOf(const Shop& good) {
  const ShopStep step(good);
  const PlayerDataProxy& player = *Model().PlayerData();
  switch (step.pay) {
    case ShopStep::Pay::Resource: {
      // The price loses its fraction in the text, while the comparison uses it in full: holding
      // 250 of a price of 300 shows 300 and closes the button.
      return {std::to_string(static_cast<int64_t>(step.price)), PriceIcon(step.slot),
              static_cast<float>(player.PriceHoldings()[step.slot]) >= step.price};
    }
    case ShopStep::Pay::Item: {
      const Item* item = Model().ItemData()->GetItem(step.itemId);
      return {std::to_string(static_cast<int64_t>(step.price)), item ? "Icon_Item_" + item->Icon : "", true};
    }
    case ShopStep::Pay::Money:
      // The last value marks the price as money, which later sends the purchase through the
      // birthday and the confirmation instead of SkinEnterPop.
      return {fmt::format("{}", step.price), "Icon_Res_0", true, true};
    case ShopStep::Pay::Free:
      return {CodeText("286"), "Icon_Res_0", true};
  }
  return {};
}

void ShopMainViewController::ShowSkinPrice() {
  const SkinPriceShown shown = SkinPriceOf(*TempShop);
  skinPrice_ = {shown.price, shown.icon};
  TextSkinPrice->SetText(shown.price);
  ImageSkinPriceIcon->SetVisible(!shown.icon.empty());
  if (!shown.icon.empty()) ImageSkinPriceIcon->SetSprite(ResMgr::GetIcon(shown.icon));
  UseMoney = shown.useMoney;
  CanBuy = shown.canBuy;
  BtnSkinBuy->SetInteractable(shown.canBuy);
  BtnSkinBuy->SetText(CodeText(shown.canBuy ? "shop.skin.buy" : "shop.skin.short"));
}

void ShopMainViewController::OnFrame() {
  MovieView& movie = *ShopMainViewLeftCtrl->SkinMovie;
  // The flag is cleared only once the movie is started, so a movie still stopping just delays the
  // start to a later frame.
  if (!showSkin || movie.IsRunning()) return;
  movie.Start();
  showSkin = false;
}

void ShopMainViewController::OnBtnBuySkinClick() {
  StoreSceneController* root = ShopMainRoot();
  if (!CanBuy || !TempShop || !root) return;
  // Without money the popup handles the purchase; it is given this view along with the good.
  if (!UseMoney) return root->SkinEnterPop()->OpenPop(TempShop, *this);
  // Goods sold for money wait for the birthday, here as on the cards.
  if (PellmarCallBackListerner::IsBirthdaySet == 0) return root->SetBirthdayPop()->OpenView();
  // The callback holds the good itself, so choosing another skin while the question is open does
  // not change what is paid for. Without an SDK channel the confirmation does nothing.
  ShowConfirm(CodeText("404"), CodeText("405"), [good = TempShop] {
    if (SDKMgr::Instance->mSdkChannel != SDKChannel::None) ShopPurchase::PayWithMoney(good);
  });
}

}  // namespace velkars
