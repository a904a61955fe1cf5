/*
 * Shows the board of collection items, the player's own or a friend's, and lets the player open
 * the items that are owned. The root loads the panel, which builds its pages once and then gives
 * each item a state from the proxies. Pressing an owned item asks first and then sends
 * OpenCollection; the command updates the proxies, and the mediator lights up that item when the
 * reply has succeeded. An opened item shows its details in a window that hides the top bar
 * meanwhile.
 */
#include "archive/collection/CollectionBoard.h"

#include <fmt/format.h>

#include <set>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/RequestCommand.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/social/Friend.h"
#include "model/social/FriendDataProxy.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kBundle[] = "collection", kPage[] = "CollectionList";
const Color kLit(1, 1, 1, 1), kShut(0.5f, 0.5f, 0.5f, 1);

FriendDataProxy& Friends() { return *Model().FriendData(); }

class OpenCollectionCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("friend/openCollection", {{"itemid", note.Text()}}, "OpenCollectionBack");
  }
  void OnSuccess(const Json& reply) override {
    // The stored collection is set only from a filled array, so a reply without one leaves it as
    // it was.
    if (const Json* rows = reply.FindFilled("userCollections"); rows && rows->IsArray()) Friends().SetCollection(*rows);
    // One of the item is taken off locally. The note that started the request still holds the id,
    // so the command needs no field for it.
    Model().ItemData()->UseItem(Request().Text(), 1);
    Carry(Request().Text());
  }
  // The id is carried on failure as well, so the note has the same content either way.
  void OnFailure(const std::string&, const Json&) override { Carry(Request().Text()); }
};
REGISTER_COMMAND("OpenCollection", OpenCollectionCommand);

class CollectionSceneMed : public GameMediator {
 public:
  CollectionSceneMed() : GameMediator("CollectionScene") {
    OnReply("InCollectionScene", [](const Notification& note) { RootOf<CollectionSceneRoot>(note)->OnEnterScene(); });
    OnSuccess<CollectionSceneRoot>("OpenCollectionBack", [](CollectionSceneRoot& root, const Notification& note) {
      // LightUp changes the badges and plays the bounce but leaves the icon in its grey shade;
      // SetData with kOpened then gives it full colour. An id that is not on the board does
      // nothing in either step.
      root.MainPanel->OnLightUp(note.Text(1));
      if (CollectionItem* item = root.MainPanel->Find(note.Text(1)))
        item->SetData(note.Text(1), CollectionItem::kOpened);
    });
  }
};
REGISTER_MEDIATOR(CollectionSceneMed);

}  // namespace

REGISTER_COMPONENT(CollectionItem);
REGISTER_COMPONENT(CollectionMainPanel);
REGISTER_COMPONENT(CollectionDetailWin);
REGISTER_COMPONENT(CollectionSceneRoot);

// Items.

void CollectionItem::Bind(Binder& bind) { BIND(bind, ImgIcon, ImgLock, ImgUnlock, BtnItem, OnBtn); }

void CollectionItem::SetData(const std::string& itemid, int newState) {
  itemId_ = itemid;
  state = newState;
  const auto* entry = Model().ItemData()->CollectionDic.Find(itemid);
  // An id without a collection entry leaves `it` null, and OnBtn then ignores presses.
  it = entry ? *entry : nullptr;
  if (it) ImgIcon->SetSprite(ResMgr::GetIcon("icon_Item_" + it->Icon));
  if (state != kOpened && state != kOwned && state != kNotOwned) return;
  // Opened icons have full colour and both other states are darkened to half; the badges set by
  // ChangeState tell those two apart.
  ImgIcon->SetColor(state == kOpened ? kLit : kShut);
  ChangeState(state);
}

// Changes the badges alone, not the icon's colour. An opened item shows neither badge.
void CollectionItem::ChangeState(int newState) {
  state = newState;
  ImgLock->SetActive(state == kNotOwned);
  ImgUnlock->SetActive(state == kOwned);
}

void CollectionItem::SetPressable(bool pressable) { BtnItem->SetInteractable(pressable); }

void CollectionItem::LightUp() {
  ChangeState(kOpened);
  Node* icon = ImgIcon->GetNode();
  // Stops a bounce that is still running, so two do not pull at the same scale. The new one grows
  // to 1.3 in 0.3 seconds, rests until 0.4 and is back at 1 after 0.7.
  Tween::KillAll(icon);
  Tween::Sequence(this).Insert(0, Tween::Scale(icon, 1.3f, 0.3f)).Insert(0.4f, Tween::Scale(icon, 1, 0.3f));
}

void CollectionItem::OnBtn() {
  if (!it) return;
  if (state == kOwned) {
    // Opening uses up one of the item, so the request is sent only from the confirm dialog.
    return ShowConfirm(ResMgr::GetStringTable("FriendScene", "00"), ResMgr::GetStringTable("FriendScene", "10"),
                       Owned([this] { UnlockCollection(); }));
  }
  if (state == kOpened) {
    if (auto* root = GameMediator::Shown<CollectionSceneRoot>()) root->DetailWin->OpenView(itemId_);
    return;
  }
  // What is left here is an item that is not owned: the press tells where it comes from.
  Toast(it->Origin);
}

void CollectionItem::UnlockCollection() { NotificationHandler::Send("OpenCollection", {itemId_}); }

// The board.

void CollectionMainPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ContentRoot, ItemObj, BlankObj);
}

// Builds the board from templates numbered from 1 and stops at the first number without one, so
// with pages 1, 2 and 4 only two are shown.
void CollectionMainPanel::BuildPages() {
  ItemDic.clear();
  ContentObj.clear();
  const auto place = [](Node* node) {
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    node->SetActive(true);
    return node;
  };
  // One blank goes before the pages and one after them. They are not put in ContentObj, so the
  // loop over the slots does not look for items in them.
  place(BlankObj->Clone(ContentRoot));
  for (int page = 1;; ++page) {
    const Template layout = ResMgr::GetTemplate(fmt::format("{}{}", kPage, page), kBundle);
    if (!layout) break;
    ContentObj.emplace_back(place(layout.Instantiate(ContentRoot)));
  }
  place(BlankObj->Clone(ContentRoot));
  for (const Ref<Node>& page : ContentObj) {
    for (Node* slot : page->Children()) {
      CollectionItem* item = Clone(ItemObj.Get(), slot);
      item->GetNode()->SetName("Keepsake");
      place(item->GetNode());
      // The name of a slot's node in the page layout is the item id, so renaming a node there
      // changes which item it shows. If two slots share a name, the map keeps the later one.
      ItemDic[slot->Name()] = item;
    }
  }
  // The board is centred in its scroll, so one wider than the screen is brought to its first page.
  if (auto* scroll = ContentRoot->GetInParents<ScrollView>()) scroll->ScrollToStart();
}

void CollectionMainPanel::LoadPanel() {
  SetVisible(true);
  // The two blanks are added even when no page is found, so the child count is above 0 after the
  // first build and the pages are not built again.
  if (ContentRoot->ChildCount() == 0) BuildPages();
  // A set TempCollection means that a friend's board is shown. Its items are either opened or not
  // owned, as the entries list only what the friend has opened.
  const auto& friendBoard = Friends().TempCollection;
  std::set<std::string> friendOpened;
  if (friendBoard) {
    for (const UserCollection& entry : *friendBoard) friendOpened.insert(entry.ItemID);
  }
  for (const auto& [id, item] : ItemDic) {
    if (friendBoard) {
      item->SetData(id, friendOpened.contains(id) ? CollectionItem::kOpened : CollectionItem::kNotOwned);
    } else {
      const Item* owned = Model().ItemData()->GetItem(id);
      const bool opened = Friends().CollectionDic.contains(id);
      // Opened is tested first, so an opened item stays opened whether or not more of it are held.
      // Otherwise a count of 2 gives kOwned, and a count of 0 or no item at all gives kNotOwned.
      item->SetData(id, opened                        ? CollectionItem::kOpened
                        : !owned || owned->NowNum < 1 ? CollectionItem::kNotOwned
                                                      : CollectionItem::kOwned);
    }
    // Pages are kept between loads, so the player's own board must make its items pressable again.
    item->SetPressable(!friendBoard);
  }
  ReportLoaded();
}

CollectionItem* CollectionMainPanel::Find(const std::string& itemid) const {
  const Ref<CollectionItem>* item = ItemDic.Find(itemid);
  return item ? item->Get() : nullptr;
}

void CollectionMainPanel::OnLightUp(const std::string& itemid) {
  if (CollectionItem* item = Find(itemid)) item->LightUp();
}

// The detail.

void CollectionDetailWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtDesc, TxtDropFrom, TxtName, ImgIcon, CloseView);
}

void CollectionDetailWin::OpenView(const std::string& itemid) {
  const auto* entry = Model().ItemData()->CollectionDic.Find(itemid);
  // Tested before anything is shown, so an unknown id does not hide the top bar with no window to
  // bring it back.
  if (!entry) return;
  const ItemCollection& item = **entry;
  Present({this, &CollectionDetailWin::CloseView});
  TopBarManager::Instance().HideTopBar();
  ImgIcon->SetSprite(ResMgr::GetIcon("icon_Item_" + item.Icon));
  TxtName->SetText(item.Name);
  TxtDesc->SetText(KeltoHelper::ReplaceSlash(item.Dec));
  TxtDropFrom->SetText(item.Origin);
}

void CollectionDetailWin::CloseView() {
  // The bar returns through the callback of Dismiss, which pairs with the HideTopBar call in
  // OpenView.
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

// The root.

void CollectionSceneRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, MainPanel, DetailWin);
}

void CollectionSceneRoot::OnEnterScene() { LoadPanel(CollectionMainPanel::kName); }

void CollectionSceneRoot::LoadPanel(const std::string& name, const Body& values) {
  // The base class handles the panel first; only then are the items of the board filled.
  SceneRoot::LoadPanel(name, values);
  if (name == CollectionMainPanel::kName) MainPanel->LoadPanel();
}

}  // namespace velkars
