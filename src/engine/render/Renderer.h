#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Texture.h"

namespace velkars {

class Camera;

enum class RenderMode {
  Skip,          // Only the cameras' hooks run.
  GeometryOnly,  // Everything but the graphics driver, for measuring.
  Draw,
};

struct RenderStats {
  int drawCalls = 0;
  int vertices = 0;
  int cameras = 0;
  double cpuMilliseconds = 0;  // Outside the graphics driver.
  bool changed = false;        // Whether the frame differed from the last one drawn, and so was drawn.
  double paintedShare = 0;     // Of the screen's pixels, those drawn again.
  Rect paintedBounds;          // Around them, in screen pixels.
};

// A picture is shrunk to a quarter, then smeared `iterations` times with taps 0.5 + spread * pass texels away.
struct BlurSettings {
  int iterations = 2;
  float spread = 0.5f;
};

// Draws the cameras in depth order, then what lies above them.
class Renderer {
 public:
  // The last step of every frame. Draw is followed by Window::Present when there is a window and the frame is new:
  // false when nothing drawn has changed since the last frame drawn, so that the screen still holds it.
  static bool RenderFrame(RenderMode mode);
  static const RenderStats& Stats();
  // Frames are drawn without a window too, as into one, so that what they paint can be counted.
  static void DrawWithoutWindow(bool draw);
  static bool DrawsWithoutWindow();
  // Has the next frame drawn whole, whatever changed: from the picture of the layers that stay the same, or with
  // `keepLayers` false from nothing, as the first one is.
  static void RedrawWhole(bool keepLayers = true);
  // Rises by one between frames that the player sees in a row, and by more otherwise.
  static std::uint64_t FrameNumber();
  // The number of the last frame made for the window. A screenshot draws what that frame shows under a later number.
  static std::uint64_t ShownFrameNumber();

  // Draws the scene as it is now and returns the picture.
  static TexturePtr Screenshot();
  static void SaveScreenshot(const std::string& pngPath);

  // Fills a render target, in the next frame that is drawn, with a blur of all that lies beneath the first thing that
  // shows the target, or of the whole screen when nothing does. With a camera, nothing later than its picture is taken.
  static void CaptureBlurred(const TexturePtr& target, BlurSettings settings = {}, Camera* camera = nullptr);
};

}  // namespace velkars
