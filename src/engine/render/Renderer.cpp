#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>
#include <span>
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

// What a frame asks of the graphics driver, kept so that a frame that would draw what the last one drew draws
// nothing.
struct GpuStep {
  enum class Kind : std::uint8_t { Clear, Submit, Blur } kind;
  Texture* target;
  PixelBox box;
  std::optional<Color> color;
  std::size_t list = 0;
  bool testDepth = false;
  Texture* source = nullptr;
  PixelBox sourceBox;
  BlurSettings settings;
};

// Draws one frame after another, keeping its buffers between them.
class FramePainter {
 public:
  // False when the frame would look as the last one drawn, which the screen still holds.
  bool Paint(RenderMode mode, bool force = false) {
    drawing_ = mode == RenderMode::Draw;
    const auto start = Clock::now();
    driverTime_ = {};
    stats = {};
    Fonts::TrimAtlas();
    if (!screen || screen->Size() != Screen::Size()) {
      screen = Texture::CreateRenderTarget(Screen::Width(), Screen::Height(), "Screen");
      force = true;
    }
    // A blur is taken in the middle of drawing, so a frame that takes one is drawn as it goes.
    recording_ = drawing_ && captures.empty();
    gpu_ = drawing_ && !recording_ ? &Gpu::Get() : nullptr;
    steps_.clear();
    signature_.clear();
    listCount_ = 0;
    const Color black = Color::Black();
    Clear(*screen, WholeOf(*screen), &black);

    items_.clear();
    for (const auto& [drawable, serial] : Drawable::AllDrawn())
      Guard("drawing", [&] { items_.push_back({drawable, serial, drawable->Placement()}); });
    std::vector<Camera*> cameras = Camera::All();
    // Textures are finished first, so that whatever shows them has this frame's picture.
    std::ranges::stable_partition(cameras, [](Camera* camera) { return camera->targetTexture != nullptr; });
    for (Camera* camera : cameras) Guard("drawing a camera", [&] { PaintCamera(*camera); });
    PaintView(nullptr, *screen, WholeOf(*screen));
    TakeCaptures(*screen, WholeOf(*screen), [](const Capture&) { return true; });

    bool changed = drawing_;
    if (recording_) {
      changed = force || !IsAsLastDrawn();
      if (changed) Replay();
      std::swap(signature_, lastSignature_);
      std::swap(lists_, lastLists_);
      lastListCount_ = listCount_;
    } else {
      lastSignature_.clear();
      lastListCount_ = 0;
    }
    stats.cpuMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start - driverTime_).count();
    stats.changed = changed;
    return changed;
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

  // The steps either go to the driver at once or are kept, with what they depend on, to be compared and replayed.
  void Clear(Texture& target, PixelBox box, const Color* color) {
    if (recording_) {
      steps_.push_back({.kind = GpuStep::Kind::Clear, .target = &target, .box = box});
      if (color) steps_.back().color = *color;
      Sign(GpuStep::Kind::Clear, target, box);
      if (color) Sign(color->r, color->g, color->b, color->a);
    }
    WithGpu([&] { gpu_->Clear(target, box, color); });
  }

  void Blur(Texture& source, PixelBox from, Texture& target, PixelBox to, BlurSettings settings) {
    if (recording_) {
      steps_.push_back({.kind = GpuStep::Kind::Blur,
                        .target = &target,
                        .box = to,
                        .source = &source,
                        .sourceBox = from,
                        .settings = settings});
      Sign(GpuStep::Kind::Blur, target, to);
      Sign(source.Revision(), from.left, from.bottom, from.right, from.top, settings.iterations, settings.spread);
    }
    WithGpu([&] { gpu_->Blur(source, from, target, to, settings); });
  }

  template <class... Values>
  void Sign(Values... values) {
    (signature_.push_back(Number(values)), ...);
  }
  template <class Value>
  static std::uint64_t Number(Value value) {
    if constexpr (std::is_same_v<Value, float>) {
      return std::bit_cast<std::uint32_t>(value);
    } else {
      return static_cast<std::uint64_t>(value);
    }
  }
  void Sign(GpuStep::Kind kind, const Texture& target, PixelBox box) {
    Sign(kind, target.Revision(), box.left, box.bottom, box.right, box.top);
  }

  void SignList(const DrawList& list, bool testDepth) {
    Sign(listCount_ - 1, testDepth, list.Vertices().size(), list.Indices().size(), list.Batches().size());
    for (const float value : std::span(&list.ViewProjection()[0][0], 16)) Sign(value);
    const PixelBox view = list.Viewport();
    Sign(view.left, view.bottom, view.right, view.top);
    for (const DrawList::Batch& batch : list.Batches()) {
      const DrawList::State& state = batch.state;
      Sign(state.clip.left, state.clip.bottom, state.clip.right, state.clip.top, state.blend, state.stencil,
           state.stencilLevel, state.material ? state.material->Revision() : 0, batch.textureCount, batch.firstIndex,
           batch.indexCount);
      for (int slot = 0; slot < batch.textureCount; ++slot)
        Sign(batch.textures[slot] ? batch.textures[slot]->Revision() : 0);
    }
  }

  bool IsAsLastDrawn() const {
    if (signature_ != lastSignature_ || listCount_ != lastListCount_) return false;
    for (std::size_t index = 0; index < listCount_; ++index) {
      const DrawList &list = lists_[index], &last = lastLists_[index];
      const auto same = [](auto now, auto before) {
        return now.size() == before.size() && std::memcmp(now.data(), before.data(), now.size_bytes()) == 0;
      };
      if (!same(list.Vertices(), last.Vertices()) || !same(list.Indices(), last.Indices())) return false;
    }
    return true;
  }

  void Replay() {
    gpu_ = &Gpu::Get();
    std::vector<Texture*> pictures;
    for (const GpuStep& step : steps_) {
      if (step.kind != GpuStep::Kind::Submit) continue;
      for (const DrawList::Batch& batch : lists_[step.list].Batches())
        pictures.insert(pictures.end(), batch.textures.begin(), batch.textures.begin() + batch.textureCount);
    }
    WithGpu([&] { gpu_->DecodeForUpload(pictures); });
    for (const GpuStep& step : steps_) {
      WithGpu([&] {
        switch (step.kind) {
          case GpuStep::Kind::Clear:
            gpu_->Clear(*step.target, step.box, step.color ? &*step.color : nullptr);
            break;
          case GpuStep::Kind::Blur:
            gpu_->Blur(*step.source, step.sourceBox, *step.target, step.box, step.settings);
            break;
          case GpuStep::Kind::Submit: {
            const DrawList& list = lists_[step.list];
            gpu_->Upload(list);
            for (const DrawList::Batch& batch : list.Batches()) gpu_->Draw(*step.target, list, batch, step.testDepth);
            break;
          }
        }
      });
    }
    gpu_ = nullptr;
  }

  DrawList& NextList() {
    if (!recording_) return lists_.empty() ? lists_.emplace_back() : lists_.front();
    if (listCount_ == lists_.size()) lists_.emplace_back();
    return lists_[listCount_++];
  }

  void PaintCamera(Camera& camera) {
    Texture& target = camera.targetTexture ? *camera.targetTexture : *screen;
    if (target.GetKind() != Texture::Kind::RenderTarget) Fail("Camera {} has no render target", camera.NodeName());
    const Rect pixels = camera.PixelRect();
    const PixelBox box{RoundHalfAway(pixels.x), RoundHalfAway(pixels.y), RoundHalfAway(pixels.Max().x),
                       RoundHalfAway(pixels.Max().y)};
    if (box.right <= box.left || box.top <= box.bottom) return;
    ++stats.cameras;
    Clear(target, box, camera.clear == Camera::Clear::Color ? &camera.background : nullptr);
    PaintView(&camera, target, box);
    if (camera.blurPasses > 0) Blur(target, box, target, box, {camera.blurPasses});
    TakeCaptures(target, box, [&](const Capture& capture) { return capture.camera == &camera; });
  }

  static bool Sees(const Camera* camera, const Item& item) {
    if (item.placement.camera || item.IsOnScreen()) return item.placement.camera == camera;
    return camera && HasLayer(camera->cullingMask, item.placement.layer);
  }

  void SelectItems(const Camera* camera) {
    const Vec3 eye = camera ? camera->GetNode()->Position() : Vec3();
    const Vec3 forward = camera ? camera->Forward() : Vec3();
    order_.clear();
    for (Item& item : items_) {
      if (!Sees(camera, item)) continue;
      const float distance =
          item.IsOnScreen() ? item.placement.position.z : glm::dot(item.placement.position - eye, forward);
      item.distance = std::isnan(distance) ? 0 : distance;
      order_.push_back({item.Order(), &item});
    }
    // The keys are sorted beside the items, so that a comparison reads neither an item nor its placement.
    std::ranges::sort(order_, [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
    seen_.clear();
    for (const Sorted& sorted : order_) seen_.push_back(sorted.item);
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
      DrawList& list = NextList();
      list.Reset(onScreen ? PixelProjection(box) : camera->Projection() * camera->View(), box,
                 drawing_ ? Gpu::Get().TexturesPerCall() : DrawList::kMaxTextures);
      for (; item != seen_.end() && (*item)->IsOnScreen() == onScreen; ++item)
        Guard("drawing", [&] { (*item)->drawable->Draw(list, camera); });
      Submit(target, list, !onScreen && seen_.front()->placement.opaque);
    }
  }

  void Submit(Texture& target, const DrawList& list, bool testDepth) {
    stats.drawCalls += static_cast<int>(list.Batches().size());
    stats.vertices += static_cast<int>(list.Vertices().size());
    if (recording_) {
      steps_.push_back(
          {.kind = GpuStep::Kind::Submit, .target = &target, .list = listCount_ - 1, .testDepth = testDepth});
      Sign(GpuStep::Kind::Submit, target, PixelBox());
      SignList(list, testDepth);
      return;
    }
    WithGpu([&] { gpu_->Upload(list); });
    for (const DrawList::Batch& batch : list.Batches()) {
      TakeCaptures(target, list.Viewport(),
                   [&](const Capture& capture) { return capture.target.lock().get() == batch.textures[0]; });
      WithGpu([&] { gpu_->Draw(target, list, batch, testDepth); });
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
  bool drawing_ = false;
  bool recording_ = false;
  Clock::duration driverTime_{};
  std::vector<Item> items_;
  struct Sorted {
    decltype(std::declval<Item>().Order()) key;
    Item* item;
  };
  std::vector<Sorted> order_;
  std::vector<Item*> seen_;
  // This frame's lists and steps, and those of the last frame drawn.
  std::vector<DrawList> lists_, lastLists_;
  std::size_t listCount_ = 0, lastListCount_ = 0;
  std::vector<GpuStep> steps_;
  std::vector<std::uint64_t> signature_, lastSignature_;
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

bool Renderer::RenderFrame(RenderMode mode) {
  // Pictures decoded ahead for a scene are drawn within its first frames; those that are not would only take room.
  constexpr std::uint64_t kDecodedAheadFrames = 120;
  Texture::DropDecodedAhead(++Painter().frameNumber, kDecodedAheadFrames);
  EmitFromCameras(&Camera::PreRender);
  const bool changed = mode != RenderMode::Skip && Painter().Paint(mode);
  EmitFromCameras(&Camera::PostRender);
  return changed;
}

const RenderStats& Renderer::Stats() { return Painter().stats; }

std::uint64_t Renderer::FrameNumber() { return Painter().frameNumber; }

TexturePtr Renderer::Screenshot() {
  Painter().frameNumber += 2;
  Painter().Paint(RenderMode::Draw, true);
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
