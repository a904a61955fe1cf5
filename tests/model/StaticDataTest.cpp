/*
 * Runs the sample tables through the loader and checks what reaches the libraries and how damaged
 * input is refused. Most loading tests fill a temporary folder with the packed samples, change or
 * remove one file, empty the model and call LoadStaticData, then compare the error text. The list
 * comparison reads the plain JSON documents instead and needs no loaded model. The rest covers
 * unpacking in FileTool and the filing of stories in StoryLibrary, with input built on the spot.
 * The libraries are shared instances, so what one load leaves behind would reach the next without
 * that emptying.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Utf8.h"
#include "model/BaseDataLibrary.h"
#include "model/FileTool.h"
#include "model/GameDataCache.h"
#include "model/RowLists.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/story/StoryLibrary.h"
#include "model/vote/Vote.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

// Lists the plain documents but copies their packed counterparts: "ItemCraftSet.json" under data
// leads to "ItemCraftSet" under files. The copy has no extension, and the tests overwrite or
// remove files by that bare name.
void CopySampleData(const TemporaryDirectory& folder) {
  for (const std::string& document : Files::List(PackPath("data"))) {
    const std::string name = document.substr(0, document.rfind('.'));
    Files::WriteAtomically(folder / name, Files::Read(PackPath("files/" + name)));
  }
}

TEST_F(ModelTest, EverySampleFileLoadsAndDetailsReachTheirStages) {
  const CampaignCombatEvent* boss = model.CampaignData()->GetBatEvent("EVE0101110");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->CharDrop.size(), 3u);
  EXPECT_TRUE(boss->MobDataArray.at(0).IsBoss);
  EXPECT_EQ(BaseDataLibrary::Instance().CharLevelExp[0].size(), 100u);
  EXPECT_EQ(BaseDataLibrary::Instance().FixedTimeList.at(0)->CloseTime, "");
  EXPECT_FALSE(GameDataCache::Instance().DailyTypeDic.at(2).UnlockDays[2]);
}

// The list readers as they were: a text of its own for each item.
template <class Number>
std::optional<std::vector<Number>> ListAsBefore(std::string_view text, char separator, bool sparse) {
  std::vector<Number> numbers;
  const std::vector<std::string> items = sparse ? Split(text, separator) : SplitList(text, separator);
  for (const std::string& item : items) {
    // The number starts as zero, so a blank item in a sparse list counts as 0: "1,,3" gives 1, 0,
    // 3. An item that fails to parse gives up the whole list.
    std::optional<Number> number = Number();
    if (!sparse || !item.empty()) {
      if constexpr (std::is_same_v<Number, int>) {
        number = TryParseInt(item);
      } else {
        number = TryParseFloat(item);
      }
    }
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// Turns the Error of the current readers into nullopt, which is how ListAsBefore reports a
// refusal, so the two results compare directly. SparseInts is given no separator, so the test
// passes a comma for sparse lists; floats ignore the sparse flag.
template <class Number>
std::optional<std::vector<Number>> ListNow(std::string_view text, char separator, bool sparse) {
  try {
    if constexpr (std::is_same_v<Number, int>) {
      return sparse ? row::SparseInts(text) : SplitInts(text, separator);
    } else {
      return SplitFloats(text, separator);
    }
  } catch (const Error&) {
    return std::nullopt;
  }
}

// Comparing bits tells 0 from -0 and lets a NaN equal an identical NaN, which comparing floats
// would not. A refused list gives no bits, just like an empty one.
std::vector<uint32_t> Bits(const std::optional<std::vector<float>>& numbers) {
  std::vector<uint32_t> bits;
  for (const float number : numbers.value_or(std::vector<float>())) bits.push_back(std::bit_cast<uint32_t>(number));
  return bits;
}

void ForEachScalar(const Json& json, const std::function<void(const Json&)>& visit) {
  if (json.IsArray()) {
    for (const Json& item : json) ForEachScalar(item, visit);
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) ForEachScalar(member, visit);
  } else if (!json.IsNull()) {
    visit(json);
  }
}

TEST(StaticData, EveryTableReadsAsWrittenAndItsListsAsBefore) {
  size_t lists = 0;
  for (const std::string& document : Files::List(PackPath("data"))) {
    const std::string text = Files::Read(PackPath("data/" + document));
    const Json json = Json::Parse(text);
    // The tables are written compactly, so every text, number and order shows in the dump.
    EXPECT_EQ(json.Dump(), Trim(Utf8::WithoutByteOrderMark(text))) << document;
    ForEachScalar(json, [&](const Json& scalar) {
      const std::string& value = scalar.Text();
      // Values with neither separator are passed over. The others are read with both, so for
      // "1,2|3" the readers must also agree on what to do with the item "1,2".
      if (value.find_first_of(",|") == std::string::npos) return;
      ++lists;
      for (const char separator : {',', '|'}) {
        EXPECT_EQ(ListNow<int>(value, separator, false), ListAsBefore<int>(value, separator, false)) << value;
        EXPECT_EQ(Bits(ListNow<float>(value, separator, false)), Bits(ListAsBefore<float>(value, separator, false)))
            << value;
      }
      EXPECT_EQ(ListNow<int>(value, ',', true), ListAsBefore<int>(value, ',', true)) << value;
    });
  }
  // Keeps the test from passing with next to nothing compared, for example if the filter above
  // skipped every value.
  EXPECT_GT(lists, 1000u);
}

TEST(StaticData, OptionalFilesMayBeMissingButRequiredOnesNot) {
  const TemporaryDirectory folder;
  CopySampleData(folder);
  for (const char* name : {"RoguelikeSet", "RogueZoneData", "FavoriteSet", "SpySet", "CVDataSet_Skin", "FixedTimeSet",
                           "CharMarrySet", "StoryCollectionSet", "CampaignSystemConfigSet"})
    Files::Remove(folder / name);
  MakeEmptyModel();
  LoadStaticData(folder.path);

  Files::Remove(folder / "CharacterSet");
  EXPECT_TRUE(ErrorOf([&] { LoadStaticData(folder.path); }).starts_with("CharacterSet: "));
}

// The loader runs once a run, so the fixed times and the vote groups are appended to what the lists hold.
TEST(StaticData, FixedTimesAndVoteGroupsAreAppended) {
  const TemporaryDirectory folder;
  CopySampleData(folder);
  MakeEmptyModel();
  // The reset comes before the reference is taken, so the placeholders go into the instance that
  // the loader fills. With one placeholder in each list, a loader that cleared the lists first
  // would end one entry short.
  BaseDataLibrary::Reset();
  BaseDataLibrary& library = BaseDataLibrary::Instance();
  library.FixedTimeList.push_back(std::make_shared<FixedTime>());
  library.VoteGroupDataList.push_back(std::make_shared<VoteGroupData>());
  LoadStaticData(folder.path);
  const auto rows = [](const char* name) { return Json::Parse(Files::Read(PackPath(name))).Items().size(); };
  EXPECT_EQ(library.FixedTimeList.size(), 1 + rows("data/FixedTimeSet.json"));
  EXPECT_EQ(library.VoteGroupDataList.size(), 1 + rows("data/votegroup.json"));
  EXPECT_EQ(library.FixedTimeList.front()->ConstructionName, "");
}

TEST(StaticData, ABadRowIsNamedByFileRowAndKey) {
  const TemporaryDirectory folder;
  CopySampleData(folder);
  const Json sample = Json::Parse(Files::Read(PackPath("data/ItemCraftSet.json")));
  // A null value means that the key is erased and not put back. The third field is what the
  // message must contain: the key in the first three cases, the id itself for craftid.
  const struct {
    const char *key, *value, *named;
  } cases[] = {{"sort", nullptr, "sort"},
               {"tier", "256", "tier"},
               {"resourceReqStr", "[1,x]", "resourceReqStr"},
               {"craftid", "CR001", "CR001"}};
  for (const auto& [key, value, named] : cases) {
    // A fresh copy for each case keeps the previous change out of it. Index 1 is the second row,
    // which messages count as row 2.
    Json rows = sample;
    Json& second = rows.Items().at(1);
    second.Erase(key);
    if (value) second[key] = value;
    WriteDataFile(folder / "ItemCraftSet", rows);
    MakeEmptyModel();
    const std::string error = ErrorOf([&] { LoadStaticData(folder.path); });
    EXPECT_TRUE(error.starts_with("ItemCraftSet: row 2: ") && Contains(error, named)) << error;
  }
}

// A doll whose nationality is chosen must offer a choice: the doll's info shows the first until one is made.
TEST(StaticData, AChosenNationalityWithoutChoicesIsRefused) {
  const TemporaryDirectory folder;
  CopySampleData(folder);
  Json rows = Json::Parse(Files::Read(PackPath("data/ArmsSet.json")));
  // Finds the first row whose nationality is "6". The checked access throws when the rows run out,
  // so a sample without such a row fails the test.
  size_t number = 0;
  while (rows.Items().at(number).Text("nationality") != "6") ++number;
  rows.Items().at(number)["nationChoices"] = "";
  WriteDataFile(folder / "ArmsSet", rows);
  MakeEmptyModel();
  const std::string error = ErrorOf([&] { LoadStaticData(folder.path); });
  EXPECT_TRUE(error.starts_with(fmt::format("ArmsSet: row {}: ", number + 1)) && Contains(error, "nationChoices"))
      << error;
}

TEST(StaticData, AHighestLevelOutOfRangeIsRefused) {
  const TemporaryDirectory folder;
  CopySampleData(folder);
  // This table is one object rather than an array of rows, so its message has no row number and is
  // compared whole. The two levels lie on either side of the accepted range.
  Json config = Json::Parse(Files::Read(PackPath("data/GameConfigSet.json")));
  for (const char* level : {"-1", "10001"}) {
    config["maxCharLevel"] = level;
    WriteDataFile(folder / "GameConfigSet", config);
    MakeEmptyModel();
    EXPECT_EQ(ErrorOf([&] { LoadStaticData(folder.path); }),
              fmt::format("GameConfigSet: the highest level {} is out of range", level));
  }
}

TEST(FileTool, UnpacksTrimsAndReportsWhatItCannotRead) {
  // UnZip undoes the Base64 and then the compression. The mark and white space at the ends
  // disappear, while the mark between the letters comes out as a space.
  EXPECT_EQ(FileTool::UnZip(Crypto::Base64Encode(Gzip("\uFEFF a\uFEFFb\n"))), "a b");
  EXPECT_ANY_THROW(FileTool::UnZip("[{}]"));
  const TemporaryDirectory folder;
  ExpectLoggedError("找不到文件,Path=");
  EXPECT_EQ(FileTool::ReadStringFromFile(folder / "None"), "NOFILE");
}

// The pieces join into UnZip's text, wherever a mark or the white space at the ends meets an inflater's buffer.
TEST(FileTool, PiecesJoinIntoTheUnpackedText) {
  constexpr size_t kBuffer = 65536;
  const std::string mark = "\uFEFF";
  const TemporaryDirectory folder;
  // Four characters precede the run of x, so the mark starts exactly at this offset. Its three
  // UTF-8 bytes are split two and one by the buffer's end, then one and two, then start the next
  // buffer, then lie one byte inside it.
  for (const size_t at : {kBuffer - 2, kBuffer - 1, kBuffer, kBuffer + 1}) {
    std::string text = " \v[\"" + std::string(at - 4, 'x') + mark + "y\"]";
    // Pads the text to 131071 bytes, so the closing mark starts on the last byte of the second
    // buffer. Its other two bytes and the final white space fall into a third.
    text += std::string(kBuffer * 2 - text.size() - 1, ' ') + mark + "\f\n";
    // The file itself also starts with a mark, ahead of the Base64 text, and both ways of reading
    // must cope with it.
    Files::WriteAtomically(folder / "file", mark + Crypto::Base64Encode(Gzip(text)));
    std::string joined;
    EXPECT_TRUE(
        FileTool::ReadOptionalFileInPieces(folder / "file", [&](std::string_view piece) { joined.append(piece); }));
    EXPECT_EQ(joined, FileTool::UnZip(Files::Read(folder / "file"))) << at;
  }
  EXPECT_FALSE(FileTool::ReadOptionalFileInPieces(folder / "none", [](std::string_view) { ADD_FAILURE(); }));
}

// The table read a row at a time refuses what the whole tree refused, and names the row.
TEST(StaticData, ATableReadByRowsRefusesAsBefore) {
  const TemporaryDirectory folder;
  CopySampleData(folder);
  const Json sample = Json::Parse(Files::Read(PackPath("data/UpgradeSet.json")));
  // The repeated row goes last, so the expected row number is the new size: 40 sample rows would
  // give row 41.
  Json repeated = sample;
  repeated.Append(sample[0]);
  Json unnamed = sample;
  unnamed.Items().at(1).Erase("armsid");
  const struct {
    std::string packed, error;
  } cases[] = {
      {Crypto::Base64Encode(Gzip("{\"a\":[]}")), "UpgradeSet: expected an array, found an object"},
      {Crypto::Base64Encode(Gzip(" [{]")), "UpgradeSet: bad JSON at byte 2: "},
      {Crypto::Base64Encode(Gzip(" \n")), "UpgradeSet: the file is missing or empty"},
      {"", "UpgradeSet: the file is missing or empty"},
      {Crypto::Base64Encode(Gzip(unnamed.Dump())), "UpgradeSet: row 2: key \"armsid\" is missing"},
      {Crypto::Base64Encode(Gzip(repeated.Dump())),
       fmt::format("UpgradeSet: row {}: repeated key \"{}\"", repeated.size(), sample[0].Text("upgradeid"))},
  };
  // Only the start of each message is compared, which leaves open what the parser adds after its
  // byte position.
  for (const auto& [packed, error] : cases) {
    Files::WriteAtomically(folder / "UpgradeSet", packed);
    MakeEmptyModel();
    const std::string actual = ErrorOf([&] { LoadStaticData(folder.path); });
    EXPECT_TRUE(actual.starts_with(error)) << actual;
  }
  Files::WriteAtomically(folder / "UpgradeSet", Crypto::Base64Encode(Gzip("\"\"")));
  MakeEmptyModel();
  LoadStaticData(folder.path);
}

TEST(FileTool, AnArchiveCannotWriteOutsideItsFolder) {
  // Holds "a/", "a/in" and "a/../../out".
  const std::string archive = Crypto::Base64Decode(
      "UEsDBBQAAAAAAAAAIQAAAAAAAAAAAAAAAAACAAAAYS9QSwMEFAAAAAAAAAAhAAAAAAAAAAAAAAAAAAQAAABhL2luUEsDBBQAAAAAAAAAIQAAAAAA"
      "AAAAAAAAAAALAAAAYS8uLi8uLi9vdXRQSwECFAMUAAAAAAAAACEAAAAAAAAAAAAAAAAAAgAAAAAAAAAAAAAAgAEAAAAAYS9QSwECFAMUAAAAAAAA"
      "ACEAAAAAAAAAAAAAAAAABAAAAAAAAAAAAAAAgAEgAAAAYS9pblBLAQIUAxQAAAAAAAAAIQAAAAAAAAAAAAAAAAALAAAAAAAAAAAAAACAAUIAAABh"
      "Ly4uLy4uL291dFBLBQYAAAAAAwADAJsAAABrAAAAAAA=");
  const TemporaryDirectory folder;
  // Unpacking into a subfolder means that "a/../../out" would land beside it, where the listing
  // from the parent folder would show it. That entry is left out, yet SaveZip still returns true.
  EXPECT_TRUE(FileTool::SaveZip(folder / "data", archive, ""));
  EXPECT_EQ(Files::ListRecursively(folder.path), std::vector<std::string>{"data/a/in"});
  // Holds "first" and then "b/in" with no entry for its folder: the unpacking stops there, keeping what it wrote.
  const std::string unfoldered = Crypto::Base64Decode(
      "UEsDBBQAAAAAAAAAIQC379yDAQAAAAEAAAAFAAAAZmlyc3QxUEsDBBQAAAAAAAAAIQANvtUaAQAAAAEAAAAEAAAAYi9pbjJQSwECFAMUAAAAAAAA"
      "ACEAt+/cgwEAAAABAAAABQAAAAAAAAAAAAAAgAEAAAAAZmlyc3RQSwECFAMUAAAAAAAAACEADb7VGgEAAAABAAAABAAAAAAAAAAAAAAAgAEkAAAA"
      "Yi9pblBLBQYAAAAAAgACAGUAAABHAAAAAAA=");
  const TemporaryDirectory other;
  ExpectLoggedError("the archive has no folder for b/in");
  EXPECT_FALSE(FileTool::SaveZip(other.path, unfoldered, ""));
  EXPECT_EQ(Files::ListRecursively(other.path), std::vector<std::string>{"first"});
}

TEST(StoryLibrary, ListsCoveredStoriesAndKeepsTheFirstOfAnId) {
  const TemporaryDirectory folder;
  // A cover is a name and an icon joined by a bar: "Start|icon" gives the name Start, "Tea|cup"
  // the icon cup. "Scenario_2_5" is filed under 2, "Scenario_x_1" has no number there and adds no
  // key, and "Chapter1_x_Prologue" goes under Prologue.
  const Json stories = ParseRow(R"([
    {'EventId': 'Scenario_2_5', 'TalkDatas': [{'CoverIcon': 'Intro|icon', 'TalkValue': 'first'}]},
    {'EventId': 'Scenario_2_5', 'TalkDatas': [{'TalkValue': 'second'}]},
    {'EventId': 'Scenario_x_1', 'TalkDatas': [{'CoverIcon': 'Odd|icon'}]},
    {'EventId': 'Chapter1_x_Prologue', 'TalkDatas': [{'CoverIcon': 'Start|icon'}]}])");
  WriteDataFile(folder / "AVG", stories);
  WriteDataFile(
      folder / "PARTAVG",
      ParseRow(
          "[{'EventId': 'Bare', 'TalkDatas': [{}]}, {'EventId': 'Tea', 'TalkDatas': [{'CoverIcon': 'Tea|cup'}]}]"));
  StoryLibrary library;
  library.Open(folder.path);
  library.ReadJson();
  library.ReadJson();
  EXPECT_EQ(library.PoltPlayBackDic.Keys(), std::vector{2});
  EXPECT_EQ(library.PoltPlayBackDic.at(2).size(), 1u);
  EXPECT_EQ(library.ChapterDic.at("Prologue").at(0).Name, "Start");
  EXPECT_EQ(library.AVGDateDic.at("Scenario_2_5").at(0).TalkValue, "first");
  EXPECT_EQ(library.GetFavorable("Tea")->CoverIcon, "cup");
  EXPECT_FALSE(library.AVGDateDic.contains("Bare"));
  EXPECT_FALSE(library.GetCollecteStory("Tea"));
}

}  // namespace
}  // namespace velkars
