/*
 * Shows a story's cover and plays the story on a tap, if it was replayable when SetUI last ran.
 */
#include "ui/story/StoryReplayEntry.h"

#include "app/StoryHooks.h"
#include "engine/scene/Binder.h"

namespace velkars {

void StoryReplayEntry::Bind(Binder& bind) {
  LockedCover::Bind(bind);
  BIND(bind, OnBtnClick);
}

void StoryReplayEntry::SetUI(const PlayBackData& story) {
  const bool replayable = Story().CanReplay(story.EventId);
  ShowCover(replayable, story.Name, story.CoverIcon);
  // An entry that is filled again with a locked story must not keep playing the earlier one.
  Data.reset();
  if (replayable) Data = story;
}

void StoryReplayEntry::OnBtnClick() {
  if (Data) Story().PlayStory(Data->EventId, nullptr);
}

}  // namespace velkars
