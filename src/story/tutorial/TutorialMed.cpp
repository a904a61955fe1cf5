/*
 * Drives the tutorial as a state machine over TutorialManager::CurStep, fed by notifications. A
 * login restores the saved step, coming home loads that step's list, entering further scenes opens
 * single steps of it, and server replies move CurStep on. Opening needs a list loaded earlier,
 * usually at home, and the indexes passed to Open count within that list. Some moves are saved and
 * others stay in memory, which decides where a player who quits takes up again. Most handlers do
 * nothing until the login has set isActive.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/scene/SceneRoot.h"
#include "app/sdk/PellmarGameSdk.h"
#include "battle/core/BattleScene.h"
#include "battle/hud/BattleTitle.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "engine/device/Prefs.h"
#include "model/GameDataCache.h"
#include "model/battle/TeamDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "story/help/HelpSlides.h"
#include "story/player/AVGManager.h"
#include "story/tutorial/StepList.h"
#include "story/tutorial/TutorialManager.h"

namespace velkars {
namespace {

constexpr int kNoStep = TutorialManager::kNoStep;
constexpr char kFirstStage[] = "EVE0101101", kSecondStage[] = "EVE0101102";
constexpr size_t kGuidedTeamSize = 3;
// Steps that a login can pick up. 2, 3, 21 and 22 are left out because they exist only in memory
// during a battle; after a restart the last saved step counts.
constexpr int kResumedSteps[] = {1,   10,  20,  30,  40,  100, 150, 200, 300, 400, 500,
                                 520, 550, 600, 700, 800, 850, 860, 865, 900, 901};
// Steps 1 and 700 can be resumed but have no list here: OnHome sends 1 straight into a battle, and
// 700 acts in the input phase. 850, 860 and 865 share a list and start it from index 0.
const std::map<int, std::string_view> kHomeLists = {
    {10, "Battle_B"},  {20, "Battle_B"},    {30, "Quest"},          {40, "ChouKa"},    {100, "JinTiGuan"},
    {150, "RiChang"},  {200, "JiTiGaiZao"}, {300, "JiNengShengJi"}, {400, "ZhiYe"},    {500, "ZhuBan"},
    {520, "ZhenCha"},  {550, "HuoChe"},     {600, "GuaJi"},         {800, "KuoZhang"}, {850, "ZhuCheng"},
    {860, "ZhuCheng"}, {865, "ZhuCheng"},   {900, "Xiuli"},         {901, "DingDan"},
};

// What a step does when a battle's input phase begins.
struct InputPhase {
  int index;
  float delay = 0.5f;
  int nextStep = kNoStep;
  int helpPage = -1;
};
// From step 1 the first input phase opens index 0 and moves to 2, the second opens index 12 and
// moves to 3, and the third finds no entry and does nothing. An entry without nextStep drops to
// kNoStep after its one opening.
const std::map<int, InputPhase> kInputPhases = {
    {1, {0, 1.5f, 2}},
    {2, {12, 1.5f, 3}},
    {10, {10, 1.5f, 21}},
    {20, {10, 1.5f, 21}},
    {21, {23, 0.5f, 22}},
    {700, {0}},
    {10100, {.index = 0, .nextStep = 10101}},
    {10101, {5}},
    {10200, {0}},
    {10300, {0}},
    {20100, {.index = 0, .helpPage = 10}},
    {20200, {.index = 0, .helpPage = 11}},
    {20300, {0}},
    {20400, {.index = 0, .nextStep = 20401}},
    {20401, {.index = 6, .helpPage = 15}},
    {20500, {0}},
    {20600, {0}},
    {20700, {0}},
    {20800, {0}},
};

// TutorialManager must have woken before this is called, which includes the construction of the
// mediator below.
TutorialManager& TutorialMedTutorial() { return *TutorialManager::Instance; }

template <class... Steps>
bool IsAt(Steps... steps) {
  return ((TutorialManager::CurStep == steps) || ...);
}

void Open(int index, float delay = 0.5f) { TutorialMedTutorial().OpenStep(index, delay); }

void Play(const std::string& storyId, std::function<void()> afterwards) {
  AVGManager::Instance->LoadAVG(storyId, [afterwards](const std::string&) {
    if (TutorialMedTutorial().isActive) afterwards();
  });
}

void EndStretch() {
  // Finish alone would leave the last message on the screen.
  TutorialMedTutorial().CloseList();
  TutorialMedTutorial().Finish();
}

bool IsScriptedBattle() { return BattleScene::CheckFakerBattle(Model().ActiveStageData()->ActiveEventID, false); }

void ResumeStoredStep() {
  TutorialMedTutorial().isActive = true;
  TutorialMedTutorial().LoadFirstCheck();
  const std::string stored = Model().PlayerData()->getPlayerData("i_Tu");
  if (stored == "1" || stored == "10" || stored == "15" || stored == "20") TutorialManager::ResetBattleSetting();
  // The black layer covers the way from login through the first story to the first battle, where
  // OnBattleScene takes it down.
  if (stored == "1") TutorialMedTutorial().ShowBackGround_Black(true);
  // The comparison is between texts, so an empty or unknown value matches nothing and becomes
  // kNoStep instead of some number.
  const auto step = std::ranges::find(kResumedSteps, stored, [](int known) { return std::to_string(known); });
  TutorialManager::CurStep = step == std::end(kResumedSteps) ? kNoStep : *step;
  TutorialManager::SetInTutorial(!IsAt(kNoStep));
  if (IsAt(kNoStep) && Prefs::GetInt("isBattleAutoMode") == 0) Prefs::SetInt("isBattleAutoMode", 1);
}

void OnLogin(const Notification& note) {
  if (note.Text() != "1") return;
  const int token = Model().PlayerData()->InitToken;
  // Token 0 resumes the saved progress, 1 and 3 play the opening story, and other values start
  // nothing.
  if (token == 0) return ResumeStoredStep();
  if (token != 1 && token != 3) return;
  // As the tutorial's battle settings, but the way of control is the player's.
  BattleTitle::AutoModeState = BattleTitle::kAutoOff;
  for (const char* key : {"OldSelectTeam", "isBattleAutoMode"}) Prefs::SetInt(key, 1);
  for (const char* key : {"QuickAnimMode", "QuickStartBattle", "CloseAnimMode"}) Prefs::SetInt(key, 0);
  TutorialMedTutorial().ShowBackGround_Black(true);
  // Play is not used here: this path does not set isActive, and without it Play would drop the
  // callback and leave the screen black.
  AVGManager::Instance->LoadAVG("Scenario_00_00A",
                                [](const std::string&) { TutorialMedTutorial().ShowBackGround_Black(false); });
  PellmarGameSdk::ReportEvent("TutorialBegin");
}

void OnHome() {
  if (IsAt(1)) {
    TutorialMedTutorial().ShowBackGround_Black(true);
    return Play("Scenario_00_00B", [] {
      // The active stage is set before the request because later handlers, such as the scripted
      // battle check, read it from there.
      Model().ActiveStageData()->ActiveEventID = kFirstStage;
      NotificationHandler::Send("Battle", {kFirstStage, 1});
    });
  }
  // Auto mode may still be on from the first battle.
  if (IsAt(10, 20)) TutorialManager::ResetBattleSetting();
  // A cleared second stage is not guided again. The step becomes 30, so the code below loads
  // "Quest" with the usual delay of 1.5.
  if (IsAt(10, 20) && TutorialManager::IsCleared(kSecondStage)) TutorialManager::MoveToStep(30);
  // With a mop-up count of 0 the stretch ends here, before its list is loaded.
  if (IsAt(600) && Model().CampaignData()->GetCampaignMopupNum()[0] == 0) {
    TutorialMedTutorial().EventMask->SetActive(false);
    return EndStretch();
  }
  if (!kHomeLists.contains(TutorialManager::CurStep)) return;
  // The second battle's list comes up sooner than the others.
  const float delay = IsAt(10, 20) ? 1 : 1.5f;
  TutorialMedTutorial().LoadStretch(kHomeLists.at(TutorialManager::CurStep), 0, delay);
}

void OnBattleScene() {
  if (IsAt(1)) {
    TutorialMedTutorial().ShowBackGround_Black(false);
    // isInTutorial follows the result, so it stays off when the list is absent.
    TutorialManager::SetInTutorial(TutorialMedTutorial().LoadList("Battle_A"));
  } else if (IsAt(10, 20) && TutorialMedTutorial().CurStepList) {
    // The list was loaded at home and is still there, so only the mask has to go up again.
    TutorialMedTutorial().EventMask->SetActive(true);
  } else if (IsAt(kNoStep) && IsScriptedBattle()) {
    TutorialMedTutorial().FakerBattleCheck();
  }
}

void OnInputPhase() {
  // Scripted battles are excluded because their step may already have dropped to kNoStep after an
  // earlier phase.
  if (IsAt(kNoStep) && !IsScriptedBattle()) HelpSlides::CheckFirstInScene(18);
  if (!kInputPhases.contains(TutorialManager::CurStep)) return;
  const InputPhase& phase = kInputPhases.at(TutorialManager::CurStep);
  Open(phase.index, phase.delay);
  if (phase.helpPage >= 0) HelpSlides::ShowPPT("Help_Battle", phase.helpPage);
  // This move is not saved. A player who quits during the battle returns to the step saved before
  // it.
  TutorialManager::CurStep = phase.nextStep;
}

void OnSettlement() {
  // This comes first so that a scripted battle left at its own step becomes kNoStep and can still
  // reach BattelOverCheck below.
  TutorialMedTutorial().LeaveScriptedBattle();
  if (IsAt(1, 2, 3, 20, 21, 22)) {
    // The answer is kept because MoveToStep changes CurStep before the report is chosen.
    const bool isFirst = IsAt(1, 2, 3);
    TutorialMedTutorial().EventMask->SetActive(false);
    TutorialManager::MoveToStep(isFirst ? 10 : 30);
    PellmarGameSdk::ReportEvent(isFirst ? "TutorialBattle1" : "TutorialBattle2");
  } else if (IsAt(kNoStep) && BattleScene::Instance && !BattleScene::Instance->AgentMode()) {
    TutorialMedTutorial().BattelOverCheck(false);
  }
}

void OnTeamSetUp() {
  if (IsAt(10)) {
    // With two units in team 1 the player is led on to fill it at index 4. With three, step 20 is
    // saved and index 9 opens.
    if (Model().TeamData()->GetStageTeamData().GetTeamById(1).UnitDic.size() < kGuidedTeamSize) return Open(4);
    TutorialManager::MoveToStep(20);
    // Returning here matters: CurStep is now 20, and the next check would open index 9 a second
    // time.
    return Open(9, 1);
  }
  if (IsAt(20)) Open(9);
  if (IsAt(600)) Open(4);
  if (IsAt(900)) Open(2);
  if (IsAt(kNoStep)) TutorialMedTutorial().MapSceneTeamSelectOrInBattleCheck(false);
}

void AimMap(int openingIndex, int mopUpIndex) {
  if (!IsAt(10, 20, 600)) return;
  // The jump target is set before the step opens: the first stage for the mop-up lesson, the
  // second for steps 10 and 20.
  GameDataCache::Instance().JumpToEvent = IsAt(600) ? kFirstStage : kSecondStage;
  Open(IsAt(600) ? mopUpIndex : openingIndex);
}

void OnHub() {
  AimMap(27, 5);
  if (IsAt(520)) Open(7);
  if (!IsAt(150)) return;
  // The stretch is saved as finished before its last step opens. That still works because Finish
  // leaves the list in place.
  TutorialMedTutorial().Finish();
  Open(2);
}

void OnOrderScene() {
  // Only the saved step moves on, so quitting during the story resumes at 901. CurStep stays 900
  // to tell the callback that the other list is still loaded.
  if (IsAt(900)) TutorialManager::SaveStep(901);
  if (!IsAt(900, 901)) return;
  Play("Scenario_00_Factory", [] {
    // At 901 the "DingDan" list came up at home already, so only its step has to open.
    if (!IsAt(900)) return Open(1);
    TutorialManager::CurStep = 901;
    TutorialMedTutorial().LoadStretch("DingDan", 1, 0.5f);
  });
}

void OnCity() {
  if (!IsAt(800, 850, 860, 865)) return;
  // None once the city has been left again before its arrival is answered.
  auto* root = GameMediator::Shown<SceneRoot>();
  auto* map = root ? root->GetNode()->GetInChildren<MainCityView>(Search::All) : nullptr;
  if (!map) return;
  MainCityView& city = *map;
  if (IsAt(800)) {
    city.MakeBuildToCenter();
    return Open(1, 2.5f);
  }
  city.MakeBuildToCenter2();
  // While the first building's State is below 1, step 850 opens index 2, and 860 and 865 open
  // index 6.
  if (city.MainCityBuildItemArray.at(0)->State < 1) return Open(IsAt(850) ? 2 : 6, 2.5f);
  // The third building is already past State 0, so nothing is left to show.
  if (city.MainCityBuildItemArray.at(2)->State > 0) return EndStretch();
  // Kept in memory only; the saved step changes when a building reply arrives.
  TutorialManager::CurStep = 865;
  Open(8, 2.5f);
}

void OpenAndSave(int index, float delay, int step) {
  Open(index, delay);
  TutorialManager::MoveToStep(step);
}

// Moves the main tutorial forward as the player reaches scenes and replies arrive.
class TutorialMed : public GameMediator {
 public:
  TutorialMed() : GameMediator("TutorialMed") {
    // Nobody else releases these, so they are answered even without tutorials.
    for (const char* name : {"OpenCharacterScene", "OpenDailyNew", "OpenYuanZhen"}) OnReply(name);
    // Without the handlers below, no login here sets isActive, so the rest of the tutorial stays
    // idle.
    if (!TutorialMedTutorial().UseTutorial) return;
    On("LoginCallBack", OnLogin);
    On("AntoLogout", [](const Notification&) { TutorialMedTutorial().AutoLogout(); });
    On("ChangeLoginScenes", [](const Notification&) {
      if (!IsAt(kNoStep)) TutorialMedTutorial().CloseList();
    });
    WatchScenes();
    WatchReplies();
  }

 private:
  void WhileActive(std::string_view name, std::function<void()> react) {
    On(name, [react](const Notification&) {
      // The test is made when the notification arrives, so one registration serves across logins
      // and logouts.
      if (TutorialMedTutorial().isActive) react();
    });
  }

  void OnEntry(std::string_view name, std::function<void()> react) {
    WhileActive(name, [react] {
      // The match goes back to the value chosen at start before react runs, so that a step opens
      // on a canvas that already fits.
      TutorialMedTutorial().ChangeCanvasMathc(TutorialMedTutorial().CurScenehWidthOrHeight);
      react();
    });
  }

  // The canvas keeps its match: these scenes have no step of the main tutorial.
  void OnFirstVisit(std::string_view name, int tip) {
    WhileActive(name, [tip] {
      if (IsAt(kNoStep)) HelpSlides::CheckFirstInScene(tip);
    });
  }

  void AtStep(int step, std::string_view name, std::function<void()> react) {
    WhileActive(name, [step, react] {
      if (IsAt(step)) react();
    });
  }

  void OnSuccessAtStep(int step, std::string_view name, std::function<void()> react) {
    On(name, [step, react](const Notification& note) {
      // Both the step and the result "1" must hold. A refused request leaves the step as it is,
      // and the player can try again.
      if (TutorialMedTutorial().isActive && IsAt(step) && note.Text() == "1") react();
    });
  }

  void WatchScenes() {
    OnEntry("InMainScene", OnHome);
    OnEntry("InBattleScene", OnBattleScene);
    OnEntry("Battle_PlayerMode", OnInputPhase);
    OnEntry("InSetBattleScene", OnTeamSetUp);
    OnEntry("OpenZhanYiScene", OnHub);
    OnEntry("OpenDaDiTuScene", [] { AimMap(1, 1); });
    WhileActive("InOrderScene", OnOrderScene);
    WhileActive("InMainCityScene", OnCity);
    OnEntry("OpenCharacterScene", [] {
      // These five steps have different lists, but in each the character scene continues at index
      // 1.
      if (IsAt(100, 200, 300, 400, 500)) Open(1, 1);
      if (IsAt(kNoStep)) HelpSlides::CheckFirstInScene(0);
    });
    OnFirstVisit("InMyRoomScene", 1);
    OnFirstVisit("OpenDailyNew", 4);
    OnFirstVisit("OpenYuanZhen", 10);
    AtStep(30, "InQuestScene", [] { Open(1); });
    OnEntry("InChurchScene", [] {
      if (!IsAt(40)) return;
      Play("Scenario_00_Parliament", [] {
        // The explanation is put up only after the story and just before the step that opens on it
        // without delay.
        Hooks().TutorialDrawExplanation(true);
        Open(1, 0);
      });
    });
    OnEntry("OpenZhenCha", [] {
      if (IsAt(520)) Open(2);
    });
    AtStep(550, "InTrainScene", [] {
      HelpSlides::ShowPPT("Help_TrainScene_Default");
      // Reaching the train scene is all this stretch asks for, so it is finished at once.
      TutorialMedTutorial().Finish();
    });
    AtStep(800, "InStackUpScene", [] {
      Open(2);
      TutorialMedTutorial().Finish();
    });
  }

  void WatchReplies() {
    // On success the team set-up's mediator asks for the battle scene.
    On("BattleCallBack", [](const Notification& note) {
      // On failure no battle scene arrives to take the black layer down.
      if (IsAt(1) && !note.Succeeded()) TutorialMedTutorial().ShowBackGround_Black(false);
    });
    WhileActive("BattleSettlementCallBack", OnSettlement);
    OnSuccessAtStep(10, "SaveTeamCallBack", [] { TutorialManager::MoveToStep(20); });
    // The reply's result is not examined here. Saving 150 makes the next visit home load
    // "RiChang".
    AtStep(100, "UseIntenItemCallBack", [] { OpenAndSave(8, 1, 150); });
    // A claim that went through is saved, so that a player who leaves before the draw is led to the draw again, not
    // to a claim that the quest list no longer offers.
    On("SubmitQuestCallBack", [](const Notification& note) {
      if (!TutorialMedTutorial().isActive || !IsAt(30)) return;
      Open(2);
      if (note.Text() == "1") return TutorialManager::MoveToStep(40);
      // A failed claim goes on to the draw in memory only. The saved step stays 30, so the next
      // login leads back to the quest.
      TutorialManager::CurStep = 40;
    });
    OnSuccessAtStep(40, "CharPoolSubmitBack", [] {
      Model().PlayerData()->CanSign = 1;
      // The main tutorial ends here with kNoStep. Steps from 100 upward are started later by
      // BattelOverCheck.
      TutorialMedTutorial().Over();
    });
    // The next handler watches the same reply, but this one moves to 860, so a single reply cannot
    // run both.
    OnSuccessAtStep(850, "BuildUpgradeStartCallBack", [] { OpenAndSave(6, 0.5f, 860); });
    OnSuccessAtStep(865, "BuildUpgradeStartCallBack", EndStretch);
    // The upgrade may end by itself or be hurried. Whichever reply comes first moves to 865, and
    // the other then no longer matches.
    for (const char* name : {"BuildUpgradeEndCallBack", "BuildUpgradeEndFastCallBack"}) {
      OnSuccessAtStep(860, name, [] { OpenAndSave(8, 0.5f, 865); });
    }
  }
};

}  // namespace

REGISTER_MEDIATOR(TutorialMed);

}  // namespace velkars
