#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/JsonRows.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PooledThread.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

TEST(Json, KeepsOrderKindsAndNumberText) {
  const std::string text = R"({"z":1.50,"a":"12","n":null,"e":"","l":[true,{"k":"\"\n"}]})";
  const Json json = Json::Parse("\xEF\xBB\xBF" + text);
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(json.Text("z"), "1.50");
  EXPECT_FALSE(json["z"].IsString());
  EXPECT_EQ(json.Int("a"), 12);
  EXPECT_NE(json["n"], json["e"]);
  EXPECT_EQ(json.IntOr("e", 7), 7);
  EXPECT_EQ(Json::Parse(R"({'a':'it\'s "so"'})", Json::Dialect::AllowSingleQuotes).Text("a"), R"(it's "so")");
}

TEST(Json, BadInputThrowsAndNamesTheKey) {
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(500, '[')}) {
    EXPECT_THROW(Json::Parse(text), Error) << text;
  }
  const Json row = Json::Parse(R"({"big":"3000000000","half":"1.5","list":[]})");
  for (const char* key : {"big", "half", "list", "absent"}) {
    EXPECT_TRUE(Contains(ErrorOf([&] { row.Int(key); }), key));
  }
  EXPECT_THROW(row["list"][0], Error);
}

// Every item of a root array as Parse reads it, wherever the text is cut; any other document is answered whole.
TEST(JsonRows, HandsOnItemsAsParseReadsThemWhereverTheTextIsCut) {
  const std::string text = R"([{"a":1.50,"b":"x\u00e9y","a":[2]},[],"s",7,null,{"k":{"d":[true]}}])";
  const Json whole = Json::Parse(text);
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    std::vector<Json> rows;
    JsonRows stream([&](const Json& row) { rows.push_back(row); });
    stream.Feed(std::string_view(text).substr(0, cut));
    stream.Feed(std::string_view(text).substr(cut));
    EXPECT_TRUE(stream.Finish().IsNull());
    ASSERT_EQ(rows.size(), whole.size()) << cut;
    for (size_t index = 0; index < rows.size(); ++index) EXPECT_EQ(rows[index].Dump(), whole[index].Dump()) << cut;
  }
  for (const char* document : {R"({"a":[1,2]})", R"("")", "12"}) {
    JsonRows stream([](const Json&) { ADD_FAILURE(); });
    stream.Feed(document);
    EXPECT_EQ(stream.Finish(), Json::Parse(document));
  }
  for (const char* bad : {"[1,", "[1]]", "[{\"a\":}]", ""}) {
    JsonRows stream([](const Json&) {});
    EXPECT_THROW(
        {
          stream.Feed(bad);
          stream.Finish();
        },
        Error)
        << bad;
  }
  JsonRows refusing([](const Json& row) {
    if (row.Int() == 2) Fail("no 2");
  });
  EXPECT_EQ(ErrorOf([&] { refusing.Feed("[1,2,3]"); }), "no 2");
}

TEST(Json, MembersKeepOrderReferencesAndTheLastOfARepeatedKey) {
  // The second row has the first's keys in another order, and the third repeats one.
  const Json rows = Json::Parse(R"([{"a":1,"b":2},{"b":3,"a":4},{"a":5,"b":6,"a":7}])");
  EXPECT_EQ(rows.Dump(), R"([{"a":1,"b":2},{"b":3,"a":4},{"a":7,"b":6}])");

  Json object = Json::Parse(R"({"first":0})");
  const Json& first = object["first"];
  for (int index = 300; index > 0; --index) object[std::to_string(index)] = index;
  EXPECT_EQ(&first, object.Find("first"));
  EXPECT_EQ(object.Int("150"), 150);
  EXPECT_EQ(object.Members().EntryAt(300).first, "1");
  EXPECT_TRUE(object.Erase("299"));
  EXPECT_FALSE(object.Has("299"));
  EXPECT_EQ(object.Members().EntryAt(2).first, "298");
  EXPECT_EQ(object.Int("1"), 1);
  EXPECT_EQ(Json(object), object);
}

TEST(OrderedMap, KeepsOrderAndReferencesThroughGrowthAndErasure) {
  OrderedMap<std::string, int> map;
  const int& first = map.Add("first", -1);
  for (int index = 300; index > 0; --index) map[std::to_string(index)] = index;
  EXPECT_TRUE(map.erase("299"));
  EXPECT_EQ(&first, map.Find("first"));
  EXPECT_EQ(map.EntryAt(2).first, "298");
  EXPECT_EQ(map.at("7"), 7);
  EXPECT_THROW(map.at("299"), Error);
  EXPECT_THROW(map.Add("7", 0), Error);
  // A key that is there keeps its value and its place.
  EXPECT_FALSE(map.TryAdd("7", 0));
  EXPECT_EQ(map.at("7"), 7);
  EXPECT_TRUE(map.TryAdd("last", 8));
  EXPECT_EQ(map.EntryAt(map.size() - 1), (std::pair<const std::string, int>("last", 8)));
}

// A walk that asks in another order than the map's, or for keys it lacks, gets what Find gives.
TEST(OrderedMap, FindFromAnswersAsFindWhateverTheWalksOrder) {
  OrderedMap<std::string, int> map;
  for (const char* key : {"b", "a", "d", "c"}) map.Add(key, static_cast<int>(map.size()));
  const std::vector<std::vector<std::string>> walks = {
      {"b", "a", "d", "c"}, {"c", "d", "a", "b"}, {"a", "x", "a", "c", "b"}, {"c", "c", "", "d"}};
  for (const auto& walk : walks) {
    size_t next = 0;
    for (const std::string& key : walk) {
      EXPECT_EQ(map.FindFrom(key, next), std::as_const(map).Find(key)) << key;
      if (const int* found = map.Find(key)) EXPECT_EQ(next, static_cast<size_t>(*found) + 1) << key;
    }
  }
  size_t past = 9;
  EXPECT_EQ(map.FindFrom("d", past), map.Find("d"));
}

TEST(Strings, ParsesStrictlyAndFormats) {
  for (const char* bad : {"", "1x", "+-1", "nan", "inf", "1,5"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(FormatText("{1}{{{0:D2}}} {2:N2} {3}", 5, "x", -1234567.125, 0.1f), "x{05} -1,234,567.13 0.1");
  EXPECT_EQ(FormatText("{0:0.##} {0:00.000} {1:P0} {2}", 2.5, 0.255f, 2.0f), "2.5 02.500 26% 2");
  EXPECT_THROW(FormatText("{1}", 0), Error);
  for (const auto& [value, text] : {std::pair<int64_t, const char*>{999, "999"},
                                    {1000, "1,000"},
                                    {-1234567, "-1,234,567"},
                                    {99999999999, "99,999,999,999"}})
    EXPECT_EQ(AmountText(value), text);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
}

TEST(Math, WholePercentTakesTheFractionAsWritten) {
  for (const auto& [fraction, percent] : {std::pair{0.53f, 53}, {2.1f, 210}, {1.25f, 125}, {0.12999f, 12}, {0.f, 0}})
    EXPECT_EQ(WholePercent(fraction), percent) << fraction;
}

TEST(Utf8, CountsAndSurvivesMalformedBytes) {
  EXPECT_EQ(Utf8::Utf16Length("aあ𠮷"), 4u);
  EXPECT_EQ(Utf8::Substring("aあ𠮷é", 1, 9), "あ𠮷é");
  EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE3\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, CutsToAWidthThatCountsWideCharactersTwice) {
  EXPECT_EQ(Utf8::CutToWidth("abcd", 4, ".."), "abcd");
  EXPECT_EQ(Utf8::CutToWidth("abcde", 4, ".."), "abcd..");
  EXPECT_EQ(Utf8::CutToWidth("aあい", 4, "…"), "aあ…");  // The second wide one would make 5.
  EXPECT_EQ(Utf8::CutToWidth("", 0, ".."), "");
}

TEST(DateTime, ConvertsBetweenZones) {
  const DateTime time = DateTime::FromUnixMs(DateTime::Parse("2024-02-28 20:05:09").ToUnixMs(), 9 * kHourMs);
  EXPECT_EQ(time.Format("yyyy/MM/dd H時mm:ss"), "2024/02/29 5時05:09");
  EXPECT_EQ(time.DayOfWeek(), 4);
  EXPECT_THROW(DateTime::Parse("2023-02-29"), Error);
}

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(Crypto::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  const std::string key = Crypto::HexDecode("0123456789ABCDEF"), vector = Crypto::HexDecode("1234567890abcdef");
  const std::string cipher = Crypto::DesEncrypt("Now is the time ", key, vector);
  EXPECT_TRUE(Crypto::HexEncode(cipher).starts_with("e5c7cdde872bf27c43e934008c389c0f"));
  EXPECT_EQ(Crypto::DesDecrypt(cipher, key, vector), "Now is the time ");
  EXPECT_THROW(Crypto::DesDecrypt(cipher.substr(1), key, vector), Error);

  // The first Ed25519 vector of RFC 8032: an empty message.
  const std::string secret =
      "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g\n"
      "-----END PRIVATE KEY-----\n";
  const std::string known =
      "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VwAyEA11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=\n"
      "-----END PUBLIC KEY-----\n";
  const std::string signature = Crypto::SignEd25519(secret, "");
  EXPECT_EQ(
      Crypto::HexEncode(signature),
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595b"
      "be24655141438e7a100b");
  EXPECT_TRUE(Crypto::VerifyEd25519(known, "", signature));
  EXPECT_FALSE(Crypto::VerifyEd25519(known, "a", signature));
  EXPECT_FALSE(Crypto::VerifyEd25519("not a key", "", signature));
  EXPECT_THROW(Crypto::SignEd25519("not a key", ""), Error);
}

TEST(Compression, RoundTripsThroughAFileAndRefusesDamage) {
  const std::string bytes = Crypto::RandomBytes(100000) + std::string(200000, 'a');
  const std::string packed = Gzip(bytes);
  const TemporaryDirectory directory;
  Files::WriteAtomically(directory / "deep/file", Crypto::Base64Encode(packed) + "\r\n");
  EXPECT_EQ(Files::ListRecursively(directory.path), std::vector<std::string>{"deep/file"});
  EXPECT_EQ(Gunzip(Crypto::Base64Decode(Files::Read(directory / "deep/file"))), bytes);
  EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 3)), Error);
  std::string pieces;
  size_t count = 0;
  GunzipInPieces(packed, [&](std::string_view piece) { pieces.append(piece), ++count; });
  EXPECT_EQ(pieces, bytes);
  EXPECT_GT(count, 1u);
  EXPECT_THROW(GunzipInPieces(packed.substr(0, packed.size() - 3), [](std::string_view) {}), Error);
  EXPECT_THROW(Crypto::Base64Decode("abc"), Error);
  EXPECT_THROW(ZipArchive::FromBytes(packed), Error);
}

TEST(SmoothDamp, ClosesOnATargetWithoutPassingItWhateverTheFrameLength) {
  for (const float frame : {1 / 60.0f, 1 / 30.0f, 0.5f}) {
    float at = 0;
    float velocity = 0;
    float previous = 0;
    for (float elapsed = 0; elapsed < 1; elapsed += frame) {
      at = SmoothDamp(at, 10, velocity, 0.12f, frame);
      EXPECT_GE(at, previous);
      EXPECT_LE(at, 10);
      previous = at;
    }
    EXPECT_NEAR(at, 10, 0.05f) << frame;
  }
  // About half way after one smoothing time, and standing still for no time.
  Vec3 velocity(0);
  Vec3 at(0);
  for (int frame = 0; frame < 6; ++frame) at = SmoothDamp(at, Vec3(0, 0, -4), velocity, 0.12f, 0.02f);
  EXPECT_LT(at.z, -1.2f);
  EXPECT_GT(at.z, -3.2f);
  EXPECT_EQ(SmoothDamp(at, Vec3(9), velocity, 0.12f, 0), at);
}

TEST(PooledThread, StopsAndWaitsLikeAThreadAndRunsTheNextWorkOnTheSameOne) {
  std::thread::id first, second;
  std::atomic<bool> sawStop = false;
  auto held = std::make_shared<int>(0);
  {
    PooledThread worker([&, held, moveOnly = std::make_unique<int>(1)](std::stop_token stop) {
      first = std::this_thread::get_id();
      while (!stop.stop_requested()) std::this_thread::yield();
      sawStop = true;
    });
  }
  // Destruction asked it to stop, and waited for the end of the work and of what it held.
  EXPECT_TRUE(sawStop);
  EXPECT_EQ(held.use_count(), 1);
  PooledThread next([&](std::stop_token) { second = std::this_thread::get_id(); });
  next.join();
  EXPECT_EQ(second, first);
  EXPECT_NE(second, std::this_thread::get_id());

  // Two at once run side by side.
  std::atomic<int> started = 0;
  const auto meet = [&](std::stop_token) {
    ++started;
    while (started < 2) std::this_thread::yield();
  };
  PooledThread one(meet), two(meet);
  one.join();
  two.join();
  EXPECT_EQ(started, 2);
}

}  // namespace
}  // namespace velkars
