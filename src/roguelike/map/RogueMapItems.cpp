// The reward cards that the run's panels show, drawn from one pool of item cards, and the map's answers about the
// run's stock and its rooms that those panels ask for.
#include "app/Game.h"
#include "app/UnitLabels.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "model/skill/Job.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {
namespace {

// Position carries the meaning: amount i of a list's OutResource is shown as currency i of this
// table, so index 2 is Diamond. Reordering the entries would put the wrong currency on reward
// cards, and SetItemList needs an entry here for each index below ItemList::kOutResources.
constexpr Currency kOutResources[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond,   Currency::IntenCoin,
                                      Currency::BuildCoin, Currency::Token, Currency::TokenMoney};

// Both strings are taken by value and moved into the handler, so the popup's text outlives the
// caller's locals.
void Describe(ItemSmallBox& card, std::string name, std::string description) {
  card.BtnCard->Clicked.Set(&card, [name = std::move(name), description = std::move(description)] {
    PopItemDesController::Shared()->OpenView(name, description);
  });
}

}  // namespace

// Prefers a card parked in Buffer_Item and builds one from the prefab only when that pool is
// empty. Activity, position and scale are set on both paths, because a pooled card comes back
// switched off and with the scale of its last use. Picture, count and tap action are left to the
// caller.
ItemSmallBox* RogueMapControl::TakeItemCard(Node* parent, float scale) {
  Node* card = Buffer_Item->ChildCount() > 0 ? Buffer_Item->Child(0) : nullptr;
  ItemSmallBox* box = nullptr;
  if (card) {
    card->SetParent(parent);
    box = card->Require<ItemSmallBox>();
  } else {
    box = Instantiate<ItemSmallBox>("Prefabs/General/ItemSmallBox", parent);
    card = box->GetNode();
  }
  card->SetActive(true);
  card->SetLocalPosition({0, 0, 0});
  card->SetLocalScale({scale, scale, 1});
  return box;
}

// Children before firstChild stay where they are. Each move shortens the holder, so the same index
// is read again: with 5 children and firstChild 2, index 2 is taken three times and children 0 and
// 1 remain. SetItemList only adds cards, so old ones have to be given back here before a container
// is filled anew.
void RogueMapControl::GiveBackItems(NodeArg parent, int firstChild) {
  Node* holder = &*parent;
  while (holder->ChildCount() > firstChild) {
    Node* card = holder->Child(firstChild);
    card->SetParent(Buffer_Item.Get());
    card->SetActive(false);
  }
}

// Cards appear in the order of the blocks below. The result is false when no card was placed, be
// it for an empty list or because its entries were all rejected.
bool RogueMapControl::SetItemList(const ItemList& list, NodeArg container, float scale) {
  Node* parent = &*container;
  int placed = 0;
  const auto take = [&] {
    ++placed;
    return TakeItemCard(parent, scale);
  };
  // A table of any other length is skipped whole, which keeps the indexing in range.
  if (list.BaseResource.size() == ItemList::kRunResources) {
    for (size_t i = 0; i < ItemList::kRunResources; ++i) {
      if (list.BaseResource[i] <= 0) continue;
      ItemSmallBox& card = *take();
      card.SetCustomItem(i < ResRoot->Icon_Base.size() ? ResRoot->Icon_Base[i] : nullptr, list.BaseResource[i]);
      // Name and description keys alternate: resource 0 uses 18 and 19, resource 2 uses 22 and 23.
      const std::string key = std::to_string(18 + 2 * i);
      Describe(card, ResMgr::GetCodeTxt("provak_RLM_" + key, "临时资源名字"),
               ResMgr::GetCodeTxt("provak_RLM_" + std::to_string(19 + 2 * i), "这是战术地图用的资源。"));
    }
  }
  for (const auto& [id, count] : list.ItemInnerDic) {
    const int kind = UserRoguelikeItem::GetTypeForID(id);
    std::string name, icon, description;
    if (kind == UserRoguelikeItem::kKeyItem || kind == UserRoguelikeItem::kMapItem) {
      // Map items share the key items' dictionary. The lookup comes before take(), so an unknown
      // id is logged without leaving a blank card.
      const RoguelikeItemKey* item = Lookup(RogueData().RoguelikeItemKeyDic, id);
      if (!item) {
        Log::Error("关键道具中并没有该道具：{}", id);
        continue;
      }
      name = item->Name, icon = item->Icon, description = item->Desc;
    } else if (kind == UserRoguelikeItem::kEquipment) {
      const RoguelikeEquipment* item = Lookup(RogueData().RoguelikeEquipmentDic, id);
      if (!item) {
        Log::Error("装备字典中并没有该装备：{}", id);
        continue;
      }
      name = item->Name, icon = item->Icon, description = item->Desc;
    } else {
      Log::Error("道具类型不正确：{}", id);
      continue;
    }
    ItemSmallBox& card = *take();
    // Only a stack passes its number: a count of 1 becomes 0, a count of 3 stays 3.
    card.SetCustomItem(ResRoot->GetIconRes(icon), count < 2 ? 0 : count);
    Describe(card, name, description);
  }
  for (const int jobId : list.List_Job) {
    ItemSmallBox& card = *take();
    card.SetCustomItem(ResMgr::GetIcon(RoguelikeJobIconName(jobId)), 0);
    try {
      const Job& job = RogueData().GetRoguelikeJob(jobId);
      Describe(card, job.JobName, job.Description);
    } catch (const std::exception& fault) {
      Log::Error("job {} of a reward: {}", jobId, fault.what());
    }
  }
  if (list.RandomChar) {
    ItemSmallBox& card = *take();
    card.SetCustomItem(ResRoot->GetIconRes("icon_char"), 0);
    Describe(card, ResMgr::GetCodeTxt("provak_RLM_28", "随机角色"),
             ResMgr::GetCodeTxt("provak_RLM_29", "可以获得一个当前没有的角色。"));
  }
  for (const std::string& dollId : list.CharInnerList) {
    ItemSmallBox& card = *take();
    card.SetDoll(dollId);
    card.SetCount(0);
    card.BtnCard->Clicked.Set(&card, [dollId] { PopItemDesController::Shared()->OpenChar_RogueLike(dollId); });
  }
  if (list.OutResource.size() == ItemList::kOutResources) {
    for (size_t i = 0; i < ItemList::kOutResources; ++i) {
      if (list.OutResource[i] <= 0) continue;
      ItemSmallBox& card = *take();
      card.SetCurrency(kOutResources[i], list.OutResource[i]);
      card.DescribeOnTap();
    }
  }
  for (const auto& [id, count] : list.ItemOutDic) {
    ItemSmallBox& card = *take();
    card.SetItemData(id);
    card.SetCount(count);
    card.BtnCard->Clicked.Set(&card, [id] { PopItemDesController::Shared()->OpenView(id); });
  }
  return placed > 0;
}

// A result of 0 can mean an empty stock, no selected map or an index outside 0 to 4.
int RogueMapControl::GetUserRes(int index) const {
  const RoguelikeMap* map = SelectMap();
  if (!map) return 0;
  switch (index) {
    case 0:
      return map->Part;
    case 1:
      return map->BuildingMaterial;
    case 2:
      return map->Victory;
    case 3:
      return map->Railway;
    case 4:
      return map->CmdMaterial;
    default:
      return 0;
  }
}

// Reads the list that UpdateEnemy rebuilds, so the answer is as current as the last such call.
bool RogueMapControl::CheckRoomInEnemy(int index) const {
  return std::ranges::find(HaveEnemyRoomList, index) != HaveEnemyRoomList.end();
}

// The linked neighbours decide, not the status of the room itself; without links the answer is
// false.
bool RogueMapControl::CheckRoomShowMenu(int index) const {
  // Only a built room that a passage leads to offers the menu.
  return std::ranges::any_of(GetRoomLinkRoom(index, true), [this](int next) {
    Ref<RogueMapRoom> room = GetRoomData(next);
    return room && room->Status == Room_Build;
  });
}

// ChoiceInfo holds three fields split by commas, of which the second names the choice and the
// third picks a job list. With "7,204,1" the answer is JobIDReward[1] of choice "204". An empty
// result covers a missing room, no stored choice and each malformed case; the malformed ones are
// logged.
std::vector<int> RogueMapControl::CheckJobSelect(int roomIndex) const {
  Ref<RogueMapRoom> room = GetRoomData(roomIndex);
  if (!room || !room->RoomStatus || room->RoomStatus->ChoiceInfo.empty()) return {};
  const std::vector<std::string> info = Split(room->RoomStatus->ChoiceInfo, ",");
  if (info.size() != 3) {
    Log::Error("事件结算职业字段不合法");
    return {};
  }
  const RoguelikeMapChoice* choice = Lookup(RogueData().RoguelikeMapChoiceDic, info[1]);
  if (!choice) {
    Log::Error("没有该选项：{}", info[1]);
    return {};
  }
  const std::optional<int> slot = TryParseInt(info[2]);
  if (!slot || *slot < 0 || *slot >= static_cast<int>(choice->JobIDReward.size())) {
    Log::Error("the choice \"{}\" has no job reward {}", info[1], info[2]);
    return {};
  }
  return choice->JobIDReward[*slot];
}

}  // namespace velkars
