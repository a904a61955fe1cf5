#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class ScoutUIController;
struct ScoutBuildingData;

// The pilots' comments: one line, at random, of the dialogue row of a moment and of the aircraft whose pilot speaks.
class ScoutDialogueController : public Component {
 public:
  // Moments that the mode raises.
  enum Trigger {
    kMapOpened = 0,
    kAircraftChosen = 1,
    kFlightEnded = 2,
    kUnknownSupply = 5,
    kUnknownRare = 6,
    kUnknownReward = 7,
    kExtraction = 8,
    kKnownMonster = 9,
    kKnownOil = 10,
    kKnownFilm = 11,
    kKnownUrBox = 12,
    kKnownBox = 13,
    kShortOfOilOrFilm = 20,
    kOilHalf = 21,
    kOilThird = 22,
    kOilTenth = 23,
    kOilOut = 24,
    kTeamLost = 25,
  };

  void Init() { SetCurrentAircraft(""); }
  // An empty id picks one of the aircraft at random.
  void SetCurrentAircraft(const std::string& aircraftId);
  const std::string& CurrentAircraft() const { return currentAircraft_; }
  std::string GetDialogueContent(int trigger);
  void PlayDialogue(int trigger);
  // What a building says when the squad reaches it: -1 for nothing. Its state is 0 unknown, 1 known.
  static int BuildingTrigger(int state, const ScoutBuildingData& building);

  int aircraftIndex = -1;
  Ref<ScoutUIController> Hud;

 private:
  std::string currentAircraft_;
};

}  // namespace velkars
