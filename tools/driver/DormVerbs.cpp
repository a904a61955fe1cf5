#include "dorm/avatars/RoomAvatar.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

using Type = WindowEvent::Type;

Vec2 DormVerbsOnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

RoomAvatar& AvatarNamed(const std::string& name) {
  RoomAvatar* avatar = Driver::WaitFor(name).Get<RoomAvatar>();
  if (!avatar || !avatar->DataSet) Fail("{} is no avatar of the room", name);
  return *avatar;
}

// Where a finger lands on an avatar: her body, above the cell she stands on.
Vec2 BodyOf(const RoomAvatar& avatar) { return DormVerbsOnScreen(avatar.GetNode()->Position() + Vec3(0, 0.7f, 0)); }

// The middle of the first cell that a piece blocks.
Vec2 BlockedCellOf(const std::string& name) {
  const RoomFurniture* piece = Driver::WaitFor(name).Get<RoomFurniture>();
  if (!piece) Fail("{} is no piece of furniture", name);
  for (const Ref<CellForFurniture>& marker : piece->CellList) {
    if (!marker->Info.Blocked) continue;
    if (Ref<RoomCell> cell = CellProxy::Instance->GetCell(marker->GetCoordinate()))
      return DormVerbsOnScreen(cell->GetNode()->Position());
  }
  Fail("{} blocks no cell", name);
}

void DormVerbsFeed(Type type, Vec2 at) {
  Input::Feed({.type = type, .position = at});
  Driver::Step();
}

// room tap AVATAR
void TapAvatar(const DriverLine& line) { UiProbe::Tap(BodyOf(AvatarNamed(line.Word(0)))); }

// room drop AVATAR PIECE: holds the avatar until she is picked up, carries her over the piece and lets go.
void Drop(const DriverLine& line) {
  RoomAvatar& avatar = AvatarNamed(line.Word(0));
  // Only an avatar that stands or walks can be picked up.
  const auto free = [&] { return avatar.State == RoomAvatar::kIdle || avatar.State == RoomAvatar::kWalking; };
  if (!Driver::WaitUntil(free, 60)) Fail("{} stays busy", line.Word(0));
  const Vec2 from = BodyOf(avatar);
  DormVerbsFeed(Type::PointerDown, from);
  if (!Driver::WaitUntil([&] { return avatar.State == RoomAvatar::kHeld; }, 2))
    Fail("{} was not picked up", line.Word(0));
  const Vec2 to = BlockedCellOf(line.Word(1));
  constexpr int kFrames = 20;
  for (int frame = 1; frame <= kFrames; ++frame)
    DormVerbsFeed(Type::PointerMove, Lerp(from, to, float(frame) / kFrames));
  DormVerbsFeed(Type::PointerUp, to);
}

// room expect AVATAR idle|walking|using|talking|held: waits until she is doing that.
void ExpectAvatar(const DriverLine& line) {
  static const std::pair<std::string_view, int> kStates[] = {{"idle", RoomAvatar::kIdle},
                                                             {"walking", RoomAvatar::kWalking},
                                                             {"using", RoomAvatar::kUsing},
                                                             {"talking", RoomAvatar::kTalking},
                                                             {"held", RoomAvatar::kHeld}};
  const auto found = std::ranges::find(kStates, line.Word(1), &std::pair<std::string_view, int>::first);
  if (found == std::end(kStates)) Fail("no avatar state {}", line.Word(1));
  RoomAvatar& avatar = AvatarNamed(line.Word(0));
  if (!Driver::WaitUntil([&] { return avatar.State == found->second; }, 60))
    Fail("{} is not {} but in state {}", line.Word(0), line.Word(1), avatar.State);
}

[[maybe_unused]] const bool kDormVerbsRegistered = Driver::AddVerb("room tap", TapAvatar) &&
                                                   Driver::AddVerb("room drop", Drop) &&
                                                   Driver::AddVerb("room expect", ExpectAvatar);

}  // namespace
}  // namespace velkars
