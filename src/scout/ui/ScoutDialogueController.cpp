/*
 * Chooses one line for a trigger and passes it, with the matching pilot's picture, to the HUD. The
 * current aircraft id picks one of three line lists in the trigger's row, and that lookup also
 * sets aircraftIndex, which PlayDialogue then uses for the sound and the picture. The aircraft
 * therefore has to be set before a line is asked for.
 */
#include "scout/ui/ScoutDialogueController.h"

#include "app/Game.h"
#include "engine/core/Random.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ui/ScoutUIController.h"

namespace velkars {

REGISTER_COMPONENT(ScoutDialogueController);

void ScoutDialogueController::SetCurrentAircraft(const std::string& aircraftId) {
  currentAircraft_ = aircraftId;
  if (!aircraftId.empty()) return;
  const auto& aircraft = Model().ScoutData()->ScoutAirCraftDic;
  // With no aircraft loaded the id stays empty, and GetDialogueContent then has no list to draw
  // from.
  if (aircraft.empty()) return;
  const int at = Random::Shared().Range(0, static_cast<int>(aircraft.size()));
  currentAircraft_ = std::next(aircraft.begin(), at)->first;
}

// Rows are taken by position: the table lists one row a trigger, from 0 up, without gaps.
std::string ScoutDialogueController::GetDialogueContent(int trigger) {
  const auto& rows = Model().ScoutData()->ScoutDialogueDic;
  if (trigger < 0 || trigger >= static_cast<int>(rows.size())) return "";
  const ScoutDialogueData& row = *std::next(rows.begin(), trigger)->second;
  const std::vector<std::string>* lines = nullptr;
  if (currentAircraft_ == "ac1") {
    lines = &row.Dia_ac1s;
    aircraftIndex = 0;
  } else if (currentAircraft_ == "ac2") {
    lines = &row.Dia_ac2s;
    aircraftIndex = 1;
  } else if (currentAircraft_ == "ac3") {
    lines = &row.Dia_ac3s;
    aircraftIndex = 2;
  } else {
    aircraftIndex = -1;
    return "";
  }
  if (lines->empty()) return "";
  return (*lines)[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(lines->size())))];
}

void ScoutDialogueController::PlayDialogue(int trigger) {
  const std::string line = GetDialogueContent(trigger);
  if (line.empty()) return Log::Debug("对话配置有误！");
  // Sound numbers start at 1, so aircraftIndex 0 plays Search_1_1End. This comes before the Hud
  // test, so the sound needs no HUD.
  if (trigger == kMapOpened) AudioManager::PlayerSoundEffects(fmt::format("Search_{}_1End", aircraftIndex + 1));
  if (!Hud) return;
  Hud->SetImgChar(aircraftIndex);
  Hud->SetDia(line);
  // The HUD receives the pilot and line before this test, even while the player keeps the pilot
  // closed.
  if (Hud->IsManualCharClose) return;
  Hud->ShowImgChar();
  if (!Hud->IsManualDiaClose) Hud->ShowDia();
}

int ScoutDialogueController::BuildingTrigger(int state, const ScoutBuildingData& building) {
  constexpr int kReward = 1, kRare = 2, kSupply = 3, kEvacuation = 4;
  if (state == 0) {
    switch (building.BuildType) {
      case kReward:
        return kUnknownReward;
      case kRare:
        return kUnknownRare;
      case kSupply:
        return kUnknownSupply;
      case kEvacuation:
        return kExtraction;
      default:
        return -1;
    }
  }
  if (state != 1) return -1;
  if (building.BuildType == kEvacuation) return kExtraction;
  // Order decides when several fields are filled: a monster wins over a resource pool, and a pool
  // over a box. A pool with both OilNum 1 and FilmNum 1 speaks of oil.
  if (!building.MonId.empty()) return kKnownMonster;
  if (!building.ResourcePool.empty()) {
    if (building.OilNum >= 1) return kKnownOil;
    return building.FilmNum >= 1 ? kKnownFilm : -1;
  }
  if (!building.BoxSkin.empty()) return building.BoxSkin == "UR" ? kKnownUrBox : kKnownBox;
  return -1;
}

}  // namespace velkars
