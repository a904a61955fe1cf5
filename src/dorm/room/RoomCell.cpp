/*
 * Keeps what stands on one cell as three flags, which descriptions add through WriteCell and take
 * back through ReleaseCell.
 */
#include "dorm/room/RoomCell.h"

#include "engine/world/Colliders.h"
#include "model/dorm/Furniture.h"

namespace velkars {

void RoomCell::SetPos(int x, int y, int z) {
  PosX = x;
  PosY = y;
  PosZ = z;
}

void RoomCell::SetCellInfo(const CellInfo& info) {
  IsEntry = info.Entry;
  IsBlocked = info.Blocked;
  IsCarpet = info.Carpet;
}

void RoomCell::WriteCell(const CellInfo& info) {
  IsEntry |= info.Entry;
  IsBlocked |= info.Blocked;
  IsCarpet |= info.Carpet;
}

void RoomCell::ReleaseCell(const CellInfo& info) {
  // The flags hold no count, so one release clears a flag however many descriptions have set it.
  if (info.Entry) IsEntry = false;
  if (info.Blocked) IsBlocked = false;
  if (info.Carpet) IsCarpet = false;
}

void RoomCell::ResetCell() { IsEntry = IsBlocked = IsCarpet = false; }

void RoomCell::SetInteractable(bool on) {
  if (Collider) Collider->SetEnabled(on);
}

}  // namespace velkars
