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

void Draw() {
  Renderer::RenderFrame(Window::IsOpen() ? RenderMode::Draw : RenderMode::Skip);
  Window::Present();
}

[[maybe_unused]] const bool kHooked =
    Application::AddHook(Phase::Input, Poll) && Application::AddHook(Phase::Render, Draw);

}  // namespace
}  // namespace velkars
