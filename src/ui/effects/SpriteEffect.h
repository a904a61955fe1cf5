#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

struct Sprite;

// Plays pictures one after another on its sprite renderer, with callbacks at chosen frames.
class SpriteEffect : public Component {
 public:
  void Play(int frame);
  void RegistMovieEvent(int frame, Callback<> callback) { dMovieEvents[frame].push_back(std::move(callback)); }
  // Takes back one registration of the callback.
  void UnregistMovieEvent(int frame, const Callback<>& callback);
  int FrameCount() const { return static_cast<int>(lSprites.size()); }

  void Bind(Binder& bind) override;

 private:
  void OnStart() override { Play(curFrame); }
  void OnFrame() override;

  std::vector<std::shared_ptr<Sprite>> lSprites;
  float fSep = 0.05f, fDelta = 0;
  bool Loop = false;
  bool AutoActive = true;  // At the end the node is hidden, rather than left on its last frame.
  int curFrame = 0;
  std::map<int, std::vector<Callback<>>> dMovieEvents;
};

}  // namespace velkars
