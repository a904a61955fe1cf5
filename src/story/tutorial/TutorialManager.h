#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "story/tutorial/StoryTriggers.h"

namespace velkars {

class Canvas;
class StepList;

// Owns the player's tutorial progress and the tutorial's layers: step list, mask and black layer.
class TutorialManager : public Component {
 public:
  static constexpr int kNoStep = 999;
  static constexpr int kFirstScriptedStep = 10100;

  static inline Ref<TutorialManager> Instance;
  static inline int CurStep = kNoStep;

  static void SetInTutorial(bool isIn);
  static void SaveStep(int step);
  static void MoveToStep(int step) { SaveStep(CurStep = step); }
  static bool IsCleared(const std::string& eventId);
  static void ResetBattleSetting();

  void LoadFirstCheck();
  void ChangeCanvasMathc(float value);
  void ShowBackGround_Black(bool isShow) { BackGround_Black->SetActive(isShow); }
  // Ends a stretch of the main tutorial and leaves its list open.
  void Finish();
  void Over();
  void BattleOverChange();
  void AutoLogout();
  void BattelOverCheck(bool isOldUser);
  void FakerBattleCheck();
  void LeaveScriptedBattle();
  void MapSceneTeamSelectOrInBattleCheck(bool isBattle);

  // Replaces the current list by "Tutorial_<name>" and raises the mask. False, with the mask down, when it is absent.
  bool LoadList(std::string_view name);
  // The list of a saved step. One that is absent finishes its stretch.
  void LoadStretch(std::string_view name, int firstIndex = 0, float delay = 1.5f);
  void LoadHint(std::string_view name, float delay = 0);
  void OpenStep(int index, float delay);
  // Ends the current list for good, if there is one.
  void CloseList();

  bool UseTutorial = true;
  bool isActive = false;
  Ref<Node> EventMask;
  Ref<StepList> CurStepList;
  int FirstSelectTeam = 0;
  float CurScenehWidthOrHeight = 0;
  StoryTriggers Triggers;

 private:
  void Bind(Binder& bind) override;
  void OnWake() override;

  Ref<Canvas> MyCanvasScaler;
  Ref<Node> BackGround_Black, StepRoot;
};

}  // namespace velkars
