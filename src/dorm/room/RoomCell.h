#pragma once

#include "engine/scene/Component.h"

namespace velkars {

class PolygonCollider;
struct CellInfo;

// One cell of a room's floor or of one of its walls: its place, what stands on it, and where an avatar on it is
// drawn.
class RoomCell : public Component {
 public:
  void SetPos(int x, int y, int z);
  void SetCellInfo(const CellInfo& info);
  // Sets the flags that the description has; none is cleared.
  void WriteCell(const CellInfo& info);
  // Clears the flags that both the cell and the description have.
  void ReleaseCell(const CellInfo& info);
  void ResetCell();
  void SetInteractable(bool on);

  bool IsFloor() const { return PosZ == 0; }

  Ref<PolygonCollider> Collider;
  int PosX = 0;
  int PosY = 0;
  int PosZ = 0;       // 0 on the floor, else the height on a wall.
  int Direction = 0;  // Walls: -1 left, +1 right.
  bool IsEntry = false;
  bool IsBlocked = false;
  bool IsCarpet = false;
  int LayerZ = 0;  // The drawing depth of an avatar that stands here.
};

}  // namespace velkars
