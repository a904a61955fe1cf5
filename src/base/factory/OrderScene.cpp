/*
 * Runs the factory scene: it opens the list of order boxes, makes the two popups on demand and
 * carries choices from them to the boxes. OpenView builds one box for each order record. After
 * that, OtherIndex and GetOrderIndex name the box that waits for an answer; a box's button sets
 * them, and InitOrderList and PutInCallBack use them and reset them to kNone. Box positions count
 * from 0 and order records from 1, so code that crosses over adds 1.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/popup/GeneralPopups.h"
#include "base/factory/OrderSceneMed.h"
#include "base/factory/OrderViews.h"
#include "engine/render/Window.h"
#include "engine/ui/ScrollView.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollList.h"
#include "ui/items/ItemBox.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

REGISTER_COMPONENT(OrderViewController);
REGISTER_COMPONENT(OrderSelePopView);
REGISTER_COMPONENT(OrderQuickUsePop);
REGISTER_COMPONENT(OrderSceneController);

namespace {

constexpr float kOrderSceneEffect = 0.3f;
constexpr float kBoxStep = 296;  // A box and the gap under it.
constexpr float kSlideIn = 100;
constexpr float kArrowMargin = 30;
constexpr float kWideScreen = 1.5f;

OrderDataProxy& Orders() { return *Model().OrderSystem(); }
OrderSceneController* OrderSceneRoot() { return GameMediator::Shown<OrderSceneController>(); }

}  // namespace

// The scene.

void OrderSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvasRoot);
}

void OrderSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  if (PanelManager::Instance().isStackEmpty("OrderScene")) {
    // Taken over before LoadPanel, because that opens the list at once and OpenView reads the id.
    AutoOrderArmsId = OrderSceneMed::AutoOrderArmsId;
    LoadPanel(OrderViewController::kName);
  }
}

void OrderSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == OrderViewController::kName) OrderView()->OpenView();
}

void OrderSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  AutoOrderArmsId.clear();
  // Either popup may never have been opened.
  _orderSelePopView.Destroy();
  _orderQuickUsePop.Destroy();
}

OrderViewController* OrderSceneController::OrderView() {
  // Has to be asked before Panel is called, which makes the panel if there is none. Init connects
  // the scroll events, so it should run once for a panel.
  const bool isNew = !FindPanel<OrderViewController>(OrderViewController::kName);
  auto* view = Panel<OrderViewController>(OrderViewController::kName);
  if (isNew) view->Init();
  return view;
}

OrderSelePopView* OrderSceneController::SelePopView() {
  return _orderSelePopView.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}

OrderQuickUsePop* OrderSceneController::QuickUsePop() {
  return _orderQuickUsePop.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}

// The list.

void OrderViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RectContent, TrfArrowUp, TrfArrowDown, ScrollBarRoot, ScrollRectEx, OrderBox);
}

void OrderViewController::Init() {
  boxList.clear();
  // The qualified name is needed because the member ScrollRectEx hides the type of the same name.
  // For another kind of scroll view the cast gives null and the Changed event alone updates the
  // arrows.
  if (auto* scroll = dynamic_cast<velkars::ScrollRectEx*>(ScrollRectEx.Get()))
    scroll->stopScrollCallback = [this](Node*) { UpdateArrows(); };
  ScrollRectEx->Changed.Connect(this, [this](Vec2) { UpdateArrows(); });
  // A screen of 1920 by 1080 gives 1.78 and may show arrows; one of 4 to 3 gives 1.33 and doesn't.
  showArrow = static_cast<float>(Screen::Width()) / Screen::Height() >= kWideScreen;
}

void OrderViewController::OnEnable() { GetOrderIndex = OtherIndex = kNone; }

// Null for a position outside the list; callers that are handed an index test for it.
Ref<OrderBoxItem> OrderViewController::Box(int position) const {
  return position >= 0 && position < Count() ? boxList[position] : nullptr;
}

// Rebuilds the list from nothing. If AutoOrderArmsId is set and no running order builds those
// arms, they go into the first free slot as though the player had picked them.
void OrderViewController::OpenView() {
  SetVisible(true);
  for (const auto& box : boxList) box->GetNode()->Destroy();
  boxList.clear();
  ScrollBarRoot->SetAlpha(0);
  opening_.Stop();
  const auto orders = Orders().GetAllOrderData();
  AutoToIndex = 0;
  for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
    auto* box = OrderBox.Instantiate<OrderBoxItem>(RectContent.Get());
    box->GetNode()->SetName(fmt::format("OrderBox{}", i + 1));
    box->GetNode()->Require<CanvasGroup>()->SetAlpha(0);
    boxList.emplace_back(box);
  }
  OrderSceneController* root = OrderSceneRoot();
  const std::string armsId = root ? root->AutoOrderArmsId : "";
  const bool running = std::ranges::any_of(
      orders, [&](const OrderSimpleData& order) { return order.State == 2 && order.Armsid == armsId; });
  int placed = -1;
  if (!armsId.empty() && !running) {
    for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
      if (orders[i].State != 1) continue;
      // Drawn as a free slot first, which gives the box its index and its empty look, before the
      // choice is laid over it.
      boxList[i]->SetOrderData(orders[i], i);
      if (Arms* arms = Model().DollData()->GetArmsData(armsId)) {
        Doll& doll = Model().DollData()->getDolls(arms->CharID);
        boxList[i]->SelectedCharItemCallBack(std::make_shared<TempDollWithArms>(&doll, arms));
      }
      // Cleared so that the next opening doesn't place the same arms again; armsId is a copy and
      // keeps its value.
      root->AutoOrderArmsId.clear();
      if (i >= 2) AutoToIndex = i;
      placed = i;
      break;
    }
  }
  for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
    // Redrawing the placed box from its State 1 record would wipe out the choice just made.
    if (i != placed) boxList[i]->SetOrderData(orders[i], i);
  }
  opening_ = StartRoutine(OpeningEffect());
}

Routine OrderViewController::OpeningEffect() {
  for (const auto& box : boxList) box->GetNode()->Require("Body")->SetAnchoredPosition({0, -kSlideIn});
  co_await Seconds(0.2f);
  for (const auto& box : boxList) {
    Tween::AnchorPosY(box->GetNode()->Require("Body"), 0, kOrderSceneEffect);
    Tween::Fade(box->GetNode()->Require<CanvasGroup>(), 1, kOrderSceneEffect);
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.2f);
  if (AutoToIndex != 0) {
    // Scrolls so that the box before the chosen one comes to the top: for position 3 that is 3 *
    // 296 - 296 = 592, held to the content's height.
    const float target = std::min(AutoToIndex * kBoxStep - kBoxStep, RectContent->Size().y);
    co_await Tween::AnchorPosY(RectContent, target, 0.2f);
  }
  Tween::Fade(ScrollBarRoot, 1, kOrderSceneEffect);
  ReportLoaded();
  UpdateArrows();
}

// With no box waiting, it redraws those that are building or whose record holds an order. A box
// still choosing has a State 1 record and is left alone, so the player's choice survives.
void OrderViewController::InitOrderList() {
  if (OtherIndex == kNone) {
    for (int i = 0; i < Count(); ++i) {
      // A new order whose request was under way when the player came back is drawn as placed too.
      const OrderSimpleData record = Orders().GetOrderData(i + 1);
      if (boxList[i]->CurrentState() == OrderBoxItem::kBuilding || record.State == 2)
        boxList[i]->SetOrderData(record, i);
    }
    return;
  }
  if (Ref<OrderBoxItem> box = Box(OtherIndex)) box->SetOrderData(Orders().GetOrderData(OtherIndex + 1), OtherIndex);
  OtherIndex = kNone;
}

void OrderViewController::PutInCallBack() {
  if (GetOrderIndex == kNone) return;
  if (Ref<OrderBoxItem> box = Box(GetOrderIndex)) box->PutInCallBack(Orders().GetOrderData(GetOrderIndex + 1));
  GetOrderIndex = kNone;
}

void OrderViewController::OnCharacterItemClick(const std::shared_ptr<TempDollWithArms>& pair, int orderIndex) {
  Ref<OrderBoxItem> box = Box(orderIndex);
  // The popup may have been opened before the box changed, so a running or finished order is not
  // overwritten.
  if (box && box->CurrentState() != OrderBoxItem::kBuilding && box->CurrentState() != OrderBoxItem::kBuilt)
    box->SelectedCharItemCallBack(pair);
}

void OrderViewController::OnFocus(bool focused) {
  if (!focused || !GetNode()->IsActiveInHierarchy()) return;
  // Clearing the index makes InitOrderList go through all boxes instead of the waiting one alone.
  OtherIndex = kNone;
  InitOrderList();
}

// y is 0 at the top and grows as the list scrolls down. Content of 1200 in a view of 800 gives
// most = 400, so the up arrow shows above 30 and the down arrow below 370.
void OrderViewController::UpdateArrows() {
  const float y = RectContent->AnchoredPosition().y;
  const float most = std::max(0.0f, RectContent->Size().y - ScrollRectEx->GetNode()->Size().y);
  TrfArrowUp->SetActive(showArrow && y > kArrowMargin);
  TrfArrowDown->SetActive(showArrow && y < most - kArrowMargin);
}

void OrderViewController::OnPanelClose() {
  // OpeningEffect walks boxList across its waits, so it must stop before the boxes are destroyed
  // and the list is cleared.
  opening_.Stop();
  for (const auto& box : boxList) box->GetNode()->Destroy();
  boxList.clear();
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  SetVisible(false);
  isClosing = false;
}

// The doll choice.

void OrderSelePopView::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Dolls, CloseView);
}

void OrderSelePopView::Init() {
  Dolls->SortType = Dolls->ResetKey = DollSortKey::Stock;
  Dolls->IsAscending = true;
  Dolls->ShowUnitTypeAndJob = 1;
  Dolls->FillCell = [this](Node& cell, const DollPair& pair, int) { FillCard(cell, pair); };
}

// UsedCharIdDic is refilled from the boxes before UpdateShowCard, because the cards it draws are
// masked by whether their doll is in use.
void OrderSelePopView::OpenView(int orderIndex) {
  UsedCharIdDic.clear();
  OrderSceneController* root = OrderSceneRoot();
  const OrderViewController* list = root ? root->OrderView() : nullptr;
  for (int i = 0; list && i < list->Count(); ++i) {
    const OrderBoxItem& box = *list->Box(i);
    if (const Doll* doll = box.ChosenDoll()) UsedCharIdDic.emplace(doll->CharID, box.CurrentState());
  }
  OrderIndex = orderIndex;
  Present({this, &OrderSelePopView::CloseView});
  Dolls->UpdateShowCard();
}

void OrderSelePopView::FillCard(Node& cell, const DollPair& pair) {
  const std::string& dollId = pair->Doll->CharID;
  cell.SetName(dollId);
  auto* card = cell.Require<CharacterCard>();
  card->Init(pair, CharacterCard::kShowStock, Dolls->ShowUnitTypeAndJob);
  Node& mask = *cell.Require("TrfBuildingMask");
  mask.SetActive(IsUsed(dollId));
  mask.SetAsLastSibling();
  // Set instead of Connect, since a cell can be filled again with another pair and should then
  // answer for that pair alone.
  card->BtnCard->Clicked.Set(this, [this, pair] { OnBtnCharCardClick(pair); });
}

void OrderSelePopView::OnBtnCharCardClick(const DollPair& pair) {
  // CloseView puts OrderIndex back to -1, so clicks made while the popup is going away are
  // dropped.
  if (OrderIndex == -1 || IsUsed(pair->Doll->CharID) || IsClosing()) return;
  if (auto* root = OrderSceneRoot()) root->OrderView()->OnCharacterItemClick(pair, OrderIndex);
  CloseView();
}

void OrderSelePopView::CloseView() {
  OrderIndex = -1;
  Dismiss();
}

// The quick build.

void OrderQuickUsePop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, mItemSmallBox, TrfRoot, TextName, TextCount, TextDes, BtnEnter, BtnUnEnter, BtnBack);
}

void OrderQuickUsePop::Init() {
  BtnEnter->Clicked.Connect(this, &OrderQuickUsePop::OnBtnEnterClick);
  BtnBack->Clicked.Connect(this, &OrderQuickUsePop::OnBtnBackClick);
}

// Despite its name, orderId holds the box position from 0; OnBtnEnterClick adds 1 to get the slot
// number.
void OrderQuickUsePop::OpenView(int orderIndex) {
  orderId = orderIndex;
  if (const Item* item = Model().ItemData()->getFastOrderItemId()) {
    mItemSmallBox->SetItemData(item);
    mItemSmallBox->SetCount(0);
    TextName->SetText(item->Name);
    TextCount->SetText(CodeText("247") + std::to_string(item->NowNum));
    // With none of the item left, BtnUnEnter takes the place of BtnEnter, the one button connected
    // to the request.
    BtnEnter->GetNode()->SetActive(item->NowNum != 0);
    BtnUnEnter->GetNode()->SetActive(item->NowNum == 0);
    TextDes->SetText(FormatText(CodeText("248"), item->Name + "X1"));
  } else {
    TextDes->SetText("FastOrderId Is Null");
  }
  // It grows out of nothing rather than fading in.
  TrfRoot->SetLocalScale({0, 0, 1});
  Present({this, &OrderQuickUsePop::OnBtnBackClick});
  Tween::Scale(TrfRoot, 1, 0.1f);
}

void OrderQuickUsePop::OnBtnEnterClick() {
  // A second click during the closing would send the request again and could use up another item.
  if (IsClosing()) return;
  NotificationHandler::Send("OrderFast", {std::to_string(orderId + 1)});
  OnBtnBackClick();
}

void OrderQuickUsePop::OnBtnBackClick() { Dismiss(); }

}  // namespace velkars
