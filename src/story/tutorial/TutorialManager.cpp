/*
 * Keeps the tutorial's progress and puts the matching step list on screen. Progress lies in
 * CurStep, saved as i_Tu, and in two masks of tips already given, one for features and one for
 * team hints. LoadFirstCheck must run before the hints are judged, or saved bits would be lost at
 * the next save. BattelOverCheck only picks and saves a feature's step, while the two checks on
 * the active stage load a list at once through LoadList.
 */
#include "story/tutorial/TutorialManager.h"

#include "app/Game.h"
#include "app/sdk/PellmarGameSdk.h"
#include "battle/core/BattleScene.h"
#include "battle/hud/BattleTitle.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Prefs.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "story/tutorial/StepList.h"

namespace velkars {
namespace {

constexpr char kTemplates[] = "Tutorial/Prefabs/";
constexpr float kWideAspect = 1.7f;
constexpr char kUnitDetailStage[] = "EVE0101110";
constexpr int kUnitDetailBit = 5, kUnitDetailStep = 20800;

// A step list that a stage calls for, with its step number or its bit.
struct StageList {
  std::string_view eventId, name;
  int number;
};
// Numbers here must not be below kFirstScriptedStep, since LeaveScriptedBattle tells these battles
// by that bound.
constexpr StageList kScriptedBattles[] = {
    {"TVE010101", "FakerBattle_A", 10100},     {"TVE010103", "FakerBattle_B", 10200},
    {"TVE010105", "FakerBattle_C", 10300},     {"EVE0101104", "FakerBattle_QZZ", 20100},
    {"EVE0101106", "FakerBattle_JJC", 20200},  {"EVE0101108", "FakerBattle_FWX", 20300},
    {"EVE0102101", "FakerBattle_CYYS", 20400}, {"EVE0102103", "FakerBattle_HZJ", 20500},
    {"EVE0102105", "FakerBattle_GJJ", 20600},  {"EVE0102108", "FakerBattle_FKP", 20700},
};
// Here number is a bit of FirstSelectTeam, not a step, so it must be unique and fit a 32-bit mask.
constexpr StageList kTeamHints[] = {
    {"EVE0101108", "BianDui_EnemyInfo", 1},
    {"EVE0100105", "BianDui_RuoDian", 2},
    {"EVE0102101", "BianDui_KongZhan", 3},
    {"EVE0102105", "BianDui_DanZhong", 4},
    {kUnitDetailStage, "Battle_MoreInfo", kUnitDetailBit},
};

// A feature's tutorial, which starts once its stage is cleared.
struct FeatureTutorial {
  int bit;
  const char* eventId;
  int step;
};
constexpr FeatureTutorial kEarlyFeatures[] = {{17, "EVE0101104", 900}, {3, "EVE0101105", 100}};
// The order is the priority: BattelOverCheck takes the first one due and leaves the rest for later
// battles.
constexpr FeatureTutorial kLaterFeatures[] = {
    {5, "EVE0101107", 200}, {7, "EVE0101108", 400},  {8, "EVE0103107", 500},  {10, "EVE0103108", 520},
    {9, "EVE0103102", 550}, {14, "EVE0104105", 800}, {15, "EVE0102110", 850},
};
constexpr FeatureTutorial kMopUp{12, "EVE0103105", 600};

template <size_t Count>
const StageList* OfActiveStage(const StageList (&lists)[Count]) {
  const auto found = std::ranges::find(lists, Model().ActiveStageData()->ActiveEventID, &StageList::eventId);
  return found == std::end(lists) ? nullptr : found;
}

void Save(const char* key, int value) {
  // The local copy is written too because StoredMask reads it back, so the next check sees the new
  // bits without waiting for a reply.
  Model().PlayerData()->putPlayerData(key, std::to_string(value));
  NotificationHandler::Send("UpdatePlayerData", {key, std::to_string(value)});
}

int StoredMask(const char* key) {
  const std::vector<uint32_t> words = ParseWords(Model().PlayerData()->getPlayerData(key));
  // Only the first word counts. A player with nothing saved gets 0, which means no tip given yet.
  return words.empty() ? 0 : static_cast<int>(words.front());
}

}  // namespace

void TutorialManager::Bind(Binder& bind) {
  BIND(bind, MyCanvasScaler, EventMask, BackGround_Black, StepRoot, UseTutorial);
}

void TutorialManager::OnWake() {
  Instance = this;
  // CurStep is static and would otherwise keep its value from an earlier instance.
  CurStep = kNoStep;
  UseTutorial = UseTutorial && AppSettings::GetBool("useTutorial", true);
  if (!UseTutorial) SetInTutorial(false);
  // A 16:9 screen, about 1.78, gives 1; a 4:3 screen, about 1.33, gives 0.
  CurScenehWidthOrHeight = ScreenAspect() > kWideAspect ? 1 : 0;
  ChangeCanvasMathc(CurScenehWidthOrHeight);
}

void TutorialManager::SetInTutorial(bool isIn) { Prefs::SetInt("isInTutorial", isIn); }

void TutorialManager::SaveStep(int step) { Save("i_Tu", step); }

bool TutorialManager::IsCleared(const std::string& eventId) {
  const auto* stage = Model().CampaignData()->GetBatEvent(eventId);
  return stage && stage->State == CampaignEvent::kCleared;
}

void TutorialManager::ResetBattleSetting() {
  BattleTitle::AutoModeState = BattleTitle::kAutoOff;
  // isBattleAutoMode becomes 1 while auto mode is switched off, so do not read 1 as "on".
  for (const char* key : {"isBattleAutoMode", "OldSelectTeam"}) Prefs::SetInt(key, 1);
  for (const char* key : {"QuickAnimMode", "QuickStartBattle", "CloseAnimMode", "ControllerMode"})
    Prefs::SetInt(key, 0);
}

void TutorialManager::LoadFirstCheck() {
  FirstSelectTeam = StoredMask("i_FT_ST");
  GameManager::Instance->FirstCheck = ParseWords(Model().PlayerData()->getPlayerData("i_FC"));
  Triggers.MainEventStep = ParseWords(Model().PlayerData()->getPlayerData("i_MES"));
}

void TutorialManager::ChangeCanvasMathc(float value) {
  MyCanvasScaler->match = value;
  MyCanvasScaler->Fit();
}

void TutorialManager::Finish() {
  SetInTutorial(false);
  // Saving kNoStep as well means that the next login finds nothing to resume.
  MoveToStep(kNoStep);
}

void TutorialManager::Over() {
  EventMask->SetActive(false);
  Finish();
  PellmarGameSdk::ReportEvent("TutorialComplete");
}

void TutorialManager::BattleOverChange() {
  CloseList();
  NotificationHandler::Send("ChangeMainScene");
}

void TutorialManager::AutoLogout() {
  // Story callbacks test isActive when they run, so clearing it keeps a story that ends after the
  // logout from opening a step.
  isActive = false;
  CloseList();
  EventMask->SetActive(false);
  ShowBackGround_Black(false);
}

void TutorialManager::BattelOverCheck(bool isOldUser) {
  if (!isActive || isOldUser) return;
  const int before = StoredMask("i_FT_M");
  int FirstTipMission = before;
  const auto fire = [&](const FeatureTutorial& feature) {
    if (FirstTipMission >> feature.bit & 1 || !IsCleared(feature.eventId)) return false;
    // The bit marks a tutorial as started, not as completed. Resuming one is left to the saved
    // step.
    FirstTipMission |= 1 << feature.bit;
    CurStep = feature.step;
    return true;
  };
  // Both early features are tried, and the later hit sets CurStep. With both due and an empty
  // mask, the mask becomes 131072 + 8 = 131080 and CurStep is 100.
  std::ranges::for_each(kEarlyFeatures, fire);
  for (const FeatureTutorial& feature : kLaterFeatures) {
    if (FirstTipMission == before) fire(feature);
  }
  // This one is tried even when another feature has fired, and its step, 600, is then the one
  // saved.
  fire(kMopUp);
  if (FirstTipMission == before) return;
  SetInTutorial(true);
  SaveStep(CurStep);
  Save("i_FT_M", FirstTipMission);
}

void TutorialManager::FakerBattleCheck() {
  // This stage's list is shown once and needs the bit that the hint check keeps; the battles in
  // the table have no such bit.
  if (Model().ActiveStageData()->ActiveEventID == kUnitDetailStage) return MapSceneTeamSelectOrInBattleCheck(true);
  const StageList* battle = OfActiveStage(kScriptedBattles);
  if (!battle || !LoadList(battle->name)) return;
  Prefs::SetInt("ControllerMode", 0);
  SetInTutorial(true);
  // The step is not saved, so i_Tu still holds the main tutorial's progress if the player quits
  // during the battle.
  CurStep = battle->number;
}

void TutorialManager::LeaveScriptedBattle() {
  // Main tutorial steps and kNoStep, 999, lie below the bound and stay untouched.
  if (CurStep < kFirstScriptedStep) return;
  CurStep = kNoStep;
  EventMask->SetActive(false);
}

void TutorialManager::MapSceneTeamSelectOrInBattleCheck(bool isBattle) {
  const StageList* hint = OfActiveStage(kTeamHints);
  if (!isActive || !hint || FirstSelectTeam >> hint->number & 1) return;
  if (hint->number != kUnitDetailBit) {
    LoadHint(hint->name);
  } else if (!isBattle) {
    // Leaving before the bit is set keeps the tip for the battle when the player only opens the
    // team set-up.
    return;
  } else if (LoadList(hint->name)) {
    Prefs::SetInt("ControllerMode", 0);
    Prefs::SetInt("isBattleAutoMode", 1);
    BattleScene::Instance->TitleInfo->CloseAuto();
    SetInTutorial(true);
    CurStep = kUnitDetailStep;
  }
  // The bit is set even when the list was absent, so it is not looked up again. Hint 3 adds 8 to
  // the mask.
  FirstSelectTeam |= 1 << hint->number;
  Save("i_FT_ST", FirstSelectTeam);
}

bool TutorialManager::LoadList(std::string_view name) {
  if (CurStepList) CurStepList->OverStepList(false);
  // "Quest" becomes "Tutorial/Prefabs/Tutorial_Quest".
  const Template list = Template::Find(fmt::format("{}Tutorial_{}", kTemplates, name));
  EventMask->SetActive(static_cast<bool>(list));
  if (list) CurStepList = list.Instantiate<StepList>(StepRoot);
  return static_cast<bool>(list);
}

void TutorialManager::LoadStretch(std::string_view name, int firstIndex, float delay) {
  // Without this a missing list would hold the player at the same step on each return home.
  if (!LoadList(name)) return Finish();
  SetInTutorial(true);
  OpenStep(firstIndex, delay);
}

void TutorialManager::LoadHint(std::string_view name, float delay) {
  // CurStep and isInTutorial stay as they are, so a hint does not disturb the main tutorial.
  if (LoadList(name)) OpenStep(0, delay);
}

void TutorialManager::OpenStep(int index, float delay) {
  // Without a list this does nothing, so scene handlers may call it without checking first.
  if (CurStepList) CurStepList->Open(index, delay);
}

void TutorialManager::CloseList() {
  if (CurStepList) CurStepList->OverStepList(true);
}

REGISTER_COMPONENT(TutorialManager);

}  // namespace velkars
