/*
 * Writes a picture into the notice cache folder under three names and checks that only the plain
 * one is shown from there, while a colon or a backslash in the name leads to the failure callback.
 * OSSURL holds kDeadUrl throughout, which leaves the cache as the source of the picture.
 */
#include "ui/NoticePicture.h"

#include "app/loading/GameInitCommand.h"
#include "engine/core/Files.h"
#include "engine/device/Storage.h"
#include "engine/ui/Image.h"
#include "tests/support/TestPaths.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

using NoticePictureTest = NetworkTest;

TEST_F(NoticePictureTest, OnlyAPlainNameIsLookedUpInTheCache) {
  const std::string folder = Storage::PersistentPath("OptionTmpImg");
  const std::string picture = Files::Read(PackPath("download/notice/welcome.png"));
  Files::MakeDirectories(folder);
  GameInitCommand::OSSURL = {kDeadUrl, kDeadUrl, kDeadUrl};
  Image* image = Build("<Image/>")->Require<Image>();
  Component* board = Build("<Image/>")->Require<Image>();

  for (const std::string name : {"plain.png", "c:up.png", "..\\up.png"}) {
    // The picture is written before each try, so a failure comes from the name.
    Files::WriteAtomically(Files::Join(folder, name), picture);
    bool hasFailed = false;
    board->StartRoutine(ShowNoticePicture(image, "a/b/" + name, 4, [&] { hasFailed = true; }));
    EXPECT_TRUE(RunUntil([&] { return hasFailed || image->GetNode()->IsActive(); }));
    EXPECT_EQ(hasFailed, name != "plain.png") << name;
  }
}

}  // namespace
}  // namespace velkars
