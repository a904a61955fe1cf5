#include "engine/ui/Backdrop.h"

#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

const auto kBackdrop = RegisterComponent<Backdrop>("Backdrop").Property("iterations", &Backdrop::iterations);

}  // namespace

void Backdrop::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  // A picture that nothing shows would be taken at the end of the frame, with the popup in it.
  if (Color32(tint).a == 0) return;
  const glm::ivec2 size = glm::max(Screen::Size() / 4.0f, 1.0f);
  if (!picture_ || picture_->Size() != Vec2(size)) {
    picture_ = Texture::CreateRenderTarget(size.x, size.y, "Backdrop");
    Renderer::CaptureBlurred(picture_, {.iterations = iterations});
  }
  list.AddRect(GetNode()->LocalRect(), {0, 0, 1, 1}, toWorld, {.texture = picture_.get(), .tint = tint});
}

}  // namespace velkars
