#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "model/story/StoryLibrary.h"

namespace velkars {

class Image;
class Text;

// A story in a list of those to play again: its cover and name once the player has seen it, a lock and no name until
// then. A tap plays it, with nothing to follow.
class StoryReplayEntry : public Component {
 public:
  void SetUI(const PlayBackData& story);
  void OnBtnClick();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfLockIcon;
  Ref<Image> ImageCoverIcon;
  Ref<Text> TextName;
  std::optional<PlayBackData> Data;  // Kept only while the story may be played.
};

}  // namespace velkars
