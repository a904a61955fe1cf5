// A room's building picture: the base, a resource yard, or the building that stands in it.
#include "app/Game.h"
#include "engine/media/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RogueRoomRules.h"

namespace velkars {
namespace {

// Half grey for the first layer of a building that stands in a room whose status is not built.
constexpr Color kUnbuilt{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The node's name doubles as the record of what is drawn. Hiding with an empty name leaves that
// name in place, so asking for the same picture again just reactivates the node and skips the
// copy.
void RogueMapRoom::ShowBuilding(const std::string& name) {
  BuildObject->SetActive(!name.empty());
  if (name.empty() || BuildObject->Name() == name) return;
  BuildObject->SetName(name);
  SetBuildSprite(MainScript->ResRoot->GetBuildRes(name));
}

// Copies the picture layer by layer into the children that BuildObject already has. With three
// children and a picture of two layers, the third child is switched off; picture layers beyond the
// children are not drawn. A null picture hides the whole node.
void RogueMapRoom::SetBuildSprite(const Node* SetObject) {
  if (!SetObject) return BuildObject->SetActive(false);
  for (int i = 0; i < BuildObject->ChildCount(); ++i) {
    Node* layer = BuildObject->Child(i);
    const bool drawn = i < SetObject->ChildCount();
    layer->SetActive(drawn);
    if (!drawn) continue;
    const Node* from = SetObject->Child(i);
    const SpriteRenderer* source = from->Get<SpriteRenderer>();
    SpriteRenderer* target = layer->Get<SpriteRenderer>();
    if (!source || !target) continue;
    layer->SetLocalPosition(from->LocalPosition());
    target->SetSprite(source->GetSprite());
    source->CopySizeTo(*target);
    target->SetColor(source->GetColor());
    target->SetSortingOrder(source->SortingOrder());
  }
}

// Draws the kinds of room whose look follows the kind itself. A yard with RoomTypeTwo 3 shows
// "Room_2_3" when built and "Room_2_3_L" otherwise, the base ignores isBuild, and other kinds keep
// the look they have.
void RogueMapRoom::SetRoomRendererForStatus(bool isBuild) {
  if (!RoomData) return Log::Debug("该房间已打开，后端却没有刷新房间数据RoomData！");
  const RoguelikeMap* map = MainScript->SelectMap();
  switch (Type) {
    case RogueMapGrid::Room_Res:
      return ShowBuilding(fmt::format("Room_2_{}{}", RoomData->RoomTypeTwo, isBuild ? "" : "_L"));
    case RogueMapGrid::Room_Base:
      return ShowBuilding(map && map->IsBaseProjectUnlock(RoguelikeBaseProject::WONDER) ? "Build_Main_Up"
                                                                                        : "Build_Main");
    case RogueMapGrid::Room_Boss:
      // The boss's room changes its tile, not a building picture. A stored building id keeps tile
      // 1 even when isBuild is false.
      CubeLevel = isBuild || (RoomStatus && !RoomStatus->BuildingID.empty()) ? 1 : 0;
      return ShowTile();
    default:
      return;
  }
}

void RogueMapRoom::UpdateRailroad(const std::array<bool, 4>& LindStatus) {
  // Links count for a built room alone, so a call after the built state is lost switches off the
  // rails and the end piece.
  const bool built = Status == RogueMapGrid::Room_Build;
  std::array<int, 4> links{};
  for (size_t i = 0; i < RailroadSprite.size() && i < 4; ++i) {
    links[i] = built && LindStatus[i] ? 1 : 0;
    RailroadSprite[i]->SetEnabled(links[i] > 0);
  }
  const int end = built ? rogue_room::EndDirection(links) : 0;
  // A station's building covers the end piece.
  const bool covered = BuildObject->IsActive() && rogue_room::CheckHideOverRoad(BuildObject->Name());
  // The cover test reads BuildObject's name and active state, so the building picture has to be up
  // to date before the rails are drawn.
  RailroadBuild->SetEnabled(end >= 1 && !covered);
  if (end < 1) return;
  const int piece = rogue_room::EndPiecePicture(end);
  const std::shared_ptr<Sprite> bundled = RoguelikeSceneController::GetTypeRes(fmt::format("Railroad_{}", piece));
  // A picture from the scene's own set comes first; the one under Resources stands in when that
  // set has none.
  RailroadBuild->SetSprite(bundled ? bundled : Resources::Load<Sprite>(fmt::format("RoguelikeRails/End{}", piece)));
  RailroadBuild->flipX = rogue_room::EndPieceMirrored(end);
}

void RogueMapRoom::UpdateBaseBuild() { SetRoomRendererForStatus(true); }

// RoomBuild is cleared before the early returns, so a room outside the explored to built range, or
// one without RoomData, is left with no building rather than an old one.
void RogueMapRoom::UpdateBuild(bool SetHP) {
  RoomBuild = nullptr;
  if (Status < RogueMapGrid::Room_Explore || Status > RogueMapGrid::Room_Build) return;
  if (!RoomData) return Log::Debug("该房间已打开，后端却没有刷新房间数据RoomData！");
  const int kind = RoomData->RoomType;
  if ((kind != 1 && kind != 3 && kind != 4) && RoomStatus) {
    // Only open ground, battle rooms and the boss's draw a building; another kind still counts one that it holds.
    RoomBuild = Lookup(Model().RoguelikeData()->RoguelikeBuildingDic, RoomStatus->BuildingID);
  } else if (RoomStatus) {
    RoguelikeDataProxy& rogue = *Model().RoguelikeData();
    const int countdown = kind == 3 && MainScript->SelectMap()
                              ? rogue_room::LostCountdown(RoomData->RoundCountReq, RoomStatus->Round,
                                                          *MainScript->SelectMap(), rogue.RoguelikeBaseProjectDic)
                              : 0;
    Text_WaitTime->GetNode()->Parent()->SetActive(countdown > 0 && !RoomStatus->BuildingID.empty());
    if (RoomStatus->BuildingID.empty()) {
      BuildObject->SetActive(false);
    } else if (countdown > 0) {
      // The battle room's building is down for a while yet; the badge counts the rounds.
      Text_WaitTime->SetText(std::to_string(countdown));
      return ShowBuilding("Room_3_1_L");
    } else if ((RoomBuild = Lookup(rogue.RoguelikeBuildingDic, RoomStatus->BuildingID))) {
      // The picture goes first, because a redraw copies the source's colours over the layers. The
      // loop then sets both the built and the unbuilt look, since an unchanged name skips that
      // redraw and would leave the former tint.
      ShowBuilding(RoomBuild->BuildingIcon);
      const bool built = Status == RogueMapGrid::Room_Build;
      for (int i = 0; i < BuildObject->ChildCount(); ++i) {
        auto* layer = BuildObject->Child(i)->Get<SpriteRenderer>();
        if (!layer) continue;
        if (i == 0) {
          layer->SetColor(built ? Color{1, 1, 1, 1} : kUnbuilt);
        } else {
          layer->SetEnabled(built);
        }
      }
    } else {
      Log::Error("没有该建筑：{}", RoomStatus->BuildingID);
      BuildObject->SetActive(false);
    }
  }
  // Comes last because Update_HP takes RoomBuild for both the maximum durability and the height of
  // the bar.
  if (SetHP) Update_HP();
}

}  // namespace velkars
