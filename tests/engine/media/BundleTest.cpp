/*
 * Loads sprites, texts, skeletons and templates from a fixture bundle and checks how long they
 * live and what damage does to them. Sound bundles are opened straight from the fixtures, while
 * damaged ones are written to a temporary folder first. Damage to the header, the index or a row's
 * range must keep the whole bundle shut, whereas damage inside an entry must cost only the assets
 * that need it. The tests that expect failures announce the logged error before they cause it.
 */
#include "engine/media/Bundle.h"

#include <gtest/gtest.h>

#include "engine/anim/LayeredModel.h"
#include "engine/core/Compression.h"
#include "engine/media/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Template.h"
#include "tests/engine/media/ArchiveFaults.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using BundleTest = EngineTest;

TEST_F(BundleTest, LoadsByNameAndTypeAndAssetsOutliveIt) {
  auto bundle = Bundle::Open(FixturePath("fixture_bundle"));
  const SpritePtr frame = bundle->Load<Sprite>("Frame");
  const auto cards = bundle->LoadSubAssets<Sprite>("Card");
  const TexturePtr texture = bundle->Load<Texture>("Card_B");
  EXPECT_EQ(bundle->Load<Sprite>("Frame"), frame);
  EXPECT_EQ(bundle->LoadAll<Sprite>().size(), 3u) << "a skeleton's pictures are not assets of their own";
  EXPECT_EQ(bundle->Load<TextAsset>("Lines")->text, "こんにちは");
  EXPECT_FALSE(bundle->Load<Sprite>("Lines"));
  EXPECT_FALSE(bundle->Load<TextAsset>("../settings"));
  EXPECT_FALSE(Bundle::Open(FixturePath("absent")));
  // From here on the assets have to stand on their own, as the test no longer holds the bundle.
  bundle.reset();

  EXPECT_EQ(frame->Size(), Vec2(20, 10));
  EXPECT_EQ(frame->pivot, Vec2(0.25f, 1));
  EXPECT_EQ(Vec4(frame->border.left, frame->border.top, frame->border.right, frame->border.bottom), Vec4(1, 2, 3, 4));
  // Opaque at height 0.9 and clear at 0.1, so a picture read upside down would fail here.
  EXPECT_EQ(frame->AlphaAt({0.5f, 0.9f}), 1);
  EXPECT_EQ(frame->AlphaAt({0.5f, 0.1f}), 0);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[1]->name, "Card_B");
  EXPECT_EQ(cards[1]->texture, frame->texture);
  EXPECT_EQ(texture->Size(), Vec2(40, 20));
  EXPECT_EQ(texture->Pixels()[2], 255);
}

// The app's own files stay open, and keep a picture, and its page, only while something else holds it.
TEST_F(BundleTest, TheAppsOwnPicturesAreLetGoOfOnceNothingHoldsThem) {
  // Clears what earlier tests left loaded, since a leftover released later would make the counts
  // below fall short of `before`.
  Resources::ReleaseUnheld();
  const std::size_t before = Texture::Count().textures;
  SpritePtr held = Resources::Load<Sprite>("Battle/Stage/CutInBand");
  Resources::Load<Sprite>("Battle/Stage/CutInEdges");
  EXPECT_EQ(Texture::Count().textures, before + 2) << "the two lie on pages of their own";
  Resources::ReleaseUnheld();
  EXPECT_EQ(Texture::Count().textures, before + 1);
  EXPECT_EQ(Resources::Load<Sprite>("Battle/Stage/CutInBand"), held);
  // Copied while the sprite is still held. After the release there is no old sprite left to
  // compare with, so the reloaded one is judged by its size.
  const Vec2 size = held->Size();
  held.reset();
  Resources::ReleaseUnheld();
  EXPECT_EQ(Texture::Count().textures, before);
  EXPECT_EQ(Resources::Load<Sprite>("Battle/Stage/CutInBand")->Size(), size) << "loaded again";
}

TEST_F(BundleTest, AsynchronousLoadsTakeOneFrameEach) {
  auto opening = Bundle::OpenAsync(FixturePath("fixture_bundle"));
  EXPECT_FALSE(opening.IsDone());
  Application::Step();
  ASSERT_TRUE(opening.IsDone());
  auto loading = opening.Result()->LoadSubAssetsAsync<Sprite>("Card");
  EXPECT_FALSE(loading.IsDone());
  Application::Step();
  ASSERT_TRUE(loading.IsDone());
  EXPECT_EQ(loading.Result().size(), 2u);
}

TEST_F(BundleTest, ItsTemplatesFindTheArtBesideThemAfterItIsClosed) {
  // The bundle is a temporary that the test lets go of at the end of this statement, before the
  // template is instantiated.
  const auto model = Bundle::Open(FixturePath("fixture_bundle"))->Load<Template>("Model");
  EXPECT_EQ(model->Instantiate<LayeredModel>()->Data()->name, "Courier");
  // The app's own resources have no Courier, so the model above cannot have found its skeleton
  // there.
  EXPECT_FALSE(Resources::Load<SkeletonData>("Courier"));
}

TEST_F(BundleTest, ADamagedFileDoesNotOpen) {
  const std::string good = Files::Read(FixturePath("fixture_bundle"));
  // Makes an archive whose index is intact but whose only row points at a chosen range of four
  // bytes of data, so that the range check alone can refuse it.
  const auto pointingAt = [](std::int64_t offset, std::int64_t size) {
    const Json row = Json::Object({{"name", "a"}, {"type", "txt"}, {"offset", offset}, {"size", size}, {"crc", 0}});
    return ArchiveBytes(Json::Array({row}), "data");
  };
  const TemporaryDirectory folder;
  ExpectLoggedError("is damaged");
  // The cuts fall inside the header, further in and at the last byte. Bytes 4 to 7 are the index
  // size, and byte 24 lies in the index, where a change breaks its checksum. Of the ranges, -8
  // starts before the data, 2 + 3 ends at 5 of 4 bytes, and 1 + INT64_MAX overflows if simply
  // added.
  for (const std::string& bytes :
       {std::string(), good.substr(0, 7), good.substr(0, 100), good.substr(0, good.size() - 1), "ZIP" + good,
        std::string(good).replace(4, 4, "\xff\xff\xff\xff"), std::string(good).replace(24, 1, "?"), pointingAt(-8, 4),
        pointingAt(2, 3), pointingAt(1, INT64_MAX)}) {
    Files::WriteAtomically(folder / "bundle", bytes);
    EXPECT_FALSE(Bundle::Open(folder / "bundle"));
  }
}

TEST_F(BundleTest, ADamagedAssetReadsAsMissingAndSparesTheOthers) {
  const TemporaryDirectory folder;
  ExpectLoggedError("Loading ");
  for (const Checksums checksums : {Checksums::Stale, Checksums::Valid}) {
    // A stale checksum gives the damage away before decoding, while a valid one leaves it to the
    // decoder to notice. The index is sound in both cases, so the bundle itself opens.
    const auto bundle = Bundle::Open(SpoiltCopy(folder, "fixture_bundle", "page", checksums, Scramble));
    EXPECT_FALSE(bundle->Load<Sprite>("Frame"));
    EXPECT_FALSE(bundle->Load<SkeletonData>("Courier"));
    EXPECT_TRUE(bundle->Load<TextAsset>("Lines"));
  }
}

TEST_F(BundleTest, ASkeletonThatDoesNotHoldTogetherIsRefused) {
  // In turn: a bone that is its own parent, a slot on a bone that does not exist, a picture that
  // is not there, a pose one item short, a negative duration, a channel out of range and a curve
  // without keys.
  const std::function<void(Json&)> faults[] = {
      [](Json& rig) { rig["bones"][1]["parent"] = 1; },
      [](Json& rig) { rig["slots"][1]["bone"] = 999; },
      [](Json& rig) { rig["slots"][1]["pictures"].Items().at(0)["sprite"] = "absent"; },
      [](Json& rig) { rig["pose"].Items().pop_back(); },
      [](Json& rig) { rig["animations"][1]["seconds"] = -1; },
      [](Json& rig) { rig["animations"][1]["curves"][1]["channel"] = 9999; },
      [](Json& rig) { rig["animations"][1]["curves"][1]["keys"] = Json::Array(); },
  };
  const TemporaryDirectory folder;
  ExpectLoggedError("Loading Courier");
  for (const auto& fault : faults) {
    // The checksum is made valid so that the altered skeleton gets as far as the checks on its
    // contents. The rig is stored as gzipped JSON, hence the unpacking and repacking around each
    // fault.
    const std::string path =
        SpoiltCopy(folder, "fixture_bundle", "skeleton", Checksums::Valid, [&](std::string& bytes) {
          Json rig = Json::Parse(Gunzip(bytes));
          fault(rig);
          bytes = Gzip(rig.Dump());
        });
    EXPECT_FALSE(Bundle::Open(path)->Load<SkeletonData>("Courier"));
  }
}

}  // namespace
}  // namespace velkars
