/*
 * Readies the movie files and chooses what the first screen plays. PrepareLoadingMovie copies
 * packaged files, puts a downloaded archive in place, and then lets Choose pick from the
 * configured rows. The order matters, since a configured movie is used only if the archive exists
 * under its installed name by then.
 */
#include "app/loading/LoadingMovies.h"

#include "app/KeltoHelper.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/device/Storage.h"
#include "engine/media/Resources.h"
#include "model/StaticDataSteps.h"

namespace velkars {

namespace {

constexpr char kArchive[] = "LoadingSceneFiles";
constexpr char kInstalled[] = "LoadingSceneFiles.cpk";
// The trailing underscore keeps the clean-up by prefix from matching the installed archive.
constexpr char kDownloaded[] = "LoadingSceneFiles.cpk_";
constexpr char kReplaceSetting[] = "NeedReplaceLoadingSceneFiles";

DateTime ReadTime(const Json& row, std::string_view key) {
  try {
    return DateTime::Parse(row.Text(key));
  } catch (const Error&) {
    if (key == "startTime") {
      Log::Debug("{}的开始时间格式配置错误", row.Text("backgroundFile"));
    } else {
      Log::Debug("{}的结束时间格式配置错误", row.Text("backgroundFile"));
    }
    // An unreadable start thus counts as long past and leaves the period open at the front, while
    // an unreadable end closes it for good.
    return {.year = 1};
  }
}

void CopyPackagedMovies() {
  for (const std::string& entry : SplitList(Trim(Resources::ReadText("LocalDataInfo")))) {
    // An entry "PreLoading.usm_1024" means that file with 1024 bytes, so names cannot contain an
    // underscore. A copy of the same size is taken as current.
    const std::vector<std::string> fields = Split(entry, '_');
    const std::string target = Storage::PersistentPath(fields.at(0));
    if (Files::Size(target) == ParseLong(fields.at(1))) continue;
    Guard("动画文件拷贝失败",
          [&] { Files::WriteAtomically(target, Files::Read(Files::Join(Storage::PackagedFolder(), fields[0]))); });
  }
}

// The updater leaves a new archive beside the one in use, which may have been bound at the time.
void AdoptDownloadedArchive() {
  if (Prefs::GetString(kReplaceSetting) == "yes") {
    const std::string downloaded = Storage::PersistentPath(kDownloaded);
    if (Files::Exists(downloaded)) Files::Move(downloaded, Storage::PersistentPath(kInstalled));
    // Reset only after the move: if that throws, the setting stays "yes" for the next run.
    return Prefs::SetString(kReplaceSetting, "no");
  }
  for (const std::string& name : Files::List(Storage::PersistentFolder())) {
    if (name.starts_with(kDownloaded)) Files::Remove(Storage::PersistentPath(name));
  }
}

// The first "detailed" row within its period wins at once, even after regular rows. Otherwise one
// regular row is drawn, and without any the default movie remains.
LoadingMovie Choose(const Json& rows) {
  std::vector<std::string> regular;
  for (const Json& row : rows) {
    LoadingSceneConfig config;
    config.SetBaseData(row);
    if (config.Type != "detailed") {
      regular.push_back(config.BackgroundFileName);
    } else if (config.IsInTimeRange) {
      return {kArchive, config.BackgroundFileName};
    }
  }
  if (regular.empty()) return {};
  return {kArchive, regular[Random::Shared().Range(0, static_cast<int>(regular.size()))]};
}

}  // namespace

void LoadingSceneConfig::SetBaseData(const Json& row) {
  BackgroundFileName = row.Text("backgroundFile");
  Type = row.Text("type");
  const DateTime now = KeltoHelper::GetNowTime();
  // Both ends belong to the period. The end is read only if the start has passed.
  IsInTimeRange = ReadTime(row, "startTime") <= now && now <= ReadTime(row, "endTime");
}

LoadingMovie PrepareLoadingMovie() {
  CopyPackagedMovies();
  LoadingMovie movie;
  Guard("loading movie", [&] {
    DataFiles(Storage::PersistentFolder()).ReadOptional("LoadingSceneConfigSet", [&](const Json& rows) {
      AdoptDownloadedArchive();
      if (Files::Exists(Storage::PersistentPath(kInstalled))) movie = Choose(rows);
    });
  });
  return movie;
}

}  // namespace velkars
