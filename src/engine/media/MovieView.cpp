/*
 * Puts a movie into the UI: each frame moves the player's clock, drawing asks the player for its
 * current picture, and hiding or showing pauses, stops or resumes it.
 */
#include "engine/media/MovieView.h"

#include "engine/render/DrawList.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"

namespace velkars {

const auto kMovieView = RegisterComponent<MovieView>("Movie")
                            .Property("loop", &MovieView::Loops, &MovieView::SetLoop)
                            .Property("speed", &MovieView::Speed, &MovieView::SetSpeed)
                            .Property("volume", &MovieView::Volume, &MovieView::SetVolume)
                            .Property("cover", &MovieView::covers);

void MovieView::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  const Rect rect = GetNode()->LocalRect();
  Texture* picture = rect.IsEmpty() ? nullptr : Picture();
  if (!picture) return;
  const Vec2 stretch = rect.Size() / picture->Size();
  // Covering a 200x100 rectangle with a 100x100 picture gives a stretch of (2, 1) and shown (1,
  // 0.5), so v runs from 0.25 to 0.75.
  const Vec2 shown = covers ? stretch / std::max(stretch.x, stretch.y) : Vec2(1, 1);
  const Rect uv = Rect::FromCorners(0.5f - shown / 2.0f, 0.5f + shown / 2.0f);
  list.AddRect(rect, uv, toWorld, {picture, tint, blend, material.get()});
}

void MovieView::OnEnable() {
  if (std::exchange(isSuspended_, false)) SetPaused(false);
}

void MovieView::OnDisable() {
  if (!Loops()) return Stop();
  // Remembered only if this call does the pausing, so a movie paused by its owner stays paused
  // when shown again.
  isSuspended_ = !IsPaused();
  SetPaused(true);
}

void MovieView::OnFrame() { Advance(Time::UnscaledDelta()); }

}  // namespace velkars
