#pragma once

#include <optional>

#include "model/story/StoryLibrary.h"
#include "ui/locks/LockedCover.h"

namespace velkars {

// A story in a list of those to play again: its cover and name once the player has seen it, a lock and no name until
// then. A tap plays it, with nothing to follow.
class StoryReplayEntry : public LockedCover {
 public:
  void SetUI(const PlayBackData& story);
  void OnBtnClick();

  void Bind(Binder& bind) override;

 private:
  std::optional<PlayBackData> Data;  // Kept only while the story may be played.
};

}  // namespace velkars
