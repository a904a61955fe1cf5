// The map control's monsters and the monsters' phase of a round.
#include <algorithm>

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/map/RoguelikeSceneObject.h"

namespace velkars {
namespace {

// Seconds that the tour of new monsters rests on each one.
constexpr float kTourPause = 2.0f;
// The run's first-visit help pages: the monsters, the rooms, the resource rooms.
constexpr int kMonstersHelp = 11, kRoomsHelp = 19, kResourceHelp = 20;

}  // namespace

// Higher statuses count as 2, and a BossIndex outside the grid, such as -1, gives 0.
int RogueMapControl::BossRoomStatus() const {
  if (BossIndex < 0 || BossIndex >= static_cast<int>(CurMapData.size())) return 0;
  return std::clamp(CurMapData[BossIndex], 0, 2);
}

// Drops the first three characters of each id and puts a pair in string order, so both spellings
// of a pair give one name: "30045,30012" and "30012,30045" both become "Enemy_12#45". A single
// "30045" gives "Enemy_45"; an empty text or more than two ids give no name.
std::optional<std::string> RogueMapControl::GetBossSkinID(const std::string& BossSkin) {
  if (BossSkin.empty()) return std::nullopt;
  const std::vector<std::string> parts = Split(BossSkin, ',');
  const auto tail = [](const std::string& id) { return id.size() > 3 ? id.substr(3) : std::string(); };
  if (parts.size() == 1) return "Enemy_" + tail(parts[0]);
  if (parts.size() != 2) return std::nullopt;
  const auto [first, second] = std::minmax(parts[0], parts[1]);
  return "Enemy_" + tail(first) + "#" + tail(second);
}

// Refreshes the views already known and takes one from the pool for each new monster, rebuilding
// HaveEnemyRoomList on the way. UpdatePost matters only for known views, since a new one is placed
// in any case.
void RogueMapControl::UpdateEnemy(bool UpdatePost) {
  if (!RogueEnemyDic) RogueEnemyDic.emplace();
  HaveEnemyRoomList.clear();
  for (const auto& [id, monster] : RogueData().UserRoguelikeMonsterDic) {
    const bool dead = monster->State == UserRoguelikeMonster::DEAD_STATE;
    if (const Ref<Roguelike_Enemy>* known = RogueEnemyDic->Find(id)) {
      if (Roguelike_Enemy* view = known->Get()) {
        view->UpdateEnemy();
        HaveEnemyRoomList.push_back(monster->RoomIndex);
        if (UpdatePost) view->SetPost();
      } else if (!dead) {
        Log::Error("奇怪？有怪没有死却没了资源。。。");
      }
      continue;
    }
    if (dead && !monster->DisplayFlag) {
      // The null entry marks the monster as known, so later passes do not build a view for it.
      // Readers of RogueEnemyDic therefore have to test each view.
      RogueEnemyDic->Set(id, nullptr);
      continue;
    }
    // The pool keeps its first view as the pattern of the next.
    if (Buffer_Enemy->ChildCount() <= 1) Buffer_Enemy->Child(0)->Clone(Buffer_Enemy)->SetName("Enemy");
    // Taking the last child leaves the pattern at index 0.
    Node* taken = Buffer_Enemy->Child(Buffer_Enemy->ChildCount() - 1);
    taken->SetName("Enemy_" + id);
    taken->SetParent(MapRoot);
    taken->SetAsFirstSibling();
    taken->SetActive(true);
    auto* view = taken->Require<Roguelike_Enemy>();
    view->CreateEnemy(id);
    view->SetPost();
    HaveEnemyRoomList.push_back(monster->RoomIndex);
    RogueEnemyDic->Set(id, view);
  }
}

// Goes by the room the view stands in, whereas CheckRoomInEnemy goes by the room in the monster's
// record.
std::vector<Roguelike_Enemy*> RogueMapControl::GetRoomEnemy(int index) const {
  std::vector<Roguelike_Enemy*> standing;
  if (!RogueEnemyDic) return standing;
  for (const auto& [id, view] : *RogueEnemyDic) {
    if (view && view->CurRoomIndex == index) standing.push_back(view.Get());
  }
  return standing;
}

// Starts one monster per call and returns. OnMonstersMoved calls it again for the next, and
// RoundOver follows once nobody can act. Despite its name, CheckRunOver answers true for a monster
// that still can.
void RogueMapControl::CheckEnemyRun() {
  EventMask->SetActive(true);
  std::vector<Roguelike_Enemy*> waiting;
  if (RogueEnemyDic) {
    for (const auto& [id, view] : *RogueEnemyDic) {
      if (view) waiting.push_back(view.Get());
    }
  }
  // Turns follow the record's Index; the stable sort keeps dictionary order among equals.
  std::ranges::stable_sort(waiting, {}, [](const Roguelike_Enemy* view) { return view->MonsterInfo->Index; });
  for (Roguelike_Enemy* view : waiting) {
    if (!view->CheckRunOver()) continue;
    // The close-up follows the monster whose turn it is.
    if (MySceneObject) MySceneObject->ShowSceneObject(view->UseSkin);
    return view->RunEnemyAI();
  }
  RoundOver();
}

void RogueMapControl::ShowCreateEnemy() {
  // A tour still under way is stopped first, so two never steer the camera together.
  tour_.Stop();
  tour_ = StartRoutine(
      [this]() -> Routine {
        bool toured = false;
        if (RogueEnemyDic) {
          for (const auto& [id, view] : *RogueEnemyDic) {
            if (!view || !view->MonsterInfo->DisplayFlag) continue;
            const int state = view->MonsterInfo->State;
            if (state == UserRoguelikeMonster::DEAD_STATE || state == UserRoguelikeMonster::BOSS_INIT) continue;
            // The callback holds its own Ref and tests it, since the view may be gone by the time
            // it runs.
            Ref<Roguelike_Enemy> shown = view;
            CenterRoom(view->MonsterInfo->RoomIndex, true, Callback<>(this, [this, shown] {
                         if (!shown) return;
                         shown->ShowEnemy();
                         if (Ref<RogueMapRoom> room = GetRoomData(shown->CurRoomIndex))
                           room->CheckEnemyStatus(-1, false);
                       }));
            toured = true;
            co_await Seconds(kTourPause);
          }
        }
        // The input mask comes off only after the last pause; with nothing to show, the routine
        // gets here without waiting.
        EventMask->SetActive(false);
        MyUI->UpdateUI(false);
        // A page opened here sets ShowPPT, which makes CheckCubePPT return at once.
        if (toured && !ShowPPT) ShowPPT = Story().CheckFirstInScene(kMonstersHelp);
        CheckCubePPT();
      },
      "RogueMapTour");
}

// The help about rooms: first the page on normal and resource rooms, then the one on resource rooms alone.
void RogueMapControl::CheckCubePPT() {
  if (ShowPPT) return;
  const auto opened = [this](int type) { return std::ranges::find(OpenRoomType, type) != OpenRoomType.end(); };
  int page = -1;
  // While this first check holds, the resource page is not considered, even if no fitting room is
  // open yet.
  if (Story().CheckFirstUnLock(kRoomsHelp)) {
    if (opened(Room_Normal) || opened(Room_Res)) page = kRoomsHelp;
  } else if (Story().CheckFirstUnLock(kResourceHelp) && opened(Room_Res)) {
    page = kResourceHelp;
  }
  if (page >= 0) ShowPPT = Story().CheckFirstInScene(page);
}

}  // namespace velkars
