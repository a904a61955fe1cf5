#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/ui/Input.h"

namespace velkars {
namespace {

void Poll() {
  for (WindowEvent& event : Window::PollEvents()) {
    if (event.type == WindowEvent::Type::Quit) Application::Quit();
    if (event.type == WindowEvent::Type::FocusGained) Application::SetFocused(true);
    if (event.type == WindowEvent::Type::FocusLost) Application::SetFocused(false);
    Input::Feed(std::move(event));
  }
}

// A frame that would look as the last one presents nothing, so that a still screen costs the graphics driver nothing.
// While the driver draws, the end of work on other threads is taken up at once.
void Draw() {
  const bool shown = Window::IsOpen();
  const bool changed =
      Renderer::RenderFrame(shown || Renderer::DrawsWithoutWindow() ? RenderMode::Draw : RenderMode::Skip);
  if (!shown || (!changed && !Window::HasLostPicture())) return;
  Gpu::Get().AwaitDrawing(Application::ResumeWoken);
  Window::Present();
}

[[maybe_unused]] const bool kWindowLoopHooked =
    Application::AddHook(Phase::Input, Poll) && Application::AddHook(Phase::Render, Draw);

}  // namespace
}  // namespace velkars
