#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Binder.h"
#include "engine/world/TextRenderer.h"

namespace velkars {

namespace {

// Keeps a world text's outline a fixed number of screen pixels thick, however far away it stands.
class MyTextOutline : public Component {
  void Bind(Binder& bind) override { BIND(bind, pixelSize, outlineColor, resolutionDependant, doubleResolution); }

  void OnLateFrame() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    TextRenderer& text = *GetNode()->Require<TextRenderer>();
    const bool isDoubled = resolutionDependant && std::max(Screen::Width(), Screen::Height()) > doubleResolution;
    const Vec3 beside = camera->WorldToScreenPoint(GetNode()->Position()) + Vec3(pixelSize * (isDoubled ? 2 : 1), 0, 0);
    text.outlineWidth = glm::length(GetNode()->WorldToLocal(camera->ScreenToWorldPoint(beside))) * text.pixelsPerUnit;
    // The text's alpha applies once more when it is drawn, so the outline fades with its square.
    text.outlineColor = outlineColor.WithAlpha(text.Alpha());
  }

  float pixelSize = 1;
  Color outlineColor = Color::Black();
  bool resolutionDependant = false;
  int doubleResolution = 1024;
};

}  // namespace

REGISTER_COMPONENT(MyTextOutline);

}  // namespace velkars
