/*
 * Draws three linked panels of a run: a preview of the score and rewards from the selected map's
 * records, a list of held items in two tabs, and a pop-up for one item. Each opens through
 * OpenFrom with a callback for what lay before it, and closes through CloseToBefore. A tap on a
 * list card opens the pop-up, which hands a bomb or bridge to the map's placing mode and returns
 * through ComeBack. Score lines and item cards are cloned when a list is too short, then kept for
 * the next drawing and hidden when surplus.
 */
#include "roguelike/room/RoguelikeItemPanels.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeSceneObject.h"
#include "roguelike/map/RoguelikeSetMode.h"
#include "roguelike/room/RogueBlur.h"
#include "ui/items/ItemBox.h"
#include "ui/scroll/ScrollHints.h"
#include "ui/text/ImageNumber.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_GetBox);
REGISTER_COMPONENT(Roguelike_ItemBox_Item);
REGISTER_COMPONENT(Roguelike_ItemBox);
REGISTER_COMPONENT(Roguelike_PopItem);

namespace {

constexpr char kWonder[] = "SKU022";
// Each limit is the first count at which the arrows are no longer hidden: 4 score lines pass true
// to HideArrows, 5 pass false.
constexpr int kLinesWithoutArrows = 5, kRoguelikeItemCardsWithoutArrows = 8, kItemsWithoutArrows = 15;

// A run item's name, icon and text from its table; false, with the error, for an id that the table lacks.
struct ItemText {
  std::string Name, Icon, Desc;
};
// The kind is worked out from the id alone, so no held item is needed. Key items and map items
// share one table, equipment has its own. Callers must test the result before they use it.
std::optional<ItemText> TextOf(const std::string& id) {
  switch (UserRoguelikeItem::GetTypeForID(id)) {
    case UserRoguelikeItem::kKeyItem:
    case UserRoguelikeItem::kMapItem:
      if (const RoguelikeItemKey* key = Lookup(RogueData().RoguelikeItemKeyDic, id)) {
        return ItemText{key->Name, key->Icon, key->Desc};
      }
      Log::Error("关键道具中并没有该道具：{}", id);
      return std::nullopt;
    case UserRoguelikeItem::kEquipment:
      if (const RoguelikeEquipment* piece = Lookup(RogueData().RoguelikeEquipmentDic, id)) {
        return ItemText{piece->Name, piece->Icon, piece->Desc};
      }
      Log::Error("装备字典中并没有该装备：{}", id);
      return std::nullopt;
    default:
      Log::Error("道具类型不正确：{}", id);
      return std::nullopt;
  }
}

// Both Box methods hand this to Under, so that a card sits unscaled at the origin of its ItemRoot
// in the list and in the pop-up alike.
void PlaceBox(ItemSmallBox& box) {
  box.GetNode()->SetLocalScale(1);
  box.GetNode()->SetLocalPosition({0, 0, 0});
}

}  // namespace

// --- The reward box ---

void Roguelike_GetBox::Bind(Binder& bind) {
  BIND(bind, BackGround, OverButton, CurMaxNumber, OverTip, ItemRoot, ItemArrowGroup, PointGroup, PointList, Null_Point,
       Null_Item, UseSprite, OverRoguelike, CloseView);
}

// Reads the character limit and the boss skin for later openings, so the player and run data must
// be loaded before this runs.
void Roguelike_GetBox::Init() {
  GetNode()->SetActive(false);
  SetMode_MaxChar = Model().PlayerData()->getPlayerData("i_RL_SCM");
  BossSkin = "Enemy_C";
  for (const auto& [key, monster] : RogueData().UserRoguelikeMonsterDic) {
    const RoguelikeMonster* kind = Lookup(RogueData().RoguelikeMonsterDic, monster->MonsterID);
    // Passes over monsters with an unknown kind, kinds that are no boss, and bosses without a skin
    // name. The search ends at the first that remains, and if its skin has no id the fallback
    // above stays.
    if (!kind || kind->BossState != 1 || kind->MonsterSkin.empty()) continue;
    if (auto skin = RogueMapControl::GetBossSkinID(kind->MonsterSkin)) BossSkin = *skin;
    break;
  }
}

void Roguelike_GetBox::SetCurPanel() { ShowOnTop(RogueLikeTopBar::GetBox, {this, &Roguelike_GetBox::CloseView}); }

// The index may lie well past the end: with 3 nodes and index 5, three clones are added beside the
// first, which must exist as the pattern. The children of a line are, in order, icon, name and
// score.
void Roguelike_GetBox::SetPointLabel(int index, std::shared_ptr<Sprite> Icon, const std::string& Name, int Score) {
  Node* lines = PointList.front()->Parent();
  while (static_cast<int>(PointList.size()) <= index) PointList.push_back(PointList.front()->Clone(lines));
  Node* line = PointList.at(index).Get();
  // The node may have been hidden by an earlier opening with fewer lines.
  line->SetActive(true);
  line->Child(0)->Require<Image>()->SetSprite(std::move(Icon));
  line->Child(1)->Require<Text>()->SetText(Name);
  line->Child(2)->Require<Text>()->SetText(AmountText(Score));
}

// Rebuilds the whole preview at each opening. The score lines come first, because the total, the
// empty note and the arrows depend on how many were drawn. Without a selected map the panel opens
// but its contents stay as they were.
void Roguelike_GetBox::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  RogueMap().MySceneObject->ShowSceneObject(BossSkin);
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (!map) return;
  const bool passed = map->BossPassState >= 1;
  BackGround->SetSprite(UseSprite.at(passed ? 1 : 0));
  OverButton->SetInteractable(passed);
  OverButton->Background()->SetSprite(UseSprite.at(passed ? 3 : 2));
  OverTip->SetActive(passed);
  const auto& icons = RogueMap().ResRoot->Icon_Base;
  // An index beyond the icon list gives a null sprite instead of an access out of range.
  const auto icon = [&icons](size_t index) { return index < icons.size() ? icons[index] : nullptr; };
  int lines = 0, total = 0;
  // The only place that advances the line count and the total, so the number at the end is the sum
  // of the lines drawn.
  const auto line = [&](std::shared_ptr<Sprite> picture, const std::string& name, int score) {
    SetPointLabel(lines++, std::move(picture), name, score);
    total += score;
  };
  // Each resource counts its amount times a fixed weight, and an amount of 0 draws no line. A Part
  // of 3 and a CmdMaterial of 2 give 3 * 4 + 2 * 8 = 28.
  if (map->Part >= 1) line(icon(0), std::to_string(map->Part), map->Part * 4);
  if (map->BuildingMaterial >= 1) line(icon(1), std::to_string(map->BuildingMaterial), map->BuildingMaterial * 6);
  if (map->Victory > 0) line(icon(2), std::to_string(map->Victory), map->Victory * 4);
  if (map->CmdMaterial > 0) line(icon(4), std::to_string(map->CmdMaterial), map->CmdMaterial * 8);
  // The two character lines exclude each other: with RandomState 1 the chosen characters get no
  // line, even if CharAddNum is positive. Otherwise 3 characters at a CharAddScore of 100 add 300.
  if (map->RandomState == 1) {
    line(UseSprite.at(4), ResMgr::GetCodeTxt("provak_RLM_66", "随机角色"), map->RandomCharScore);
  } else if (map->CharAddNum >= 1) {
    line(UseSprite.at(5),
         fmt::format("{} {}/{}", ResMgr::GetCodeTxt("provak_RLM_67", "指定角色"), map->CharAddNum, SetMode_MaxChar),
         map->CharAddScore * map->CharAddNum);
  }
  if (passed) {
    // 50000 plus 500 for each point by which BossDefeatScore exceeds BossPassState: 30 and 12 give
    // 50000 + 500 * 18 = 59000. The max keeps a late pass from eating into the 50000.
    line(UseSprite.at(6), ResMgr::GetCodeTxt("provak_RLM_68", "击破核心目标"),
         50000 + std::max(0, 500 * (map->BossDefeatScore - map->BossPassState)));
  }
  if (map->IsBaseProjectUnlock(kWonder)) {
    if (const RoguelikeBaseProject* wonder = Lookup(RogueData().RoguelikeBaseProjectDic, kWonder)) {
      line(UseSprite.at(7), wonder->Name, wonder->ScoreAdd);
    }
  }
  Null_Point->SetActive(lines == 0);
  PointGroup->HideArrows(lines < kLinesWithoutArrows);
  PointGroup->OnValueChanged({0, 0});
  if (auto* scroll = PointList.front()->GetInParents<ScrollView>()) scroll->ScrollToStart();
  // Nodes left from an opening with more lines are hidden, not destroyed, so SetPointLabel can use
  // them again.
  for (size_t i = lines; i < PointList.size(); ++i) PointList[i]->SetActive(false);

  // The cards of the last opening go back first; left in place they would mix with the new ones
  // and raise the child count that decides on the arrows.
  RogueMap().GiveBackItems(ItemRoot);
  ItemList gained;
  gained.OutResource = map->PriceRewardRecord;
  gained.ItemOutDic = map->ItemRewardRecord;
  const bool drawn = RogueMap().SetItemList(gained, ItemRoot, 0.8f);
  Null_Item->SetActive(!drawn);
  ItemArrowGroup->HideArrows(ItemRoot->ChildCount() < kRoguelikeItemCardsWithoutArrows);
  ItemArrowGroup->OnValueChanged({0, 0});
  // A total of 0 shows four blank digits.
  CurMaxNumber->SetNumber(total, 0, 4);
}

// Closes first, so that the panel and its scene object are gone before the run is ended.
void Roguelike_GetBox::OverRoguelike() {
  CloseView();
  RogueMap().RoguelikeOver();
}

void Roguelike_GetBox::CloseView() {
  CloseToBefore();
  RogueMap().MySceneObject->Close();
}

// --- The warehouse ---

void Roguelike_ItemBox_Item::Bind(Binder& bind) { BIND(bind, Item_Name, ItemRoot); }

ItemSmallBox* Roguelike_ItemBox_Item::Box() { return m_box.Under(ItemRoot, PlaceBox); }

// The text is looked up before item_ changes, so an unknown id leaves the card's name, picture and
// item matching each other.
void Roguelike_ItemBox_Item::SetItemBox(std::shared_ptr<UserRoguelikeItem> SetItem) {
  const std::optional<ItemText> text = TextOf(SetItem->Itemid);
  if (!text) return;
  item_ = std::move(SetItem);
  Item_Name->SetText(text->Name);
  ItemSmallBox& box = *Box();
  // A single item passes 0 in place of its number; from 2 upward the number itself is passed.
  box.SetCustomItem(RogueMap().ResRoot->GetIconRes(text->Icon), item_->Number >= 2 ? item_->Number : 0);
  // The handler reads item_ at the tap, not now, so a card reused for another item opens the one
  // it currently holds. Closing the pop-up leads back to the warehouse through SetCurPanel.
  box.BtnCard->Clicked.Set(this, [this] {
    Roguelike_ItemBox& warehouse = *RogueUI().MyItemBox();
    RogueUI().MyPopItem()->ShowItem({&warehouse, &Roguelike_ItemBox::SetCurPanel}, item_);
  });
}

void Roguelike_ItemBox::Bind(Binder& bind) {
  BIND(bind, Title, NullTip, SelectModeList, Item_Create, MyItemList, MyArrowTip, UseSprite, ChangeMode, CloseView);
}

void Roguelike_ItemBox::Init() { GetNode()->SetActive(false); }

void Roguelike_ItemBox::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  ChangeMode(false);
}

void Roguelike_ItemBox::SetCurPanel() { ShowOnTop(RogueLikeTopBar::ItemBox, {this, &Roguelike_ItemBox::CloseView}); }

// Tab 0 stands for key and map items, tab 1 for equipment. The faces are chosen in pairs so that
// one tab looks selected and the other not: true takes sprites 2 and 5, false takes 3 and 4.
void Roguelike_ItemBox::ChangeMode(bool isItem) {
  Title->SetSprite(UseSprite.at(isItem ? 0 : 1));
  SelectModeList.at(0)->Background()->SetSprite(UseSprite.at(isItem ? 2 : 3));
  SelectModeList.at(1)->Background()->SetSprite(UseSprite.at(isItem ? 5 : 4));
  const auto kinds =
      isItem ? RogueData().GetUserRoguelikeItemByType({UserRoguelikeItem::kKeyItem, UserRoguelikeItem::kMapItem})
             : RogueData().GetUserRoguelikeItemByType({UserRoguelikeItem::kEquipment});
  // Counts drawn cards apart from the position in kinds, so that skipped items leave no gap:
  // numbers 2, 0 and 1 fill cards 0 and 1.
  size_t shown = 0;
  for (const auto& item : kinds) {
    if (item->Number <= 0) continue;
    if (shown >= MyItemList.size()) {
      Node* clone = Item_Create->Clone(Item_Create->Parent());
      clone->SetName(fmt::format("Item ({})", shown + 1));
      MyItemList.push_back(clone->Require<Roguelike_ItemBox_Item>());
    }
    Roguelike_ItemBox_Item& card = *MyItemList[shown++];
    card.GetNode()->SetActive(true);
    card.SetItemBox(item);
  }
  for (size_t i = shown; i < MyItemList.size(); ++i) MyItemList[i]->GetNode()->SetActive(false);
  // Items spent to 0 still count for the arrows and the empty tip.
  MyArrowTip->HideArrows(kinds.size() < kItemsWithoutArrows);
  MyArrowTip->OnValueChanged({0, 0});
  if (auto* scroll = Item_Create->GetInParents<ScrollView>()) scroll->ScrollToStart();
  NullTip->SetActive(kinds.empty());
}

void Roguelike_ItemBox::CloseView() { CloseToBefore(); }

// --- The item pop-up ---

void Roguelike_PopItem::Bind(Binder& bind) {
  BIND(bind, Item_Name, Item_Dec, ItemRoot, BackGround, Button_Use, UseSprites, UseItem, CloseView);
}

ItemSmallBox* Roguelike_PopItem::Box() { return m_box.Under(ItemRoot, PlaceBox); }

// CurItem is stored first because UseItem reads it later. face stays -1 for an unknown id or an
// item that cannot be laid, which gives background 0 and no use button; a bridge gives face 3 and
// background 1.
void Roguelike_PopItem::ShowItem(Callback<> Before, std::shared_ptr<UserRoguelikeItem> SetItem) {
  CurItem = std::move(SetItem);
  OpenFrom(std::move(Before));
  Item_Dec->GetNode()->SetAnchoredPosition({0, 0});
  const std::string& id = CurItem->Itemid;
  const std::optional<ItemText> text = TextOf(id);
  int face = -1;
  if (text) {
    Item_Name->SetText(text->Name);
    Item_Dec->SetText(text->Desc);
    ItemSmallBox& box = *Box();
    box.SetCustomItem(RogueMap().ResRoot->GetIconRes(text->Icon), CurItem->Number >= 2 ? CurItem->Number : 0);
    // The item is already open, so a tap on its card must do nothing here.
    box.BtnCard->Clicked.Set(this, [] {});
    if (id.starts_with(RogueMapControl::Item_Bridge)) {
      face = 3;
    } else if (id.starts_with(RogueMapControl::Item_Bomb)) {
      face = 2;
    }
  }
  BackGround->SetSprite(UseSprites.at(face >= 0 ? 1 : 0));
  Button_Use->GetNode()->SetActive(face >= 0);
  if (face >= 0) Button_Use->Background()->SetSprite(UseSprites.at(face));
}

// Hides the pop-up and the warehouse instead of closing them, so their callbacks are kept and
// ComeBack can restore both. The blur and key_ are given up first, since the map is to be used in
// the meantime.
void Roguelike_PopItem::UseItem() {
  RunBlur(false);
  key_.GiveBack();
  GetNode()->SetActive(false);
  RogueUI().MyItemBox()->GetNode()->SetActive(false);
  RogueUI().MySetMode()->OpenView(Owned([this] { ComeBack(); }), CurItem);
}

// The warehouse is shown before SetCurPanel, which then puts the pop-up on top of it.
void Roguelike_PopItem::ComeBack() {
  RunBlur(true);
  RogueUI().MyItemBox()->GetNode()->SetActive(true);
  SetCurPanel();
}

void Roguelike_PopItem::SetCurPanel() { ShowOnTop(RogueLikeTopBar::ItemBox, {this, &Roguelike_PopItem::CloseView}); }

void Roguelike_PopItem::CloseView() { CloseToBefore(); }

}  // namespace velkars
