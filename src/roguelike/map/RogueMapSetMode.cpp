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
constexpr float kBombShowSeconds = 2;
constexpr float kBombHeight = 1.3f;

}  // namespace

void RogueMapControl::ChangeSetMode(bool isSetMode) {
  if (MyUI && MyUI->MainUI) MyUI->MainUI->HideMainUI(isSetMode, true);
  MoveAnim.Kill();
  for (const Ref<Camera>& camera : CameraList) {
    Camera* lens = camera.Get();
    Tween::To(
        lens, [lens] { return lens->orthographicSize; }, [lens](float size) { lens->orthographicSize = size; },
        isSetMode ? kSetModeSize : kNormalSize, kZoomSeconds);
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
  OrderedMap<int, int> rest = SetRooms;
  rest.erase(room);
  CenterRoom(room, true, Callback<>(this, [this, Power, rest, room, bombs] {
               BombEffect->SetLocalPosition(GetRoomPost(room) + Vec3(0, kBombHeight, 0));
               BombEffect->SetLocalScale(0.4f);
               BombEffect->SetActive(true);
               Tween::Scale(BombEffect, 1.6f, 0.35f).OnComplete(this, [this] { BombEffect->SetActive(false); });
               AudioManager::PlayerSoundEffects("Map_bomb");
               for (Roguelike_Enemy* monster : GetRoomEnemy(room)) monster->UpdateEnemy_Bomb();
               RogueMapRoom* target = GetRoomData(room);
               if (!target) return BombEnemy(Power, rest);
               target->ShowBombDamage(bombs * Power, Callback<>(this, [this, Power, rest] { BombEnemy(Power, rest); }),
                                      kBombShowSeconds);
             }));
}

}  // namespace velkars
