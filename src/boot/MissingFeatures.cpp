#include "boot/MissingFeatures.h"

#include "app/Game.h"
#include "app/scene/SceneRoot.h"
#include "app/scene/SceneTable.h"

namespace velkars {
namespace {

// Requests and scenes: the player is told.
constexpr std::string_view kAnnounced[] = {
    "SkillUpGradeUp",
    "ChangeSetTeamScene",
    "ChangeUpgradeScene",
};

bool IsBuilt(const std::string& name) {
  for (const SceneEntry& entry : SceneTable()) {
    if (entry.change == name) return static_cast<bool>(Template::Find(fmt::format("Scenes/{}", entry.scene)));
  }
  return Facade::Instance().HasSubscriber(name);
}

// A panel may have hidden itself, and blocked input, before it asked.
void StayInScene() {
  IgnoreUserAction(false);
  GameManager::Instance->IsBtweenScene = false;
  const auto* root = OrvSceneManager::CurrentRoot<SceneRoot>();
  if (root && root->ActivePanel()) root->ActivePanel()->ShowAgain();
}

}  // namespace

bool AnswerForMissingFeature(const Notification& note) {
  if (!std::ranges::count(kAnnounced, note.Name()) || IsBuilt(note.Name())) return false;
  Toast(CodeText("common.notAvailable"));
  StayInScene();
  return true;
}

}  // namespace velkars
