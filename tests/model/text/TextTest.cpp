#include <gtest/gtest.h>

#include "model/text/StringsCache.h"
#include "model/text/TextTables.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

TEST(TextTables, DownloadedTextsReplaceTheBuiltInOnes) {
  const TemporaryDirectory folder;
  TextTables texts;
  texts.InitCodeTxt(ParseRow("[{'Id': '185', 'Value': 'built in'}]"));
  texts.Start(folder.path);
  EXPECT_EQ(texts.GetCodeTxt("185"), "built in");
  const Json rows = ParseRow("[{'Id': '1', 'Value': 'a//nb'}, {'Id': '1', 'Value': 'later'}]");
  WriteDataFile(folder / "CODETXT", rows);
  texts.Start(folder.path);
  EXPECT_EQ(texts.GetCodeTxt("185", "default"), "default");
  EXPECT_EQ(texts.FindText("185"), nullptr);

  ExpectLoggedError("缺少文本配置文件:Sort");
  EXPECT_EQ(texts.GetStringTable("Sort", "1"), "");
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
  EXPECT_EQ(cache.GetCVContentText("ARM100102", "TapBody1"), baseLine);
  EXPECT_NE(cache.GetCVContentTextSkin("ARM100101", "TapBody1", "ARM10010102"), baseLine);
  EXPECT_EQ(cache.GetCVContentText("Unknown", "TapBody1"), "");
  EXPECT_EQ(cache.GetHeadTapCVType("ARM100101"), "TapHead1");
}

}  // namespace
}  // namespace velkars
