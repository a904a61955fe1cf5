// Touches on the battlefield, which is picked by rays and so has no controls to tap by name.
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/world/Physics.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

// Seconds of stepped game time, given to WaitUntil in place of its default 10. It is only a
// ceiling: the wait ends on the first frame that the condition holds.
constexpr float kLongestReplaySeconds = 600;

// Waits for the player's turn, and for the view to stand still.
BattleScene& WaitForFieldInput() {
  // Reads Instance afresh on each frame, so a scene that appears during the wait is noticed; a
  // null one counts as not ready.
  const auto takesInput = [] {
    const Ref<BattleScene>& scene = BattleScene::Instance;
    if (!scene || scene->GetCurStatus() != BattleScene::BattleStatus::Instruction_Wait || scene->ChangeAnim)
      return false;
    return scene->MyPlayerController->Status() != PlayerController::SceneStatus::Change;
  };
  if (!Driver::WaitUntil(takesInput, kLongestReplaySeconds)) Fail("The battle does not ask for orders");
  // Runs even when the battle was ready at once, so every verb that passes here steps at least
  // this much game time.
  Driver::Wait(0.6f);
  return *BattleScene::Instance;
}

// A tag, or "selected".
Piece& FindUnit(const DriverLine& line) {
  BattleScene& scene = WaitForFieldInput();
  // The word is parsed as a number only when it is not "selected"; anything else that is no number
  // throws.
  Ref<Piece> piece = line.Word(0) == "selected" ? scene.MyPlayerController->CurSelectPiece()
                                                : scene.FindPiece(static_cast<int>(line.Number(0)));
  if (!piece || !piece->IsAlive()) Fail("There is no unit {}", line.Word(0));
  return *piece;
}

// Needs a living BattleScene, so callers go through WaitForFieldInput first.
Vec2 FieldVerbsOnScreen(Vec3 world) { return BattleScene::Instance->SceneCamera->WorldToScreenPoint(world); }

// Tries four spots on the unit and answers the first where a finger would reach it: inside the
// camera's picture, under no control, and with this unit as the piece the ray hits. If a neighbour
// covers the middle, the spot 0.4 to one side may still do.
Vec2 PointOf(const Piece& piece) {
  const Camera& camera = *BattleScene::Instance->SceneCamera;
  for (const Vec3& offset : {Vec3(0, 0.3f, 0), Vec3(0.4f, 0.3f, 0), Vec3(-0.4f, 0.3f, 0), Vec3(0, 0.8f, 0)}) {
    const Vec2 point = FieldVerbsOnScreen(piece.GetNode()->Position() + offset);
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(point), {.tag = "BattlePiece"});
    const bool isFree = camera.PixelRect().Contains(point) && Canvas::RaycastAll(point).empty();
    if (isFree && hit && hit->node->IsInside(piece.GetNode())) return point;
  }
  Fail("Unit {} is covered or off screen", piece.CharData->Tag);
}

// A point of the cell that shows neither a unit nor a control, so that a tap reaches the cell itself.
Vec2 FreePointOf(Battlefield& layer, int cell) {
  // Up to fifteen points, the cell's own position first, then 0.45 to either side, then the same
  // three at the next depth.
  for (const float depth : {0.0f, -1.0f, 1.0f, -1.7f, 1.7f}) {
    for (const float aside : {0.0f, 0.45f, -0.45f}) {
      const Vec2 point = FieldVerbsOnScreen(layer.CellPosition(cell) + Vec3(aside, 0, depth));
      const Ray ray = BattleScene::Instance->SceneCamera->ScreenPointToRay(point);
      const bool isOnScreen = BattleScene::Instance->SceneCamera->PixelRect().Contains(point);
      // A cell with isNextButton set is accepted even where a piece lies under the ray.
      const bool hitsCell = layer.VG_List.at(cell)->isNextButton || !Physics::Raycast(ray, {.tag = "BattlePiece"});
      if (isOnScreen && hitsCell && Canvas::RaycastAll(point).empty()) return point;
    }
  }
  Fail("Cell {} is covered or off screen", cell);
}

void TapCell(const DriverLine& line) {
  BattleScene& scene = WaitForFieldInput();
  Battlefield& layer = line.Word(0) == "sky" ? *scene.MyBattleField_Sky : *scene.MyBattleField_Ground;
  UiProbe::Tap(FreePointOf(layer, field::ClampCell(static_cast<int>(line.Number(1)))));
}

// By a number of cells to the right.
void DragUnit(const DriverLine& line) {
  Piece& piece = FindUnit(line);
  // A negative count lowers the cell number: from 5, -2 asks for 3.
  const int cell = field::ClampCell(piece.CharData->Pointx_New + static_cast<int>(line.Number(1)));
  Vec2 finger = PointOf(piece);
  // Holds the finger by reference, so each event carries its latest position and gets a frame of
  // its own.
  const auto feed = [&finger](WindowEvent::Type type) {
    Input::Feed({.type = type, .position = finger});
    Driver::Step();
  };
  feed(WindowEvent::Type::PointerDown);
  Driver::Wait(0.12f);
  // The camera may follow the unit, so the finger keeps closing in on where the cell is now.
  for (int frame = 0; frame < 60; ++frame) {
    // Covers a fifth of the remaining way per frame. For a target that stands still, 0.8 to the
    // 60th leaves about 0.0000015 of the distance, far below a pixel.
    finger = Lerp(finger, FieldVerbsOnScreen(piece.Layer().CellPosition(cell)), 0.2f);
    feed(WindowEvent::Type::PointerMove);
  }
  feed(WindowEvent::Type::PointerUp);
}

void ExpectUnit(const DriverLine& line) {
  const Piece& piece = FindUnit(line);
  const std::map<std::string, int> values{{"cell", piece.CharData->Pointx_New},
                                          {"ap", piece.CharData->ActionPoint},
                                          {"pose", piece.MyPose},
                                          {"tag", piece.CharData->Tag}};
  // Names and values alternate after the unit: "3 cell 5 ap 2" checks cell against 5, then ap
  // against 2. An unknown name or a missing value throws.
  for (std::size_t word = 1; word < line.words.size(); word += 2) {
    const int value = values.at(line.Word(word));
    if (value != line.Number(word + 1)) Fail("Its {} is {}", line.Word(word), value);
  }
}

void ListUnits(const DriverLine&) {
  for (const Piece* piece : WaitForFieldInput().ActivePieces()) {
    const BattleCharInfo& unit = *piece->CharData;
    fmt::print("{} {}: {} cell {}, pose {}, ap {}, hp {}/{}\n", unit.Tag, unit.ArmsId,
               piece->IsSky() ? "sky" : "ground", unit.Pointx_New, piece->MyPose, unit.ActionPoint, unit.NowHp,
               unit.FullHp);
  }
}

// AddVerb always answers true, so the chain registers every verb while statics are initialised,
// before Driver::Main looks any up.
const bool kVerbs =
    Driver::AddVerb("await orders", [](const DriverLine&) { WaitForFieldInput(); }) &&
    Driver::AddVerb("units", ListUnits) &&
    Driver::AddVerb("tap unit", [](const DriverLine& line) { UiProbe::Tap(PointOf(FindUnit(line))); }) &&
    Driver::AddVerb("tap cell", TapCell) && Driver::AddVerb("drag unit", DragUnit) &&
    Driver::AddVerb("expect unit", ExpectUnit);

}  // namespace
}  // namespace velkars
