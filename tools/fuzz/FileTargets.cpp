#include <zlib.h>

#include <filesystem>
#include <fstream>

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
#include "resources/update/ResInfo.h"
#include "tests/support/model/SampleModel.h"
#include "tools/fuzz/Fuzzer.h"

namespace velkars {
namespace {

// Not atomically: waiting for the disk would take most of the run.
void Write(const std::string& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each layer of a packed data file, or a zip archive, told apart by how it begins.
void ReadPacked(std::string_view input) {
  if (input.starts_with("PK")) {
    const ZipArchive zip = ZipArchive::FromBytes(std::string(input));
    for (const std::string& name : zip.Names()) zip.Read(name);
    return;
  }
  const std::string text = input.starts_with("H4")     ? FileTool::UnZip(input)
                           : input.starts_with('\x1f') ? FileTool::UnZip(Crypto::Base64Encode(input))
                                                       : std::string(input);
  Json::Parse(Json::Parse(text, Json::Dialect::AllowSingleQuotes).Dump());
}

// Loads the sample data up to the step that reads the table, then repeats that step on each input.
FuzzTarget PrepareTable(const std::string& table) {
  const DataFiles files(FuzzScratch("files"));
  Files::MakeDirectories(files.Folder());
  for (const std::string& name : Files::List(PackPath("files"))) {
    if (name != table) std::filesystem::create_symlink(PackPath("files/" + name), Files::Join(files.Folder(), name));
  }
  const std::string path = Files::Join(files.Folder(), table);
  Write(path, "damaged");
  MakeEmptyModel();
  for (const StaticDataStep& step : StaticDataSteps()) {
    if (!step.read || Guard(table, [&] { step.read(files); })) continue;
    return [=](std::string_view input) {
      Write(path, Crypto::Base64Encode(Gzip(input)));
      step.read(files);
    };
  }
  std::exit(0);  // The model does not read this one.
}

void ReadFileList(std::string_view input) {
  ProofListText(ReadProofInfoStr(input));
  for (const auto& [name, file] : ResInfoData::Parse(input).ResData) {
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
  const size_t end = input.find('\0');
  const std::string_view data = input.substr(end + 1);
  Json rows = Json::Parse(input.substr(0, end));
  for (Json& row : rows.Items()) {
    row["crc"] = Checksum(data.substr(std::min<size_t>(row.Long("offset"), data.size()), row.Long("size")));
  }
  const std::string index = rows.Dump();
  const uint32_t header[] = {static_cast<uint32_t>(index.size()), Checksum(index)};
  return "VKAR" + std::string(reinterpret_cast<const char*>(header), sizeof header) + index + std::string(data);
}

void ReadArchive(std::string_view input) {
  const std::string path = FuzzScratch("archive");
  Write(path, input.starts_with("VKAR") ? std::string(input) : Sealed(input));
  CueSheet::Load(path);
  const auto bundle = Bundle::Open(path);
  if (!bundle) return;
  bundle->LoadAll<Sprite>();
  bundle->LoadAll<Texture>();
  bundle->LoadAll<TextAsset>();
  bundle->LoadAll<SkeletonData>();
  bundle->LoadAll<Template>();
}

void PlayRig(std::string_view input) {
  struct Rig : Skeleton {
    using Skeleton::Bones;
  } rig;
  const auto picture = std::make_shared<Sprite>();
  picture->texture = Texture::FromPixels(1, 1, {0, 0, 0, 0}, "dot");
  picture->rect = {0, 0, 1, 1};
  rig.SetData(SkeletonData::Parse("rig", Json::Parse(input), [&](std::string_view) { return picture; }));
  for (const SkeletonClip& clip : rig.Data()->animations) {
    rig.Play(0, clip.name, Repeat::Loop);
    rig.Advance(0.7f);
    rig.Bones();
  }
}

[[maybe_unused]] const bool kRegistered =
    AddFuzzTarget("packed", [](auto&) { return ReadPacked; }) && AddFuzzTarget("table", PrepareTable) &&
    AddFuzzTarget("list", [](auto&) { return ReadFileList; }) &&
    AddFuzzTarget("archive", [](auto&) { return ReadArchive; }) && AddFuzzTarget("rig", [](auto&) { return PlayRig; });

}  // namespace
}  // namespace velkars
