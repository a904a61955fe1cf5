/*
 * Connects the story player, the tutorial and the help slides to the rest of the game. WireScreens
 * fills the callable slots of Story(), and the initializer of kWired adds handlers to Hooks(). The
 * handlers look up the Instance of the player and the tutorial when they are called, so neither
 * has to exist while the wiring runs.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/StoryHooks.h"
#include "story/help/HelpSlides.h"
#include "story/player/AVGManager.h"
#include "story/tutorial/TutorialManager.h"

namespace velkars {
namespace {

TutorialManager& Tutorial() { return *TutorialManager::Instance; }

// Drops the story id that the player passes on, and accepts an empty callback.
AVGManager::Finished IgnoringKey(std::function<void()> onEnd) {
  return [onEnd = std::move(onEnd)](const std::string&) {
    if (onEnd) onEnd();
  };
}

std::string CoverOf(const std::string& storyId) {
  const auto& events = StoryLibrary::Instance().AVGDateDic;
  if (!events.contains(storyId) || events.at(storyId).empty()) return "";
  const std::string& cover = events.at(storyId).front().CoverIcon;
  // Without a '|' find gives npos, and npos + 1 wraps to 0, so the whole text is kept. "a|b" gives
  // "b".
  return cover.substr(cover.find('|') + 1);
}

void WireScreens() {
  StoryHooks& story = Story();
  story.PlayStory = [](const std::string& storyId, std::function<void()> onEnd) {
    AVGManager::Instance->LoadAVG(storyId, IgnoringKey(std::move(onEnd)));
  };
  story.CheckAVG = [](int checkPoint, StoryHooks::Played onEnd) {
    Tutorial().Triggers.CheckAVG(checkPoint, std::move(onEnd));
  };
  story.GetPlotKey = [](const std::string& eventId, int checkPoint) {
    const PlotData* plot = Tutorial().Triggers.GetPlotData(eventId, checkPoint);
    return plot ? plot->PlotKey : std::string();
  };
  story.GetCover = CoverOf;
  story.CanReplay = [](const std::string& storyId) { return Tutorial().Triggers.CheckAVGPlayer(storyId); };
  story.FirstInScene = [](int index) { HelpSlides::CheckFirstInScene(index); };
  story.BattleOverChange = [] { Tutorial().BattleOverChange(); };
  story.SkipStory = [] { AVGManager::Instance->OnBtnSkipClick(false); };
  story.TutorialStep = [] { return TutorialManager::CurStep; };
}

// However a scripted battle is left, its list and its step go with it.
void OnSceneLeft(const std::string& scene) {
  if (scene != "BattleScene") return;
  Tutorial().LeaveScriptedBattle();
  // Read after LeaveScriptedBattle, so a step which that call clears counts as cleared here.
  if (TutorialManager::CurStep == TutorialManager::kNoStep) Tutorial().CloseList();
}

// The constant exists for its initializer, which does the wiring during static initialization.
[[maybe_unused]] const bool kWired = [] {
  WireScreens();
  GameHooks& hooks = Hooks();
  // False drops the callback, so closing everything does not continue what waited for the story.
  hooks.CloseAll.Add(CloseOrder::kStory, [] { AVGManager::Instance->OnBtnSkipClick(false); });
  hooks.CloseAll.Add(CloseOrder::kTutorial, [] { Tutorial().AutoLogout(); });
  hooks.MaintenanceShown.Add([] { Tutorial().EventMask->SetActive(false); });
  hooks.StaticDataLoaded.Add([] { Tutorial().Triggers.PlotDataList.clear(); });
  return hooks.SceneLeft.Add(OnSceneLeft);
}();

}  // namespace
}  // namespace velkars
