#pragma once

#include <functional>
#include <string>

namespace velkars {

// What screens ask of the story player and the tutorial, which themselves steer those screens. The story feature
// replaces each default; without it stories count as seen and no guide runs.
struct StoryHooks {
  // Plays a story, then calls back.
  std::function<void(const std::string& storyId, std::function<void()> onEnd)> PlayStory =
      [](const std::string&, std::function<void()> onEnd) {
        if (onEnd) onEnd();
      };
  // Plays the story that is due at a check point of the active stage, if any, then calls back with its key, or with
  // "null" at once when none is due.
  using Played = std::function<void(const std::string& playedKey)>;
  std::function<void(int checkPoint, Played onEnd)> CheckAVG = [](int, Played onEnd) {
    if (onEnd) onEnd("null");
  };
  // The story bound to a check point of a stage; empty for none. At point 10 it takes the place of the battle.
  std::function<std::string(const std::string& eventId, int checkPoint)> GetPlotKey = [](const std::string&, int) {
    return std::string();
  };
  // Whether a story may be played again from the archives: the player has reached it.
  std::function<bool(const std::string& storyId)> CanReplay = [](const std::string&) { return true; };
  // Shows a scene's first-visit help once, by its index.
  std::function<void(int index)> FirstInScene = [](int) {};
  // The name of the picture that opens a story.
  std::function<std::string(const std::string& plotKey)> GetCover = [](const std::string&) { return std::string(); };
  // The tutorial's own way out of a battle. While it is unset the battle is left as usual.
  std::function<void()> BattleOverChange;
  // Ends the story that is playing, if any.
  std::function<void()> SkipStory = [] {};
  // The step that the tutorial has reached.
  static constexpr int kTutorialOver = 999;
  std::function<int()> TutorialStep = [] { return kTutorialOver; };
  // Shows a set of help pages, such as "Help_Battle".
  std::function<void(const std::string& pages)> ShowPPT = [](const std::string&) {};
  // Shows a screen's first-visit tip once for each account; false when it has been shown before.
  std::function<bool(int index)> CheckFirstInScene = [](int) { return false; };
  // Whether an unlock tip is still to be shown, without showing it.
  std::function<bool(int index)> CheckFirstUnLock = [](int) { return false; };
};

inline StoryHooks& Story() {
  static StoryHooks hooks;
  return hooks;
}

}  // namespace velkars
