/*
 * Lays out the thirteen spots of a stage and works out which can be reached from the run's place.
 * Spots live in flat lists, while the run and the stage speak of floor and position, so
 * PosConversion and ListConversion translate between the two. InitMap places the spots from the
 * theme's layout file, InitSpot fills them with nodes, and SetMovablePoint then lights those in
 * reach.
 */
#include "bossrush/act/BossRushMap.h"

#include "app/Game.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushEventSpot.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/ui/Ui.h"
#include "model/FileTool.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

constexpr int kSpots = 13;
// The list index of each floor's first spot: running totals of the floor sizes 5, 4 and 3.
constexpr int kOffsets[] = {0, 5, 9, 12};

}  // namespace

REGISTER_COMPONENT(BossRushMap);

void BossRushMap::Bind(Binder& bind) { BIND(bind, Root, NodeRoot, MapBG, NodeList, NodeTransList); }

// Floor 2, position 1 gives 9 + 1 = 10, and ListConversion(10) gives {2, 1} back. The position is
// not checked against the floor's width.
int BossRushMap::PosConversion(int floor, int pos) { return pos + (floor >= 1 && floor <= 3 ? kOffsets[floor] : 0); }

std::pair<int, int> BossRushMap::ListConversion(int index) {
  if (index >= 12) return {3, index - 12};
  if (index > 8) return {2, index - 9};
  if (index > 4) return {1, index - 5};
  return {0, index};
}

std::vector<std::pair<int, int>> BossRushMap::Reachable(int floor, int pos) {
  std::vector<std::pair<int, int>> places{{floor, pos}};
  if (floor > 2) return places;
  // Floor f has 5 - f spots, so its last position is 4 - f. From (1, 2) the last is 3, and the
  // result is (1, 2), (1, 1), (1, 3), (2, 1) and (2, 2). At either end of a floor one sideways and
  // one upward step drop out, and no step leads back down.
  const int last = 4 - floor;
  if (pos > 0) places.emplace_back(floor, pos - 1);
  if (pos < last) places.emplace_back(floor, pos + 1);
  if (floor < 2) {
    if (pos > 0) places.emplace_back(floor + 1, pos - 1);
    if (pos < last) places.emplace_back(floor + 1, pos);
  } else {
    places.emplace_back(3, 0);
  }
  return places;
}

void BossRushMap::InitMap(const std::string& themeId) {
  MapBG->SetSprite(BossRushSprite("Map_" + themeId));
  const std::vector<Vec2> points = BossRushMapDataReader::LoadMapDataFromFile(themeId);
  for (size_t i = 0; i < NodeTransList.size(); ++i)
    NodeTransList[i]->SetLocalPosition({points.at(i).x, points.at(i).y, 0});
}

void BossRushMap::InitSpot() {
  const BossRushStage* stage = Model().BossRushData()->CurrentStage.get();
  if (!stage) return;
  for (int i = 0; i < std::ssize(NodeList); ++i) {
    const auto [floor, pos] = ListConversion(i);
    // A spot whose place has no node in the stage keeps the look it had.
    if (BossRushNode* node = stage->FindNode(floor, pos)) NodeList[i]->SetData(*node);
  }
}

void BossRushMap::UpdateSpot() {
  for (const Ref<BossRushEventSpot>& spot : NodeList) spot->UpdateNode();
}

void BossRushMap::SetMovablePoint() {
  const BossRushDataProxy& run = *Model().BossRushData();
  const auto reachable = Reachable(run.CurrentFloor, run.CurrentPos);
  for (int i = 0; i < std::ssize(NodeList); ++i)
    NodeList[i]->SetAvailable(std::ranges::find(reachable, ListConversion(i)) != reachable.end());
}

std::pair<Ref<Node>, Ref<BossRushEventSpot>> BossRushMap::GetNode(int floor, int pos) const {
  const int index = PosConversion(floor, pos);
  // One index serves both lists, so they must hold the spots in the same order. An index outside
  // them throws.
  return {NodeTransList.at(index), NodeList.at(index)};
}

std::vector<Vec2> BossRushMapDataReader::LoadMapDataFromFile(const std::string& themeId) {
  const std::string text =
      FileTool::ReadStringFromFile(Files::Join(GameManager::Instance->UseResPath, "BRMapData_" + themeId));
  if (text == FileTool::kNoFile) Fail("the map \"{}\" has no layout", themeId);
  const Json layout = Json::Parse(text);
  std::vector<Vec2> points;
  // Each value is read as its text, so a number and a numeric string both serve.
  for (const Json& point : layout["MapData"].Items()) points.emplace_back(point.Float("x"), point.Float("y"));
  // Points are matched to spots by their order in the file. Extra points are accepted, but twelve
  // would leave the last spot without a place.
  if (points.size() < kSpots) Fail("the map \"{}\" places {} of its {} nodes", themeId, points.size(), kSpots);
  return points;
}

}  // namespace velkars
