#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "roguelike/map/RoguelikePoint.h"

namespace velkars {

class RogueMapControl;
class SpriteRenderer;
struct RoguelikeBuilding;
struct RoguelikeMapRoom;
struct RoguelikeRoomSimpleData;

// One room of the map as the player knows it, bound to the room's record of the run.
class RogueMapRoom : public RoguelikePoint {
 public:
  static constexpr int CubeLevelCount = 10;
  static constexpr int CubeCount = 15;

  void Bind(Binder& bind) override;
  void CreateRoom(RogueMapControl* script, int post, int roomType, Vec3 CreatePost);
  // Binds the record and draws the tile's look from the seeded table; answers the status.
  int SetRoomData(std::shared_ptr<RoguelikeRoomSimpleData> ServerData);
  // Rebinds the record only.
  int UpdateRoomData(std::shared_ptr<RoguelikeRoomSimpleData> ServerData);
  int UpdateStatus(int status) override;
  void ClearPoint() override;
  int RoomType() const override { return Type; }

  int Type = 0;
  int CubeLevel = -1;  // The tile picture, 0 to 14.
  float MonsterGenerationRate = 0;
  std::shared_ptr<RoguelikeRoomSimpleData> RoomStatus;
  const RoguelikeMapRoom* RoomData = nullptr;
  const RoguelikeBuilding* RoomBuild = nullptr;
  Ref<RogueMapControl> MainScript;
  Ref<SpriteRenderer> CubeSprite;

 private:
  void ShowTile();
};

}  // namespace velkars
