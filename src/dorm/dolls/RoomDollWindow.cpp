/*
 * Lets the player choose which dolls stay in the room and how they look. The window fills its
 * slots from the player's room data as placed, empty, locked or unlockable. Tapping a placed or
 * empty slot remembers it and opens the doll panel, which hands the chosen id back through the
 * shown scene root; tapping its skin opens the row of skins. These choices change only the slots
 * until confirming sends the placement, and closing reloads the room. The panel keeps its cards
 * between openings and only sorts and filters them again.
 */
#include "dorm/dolls/RoomDollWindow.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/room/RoomController.h"
#include "engine/media/Resources.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "model/doll/CharComparer.h"
#include "model/doll/DollsDataProxy.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/RoomRecords.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/dolls/WorkshopSortWindow.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(RoomSelectDollItem);
REGISTER_COMPONENT(RoomSkinSelectCard);
REGISTER_COMPONENT(RoomCharacterCard);
REGISTER_COMPONENT(RoomDollInfoPanel);
REGISTER_COMPONENT(RoomDollWindow);

namespace {

RoomData& RoomDollOwnRoom() { return Model().RoomData()->PlayerRoomData; }

void ShowDefaultLook(ItemSmallBox& box) {
  box.SetCustomItem(Resources::Load<Sprite>("Dorm/DefaultLook"), 0);
  box.SetCountString("");
}

const Arms* BaseArms(const Doll* doll) { return doll ? Model().DollData()->GetArmsData(doll->BaseArmsID) : nullptr; }

int FavorLevel(const std::string& id) {
  const auto favor = Model().FavoriteData()->FindUserFavorite(id);
  return favor ? favor->FavoriteLevel : 0;
}

// What the player holds of a resource that a place's condition names by its key.
int64_t HeldResource(int key) {
  const PlayerDataProxy& player = *Model().PlayerData();
  // Key 6 counts both kinds of token and key 7 just tokenMoney: with 30 token and 20 tokenMoney, a
  // cost of 50 is met under 6 but not under 7. The sum is widened before adding, so that two large
  // amounts do not overflow an int. An unknown key counts as 0, so a positive cost under it is
  // never met.
  switch (key) {
    case 1:
      return player.GetResByTypestr("baseStamina");
    case 3:
      return player.GetResByTypestr("gold");
    case 4:
      return player.GetResByTypestr("intenCoin");
    case 6:
      return int64_t{player.GetResByTypestr("token")} + player.GetResByTypestr("tokenMoney");
    case 7:
      return player.GetResByTypestr("tokenMoney");
    default:
      return 0;
  }
}

// Names the same keys as HeldResource counts; a key added to one belongs in the other. Keys 6 and
// 7 share a name.
std::string ResourceName(int key) {
  switch (key) {
    case 1:
      return CodeText("165");
    case 3:
      return CodeText("163");
    case 4:
      return CodeText("161");
    case 6:
    case 7:
      return CodeText("160");
    default:
      return "";
  }
}

// Gives null for a slot without a condition; otherwise the pointer leads into the config map and
// is not to be kept past a change of it.
const RoomDollUnlockCondition* ConditionOf(int index) {
  const auto& conditions = Model().RoomData()->ConfigData.DollUnlockConditionDic;
  const auto found = conditions.find(index);
  return found == conditions.end() ? nullptr : &found->second;
}

}  // namespace

// Besides ids ending in 000, those shorter than three characters count as the default: 12000 and
// 01 do, 12001 does not.
bool IsDefaultRoomSkin(const std::string& skinId) { return skinId.size() < 3 || skinId.ends_with("000"); }

// A slot.

void RoomSelectDollItem::Bind(Binder& bind) {
  BIND(bind, ImgChar, IsbSkin, BtnCard, TxtName, LockRoot, NormalRoot, EmptyRoot, UnlockRoot);
}

// Shows one of the three faces and hides the others. UnlockRoot is not among them and is switched
// by SetDoll.
void RoomSelectDollItem::ShowFace(Node* face) {
  for (Node* root : {NormalRoot.Get(), EmptyRoot.Get(), LockRoot.Get()}) root->SetActive(root == face);
}

void RoomSelectDollItem::SetData(const std::string& charId, const std::string& skinId) {
  CharId = charId;
  const Doll* doll = Model().DollData()->GetDollData(charId);
  const Arms* arms = BaseArms(doll);
  if (arms) {
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_B,
                           {this, [this](std::shared_ptr<Sprite> picture) { ImgChar->SetSprite(std::move(picture)); }});
  }
  SetSkin(skinId);
  TxtName->SetText(doll ? doll->CharName : charId);
  ShowFace(NormalRoot.Get());
  state = kPlaced;
}

void RoomSelectDollItem::SetSkin(const std::string& skinId) {
  SkinId = skinId;
  const ItemRoomSkin* skin = IsDefaultRoomSkin(skinId) ? nullptr : Model().ItemData()->GetItemRoomSkin(skinId);
  if (skin) {
    IsbSkin->SetItemData(skin);
    IsbSkin->SetCountString("");
  } else {
    ShowDefaultLook(*IsbSkin);
  }
}

void RoomSelectDollItem::SetEmpty() {
  CharId.clear();
  SkinId.clear();
  ShowFace(EmptyRoot.Get());
  state = kEmpty;
}

void RoomSelectDollItem::SetLock() {
  ShowFace(LockRoot.Get());
  state = kLocked;
}

void RoomSkinSelectCard::Bind(Binder& bind) { BIND(bind, ItemBox, SelectRoot, EquipRoot); }

// A doll card.

void RoomCharacterCard::Bind(Binder& bind) { BIND(bind, SelectRoot, SortRoot, ImgChar, BtnCard, SortIcon, TxtSort); }

void RoomCharacterCard::SetCharData(const std::string& id) {
  if (id == CharID) return;
  CharID = id;
  d = Model().DollData()->GetDollData(id);
  a = BaseArms(d);
  ImgChar->SetDoll(id);
  ImgChar->SetCountString("");
  // Marks the sort label as out of date, so that the next SetSort draws it for the new doll.
  sorttype = -1;
}

void RoomCharacterCard::SetState(int s) {
  if (s == state) return;
  state = s;
  SelectRoot->SetActive(s > 0);
}

void RoomCharacterCard::SetSort(int t) {
  if (t == sorttype) return;
  sorttype = t;
  SortRoot->SetActive(t != 0 && d);
  if (!d) return;
  // Rarity shows the doll's stars, the star rank one star beside its number, favor a heart beside its level.
  SortIcon->SetVisible(t >= 2 && t <= 4);
  if (t == 2) {
    SortIcon->SetSprite(ResMgr::GetIcon(fmt::format("Quality_{}", d->BaseRare)));
    SortIcon->SetColor(Color::White());
    SortIcon->SetNativeSizeWithin({96, 20});
  } else if (t == 3 || t == 4) {
    SortIcon->SetSprite(t == 3 ? "Icons/heart" : "Icons/star");
    SortIcon->SetColor(Theme::GetColor(t == 3 ? "bad" : "accent"));
    SortIcon->GetNode()->SetSize({20, 20});
  }
  if (t == 1) TxtSort->SetText(fmt::format("Lv.{}", d->Lv));
  // The stars icon says it already; the text is cleared so that one from an earlier sort does not
  // stay.
  if (t == 2) TxtSort->SetText("");
  if (t == 3) TxtSort->SetText(std::to_string(FavorLevel(CharID)));
  if (t == 4) TxtSort->SetText(std::to_string(d->Rare()));
}

// The doll choice.

void RoomDollInfoPanel::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CardRoot, CardPool, OprMask, CardObj, EmptyCard, BtnSort, BtnOrder, BtnConfirm, BtnCancel, SRChar,
       SortWindow);
}

void RoomDollInfoPanel::Init() {
  InfoDic = {};
  unlockDollList = {};
  BtnConfirm->Clicked.Set(this, &RoomDollInfoPanel::OnBtnConfirm);
  BtnCancel->Clicked.Set(this, &RoomDollInfoPanel::CloseWin);
  BtnSort->Clicked.Set(this, [this] { SortWindow->OpenView(1); });
  BtnOrder->Clicked.Set(this, [this] { SortWindow->OpenView(2); });
  SortWindow->Init({this, [this] {
                      // A closed panel ignores sort changes, as OpenWin refreshes the cards
                      // itself.
                      if (IsOpen()) UpdateCharCards();
                    }});
  EmptyCard->BtnCard->Clicked.Set(this, [this] { SelectCard(""); });
  EmptyCard->SetState(0);
}

void RoomDollInfoPanel::OpenWin(const std::string& id) {
  // Forgets the last sort, so that UpdateCharCards sorts the list afresh with newly made cards in
  // it. The cards must exist before they are sorted and selected, hence the order below.
  sorttype = -1;
  SortWindow->ResetValues();
  LoadCharCards();
  UpdateCharCards();
  SelectCard(id);
  Present({this, &RoomDollInfoPanel::CloseWin});
}

void RoomDollInfoPanel::CloseWin() { Dismiss(); }

void RoomDollInfoPanel::LoadCharCards() {
  for (const Doll* doll : Model().DollData()->GetUnLockDollList(0)) {
    // Cards are made once per doll and kept, so a later opening adds only those still missing.
    if (doll->InRoom && !InfoDic.contains(doll->CharID)) GenerateCard(doll->CharID);
  }
}

void RoomDollInfoPanel::GenerateCard(const std::string& id) {
  auto* card = CardObj.Instantiate<RoomCharacterCard>(CardPool.Get());
  card->GetNode()->SetName("Doll" + id);
  card->SetCharData(id);
  card->SetState(0);
  card->BtnCard->Clicked.Set(this, [this, id] { SelectCard(id); });
  InfoDic[id] = CardInfo{.show = false, .Card = card};
  // The list and InfoDic grow together; UpdateCharCards relies on a card for each id in the list.
  unlockDollList.push_back(id);
}

void RoomDollInfoPanel::UpdateCharCards() {
  OprMask->SetActive(true);
  const uint32_t infoMask = SortWindow->InfoSortMask;
  const uint32_t jobMask = SortWindow->JobSortMask;
  if (SortWindow->SortType != sorttype) SortDoll(SortWindow->SortType);
  for (const std::string& id : unlockDollList) {
    InfoDic[id].show =
        SortCharInfoByMask(id, infoMask) && (jobMask == WorkshopSortWindow::kJobAll || SortCharJobByMask(id, jobMask));
  }
  for (const std::string& id : unlockDollList) {
    CardInfo& info = InfoDic[id];
    info.Card->SetSort(sorttype);
    info.Card->GetNode()->SetParent(info.show ? CardRoot.Get() : CardPool.Get());
    // Moving the shown cards to the end one by one, in list order, leaves them in that order: for
    // B then A, B stands before A.
    if (info.show) info.Card->GetNode()->SetAsLastSibling();
  }
  SRChar->ScrollToStart();
  OprMask->SetActive(false);
}

void RoomDollInfoPanel::SortDoll(int t) {
  const auto sorted = t == 1   ? CharComparer::SortByLv(unlockDollList)
                      : t == 2 ? CharComparer::SortByRare(unlockDollList)
                      : t == 3 ? CharComparer::SortByFav(unlockDollList)
                      : t == 4 ? CharComparer::SortByStar(unlockDollList)
                               : CharComparer::SortByReform(unlockDollList);
  // The comparer's order is turned round: A, B, C becomes C, B, A.
  unlockDollList.assign(sorted.rbegin(), sorted.rend());
  sorttype = t;
}

Ref<RoomCharacterCard> RoomDollInfoPanel::CardOf(const std::string& id) {
  if (id.empty()) return EmptyCard;
  const auto found = InfoDic.find(id);
  return found == InfoDic.end() ? nullptr : found->second.Card;
}

void RoomDollInfoPanel::SelectCard(const std::string& id) {
  if (id == selectid) return;
  if (Ref<RoomCharacterCard> old = CardOf(selectid)) old->SetState(0);
  if (Ref<RoomCharacterCard> card = CardOf(id)) card->SetState(1);
  selectid = id;
}

void RoomDollInfoPanel::OnBtnConfirm() {
  if (DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>()) root->SetDollView->OnSelectDoll(selectid);
  CloseWin();
}

// The doll window.

void RoomDollWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, DollItems, SkinSelectRoot, SkinContentRoot, BtnConfirm, BtnClose, ItemObj);
}

void RoomDollWindow::OpenWin() {
  TopBarManager::Instance().HideTopBar();
  for (int i = 0; i < static_cast<int>(DollItems.size()); ++i) {
    DollItems[i]->Index = i;
    DollItems[i]->BtnCard->Clicked.Set(this, [this, i] { OnBtnDoll(i); });
    DollItems[i]->IsbSkin->BtnCard->Clicked.Set(this, [this, i] { OnBtnSkin(*DollItems[i]); });
  }
  BtnConfirm->Clicked.Set(this, &RoomDollWindow::OnBtnConfirm);
  BtnClose->Clicked.Set(this, &RoomDollWindow::OnBtnClose);
  LoadSkin();
  SetDoll();
  SkinSelectRoot->SetActive(false);
  Present({this, &RoomDollWindow::OnBtnClose});
}

void RoomDollWindow::LoadSkin() {
  // The children and the index go together, so that SkinDic holds no destroyed card.
  SkinContentRoot->DestroyChildren();
  SkinDic = {};
  auto add = [this](const std::string& key) {
    auto* card = ItemObj.Instantiate<RoomSkinSelectCard>(SkinContentRoot.Get());
    card->GetNode()->SetName("Skin" + key);
    SkinDic[key] = card;
    return card;
  };
  // The default look is offered without owning an item; the loop below adds the skins the player
  // holds.
  ShowDefaultLook(*add(kDefaultRoomSkin)->ItemBox);
  for (const auto& [id, skin] : Model().ItemData()->ItemRoomSkinDic) {
    if (skin->NowNum < 1) continue;
    ItemSmallBox& box = *add(id)->ItemBox;
    box.SetItemData(skin);
    box.SetCountString("");
  }
}

// With 5 slots, 2 dolls placed and 3 slots unlocked, slots 0 and 1 are placed, 2 is empty, 3 is
// unlockable if its condition is met, and 4 stays locked.
void RoomDollWindow::SetDoll() {
  const RoomData& room = RoomDollOwnRoom();
  for (int i = 0; i < static_cast<int>(DollItems.size()); ++i) {
    RoomSelectDollItem& slot = *DollItems[i];
    slot.UnlockRoot->SetActive(false);
    if (i < static_cast<int>(room.CharInfoList.size())) {
      const auto& [doll, skin] = room.CharInfoList[i];
      slot.SetData(doll, skin.size() >= 3 ? skin : kDefaultRoomSkin);
    } else if (i < room.UnlockDollCount) {
      slot.SetEmpty();
    } else {
      slot.SetLock();
      // Only the slot right after the unlocked ones can be next, so slots open in order.
      if (i == room.UnlockDollCount && CheckUnlockCondition(i)) {
        slot.UnlockRoot->SetActive(true);
        slot.LockRoot->SetActive(false);
        slot.state = RoomSelectDollItem::kUnlockable;
      }
    }
  }
}

// The parts that are set must all be met: a key below 1, an empty item or a negative dress value
// asks for nothing. A slot without a condition stays locked.
bool RoomDollWindow::CheckUnlockCondition(int index) {
  const RoomDollUnlockCondition* condition = ConditionOf(index);
  if (!condition) return false;
  const auto& [key, amount] = condition->ResCost;
  if (key >= 1 && HeldResource(key) < amount) return false;
  const auto& [item, count] = condition->ItemCost;
  if (!item.empty()) {
    const Item* held = Model().ItemData()->GetItem(item);
    if (!held || held->NowNum < count) return false;
  }
  return condition->DressValueCost < 0 || RoomDollOwnRoom().Likeinfo.DressUpValue >= condition->DressValueCost;
}

// Joins the parts with commas: a resource named Coin at 100 and an item named Lamp at 2 give
// Coinx100,Lampx2, which is then put into the message. An item that is not found is named by its
// id.
std::string RoomDollWindow::UnlockText(int index) {
  const RoomDollUnlockCondition* condition = ConditionOf(index);
  if (!condition) return "";
  std::string parts;
  const auto& [key, amount] = condition->ResCost;
  if (key >= 1) parts += ResourceName(key) + "x" + std::to_string(amount);
  const auto& [item, count] = condition->ItemCost;
  if (!item.empty()) {
    if (key >= 1) parts += ",";
    const Item* held = Model().ItemData()->GetItem(item);
    parts += (held ? held->Name : item) + "x" + std::to_string(count);
  }
  if (condition->DressValueCost > 0) {
    if (!parts.empty()) parts += ",";
    parts += FormatText(RoomText("UnlockDressUpValue"), condition->DressValueCost);
  }
  return FormatText(RoomText("UnlockDollCondition"), parts);
}

void RoomDollWindow::DispUnlockStr(int index) { Toast(UnlockText(index)); }

void RoomDollWindow::OnBtnDoll(int index) {
  RoomSelectDollItem& slot = *DollItems.at(index);
  switch (slot.state) {
    case RoomSelectDollItem::kUnlockable:
      // Slots count from 0 here and from 1 in the message, so slot 3 sends 4. Nothing is sent
      // until the player confirms.
      ShowConfirm(RoomText("0"), RoomText("UnlockDollConfirm"),
                  [index] { NotificationHandler::Send("RoomUnlockDolls", {std::to_string(index + 1)}); });
      return;
    case RoomSelectDollItem::kLocked:
      return DispUnlockStr(index);
    default:
      // OnSelectDoll fills this slot when the panel confirms. A placed slot opens the panel on its
      // own doll, an empty one on no doll.
      selectedDoll = &slot;
      if (DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>())
        root->SelectCharView->OpenWin(slot.state == RoomSelectDollItem::kPlaced ? slot.CharId : "");
  }
}

void RoomDollWindow::OnBtnSkin(RoomSelectDollItem& slot) {
  selectedDoll = &slot;
  selectedSkin.clear();
  for (const Ref<RoomSelectDollItem>& item : DollItems) {
    // The skin boxes of placed slots are hidden while the row is open; OnBtnSetSkin shows them
    // again.
    if (item->state == RoomSelectDollItem::kPlaced) item->IsbSkin->GetNode()->SetActive(false);
  }
  SkinSelectRoot->SetActive(true);
  const std::string worn = slot.SkinId.empty() ? kDefaultRoomSkin : slot.SkinId;
  for (const auto& [key, card] : SkinDic) {
    card->EquipRoot->SetActive(key == worn);
    card->SelectRoot->SetActive(false);
    // Set again at each opening; a tap both selects the skin and applies it to the slot remembered
    // above.
    card->ItemBox->BtnCard->Clicked.Set(this, [this, key] {
      SelectSkin(key);
      OnBtnSetSkin();
    });
  }
}

void RoomDollWindow::SelectSkin(const std::string& id) {
  // An id shorter than two characters is taken whole, since size minus 2 would wrap round below
  // zero.
  const std::string tail = id.size() >= 2 ? id.substr(id.size() - 2) : id;
  for (const auto& [key, card] : SkinDic) card->SelectRoot->SetActive(key.ends_with(tail));
  selectedSkin = id;
}

void RoomDollWindow::OnBtnSetSkin() {
  if (selectedDoll && !selectedSkin.empty()) selectedDoll->SetData(selectedDoll->CharId, selectedSkin);
  for (const Ref<RoomSelectDollItem>& item : DollItems) {
    if (item->state == RoomSelectDollItem::kPlaced) item->IsbSkin->GetNode()->SetActive(true);
  }
  selectedSkin.clear();
  BtnConfirm->GetNode()->SetActive(true);
  SkinSelectRoot->SetActive(false);
}

void RoomDollWindow::OnSelectDoll(const std::string& id) {
  if (!selectedDoll) return;
  if (id.empty()) {
    selectedDoll->SetEmpty();
  } else {
    // A newly chosen doll starts in the default look, whatever the slot wore before.
    selectedDoll->SetData(id, kDefaultRoomSkin);
  }
  selectedDoll = nullptr;
}

// Slots that hold no doll are left out, so A, empty, B gives A, B. The default look is sent as an
// empty skin id.
std::vector<std::pair<std::string, std::string>> RoomDollWindow::Placement() const {
  std::vector<std::pair<std::string, std::string>> dolls;
  for (const Ref<RoomSelectDollItem>& slot : DollItems) {
    if (slot->state != RoomSelectDollItem::kPlaced) continue;
    dolls.emplace_back(slot->CharId, IsDefaultRoomSkin(slot->SkinId) ? "" : slot->SkinId);
  }
  return dolls;
}

void RoomDollWindow::OnBtnConfirm() {
  NotificationHandler::Send("RoomSetDolls", {std::to_string(RoomDollOwnRoom().Floor), Placement()});
}

void RoomDollWindow::CloseWin() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

// CloseWin alone leaves the room as it is; this way out also has it loaded again.
void RoomDollWindow::OnBtnClose() {
  CloseWin();
  RoomController::Instance->LoadRoom();
}

}  // namespace velkars
