#include "engine/render/Renderer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>
#include <thread>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Window.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

// A part's placing: moved to (x, y), turned by angle and scaled about its corner.
Mat4 Placed(float x, float y, float angle, float scale) {
  return glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(x, y, 0)), angle, Vec3(0, 0, 1)), Vec3(scale, scale, 1));
}

using namespace std::literals;

const Color32 kBlack(0, 0, 0), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

// A 38 by 22 WebP picture with an alpha plane.
constexpr std::string_view kWebpWithAlpha =
    "\x52\x49\x46\x46\x70\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x58\x0a\x00\x00\x00\x10\x00\x00\x00\x25"
    "\x00\x00\x15\x00\x00\x41\x4c\x50\x48\x0a\x00\x00\x00\x01\x07\xd0\xbf\x88\x08\x44\x44\xff\x03\x56\x50"
    "\x38\x20\x40\x00\x00\x00\x50\x03\x00\x9d\x01\x2a\x26\x00\x16\x00\x3e\xd1\x66\xac\x50\xa8\x25\xa4\x22"
    "\xa5\x68\x01\x00\x1a\x09\x67\x00\xce\xde\x80\x00\x2b\xf7\xc3\x70\x00\xfe\xeb\x36\xff\xee\x80\x05\x3f"
    "\x67\xff\xfa\x12\x7f\xf1\x36\x7f\xc4\xd9\xf0\x73\x0d\x41\x38\xd6\x14\x00\x00\x00"sv;

// Draws above all cameras whatever the test says.
class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(DrawList&)> draw) : draw_(std::move(draw)) { SetDrawn(true); }
  DrawPlacement Placement() const override { return {.space = DrawPlacement::Space::Screen}; }
  void Draw(DrawList& list, const Camera*) override { draw_(list); }

 private:
  std::function<void(DrawList&)> draw_;
};

// Whether the screen as the last frame left it shows what drawing every piece shows.
bool ShowsWhatAWholeFrameShows() {
  const std::vector<std::uint8_t> partial = Gpu::Get().Read(*ScreenPicture());
  Renderer::Screenshot();
  return partial == Gpu::Get().Read(*ScreenPicture());
}

// A 16x16 picture of many colours, opaque, and the same picture with an alpha that varies over it.
std::pair<TexturePtr, TexturePtr> PictureAndGlass() {
  std::vector<std::uint8_t> pixels(16 * 16 * 4);
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 7);
  TexturePtr picture = Texture::FromPixels(16, 16, pixels);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = static_cast<std::uint8_t>(alpha);
  return {std::move(picture), Texture::FromPixels(16, 16, pixels)};
}

// A 128 by 128 picture, clear but for a diamond of many colours and alphas, and a thin stalk below it whose one column
// is a texel from a clear block's edge.
TexturePtr DiamondOnAStalk() {
  constexpr int kSide = 128;
  std::vector<std::uint8_t> pixels(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (std::abs(x - 64) + std::abs(y - 56) >= 50 && !(x == 64 && y >= 100 && y < 124)) continue;
      std::uint8_t* pixel = &pixels[(y * kSide + x) * 4];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(x * 7 + y * 11 + channel * 60);
      pixel[3] = static_cast<std::uint8_t>(60 + (x * 3 + y) % 9 * 24);
    }
  }
  return Texture::FromPixels(kSide, kSide, pixels);
}

// A square picture of many colours, with the alpha that `alpha` gives each texel; clear where it gives none.
template <typename Alpha>
TexturePtr Coat(int side, Alpha alpha) {
  std::vector<std::uint8_t> pixels(side * side * 4, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int given = alpha(x, y);
      if (given == 0) continue;
      std::uint8_t* pixel = &pixels[(y * side + x) * 4];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(x * 5 + y * 13 + channel * 80);
      pixel[3] = static_cast<std::uint8_t>(given);
    }
  }
  return Texture::FromPixels(side, side, pixels);
}

// The pixels of an opaque square picture of many colours, each colour byte `step` times its place.
std::vector<std::uint8_t> ManyColours(int side, int step) {
  std::vector<std::uint8_t> pixels(side * side * 4);
  for (std::size_t at = 0; at < pixels.size(); ++at)
    pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * step);
  return pixels;
}

// A sky of many colours, opaque, and a land of others whose rows from the tenth down are opaque, the rest clearer the
// higher they are: two movies' first pictures.
constexpr int kSkySide = 32;
std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> SkyAndLand() {
  std::vector<std::uint8_t> sky(kSkySide * kSkySide * 4), land(kSkySide * kSkySide * 4);
  for (std::size_t at = 0; at < sky.size(); ++at) {
    const auto row = static_cast<int>(at / (kSkySide * 4));
    sky[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 3);
    land[at] = at % 4 != 3 ? static_cast<std::uint8_t>(at * 5) : row < 10 ? 20 + 7 * row : 255;
  }
  return {std::move(sky), std::move(land)};
}

// A movie whose first picture is `pixels`.
TexturePtr MovieOf(int side, const std::vector<std::uint8_t>& pixels, bool opaque = true) {
  TexturePtr movie = Texture::CreateStream(side, side);
  movie->Update(side, side, pixels, opaque);
  return movie;
}

// Changes the green of the texels in `box` of a square picture, and their alpha unless it is -1.
void ChangeTexels(std::vector<std::uint8_t>& pixels, int side, Texture::TexelBox box, int alpha) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      std::uint8_t* pixel = &pixels[(y * side + x) * 4];
      pixel[1] = static_cast<std::uint8_t>(pixel[1] + 77);
      if (alpha >= 0) pixel[3] = static_cast<std::uint8_t>(alpha);
    }
  }
}

class RendererTest : public EngineTest {
 protected:
  RendererTest() { Screen::SetSize(64, 64); }

  static void Fill(DrawList& list, Rect rect, Paint paint) { list.AddRect(rect, {0, 0, 1, 1}, Mat4(1), paint); }
  // A sky, land over most of it and a veil over the land's foot, then a piece that moves across the land.
  // A movie under a veil in a 256 px square, its texels 8 pixels wide, with a small piece that moves and a plain panel
  // above them, which may move or go.
  struct PanelOverAMovie {
    static constexpr int kSide = 32;
    PanelOverAMovie(std::function<Rect(int frame)> piece, float panelSide)
        : sketch([this, piece = std::move(piece), panelSide](DrawList& list) {
            Fill(list, {0, 0, 256, 256}, {.texture = movie.get()});
            Fill(list, {0, 0, 256, 256}, {.tint = {0, 0, 0, 0.4f}});
            Fill(list, piece(frame), {.tint = {0, 1, 0}});
            if (panel) Fill(list, {panelX, 40, panelSide, panelSide}, {.tint = {0.2f, 0.3f, 0.4f}});
          }) {
      for (frame = -16; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
    }
    void Change(Texture::TexelBox box) {
      ChangeTexels(film, kSide, box, -1);
      movie->UpdateWithin(film, true, {box});
    }

    std::vector<std::uint8_t> film = ManyColours(kSide, 3);
    TexturePtr movie = MovieOf(kSide, film);
    int frame = 0;
    float panelX = 40;
    bool panel = true;
    Sketch sketch;
  };
  static void SkyLandAndAPiece(DrawList& list, Texture* sky, Texture* land, int frame) {
    Fill(list, {0, 0, 256, 256}, {.texture = sky});
    Fill(list, {0, 0, 256, 190}, {.texture = land});
    Fill(list, {0, 0, 256, 70}, {.tint = {0, 0, 0, 0.4f}});
    Fill(list, {20.0f + 3 * frame, 100, 20, 20}, {.tint = {0, 1, 0}});
  }
  // A picture with a badge on it, which may move or fade, and the piece given, under a veil; then a piece that moves
  // above them all, at `moving`.
  static void BadgeUnderAVeil(DrawList& list, const std::pair<TexturePtr, TexturePtr>& art, float badgeX, bool faded,
                              Vec2 moving, std::optional<Rect> also = {}) {
    const auto& [picture, glass] = art;
    Fill(list, {0, 0, 64, 64}, {.texture = picture.get()});
    Fill(list, {badgeX, 44, 6, 6}, {.texture = glass.get(), .tint = {1, 1, 1, faded ? 0.4f : 0.9f}});
    if (also) Fill(list, *also, {.texture = glass.get()});
    Fill(list, {0, 0, 64, 64}, {.tint = {0, 0, 0, 0.3f}});
    Fill(list, {moving.x, moving.y, 9, 9}, {.texture = glass.get(), .tint = {1, 0.5f, 0}});
  }
  // Draws as many frames, each of which must show what drawing every piece shows, and answers their draw calls.
  static int DrawFramesShowingAll(int count, int& frame, const std::function<std::vector<std::uint8_t>()>& whole) {
    int calls = 0;
    for (int drawn = 0; drawn < count; ++drawn) {
      ++frame;
      EXPECT_TRUE(Renderer::RenderFrame(RenderMode::Draw));
      EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == whole()) << "frame " << frame;
      calls += Renderer::Stats().drawCalls;
    }
    return calls;
  }
  // What the sketch draws, each call as it is, without the renderer leaving out anything hidden or choosing a
  // faster way: the pixels of the screen's picture.
  // Through a camera's view and projection when one is given.
  static std::vector<std::uint8_t> DrawnWhole(const std::function<void(DrawList&)>& draw,
                                              const Camera* camera = nullptr) {
    Gpu& gpu = Gpu::Get();
    const TexturePtr target = Texture::CreateRenderTarget(Screen::Width(), Screen::Height());
    const DrawList::PixelBox whole = WholeOf(*target);
    Mat4 projection = glm::ortho<float>(0, Screen::Width(), 0, Screen::Height());
    projection[2][2] = 0;
    if (camera) projection = camera->Projection() * camera->View();
    DrawList list;
    list.Reset(projection, whole, gpu.TexturesPerCall());
    draw(list);
    const Color black = Color::Black();
    gpu.Clear(*target, whole, &black);
    gpu.Upload(list);
    for (const DrawList::Batch& batch : list.Batches()) gpu.Draw(*target, list, batch, false, whole);
    return gpu.Read(*target);
  }
  // A screen of the size given, drawn one picture a call: a software rasteriser that does so is held to a level,
  // which reads texels from nearer by. With a figure's part of a shape that narrows and widens, and a picture and a
  // glass to lay round it.
  struct ShapeAndArt {
    TexturePtr shape, picture, glass;
  };
  static ShapeAndArt ShapeOnAScreen(int width, int height) {
    Screen::SetSize(width, height);
    Gpu::Get().SetTexturesPerCall(1);
    auto [picture, glass] = PictureAndGlass();
    return {DiamondOnAStalk(), std::move(picture), std::move(glass)};
  }
  // Shows a sketch of `draw`, which reads `frame`, and draws its frames 0 to `last`, each of them as drawing every
  // piece whole draws it, with `also` checking more of each; then, if `shot`, a screenshot, which draws every piece,
  // the same.
  static void DrawsAsWhole(const std::function<void(DrawList&)>& draw, int& frame, int last,
                           const std::function<void()>& also = {}, bool shot = true) {
    Sketch sketch(draw);
    for (frame = 0; frame <= last; ++frame) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw));
      EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw));
      if (also) also();
    }
    if (!shot) return;
    Renderer::Screenshot();
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw));
  }
  static Color32 At(const TexturePtr& shot, int x, int y) {
    const auto pixel = shot->Pixels().subspan(((shot->Height() - 1 - y) * shot->Width() + x) * 4);
    return {pixel[0], pixel[1], pixel[2]};
  }
};

TEST_F(RendererTest, TexturesAndAdditiveBlendingShareOneCall) {
  const auto redOverBlue = Texture::FromPixels(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
  const auto movie = Texture::CreateStream(1, 1);
  movie->Update(1, 1, {255, 255, 255, 128});
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 32, 64}, {.texture = redOverBlue.get()});
    Fill(list, {32, 0, 32, 64}, {.texture = movie.get()});
    Fill(list, {0, 0, 8, 8}, {.tint = {0, 1, 0}, .blend = BlendMode::Additive});
  });
  Gpu::Get().SetTexturesPerCall(DrawList::kMaxTextures);
  const auto shot = Renderer::Screenshot();
  EXPECT_EQ(Renderer::Stats().drawCalls, 1);
  EXPECT_EQ(At(shot, 16, 60), kRed);
  EXPECT_EQ(At(shot, 16, 4), kBlue);
  EXPECT_EQ(At(shot, 4, 4), Color32(0, 255, 255));
  EXPECT_EQ(At(shot, 48, 32), Color32(128, 128, 128));
}

TEST_F(RendererTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  // Columns red, blue, blue, blue, again and again.
  std::vector<std::uint8_t> pixels;
  for (int index = 0; index < 16 * 16; ++index) {
    const bool red = index % 4 == 0;
    pixels.insert(pixels.end(), {std::uint8_t(red ? 255 : 0), 0, std::uint8_t(red ? 0 : 255), 255});
  }
  const auto stripes = Texture::FromPixels(16, 16, std::move(pixels));
  Sketch sketch([&](DrawList& list) { Fill(list, {0, 0, 4, 4}, {.texture = stripes.get()}); });
  const Color32 seen = At(Renderer::Screenshot(), 1, 1);
  EXPECT_NEAR(seen.r, 64, 2);
  EXPECT_NEAR(seen.b, 191, 2);
}

TEST_F(RendererTest, ATextDrawsAnInlinePictureFromItsOwnTextureCoordinatesWithoutItsShadow) {
  const auto green = Texture::FromPixels(1, 1, {0, 255, 0, 255});
  TextLayout layout;
  layout.Build("ab", TextStyle{.size = 20}, {0, 0, 64, 64});
  ASSERT_EQ(layout.Glyphs().size(), 2u);
  GlyphQuad& icon = layout.EditGlyphs()[0];
  icon.corners = {Vec2(8, 40), Vec2(40, 40), Vec2(40, 8), Vec2(8, 8)};
  icon.picture = green.get();
  icon.pictureUv = {0, 0, 1, 1};
  Sketch sketch([&](DrawList& list) {
    layout.Draw(list, Mat4(1), {.color = {1, 1, 1, 1}, .shadowOffset = {12, -12}, .shadowColor = {1, 0, 0, 1}});
  });
  const auto shot = Renderer::Screenshot();
  EXPECT_EQ(At(shot, 24, 24), kGreen);
  EXPECT_EQ(At(shot, 46, 14), kBlack);  // Where a shadow of the picture would fall.
}

// While a text zooms its glyphs are stretched from those of an earlier size; a screenshot taken then shows them so too,
// and the zoom goes on after it as it would have.
TEST_F(RendererTest, AScreenshotOfAZoomingTextShowsWhatTheWindowShows) {
  TextLayout layout;
  float scale = 1;
  Sketch sketch([&](DrawList& list) {
    layout.Draw(list, glm::scale(glm::translate(Mat4(1), Vec3(4, 16, 0)), Vec3(scale, scale, 1)),
                {.color = {1, 1, 1, 0.9f}});
  });
  // The frames as the window shows them when nobody takes a screenshot, and again with one after each.
  std::vector<std::vector<std::uint8_t>> shown;
  for (const bool shoot : {false, true}) {
    layout.Build("Ag", TextStyle{.size = 18}, {0, 0, 40, 24});
    for (int frame = 0; frame < 12; ++frame) {
      scale = frame < 8 ? 1 + 0.04f * static_cast<float>(frame) : 1.28f;
      Renderer::RenderFrame(RenderMode::Draw);
      if (!shoot) {
        shown.push_back(Gpu::Get().Read(*ScreenPicture()));
        continue;
      }
      EXPECT_EQ(Gpu::Get().Read(*ScreenPicture()), shown[frame]) << "frame " << frame;
      EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
    }
  }
}

TEST_F(RendererTest, AFrameDrawsOnlyWhenWhatItShowsHasChanged) {
  const auto movie = Texture::CreateStream(1, 1);
  const auto material = Material::Create();
  Color tint{1, 0, 0};
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 32, 32}, {.tint = tint});
    Fill(list, {32, 0, 32, 32}, {.texture = movie.get()});
    Fill(list, {0, 32, 32, 32}, {.material = material.get()});
  });
  const auto draws = [] { return Renderer::RenderFrame(RenderMode::Draw); };
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a colour", [&] { tint = {0, 1, 0}; }},
      {"a texture's pixels", [&] { movie->Update(1, 1, {255, 255, 255, 255}); }},
      {"a material", [&] { material->SetColor("_Color", {0, 0, 1}); }},
      {"the screen's size", [] { Screen::SetSize(64, 48); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(draws()) << change;
    EXPECT_FALSE(draws()) << change;
  }
  EXPECT_EQ(At(Renderer::Screenshot(), 16, 4), kGreen);
}

// What changes out of sight, or changes to what it was, draws nothing.
TEST_F(RendererTest, WhatNobodySeesChangeDrawsNoFrame) {
  const auto opaque = Texture::FromPixels(1, 1, {40, 80, 120, 255});
  float x = 0;
  Color tint{1, 0, 0};
  bool covered = true;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {x, 0, 30, 30}, {.tint = tint});
    if (!covered) return;
    Fill(list, {0, 0, 64, 32}, {.texture = opaque.get()});
    // Dots above the cover that would cut what moves beneath into many parts.
    for (int dot = 0; dot < 6; ++dot) Fill(list, {20.0f + 2 * dot, 2.0f + 4 * dot, 1, 1}, {.texture = opaque.get()});
  });
  const auto draws = [] { return Renderer::RenderFrame(RenderMode::Draw); };
  EXPECT_TRUE(draws());
  x = 20;
  EXPECT_FALSE(draws()) << "moved beneath a picture that hides it";
  tint = {1, 0, 0};
  EXPECT_FALSE(draws()) << "given the colour that it had";
  covered = false;
  EXPECT_TRUE(draws());
  EXPECT_LT(Renderer::Stats().paintedShare, 1);
  EXPECT_EQ(At(Renderer::Screenshot(), 24, 8), kRed);
}

// What a picture hides is known once it is decoded, in the frame that first draws it; the frames after that one learn
// it too, though each piece of theirs that is drawn as before takes what the last frame worked out of it.
TEST_F(RendererTest, WhatAPictureHidesIsKnownOnceItIsDecoded) {
  const TemporaryDirectory folder;
  {
    Sketch plain([](DrawList& list) { Fill(list, {0, 0, 64, 64}, {.tint = {0.2f, 0.4f, 0.6f}}); });
    Renderer::SaveScreenshot(folder / "plain.png");
  }
  const auto opaque = Texture::FromEncoded(Files::Read(folder / "plain.png"));
  Vec2 at(0, 0);
  Sketch sketch([&](DrawList& list) {
    Fill(list, {at.x, at.y, 20, 20}, {.tint = {1, 0, 0}});
    Fill(list, {0, 0, 64, 32}, {.texture = opaque.get()});
  });
  const auto draws = [] { return Renderer::RenderFrame(RenderMode::Draw); };
  EXPECT_TRUE(draws());
  at.x = 5;
  draws();
  for (at.x = 10; at.x <= 40; at.x += 10) EXPECT_FALSE(draws()) << "moved beneath the picture to " << at.x;
  at.y = 40;
  EXPECT_TRUE(draws());
  EXPECT_TRUE(ShowsWhatAWholeFrameShows());
}

// A frame that draws again only what changed shows what a frame drawn whole shows: things that move over and under
// others, under a cover, in masks and clips, in a camera's blurred view, and that come and go in the order.
TEST_F(RendererTest, APartialFrameShowsWhatAWholeFrameShows) {
  Node* root = Build(R"(<Node>
    <Camera id="Blurred" pos="0 0 -10" orthographic-size="1" viewport="0 0 0.5 1" blur="1"/>
    <MeshRenderer id="Moving" mesh="quad" color="#FF8000" scale="0.5"/>
  </Node>)");
  const auto [picture, glass] = PictureAndGlass();
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    // From the fourth frame only the camera's view moves.
    const float step = static_cast<float>(std::min(frame, 3));
    Fill(list, {32, 0, 32, 64}, {.texture = picture.get()});
    Fill(list, {34 + step, 4, 10, 10}, {.texture = glass.get(), .tint = {1, 1, 1, 0.7f}});
    if (frame % 3 == 1) Fill(list, {50, 20, 6, 6}, {.tint = {0, 1, 0}});
    list.PushClip({40, 30, 20, 20}, Mat4(1));
    list.BeginMask();
    Fill(list, {44 + step / 2, 34, 8, 12}, {});
    list.EndMask();
    Fill(list, {36, 26, 28, 28}, {.texture = glass.get(), .blend = BlendMode::Additive});
    list.PopMask();
    list.PopClip();
    Fill(list, {33 + 2 * step, 50, 5, 5}, {.tint = {0, 0, 1, 0.5f}});
    Fill(list, {56, 48, 8, 16}, {.texture = picture.get()});
    Fill(list, {58, 52 + step, 3, 3}, {.tint = {1, 1, 0}});
  });
  Node& moving = *root->Require("Moving");
  Renderer::RenderFrame(RenderMode::Draw);
  for (frame = 1; frame <= 6; ++frame) {
    if (frame >= 4) moving.SetLocalPosition({0.1f * frame - 0.5f, 0, 0});
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const double painted = Renderer::Stats().paintedShare;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
    EXPECT_LT(painted, 0.75) << frame;
  }
}

// What has stayed the same for a while beneath a moving piece is kept as a picture and copied into each region: the
// screen shows what a whole frame shows, also when a mask opens above them, or a kept layer changes, or one beneath it.
TEST_F(RendererTest, AFrameStartsFromAPictureOfTheLayersThatStayTheSame) {
  const auto [picture, glass] = PictureAndGlass();
  constexpr int kChanges = 14;
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {frame == kChanges + 2 ? 1.5f : 0, 0, 64, 64}, {.texture = picture.get()});
    Fill(list, {4, 4, 50, 40}, {.texture = glass.get(), .tint = {1, 1, 1, frame == kChanges + 1 ? 0.5f : 0.8f}});
    Fill(list, {0, 0, 64, 64}, {.tint = {0, 0, 0, 0.3f}});
    if (frame >= kChanges) {
      list.BeginMask();
      Fill(list, {10, 10, 30, 30}, {});
      list.EndMask();
      Fill(list, {0, 0, 64, 64}, {.texture = glass.get()});
      list.PopMask();
    }
    Fill(list, {3.5f + 4 * (frame % 12), 20, 9, 9}, {.texture = glass.get(), .tint = {1, 0.5f, 0}});
  });
  Renderer::RenderFrame(RenderMode::Draw);
  for (frame = 1; frame <= kChanges + 4; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (frame == kChanges - 1) EXPECT_EQ(Renderer::Stats().drawCalls, 1) << "the moving piece over the kept picture";
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// A layer that changes every other frame, as a movie's frame does, stays out of the kept picture, which would
// otherwise be drawn again whole in every frame.
TEST_F(RendererTest, ALayerThatKeepsChangingIsNotKept) {
  const auto [picture, glass] = PictureAndGlass();
  const auto movie = Texture::CreateStream(2, 2);
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 64, 64}, {.texture = picture.get()});
    Fill(list, {0, 32, 64, 32}, {.texture = movie.get()});
    Fill(list, {2.5f + 3 * frame, 4, 9, 9}, {.texture = glass.get()});
  });
  for (frame = 0; frame < 20; ++frame) {
    if (frame % 2 == 0) movie->Update(2, 2, std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(frame * 8)));
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (frame > 12 && frame % 2 == 1) EXPECT_EQ(Renderer::Stats().drawCalls, 1) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// Small layers among the kept ones that change now and then, as a badge that pulses or a line of text that gains a
// letter, are drawn again in the kept picture where they were and where they are, so that the frames after them still
// draw only what moves.
TEST_F(RendererTest, SmallKeptLayersThatChangeAreMendedWhereTheyWereAndAre) {
  const auto art = PictureAndGlass();
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    const bool pulses = frame == 14 || frame == 15;
    BadgeUnderAVeil(list, art, frame == 15 ? 50.5f : 34.0f, pulses, Vec2(2.5f + 3 * (frame % 10), 4),
                    frame == 17 ? std::optional<Rect>(Rect{20, 50, 4, 6}) : std::nullopt);
  });
  for (frame = 0; frame < 22; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (frame >= 12 && (frame < 14 || frame > 18)) EXPECT_EQ(Renderer::Stats().drawCalls, 1) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// A movie beneath the other layers shows its next picture now and then: the frame that draws it, the whole screen,
// keeps it and the layers that did not change in the frame before for the frames after it, which then draw only what
// moves.
TEST_F(RendererTest, AFrameThatDrawsTheWholeScreenKeepsItsLayersForTheNext) {
  const auto [picture, glass] = PictureAndGlass();
  const auto movie = Texture::CreateStream(16, 16);
  const auto show = [&](int shown) {
    std::vector<std::uint8_t> pixels(16 * 16 * 4);
    for (std::size_t at = 0; at < pixels.size(); ++at)
      pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 5 + shown * 40);
    movie->Update(16, 16, pixels);
  };
  show(0);
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 64, 64}, {.texture = movie.get()});
    Fill(list, {4, 4, 50, 40}, {.texture = glass.get(), .tint = {1, 1, 1, 0.8f}});
    Fill(list, {0, 0, 64, 64}, {.tint = {0, 0, 0, 0.3f}});
    Fill(list, {3.5f + 4 * frame, 20, 9, 9}, {.texture = picture.get(), .tint = {1, 0.5f, 0}});
  });
  Renderer::RedrawWhole(false);
  Renderer::RenderFrame(RenderMode::Draw);
  std::vector<int> calls(8);
  for (frame = 1; frame < std::ssize(calls); ++frame) {
    if (frame % 3 == 0) show(frame);
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    calls[frame] = Renderer::Stats().drawCalls;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
  // Before the movie changes nothing has settled long enough to be kept; after, the moving piece alone is drawn.
  EXPECT_LT(calls[4], calls[2]);
  EXPECT_EQ(calls[5], calls[4]);
  EXPECT_EQ(calls[7], calls[4]);
}

// A picture that knows which of its pixels are new is drawn again only where it shows them: magnified and cropped among
// the kept layers, and turned above a moving piece. The screen shows what a whole frame shows, also when the new pixels
// lie on its edge or let what is beneath show through.
TEST_F(RendererTest, APictureIsDrawnAgainOnlyWhereItShowsNewPixels) {
  Screen::SetSize(128, 128);
  constexpr int kSide = 24;
  std::vector<std::uint8_t> pixels = ManyColours(kSide, 5);
  const auto movie = MovieOf(kSide, pixels);
  const TexturePtr glass = PictureAndGlass().second;
  const Mat4 turned =
      glm::translate(glm::rotate(glm::translate(Mat4(1), Vec3(92, 92, 0)), 0.5f, Vec3(0, 0, 1)), Vec3(-92, -92, 0));
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    list.AddRect({0, 0, 128, 128}, {0.1f, 0.05f, 0.8f, 0.9f}, Mat4(1), {.texture = movie.get()});
    Fill(list, {8, 8, 80, 60}, {.texture = glass.get(), .tint = {1, 1, 1, 0.6f}});
    Fill(list, {4.0f + frame, 80, 16, 16}, {.tint = {0, 1, 0}});
    list.AddRect({72, 72, 40, 40}, {0, 0, 1, 1}, turned, {.texture = movie.get(), .tint = {1, 1, 1, 0.8f}});
  });
  struct Change {
    Texture::TexelBox box;
    bool opaque = true;
  };
  // The first frame moves the piece alone.
  const Change changes[] = {{},
                            {{3, 4, 6, 7}},
                            {{0, 0, 2, 24}},
                            {{20, 18, 24, 24}},
                            {{10, 10, 12, 12}, false},
                            {{10, 10, 12, 12}, false},
                            {{10, 2, 13, 12}}};
  // The layers beneath the moving piece are kept once they have settled.
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  bool wasOpaque = true;
  for (const auto& [box, opaque] : changes) {
    ++frame;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        std::uint8_t* pixel = &pixels[(y * kSide + x) * 4];
        pixel[0] = static_cast<std::uint8_t>(pixel[0] + 90 * frame);
        pixel[3] = opaque ? 255 : static_cast<std::uint8_t>(40 * frame);
      }
    }
    if (box.right > box.left) movie->UpdateWithin(pixels, opaque, {box});
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const double painted = Renderer::Stats().paintedShare;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
    // What the picture hid is drawn again wherever it is no longer hidden.
    if (opaque == std::exchange(wasOpaque, opaque)) EXPECT_LT(painted, 0.4) << frame;
  }
}

// A glyph packed into the atlas beside one shown, a texel of clear padding between them, draws nothing again; a texel
// that the shown one's filtered edge reads redraws it as a whole frame would.
TEST_F(RendererTest, NewTexelsBesideAShownPieceDrawOnlyWhatReadsThem) {
  Screen::SetSize(64, 64);
  constexpr int kWide = 32, kHigh = 8;
  std::vector<std::uint8_t> pixels(kWide * kHigh * 4, 0);
  const auto paint = [&](int column, std::uint8_t value) {
    for (int y = 0; y < kHigh; ++y) {
      std::uint8_t* pixel = &pixels[(y * kWide + column) * 4];
      pixel[0] = pixel[1] = pixel[3] = value;
    }
  };
  for (int column = 0; column < 8; ++column) paint(column, static_cast<std::uint8_t>(40 + column * 20));
  const auto atlas = Texture::CreateStream(kWide, kHigh);
  atlas->Update(kWide, kHigh, pixels, false);
  // Its first eight columns, at twice their size.
  Sketch sketch(
      [&](DrawList& list) { list.AddRect({8, 8, 16, 16}, {0, 0, 0.25f, 1}, Mat4(1), {.texture = atlas.get()}); });
  for (int frame = 0; frame < 4; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  const struct {
    int column;
    bool drawn;
  } cases[] = {{9, false}, {12, false}, {8, true}};
  for (const auto& [column, drawn] : cases) {
    paint(column, 200);
    atlas->UpdateWithin(pixels, false, {{column, 0, column + 1, kHigh}});
    EXPECT_EQ(Renderer::RenderFrame(RenderMode::Draw), drawn) << column;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << column;
  }
}

// A movie among the kept layers that shows new pixels beneath a panel that stayed the same leaves the kept picture
// as it is there, and a picture on the panel is mended all the same: under, across and beside the panel, each frame
// shows what a whole frame shows.
TEST_F(RendererTest, TheKeptLayersAreMendedWhereNoPanelAboveThemHidesTheNewPixels) {
  Screen::SetSize(128, 128);
  constexpr int kSide = 32, kBadge = 8;
  const auto pattern = [](int side) {
    std::vector<std::uint8_t> pixels(side * side * 4);
    for (std::size_t at = 0; at < pixels.size(); ++at)
      pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 3);
    return pixels;
  };
  std::vector<std::uint8_t> film = pattern(kSide), badgePixels = pattern(kBadge);
  const auto movie = Texture::CreateStream(kSide, kSide);
  movie->Update(kSide, kSide, film, true);
  const auto badge = Texture::CreateStream(kBadge, kBadge);
  badge->Update(kBadge, kBadge, badgePixels, true);
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 128, 128}, {.texture = movie.get()});
    Fill(list, {0, 0, 128, 128}, {.tint = {1, 1, 1, 0.3f}});
    Fill(list, {24, 24, 64, 64}, {.tint = {0.2f, 0.3f, 0.4f}});
    Fill(list, {40, 40, 16, 16}, {.texture = badge.get(), .tint = {1, 1, 1, 0.7f}});
    Fill(list, {4.0f + frame, 100, 12, 12}, {.tint = {0, 1, 0}});
  });
  struct Change {
    Texture::TexelBox film, badge;
  };
  // The movie's texels are 4 pixels wide; the panel holds texels 6 to 22.
  const Change changes[] = {{{10, 10, 14, 14}, {}},           {{2, 12, 9, 16}, {}},   {{}, {0, 0, 4, 4}},
                            {{12, 12, 16, 16}, {2, 2, 8, 8}}, {{26, 26, 32, 32}, {}}, {{0, 0, 32, 32}, {}}};
  const auto change = [&](std::vector<std::uint8_t>& pixels, int side, Texture::TexelBox box) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) pixels[(y * side + x) * 4] += static_cast<std::uint8_t>(70 * frame);
  };
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  for (const auto& [filmBox, badgeBox] : changes) {
    ++frame;
    if (filmBox.right > filmBox.left) {
      change(film, kSide, filmBox);
      movie->UpdateWithin(film, true, {filmBox});
    }
    if (badgeBox.right > badgeBox.left) {
      change(badgePixels, kBadge, badgeBox);
      badge->UpdateWithin(badgePixels, true, {badgeBox});
    }
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// A movie among the kept layers changes beneath a panel that is not kept, as a piece that moves lies between them: the
// kept picture is left as it was there, until the panel moves off, is kept itself or goes. Every frame shows what a
// whole frame shows, and a change that the panel hides all of costs no draw beyond the moving piece's.
TEST_F(RendererTest, WhatAPanelAboveTheKeptLayersHidesIsMendedOnlyOnceItShows) {
  Screen::SetSize(256, 256);
  bool moving = true;
  PanelOverAMovie scene([&](int frame) { return Rect{4.0f + (moving ? 3 * ((frame + 64) % 8) : 0), 220, 10, 10}; },
                        160);
  const int movingAlone = Renderer::Stats().drawCalls;
  struct Step {
    Texture::TexelBox film;
    float panelX = 40;
    bool moving = true, panel = true;
  };
  // The panel holds texels 5 to 25 across and 7 to 27 down, then 11 to 31 across.
  std::vector<Step> steps = {
      {{8, 10, 16, 18}},       // Beneath the panel alone,
      {{10, 12, 14, 16}},      // again,
      {{2, 12, 12, 18}},       // and partly beside it.
      {{}, 88},                // The panel moves and shows what it hid.
      {{14, 14, 26, 24}, 88},  // Beneath it where it is now, and where it was,
      {{}, 88, true, false},   // and it goes.
      {{6, 6, 30, 30}},        // Back; all over.
  };
  // Still but for a corner of the movie, until the panel is kept too; then beneath it and beside, and it moves off.
  for (int still = 0; still < 12; ++still) steps.push_back({{28, 0, 30, 2}, 40, false});
  steps.push_back({{8, 14, 30, 22}, 40, false});
  steps.push_back({{}, 88});
  for (const Step& step : steps) {
    const int frame = ++scene.frame;
    scene.panelX = step.panelX;
    moving = step.moving;
    scene.panel = step.panel;
    if (step.film.right > step.film.left) scene.Change(step.film);
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (&step == &steps[0] || &step == &steps[1])
      EXPECT_EQ(Renderer::Stats().drawCalls, movingAlone) << "frame " << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// A large piece beneath the panel jumps, so the kept layers are drawn afresh but for what the still panel hides; that
// stays as it was, the piece and panel included, until the panel moves off or goes.
TEST_F(RendererTest, WhatAPanelHidesWhenTheKeptLayersAreDrawnAfreshIsDrawnOnceItShows) {
  Screen::SetSize(256, 256);
  float pieceX = 20;
  PanelOverAMovie scene([&](int) { return Rect{pieceX, 60, 120, 120}; }, 160);
  struct Step {
    float pieceX;
    Texture::TexelBox film;
    float panelX = 40;
    bool panel = true;
  };
  std::vector<Step> steps(12, {20, {28, 0, 30, 2}});  // A corner of the movie changes until the piece is kept too.
  steps.push_back({100, {}});                         // It jumps,
  steps.push_back({100, {8, 10, 16, 18}});            // the movie changes beneath the panel,
  steps.push_back({100, {}, 88});                     // the panel moves off what it hid,
  steps.push_back({100, {}, 88, false});              // and goes.
  for (const Step& step : steps) {
    const int frame = ++scene.frame;
    pieceX = step.pieceX;
    scene.panelX = step.panelX;
    scene.panel = step.panel;
    if (step.film.right > step.film.left) scene.Change(step.film);
    Renderer::RenderFrame(RenderMode::Draw);  // Not drawn where nothing shows.
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// Two opaque pages of a banner, clipped to its place among the kept layers, slide over a movie under a veil with a gap
// between them: the kept picture is mended where they were and are, also while the movie changes or shows its staged
// picture during the slide, and every frame shows what a whole frame shows.
TEST_F(RendererTest, PagesThatSlideAmongTheKeptLayersAreMendedWhereTheyWereAndAre) {
  Screen::SetSize(256, 256);
  constexpr int kSide = 32;
  const TexturePtr first = Texture::FromPixels(16, 16, ManyColours(16, 5));
  const TexturePtr second = Texture::FromPixels(16, 16, ManyColours(16, 11));
  std::vector<std::uint8_t> film = ManyColours(kSide, 3);
  const TexturePtr movie = MovieOf(kSide, film);
  int frame = -16;
  float slide = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 256, 256}, {.texture = movie.get()});
    Fill(list, {0, 0, 256, 256}, {.tint = {0, 0, 0, 0.4f}});
    list.PushClip({16, 64, 160, 96}, Mat4(1));
    Fill(list, {16 - slide, 64, 150, 96}, {.texture = first.get()});
    Fill(list, {176 - slide, 64, 150, 96}, {.texture = second.get()});
    list.PopClip();
    Fill(list, {4.0f + 3 * ((frame + 64) % 8), 220, 10, 10}, {.tint = {0, 1, 0}});
  });
  for (; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  struct Step {
    float slide;
    Texture::TexelBox film;
    bool staged = false;
  };
  // The banner holds texels 2 to 22 across and 12 to 24 down.
  std::vector<Step> steps = {
      {23.5f, {}}, {47, {4, 14, 12, 20}},      {70.5f, {0, 0, 32, 32}, true},
      {94, {}},    {117.5f, {20, 10, 30, 16}}, {141, {}},
      {160, {}},
  };
  for (int still = 0; still < 12; ++still) steps.push_back({160, {28, 0, 30, 2}});
  steps.push_back({160, {6, 14, 18, 22}});
  steps.push_back({130.25f, {}});
  steps.push_back({0, {}});
  for (const Step& step : steps) {
    ++frame;
    slide = step.slide;
    if (step.film.right > step.film.left) {
      std::vector<std::uint8_t> next = film;
      ChangeTexels(next, kSide, step.film, -1);
      if (step.staged) {
        movie->Stage(kSide, kSide, next, true, true, {step.film});
        Renderer::RenderFrame(RenderMode::Draw);
        EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "staged, frame " << frame;
        movie->ShowStaged();
      } else {
        movie->UpdateWithin(next, true, {step.film});
      }
      film = next;
    }
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// The same while the movie's next picture is drawn ahead: what the panel hid of it is owed by that picture too, and is
// drawn there when the panel moves off before the picture shows, whether or not it changes there.
TEST_F(RendererTest, WhatAPanelAboveHidesIsMendedInThePictureDrawnAheadToo) {
  Screen::SetSize(256, 256);
  PanelOverAMovie scene([](int frame) { return Rect{4.0f + 3 * ((frame + 64) % 8), 220, 10, 10}; }, 160);
  constexpr int kSide = PanelOverAMovie::kSide;
  const auto render = [&](const char* what) {
    const int frame = ++scene.frame;
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << what << ", frame " << frame;
  };
  struct Step {
    Texture::TexelBox film;
    float panelX;  // Where the panel is once the picture is staged.
  };
  // The panel holds texels 5 to 25 across and 7 to 27 down, then 13 to 32 across.
  const Step steps[] = {
      {{8, 12, 16, 20}, 104},  // Beneath the panel, which moves off most of it.
      {{14, 14, 26, 24}, 40},  // Beneath it, and it moves back.
      {{0, 0, 4, 4}, 104},     // Elsewhere, as it moves off what it hid before.
      {{28, 2, 31, 6}, 104},
  };
  for (const Step& step : steps) {
    std::vector<std::uint8_t> next = scene.film;
    ChangeTexels(next, kSide, step.film, -1);
    scene.movie->Stage(kSide, kSide, next, true, true, {step.film});
    render("staged");
    scene.panelX = step.panelX;
    render("moved");
    scene.film = next;
    scene.movie->ShowStaged();
    render("shown");
    Renderer::RedrawWhole();
    render("whole");
  }
}

// A piece moving beneath a panel's edge keeps drawing where the panel's owed tiles lie, as a figure passes behind a
// speech bubble: what the panel still hides there is not mended, until the panel moves off or goes. Every frame shows
// what a whole frame shows, and the changes beneath the panel cost no draw beyond the moving piece's.
TEST_F(RendererTest, WhatAPanelStillHidesIsNotMendedWhereAPieceMovesBeneathItsEdge) {
  Screen::SetSize(256, 256);
  PanelOverAMovie scene([](int frame) { return Rect{152.0f + 18 * ((frame + 64) % 2), 80, 20, 20}; }, 128);
  int& frame = scene.frame;
  struct Step {
    Texture::TexelBox film;
    float panelX = 40;
    bool panel = true;
  };
  // The panel holds texels 5 to 21 across and 11 to 27 down, rows from the top; the piece crosses its right edge.
  const Step steps[] = {
      {{15, 14, 19, 24}},      {{16, 15, 18, 20}}, {{14, 16, 19, 22}}, {{}, -24},  // beneath it, then it moves off
      {{15, 14, 19, 24}, -24}, {{}, 40},                                           // where it was, and back
      {{15, 13, 19, 25}},      {{}, 40, false},                                    // beneath, and it goes
  };
  for (const Step& step : steps) {
    // A frame with the movie as it is, to learn what the moving piece takes: it moves to and fro.
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const int movingAlone = Renderer::Stats().drawCalls;
    ++frame;
    scene.panelX = step.panelX;
    scene.panel = step.panel;
    const bool beneath = step.film.right > step.film.left && step.panelX == 40;
    if (step.film.right > step.film.left) scene.Change(step.film);
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (beneath) EXPECT_EQ(Renderer::Stats().drawCalls, movingAlone) << "frame " << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
    ++frame;
  }
}

// A movie of a few motes over a movie beneath them, both among the kept layers, is mended only in the part of each area
// where its motes show: where it samples only clear texels it leaves the pixels as they are. Motes that come, go and
// fade, clear texels that take other colours beside a mote, which its filter mixes in, and far from them, and the movie
// beneath changing under and away from them: each frame shows what a whole frame shows.
TEST_F(RendererTest, AMovieOfMotesIsMendedOnlyWhereItsMotesShow) {
  Screen::SetSize(128, 128);
  constexpr int kCity = 32, kMotesWide = 24, kMotesHigh = 20;
  std::vector<std::uint8_t> city(kCity * kCity * 4), motes(kMotesWide * kMotesHigh * 4);
  for (std::size_t at = 0; at < city.size(); ++at) city[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 5);
  // Clear texels keep colours of their own, as a movie's do.
  for (std::size_t at = 0; at < motes.size(); ++at) motes[at] = at % 4 == 3 ? 0 : static_cast<std::uint8_t>(at * 11);
  const auto cityMovie = Texture::CreateStream(kCity, kCity),
             motesMovie = Texture::CreateStream(kMotesWide, kMotesHigh);
  cityMovie->Update(kCity, kCity, city, true);
  motesMovie->Update(kMotesWide, kMotesHigh, motes);
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 128, 128}, {.texture = cityMovie.get()});
    // Magnified by other scales along each axis, and cropped, as a movie that covers its rectangle is.
    list.AddRect({6.5f, 3, 115, 118}, {0.05f, 0.1f, 0.9f, 0.85f}, Mat4(1),
                 {.texture = motesMovie.get(), .tint = {1, 1, 1, 0.8f}});
    Fill(list, {4.0f + frame, 120, 6, 6}, {.tint = {0, 1, 0}});
  });
  const auto setAlpha = [&](Texture::TexelBox box, std::uint8_t alpha) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) motes[(y * kMotesWide + x) * 4 + 3] = alpha;
  };
  struct Change {
    Texture::TexelBox city, motes;
    std::uint8_t alpha = 0;  // Of the motes' box; its colour changes when it stays clear.
  };
  const Change changes[] = {
      {{}, {6, 4, 8, 6}, 255},           // a mote comes
      {{}, {0, 16, 4, 20}, 0},           // clear texels far from it take other colours
      {{24, 2, 30, 6}, {}},              // the city changes away from it
      {{}, {16, 12, 19, 14}, 160},       // another, faint
      {{3, 2, 8, 5}, {}},                // the city changes beneath the first
      {{}, {8, 4, 9, 6}, 0},             // clear texels beside the first take other colours
      {{}, {6, 4, 8, 6}, 0},             // the first goes
      {{}, {10, 15, 12, 17}, 90},        // and comes elsewhere
      {{}, {16, 12, 19, 14}, 40},        // the second fades
      {{}, {2, 0, 4, 1}, 200},           // one comes far above the others
      {{0, 0, 32, 32}, {20, 2, 23, 4}},  // the whole city, with a clear box changing colour
  };
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  // Then again with each frame staged a frame ahead, as a movie decoded ahead shows it.
  for (const bool staged : {false, true}) {
    for (const Change& change : changes) {
      ++frame;
      const auto update = [&](const TexturePtr& movie, const std::vector<std::uint8_t>& pixels, bool opaque,
                              Texture::TexelBox box) {
        if (!staged) return movie->UpdateWithin(pixels, opaque, {box});
        movie->Stage(movie->Width(), movie->Height(), pixels, opaque, true, {box});
      };
      if (change.city.right > change.city.left) {
        for (int y = change.city.top; y < change.city.bottom; ++y)
          for (int x = change.city.left; x < change.city.right; ++x)
            city[(y * kCity + x) * 4 + 1] += static_cast<std::uint8_t>(50 * frame);
        update(cityMovie, city, true, change.city);
      }
      if (change.motes.right > change.motes.left) {
        for (int y = change.motes.top; y < change.motes.bottom; ++y)
          for (int x = change.motes.left; x < change.motes.right; ++x)
            motes[(y * kMotesWide + x) * 4 + 2] += static_cast<std::uint8_t>(70 * frame);
        setAlpha(change.motes, change.alpha);
        update(motesMovie, motes, false, change.motes);
      }
      if (staged) {
        Renderer::RenderFrame(RenderMode::Draw);
        ++frame;
        cityMovie->ShowStaged();
        motesMovie->ShowStaged();
      }
      ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
      EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
    }
  }
}

// The kept picture is mended in far spots at once, a batch at a time across them: what each spot leaves out or
// narrows of the motes over the city holds for that spot alone. In turn the first and the last spot lie where the
// motes are clear, and spots lie across a mote's corners: each frame shows what a whole frame shows.
TEST_F(RendererTest, FarSpotsOfAKeptPictureEachDrawWhatShowsThere) {
  Screen::SetSize(256, 256);
  constexpr int kSide = 32;
  std::vector<std::uint8_t> city = ManyColours(kSide, 5), motes = ManyColours(kSide, 11);
  // Clear texels keep colours of their own; one mote in the middle.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) motes[(y * kSide + x) * 4 + 3] = x >= 12 && x < 20 && y >= 12 && y < 20 ? 200 : 0;
  const auto cityMovie = MovieOf(kSide, city), motesMovie = MovieOf(kSide, motes, false);
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 256, 256}, {.texture = cityMovie.get()});
    Fill(list, {0, 0, 256, 256}, {.texture = motesMovie.get(), .tint = {1, 1, 1, 0.8f}});
    Fill(list, {4.0f + frame, 246, 6, 6}, {.tint = {0, 1, 0}});
  });
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  using Spots = std::vector<Texture::TexelBox>;
  const Spots steps[] = {
      {{0, 0, 32, 32}},
      {{0, 0, 32, 32}},
      {{1, 1, 3, 3}, {15, 15, 17, 17}},      // clear, then under the mote
      {{15, 15, 17, 17}, {29, 29, 31, 31}},  // under the mote, then clear
      {{11, 11, 13, 13}, {19, 19, 21, 21}},  // across two of its corners
      {{1, 29, 3, 31}, {11, 19, 13, 21}, {29, 1, 31, 3}},
  };
  for (const Spots& spots : steps) {
    ++frame;
    for (const Texture::TexelBox& spot : spots) ChangeTexels(city, kSide, spot, -1);
    cityMovie->UpdateWithin(city, true, spots);
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// Many pieces that change in place over the kept layers, some of whose regions merge into one that overlaps another:
// each frame shows what a whole frame shows, the overlap drawn once.
TEST_F(RendererTest, RegionsThatOverlapStartFromTheKeptLayersInTurn) {
  Screen::SetSize(256, 64);
  const auto [picture, glass] = PictureAndGlass();
  int frame = 0;
  // In tiles of 16 pixels: one at (0, 0), one at (0, 2), one across (0..2, 1) between them, and others far off. The
  // two above one another merge first, over the one across.
  const std::pair<int, int> tiles[] = {{0, 0}, {0, 2}, {5, 0}, {8, 0}, {11, 0}, {14, 0}, {5, 3}, {8, 3}, {11, 3}};
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 256, 64}, {.texture = picture.get()});
    Fill(list, {0, 0, 256, 64}, {.texture = glass.get(), .tint = {1, 1, 1, 0.5f}});
    const float shade = 0.3f + 0.1f * static_cast<float>((frame + 20) % 5);
    for (const auto& [column, row] : tiles)
      Fill(list, {16.0f * column + 2, 16.0f * row + 2, 12, 12}, {.tint = {shade, 0.5f, 1 - shade, 0.6f}});
    Fill(list, {2, 18, 44, 12}, {.texture = glass.get(), .tint = {1 - shade, shade, 0.2f, 0.7f}});
  });
  for (frame = -12; frame < 6; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (frame >= 0) EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// A piece drawn again in several regions goes in one call where the box around them holds nothing else of it, and in
// one call for each where it would; and not where it would then be drawn before what lies beneath it in a region.
TEST_F(RendererTest, APieceInSeveralRegionsIsDrawnOnceWhereTheBoxAroundThemHoldsNoMoreOfIt) {
  Screen::SetSize(256, 64);
  // One picture a call, so that the pieces' pictures do not share calls.
  Gpu::Get().SetTexturesPerCall(1);
  const auto [picture, glass] = PictureAndGlass();
  int frame = 0;
  // In tiles of 16 pixels, two regions: the two tiles of the bottom row, and the right one's above it.
  const std::pair<int, int> tiles[] = {{1, 0}, {2, 0}, {2, 1}};
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, 256, 64}, {.texture = picture.get()});
    const float shade = 0.3f + 0.1f * static_cast<float>((frame + 20) % 5);
    for (const auto& [column, row] : tiles)
      Fill(list, {16.0f * column + 2, 16.0f * row + 2, 12, 12}, {.tint = {shade, 0.5f, 1 - shade, 0.6f}});
    // Later, beneath the strip in the upper region alone: the same picture, from another level.
    if (frame >= 2) Fill(list, {36, 18, 8, 8}, {.texture = picture.get(), .tint = {1, 0.5f, 0.5f, 0.8f}});
    // Within the two regions; then over all of the screen, the box around them too.
    Fill(list, {34, 4, 12, 24}, {.texture = picture.get(), .tint = {1, 1, 1, 0.6f}});
    Fill(list, {0, 0, 256, 64}, {.texture = glass.get(), .tint = {1, 1, 1, 0.5f}});
  });
  for (frame = -12; frame < 4; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (frame < 0) continue;
    // The squares in one call, whose parts in each region lie within it, the glass in a call for each region and the
    // strip in one for both; then the strip apart again.
    EXPECT_EQ(Renderer::Stats().drawCalls, frame < 2 ? 4 : 6) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// Four figures far apart, each of three pictures that overlap, a banner across the last two and a veil over all:
// the parts of one picture go together, in one call where their boxes allow, and never past a part that they meet.
TEST_F(RendererTest, PartsOfOnePictureThatMeetNothingBetweenThemAreDrawnTogether) {
  Screen::SetSize(256, 64);
  Gpu::Get().SetTexturesPerCall(1);
  const auto [picture, glass] = PictureAndGlass();
  const auto paint = Texture::FromPixels(16, 16, ManyColours(16, 3));
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 256, 64}, {.texture = picture.get()});
    for (int figure = 0; figure < 4; ++figure) {
      const float x = 8.0f + 64.0f * figure + (figure % 2 == 0 ? 1.0f : 0.5f) * static_cast<float>(frame);
      Fill(list, {x, 10, 16, 16}, {.texture = paint.get(), .tint = {1, 1, 1, 0.9f}});
      Fill(list, {x + 5, 16, 16, 16}, {.texture = glass.get()});
      Fill(list, {x + 2, 22, 12, 12}, {.texture = picture.get(), .tint = {1, 0.6f, 0.6f, 0.8f}});
      if (figure == 1) Fill(list, {140, 14, 100, 10}, {.texture = glass.get(), .tint = {1, 1, 1, 0.7f}});
    }
    Fill(list, {0, 0, 256, 64}, {.texture = glass.get(), .tint = {1, 1, 1, 0.3f}});
  };
  Sketch sketch(draw);
  for (frame = 0; frame < 8; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    // Whole, 15 pieces in 8 calls: the first parts of the two figures before the banner go together, then their
    // second parts with the banner, their third parts, and each of those of the two beneath the banner.
    if (frame == 0) EXPECT_EQ(Renderer::Stats().drawCalls, 8);
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << "frame " << frame;
  }
}

// A veil over changes far apart is drawn in each of their regions; those draws differ only in their scissors, so they
// go in one call that gives each triangle its own, and show what the frame drawn whole shows.
TEST_F(RendererTest, DrawsThatDifferOnlyInTheirScissorsGoInOneCall) {
  // Of a size whose halves are no powers of two, where the rasteriser rounds a corner's place.
  Screen::SetSize(1250, 290);
  Gpu::Get().SetTexturesPerCall(1);
  const auto [picture, glass] = PictureAndGlass();
  const auto paint = Texture::FromPixels(16, 16, ManyColours(16, 3));
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 1250, 290}, {.texture = picture.get()});
    for (int figure = 0; figure < 4; ++figure) {
      const Mat4 placed = Placed(40.0f + 300 * figure + 0.7f * static_cast<float>(frame), 20, 0.3f + 0.1f * frame, 1);
      list.AddRect({0, 0, 12, 12}, {0, 0, 1, 1}, placed, {.texture = glass.get()});
    }
    // Of turned tiles short of the screen's edges, as a call that chooses scissors needs.
    for (int tile = 0; tile < 120; ++tile) {
      const auto column = static_cast<float>(tile % 24), row = static_cast<float>(tile / 24);
      const Mat4 placed = Placed(30.3f + 49.7f * column, 31.1f + 53.3f * row, 0.1f + 0.37f * static_cast<float>(tile),
                                 2.9f + 0.13f * static_cast<float>(tile % 5));
      list.AddRect({-6, -6, 12, 12}, {0, 0, 1, 1}, placed, {.texture = paint.get(), .tint = {1, 1, 1, 0.6f}});
    }
  };
  // The picture beneath is drawn in each of the four regions, as it reaches the edges; the figures go in one call, and
  // the veil in all four regions in another.
  DrawsAsWhole(draw, frame, 6, [&] {
    if (frame > 0) EXPECT_EQ(Renderer::Stats().drawCalls, 6);
  });
}

// The rows of a moving figure's outline are drawn as one region, with one call for its parts, and a figure far off as
// another; but no region reaches into a blur that nothing beneath it changed, which reads all of its box.
TEST_F(RendererTest, CloseChangesAreDrawnAsOneRegionAndFarOnesApart) {
  Screen::SetSize(256, 96);
  Build(R"(<Node>
    <Camera pos="0 0 -10" orthographic-size="1" viewport="0.4375 0 0.1875 1" blur="1"/>
    <MeshRenderer mesh="quad" color="#FF8000" scale="0.5"/>
  </Node>)");
  const auto [picture, glass] = PictureAndGlass();
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    const float step = 0.5f * static_cast<float>(frame % 6);
    Fill(list, {0, 0, 112, 96}, {.texture = picture.get()});
    Fill(list, {160, 0, 96, 96}, {.texture = picture.get()});
    // Rows of different widths, which the tiles of the damage give as several rectangles.
    for (const Rect part : {Rect{20, 6, 12, 20}, Rect{6, 22, 40, 14}, Rect{14, 40, 24, 30}, Rect{26, 66, 8, 20}})
      Fill(list, {part.x + step, part.y, part.width, part.height}, {.texture = glass.get(), .tint = {1, 0.6f, 0.2f}});
    if (frame >= 12) Fill(list, {200 + step, 30, 30, 30}, {.texture = glass.get(), .tint = {0.2f, 0.6f, 1}});
    // A bar across the blur, which a picture above it hides but for its ends: one piece spans their regions.
    if (frame >= 18) {
      Fill(list, {66 + step, 70, 140, 6}, {.tint = {0, 1, 0, 0.5f}});
      Fill(list, {108, 60, 56, 24}, {.texture = picture.get()});
    }
  });
  for (frame = 0; frame < 24; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const int calls = Renderer::Stats().drawCalls;
    // The picture beneath, and the figure's parts in two runs: its rows as four regions would take three times as many.
    if (frame > 0 && frame < 12) EXPECT_LE(calls, 3) << frame;
    if (frame > 12 && frame < 18) {
      EXPECT_LE(calls, 5) << frame;
      EXPECT_LT(Renderer::Stats().paintedShare, 0.5) << "the far figure is a region of its own, frame " << frame;
    }
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// A label that pulses on a panel, above a piece that moves elsewhere: its region starts from a picture of the panel as
// it lies over the kept layers, taken once the two have looked so for two frames in a row, and not when the panel
// changes, the kept layers change beneath it, or the moving piece passes beneath it.
TEST_F(RendererTest, ARegionStartsFromAPictureOfWhatStaysTheSameBeneathWhatChangesInIt) {
  const auto art = PictureAndGlass();
  const auto& [picture, glass] = art;
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    const bool mended = frame == 16 || frame == 17;
    const bool beneath = frame == 23;
    BadgeUnderAVeil(list, art, frame == 16 ? 35.0f : 34.0f, mended,
                    beneath ? Vec2(40.5f, 38) : Vec2(2.5f + 3 * (frame % 10), 4));
    Fill(list, {16, 32, 48, 32}, {.texture = picture.get(), .tint = {0.5f, 0.5f, 1, frame >= 20 ? 0.5f : 0.8f}});
    Fill(list, {32, 40, 20, 10},
         {.texture = glass.get(), .tint = {1, 1, 1, 0.3f + 0.1f * static_cast<float>(frame % 6)}});
  });
  for (frame = 0; frame < 32; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    // The moving piece and the label alone, each in its region, but after a change beneath the label: in the kept
    // layers at 16 to 18, of the panel at 20 (a picture is taken again two frames later), the moving piece at 23.
    const bool fromPicture = (frame >= 8 && frame <= 15) || frame == 19 || frame >= 24;
    if (fromPicture) EXPECT_EQ(Renderer::Stats().drawCalls, 2) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
  }
}

// The same for a picture that faces a perspective camera, as a backdrop in the world does: it lies at one depth, so
// its texels map to pixels as on the screen.
TEST_F(RendererTest, APictureFacingAPerspectiveCameraIsDrawnAgainOnlyWhereItShowsNewPixels) {
  Screen::SetSize(128, 128);
  Build(R"(<Camera orthographic="false" field-of-view="40" pos="0 0 -10" background="#000000"/>)");
  constexpr int kSide = 24;
  std::vector<std::uint8_t> pixels = ManyColours(kSide, 3);
  const auto movie = MovieOf(kSide, pixels);
  class Backdrop : public Drawable {
   public:
    explicit Backdrop(Texture* picture) : picture_(picture) { SetDrawn(true); }
    DrawPlacement Placement() const override { return {.position = {0, 0, 2}}; }
    void Draw(DrawList& list, const Camera*) override {
      list.AddRect({-2.7f, -3.1f, 5.9f, 6.3f}, {0, 0, 1, 1}, glm::translate(Mat4(1), Vec3(0, 0, 2)),
                   {.texture = picture_});
    }

   private:
    Texture* picture_;
  } backdrop(movie.get());
  int frame = 0;
  Sketch sketch([&](DrawList& list) { Fill(list, {4.0f + frame, 100, 16, 16}, {.tint = {0, 1, 0, 0.7f}}); });
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  for (const Texture::TexelBox box : {Texture::TexelBox{3, 4, 6, 7}, {0, 0, 2, 24}, {20, 18, 24, 24}, {}}) {
    ++frame;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) pixels[(y * kSide + x) * 4] += static_cast<std::uint8_t>(70 * frame);
    if (box.right > box.left) movie->UpdateWithin(pixels, true, {box});
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const double painted = Renderer::Stats().paintedShare;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << "frame " << frame;
    EXPECT_LT(painted, 0.4) << frame;
  }
}

// A movie's frame knows which of its rows are opaque, as a strip of land with a sky above it: what lies beneath them is
// left out, in the kept picture too, and as its frames make parts of them faint or opaque again, each frame shows what
// drawing every piece as it is shows.
TEST_F(RendererTest, WhatTheOpaqueRowsOfAMovieHideIsLeftOutAsItsFramesChange) {
  Screen::SetSize(256, 256);
  constexpr int kSide = 32;
  const auto pixelsOf = [](int seed, int faintRows) {
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
      const int row = static_cast<int>(at / (kSide * 4));
      pixels[at] = at % 4 != 3 ? static_cast<std::uint8_t>(at * seed) : row < faintRows ? 20 + 7 * row : 255;
    }
    return pixels;
  };
  std::vector<std::uint8_t> sky = pixelsOf(3, 0), land = pixelsOf(5, 10);
  const auto skyMovie = MovieOf(kSide, sky), landMovie = MovieOf(kSide, land, false);
  int frame = 0;
  const auto draw = [&](DrawList& list) { SkyLandAndAPiece(list, skyMovie.get(), landMovie.get(), frame); };
  Sketch sketch(draw);
  // The layers beneath the moving piece are kept once they have settled.
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  const auto change = [](std::vector<std::uint8_t>& pixels, Texture::TexelBox box, int alpha) {
    ChangeTexels(pixels, kSide, box, alpha);
  };
  struct Step {
    Texture::TexelBox sky, land;
    int landAlpha = -1;  // Where the land changes; -1 leaves it.
  };
  const Step steps[] = {
      {{0, 0, 32, 32}, {}},                   // All of the sky, most of it beneath the land.
      {{0, 0, 32, 32}, {0, 0, 32, 32}},       // Both.
      {{0, 0, 32, 32}, {8, 20, 12, 24}, 90},  // A hole in the land's opaque rows.
      {{4, 16, 30, 30}, {}},                  // The sky beneath and around the hole.
      {{}, {8, 20, 12, 24}, 255},             // The hole closes.
      {{0, 0, 32, 32}, {0, 12, 32, 32}, 0},   // The land turns clear.
      {{0, 0, 32, 32}, {0, 10, 32, 32}, 255},
  };
  for (const Step& step : steps) {
    ++frame;
    change(sky, step.sky, -1);
    change(land, step.land, step.landAlpha);
    if (step.sky.right > 0) skyMovie->UpdateWithin(sky, true, {step.sky});
    if (step.land.right > 0) landMovie->UpdateWithin(land, false, {step.land});
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << "frame " << frame;
  }
  Renderer::Screenshot();
  EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw));
}

// A movie beneath a veil changes in a few spots at a time. The kept picture is mended in one region where spots lie
// close, and apart where they lie far: each frame shows what drawing every piece whole shows.
TEST_F(RendererTest, CloseSpotsOfAMovieAreMendedInOneRegion) {
  Screen::SetSize(128, 128);
  constexpr int kSide = 32;
  std::vector<std::uint8_t> city = ManyColours(kSide, 3);
  const auto movie = MovieOf(kSide, city);
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 128, 128}, {.texture = movie.get()});
    Fill(list, {0, 0, 128, 50}, {.tint = {0, 0, 0.3f, 0.5f}});
    Fill(list, {100, 110, 20, 12}, {.tint = {0.5f, 0.2f, 0.1f, 0.7f}});
    Fill(list, {2.0f + frame, 120, 6, 6}, {.tint = {0, 1, 0}});
  };
  Sketch sketch(draw);
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  using Spots = std::vector<Texture::TexelBox>;
  // Texels of 4 pixels: spots two tiles apart with what the filter reads, one far from them, and all of it.
  const Spots close = {{1, 1, 2, 2}, {13, 1, 14, 2}, {1, 13, 2, 14}, {13, 13, 14, 14}};
  const Spots closeAndFar = {{1, 1, 2, 2}, {13, 1, 14, 2}, {28, 28, 29, 29}};
  const Spots all = {{0, 0, 32, 32}};
  // The first changes of the movie have the kept picture drawn whole: no regions to count.
  const std::pair<Spots, int> steps[] = {{all, 0}, {close, 0}, {close, 1}, {closeAndFar, 2}, {all, 1}, {close, 1}};
  for (const auto& [spots, regions] : steps) {
    ++frame;
    for (const Texture::TexelBox& spot : spots)
      for (int y = spot.top; y < spot.bottom; ++y)
        for (int x = spot.left; x < spot.right; ++x) city[(y * kSide + x) * 4 + 1] += 90;
    movie->UpdateWithin(city, true, spots);
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const int calls = Renderer::Stats().drawCalls;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << "frame " << frame;
    // A frame with only the moving piece, to learn what the screen takes apart from the mending.
    ++frame;
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    const int still = Renderer::Stats().drawCalls;
    // Each region of the kept picture draws its marks in one call here, and the screen's new pixels take one more.
    if (regions > 0) EXPECT_LE(calls - still, regions + 1) << "frame " << frame;
  }
}

// A movie's frame that changes in hundreds of spots far apart, as a movie's noise does: the kept picture is mended in
// a region around each, and each frame shows what drawing every piece whole shows.
TEST_F(RendererTest, ScatteredSpotsOfAMovieAreMendedApart) {
  constexpr int kSide = 768;
  Screen::SetSize(kSide, kSide);
  std::vector<std::uint8_t> city = ManyColours(kSide, 7);
  const auto movie = MovieOf(kSide, city);
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, kSide, kSide}, {.texture = movie.get()});
    Fill(list, {0, 0, kSide, 300}, {.tint = {0, 0, 0.3f, 0.5f}});
    Fill(list, {2.0f + frame, 750, 6, 6}, {.tint = {0, 1, 0}});
  };
  Sketch sketch(draw);
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  // A texel in every 48 each way, in another place each frame: 256 spots.
  for (int step = 0; step < 3; ++step) {
    std::vector<Texture::TexelBox> spots;
    for (int y = 8 + 5 * step; y < kSide; y += 48)
      for (int x = 7 + 3 * step; x < kSide; x += 48) spots.push_back({x, y, x + 1, y + 1});
    for (const Texture::TexelBox& spot : spots) ChangeTexels(city, kSide, spot, -1);
    ++frame;
    movie->UpdateWithin(city, true, spots);
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << "frame " << frame;
  }
}

// A movie's next frame is decoded before it is due, and staged: the kept picture as that frame will leave it is drawn
// in the frames before it, and the frame that shows it takes that picture. Each frame shows what drawing every piece
// as it is shows: as the land's opaque rows open and close, when only one of the two staged frames shows, and when a
// staged frame is replaced before it shows, and beneath a panel whose label changes. The frame that takes the picture
// drawn ahead draws less than one that mends the kept picture itself.
TEST_F(RendererTest, AKeptPictureDrawnAheadOfAMoviesNextFrameShowsWhatThatFrameShows) {
  Screen::SetSize(256, 256);
  constexpr int kSide = kSkySide;
  auto [sky, land] = SkyAndLand();
  const auto skyMovie = MovieOf(kSide, sky), landMovie = MovieOf(kSide, land, false);
  int frame = 0;
  const auto drawWith = [&](DrawList& list, Texture* skyPicture, Texture* landPicture) {
    SkyLandAndAPiece(list, skyPicture, landPicture, frame);
    // A panel over the sky with a label on it that changes.
    Fill(list, {150, 196, 60, 40}, {.tint = {0.2f, 0.3f, 0.4f, 0.5f}});
    Fill(list, {160.0f + static_cast<float>(frame % 3), 206, 10, 10}, {.tint = {1, 1, 0}});
  };
  Sketch sketch([&](DrawList& list) { drawWith(list, skyMovie.get(), landMovie.get()); });
  // From the pixels as they should be, sent afresh.
  const auto drawnWhole = [&] {
    const auto skyNow = MovieOf(kSide, sky), landNow = MovieOf(kSide, land, false);
    return DrawnWhole([&](DrawList& list) { drawWith(list, skyNow.get(), landNow.get()); });
  };
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  const auto change = [](std::vector<std::uint8_t>& pixels, Texture::TexelBox box, int alpha) {
    ChangeTexels(pixels, kSide, box, alpha);
  };
  enum class Shown { Both, Early, SkyAlone, Replaced, Restaged, RestagedEarly, Unstaged };
  struct Step {
    std::vector<Texture::TexelBox> sky;
    Texture::TexelBox land;
    int landAlpha = -1;  // Where the land changes; -1 leaves it.
    Shown shown = Shown::Both;
  };
  const Step steps[] = {
      {{{0, 0, 32, 32}}, {0, 0, 32, 32}},  // All of both, the sky mostly beneath the land.
      {{{0, 0, 32, 32}}, {0, 0, 32, 32}, -1, Shown::Unstaged},
      {{{0, 0, 32, 32}}, {8, 20, 12, 24}, 90},                  // A hole in the land's opaque rows.
      {{{4, 16, 30, 30}}, {}},                                  // The sky beneath and around the hole.
      {{}, {8, 20, 12, 24}, 255},                               // The hole closes.
      {{{2, 2, 20, 20}}, {0, 12, 32, 32}, 0, Shown::SkyAlone},  // The land turns clear a frame later,
      {{}, {4, 16, 28, 30}, 200},                               // and shows again within.
      {{{0, 0, 32, 32}}, {0, 10, 32, 32}, 255, Shown::Replaced},
      {{{0, 0, 32, 32}}, {0, 0, 32, 32}, -1, Shown::Restaged},  // The sky's is dropped, and a smaller change staged.
      // Apart, more than one frame draws ahead, but they show after the first.
      {{{0, 0, 8, 8}, {24, 0, 32, 8}, {12, 24, 20, 32}, {0, 14, 6, 20}}, {}, -1, Shown::Early},
      {{{0, 0, 32, 32}}, {0, 10, 32, 32}, 120},
      // Dropped when only some of them were drawn ahead: the rest still differ from the kept picture.
      {{{0, 0, 8, 8}, {24, 0, 32, 8}, {12, 24, 20, 32}, {0, 14, 6, 20}}, {}, -1, Shown::RestagedEarly},
      // Rows apart, one picture after another: each is staged over the copy that the one before the last handed over.
      {{{0, 0, 32, 3}}, {}},
      {{{0, 12, 32, 15}}, {0, 2, 32, 6}, 60},
      {{{0, 5, 32, 8}}, {0, 8, 32, 9}, 255},
      // The kept picture mended in one corner, then drawn ahead from it for a change in another.
      {{{24, 0, 32, 8}}, {}, -1, Shown::Unstaged},
      {{{0, 0, 8, 8}}, {}},
  };
  int callsAhead = 0, callsMended = 0;
  for (const Step& step : steps) {
    std::vector<std::uint8_t> nextSky = sky, nextLand = land;
    for (const Texture::TexelBox& box : step.sky) change(nextSky, box, -1);
    change(nextLand, step.land, step.landAlpha);
    const bool skyChanges = !step.sky.empty(), landChanges = step.land.right > 0;
    if (step.shown != Shown::Unstaged) {
      if (skyChanges) skyMovie->Stage(kSide, kSide, nextSky, true, true, step.sky);
      if (landChanges) landMovie->Stage(kSide, kSide, nextLand, false, true, {step.land});
    }
    // Frames before the staged ones show still show the pictures as they are.
    const bool early = step.shown == Shown::Early || step.shown == Shown::RestagedEarly;
    for (int light = 0; light < (early ? 1 : 2); ++light) {
      ++frame;
      ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
      EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == drawnWhole()) << "frame " << frame;
    }
    if (step.shown == Shown::Restaged || step.shown == Shown::RestagedEarly) {
      skyMovie->UpdateWithin(sky, true, {});
      nextSky = sky;
      change(nextSky, {0, 0, 4, 4}, -1);
      skyMovie->Stage(kSide, kSide, nextSky, true, true, {{0, 0, 4, 4}});
      ++frame;
      ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    }
    const auto show = [&](const TexturePtr& movie, std::vector<std::uint8_t>& now,
                          const std::vector<std::uint8_t>& next, std::vector<Texture::TexelBox> boxes, bool opaque) {
      now = next;
      if (boxes.empty()) return;
      if (step.shown != Shown::Replaced && step.shown != Shown::Unstaged) return movie->ShowStaged();
      movie->UpdateWithin(now, opaque, std::move(boxes));
    };
    show(skyMovie, sky, nextSky, step.sky, true);
    if (step.shown != Shown::SkyAlone && landChanges) show(landMovie, land, nextLand, {step.land}, false);
    ++frame;
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == drawnWhole()) << "frame " << frame;
    if (&step == &steps[0]) callsAhead = Renderer::Stats().drawCalls;
    if (&step == &steps[1]) callsMended = Renderer::Stats().drawCalls;
    // All of the kept picture, wherever it was drawn.
    Renderer::RedrawWhole();
    ++frame;
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == drawnWhole()) << "whole, frame " << frame;
    if (step.shown == Shown::SkyAlone) {
      land = nextLand;
      landMovie->ShowStaged();
      ++frame;
      ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
      EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == drawnWhole()) << "frame " << frame;
    }
  }
  EXPECT_LT(callsAhead, callsMended);
  Renderer::Screenshot();
  EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == drawnWhole());
}

// Two movies show their next pictures together, the sky beneath the land: the sky's new pixels that the land's opaque
// rows will hide are not drawn ahead, so the frames before cost what the land's own change does, and each frame shows
// what drawing every piece shows.
TEST_F(RendererTest, WhatAMovieAboveWillHideOfTheOneBeneathIsNotDrawnAhead) {
  Screen::SetSize(256, 256);
  auto [sky, land] = SkyAndLand();
  const auto skyMovie = MovieOf(kSkySide, sky), landMovie = MovieOf(kSkySide, land, false);
  int frame = 0;
  Sketch sketch([&](DrawList& list) { SkyLandAndAPiece(list, skyMovie.get(), landMovie.get(), frame); });
  const auto drawnWhole = [&] {
    const auto skyNow = MovieOf(kSkySide, sky), landNow = MovieOf(kSkySide, land, false);
    return DrawnWhole([&](DrawList& list) { SkyLandAndAPiece(list, skyNow.get(), landNow.get(), frame); });
  };
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  // The land changes in its clear top corner, and the sky with it or not.
  const auto callsAhead = [&](std::optional<Texture::TexelBox> skyBox) {
    std::vector<std::uint8_t> nextSky = sky, nextLand = land;
    ChangeTexels(nextLand, kSkySide, {0, 0, 4, 4}, -1);
    landMovie->Stage(kSkySide, kSkySide, nextLand, false, true, {{0, 0, 4, 4}});
    if (skyBox) {
      ChangeTexels(nextSky, kSkySide, *skyBox, -1);
      skyMovie->Stage(kSkySide, kSkySide, nextSky, true, true, {*skyBox});
    }
    const int calls = DrawFramesShowingAll(2, frame, drawnWhole);
    land = nextLand;
    landMovie->ShowStaged();
    if (skyBox) {
      sky = nextSky;
      skyMovie->ShowStaged();
    }
    DrawFramesShowingAll(1, frame, drawnWhole);
    return calls;
  };
  const int landAlone = callsAhead({});
  // Beneath the land's opaque rows, then up where the land lets it show.
  EXPECT_EQ(callsAhead(Texture::TexelBox{0, 24, 32, 28}), landAlone);
  callsAhead(Texture::TexelBox{0, 2, 32, 28});
}

// A looping movie stages the same pictures each time round, naming them: the second time, what was drawn ahead for each
// is copied rather than drawn, but where the marks over it have changed since, and each frame shows what drawing every
// piece shows.
TEST_F(RendererTest, WhatWasDrawnAheadOfALoopingMoviesPictureIsCopiedTheNextTimeRound) {
  Screen::SetSize(256, 256);
  auto [sky, land] = SkyAndLand();
  const auto skyMovie = MovieOf(kSkySide, sky), landPicture = MovieOf(kSkySide, land, false);
  int frame = 0;
  float veil = 0.4f;
  // A veil over the sky and the land, and a piece that moves above them.
  const auto drawWith = [&](DrawList& list, Texture* skyPicture) {
    Fill(list, {0, 0, 256, 256}, {.texture = skyPicture});
    Fill(list, {0, 0, 256, 190}, {.texture = landPicture.get()});
    Fill(list, {60, 150, 120, 60}, {.tint = {0.2f, 0.3f, 0.4f, veil}});
    Fill(list, {20.0f + 3 * frame, 100, 20, 20}, {.tint = {0, 1, 0}});
  };
  Sketch sketch([&](DrawList& list) { drawWith(list, skyMovie.get()); });
  const auto drawnWhole = [&] {
    const auto skyNow = MovieOf(kSkySide, sky);
    return DrawnWhole([&](DrawList& list) { drawWith(list, skyNow.get()); });
  };
  for (frame = -12; frame < 0; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  // Three pictures, each the first but within its box.
  const Texture::TexelBox boxes[] = {{}, {2, 2, 20, 12}, {10, 8, 30, 30}};
  std::vector<std::vector<std::uint8_t>> pictures(3, sky);
  for (std::size_t at = 1; at < 3; ++at) ChangeTexels(pictures[at], kSkySide, boxes[at], -1);
  std::vector<int> calls;
  for (int step = 1; step <= 9; ++step) {
    const int shown = (step - 1) % 3, next = step % 3;
    // The last time round, beneath another veil that has settled.
    if (step == 7) {
      veil = 0.6f;
      for (int still = 0; still < 12; ++still, ++frame) Renderer::RenderFrame(RenderMode::Draw);
    }
    std::vector<Texture::TexelBox> changed;
    for (const int at : {shown, next})
      if (at > 0) changed.push_back(boxes[at]);
    skyMovie->Stage(kSkySide, kSkySide, pictures[next], true, true, changed, static_cast<std::uint64_t>(next + 1));
    calls.push_back(DrawFramesShowingAll(2, frame, drawnWhole));
    sky = pictures[next];
    skyMovie->ShowStaged();
    DrawFramesShowingAll(1, frame, drawnWhole);
  }
  // Copied the second time round, and drawn again the third, beneath the other veil.
  for (std::size_t at = 3; at < 6; ++at) {
    EXPECT_LT(calls[at], calls[at - 3]) << at;
    EXPECT_GT(calls[at + 3], calls[at]) << at;
  }
}

// A part of a rig is mostly transparent around its shape, and its picture lies in an atlas beside another one. Where it
// samples only transparent texels it is not drawn, and what it changes is only around what it shows: turned, shrunk
// to its smaller levels or magnified, moving by fractions of a pixel under glass, each frame shows what drawing every
// piece whole shows, the other picture's edge that its levels mix in too.
TEST_F(RendererTest, APartIsDrawnOnlyWhereItsPictureShows) {
  Screen::SetSize(256, 256);
  constexpr int kSide = 128;
  std::vector<std::uint8_t> pixels(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t* pixel = &pixels[(y * kSide + x) * 4];
      const bool shape = x >= 30 && x < 56 && y >= 4 && y < 60;
      const bool beside = x >= 81 && y < 16;
      if (!shape && !beside) continue;
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(x * 9 + y * 5 + channel * 70);
      pixel[3] = beside ? 255 : static_cast<std::uint8_t>(40 + (x + y) % 7 * 30);
    }
  }
  const auto atlas = Texture::FromPixels(kSide, kSide, pixels);
  const auto [picture, glass] = PictureAndGlass();
  // The first part's picture is the atlas's left 80 columns, which end a texel from the other picture at its top; the
  // second's its left 78.
  const Rect part{0, 0, 80.0f / kSide, 1}, narrow{0, 0, 78.0f / kSide, 1};
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 256, 256}, {.texture = picture.get()});
    const float moved = 0.37f * static_cast<float>(frame);
    list.AddRect({0, 0, 80, 128}, part, Placed(30 + moved, 20, 0.3f + 0.01f * frame, 0.37f), {.texture = atlas.get()});
    list.AddRect({0, 0, 78, 128}, narrow, Placed(100, 30 + moved, -0.2f, 1.6f),
                 {.texture = atlas.get(), .blend = frame % 2 ? BlendMode::Additive : BlendMode::Alpha});
    // Far smaller, as a figure on a field may be: sampled from the last level, which mixes texels from furthest off.
    list.AddRect({0, 0, 80, 128}, part, Placed(180 - moved, 150, 0.1f, 0.19f), {.texture = atlas.get()});
    Fill(list, {10, 10, 200, 120}, {.texture = glass.get(), .tint = {1, 1, 1, 0.7f}});
  };
  DrawsAsWhole(draw, frame, 6, [&] {
    // The two parts' quads alone span more than half of the screen.
    if (frame > 0) EXPECT_LT(Renderer::Stats().paintedShare, 0.3);
  });
}

// A part whose shape narrows and widens, as a figure's does, is drawn and damages only in bands of rows as wide as its
// shape there: upright and turned, sampled finer and coarser than its texels, moving by fractions of a pixel.
TEST_F(RendererTest, APartIsDrawnOnlyInTheBandsOfRowsThatShowItsShape) {
  const auto [shape, picture, glass] = ShapeOnAScreen(256, 256);
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 256, 256}, {.texture = picture.get()});
    const float moved = 0.29f * static_cast<float>(frame);
    // About 1.5 texels to a pixel, still from the fourth frame while what moves beside it is drawn again; then 2.1
    // turned, then magnified.
    const float settled = 0.29f * static_cast<float>(std::min(frame, 3));
    list.AddRect({0, 0, 128, 128}, {0, 0, 1, 1}, Placed(40 + settled, 120 - settled, 0, 1 / 1.5f),
                 {.texture = shape.get()});
    list.AddRect({0, 0, 128, 128}, {0, 0, 1, 1}, Placed(150, 20 + moved, 0.2f + 0.01f * frame, 1 / 2.1f),
                 {.texture = shape.get(), .blend = frame % 2 ? BlendMode::Additive : BlendMode::Alpha});
    list.AddRect({0, 0, 128, 128}, {0, 0, 1, 1}, Placed(100 - moved, 90, -0.1f, 1.3f), {.texture = shape.get()});
    Fill(list, {0, 100, 256, 40}, {.texture = glass.get(), .tint = {1, 1, 1, 0.6f}});
  };
  DrawsAsWhole(draw, frame, 6, [&] {
    // The boxes of the two smaller parts, where they were and where they are, alone hold more.
    if (frame > 0 && Gpu::Get().IsSoftware()) EXPECT_LT(Renderer::Stats().paintedShare, 0.55);
  });
}

// A figure's small parts cut to their shape, on one page, share a call within the region that they move in, each
// drawing only what it shows there; a large part drawn in bands beside them keeps a call for each band, which a box
// around it and them would draw twice, and a figure far off draws in calls of its own.
TEST_F(RendererTest, PartsCutToTheirShapeShareACallWithinTheirRegion) {
  const auto [shape, picture, glass] = ShapeOnAScreen(512, 256);
  int frame = 0;
  const auto figure = [&](DrawList& list, float x, float y) {
    const float sway = 0.23f * static_cast<float>(frame);
    for (int part = 0; part < 3; ++part) {
      list.AddRect({0, 0, 128, 128}, {0, 0, 1, 1},
                   Placed(x + 45.0f * part + sway, y + 12.0f * (part % 2), 0.3f * part + 0.02f * frame, 0.8f),
                   {.texture = shape.get()});
    }
    list.AddRect({0, 0, 128, 128}, {0, 0, 1, 1}, Placed(x + 10 + sway, y - 90, 0.1f, 1.2f), {.texture = shape.get()});
  };
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 512, 256}, {.texture = picture.get()});
    figure(list, 20, 150);
    figure(list, 300, 120);
    Fill(list, {0, 0, 512, 60}, {.texture = glass.get(), .tint = {1, 1, 1, 0.5f}});
  };
  DrawsAsWhole(
      draw, frame, 6,
      [&] {
        // Parts that go together spare calls: 13 at most, where each apart takes 15 to 17.
        if (frame > 0 && Gpu::Get().IsSoftware()) EXPECT_LE(Renderer::Stats().drawCalls, 13);
      },
      false);
}

// The opaque middle of a part, as a coat's, hides what lies beneath it while the part sways, turned or slanted by a
// little: a badge wholly beneath it is not drawn, and what lies partly beneath it is drawn only around it. Sampled
// finer and coarser than its texels, by a rasteriser held to one level or choosing, moving by fractions of a pixel,
// each frame shows what drawing every piece whole shows, the faint rim around the opaque middle too.
TEST_F(RendererTest, TheOpaqueMiddleOfATurnedPartHidesWhatLiesBeneathIt) {
  Screen::SetSize(256, 256);
  constexpr int kSide = 256;
  // Opaque within whole blocks of texels, with a faint rim right beside them.
  const auto coat = Coat(kSide, [](int x, int y) {
    return x >= 32 && x < 224 && y >= 24 && y < 216   ? 255
           : x >= 24 && x < 232 && y >= 16 && y < 224 ? 30 + (x + 2 * y) % 5 * 40
                                                      : 0;
  });
  const auto badge = Texture::FromPixels(1, 1, {250, 20, 200, 255});
  const auto [picture, glass] = PictureAndGlass();
  const Mat4 slant = {1, 0, 0, 0, 0.5f, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 256, 256}, {.texture = picture.get()});
    const float moved = 0.31f * static_cast<float>(frame);
    Fill(list, {moved, 0, 256, 256}, {.texture = glass.get()});
    const Mat4 swaying = Placed(60 + moved, 20 + 0.5f * moved, 0.06f + 0.03f * frame, 1 / 1.5f);
    list.AddRect({110, 110, 30, 30}, {0, 0, 1, 1}, swaying, {.texture = badge.get()});
    list.AddRect({0, 0, kSide, kSide}, {0, 0, 1, 1}, swaying, {.texture = coat.get()});
    // Upright and small enough to be sampled from a smaller level, which mixes in the rim from further off; and a
    // tall strip of its opaque middle, magnified, turned and slanted, whose corners leave out much of its box.
    list.AddRect({0, 0, kSide, kSide}, {0, 0, 1, 1}, Placed(140, 130 + moved, 0, 1 / 2.2f), {.texture = coat.get()});
    list.AddRect({0, 0, 60, 180}, {40.0f / kSide, 46.0f / kSide, 60.0f / kSide, 180.0f / kSide},
                 Placed(40 - moved, 40, -0.2f + 0.01f * frame, 1.05f) * slant, {.texture = coat.get()});
    Fill(list, {0, 60, 256, 30}, {.texture = glass.get(), .tint = {1, 1, 1, 0.6f}});
  };
  Sketch sketch(draw);
  for (const int textures : {1, DrawList::kMaxTextures}) {
    Gpu::Get().SetTexturesPerCall(textures);
    Renderer::RedrawWhole(false);
    for (frame = 0; frame <= 6; ++frame) {
      ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
      EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << textures << " frame " << frame;
      EXPECT_NE(badge->LastSeen(), Renderer::FrameNumber()) << textures << " frame " << frame;
    }
  }
  Renderer::Screenshot();
  EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw));
}

// A part whose opaque shape is not a box, as a torso under wide shoulders, hides what lies beneath the shoulders too
// while it sways, as hair behind it does: each frame shows what drawing every piece whole shows.
TEST_F(RendererTest, APartShapedWiderInSomeRowsHidesWhatLiesBeneathThemToo) {
  Screen::SetSize(256, 256);
  constexpr int kSide = 256;
  const auto coat = Coat(kSide, [](int x, int y) {
    const bool shoulders = x >= 16 && x < 240 && y >= 24 && y < 96, torso = x >= 80 && x < 176 && y >= 96 && y < 240;
    return shoulders || torso ? 255 : x >= 8 && x < 248 && y >= 16 && y < 248 ? 20 + (2 * x + y) % 5 * 30 : 0;
  });
  const auto hair = Texture::FromPixels(1, 1, {40, 30, 200, 255});
  const auto [picture, glass] = PictureAndGlass();
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {0, 0, 256, 256}, {.texture = picture.get()});
    const float moved = 0.37f * static_cast<float>(frame);
    Fill(list, {moved, 0, 256, 256}, {.texture = glass.get()});
    for (const float scale : {1 / 1.2f, 1 / 2.1f}) {
      const Mat4 swaying = Placed(30 + moved, 10 + 0.5f * moved, 0.05f - 0.02f * frame, scale);
      list.AddRect({20, 150, 216, 90}, {0, 0, 1, 1}, swaying, {.texture = hair.get(), .tint = {1, 1, 1, 0.9f}});
      list.AddRect({0, 0, kSide, kSide}, {0, 0, 1, 1}, swaying, {.texture = coat.get()});
    }
  };
  Sketch sketch(draw);
  Renderer::RedrawWhole(false);
  for (frame = 0; frame <= 6; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << "frame " << frame;
  }
}

// Beneath a dialog with buttons on it the background pans: the dialog's panel, and not only its buttons, keeps what
// moves beneath it from being drawn again.
TEST_F(RendererTest, ADialogHidesWhatMovesBeneathItWhateverLiesOnIt) {
  Screen::SetSize(256, 256);
  const TexturePtr picture = PictureAndGlass().first;
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    Fill(list, {-0.3f + 0.17f * static_cast<float>(frame), 0, 260, 256}, {.texture = picture.get()});
    Fill(list, {0, 0, 256, 256}, {.tint = {0, 0, 0, 0.6f}});
    Fill(list, {40, 40, 176, 176}, {.texture = picture.get(), .tint = {0.8f, 0.9f, 1, 1}});
    for (int button = 0; button < 6; ++button)
      Fill(list, {52.0f + 26 * button, 60.0f + 9 * button, 20, 12}, {.tint = {0.2f, 0.1f * button, 0.5f}});
  };
  Sketch sketch(draw);
  for (frame = 0; frame <= 3; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    if (frame > 0) EXPECT_LT(Renderer::Stats().paintedShare, 0.7) << frame;
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << frame;
  }
}

// What lies beneath the opaque middle of a panel, or beneath the opaque part of a wall, is drawn only around it, and
// what changes there draws nothing again: in whole frames and in partial ones the screen shows what drawing every
// piece as it is shows, with a mask beneath the panel, a faint corner, a panel within the panel, and pieces that move
// across their edges.
TEST_F(RendererTest, WhatAPanelHidesIsLeftOutAndTheRestShowsAsItWould) {
  Screen::SetSize(256, 256);
  // The left half is a panel, opaque but for a cut corner and its faint edge; the right half is glass.
  std::vector<std::uint8_t> pixels(64 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* pixel = &pixels[(y * 64 + x) * 4];
      const int corner = x + y;
      const std::uint8_t alpha = x >= 32      ? static_cast<std::uint8_t>(x * 7 + y * 3)
                                 : corner < 5 ? 0
                                 : corner < 7 ? 128
                                              : 255;
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(x * 5 + y * 9 + channel * 60);
      pixel[3] = alpha;
    }
  }
  const auto atlas = Texture::FromPixels(64, 32, pixels);
  const Sprite panel{.texture = atlas, .rect = {0, 0, 32, 32}, .border = {14, 14, 14, 14}};
  // A wall, opaque below a faint top.
  std::vector<std::uint8_t> bricks(16 * 40 * 4);
  for (std::size_t at = 0; at < bricks.size(); ++at)
    bricks[at] = at % 4 != 3       ? static_cast<std::uint8_t>(at * 13)
                 : at < 16 * 4 * 9 ? static_cast<std::uint8_t>(at)
                                   : 255;
  const auto wall = Texture::FromPixels(16, 40, bricks);
  const auto [picture, glass] = PictureAndGlass();
  int frame = 0;
  const auto draw = [&](DrawList& list) {
    const float step = static_cast<float>(std::min(frame, 3));
    Fill(list, {-0.3f + 0.37f * step, -0.2f, 260, 260}, {.texture = picture.get()});
    Fill(list, {20 + 9.5f * frame, 60, 50, 40}, {.texture = glass.get(), .tint = {1, 0.8f, 0.6f, 0.9f}});
    Fill(list, {100 + 7.5f * frame, 60, 30, 40}, {.texture = glass.get()});
    Fill(list, {0.5f, 0, 255, 100.3f}, {.texture = wall.get()});
    list.BeginMask();
    Fill(list, {0, 210, 60, 40}, {});
    list.EndMask();
    Fill(list, {0, 0, 256, 256}, {.texture = glass.get(), .blend = BlendMode::Additive});
    list.PopMask();
    Fill(list, {0, 0, 256, 256}, {.tint = {0, 0, 0, 0.5f}});
    Geometry geometry;
    geometry.AddSliced({40.4f, 30.7f, 180, 170}, panel);
    geometry.AddSliced({60, 50, 140, 120}, panel, 1, Color32(120, 140, 160));
    list.Add(geometry, Mat4(1), {.texture = atlas.get()});
    Geometry well;
    well.AddSliced({70.2f, 60, 120, 90}, panel, 1, Color32(40, 60, 80));
    list.Add(well, Mat4(1), {.texture = atlas.get()});
    Fill(list, {190 - 11.0f * frame, 100, 40, 30}, {.texture = glass.get()});
  };
  DrawsAsWhole(draw, frame, 6);
}

TEST_F(RendererTest, ClipsAndMasksNestAndLeaveNothingBehind) {
  Sketch sketch([](DrawList& list) {
    list.PushClip({0, 0, 64, 16}, Mat4(1));
    for (const Rect& shape : {Rect{0, 0, 32, 64}, Rect{16, 0, 48, 64}}) {
      list.BeginMask();
      Fill(list, shape, {});
      list.EndMask();
    }
    Fill(list, {0, 0, 64, 64}, {.tint = {1, 0, 0}});
    list.PopMask();
    list.PopMask();
    list.PopClip();
    Fill(list, {0, 0, 64, 4}, {.tint = {0, 1, 0}});
  });
  const auto shot = Renderer::Screenshot();
  EXPECT_EQ(At(shot, 24, 8), kRed);
  EXPECT_EQ(At(shot, 24, 2), kGreen);
  for (const auto& [x, y] : {std::pair(8, 8), {40, 8}, {24, 20}}) EXPECT_EQ(At(shot, x, y), kBlack);
}

// Where no mask is open, pieces go to the screen's colour alone, and solid ones draw without a cutoff: neither may
// change a pixel.
TEST_F(RendererTest, PiecesDrawTheSamePixelsWithinAMaskAsOutsideOne) {
  std::vector<std::uint8_t> pixels(24 * 20 * 4);
  for (std::size_t at = 0; at < pixels.size(); ++at)
    pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 37 + at / 4 * 11);
  const auto picture = Texture::FromPixels(24, 20, pixels);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = static_cast<std::uint8_t>(alpha * 5);
  const auto glass = Texture::FromPixels(24, 20, pixels);
  bool masked = false;
  Sketch sketch([&](DrawList& list) {
    if (masked) {
      list.BeginMask();
      Fill(list, {0, 0, 64, 64}, {});
      list.EndMask();
    }
    // Shrunk, stretched and off the pixel grid; solid (drawn opaque, the one way with its cutoff and the other
    // without), tinted, faint and added.
    Fill(list, {-3.3f, -2.6f, 70.1f, 33.7f},
         {.texture = picture.get(), .blend = masked ? BlendMode::Opaque : BlendMode::Alpha});
    Fill(list, {0.4f, 30.2f, 19.3f, 33.1f}, {.texture = picture.get(), .tint = {0.8f, 0.6f, 0.9f}});
    Fill(list, {10.7f, 5.1f, 45.6f, 50.3f}, {.texture = glass.get(), .tint = {1, 1, 1, 0.7f}});
    Fill(list, {30, 20, 30, 30}, {.tint = {0.2f, 0.5f, 1, 0.4f}});
    Fill(list, {5.5f, 40.5f, 50, 12}, {.texture = glass.get(), .blend = BlendMode::Additive});
    if (masked) list.PopMask();
  });
  Renderer::Screenshot();
  const std::vector<std::uint8_t> plain = Gpu::Get().Read(*ScreenPicture());
  masked = true;
  Renderer::Screenshot();
  EXPECT_TRUE(plain == Gpu::Get().Read(*ScreenPicture()));
}

// A picture drawn at so many texels to a pixel that the level sampled is known, upright or turned, stretched more
// one way than the other, is sampled from that level alone, which must give what sampling with its levels gives; so
// must the stretched middle of a nine-slice picture whose corners are drawn finer than their texels, sampled so apart
// from them, and pieces added or of straight alpha beside plain ones.
TEST_F(RendererTest, APictureDrawnAtAKnownLevelShowsWhatItsLevelsWouldShow) {
  std::vector<std::uint8_t> pixels(120 * 120 * 4);
  for (std::size_t at = 0; at < pixels.size(); ++at)
    pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>((at * 2654435761u) >> 13);
  const auto picture = Texture::FromPixels(120, 120, pixels);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = static_cast<std::uint8_t>(alpha * 3);
  const auto glass = Texture::FromPixels(120, 120, pixels);
  const auto movie = Texture::CreateStream(120, 120);
  movie->Update(120, 120, pixels);
  struct Case {
    float texelsToAPixel, stretch, degrees;
  };
  Case shown{};
  // Facing a perspective camera, each corner lies where that point of the screen shows at one distance.
  const Camera* facing = nullptr;
  constexpr float kDistance = 12;
  // A quad of the picture at that many texels to a pixel across, `stretch` times as many up, turned about its middle.
  const auto quad = [&](DrawList& list, Texture& texture, Vec2 middle, Paint paint) {
    const Vec2 half = 60.0f / Vec2(shown.texelsToAPixel, shown.texelsToAPixel * shown.stretch);
    const float turn = glm::radians(shown.degrees), c = std::cos(turn), s = std::sin(turn);
    std::vector<Vertex> corners;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      const Vec2 at = corner * half;
      const Vec3 point(middle.x + at.x * c - at.y * s, middle.y + at.x * s + at.y * c, 0);
      corners.push_back(
          {facing ? facing->ScreenToWorldPoint({point.x, point.y, kDistance}) : point, (corner + 1.0f) / 2.0f});
    }
    paint.texture = &texture;
    list.Add(corners, std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}, Mat4(1), paint);
  };
  const auto pieces = [&](DrawList& list) {
    quad(list, *picture, {30.37f, 33.81f}, {});
    quad(list, *glass, {38.6f, 28.2f}, {.tint = {0.8f, 0.6f, 0.9f, 0.7f}});
    quad(list, *glass, {20.2f, 40.9f}, {.blend = BlendMode::Additive});
    quad(list, *movie, {44.1f, 20.5f}, {});
  };
  Sketch sketch([&](DrawList& list) {
    if (!facing) pieces(list);
  });
  std::vector<Case> cases;
  for (const Gpu::LevelBand& band : Gpu::kLevelBands) {
    for (const float texels : {band.fewest, band.most, (band.fewest + std::min(band.most, 9.0f)) / 2}) {
      if (texels < 1) continue;
      cases.push_back({texels, 1, 0});
      cases.push_back({texels, 1, 90});
      cases.push_back({texels, 1, 33});
      // Stretched up, so that the pixel's step up decides.
      cases.push_back({texels / 1.4f, 1.4f, 61});
    }
  }
  for (const Case& each : cases) {
    shown = each;
    Renderer::Screenshot();
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(pieces))
        << each.texelsToAPixel << " texels to a pixel, " << each.stretch << " up, " << each.degrees << " degrees";
  }
  // The same pieces facing a perspective camera, as a figure on a field is: only scaled, so the same levels serve.
  {
    Node* camera = Build(R"(<Camera orthographic="false" field-of-view="40" pos="0 0 -10" background="#000000"/>)");
    facing = camera->Get<Camera>();
    class Figure : public Drawable {
     public:
      explicit Figure(std::function<void(DrawList&)> draw) : draw_(std::move(draw)) { SetDrawn(true); }
      DrawPlacement Placement() const override { return {.position = {0, 0, 2}}; }
      void Draw(DrawList& list, const Camera*) override { draw_(list); }

     private:
      std::function<void(DrawList&)> draw_;
    } figure(pieces);
    for (const Case& each : cases) {
      shown = each;
      Renderer::Screenshot();
      EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(pieces, facing))
          << "facing a camera, " << each.texelsToAPixel << " texels to a pixel, " << each.stretch << " up, "
          << each.degrees << " degrees";
    }
    facing = nullptr;
    camera->DestroyNow();
  }
  const auto panel = [&](DrawList& list) {
    Sprite sprite{.texture = picture, .rect = {0, 0, 120, 120}, .border = {20, 20, 20, 20}, .density = 5};
    Geometry geometry;
    geometry.AddSliced({2.3f, 1.6f, 57.4f, 60.1f}, sprite);
    list.Add(geometry, Mat4(1), {.texture = picture.get()});
  };
  Sketch sliced(panel);
  shown = {1.3f, 1, 0};
  Renderer::Screenshot();
  EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole([&](DrawList& list) {
                pieces(list);
                panel(list);
              }));
}

// The window is given the picture's pixels as they are, turned over: all of them, then only the regions asked for.
TEST_F(RendererTest, TheWindowShowsThePicturesPixelsInTheRegionsCopied) {
  Gpu& gpu = Gpu::Get();
  constexpr int kSide = 16;  // The size of the window that a run without a display draws into.
  const TexturePtr picture = Texture::CreateRenderTarget(kSide, kSide);
  const DrawList::PixelBox whole = WholeOf(*picture);
  const auto draw = [&](std::uint8_t seed) {
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    // Opaque, as the window keeps no alpha.
    for (std::size_t at = 0; at < pixels.size(); ++at)
      pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>((at + seed) * 37);
    const auto texture = Texture::FromPixels(kSide, kSide, pixels);
    Mat4 projection = glm::ortho<float>(0, kSide, 0, kSide);
    projection[2][2] = 0;
    DrawList list;
    list.Reset(projection, whole, gpu.TexturesPerCall());
    list.AddRect({0, 0, kSide, kSide}, {0, 0, 1, 1}, Mat4(1), {.texture = texture.get(), .blend = BlendMode::Opaque});
    gpu.Upload(list);
    for (const DrawList::Batch& batch : list.Batches()) gpu.Draw(*picture, list, batch, false, whole);
    return gpu.Read(*picture);
  };
  // The picture's rows from the top; the window's from the bottom.
  const auto turned = [](std::vector<std::uint8_t> pixels) {
    for (int row = 0; row < kSide / 2; ++row) {
      std::swap_ranges(pixels.begin() + row * kSide * 4, pixels.begin() + (row + 1) * kSide * 4,
                       pixels.begin() + (kSide - 1 - row) * kSide * 4);
    }
    return pixels;
  };
  const std::vector<std::uint8_t> first = draw(0);
  gpu.CopyToWindow(*picture, kSide, kSide);
  EXPECT_TRUE(gpu.ReadWindow(kSide, kSide) == turned(first));
  // A few regions, and more than one draw of the copy takes: the window holds what it held outside them.
  std::vector<DrawList::PixelBox> many;
  for (int at = 0; at < 20; ++at) many.push_back({at % 8 * 2, at / 8 * 5, at % 8 * 2 + 1, at / 8 * 5 + 3});
  std::vector<std::uint8_t> expected = turned(first);
  std::uint8_t seed = 0;
  for (const std::vector<DrawList::PixelBox>& regions :
       {std::vector<DrawList::PixelBox>{{1, 2, 7, 5}, {9, 10, 16, 16}}, many}) {
    const std::vector<std::uint8_t> now = turned(draw(seed += 5));
    ASSERT_TRUE(now != expected);
    gpu.CopyToWindow(*picture, kSide, kSide, regions);
    for (const DrawList::PixelBox& box : regions) {
      for (int y = box.bottom; y < box.top; ++y) {
        const std::size_t from = (static_cast<std::size_t>(y) * kSide + box.left) * 4;
        std::copy(now.begin() + from, now.begin() + from + (box.right - box.left) * 4, expected.begin() + from);
      }
    }
    EXPECT_TRUE(gpu.ReadWindow(kSide, kSide) == expected) << regions.size() << " regions";
  }
}

// A virtual display of its own, where the system has one, for a real window whose pixels can be read back as the
// player sees them, and the calls to the display that a test makes beside the game's.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string fd = std::to_string(ends[1]);
    char* const arguments[] = {
        const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
        const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("1024x768x24"),
        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
    // The server does not hold the test's output open, should the test end without stopping it.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&server_, "Xvfb", &quiet, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    close(ends[1]);
    char number[16] = {};
    const bool ready = started && read(ends[0], number, sizeof number - 1) > 0;
    close(ends[0]);
    library_ = ready ? dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!library_) return;
    name_ = ":" + std::to_string(std::atoi(number));
    Find(connect_, "xcb_connect");
    Find(disconnect_, "xcb_disconnect");
    Find(flush_, "xcb_flush");
    Find(generateId_, "xcb_generate_id");
    Find(createGc_, "xcb_create_gc");
    Find(fill_, "xcb_poly_fill_rectangle");
    Find(clear_, "xcb_clear_area");
    Find(configure_, "xcb_configure_window");
    Find(getImage_, "xcb_get_image");
    Find(getImageReply_, "xcb_get_image_reply");
    Find(imageData_, "xcb_get_image_data");
    Find(imageLength_, "xcb_get_image_data_length");
    connection_ = connect_(name_.c_str(), nullptr);
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER"})
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    setenv("DISPLAY", name_.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }
  ~VirtualDisplay() {
    if (connection_) disconnect_(connection_);
    if (library_) {
      dlclose(library_);
      unsetenv("DISPLAY");
      for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    if (server_ > 0) kill(server_, SIGTERM), waitpid(server_, nullptr, 0);
  }
  bool IsOpen() const { return connection_ != nullptr; }

  // The window's pixels, bottom row first, red, green and blue, as the display shows them.
  std::vector<std::uint8_t> Read(std::uint32_t window, int width, int height) const {
    std::vector<std::uint8_t> shown;
    xcb_get_image_reply_t* image =
        getImageReply_(connection_,
                       getImage_(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                 static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), ~0u),
                       nullptr);
    if (!image) return shown;
    const std::uint8_t* pixels = imageData_(image);
    // A display of 24 bits keeps each pixel in 4 bytes, blue first.
    if (imageLength_(image) == 4 * width * height) {
      for (int row = height - 1; row >= 0; --row)
        for (const std::uint8_t* pixel = pixels + 4 * row * width; pixel < pixels + 4 * (row + 1) * width; pixel += 4)
          shown.insert(shown.end(), {pixel[2], pixel[1], pixel[0]});
    }
    std::free(image);
    return shown;
  }
  // Paints over a box of the window, from its top left, behind the game's back.
  void Paint(std::uint32_t window, xcb_rectangle_t box) const {
    const std::uint32_t gc = generateId_(connection_);
    const std::uint32_t colour = 0x00FF00FF;
    createGc_(connection_, gc, window, XCB_GC_FOREGROUND, &colour);
    fill_(connection_, window, gc, 1, &box);
    Sync();
  }
  // Gives the window another size, as the player would by dragging its edge.
  void Resize(std::uint32_t window, std::uint32_t width, std::uint32_t height) const {
    const std::uint32_t size[] = {width, height};
    configure_(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    Sync();
  }
  // Clears the window as when it is uncovered, so that it asks to be drawn.
  void Uncover(std::uint32_t window) const {
    clear_(connection_, 1, window, 0, 0, 0, 0);
    Sync();
  }

 private:
  template <typename Function>
  void Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library_, name));
  }
  // A reply comes once everything asked before it is done.
  void Sync() const {
    flush_(connection_);
    std::free(getImageReply_(
        connection_, getImage_(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<std::uint32_t>(0), 0, 0, 1, 1, ~0u),
        nullptr));
  }

  pid_t server_ = 0;
  void* library_ = nullptr;
  std::string name_;
  std::vector<std::pair<std::string, std::string>> saved_;
  xcb_connection_t* connection_ = nullptr;
  decltype(&xcb_connect) connect_ = nullptr;
  decltype(&xcb_disconnect) disconnect_ = nullptr;
  decltype(&xcb_flush) flush_ = nullptr;
  decltype(&xcb_generate_id) generateId_ = nullptr;
  decltype(&xcb_create_gc) createGc_ = nullptr;
  decltype(&xcb_poly_fill_rectangle) fill_ = nullptr;
  decltype(&xcb_clear_area) clear_ = nullptr;
  decltype(&xcb_configure_window) configure_ = nullptr;
  decltype(&xcb_get_image) getImage_ = nullptr;
  decltype(&xcb_get_image_reply) getImageReply_ = nullptr;
  decltype(&xcb_get_image_data) imageData_ = nullptr;
  decltype(&xcb_get_image_data_length) imageLength_ = nullptr;
};

// A window that is shown only the parts of each frame that changed shows what a whole present would: pieces moving in
// far corners and near each other, then after a part of it was painted over behind the game's back (which a software
// driver leaves there, the proof that only parts were shown), after it is uncovered, and after it is made larger or
// smaller.
TEST_F(RendererTest, TheWindowShowsAfterPartsOfFramesWhatAWholePresentShows) {
  VirtualDisplay display;
  if (!display.IsOpen()) GTEST_SKIP() << "no virtual display to open a window on";
  struct Closing {
    Vec2 size = Screen::Size();
    ~Closing() {
      Window::Close();
      Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
  } closing;
  Window::Open("", 640, 480);
  // The window's context is the display's own: its drawable is the window.
  void* const library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
  const auto window =
      library ? reinterpret_cast<unsigned long (*)()>(dlsym(library, "glXGetCurrentDrawable")) : nullptr;
  const auto id = static_cast<std::uint32_t>(window ? window() : 0);
  if (library) dlclose(library);
  if (!id) GTEST_SKIP() << "the window's context is not the display's own";
  const TexturePtr picture = Texture::FromPixels(64, 64, ManyColours(64, 3));
  int frame = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
         {.texture = picture.get()});
    Fill(list, {30.0f + 3 * frame, 420, 16, 16}, {.tint = {0, 1, 0}});
    // Near enough to the first to be copied in one box with it, with what lies unchanged between them.
    Fill(list, {120.0f - 2 * frame, 440, 8, 8}, {.tint = {0, 0, 1}});
    Fill(list, {580, 20.0f + 2 * frame, 12, 12}, {.tint = {1, 0.5f, 0, 0.6f}});
  });
  // The window is compared with the picture drawn, not with its back buffer: reading that would have the driver look
  // at the window's size, which it otherwise does only after a swap.
  const auto shows = [&](const char* when) {
    const int width = Screen::Width(), height = Screen::Height();
    ASSERT_EQ(ScreenPicture()->Width(), width);
    const std::vector<std::uint8_t> drawn = Gpu::Get().Read(*ScreenPicture());
    std::vector<std::uint8_t> expected;
    for (int row = height - 1; row >= 0; --row)
      for (auto pixel = drawn.begin() + 4 * row * width; pixel < drawn.begin() + 4 * (row + 1) * width; pixel += 4)
        expected.insert(expected.end(), pixel, pixel + 3);
    EXPECT_TRUE(display.Read(id, width, height) == expected) << when << ", frame " << frame;
  };
  const auto present = [&] {
    ++frame;
    Renderer::RenderFrame(RenderMode::Draw);
    Window::Present();
  };
  // What the window hears within the time, until it hears what is asked for.
  const auto await = [&](const std::function<bool(const std::vector<WindowEvent>&)>& heard,
                         std::chrono::milliseconds time = std::chrono::seconds(5)) {
    for (auto until = std::chrono::steady_clock::now() + time;
         !heard(Window::PollEvents()) && std::chrono::steady_clock::now() < until;)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  const auto awaitResize = [&] {
    await([](const std::vector<WindowEvent>& events) {
      return std::ranges::any_of(events,
                                 [](const WindowEvent& event) { return event.type == WindowEvent::Type::Resize; });
    });
  };
  // Frames that each change a few boxes, each shown as the picture drawn.
  const auto presentsShowing = [&](int frames, const char* when) {
    for (int parts = 0; parts < frames; ++parts) {
      present();
      shows(when);
    }
  };
  // The window is shown and uncovered once at first.
  await([](const std::vector<WindowEvent>&) { return false; }, std::chrono::milliseconds(200));
  for (int whole = 0; whole < 2; ++whole) present();
  presentsShowing(4, "parts");
  if (Gpu::Get().IsSoftware()) {
    display.Paint(id, {300, 200, 20, 20});
    present();
    const std::vector<std::uint8_t> shown = display.Read(id, Screen::Width(), Screen::Height());
    // Within the painted box, which lies from the window's bottom in rows 260 to 280.
    const std::size_t painted = 3 * (270 * Screen::Width() + 310);
    ASSERT_GT(shown.size(), painted + 2);
    EXPECT_TRUE(std::vector(&shown[painted], &shown[painted + 3]) == std::vector<std::uint8_t>({255, 0, 255}))
        << "the window was shown whole";
    display.Uncover(id);
    await([](const std::vector<WindowEvent>&) { return Window::HasLostPicture(); });
    ASSERT_TRUE(Window::HasLostPicture());
    Window::Present();
    shows("uncovered");
  }
  presentsShowing(2, "parts again");
  display.Resize(id, 720, 540);
  awaitResize();
  ASSERT_EQ(Screen::Width(), 720);
  presentsShowing(3, "larger");
  // Made smaller just after a whole present, before the game hears of it: the moving piece on the right lies beyond
  // the new size, and is not copied from beyond the back buffer.
  display.Uncover(id);
  await([](const std::vector<WindowEvent>&) { return Window::HasLostPicture(); });
  Window::Present();
  display.Resize(id, 560, 400);
  present();
  awaitResize();
  ASSERT_EQ(Screen::Width(), 560);
  presentsShowing(2, "smaller");
}

TEST_F(RendererTest, ABlurWaitsForADrawnFrameAndHoldsOnlyWhatIsBeneath) {
  const auto blurred = Texture::CreateRenderTarget(16, 16);
  Renderer::CaptureBlurred(blurred);
  Step(3);
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 32, 64, 32}, {.tint = {1, 0, 0}});
    Fill(list, {0, 0, 64, 64}, {.texture = blurred.get()});
    Fill(list, {0, 0, 32, 64}, {.tint = {0, 1, 0}});
  });
  Renderer::Screenshot();
  const auto shot = Renderer::Screenshot();
  EXPECT_NEAR(At(shot, 33, 62).r, 255, 2);
  EXPECT_NEAR(At(shot, 33, 32).r, 135, 20);
  EXPECT_EQ(At(shot, 33, 32).g, 0);
}

// A blur that a piece asks for as it is drawn, as a backdrop does when it first shows, is in the one shot taken then.
TEST_F(RendererTest, AShotHoldsABlurAskedForWhileItIsDrawn) {
  const auto blurred = Texture::CreateRenderTarget(16, 16);
  bool shown = false, asked = false;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 32, 64, 32}, {.tint = {1, 0, 0}});
    if (!shown) return;
    if (!std::exchange(asked, true)) Renderer::CaptureBlurred(blurred);
    Fill(list, {0, 0, 64, 64}, {.texture = blurred.get()});
  });
  Renderer::Screenshot();
  shown = true;
  const auto shot = Renderer::Screenshot();
  EXPECT_NEAR(At(shot, 33, 62).r, 255, 2);
  EXPECT_NEAR(At(shot, 33, 32).r, 135, 20);
}

// A frame that takes a blur is drawn as it goes, and the next one is compared with it: nothing is drawn again until
// something changes, and then only what changed.
TEST_F(RendererTest, TheFrameAfterABlurIsComparedWithIt) {
  const auto blurred = Texture::CreateRenderTarget(16, 16);
  float x = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 32, 64, 32}, {.tint = {1, 0, 0}});
    Fill(list, {x, 0, 8, 8}, {.tint = {0, 1, 0}});
    Fill(list, {0, 0, 64, 64}, {.texture = blurred.get(), .tint = {1, 1, 1, 0.5f}});
  });
  const auto draws = [] { return Renderer::RenderFrame(RenderMode::Draw); };
  draws();
  Renderer::CaptureBlurred(blurred);
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());
  x = 40;
  EXPECT_TRUE(draws());
  EXPECT_LT(Renderer::Stats().paintedShare, 0.5);
  EXPECT_TRUE(ShowsWhatAWholeFrameShows());
}

// A camera that fills a texture, as a close-up that a panel shows, leaves the screen to be compared with the last
// frame, so that what moves on it is all that is painted.
TEST_F(RendererTest, ACameraThatFillsATextureLeavesTheScreenPaintedOnlyWhereItChanges) {
  Camera* closeUp = Build(R"(<Camera pos="0 0 -10" orthographic-size="1" background="#0000FF"/>)")->Get<Camera>();
  closeUp->targetTexture = Texture::CreateRenderTarget(16, 16);
  float x = 0;
  Sketch sketch([&](DrawList& list) {
    Fill(list, {0, 32, 64, 32}, {.tint = {1, 0, 0}});
    Fill(list, {x, 0, 8, 8}, {.tint = {0, 1, 0}});
    Fill(list, {40, 40, 16, 16}, {.texture = closeUp->targetTexture.get()});
  });
  const auto draws = [] { return Renderer::RenderFrame(RenderMode::Draw); };
  draws();
  draws();
  x = 20;
  EXPECT_TRUE(draws());
  EXPECT_LT(Renderer::Stats().paintedShare, 0.2);
  EXPECT_TRUE(ShowsWhatAWholeFrameShows());
  EXPECT_EQ(At(Renderer::Screenshot(), 48, 48), kBlue);
}

// While a blurred picture of the screen hides it all above the cameras, as the one behind a dialog does, what they see
// is not drawn, however it moves; once it is gone or lets the screen through, they are drawn again in that frame.
TEST_F(RendererTest, WhatABlurredPictureOverTheWholeScreenHidesIsNotDrawn) {
  const Ref<Node> quad = Build(R"(<Node>
    <Camera pos="0 0 -10" orthographic-size="1" background="#000000"/>
    <MeshRenderer id="Quad" mesh="quad" color="#FF0000"/>
  </Node>)")
                             ->Find("Quad");
  const auto blurred = Texture::CreateRenderTarget(16, 16);
  enum class Cover { Whole, Faint, Part, None } cover = Cover::Whole;
  Sketch sketch([&](DrawList& list) {
    if (cover == Cover::None) return;
    const Rect box = cover == Cover::Part ? Rect{0, 0, 64, 60} : Rect{0, 0, 64, 64};
    Fill(list, box, {.texture = blurred.get(), .tint = {1, 1, 1, cover == Cover::Faint ? 0.5f : 1}});
  });
  const auto draws = [] { return Renderer::RenderFrame(RenderMode::Draw); };
  draws();
  Renderer::CaptureBlurred(blurred);
  draws();
  draws();
  for (int frame = 1; frame <= 3; ++frame) {
    quad->SetLocalPosition({0.1f * frame, 0, 0});
    EXPECT_FALSE(draws()) << frame;
    EXPECT_EQ(Renderer::Stats().cameras, 0) << frame;
  }
  for (const Cover shown : {Cover::Faint, Cover::Whole, Cover::Part, Cover::Whole, Cover::None}) {
    cover = shown;
    draws();
    draws();
    EXPECT_EQ(Renderer::Stats().cameras, shown == Cover::Whole ? 0 : 1) << static_cast<int>(shown);
    EXPECT_TRUE(ShowsWhatAWholeFrameShows()) << static_cast<int>(shown);
  }
  EXPECT_EQ(At(Renderer::Screenshot(), 32, 32), kRed);
}

TEST_F(RendererTest, CamerasSortByLayerOrderAndDepth) {
  Build(R"(<Node>
    <Camera pos="0 0 -10" orthographic-size="1" layers="all -Hidden" background="#000000"/>
    <MeshRenderer mesh="quad" color="#FF0000" pos="-0.5 0 5" sorting-order="1"/>
    <MeshRenderer mesh="quad" color="#00FF00" pos="0 0 1"/>
    <MeshRenderer mesh="quad" color="#0000FF" pos="0.5 0 2"/>
    <MeshRenderer mesh="quad" scale="9" sorting-layer="Top" layer="Hidden"/>
  </Node>)");
  const auto shot = Renderer::Screenshot();
  EXPECT_EQ(At(shot, 24, 32), kRed);
  EXPECT_EQ(At(shot, 40, 32), kGreen);
  EXPECT_EQ(At(shot, 56, 32), kBlue);
  EXPECT_EQ(At(shot, 32, 60), kBlack);
}

// Each WebP layout gives its size from the header alone, and the decoded picture agrees with it.
TEST_F(RendererTest, WebpSizesComeFromTheHeader) {
  const struct {
    std::string_view bytes;
    int width, height;
  } kCases[] = {
      {"\x52\x49\x46\x46\x4a\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x3e\x00\x00\x00\x50\x03\x00\x9d\x01"
       "\x2a\x24\x00\x14\x00\x3e\xd1\x66\xac\x50\xa8\x25\xa4\x22\xa5\x68\x01\x00\x1a\x09\x67\x00\xce\xde\x80"
       "\x00\x2b\xf7\xc3\x70\x00\xfe\xeb\x8e\x5f\xf1\x59\x3e\x2b\xf6\xff\xfa\x12\x7f\xf1\x36\x7f\xc4\xd9\xf0"
       "\x2f\x94\x39\xce\x18\x00\x00"sv,
       36, 20},
      {"\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0f\x00\x00\x00\x2f\x24\x00\x05\x00"
       "\x07\x10\xfd\x8f\xfe\x07\x22\xa2\xff\x01\x00"sv,
       37, 21},
      {kWebpWithAlpha, 38, 22},
  };
  for (const auto& [bytes, width, height] : kCases) {
    const auto picture = Texture::FromEncoded(std::string(bytes), "Picture");
    EXPECT_EQ(picture->Width(), width);
    EXPECT_EQ(picture->Height(), height);
    EXPECT_EQ(picture->Pixels().size(), std::size_t{4} * width * height);
  }
}

// A picture decoded on another thread, ahead of its use or beside others in its first frame, draws as one decoded
// in the frame; so does one whose pixels decoded ahead were dropped unused.
TEST_F(RendererTest, PicturesDecodedAheadDrawAsTheyWouldHave) {
  const TemporaryDirectory folder;
  {
    Sketch halves([&](DrawList& list) {
      Fill(list, {0, 0, 64, 32}, {.tint = {1, 0, 0}});
      Fill(list, {0, 32, 64, 32}, {.tint = {0, 0, 1}});
    });
    Renderer::SaveScreenshot(folder / "halves.png");
  }
  const std::string bytes = Files::Read(folder / "halves.png");
  for (const std::string_view how : {"in the frame", "ahead", "ahead and dropped"}) {
    const auto left = Texture::FromEncoded(bytes), right = Texture::FromEncoded(bytes);
    if (how != "in the frame") left->DecodeAhead();
    if (how == "ahead and dropped") Texture::DropDecodedAhead(Renderer::FrameNumber() + 1, 1);
    Sketch sketch([&](DrawList& list) {
      Fill(list, {0, 0, 32, 64}, {.texture = left.get()});
      Fill(list, {32, 0, 32, 64}, {.texture = right.get()});
    });
    const auto shot = Renderer::Screenshot();
    for (const int x : {16, 48}) {
      EXPECT_EQ(At(shot, x, 8), kRed) << how;
      EXPECT_EQ(At(shot, x, 56), kBlue) << how;
    }
    EXPECT_EQ(left->AlphaAt({0.5f, 0.25f}), 1) << how;
  }
}

// The levels made on the decoding thread are those that the upload would make: a picture with an alpha plane, drawn
// whole and shrunk, shows the same pixels decoded in its frame, ahead, or ahead and then read before it is drawn.
TEST_F(RendererTest, APictureDecodedAheadSendsTheLevelsItsFrameWouldMake) {
  std::vector<std::uint8_t> inTheFrame;
  for (const std::string_view how : {"in the frame", "ahead", "ahead and read"}) {
    const auto picture = Texture::FromEncoded(std::string(kWebpWithAlpha));
    if (how != "in the frame") picture->DecodeAhead();
    if (how == "ahead and read") EXPECT_GT(picture->AlphaAt({0.5f, 0.5f}), 0);
    Sketch sketch([&](DrawList& list) {
      Fill(list, {1, 1, 38, 22}, {.texture = picture.get()});
      Fill(list, {3.3f, 30.6f, 11, 7}, {.texture = picture.get()});
    });
    const TexturePtr screenshot = Renderer::Screenshot();
    const std::vector<std::uint8_t> shot(screenshot->Pixels().begin(), screenshot->Pixels().end());
    if (inTheFrame.empty()) inTheFrame = shot;
    EXPECT_TRUE(shot == inTheFrame) << how;
  }
  EXPECT_NE(inTheFrame, std::vector<std::uint8_t>(inTheFrame.size(), 0));
}

// Plain colours whose channels times their alpha are whole bytes may be filled on a software rasteriser's faster
// path: a dark veil, a white glow and an opaque panel, upright and turned, whole and in the regions of a large piece
// that moves. Colours of other bytes, turned colours that cross the screen's edge and the pictures after them are
// filled as before. Every frame shows what drawing every piece whole shows.
TEST_F(RendererTest, PlainColoursOfWholeBytesShowWhatTheyWouldDrawnWhole) {
  Screen::SetSize(320, 256);
  const auto backdrop = Texture::FromPixels(32, 32, ManyColours(32, 5));
  const auto glass = PictureAndGlass().second;
  int frame = 0;
  // A small picture between the colours keeps each in a call of its own.
  const auto draw = [&](DrawList& list) {
    const auto apart = [&](float x) { Fill(list, {x, 4, 6, 6}, {.texture = glass.get()}); };
    Fill(list, {0, 0, 320, 256}, {.texture = backdrop.get()});
    Fill(list, {0, 0, 320, 256}, {.tint = {0, 0, 0, 184 / 255.0f}});
    list.AddRect({0, 0, 200, 180}, {0, 0, 1, 1}, Placed(250, -60, 1.07f, 1), {.texture = glass.get()});
    apart(4);
    list.AddRect({0, 0, 150, 130}, {0, 0, 1, 1}, Placed(160, 20, 0.6f, 1), {.tint = {1, 1, 1, 102 / 255.0f}});
    apart(14);
    Fill(list, {20.5f, 140.25f, 140, 100}, {.tint = {0.2f, 0.55f, 0.9f}});
    apart(24);
    Fill(list, {170, 100, 140, 150}, {.tint = {90 / 255.0f, 0.2f, 0.1f, 13 / 255.0f}});
    apart(34);
    // Turned across the edges.
    for (const auto& [x, y, angle] : {std::tuple(-40.0f, 120.0f, -0.4f),
                                      {150.5f, 140.25f, 0.13f},
                                      {250, -60, 1.07f},
                                      {30.75f, -90.5f, 0.57f},
                                      {200, 100, 3.3f}}) {
      list.AddRect({0, 0, 200, 180}, {0, 0, 1, 1}, Placed(x, y, angle, 1), {.tint = {0, 0, 0, 137 / 255.0f}});
      apart(44);
    }
    Fill(list, {12.0f + 9.5f * frame, 30.0f + 3.25f * frame, 140, 140}, {.texture = glass.get()});
    Fill(list, {40, 60, 200, 130}, {.tint = {1, 1, 1, 51 / 255.0f}});
  };
  Sketch sketch(draw);
  for (; frame < 8; ++frame) {
    ASSERT_TRUE(Renderer::RenderFrame(RenderMode::Draw)) << frame;
    EXPECT_TRUE(Gpu::Get().Read(*ScreenPicture()) == DrawnWhole(draw)) << "frame " << frame;
  }
}

TEST_F(RendererTest, DamagedPicturesAreReported) {
  EXPECT_ANY_THROW(Texture::FromEncoded("not a picture"));
  const std::string damaged("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\2\0\0\0\2", 24);
  const auto cut = Texture::FromEncoded(damaged, "Cut"), early = Texture::FromEncoded(damaged, "Cut");
  // Before the decoding thread starts, which may log at once.
  ExpectLoggedError("'Cut' is damaged");
  early->DecodeAhead();
  EXPECT_EQ(cut->AlphaAt({0.5f, 0.5f}), 0);
  EXPECT_EQ(early->AlphaAt({0.5f, 0.5f}), 0);
}

}  // namespace
}  // namespace velkars
