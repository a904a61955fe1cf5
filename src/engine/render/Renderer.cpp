#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fonts.h"
#include "engine/render/Gpu.h"
#include "engine/render/Layers.h"
#include "engine/render/Window.h"

namespace velkars {
namespace {

using Clock = std::chrono::steady_clock;
using PixelBox = DrawList::PixelBox;

struct Item {
  Drawable* drawable;
  std::uint64_t serial;
  DrawPlacement placement;
  float distance = 0;

  auto Order() const {
    return std::tuple(!placement.opaque, placement.sortingLayer, placement.sortingOrder, -distance, serial);
  }
  bool IsOnScreen() const { return placement.space == DrawPlacement::Space::Screen; }
};

struct Capture {
  std::weak_ptr<Texture> target;
  BlurSettings settings;
  Ref<Camera> camera;
};

// Draws one frame after another, keeping its buffers between them.
class FramePainter {
 public:
  void Paint(RenderMode mode) {
    gpu_ = mode == RenderMode::Draw ? &Gpu::Get() : nullptr;
    const auto start = Clock::now();
    driverTime_ = {};
    stats = {};
    Fonts::TrimAtlas();
    if (!screen || screen->Size() != Screen::Size())
      screen = Texture::CreateRenderTarget(Screen::Width(), Screen::Height(), "Screen");
    const Color black = Color::Black();
    WithGpu([&] { gpu_->Clear(*screen, WholeOf(*screen), &black); });

    items_.clear();
    for (const auto& [drawable, serial] : Drawable::AllDrawn())
      Guard("drawing", [&] { items_.push_back({drawable, serial, drawable->Placement()}); });
    std::vector<Camera*> cameras = Camera::All();
    // Textures are finished first, so that whatever shows them has this frame's picture.
    std::ranges::stable_partition(cameras, [](Camera* camera) { return camera->targetTexture != nullptr; });
    for (Camera* camera : cameras) Guard("drawing a camera", [&] { PaintCamera(*camera); });
    PaintView(nullptr, *screen, WholeOf(*screen));
    TakeCaptures(*screen, WholeOf(*screen), [](const Capture&) { return true; });
    stats.cpuMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start - driverTime_).count();
  }

  TexturePtr screen;
  RenderStats stats;
  std::vector<Capture> captures;
  std::uint64_t frameNumber = 0;

 private:
  void WithGpu(const auto& work) {
    if (!gpu_) return;
    const auto start = Clock::now();
    work();
    driverTime_ += Clock::now() - start;
  }

  void PaintCamera(Camera& camera) {
    Texture& target = camera.targetTexture ? *camera.targetTexture : *screen;
    if (target.GetKind() != Texture::Kind::RenderTarget) Fail("Camera {} has no render target", camera.NodeName());
    const Rect pixels = camera.PixelRect();
    const PixelBox box{RoundHalfAway(pixels.x), RoundHalfAway(pixels.y), RoundHalfAway(pixels.Max().x),
                       RoundHalfAway(pixels.Max().y)};
    if (box.right <= box.left || box.top <= box.bottom) return;
    ++stats.cameras;
    WithGpu([&] { gpu_->Clear(target, box, camera.clear == Camera::Clear::Color ? &camera.background : nullptr); });
    PaintView(&camera, target, box);
    if (camera.blurPasses > 0) WithGpu([&] { gpu_->Blur(target, box, target, box, {camera.blurPasses}); });
    TakeCaptures(target, box, [&](const Capture& capture) { return capture.camera == &camera; });
  }

  static bool Sees(const Camera* camera, const Item& item) {
    if (item.placement.camera || item.IsOnScreen()) return item.placement.camera == camera;
    return camera && HasLayer(camera->cullingMask, item.placement.layer);
  }

  void SelectItems(const Camera* camera) {
    const Vec3 eye = camera ? camera->GetNode()->Position() : Vec3();
    const Vec3 forward = camera ? camera->Forward() : Vec3();
    seen_.clear();
    for (Item& item : items_) {
      if (!Sees(camera, item)) continue;
      const float distance =
          item.IsOnScreen() ? item.placement.position.z : glm::dot(item.placement.position - eye, forward);
      item.distance = std::isnan(distance) ? 0 : distance;
      seen_.push_back(&item);
    }
    std::ranges::sort(seen_, {}, &Item::Order);
  }

  static Mat4 PixelProjection(PixelBox box) {
    Mat4 projection = glm::ortho<float>(box.left, box.right, box.bottom, box.top);
    projection[2][2] = 0;
    return projection;
  }

  void PaintView(const Camera* camera, Texture& target, PixelBox box) {
    SelectItems(camera);
    for (auto item = seen_.begin(); item != seen_.end();) {
      const bool onScreen = (*item)->IsOnScreen();
      list_.Reset(onScreen ? PixelProjection(box) : camera->Projection() * camera->View(), box,
                  gpu_ ? gpu_->TexturesPerCall() : DrawList::kMaxTextures);
      for (; item != seen_.end() && (*item)->IsOnScreen() == onScreen; ++item)
        Guard("drawing", [&] { (*item)->drawable->Draw(list_, camera); });
      Submit(target, !onScreen && seen_.front()->placement.opaque);
    }
  }

  void Submit(Texture& target, bool testDepth) {
    stats.drawCalls += static_cast<int>(list_.Batches().size());
    stats.vertices += static_cast<int>(list_.Vertices().size());
    WithGpu([&] { gpu_->Upload(list_); });
    for (const DrawList::Batch& batch : list_.Batches()) {
      TakeCaptures(target, list_.Viewport(),
                   [&](const Capture& capture) { return capture.target.lock().get() == batch.textures[0]; });
      WithGpu([&] { gpu_->Draw(target, list_, batch, testDepth); });
    }
  }

  void TakeCaptures(Texture& source, PixelBox box, const auto& isDue) {
    if (!gpu_) return;
    std::erase_if(captures, [&](const Capture& capture) {
      const TexturePtr target = capture.target.lock();
      if (target && !isDue(capture)) return false;
      if (target) WithGpu([&] { gpu_->Blur(source, box, *target, WholeOf(*target), capture.settings); });
      return true;
    });
  }

  Gpu* gpu_ = nullptr;
  Clock::duration driverTime_{};
  DrawList list_;
  std::vector<Item> items_;
  std::vector<Item*> seen_;
};

FramePainter& Painter() {
  static auto* painter = new FramePainter;
  return *painter;
}

void EmitFromCameras(Signal<> Camera::* signal) {
  const std::vector<Camera*> all = Camera::All();
  for (const Ref<Camera>& camera : std::vector<Ref<Camera>>(all.begin(), all.end()))
    if (camera) (camera.Get()->*signal).Emit();
}

}  // namespace

Texture* ScreenPicture() { return Painter().screen.get(); }

void Renderer::RenderFrame(RenderMode mode) {
  ++Painter().frameNumber;
  EmitFromCameras(&Camera::PreRender);
  if (mode != RenderMode::Skip) Painter().Paint(mode);
  EmitFromCameras(&Camera::PostRender);
}

const RenderStats& Renderer::Stats() { return Painter().stats; }

std::uint64_t Renderer::FrameNumber() { return Painter().frameNumber; }

TexturePtr Renderer::Screenshot() {
  Painter().frameNumber += 2;
  Painter().Paint(RenderMode::Draw);
  Texture& screen = *Painter().screen;
  std::vector<std::uint8_t> pixels = Gpu::Get().Read(screen);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return Texture::FromPixels(screen.Width(), screen.Height(), std::move(pixels), "Screenshot");
}

void Renderer::SaveScreenshot(const std::string& path) {
  const TexturePtr picture = Screenshot();
  if (const std::string folder = Files::Parent(path); !folder.empty()) Files::MakeDirectories(folder);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->Pixels().data()), picture->Width(),
                                         picture->Height(), 32, picture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && (path.ends_with(".jpg") ? IMG_SaveJPG(surface, path.c_str(), 75)
                                                        : IMG_SavePNG(surface, path.c_str())) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Fail("{} cannot be written: {}", path, SDL_GetError());
}

void Renderer::CaptureBlurred(const TexturePtr& target, BlurSettings settings, Camera* camera) {
  if (!target) return;
  if (target->GetKind() != Texture::Kind::RenderTarget) Fail("\"{}\" is not a render target", target->Name());
  auto& captures = Painter().captures;
  std::erase_if(captures,
                [&](const Capture& other) { return other.target.expired() || other.target.lock() == target; });
  captures.push_back({target, settings, camera});
}

}  // namespace velkars
