#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "model/dorm/Furniture.h"

namespace velkars {

class RoomCell;
class RoomFurniture;
class SpriteRenderer;
class SkeletonRenderer;
struct Sprite;

// The physics layers of the room's picking.
struct RoomLayers {
  static constexpr char CellLayer[] = "Battle_Other_0";
  static constexpr char FurnitureLayer[] = "Battle_Other_1";
  static constexpr char CharLayer[] = "Battle_Other_2";
};

// A cell of the floor grid.
struct GridPoint {
  int x = 0;
  int y = 0;
  bool operator==(const GridPoint&) const = default;
};

// A room position: x and y on the floor, z 0 there, -h on the left wall and +h on the right one.
struct RoomPos {
  int x = 0;
  int y = 0;
  int z = 0;
  bool operator==(const RoomPos&) const = default;
};

// The room's grids: a floor of 16 x 16 cells, a left wall along y = 15 and a right wall along x = 15, three cells
// high. The grid's node holds the cells; it makes them itself when the scene brings none.
class CellProxy : public Component {
 public:
  static constexpr int kSize = 16;
  static constexpr int kWallHeight = 3;
  static inline Ref<CellProxy> Instance;

  void InitCellProxy();
  void InitRoomCell();
  // None off the grid.
  Ref<RoomCell> GetCell(int x, int y) const;
  Ref<RoomCell> GetCell(GridPoint point) const { return GetCell(point.x, point.y); }
  Ref<RoomCell> GetCell(RoomPos position) const;                 // The sign of z names the side.
  Ref<RoomCell> GetCell(RoomPos position, int direction) const;  // z is a height; the direction names the wall.
  void ResetAllCell();
  void SetAllInteractable(bool on);
  void UpdateFreeCells();

  // Where a cell's centre lies in the grid's space.
  Vec2 FloorPoint(int x, int y) const;
  Vec2 WallPoint(int along, int height, int direction) const;
  // One height level of a piece's markers.
  float LevelRise() const { return WallH - CellH * 0.5f; }

  void Bind(Binder& bind) override;

  float CellW = 1.49f;
  float CellH = 0.89f;
  float WallH = 1.33f;
  std::array<std::array<Ref<RoomCell>, kSize>, kSize> CellList;
  std::array<std::array<Ref<RoomCell>, kWallHeight>, kSize> WallListL;
  std::array<std::array<Ref<RoomCell>, kWallHeight>, kSize> WallListR;
  std::vector<Ref<RoomCell>> FreeCellList;

 private:
  void MakeCells();
};

// The marker of one cell that a piece covers: it shows and tests that cell.
class CellForFurniture : public Component {
 public:
  void InitFromCellInfo(const CellInfo& info);
  RoomPos GetCoordinate() const;
  bool CheckValid();
  void WriteCell() const;
  void ReleaseCell() const;

  void Bind(Binder& bind) override;

  Ref<SpriteRenderer> SRender;
  CellInfo Info;
  Ref<RoomFurniture> ParentFurniture;
  bool Effective = true;
};

// One art element of a piece: a sprite, or a skeleton.
class FurnitureRes : public Component {
 public:
  void Init(const std::string& name);
  void Init(const FurnitureResInfo& info);
  void InitSkeleton(const std::string& name, const std::string& bundle);
  void Save();
  void SetAlpha(float alpha);
  FurnitureResInfo& ResInfo() { return resinfo; }

  std::string ResId;
  int ResType = 0;
  int ResOrder = 0;
  int ResLayer = 0;
  FurnitureResInfo resinfo;
  Ref<SpriteRenderer> SRender;
  std::shared_ptr<Sprite> NormalSprite;
  std::shared_ptr<Sprite> MirrorSprite;
  Ref<SkeletonRenderer> Skeleton;
};

}  // namespace velkars
