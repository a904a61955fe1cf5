/*
 * Shows the player's stock for rooms: furniture held, room sets bought and slots of saved sets.
 * LoadPanel asks for the store data and LoadData then draws the current state. The three states
 * share one tag list and one selected tag, so ChangeState rebuilds the tags before choosing one,
 * and the chosen tag decides which cards are made. Slot cards take their buttons from the panel's
 * RoomSetState and send their requests themselves. Furniture and bought sets are passed to the
 * room editor instead, with the panel hidden first.
 */
#include "dorm/warehouse/RoomWarehousePanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/store/RoomStorePanel.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(UserRoomSetCard);
REGISTER_COMPONENT(RoomWarehousePanel);
REGISTER_COMPONENT(RenameRoomsetWindow);

namespace {

constexpr size_t kLongestName = 30;

DormDataProxy& RoomWarehouseDorm() { return *Model().RoomData(); }
DormSceneRoot* RoomWarehouseRoot() { return GameMediator::Shown<DormSceneRoot>(); }
std::string WarehouseFloorText() { return std::to_string(RoomWarehouseDorm().PlayerRoomData.Floor); }
std::string DefaultName(int slot) { return "マイセット" + std::to_string(slot); }

// UTF-16 units, as the name's limit counts them.
size_t Utf16Length(std::string_view text) {
  // Expects valid UTF-8. Continuation bytes are skipped, so each character counts at its first
  // byte: 1 unit, or 2 for a four-byte character, which needs a surrogate pair. An "a", a kana and
  // an emoji take 1 + 3 + 4 bytes and count as 1 + 1 + 2 = 4.
  size_t units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;
    units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

// Slots.

void UserRoomSetCard::Bind(Binder& bind) {
  BIND(bind, TxtName, BGRoot, UseRoot, WriteRoot, NewRoot, EmptyRoot, BtnUse, BtnOverwrite, BtnRename, BtnDelete,
       BtnNew);
}

// A null name means the slot is free; a saved set with an empty name still counts as content.
void UserRoomSetCard::SetData(int index, const std::string* name) {
  Index = index;
  hascontent = name != nullptr;
  GetNode()->SetName(fmt::format("Slot{}", index));
  TxtName->SetText(name ? *name : "");
  BGRoot->SetActive(hascontent);
  // The state is copied when the card is filled, so the panel must set RoomSetState before it
  // makes the cards.
  if (DormSceneRoot* root = RoomWarehouseRoot()) CardState = root->WarehouseView()->RoomSetState;
  const bool saving = CardState == UserRoomSetState::Save;
  // Exactly one of the four roots is shown: use or empty when reading, overwrite or new when
  // saving.
  UseRoot->SetActive(!saving && hascontent);
  WriteRoot->SetActive(saving && hascontent);
  NewRoot->SetActive(saving && !hascontent);
  EmptyRoot->SetActive(!saving && !hascontent);
  // Handlers are added without clearing earlier ones, so SetData may run only once per card.
  // GenerateUserRoomSets keeps to this by making new cards each time.
  BtnUse->Clicked.Connect(this, [this] { OnBtnUse(); });
  BtnDelete->Clicked.Connect(this, [this] { OnBtnDelete(); });
  BtnOverwrite->Clicked.Connect(this, [this] { OnBtnSave(); });
  BtnRename->Clicked.Connect(this, [this] { OnBtnRename(); });
  BtnNew->Clicked.Connect(this, [this] { OnBtnNew(); });
}

// With a slot number this request is for that one set; OnBtnRoomSetTag sends the same name without
// a number for the slots.
void UserRoomSetCard::OnBtnUse() { NotificationHandler::Send("RoomGetSaveSet", {std::to_string(Index)}); }

void UserRoomSetCard::OnBtnNew() {
  NotificationHandler::Send("RoomSaveSet", {WarehouseFloorText(), std::to_string(Index), DefaultName(Index)});
}

void UserRoomSetCard::OnBtnSave() {
  // Floor and slot are copied into the confirmation, which therefore does not need the card to
  // exist when the player answers.
  const std::string floor = WarehouseFloorText();
  ShowConfirm(RoomText("0"), RoomText("OverwriteSet"), [floor, slot = Index] {
    NotificationHandler::Send("RoomSaveSet", {floor, std::to_string(slot), DefaultName(slot)});
  });
}

void UserRoomSetCard::OnBtnDelete() {
  ShowConfirm(RoomText("0"), RoomText("DeleteSet"),
              [slot = Index] { NotificationHandler::Send("RoomDeleteSaveSet", {std::to_string(slot)}); });
}

void UserRoomSetCard::OnBtnRename() {
  if (DormSceneRoot* root = RoomWarehouseRoot()) root->RenameWindow->OpenWin(Index);
}

// The panel.

void RoomWarehousePanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ImgTitle, TitleSprites, FurnitureRoot, RoomSetRoot, FurnitureContent, RoomSetContent, MainTagRoot,
       SecTagRoot, MainTagContent, EmptyObj, FurnitureObj, RoomSetObj, UserRoomSetObj, MainTagObj, SecTagObj,
       ShowMainTag);
}

// The panel becomes visible only in LoadData, not here.
void RoomWarehousePanel::LoadPanel() {
  // The room is not seen behind the stock.
  GetNode()->Require("Image")->Require<Image>()->SetColor(Color::Black());
  NotificationHandler::Send("RoomStoreInfo");
  ReportLoaded();
}

void RoomWarehousePanel::LoadData() {
  SetVisible(true);
  ChangeState(ViewState);
}

void RoomWarehousePanel::ShowMainTag(bool shown) {
  MainTagRoot->SetActive(shown);
  SecTagRoot->SetActive(!shown);
}

void RoomWarehousePanel::ChangeState(RoomWarehouseState state) {
  // Cleared for every state, as the sign may be left over from the last list; the code that fills
  // a list raises it again when needed.
  EmptyObj->SetActive(false);
  switch (state) {
    case RoomWarehouseState::Furniture:
      ImgTitle->SetSprite(TitleSprites.at(0));
      MainTagContent->SetActive(true);
      FurnitureRoot->SetActive(true);
      RoomSetRoot->SetActive(false);
      LoadFurnitureTag();
      // The first entry is a main tag, so the panel opens on all furniture under it. With no tags
      // nothing is chosen.
      if (!maintaglist.empty()) OnBtnTag(*maintaglist.front());
      return;
    case RoomWarehouseState::Roomset:
      ImgTitle->SetSprite(TitleSprites.at(2));
      MainTagContent->SetActive(true);
      RoomSetState = UserRoomSetState::Read;
      FurnitureRoot->SetActive(false);
      RoomSetRoot->SetActive(true);
      LoadRoomsetTag();
      // LoadRoomsetTag makes exactly two tags, so indexes 0 and 1 are valid here and below.
      return OnBtnRoomSetTag(*maintaglist.at(0));
    case RoomWarehouseState::SaveRoomSet:
      ImgTitle->SetSprite(TitleSprites.at(1));
      RoomSetState = UserRoomSetState::Save;
      MainTagContent->SetActive(false);
      FurnitureRoot->SetActive(false);
      RoomSetRoot->SetActive(true);
      // The tags are built although their container is hidden, because choosing the second one is
      // what requests the slots.
      LoadRoomsetTag();
      return OnBtnRoomSetTag(*maintaglist.at(1));
  }
}

// Captions differ by caller, but a secTag of -1 marks a tag that does not narrow its list to one
// sub tag.
RoomTag& RoomWarehousePanel::AddTag(const Template& from, const std::string& caption, int type, int mainTag,
                                    int secTag) {
  auto* tag = from.Instantiate<RoomTag>(MainTagContent.Get());
  tag->SetData(caption, type, mainTag, secTag);
  maintaglist.push_back(tag);
  return *tag;
}

void RoomWarehousePanel::LoadFurnitureTag() {
  // Forget the old tags before destroying them: OnBtnTag compares with the selected tag and would
  // otherwise deselect one that is gone.
  SelectedTag = nullptr;
  maintaglist.clear();
  MainTagContent->DestroyChildren();
  const auto* byTag = RoomWarehouseDorm().ItemByTag.Find(1);
  if (!byTag) return;
  for (const auto& [main, subTags] : *byTag) {
    RoomTag& mainTag =
        AddTag(MainTagObj, ResMgr::GetStringTable("ROOMTAG", fmt::format("MainTag1-{}", main)), 1, main, -1);
    // The handler keeps a pointer to the tag component, which outlives this loop's local
    // reference.
    mainTag.Btn->Clicked.Connect(this, [this, tag = &mainTag] { OnBtnTag(*tag); });
    for (const auto& [sub, ids] : subTags) {
      RoomTag& subTag =
          AddTag(SecTagObj, ResMgr::GetStringTable("ROOMTAG", fmt::format("Tag1-{}-{}", main, sub)), 1, main, sub);
      subTag.Btn->Clicked.Connect(this, [this, tag = &subTag] { OnBtnTag(*tag); });
    }
  }
}

void RoomWarehousePanel::OnBtnTag(RoomTag& tag) {
  // Pressing the selected tag again would only rebuild the same list.
  if (SelectedTag.Get() == &tag) return;
  if (SelectedTag) SelectedTag->SetSelected(false);
  tag.SetSelected(true);
  SelectedTag = &tag;
  ShowFurnitureList(tag.MainTag, tag.SecTag);
}

// A negative secTag takes in every sub tag. If sub tags 1 and 2 hold two and three ids, -1
// collects five and 2 collects three.
void RoomWarehousePanel::ShowFurnitureList(int mainTag, int secTag) {
  std::vector<std::string> ids;
  if (const auto* byTag = RoomWarehouseDorm().ItemByTag.Find(1)) {
    if (const auto* subTags = byTag->Find(mainTag)) {
      for (const auto& [sub, list] : *subTags) {
        if (secTag < 0 || sub == secTag) ids.insert(ids.end(), list.begin(), list.end());
      }
    }
  }
  FurnitureContent->DestroyChildren();
  int shown = 0;
  for (const std::string& id : ids) {
    const ItemRoom* item = Model().ItemData()->GetItemRoom(id);
    if (!item || item->NowNum < 1) continue;
    auto* card = FurnitureObj.Instantiate<FurnitureCard>(FurnitureContent.Get());
    card->GetNode()->SetName(id);
    card->SetData(*item);
    card->BtnCard->Clicked.Connect(this, [this, id] { OnBtnFurniture(id); });
    ++shown;
  }
  // Counts cards, not ids: a tag whose items are all used up has ids but must still show the empty
  // sign.
  EmptyObj->SetActive(shown == 0);
}

void RoomWarehousePanel::OnBtnFurniture(const std::string& id) {
  RoomEditor& editor = *RoomEditor::Instance;
  // Checked before anything changes, so a refusal leaves both the preview and the panel as they
  // were.
  if (!editor.CheckPlacementLimit2(id)) return Toast(RoomText("PlacementLimit"));
  editor.EndPreview();
  SetVisible(false);
  editor.AddFurnitureFromWarehouse(id);
}

void RoomWarehousePanel::LoadRoomsetTag() {
  SelectedTag = nullptr;
  maintaglist.clear();
  MainTagContent->DestroyChildren();
  for (int i = 0; i < 2; ++i) {
    // The index becomes the tag's Type, by which OnBtnRoomSetTag tells bought sets (0) from the
    // player's own slots (1).
    RoomTag& tag = AddTag(MainTagObj, RoomText(fmt::format("RoomSetTag{}", i)), i, -1, -1);
    tag.Btn->Clicked.Connect(this, [this, tag = &tag] { OnBtnRoomSetTag(*tag); });
  }
}

void RoomWarehousePanel::OnBtnRoomSetTag(RoomTag& tag) {
  if (SelectedTag.Get() == &tag) return;
  if (SelectedTag) SelectedTag->SetSelected(false);
  if (tag.Type == 1) {
    // Only asks for the slots; their cards are made by GenerateUserRoomSets, which also removes
    // the cards shown until then.
    NotificationHandler::Send("RoomGetSaveSet");
  } else {
    GenerateBoughtRoomSets();
  }
  SelectedTag = &tag;
  tag.SetSelected(true);
}

void RoomWarehousePanel::GenerateBoughtRoomSets() {
  RoomSetContent->DestroyChildren();
  int shown = 0;
  for (const auto& [main, subTags] : RoomWarehouseDorm().GoodsByTag[1]) {
    for (const auto& [sub, ids] : subTags) {
      for (const std::string& id : ids) {
        const RoomGoods* goods = Lookup(RoomWarehouseDorm().GoodsDic, id);
        // Goods never bought are not stock, so they get no card.
        if (!goods || goods->BuyCount < 1) continue;
        auto* card = RoomSetObj.Instantiate<RoomSetCard>(RoomSetContent.Get());
        card->GetNode()->SetName(id);
        card->SetWarehouseData(*goods);
        card->BtnCard->Clicked.Connect(this, [this, id] { OnBtnRoomSet(id); });
        ++shown;
      }
    }
  }
  EmptyObj->SetActive(shown == 0);
}

void RoomWarehousePanel::OnBtnRoomSet(const std::string& goodsId) {
  const RoomSetInfo* set = Lookup(RoomWarehouseDorm().RoomSetInfoDic, goodsId);
  DormSceneRoot* root = RoomWarehouseRoot();
  // Leaves before touching any mode, so that a missing set or scene root does not strand the
  // editor half switched.
  if (!set || !root) return;
  RoomEditor& editor = *RoomEditor::Instance;
  // Editor mode and view state come before the edit panel loads, and the set is placed after it.
  editor.EditorState = RoomEditorState::RoomSetMode;
  root->EditView()->State = RoomEditViewState::PlaceSet;
  SetVisible(false);
  root->LoadPanel(RoomEditView::kName);
  editor.PlaceRoomSet(*set);
}

void RoomWarehousePanel::GenerateUserRoomSets() {
  RoomSetContent->DestroyChildren();
  EmptyObj->SetActive(false);
  // Slots count from 1, and each gets a card even when free, which is why the empty sign stays
  // off.
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string* name = RoomWarehouseDorm().UserRoomSetDic.Find(slot);
    UserRoomSetObj.Instantiate<UserRoomSetCard>(RoomSetContent.Get())->SetData(slot, name);
  }
}

void RoomWarehousePanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  SetVisible(false);
}

// Renaming a saved set.

void RenameRoomsetWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, IFName, BtnConfirm, BtnCancel, OnEndIFNameEdit, OnBtnConfirm, CloseWin);
}

// Counts the trimmed name, so spaces alone give 0 and fail. Thirty kana pass and 31 fail, while
// emoji of two units each reach the limit at 15.
bool RenameRoomsetWindow::IsValidName(const std::string& name) {
  const size_t length = Utf16Length(TrimWhiteSpace(name));
  return length >= 1 && length <= kLongestName;
}

void RenameRoomsetWindow::OpenWin(int index) {
  validinput = false;
  RoomSetIndex = index;
  TopBarManager::Instance().HideTopBar();
  const std::string* name = Model().RoomData()->UserRoomSetDic.Find(index);
  IFName->SetTextWithoutNotify(name ? *name : "");
  // The text was set without notifying, so validity has to be worked out by hand.
  OnEndIFNameEdit();
  Present({this, &RenameRoomsetWindow::CloseWin});
}

void RenameRoomsetWindow::OnEndIFNameEdit() { validinput = IsValidName(IFName->GetText()); }

void RenameRoomsetWindow::OnBtnConfirm() {
  // Validates again in case the field changed without its end-of-edit handler having run. An
  // invalid name leaves the window open for another try.
  OnEndIFNameEdit();
  if (!validinput) return Toast(CodeText("dorm.sets.nameMissing"));
  NotificationHandler::Send("RoomSetRename", {std::to_string(RoomSetIndex), IFName->GetText()});
  CloseWin();
}

// Also given to Present, so the top bar hidden by OpenWin returns on that path as well as after a
// rename.
void RenameRoomsetWindow::CloseWin() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

}  // namespace velkars
