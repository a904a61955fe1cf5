/*
 * Switches the map between its normal view and the wider one of the set modes, and plays bombs
 * room by room. Both mode switches go through ZoomCameras, which replaces a zoom still running,
 * while the train mode also slides the camera root and changes the rooms' edit mode. BombEnemy
 * calls itself from the callbacks of the camera move and the damage display, with one room fewer
 * each time, and lifts EventMask when no room is left.
 */
#include "app/Game.h"
#include "engine/render/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "resources/audio/AudioManager.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"

namespace velkars {

namespace {

constexpr float kSetModeSize = 5, kNormalSize = 3.6f, kZoomSeconds = 0.5f;
constexpr float kTrainShift = 1.8f;  // The train-line screens stand on the left.
constexpr float kBombShowSeconds = 2;
constexpr float kBombHeight = 1.3f;

}  // namespace

void RogueMapControl::ChangeSetMode(bool isSetMode) {
  if (MyUI && MyUI->MainUI) MyUI->MainUI->HideMainUI(isSetMode, true);
  ZoomCameras(isSetMode);
  MoveAnim.Kill();
}

void RogueMapControl::ChangeSetTrainMode(bool isSet) {
  if (MyUI && MyUI->MainUI) MyUI->MainUI->HideMainUI(isSet, false);
  for (const Ref<RoguelikePoint>& point : MapDataList) {
    if (auto room = point.As<RogueMapRoom>()) room->ChangeEditMode(isSet ? 1 : 0);
  }
  ZoomCameras(isSet);
  MoveAnim.Kill();
  // The shift is relative to where the root stands, so switching on and off must come in pairs:
  // from x = 2 it goes to 3.8 and back to 2.
  MoveAnim =
      Tween::LocalMoveX(CameraRoot, CameraRoot->LocalPosition().x + (isSet ? kTrainShift : -kTrainShift), kZoomSeconds);
}

void RogueMapControl::ZoomCameras(bool wide) {
  Anim_ChangeCamera.Kill();
  Anim_ChangeCamera = Tween::Sequence(this);
  for (const Ref<Camera>& camera : CameraList) {
    Camera* lens = camera.Get();
    // Each tween is inserted at time 0, so the cameras zoom together in half a second instead of
    // one after another.
    Anim_ChangeCamera.Insert(
        0, Tween::To(
               lens, [lens] { return lens->orthographicSize; }, [lens](float size) { lens->orthographicSize = size; },
               wide ? kSetModeSize : kNormalSize, kZoomSeconds));
  }
}

// One room at a time: the camera goes there, the bomb goes off, its monsters fall, and the next room follows.
void RogueMapControl::BombEnemy(int Power, OrderedMap<int, int> SetRooms) {
  if (SetRooms.empty()) {
    UpdateEnemy(false);
    EventMask->SetActive(false);
    if (!MyUI) return;
    MyUI->UpdateUI(false);
    if (const std::shared_ptr<RoguelikeSettlement> loot = Model().RoguelikeData()->BattleBombGet) {
      MyUI->MyEnemyGet()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, {}, loot);
    }
    return;
  }
  EventMask->SetActive(true);
  const int room = SetRooms.begin()->first;
  const int bombs = SetRooms.begin()->second;
  // The callbacks carry their own copy of the remaining rooms. With Power 3 and rooms {12: 2, 30:
  // 1}, room 12 shows 6, then room 30 shows 3, and the empty map ends the chain.
  OrderedMap<int, int> rest = SetRooms;
  rest.erase(room);
  CenterRoom(room, true, Callback<>(this, [this, Power, rest, room, bombs] {
               ExplodeEffect->SetLocalPosition(GetRoomPost(room) + Vec3(0, kBombHeight, 0));
               ExplodeEffect->SetLocalScale(0.4f);
               ExplodeEffect->SetActive(true);
               Tween::Scale(ExplodeEffect, 1.6f, 0.35f).OnComplete(this, [this] { ExplodeEffect->SetActive(false); });
               AudioManager::PlayerSoundEffects("Map_bomb");
               for (Roguelike_Enemy* monster : GetRoomEnemy(room)) monster->UpdateEnemy_Bomb();
               Ref<RogueMapRoom> target = GetRoomData(room);
               // A room that can't be found shows no damage, so the chain is continued here;
               // otherwise EventMask would stay on.
               if (!target) return BombEnemy(Power, rest);
               target->ShowBombDamage(bombs * Power, Callback<>(this, [this, Power, rest] { BombEnemy(Power, rest); }),
                                      kBombShowSeconds);
             }));
}

}  // namespace velkars
