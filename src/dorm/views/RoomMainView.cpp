/*
 * Runs the own room's screen, its floor buttons, a small resource bar and the window that prices
 * the next level. LoadPanel only asks for the room; OnLoadRoom or OnRoomFailed then makes the view
 * visible and reports it loaded. Buttons that lead elsewhere first make sure the scene root
 * exists, then clear the collect bubbles and hide the avatars through LeaveRoom. Floors, likes and
 * stories are read from the shared dorm model at each use, not kept here.
 */
#include "dorm/views/RoomMainView.h"

#include <fmt/format.h>

#include "app/Currency.h"
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/dolls/RoomDollWindow.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomFriendViews.h"
#include "engine/media/Resources.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/RoomRecords.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(RoomFloorGroup);
REGISTER_COMPONENT(RoomMainView);
REGISTER_COMPONENT(RoomTopBar);
REGISTER_COMPONENT(RoomUpgradeItem);
REGISTER_COMPONENT(RoomUpgradeWindow);

namespace {

DormDataProxy& RoomMainViewDorm() { return *Model().RoomData(); }
RoomData& MainOwnRoom() { return RoomMainViewDorm().PlayerRoomData; }
RoomController& RoomMainRoom() { return *RoomController::Instance; }
DormSceneRoot* MainRoot() { return GameMediator::Shown<DormSceneRoot>(); }

const Color kShort{1, 0, 0, 1};

}  // namespace

// Floor buttons.

void RoomFloorGroup::Bind(Binder& bind) { BIND(bind, FloorObj); }

// Buttons also holds the hidden spares of larger rooms, so its size is not the number on screen.
int RoomFloorGroup::ShownButtons() const {
  return static_cast<int>(
      std::ranges::count_if(Buttons, [](const Ref<Button>& button) { return button->GetNode()->IsActive(); }));
}

void RoomFloorGroup::UpdateBtnGroup() { Show(MainOwnRoom().FloorUnlock(), MainOwnRoom().Floor, false); }

void RoomFloorGroup::UpdateVisit() {
  const RoomData& room = RoomMainViewDorm().VisitRoomData;
  Show(room.FloorUnlock(), room.Floor, true);
}

// Buttons are added up to the largest count met so far and never removed. After a room of three
// floors, one of two hides the third button, and the next room of three makes none. A count of 0
// still shows one button.
void RoomFloorGroup::Show(int floors, int current, bool visiting) {
  const int count = std::max(floors, 1);
  while (static_cast<int>(Buttons.size()) < count) {
    Button* button = FloorObj.Instantiate<Button>(GetNode());
    // The size is read before the push, so the first button is named Floor1.
    button->GetNode()->SetName(fmt::format("Floor{}", Buttons.size() + 1));
    Buttons.push_back(button);
  }
  for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
    Button& button = *Buttons[i];
    const int floor = i + 1;
    button.GetNode()->SetActive(i < count);
    button.SetText(FormatText(RoomText("Floor"), floor));
    const bool selected = floor == current;
    button.Label()->SetColor(Theme::GetColor(selected ? "accent" : "text"));
    button.Background()->SetSprite(Resources::Load<Sprite>(selected ? "Kit/Selected" : "Kit/Raised"));
    // Buttons are reused, so without this each refresh would add one more handler and a single
    // press would send several requests.
    button.Clicked.Clear();
    // The current floor's button is left without a handler, so pressing it does not load the same
    // floor again.
    if (selected) continue;
    if (visiting) {
      button.Clicked.Connect(
          this, [floor] { NotificationHandler::Send("RoomVisit", {Model().RoomData()->VisitRoomData.UserID, floor}); });
    } else {
      button.Clicked.Connect(this, [floor] { NotificationHandler::Send("InitRoom", {floor}); });
    }
  }
}

// The main view.

void RoomMainView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, BtnDoll, BtnStore, BtnEdit, BtnGet, BtnFriend, BtnUpgrade, BtnAvg, BtnUI, ImgAvg, AVGNewIcon, UIRoot,
       TxtLikeCount, TxtDecValue, FloorGroup, OnBtnDoll, OnBtnStore, OnBtnEdit, OnBtnGet, OnBtnFriend, OnBtnUI,
       OnBtnUpgrade, OnBtnAVG);
}

RoomCollectManager& RoomMainView::Collect() { return *CollectManager; }

// Must run before anything calls Collect(), which dereferences this reference unchecked.
void RoomMainView::Init(RoomCollectManager& collect) {
  CollectManager = &collect;
  collect.BtnGetAll = BtnGet;
}

void RoomMainView::LoadPanel() {
  RoomMainRoom().State = RoomController::kOwnRoom;
  NotificationHandler::Send("InitRoom", {MainOwnRoom().Floor});
}

void RoomMainView::OnLoadRoom() {
  // Controls hidden with BtnUI come back whenever the room loads; the exchange reads the flag and
  // resets it in one step.
  if (std::exchange(hide, false)) ShowControls(true);
  RoomEditor::Instance->ResetRoom();
  SetVisible(true);
  RoomMainRoom().ActivateAvatars(true);
  RoomMainRoom().HideAvatar(false);
  // The counters are not written here but by SetLikeInfo, which reads the likes from the room
  // data.
  NotificationHandler::Send("RoomLikeInfo", {std::to_string(MainOwnRoom().Floor)});
  RoomMainRoom().CheckAVGorConversation();
  RoomMainRoom().PlaceRandomAvatars();
  const auto& stories = MainOwnRoom().AVGList;
  // One unread story is enough for the mark; an empty list gives none.
  AVGNewIcon->SetActive(std::ranges::any_of(stories, [](const RoomStoryData* story) { return !story->Checked; }));
  // The label and icon dim with the button: it is their group that fades.
  ImgAvg->GetNode()->Require<CanvasGroup>()->SetAlpha(stories.empty() ? 0.5f : 1.f);
  Collect().LoadItems();
  ReportLoaded();
}

// Reports loaded just as success does, but leaves avatars, bubbles and stories untouched.
void RoomMainView::OnRoomFailed() {
  SetVisible(true);
  ReportLoaded();
}

void RoomMainView::SetLikeInfo() {
  TxtDecValue->SetText(std::to_string(MainOwnRoom().Likeinfo.DressUpValue));
  TxtLikeCount->SetText(std::to_string(MainOwnRoom().Likeinfo.LikeCount));
}

void RoomMainView::OnPanelClose() {
  UIPanel::OnPanelClose();
  SetVisible(false);
}

// Undoes the hiding of avatars that LeaveRoom did.
void RoomMainView::ShowAgain() {
  UIPanel::ShowAgain();
  RoomMainRoom().HideAvatar(false);
  RoomMainRoom().ActivateAvatars(true);
}

void RoomMainView::LeaveRoom() {
  Collect().ClearItems();
  RoomMainRoom().HideAvatar(true);
  RoomMainRoom().ActivateAvatars(false);
}

// Unlike the store, edit and friend buttons, this one leaves the view visible while the doll
// window opens. The root is tested before LeaveRoom so that the room is not emptied with nowhere
// to go.
void RoomMainView::OnBtnDoll() {
  DormSceneRoot* root = MainRoot();
  if (!root) return;
  LeaveRoom();
  root->SetDollView->OpenWin();
}

void RoomMainView::OnBtnStore() {
  DormSceneRoot* root = MainRoot();
  if (!root) return;
  LeaveRoom();
  SetVisible(false);
  root->LoadPanel("StoreView");
}

void RoomMainView::OnBtnEdit() {
  DormSceneRoot* root = MainRoot();
  if (!root) return;
  SetVisible(false);
  // Both modes are set before the edit panel loads, so that code run by the loading already finds
  // the room in editing.
  RoomMainRoom().State = RoomController::kEditing;
  RoomEditor::Instance->EditorState = RoomEditorState::EditMode;
  LeaveRoom();
  root->LoadPanel("EditMainView");
}

void RoomMainView::OnBtnGet() {
  NotificationHandler::Send("RoomGetResource", {std::to_string(MainOwnRoom().Floor), Collect().ReadyPlacements()});
}

void RoomMainView::OnBtnFriend() {
  DormSceneRoot* root = MainRoot();
  if (!root) return;
  // LoadPanel re-enters the stored state, so this makes the view open on friends even if the
  // ranking was shown last.
  root->FriendView()->ViewState = RoomFriendViewState::FriendList;
  SetVisible(false);
  LeaveRoom();
  root->LoadPanel(RoomFriendView::kName);
}

void RoomMainView::OnBtnUI() {
  hide = !hide;
  ShowControls(!hide);
}

// The markers lie beneath the dolls' lines, outside the view, and go with its controls.
void RoomMainView::ShowControls(bool shown) {
  UIRoot->SetActive(shown);
  Collect().GetNode()->SetActive(shown);
}

// The unlocked floor count serves as the room's level. With MostLevel at 5, level 4 opens the
// window and level 5 gets the message.
void RoomMainView::OnBtnUpgrade() {
  if (DormSceneRoot* root = MainRoot(); root && MainOwnRoom().FloorUnlock() < RoomMainViewDorm().MostLevel())
    return root->UpgradeWindow->OpenView();
  Toast(RoomText("MaxLevel"));
}

// OnLoadRoom only dims the button when there are no stories, so a press can still arrive and is
// answered with a message.
void RoomMainView::OnBtnAVG() {
  if (MainOwnRoom().AVGList.empty()) return Toast(RoomText("NoAVG"));
  if (DormSceneRoot* root = MainRoot()) root->AVGWindow->OpenView();
}

// The dorm's resource bar.

void RoomTopBar::Bind(Binder& bind) { BIND(bind, ImgIcon, TxtCount, Root); }

// Keeps large counts short: 99999999 is shown in full, 100000000 and above become "99999999+".
std::string RoomTopBar::CountText(int64_t count) { return count >= 100000000 ? "99999999+" : std::to_string(count); }

// The three lists are read with the same index and must be equally long. Slots without an id are
// hidden, and ids beyond the last slot are dropped.
void RoomTopBar::SetData(const std::vector<std::string>& ids) {
  for (size_t i = 0; i < Root.size(); ++i) {
    Root[i]->SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    const std::string& id = ids[i];
    int64_t count = 0;
    // Ids starting with "IM" are items; the rest are read as player resources. An item that is not
    // found shows 0 and takes its icon name from the id itself.
    if (id.starts_with("IM")) {
      const Item* item = Model().ItemData()->GetItem(id);
      ImgIcon[i]->SetSprite(ResMgr::GetIcon("Icon_Item_" + (item ? item->Icon : id)));
      count = item ? item->NowNum : 0;
    } else {
      const auto currency = CurrencyOf(id);
      ImgIcon[i]->SetSprite(ResMgr::GetIcon(currency ? CurrencyIcon(*currency) : ""));
      count = Model().PlayerData()->GetResByTypestr(id);
    }
    TxtCount[i]->SetText(CountText(count));
  }
}

void RoomTopBar::Show() { SetVisible(true); }
void RoomTopBar::Hide() { SetVisible(false); }

// The upgrade window.

void RoomUpgradeWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ContentRoot, BtnConfirm, BtnCancel, TxtDesc, ItemObj, OnBtnConfirm, CloseWin);
}

void RoomUpgradeItem::Bind(Binder& bind) { BIND(bind, ItemSmallBox, TxtCount); }

void RoomUpgradeItem::SetCount(int64_t held, int64_t needed) {
  TxtCount->SetText(ShortAmount(held) + "/" + ShortAmount(needed));
  // Holding exactly the amount is enough: 5 of 5 is white, 4 of 5 is red.
  covered_ = held >= needed;
  TxtCount->SetColor(covered_ ? Color::White() : kShort);
}

// A row can only clear check, never set it, so one short cost blocks the upgrade whatever rows
// follow. Fill therefore sets check to true before adding any.
ItemSmallBox& RoomUpgradeWindow::AddRow(int64_t held, int64_t needed) {
  auto* row = ItemObj.Instantiate<RoomUpgradeItem>(ContentRoot.Get());
  row->SetCount(held, needed);
  if (!row->IsCovered()) check = false;
  return *row->ItemSmallBox;
}

// The top bar hidden here is brought back by CloseWin, which is why Present is given CloseWin and
// not Dismiss.
void RoomUpgradeWindow::OpenView() {
  TopBarManager::Instance().HideTopBar();
  Fill();
  Present({this, &RoomUpgradeWindow::CloseWin});
}

// Can be called again while the window is open, since old rows go first. With two floors unlocked,
// lv becomes 3, the costs come from entry 3, and the text is given 2 and 3.
void RoomUpgradeWindow::Fill() {
  lv = MainOwnRoom().FloorUnlock() + 1;
  const RoomUpgrage* next = Lookup(RoomMainViewDorm().UpgradeDic, lv);
  check = true;
  ContentRoot->DestroyChildren();
  if (next) {
    for (const auto& [key, amount] : next->ResourceNeed) {
      ItemSmallBox& card = AddRow(Model().PlayerData()->GetResByTypestr(key), amount);
      // The row's own text already carries held and needed amounts, so the card is passed 0.
      card.SetRes(key, 0);
      card.BtnCard->Clicked.Connect(this, [key] { PopItemDesController::Shared()->OpenRes(key); });
    }
    for (const auto& [id, amount] : next->ItemNeed) {
      const Item* item = Model().ItemData()->GetItem(id);
      ItemSmallBox& card = AddRow(item ? item->NowNum : 0, amount);
      card.SetItemData(id);
      card.SetCount(0);
      card.BtnCard->Clicked.Connect(this, [id] { PopItemDesController::Shared()->OpenView(id); });
    }
  }
  TxtDesc->SetText(FormatText(RoomText("UpgradeTo"), lv - 1, lv));
}

// Relies on the amounts as they were at the last Fill. The window stays open after the request is
// sent.
void RoomUpgradeWindow::OnBtnConfirm() {
  if (!check) return Toast(RoomText("NoUpgradeRes"));
  NotificationHandler::Send("RoomUpgrade", {lv});
}

void RoomUpgradeWindow::CloseWin() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

}  // namespace velkars
