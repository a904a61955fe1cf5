/*
 * Parses a track list from JSON and drives the row prefabs that present such tracks. The tests
 * open a row, hand it data or a state, and read the outcome back from nodes found by name, so the
 * node names in the prefabs are part of what is checked.
 */
#include "engine/core/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/music/MusicItem.h"

namespace velkars {
namespace {

using MusicRow = ScreenTest;

TEST_F(MusicRow, ListsTracksByNumberAndShowsThreeDigits) {
  const Music music = Music::FromJson(Json::Parse(R"({"defaultMusic": "", "MusicList": [
      {"index": "7", "music": "b", "albumCover": "Album_Ember", "musicTitle": "B", "musicLit": "b", "author": "x"},
      {"index": "2", "music": "a", "albumCover": "Album_Rain", "musicTitle": "A", "musicLit": "a", "author": "y"}]})"));
  ASSERT_EQ(music.MusicList.size(), 2u);
  // The JSON puts number 7 before number 2, so finding "a" first shows the list sorted by number
  // and not left in the order read.
  EXPECT_EQ(music.MusicList[0].music, "a");
  auto& row = Open<MusicItem>("Prefabs/Common/MusicItem");
  row.SetData(music.MusicList[1]);
  EXPECT_EQ(The<Text>("TextIndex")->GetText(), "007");
  // The row takes musicLit, the small "b", and not musicTitle, which differs only in case.
  EXPECT_EQ(The<Text>("TextName")->GetText(), "b");
  EXPECT_EQ(MusicItem::Number(120), "120");
}

TEST_F(MusicRow, ShowsItsDiscAndArrowOnlyWhilePlaying) {
  auto& row = Open<MusicItem>("Prefabs/Common/MusicItem");
  int chosen = 0;
  // The count grows only when the row passed in is this very one, so a final 1 proves a single
  // call with the right sender.
  row.Chosen = {nullptr, [&](MusicItem& which) { chosen += &which == &row; }};
  const auto* marker = The<Image>("ImageChoiceState");
  const auto* disc = The<Image>("ImageCd");
  std::vector<SpritePtr> markers;
  for (const int state : {0, 1, 2}) {
    row.SetState(state);
    markers.push_back(marker->GetSprite());
    EXPECT_EQ(disc->GetNode()->IsActive(), state == 2) << state;
    EXPECT_EQ(The<Image>("TrfArrow")->GetNode()->IsActive(), state == 2) << state;
  }
  EXPECT_NE(markers[0], markers[1]);
  EXPECT_NE(markers[1], markers[2]);
  Tap("TextName");
  EXPECT_EQ(chosen, 1);
}

// Both lists' rows: a name too long for its row is cut short of the arrow and disc that a playing row shows.
TEST_F(MusicRow, ALongNameEndsShortOfTheArrowAndDisc) {
  MusicData track;
  track.index = 3;
  track.albumCover = "Album_Rain";
  track.musicLit = "とても長い曲の名前がここに入って行の終わりまで続いてしまう";
  for (const char* path : {"Prefabs/Common/MusicItem", "Prefabs/DormScene/RoomMusicItem"}) {
    auto& row = Open<MusicItem>(path);
    row.SetData(track);
    row.SetState(MusicItem::kPlaying);
    // No frame is stepped between setting the text and reading the boxes, so the layout has to be
    // brought up to date here.
    Layout::Flush();
    const auto box = [&](const char* name) { return Canvas::ScreenRect(*row.GetNode()->FindDeep(name)); };
    const Rect name = box("TextName");
    auto& text = *row.GetNode()->FindDeep("TextName")->Require<Text>();
    EXPECT_LE(name.x + name.width, box("TrfArrow").x) << path;
    EXPECT_LE(name.x + name.width, box("ImageCd").x) << path;
    // Shows that the name really is too long for its row; a text that simply fitted would pass the
    // other checks.
    EXPECT_TRUE(text.GetLayout().Overflows()) << path;
    EXPECT_LE(text.GetLayout().Size().x, name.width) << path;
  }
}

}  // namespace
}  // namespace velkars
