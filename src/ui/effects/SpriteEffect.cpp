/*
 * Advances a list of sprites by a timer: OnFrame adds up the elapsed time, and once it exceeds
 * fSep, Play shows the next picture and runs the callbacks of that frame.
 */
#include "ui/effects/SpriteEffect.h"

#include "engine/render/RenderAttributes.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

REGISTER_COMPONENT(SpriteEffect);

void SpriteEffect::Bind(Binder& bind) { BIND(bind, lSprites, fSep, Loop, AutoActive); }

void SpriteEffect::Play(int frame) {
  // With three sprites, Play(3) goes back to 0: a loop shows that picture at once, otherwise the
  // component stops and the next step starts from there.
  curFrame = frame < FrameCount() ? frame : 0;
  if (frame >= FrameCount() && (!Loop || lSprites.empty())) {
    fDelta = 0;
    return AutoActive ? SetVisible(false) : SetEnabled(false);
  }
  GetNode()->Require<SpriteRenderer>()->SetSprite(lSprites.at(curFrame));
  // A copy, because a callback may unregister itself.
  for (const auto& callback : std::vector(dMovieEvents[curFrame])) callback();
}

void SpriteEffect::UnregistMovieEvent(int frame, const Callback<>& callback) {
  const auto events = dMovieEvents.find(frame);
  if (events == dMovieEvents.end()) return;
  if (const auto found = std::ranges::find(events->second, callback); found != events->second.end())
    events->second.erase(found);
}

void SpriteEffect::OnFrame() {
  fDelta += Time::Delta();
  if (fDelta <= fSep) return;
  // The excess is dropped, so a long frame still advances by one picture.
  fDelta = 0;
  Play(curFrame + 1);
}

}  // namespace velkars
