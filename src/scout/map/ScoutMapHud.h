#pragma once

#include "engine/scene/Ref.h"

namespace velkars {

class Node;
class ScoutBuilding;
class ScoutBuildingUIController;
class ScoutPlayerUIController;

// The aircraft that the HUD is previewing or flying; the map's touch input reads it.
enum class UIOperateType { Other = 0, Scout1 = 1, Scout2 = 2, Scout3 = 3 };

// The map's HUD, as the map's controllers see it: the scene's HUD panel implements it and hands itself to
// `ScoutMapController::SetHud`.
class ScoutMapHud {
 public:
  virtual ~ScoutMapHud() = default;

  virtual UIOperateType GetUIOpType() const = 0;
  virtual void SetUIOpType(UIOperateType type) = 0;
  // Whether the HUD's buttons take touches (off while the map is dragged or an aircraft flies).
  virtual void SetRaycaseTarget(bool on) = 0;
  virtual void SetTopMask(bool on) = 0;
  // Whether the HUD's root takes input at all (off while the squad walks).
  virtual void SetRootInput(bool on) = 0;
  virtual void SetBtnConfirmActive(bool active) = 0;
  // Over the destination marker.
  virtual void SetBtnConfirmPos() = 0;

  // Fills the HUD from the run, when the map opens.
  virtual void SetData() = 0;
  virtual void SetTopBar() = 0;
  virtual void SetTxtOil(int oil) = 0;
  virtual void SetProcessBar(float ratio) = 0;
  virtual void SetTeamData() = 0;
  virtual void SetTeamZero() = 0;
  virtual void SetKnapsack() = 0;
  virtual void SetMinimap_ZeperlinLocalPos() = 0;
  virtual void SetMinimap_CamViewPos() = 0;

  // The pilots' lines: by condition, and on contact with a building.
  virtual void PlayDialogue(int condition) = 0;
  virtual void ConfirmWhichDialogue2Play(const ScoutBuilding& building) = 0;

  // The canvas that markers are placed on, and the HUD's building markers and squad display (their templates are
  // "Prefabs/ScoutScene/ScoutBuildingUI" and "Prefabs/ScoutScene/ScoutPlayerUI").
  virtual Node* UiCanvas() = 0;
  virtual Ref<ScoutBuildingUIController> BuildingUI() = 0;
  virtual Ref<ScoutPlayerUIController> PlayerUI() = 0;
};

}  // namespace velkars
