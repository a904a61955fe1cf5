#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace velkars {
namespace {

using TexelBox = Texture::TexelBox;

// A movie's frame of 10 by 8 texels: its blocks of four, the last column of them two texels wide, are opaque, clear or
// mixed as the alpha of each texel says.
std::vector<std::uint8_t> Frame(const std::vector<std::pair<TexelBox, std::uint8_t>>& alphas) {
  std::vector<std::uint8_t> rgba(std::size_t{4} * 10 * 8, 255);
  for (const auto& [box, alpha] : alphas) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) rgba[std::size_t{4} * (y * 10 + x) + 3] = alpha;
  }
  return rgba;
}

TEST(TextureTest, ABlockIsOpaqueOrClearOnlyWhenEachOfItsTexelsIs) {
  const TexturePtr movie = Texture::CreateStream(10, 8);
  // The bottom row of blocks clear, but for one faint texel at the far edge; one faint texel in the top left block.
  movie->Update(10, 8, Frame({{{0, 4, 10, 8}, 0}, {{9, 7, 10, 8}, 1}, {{3, 0, 4, 1}, 254}}), false);
  EXPECT_FALSE(movie->IsOpaqueWithin(0, 0, 4, 4));
  EXPECT_TRUE(movie->IsOpaqueWithin(4, 0, 10, 4));
  EXPECT_EQ(movie->ShownBoundsWithin({0, 4, 8, 8}), TexelBox{});
  EXPECT_EQ(movie->ShownBoundsWithin({0, 0, 10, 8}), (TexelBox{0, 0, 10, 8}));

  // A frame that changes within a box is looked at again there alone.
  movie->UpdateWithin(Frame({{{0, 4, 10, 8}, 0}}), false, {{8, 4, 10, 8}, {0, 0, 4, 4}});
  EXPECT_TRUE(movie->IsOpaqueWithin(0, 0, 10, 4));
  EXPECT_EQ(movie->ShownBoundsWithin({0, 4, 10, 8}), TexelBox{});
  movie->UpdateWithin(Frame({{{0, 4, 10, 8}, 0}, {{5, 2, 6, 3}, 0}}), false, {{4, 0, 8, 4}});
  EXPECT_FALSE(movie->IsOpaqueWithin(4, 0, 8, 4));
  EXPECT_TRUE(movie->IsOpaqueWithin(8, 0, 10, 4));
}

}  // namespace
}  // namespace velkars
