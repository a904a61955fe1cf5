#pragma once

#include "engine/media/MoviePlayer.h"
#include "engine/ui/Graphic.h"

namespace velkars {

// A movie in the UI, on unscaled time. Hiding it suspends a looping movie and stops any other.
class MovieView : public Graphic, public MoviePlayer {
 public:
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;
  bool BlocksByDefault() const override { return false; }

  bool covers = false;  // Crops the picture to the rectangle's shape instead of stretching it.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool isSuspended_ = false;
};

}  // namespace velkars
