/*
 * Registers fuzz targets that hand arbitrary bytes to the readers of the game's files: packed
 * data, single tables, update lists, archives and skeletons. Most targets are a plain function of
 * the input. The table target first prepares a folder and a model, then returns a function that
 * rewrites one file and reads it again. The readers work on shared singletons, so what one input
 * leaves there is still present for the next.
 */
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/GameManager.h"
#include "app/loading/LoadingMovies.h"
#include "app/topbar/TopBarManager.h"
#include "bossrush/act/BossRushMap.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/media/Archive.h"
#include "engine/media/Bundle.h"
#include "engine/media/CueSheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "model/FileTool.h"
#include "model/RowReading.h"
#include "model/archive/Music.h"
#include "model/shop/ShopData.h"
#include "model/story/StoryLibrary.h"
#include "model/text/BlockWords.h"
#include "model/text/TextTables.h"
#include "resources/BundleInfo.h"
#include "resources/update/ResInfo.h"
#include "story/tutorial/StoryTriggers.h"
#include "story/tutorial/TutorialManager.h"
#include "tests/support/model/SampleModel.h"
#include "tools/fuzz/Fuzzer.h"
#include "ui/banners/AdData.h"

namespace velkars {
namespace {

// Not atomically: waiting for the disk would take most of the run.
void Write(const std::string& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each layer of a packed data file, or a zip archive, told apart by how it begins.
void ReadPacked(std::string_view input) {
  // Zip archives begin with "PK". Each entry is read as well, since listing the names alone would
  // not unpack the contents.
  if (input.starts_with("PK")) {
    const ZipArchive zip = ZipArchive::FromBytes(std::string(input));
    for (const std::string& name : zip.Names()) zip.Read(name);
    return;
  }
  // Gzip data begins with the bytes 1F 8B, which Base64 writes as "H4". Such text goes to UnZip as
  // it is, raw gzip is encoded first, and anything else is taken as plain JSON.
  const std::string text = input.starts_with("H4")     ? FileTool::UnZip(input)
                           : input.starts_with('\x1f') ? FileTool::UnZip(Crypto::Base64Encode(input))
                                                       : std::string(input);
  // The second parse uses the default dialect on what Dump wrote, so text that Dump writes but
  // Parse rejects also comes to light.
  Json::Parse(Json::Parse(text, Json::Dialect::AllowSingleQuotes).Dump());
}

// How a feature reads a table that it reads when it first needs it, rather than while the data loads; none for a
// table that only the server reads.
std::function<void(const DataFiles&)> ReaderElsewhere(const std::string& table) {
  using Story = void (StoryLibrary::*)();
  static const std::map<std::string, Story> stories = {{"AVG", &StoryLibrary::ReadJson},
                                                       {"SYSAVG", &StoryLibrary::InitCampaignSystemDic},
                                                       {"PARTAVG", &StoryLibrary::InitFavorableDic},
                                                       {"STAVG", &StoryLibrary::InitCollecteStoryDic},
                                                       {"FAAVG", &StoryLibrary::InitRoomDic}};
  // The pointer argument only selects the Record type, which is why callers pass a null one; it is
  // never read. The inner lambda copies the table name, because it outlives this call.
  const auto records = [&table]<class Record>(Record*) {
    return [table](const DataFiles& files) {
      files.Read(table,
                 [](const Json& rows) { ForEachRow(rows, [](const Json& row) { Record().SetDataFromJson(row); }); });
    };
  };
  if (const auto story = stories.find(table); story != stories.end()) {
    return [read = story->second](const DataFiles& files) {
      // The library must be pointed at the folder before the member function runs, since that
      // function takes no path.
      StoryLibrary::Instance().Open(files.Folder());
      (StoryLibrary::Instance().*read)();
    };
  }
  // Starting reads the code texts.
  if (table == "CODETXT") return [](const DataFiles& files) { TextTables::Instance().Start(files.Folder()); };
  // The prefix is three characters long, so "ST_abc" initialises the string table "abc".
  if (table.starts_with("ST_")) {
    return [id = table.substr(3)](const DataFiles& files) {
      TextTables::Instance().Start(files.Folder());
      TextTables::Instance().InitStringTable(id);
    };
  }
  if (table.starts_with("BRMapData_")) {
    return [theme = table.substr(10)](const DataFiles& files) {
      // The map reader is given only the theme, so the folder reaches it through the game manager
      // and must be set first.
      BareGameManager().UseResPath = files.Folder();
      BossRushMapDataReader::LoadMapDataFromFile(theme);
    };
  }
  if (table == "AdData") return [](const DataFiles& files) { ReadAdData(files.Folder()); };
  if (table == "ShopDataCN") return [](const DataFiles& files) { ShopData::ReadLayout(files.Folder()); };
  if (table == "myroom_musicplayer") {
    return [](const DataFiles& files) {
      Music::FromJson(Json::Parse(FileTool::ReadStringFromFile(Files::Join(files.Folder(), "myroom_musicplayer"))));
    };
  }
  if (table == "BLOCKDATA") {
    return [](const DataFiles& files) {
      files.Read("BLOCKDATA", [](const Json& words) { BlockWords::Instance().InitBlockData(words); });
    };
  }
  if (table == "TopBarConfiguration") {
    return [](const DataFiles& files) {
      files.Read("TopBarConfiguration",
                 [](const Json& rows) { TopBarManager::Instance().SetTopBarConfigsFromJson(rows); });
    };
  }
  if (table == "ThemePack") {
    return [](const DataFiles& files) {
      files.Read("ThemePack", [](const Json& pack) { BareGameManager().Themepack = pack.Text("ThemeID"); });
    };
  }
  if (table == "LoadingSceneConfigSet") {
    return [](const DataFiles& files) {
      files.Read("LoadingSceneConfigSet", [](const Json& rows) {
        ForEachRow(rows, [](const Json& row) { LoadingSceneConfig().SetBaseData(row); });
      });
    };
  }
  // The story triggers read their list once a tutorial runs.
  if (table == "PoltList") {
    return [](const DataFiles& files) {
      // Runs once per process, on the first input; later inputs find the same active tutorial.
      [[maybe_unused]] static const bool kRunning = [] {
        auto* tutorial = new TutorialManager;  // Never destroyed, as the game manager.
        tutorial->isActive = true;
        TutorialManager::Instance = tutorial;
        return true;
      }();
      BareGameManager().UseResPath = files.Folder();
      StoryTriggers().GetPlotData("", 0);
    };
  }
  if (table == "ArmBundleInfo") return records(static_cast<ArmInfo*>(nullptr));
  if (table == "EnemyBundleInfo") return records(static_cast<EnemyInfo*>(nullptr));
  if (table == "FX_Info") return records(static_cast<FX_Info*>(nullptr));
  return nullptr;
}

// Loads the sample data up to the step that reads the table, then repeats that step on each input.
FuzzTarget PrepareTable(const std::string& table) {
  const DataFiles files(FuzzScratch("files"));
  Files::MakeDirectories(files.Folder());
  for (const std::string& name : Files::List(PackPath("files"))) {
    // The table under test is not linked: writing an input through a link would overwrite the
    // sample file itself.
    if (name != table) std::filesystem::create_symlink(PackPath("files/" + name), Files::Join(files.Folder(), name));
  }
  const std::string path = Files::Join(files.Folder(), table);
  // Content that is no valid table makes the step that reads it fail, which is how the loop below
  // finds that step.
  Write(path, "damaged");
  MakeEmptyModel();
  // Steps run in order, and those that succeed leave their data in the model for the later ones.
  // The first one for which Guard returns false becomes the target.
  for (const StaticDataStep& step : StaticDataSteps()) {
    if (!step.read || Guard(table, [&] { step.read(files); })) continue;
    // Captures by copy, because the path, the files and the step must live on after this function
    // returns.
    return [=](std::string_view input) {
      // Packing the input here lets changes to it reach the table's reader instead of ending at
      // the Base64 or gzip layer.
      Write(path, Crypto::Base64Encode(Gzip(input)));
      step.read(files);
    };
  }
  // Reached when no loading step failed, so the rest of the static data is in place by now.
  if (const auto read = ReaderElsewhere(table)) {
    return [=](std::string_view input) {
      Write(path, Crypto::Base64Encode(Gzip(input)));
      read(files);
    };
  }
  fmt::print(stderr, "{} is read by the server alone\n", table);
  // Having nothing to fuzz counts as success, so a run over all the tables does not fail here.
  std::exit(0);
}

void ReadFileList(std::string_view input) {
  ProofListText(ReadProofInfoStr(input));
  for (const auto& [name, file] : ResInfoData::Parse(input).ResData) {
    // Aborting turns a name that could leave the target folder into a crash. The added slashes
    // catch ".." at either end: "../a" and "a/.." both match, while "a..b" does not.
    if (name.starts_with('/') || ("/" + name + "/").find("/../") != std::string::npos) std::abort();
    RemainingSizeText(file.Size());
    TotalSizeText(static_cast<double>(file.Size()));
  }
}

uint32_t Checksum(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Makes an archive of an index, a zero byte and the data. Its checksums are right, or no change would get past them.
std::string Sealed(std::string_view input) {
  // Without a zero byte, find returns npos and end + 1 wraps round to 0, so the whole input serves
  // as both index and data.
  const size_t end = input.find('\0');
  const std::string_view data = input.substr(end + 1);
  Json rows = Json::Parse(input.substr(0, end));
  for (Json& row : rows.Items()) {
    // The offset is limited because substr throws when it starts past the end; a size that is too
    // large is simply cut. With 10 bytes of data, offset 8 and size 5 cover the last 2 bytes, and
    // offset 50 covers none.
    row["crc"] = Checksum(data.substr(std::min<size_t>(row.Long("offset"), data.size()), row.Long("size")));
  }
  // The index is written out only after the rows have their checksums, as the header's size and
  // checksum must match these exact bytes.
  const std::string index = rows.Dump();
  // Two 32-bit numbers in the machine's byte order; with the four letters before them, the index
  // starts at byte 12.
  const uint32_t header[] = {static_cast<uint32_t>(index.size()), Checksum(index)};
  return "VKAR" + std::string(reinterpret_cast<const char*>(header), sizeof header) + index + std::string(data);
}

void ReadArchive(std::string_view input) {
  const std::string path = FuzzScratch("archive");
  // Input that already has the mark is written unchanged, so damaged headers and wrong checksums
  // are tried too.
  Write(path, input.starts_with("VKAR") ? std::string(input) : Sealed(input));
  CueSheet::Load(path);
  const auto bundle = Bundle::Open(path);
  if (!bundle) return;
  // Each type is loaded in turn, so that one archive passes through the reader of every kind of
  // asset listed here.
  bundle->LoadAll<Sprite>();
  bundle->LoadAll<Texture>();
  bundle->LoadAll<TextAsset>();
  bundle->LoadAll<SkeletonData>();
  bundle->LoadAll<Template>();
}

void PlayRig(std::string_view input) {
  // The using declaration makes Bones public in Rig, so that it can be called below.
  struct Rig : Skeleton {
    using Skeleton::Bones;
  } rig;
  // One picture of a single pixel answers every request for an image, so a rig needs no image
  // files.
  const auto picture = std::make_shared<Sprite>();
  picture->texture = Texture::FromPixels(1, 1, {0, 0, 0, 0}, "dot");
  picture->rect = {0, 0, 1, 1};
  rig.SetData(SkeletonData::Parse("rig", Json::Parse(input), [&](std::string_view) { return picture; }));
  for (const SkeletonClip& clip : rig.Data()->animations) {
    // Looping keeps a clip shorter than the 0.7 seconds playing past its end, which takes in the
    // wrap to its start.
    rig.Play(0, clip.name, Repeat::Loop);
    rig.Advance(0.7f);
    rig.Bones();
  }
}

// Each entry pairs a name with a function that makes the target. Only "table" uses the argument,
// as the name of the table to read; the others ignore it.
[[maybe_unused]] const bool kRegistered =
    AddFuzzTarget("packed", [](auto&) { return ReadPacked; }) && AddFuzzTarget("table", PrepareTable) &&
    AddFuzzTarget("list", [](auto&) { return ReadFileList; }) &&
    AddFuzzTarget("archive", [](auto&) { return ReadArchive; }) && AddFuzzTarget("rig", [](auto&) { return PlayRig; });

}  // namespace
}  // namespace velkars
