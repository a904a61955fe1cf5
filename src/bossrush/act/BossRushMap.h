#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class BossRushEventSpot;
class Image;

// The thirteen spots of a stage on four floors of 5, 4, 3 and 1, placed over the map picture of its theme.
class BossRushMap : public Component {
 public:
  static int PosConversion(int floor, int pos);
  static std::pair<int, int> ListConversion(int index);
  // The nodes that can be moved to from (floor, pos), itself first.
  static std::vector<std::pair<int, int>> Reachable(int floor, int pos);

  void InitMap(const std::string& themeId);
  void InitSpot();
  void UpdateSpot();
  void SetMovablePoint();
  std::pair<Ref<Node>, Ref<BossRushEventSpot>> GetNode(int floor, int pos) const;

  void Bind(Binder& bind) override;

  Ref<Node> Root, NodeRoot;
  Ref<Image> MapBG;
  std::vector<Ref<BossRushEventSpot>> NodeList;
  std::vector<Ref<Node>> NodeTransList;
};

// The spots' places of one map theme, from the layout file "BRMapData_" and the theme.
class BossRushMapDataReader {
 public:
  // Throws when the file is missing or holds fewer than thirteen points.
  static std::vector<Vec2> LoadMapDataFromFile(const std::string& themeId);
};

}  // namespace velkars
