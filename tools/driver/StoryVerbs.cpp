#include "story/player/AVGManager.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

// story ID [SHOWID]: plays a story, its first line showing something else if that is given.
void PlayStory(const DriverLine& line) {
  if (line.words.size() > 1) StoryLibrary::Instance().AVGDateDic.at(line.Word(0)).at(0).ShowId = line.Word(1);
  AVGManager::Instance->LoadAVG(line.Word(0), nullptr);
}

[[maybe_unused]] const bool kStoryVerbsRegistered = Driver::AddVerb("story", PlayStory);

}  // namespace
}  // namespace velkars
