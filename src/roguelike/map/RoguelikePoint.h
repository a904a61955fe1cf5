#pragma once

#include "engine/scene/Component.h"

namespace velkars {

// What stands on one cell of the map's grid: a room or the wall between two rooms. Cells are pooled, so ClearPoint
// must leave nothing of one map for the next.
class RoguelikePoint : public Component {
 public:
  // Applies a cell code; answers what the subclass makes of it.
  virtual int UpdateStatus(int /*status*/) { return 0; }
  virtual void ClearPoint() {}
  // The room type 1 to 5, or -1 for what is not a room.
  virtual int RoomType() const { return -1; }

  int Index = -1;
  int Status = 0;
};

}  // namespace velkars
