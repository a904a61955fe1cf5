/*
 * Checks where displayed texts and voice lines come from and which source wins. The table tests
 * use a temporary folder: they hand over built-in rows, call `Start` on the folder, and write data
 * files between calls to see what is replaced or picked up later. The voice tests use the loaded
 * sample data and change the favor state behind a doll to see which head-touch lines can be drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/text/StringsCache.h"
#include "model/text/TextTables.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

TEST(TextTables, DownloadedTextsReplaceTheBuiltInOnes) {
  const TemporaryDirectory folder;
  TextTables texts;
  texts.InitCodeTxt(ParseRow("[{'Id': '185', 'Value': 'built in'}]"));
  // The folder is still empty at this point, so starting keeps the built-in rows.
  texts.Start(folder.path);
  EXPECT_EQ(texts.GetCodeTxt("185"), "built in");
  // Two rows share an id and the first wins, so "later" is not what the table returns below. The
  // double slash in the value is read back as a single one.
  const Json rows = ParseRow("[{'Id': '1', 'Value': 'a//nb'}, {'Id': '1', 'Value': 'later'}]");
  WriteDataFile(folder / "CODETXT", rows);
  texts.Start(folder.path);
  // The downloaded table replaces the built-in one as a whole: "185" is missing from it and is not
  // looked up in the old rows.
  EXPECT_EQ(texts.GetCodeTxt("185", "default"), "default");
  EXPECT_EQ(texts.FindText("185"), nullptr);

  ExpectLoggedError("缺少文本配置文件:Sort");
  EXPECT_EQ(texts.GetStringTable("Sort", "1"), "");
  // The failed lookup above is not remembered. Once the file exists, the next call reads it
  // without another `Start`.
  WriteDataFile(folder / "ST_Sort", rows);
  EXPECT_EQ(texts.GetStringTable("Sort", "1"), "a/nb");
}

TEST(TextTables, TheClientsOwnTextsOutliveTheDownloadedTable) {
  const TemporaryDirectory folder;
  TextTables texts;
  texts.InitCodeTxt(ParseRow("[{'Id': '1', 'Value': 'built in'}]"));
  texts.InitClientTxt(ParseRow("[{'Id': 'team.supply', 'Value': 'ours'}]"));
  WriteDataFile(folder / "CODETXT", ParseRow("[{'Id': '1', 'Value': 'operator'}]"));
  texts.Start(folder.path);
  EXPECT_EQ(*texts.FindText("1"), "operator");
  EXPECT_EQ(*texts.FindText("team.supply"), "ours");
  // The operator's lookups never see them.
  EXPECT_EQ(texts.GetCodeTxt("team.supply", "default"), "default");
}

TEST_F(ModelTest, VoiceLinesComeFromTheSkinThenTheBaseArms) {
  const StringsCache& cache = StringsCache::Instance();
  const std::string& baseLine = cache.StringsDic.at("ARM100101").at("TapBody1");
  // ARM100102 is answered with the line of ARM100101, while the skin asked for next has a line of
  // its own.
  EXPECT_EQ(cache.GetCVContentText("ARM100102", "TapBody1"), baseLine);
  EXPECT_NE(cache.GetCVContentTextSkin("ARM100101", "TapBody1", "ARM10010102"), baseLine);
  EXPECT_EQ(cache.GetCVContentText("Unknown", "TapBody1"), "");
  // With no favor data set up for the doll, the default head line is the answer.
  EXPECT_EQ(cache.GetHeadTapCVType("ARM100101"), "TapHead1");
}

// Head lines unlock by favor level; the draw starts two levels below the favor level, and a marriage adds one.
TEST_F(ModelTest, HeadTouchDrawsFromTheLinesTheFavorLevelUnlocked) {
  const Arms& arms = model.DollData()->RequireArms("ARM100101");
  auto favorite = std::make_shared<Favorite>();
  favorite->CvCondition = {{1, "TapHead2"}, {2, "TapBody1|TapHead3"}, {3, "TapHead4"}, {4, "TapHead5"}};
  // The model shares these objects with the test, so changing `state` and `doll` in the loop below
  // changes what the cache reads for the next draw.
  model.FavoriteData()->Charfavorite[arms.CharID] = favorite;
  auto state = std::make_shared<UserFavorite>();
  model.FavoriteData()->userFavorites[arms.CharID] = state;
  Doll& doll = *model.DollData()->GetDollData(arms.CharID);
  const auto drawn = [&] {
    std::set<std::string> types;
    // The line is drawn at random, so one call proves little. Over 200 draws, a type that can come
    // up is very unlikely to be missed.
    for (int draw = 0; draw < 200; ++draw) types.insert(StringsCache::Instance().GetHeadTapCVType(arms.ArmsID));
    return types;
  };
  // At level 3 the draw covers levels 1 to 3, which gives heads 2, 3 and 4; `TapBody1` shares
  // level 2 but is no head line. Marriage adds level 4 and with it head 5, without moving the
  // lower end. At level 0 the default line is drawn, and by level 3 it has dropped out.
  for (const auto& [level, married, types] : {std::tuple{0, false, std::set<std::string>{"TapHead1"}},
                                              {0, true, {"TapHead1", "TapHead2"}},
                                              {3, false, {"TapHead2", "TapHead3", "TapHead4"}},
                                              {3, true, {"TapHead2", "TapHead3", "TapHead4", "TapHead5"}}}) {
    state->FavoriteLevel = level;
    doll.IsMarried = married;
    EXPECT_EQ(drawn(), types) << level << " " << married;
  }
}

}  // namespace
}  // namespace velkars
