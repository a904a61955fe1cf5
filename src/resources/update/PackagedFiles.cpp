/*
 * Fills the persistent folder from the files packaged with the app, then hands over to the
 * callback. The packaged list is fetched first and its version compared with that of the kept
 * list; only when the kept one is missing or older are absent files copied one by one, with a
 * progress notification after each entry.
 */
#include "resources/update/PackagedFiles.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Storage.h"
#include "engine/mvc/Facade.h"
#include "engine/net/Http.h"
#include "model/EventsEnum.h"
#include "model/FileTool.h"
#include "resources/update/Sorn_ResUpdater.h"

namespace velkars {
namespace {

std::shared_ptr<WebRequest> FetchPackaged(const std::string& name) {
  return WebRequest::Send(HttpRequest::Get(Storage::PackagedUrl() + "/" + EscapeUrl(name)));
}

std::string ResourceVersion(const ResInfoData& list) { return list.VersionData ? list.VersionData->Md5 : ""; }

Routine CopyMissingFiles() {
  const auto list = FetchPackaged("DownLoadList.txt");
  co_await Until([&] { return list->IsDone(); });
  if (!list->Response().Succeeded()) Fail("DownLoadList.txt: {}", list->Response().error);
  const ResInfoData packed = ResInfoData::Parse(list->Response().body);
  const std::string keptPath = Storage::PersistentPath(Sorn_ResUpdater::LocalResInfoFileName);
  if (const auto kept = Files::TryRead(keptPath)) {
    if (IsInstalledVersionCurrent(ResourceVersion(ResInfoData::Parse(*kept)), ResourceVersion(packed))) co_return;
  }

  float done = 0;
  for (const auto& [name, file] : packed.ResData) {
    // Only existence counts: a file already there is kept whatever its content.
    if (const std::string path = Storage::PersistentPath(name); !Files::Exists(path)) {
      // Packaged files carry their digest as a suffix, so `a.bin` with Md5 `9f` is fetched as
      // `a.bin.9f`.
      const auto fetch = FetchPackaged(name + "." + file.Md5);
      co_await Until([&] { return fetch->IsDone(); });
      if (fetch->Response().Succeeded()) Files::WriteAtomically(path, fetch->Response().body);
    }
    // Entries that needed no copy count too, so the first of four reports 0.25 either way.
    SendNotification(EventsEnum::DOCOPYFILEROGRESS, {++done / static_cast<float>(packed.ResData.size())});
    co_await Seconds(0.001f);
  }
  // Saved last: a copy cut short leaves the old list in place, so the next run tries again and
  // skips the files it already has.
  FileTool::SaveStringToFile(keptPath, list->Response().body);
  co_await Seconds(0.1f);
}

}  // namespace

Routine DownLoadLocalRes(std::function<void()> callback) {
  // The updater fetches whatever could not be copied.
  try {
    co_await CopyMissingFiles();
  } catch (const std::exception& error) {
    Log::Exception("Copying the packaged files", error);
  }
  // Outside the `try`, so it runs after a failed copy as well.
  callback();
}

bool IsInstalledVersionCurrent(std::string_view installed, std::string_view packed) {
  if (installed == packed) return true;
  const std::vector<std::string> installedParts = Split(installed, '.'), packedParts = Split(packed, '.');
  if (installedParts.size() != packedParts.size()) return installedParts.size() > packedParts.size();
  // Each part on its own: one that is ahead keeps what is installed.
  bool isAhead = false;
  for (size_t index = 0; index < packedParts.size(); ++index) {
    const auto left = TryParseLong(installedParts[index]), right = TryParseLong(packedParts[index]);
    if (!left || !right) return false;
    isAhead = isAhead || *left > *right;
  }
  return isAhead;
}

}  // namespace velkars
