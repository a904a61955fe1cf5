#pragma once

#include "battle/stage/AnimStage.h"

namespace velkars {

// One side's share of the stage's members, so that each step is written once for both halves.
struct AnimStage::Half {
  static constexpr float kScreenWidth = 1280;
  static constexpr float kScreenHeight = 720;
  static constexpr float kWidth = kScreenWidth / 2;

  // -1 for the player's half, on the left.
  float Sign() const { return isEnemy ? 1 : -1; }
  bool Shows(const Piece* unit) const;
  void ShowCell(int cell) const;
  void HideCells(int first) const;
  void PlaceCell(int cell, Vec2 position, Vec2 size) const;
  // Gives a cell the whole half.
  void FillWith(int cell) const;
  // Moves and resizes the first cell.
  void SlideTo(float x, float width) const;

  bool isEnemy;
  const std::vector<Ref<Camera>>& cameras;
  const std::vector<Ref<Node>>& images;
  const std::vector<Ref<AnimTeam>>& teams;
  Ref<AnimTeam>& sceneTeam;
  AnimTeam& meleeTeam;
  Snowflake& snowflake;
  CubeInfoList& terrainPanel;
  AttackOverInfo& attackInfo;
  UnitsHUD_Single& singleHUD;
  UnitsHUD_Multiplayer& multiHUD;
};

namespace stage {

inline constexpr float kSlideSeconds = 0.5f;
// Just long enough for a slide or a fade to have ended.
inline constexpr float kSwapSeconds = 0.501f;

}  // namespace stage

}  // namespace velkars
