#include "engine/core/Files.h"
#include "engine/device/Storage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "model/recruit/DrawResult.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {
namespace {

// The whole game at its login scene, with a doll's reveal played to its end.
class RevealShare : public NetworkTest {
 protected:
  RevealShare() { StartGameAtStandIn(); }

  void Press(WindowEvent::Type type, Vec2 at) {
    Input::Feed({.type = type, .position = at});
    Application::Step(0.02f);
  }

  // The largest mean difference of two pictures of the screen over the squares of eight pixels round a point of the
  // screen: a mark shows in one square, where the grain of a compressed picture spreads thin.
  static float Difference(const Texture& one, const Texture& other, Vec2 point) {
    constexpr int kSquare = 8, kReach = 5;
    // Pictures count their rows from the top, the screen from the bottom.
    const int left = static_cast<int>(point.x) - kReach * kSquare;
    const int top = one.Height() - static_cast<int>(point.y) - kReach * kSquare;
    float most = 0;
    for (int row = 0; row < 2 * kReach; ++row) {
      for (int column = 0; column < 2 * kReach; ++column) {
        float sum = 0;
        for (int y = top + row * kSquare; y < top + (row + 1) * kSquare; ++y) {
          for (int x = left + column * kSquare; x < left + (column + 1) * kSquare; ++x) {
            const std::size_t at = (static_cast<std::size_t>(std::clamp(y, 0, one.Height() - 1)) * one.Width() +
                                    std::clamp(x, 0, one.Width() - 1)) *
                                   4;
            for (std::size_t channel = 0; channel < 3; ++channel) {
              sum += std::abs(int{one.Pixels()[at + channel]} - int{other.Pixels()[at + channel]});
            }
          }
        }
        most = std::max(most, sum / (3 * kSquare * kSquare));
      }
    }
    return most;
  }
};

TEST_F(RevealShare, ThePictureSharedLeavesOutTheMarksOfTheTapThatAskedForIt) {
  ASSERT_TRUE(SettledAtLogin());
  GetViewController& reveal = *GetViewController::Shared();
  reveal.OpenView(BuildResultEx(BuildResult{.IsNewDoll = true, .DollID = "DOL1001"}), nullptr);
  RunUntil([] { return false; }, 12);
  reveal.EnableBtnShare2Twitter(false);
  RunUntil([] { return false; }, 1);
  const Vec2 share = Canvas::ScreenRect(*reveal.GetNode()->FindDeep("BtnShare2Twitter")).Center();
  const std::string folder = Storage::PersistentFolder();
  const auto shared = [&] {
    for (const std::string& name : Files::List(folder)) {
      if (name.starts_with("Screen") && name.ends_with(".jpg")) return Files::Join(folder, name);
    }
    return std::string();
  };
  Press(WindowEvent::Type::PointerDown, share);
  Application::Step(0.1f);
  Press(WindowEvent::Type::PointerUp, share);
  ASSERT_TRUE(RunUntil([&] { return !shared().empty(); }, 2));
  // Once the marks have faded, the screen there is what the picture should hold.
  RunUntil([] { return false; }, 1);
  const TexturePtr screen = Renderer::Screenshot();
  const TexturePtr picture = Texture::FromEncoded(Files::Read(shared()));
  ASSERT_EQ(picture->Width(), screen->Width());
  EXPECT_LT(Difference(*picture, *screen, share), 25);
}

}  // namespace
}  // namespace velkars
