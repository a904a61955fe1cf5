#include <algorithm>

#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "tools/driver/Driver.h"

// Moving furniture in the editor: a piece is held until it lifts, carried to a cell and let go.
namespace velkars {
namespace {

using Type = WindowEvent::Type;

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

// "selected" is the piece being edited.
RoomFurniture& PieceNamed(const std::string& name) {
  if (name == "selected") {
    if (!Driver::WaitUntil([] { return RoomEditor::Instance && RoomEditor::Instance->SelectedFurniture; }))
      Fail("no piece is selected");
    return *RoomEditor::Instance->SelectedFurniture;
  }
  RoomFurniture* piece = Driver::WaitFor(name).Get<RoomFurniture>();
  if (!piece) Fail("{} is no piece of furniture", name);
  return *piece;
}

// A point of the piece's own art, a little above the cell it stands on.
Vec2 GripOf(const RoomFurniture& piece) { return OnScreen(piece.GetNode()->Position() + Vec3(0, 0.3f, 0)); }

// X Y, and a signed wall height when a third number follows.
RoomPos PositionAt(const DriverLine& line, size_t first) {
  const auto number = [&](size_t index) { return static_cast<int>(line.Number(index)); };
  return {number(first), number(first + 1), line.words.size() > first + 2 ? number(first + 2) : 0};
}

void Feed(Type type, Vec2 at) {
  Input::Feed({.type = type, .position = at});
  Driver::Step();
}

// room move PIECE X Y [Z]: holds the piece until it lifts, carries it to the cell and lets go. Z names a wall's height
// with its sign, as positions do.
void Move(const DriverLine& line) {
  RoomFurniture& piece = PieceNamed(line.Word(0));
  const RoomPos target = PositionAt(line, 1);
  Ref<RoomCell> cell = CellProxy::Instance->GetCell(target);
  if (!cell) Fail("no cell at {} {} {}", target.x, target.y, target.z);
  const Vec2 from = GripOf(piece);
  Feed(Type::PointerDown, from);
  Driver::Wait(0.6f);
  const Vec2 to = OnScreen(cell->GetNode()->Position());
  constexpr int kFrames = 20;
  for (int frame = 1; frame <= kFrames; ++frame) Feed(Type::PointerMove, Lerp(from, to, float(frame) / kFrames));
  Feed(Type::PointerUp, to);
  if (piece.Position != target)
    Fail("{} went to {} {} {}", line.Word(0), piece.Position.x, piece.Position.y, piece.Position.z);
}

// room select PIECE: taps a piece of the room being edited.
void TapPiece(const DriverLine& line) {
  const Vec2 at = GripOf(PieceNamed(line.Word(0)));
  Feed(Type::PointerDown, at);
  Feed(Type::PointerUp, at);
}

// room piece PIECE at X Y [Z] | fits | blocked: where the selected piece stands, and whether it may stay there.
void ExpectPiece(const DriverLine& line) {
  RoomFurniture& piece = PieceNamed(line.Word(0));
  const std::string& what = line.Word(1);
  if (what == "at") {
    const RoomPos wanted = PositionAt(line, 2);
    if (!Driver::WaitUntil([&] { return piece.Position == wanted; }))
      Fail("{} stands at {} {} {}", line.Word(0), piece.Position.x, piece.Position.y, piece.Position.z);
    return;
  }
  if (what != "fits" && what != "blocked") Fail("expect a piece at, fits or blocked");
  const bool fits = piece.CheckCells();
  if (fits != (what == "fits")) Fail("{} {}", line.Word(0), fits ? "fits" : "is blocked");
}

// room placed ID X Y [Z] | room placed no ID X Y [Z]: a piece of that item stands there, or none does.
void ExpectPlaced(const DriverLine& line) {
  const bool none = line.Word(0) == "no";
  const size_t first = none ? 1 : 0;
  const std::string& id = line.Word(first);
  const RoomPos at = PositionAt(line, first + 1);
  const auto stands = [&] {
    if (!RoomEditor::Instance) return false;
    return std::ranges::any_of(RoomEditor::Instance->FurnitureList,
                               [&](const auto& piece) { return piece->FurID == id && piece->Position == at; });
  };
  if (!Driver::WaitUntil([&] { return stands() != none; }))
    Fail("{} {} at {} {} {}", id, none ? "still stands" : "does not stand", at.x, at.y, at.z);
}

[[maybe_unused]] const bool kDormEditVerbsRegistered =
    Driver::AddVerb("room move", Move) && Driver::AddVerb("room select", TapPiece) &&
    Driver::AddVerb("room piece", ExpectPiece) && Driver::AddVerb("room placed", ExpectPlaced);

}  // namespace
}  // namespace velkars
