#include "roguelike/map/RogueMapRoom.h"

#include "engine/render/RenderAttributes.h"
#include "roguelike/map/RoguelikeRingEffect.h"

#include "app/Game.h"
#include "engine/anim/Animator.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"

namespace velkars {

REGISTER_COMPONENT(RogueMapRoom);

namespace {

// Hidden rooms show dark, revealed ones dimmed, the rest in full.
constexpr float kShade[] = {0.35f, 0.65f, 0.85f, 1.0f, 1.0f};

}  // namespace

void RogueMapRoom::Bind(Binder& bind) {
  BIND(bind, CubeSprite, NullSprite, ResTip, AddRes, HUD, CubeHP, CubeHitHP, Text_CubeHP, Text_Damage, Text_EnemyCount,
       BuildObject, RailroadSprite, RailroadBuild, SelectEffect, SelectTip, EffectMesh, HUD_SetMode, SetMode_Button,
       SetMode_IconImage, SetMode_IconBG, SetMode_RingEffect, SetMode_ItemCount, Text_BombDamge, UseSprite, ZhuShouList,
       Text_WaitTime, CubeBreak, ClickSetButton, HUD_Edit, ResIcon, BaseLineStatus, BaseLineTip, ResLineStatus,
       LinkEffect, LinkTip, LinkColor);
  BIND_OPTIONAL(bind, CubeDamage);
}

void RogueMapRoom::CreateRoom(RogueMapControl* script, int post, int roomType, Vec3 CreatePost) {
  MainScript = script;
  Index = post;
  Type = roomType;
  const Vec4 place = RogueMapControl::MapRotate() * Vec4(CreatePost, 0);
  GetNode()->SetLocalPosition(Vec3(place.x, place.y, place.z));
  GetNode()->SetName(fmt::format("Room_{}", post));
  OpenHUD = false;
  AddRes->SetAlpha(0);
  Text_WaitTime->GetNode()->Parent()->SetActive(false);
  for (const Ref<SpriteRenderer>& rail : RailroadSprite) rail->SetEnabled(false);
  RailroadBuild->SetEnabled(false);
  CubeHitHP->SetEnabled(false);
  Text_Damage->SetEnabled(false);
  HUD->GetNode()->SetActive(false);
  EditMode = 0;
  SelectEffect->SetEnabled(false);
  SelectTip->GetNode()->SetActive(false);
  HUD_SetMode->SetActive(false);
  HUD_Edit->SetActive(false);
  Text_BombDamge->SetEnabled(false);
}

int RogueMapRoom::SetRoomData(std::shared_ptr<RoguelikeRoomSimpleData> ServerData) {
  RoomStatus = std::move(ServerData);
  if (RoomStatus) {
    Status = RoomStatus->State;
    CheckRoomData();
    RoomBuild = Lookup(Model().RoguelikeData()->RoguelikeBuildingDic, RoomStatus->BuildingID);
    // Every room but the boss's takes the next value, in cell order, so a stored map keeps its looks.
    if (Type == RogueMapGrid::Room_Boss) {
      CubeLevel = 0;
      // The boss's marker stands on the room while it is merely known.
      if (Node* marker = MainScript->BossTip.Get()) {
        marker->SetParent(NullSprite->GetNode());
        marker->SetLocalPosition({-0.05f, -0.1f, 0});
        marker->SetActive(true);
      }
    } else {
      const float value = MyRandom::GetValue();
      CubeLevel = Type == RogueMapGrid::Room_Res ? 12 + static_cast<int>(value * (CubeCount - 12))
                                                 : 2 + static_cast<int>(value * CubeLevelCount);
    }
    ShowTile();
    // The rails up, down, left and right are the bundle's pictures 3, 1, 2 and 4.
    constexpr int kRailPictures[] = {3, 1, 2, 4};
    for (size_t i = 0; i < RailroadSprite.size() && i < 4; ++i) {
      if (auto rail = RoguelikeSceneController::GetTypeRes(fmt::format("Railroad_{}", kRailPictures[i]))) {
        RailroadSprite[i]->SetSprite(rail);
      }
    }
  }
  NullSprite->SetColor({1, 1, 1, 1});
  return Status;
}

void RogueMapRoom::CheckRoomData() {
  if (RoomData || !RoomStatus || RoomStatus->RoomID.empty()) return;
  RoomData = Lookup(Model().RoguelikeData()->RoguelikeMapRoomDic, RoomStatus->RoomID);
  if (!RoomData) return;
  const auto& icons = MainScript->ResRoot->Icon_Base;
  const auto icon = [&icons](size_t i) { return i < icons.size() ? icons[i] : nullptr; };
  const auto first = [](const std::vector<int>& values) {
    const auto found = std::ranges::find_if(values, [](int value) { return value > 0; });
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
  };
  if (const int cost = first(RoomData->BaseResourceCost); cost >= 0) {
    AddRes->GetNode()->Require("Icon")->Require<Image>()->SetSprite(icon(cost));
    AddRes->GetNode()->Require("Count")->Require<Text>()->SetText(fmt::format("+{}", RoomData->BaseResourceCost[cost]));
    ResTip->SetSprite(icon(cost));
  }
  // What the room yields is shown over what it costs.
  if (const int reward = first(RoomData->BaseResourceReward); reward >= 0) ResTip->SetSprite(icon(reward));
}

int RogueMapRoom::UpdateRoomData(std::shared_ptr<RoguelikeRoomSimpleData> ServerData) {
  RoomStatus = std::move(ServerData);
  if (RoomStatus) {
    Status = RoomStatus->State;
    RoomBuild = Lookup(Model().RoguelikeData()->RoguelikeBuildingDic, RoomStatus->BuildingID);
  }
  return Status;
}

int RogueMapRoom::UpdateStatus(int status) {
  if (!RoomStatus) {
    Log::Debug("没有服务器数据RoomStatus！");
    return Status;
  }
  const bool hudWasShown = HUD->GetNode()->IsActive();
  Status = status;
  CheckRoomData();
  MonsterGenerationRate = RoomData ? static_cast<float>(RoomData->MonsterGenerationRate) : 0;
  const float shade = kShade[std::clamp(status, 0, 4)];
  CubeSprite->SetColor({shade, shade, shade, 1});
  // A hidden room is not drawn at all; a known one shows only its outline until it is explored.
  NullSprite->GetNode()->SetActive(status == RogueMapGrid::Room_Init);
  CubeSprite->SetEnabled(status >= RogueMapGrid::Room_Explore);
  // An entered room keeps its durability as it was: a room just brought down still shows the hit that did it.
  if (status != RogueMapGrid::Room_Enter) HUD->GetNode()->SetActive(status == RogueMapGrid::Room_Build);
  // A room still to explore glows while the round has explorations left; the edit modes mark rooms their own way.
  if (EditMode == 0) {
    const RoguelikeMap* map = MainScript->SelectMap();
    SelectEffect->SetEnabled(status == RogueMapGrid::Room_Init && map && map->EventCount != 0);
  }
  if (status == RogueMapGrid::Room_Hide || status == RogueMapGrid::Room_Init) {
    BuildObject->SetActive(false);
  } else {
    SetRoomRendererForStatus(status == RogueMapGrid::Room_Build);
  }
  if (status == RogueMapGrid::Room_Build && !hudWasShown && !OpenHUD) {
    HUD->SetAlpha(Prefs::GetInt("RogueInfoMode", 0) == 1 ? 1 : 0);
  }
  return Status;
}

void RogueMapRoom::ShowTile() {
  if (auto tile = RoguelikeSceneController::GetTypeRes(fmt::format("Cube_{}", CubeLevel))) CubeSprite->SetSprite(tile);
}

void RogueMapRoom::ClearPoint() {
  RoomStatus.reset();
  RoomData = nullptr;
  RoomBuild = nullptr;
  CubeLevel = -1;
  Status = 0;
  Index = -1;
  MonsterGenerationRate = 0;
  MaxHP = 0;
  OpenHUD = false;
  CheckResShow(false);
  // The pictures go with the map; the name is what the next binding compares with, so it goes too, or a pooled cell
  // asked for the picture it showed last would keep empty layers.
  for (SpriteRenderer* layer : BuildObject->GetAllInChildren<SpriteRenderer>(Search::All)) layer->SetSprite(nullptr);
  CubeSprite->SetSprite(nullptr);
  RailroadBuild->SetSprite(nullptr);
  for (const Ref<SpriteRenderer>& rail : RailroadSprite) rail->SetSprite(nullptr);
  BuildObject->SetName("");
  BuildObject->SetActive(false);
}

}  // namespace velkars
