/*
 * Fetches a file list from the server, downloads the files whose recorded hash, presence or size
 * disagrees with it, and then reports success to the game. Update compares and ends in a message
 * or in Finish; the player's answer starts DownloadAll or another Update. Run holds a single
 * routine, so updating, downloading and clearing replace one another. Whether a file is current
 * rests on proofs_, which Update reads from disk, Install extends and SaveProofs writes back. Inst
 * must come before StartUpdate, because it sets the folder, holder and host.
 */
#include "resources/update/Sorn_ResUpdater.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "engine/core/Crypto.h"
#include "engine/core/DamagedFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/device/Storage.h"
#include "engine/mvc/Facade.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "model/EventsEnum.h"
#include "model/FileTool.h"
#include "model/text/TextTables.h"
#include "resources/update/HttpDownLoad.h"

namespace velkars {
namespace {

constexpr float kListTimeoutSeconds = 15;
// Failures in a row without progress: the first four are retried and the fifth ends in a message.
// ShowProgress sets the count back to zero when the bar rises.
constexpr int kMostRetries = 4;
// Rewriting and syncing the proof list after every file would cost more than many small files take to download.
constexpr double kProofSaveSeconds = 0.5;
constexpr char kCodePatch[] = "VelKarsIF";
constexpr char kLoadingArchive[] = "LoadingSceneFiles.cpk";
constexpr char kLocalMovie[] = "LocalMovie.cpk";

enum class Outcome { Running, Succeeded, Failed };

std::string Wording(std::string_view key) {
  const std::string* text = TextTables::Instance().FindText(key);
  return text ? *text : "";
}

[[maybe_unused]] const bool kResets = Application::AddShutdownHook([] {
  DamagedFiles::Listen(nullptr);
  Sorn_ResUpdater::Instance() = {};
});

// The size of the file as it is installed: a newer loading archive waits beside the one in use until the next start.
int64_t InstalledSize(const std::string& folder, const std::string& name) {
  const bool waits = name == kLoadingArchive && Prefs::GetString("NeedReplaceLoadingSceneFiles") == "yes";
  return Files::Size(folder + name + (waits ? "_" : ""));
}

}  // namespace

Sorn_ResUpdater& Sorn_ResUpdater::Instance() {
  static Sorn_ResUpdater instance;
  return instance;
}

std::string Sorn_ResUpdater::GetMD5Hash(const std::string& fileName) {
  try {
    return Crypto::Md5OfFile(fileName);
  } catch (const std::exception&) {
    return "";
  }
}

void Sorn_ResUpdater::Inst(Object* holder, std::shared_ptr<UpdateHost> host) {
  path_ = Storage::PersistentFolder() + "/";
  netHolder_ = holder;
  host_ = std::move(host);
  DamagedFiles::Listen(
      [](const std::string& path) { Application::Post([path] { Sorn_ResUpdater::Instance().ForgetDamaged(path); }); });
}

void Sorn_ResUpdater::ForgetDamaged(const std::string& path) {
  if (path_.empty() || !path.starts_with(path_)) return;
  const std::string name = path.substr(path_.size());
  // Until this run has read the proofs, proofs_ may be empty, and SaveProofs below would then
  // overwrite the list on disk with next to nothing. So it is read here first.
  if (step_ < Step::ProofsRead) proofs_ = ReadProofInfoStr(Files::TryRead(path_ + LocalProofInfoFileName).value_or(""));
  if (proofs_.erase(name) == 0) return;
  Log::Info("{} is damaged, and is fetched again at the next start", name);
  SaveProofs();
  if (ClaimDamageNotice()) host_->ShowMessage(Wording("116"), FormatText(Wording("loading.dataFailed"), name), [] {});
}

void Sorn_ResUpdater::StartUpdate(std::vector<std::string> listUrls, std::vector<std::string> dataUrls,
                                  std::function<void()> onEnd) {
  listUrls_ = {std::move(listUrls)};
  dataUrls_ = {std::move(dataUrls)};
  endupdater_ = std::move(onEnd);
  ReDownLoad(false, false);
}

void Sorn_ResUpdater::ReDownLoad(bool changeIndex, bool isdownList) {
  if (isClearAllFile_) return;
  host_->SetDownSpeed("");
  if (changeIndex) (isdownList ? listUrls_ : dataUrls_).Advance();
  step_ = Step::Started;
  Run(Update());
}

void Sorn_ResUpdater::StopDown() {
  isClearAllFile_ = true;
  if (!netHolder_) return;
  host_->SetDownSpeed("");
  host_->SetProgress(0, "キャッシュを消去しています");
  Run(ClearFiles());
}

// Whatever ran before ends first, its download thread included, so that two never write one file.
void Sorn_ResUpdater::Run(Routine routine) {
  // The routine stops before http_ goes, since Download reads http_ when it resumes.
  routine_.Stop();
  http_.reset();
  // A new run reads the proof list from the disk again.
  if (!unsaved_.empty()) SaveProofs();
  routine_ = Routines::Start(&*netHolder_, std::move(routine));
}

Routine Sorn_ResUpdater::Update() {
  co_await Seconds(1);
  if (!Network::IsReachable()) co_return OfferRetry("121", Wording("122"), false, false);
  step_ = Step::NetworkChecked;

  ReadLocalResInfo();
  co_await NextFrame();
  step_ = Step::ProofsRead;

  Log::Debug("DownList下载地址:{}", listUrls_.Current());
  const auto request = WebRequest::Send(HttpRequest::Get(listUrls_.Current(), kListTimeoutSeconds));
  co_await Until([&] { return request->IsDone(); });
  const HttpResponse& reply = request->Response();
  if (!reply.Succeeded() || reply.body.empty()) co_return OfferRetry("125", Wording("126"), true, true);
  step_ = Step::ListFetched;

  // Here the server did answer, so the retry keeps the address; a body that is no list moves on to
  // the next one.
  if (reply.body == "ERROR") co_return OfferRetry("116", Wording("117"), false, false);
  if (!AcceptList(reply.body)) co_return OfferRetry("116", Wording("117"), true, true);
  co_await NextFrame();
  CheckDownLoadList();
  co_await NextFrame();
  step_ = Step::ListCompared;

  // The version is checked before the empty list, so a game of another version is pointed to the
  // store even if its files all match, and Finish is not reached.
  if (serverList_.VersionData->type != host_->GameVersion()) {
    host_->ShowMessage(Wording("203"), Wording("204"), [this] { host_->OpenStorePage(); });
  } else if (downLoadList_.empty()) {
    co_await Finish();
  } else {
    OfferDownload();
  }
}

// An existing proof list is taken as it is. Without one the proofs are rebuilt by hashing the
// files that the kept list names, which is slow but spares their download. With neither, proofs_
// stays empty and the whole server list is fetched.
void Sorn_ResUpdater::ReadLocalResInfo() {
  proofs_.clear();
  if (const auto text = Files::TryRead(path_ + LocalProofInfoFileName)) {
    proofs_ = ReadProofInfoStr(*text);
  } else if (const auto list = Files::TryRead(path_ + LocalResInfoFileName)) {
    Guard("Reading the kept file list", [&] {
      const ResInfoData kept = ResInfoData::Parse(*list);
      for (const auto& [name, file] : kept.ResData) {
        // The hash comes from the bytes on disk and not from the list, so a damaged file gets a
        // proof that CheckDownLoadList will not match. That comparison is exact, hence the change
        // to upper case.
        if (Files::Exists(path_ + name)) proofs_[name] = {name, ToUpper(GetMD5Hash(path_ + name))};
      }
    });
    SaveProofs();
  }
}

// Whatever is no file list, such as a network's sign-in page, must not replace the kept one.
bool Sorn_ResUpdater::AcceptList(const std::string& text) {
  if (!Guard("Reading the file list", [&] { serverList_ = ResInfoData::Parse(text); })) return false;
  if (!serverList_.VersionData) {
    Log::Debug("未获得APK版本信息");
    return false;
  }
  FileTool::SaveStringToFile(path_ + LocalResInfoFileName, text);
  return true;
}

void Sorn_ResUpdater::CheckDownLoadList() {
  downLoadList_.clear();
  for (const auto& [name, file] : serverList_.ResData) {
    const auto proof = proofs_.find(name);
    // A file cut short or grown shows by its size, which costs no hashing.
    const bool isCurrent = proof != proofs_.end() && proof->second.Md5 == file.Md5 && Files::Exists(path_ + name) &&
                           InstalledSize(path_, name) == file.Size();
    if (!isCurrent) downLoadList_.push_back(file);
  }
  if (!serverList_.ResData.contains(kCodePatch)) {
    Guard("Withdrawing the code patch", [&] { Files::Remove(path_ + kCodePatch); });
  }
}

void Sorn_ResUpdater::OfferDownload() {
  totalValue_ = 0;
  int64_t remaining = 0;
  for (const GameResInfo& file : downLoadList_) {
    totalValue_ += static_cast<double>(file.Size());
    // What an earlier try left in the temporary file is not counted again: 1000 listed bytes with
    // 400 there leave 600. The maximum keeps an oversized temporary file from lowering the sum,
    // while totalValue_ keeps full sizes as the base of the progress bar.
    remaining += std::max<int64_t>(0, file.Size() - Files::Size(TemporaryPath(file)));
  }
  host_->ShowMessage(Wording("128"), FormatText(Wording("129"), RemainingSizeText(remaining)), [this] {
    // StopDown may have run while the message was open, and Run would then cut its clearing short.
    if (isClearAllFile_) return;
    SendNotification(EventsEnum::DOMAINRESPROGRESS, {0.0f});
    Run(DownloadAll());
  });
}

Routine Sorn_ResUpdater::DownloadAll() {
  co_await Seconds(0.1f);
  progress_ = {};
  lastDownload_ = {.firstAsked = std::chrono::steady_clock::now()};
  for (size_t index = 0; index < downLoadList_.size();) {
    bool installed = false;
    co_await Download(downLoadList_[index], index + 1 == downLoadList_.size(), installed);
    if (installed) {
      progress_.currValue += downLoadList_[index++].Size();
      continue;
    }
    if (!unsaved_.empty()) SaveProofs();
    host_->SetDownSpeed(Wording("n_downError"));
    co_await Seconds(3);
    if (++progress_.ErrorNumber > kMostRetries)
      co_return OfferRetry("114", FormatText(Wording("115"), ""), true, false);
  }
  lastDownload_.lastInstalled = std::chrono::steady_clock::now();
  host_->SetDownSpeed(FormatText(Wording("130"), TotalSizeText(totalValue_), TotalSizeText(totalValue_)));
  co_await Finish();
}

// The file is copied into the coroutine's frame, where it lasts across the waits. The reference
// stays valid because DownloadAll, which owns the flag, is suspended until this ends.
Routine Sorn_ResUpdater::Download(GameResInfo file, bool isLast, bool& installed) {
  const std::string url = dataUrls_.Current() + file.Url + "." + file.Md5;
  Log::Debug("下载地址:{}", url);
  // Both callbacks hold a share of the flag, so one that comes after the routine was stopped still
  // writes to live memory. It is atomic because they may run on the download thread.
  const auto outcome = std::make_shared<std::atomic<Outcome>>(Outcome::Running);
  http_ = std::make_shared<HttpDownLoad>();
  // The end wakes the routine, so that the next file need not wait for the next frame.
  const auto end = [outcome](Outcome reached) {
    *outcome = reached;
    Application::Wake();
  };
  http_->DownLoad(
      url, Storage::PersistentFolder(), file.Name, file.Md5, [end] { end(Outcome::Succeeded); },
      [end] { end(Outcome::Failed); });
  // The wait ends with the download or after 10 ms, whichever is first; the time limit only serves
  // the progress display. Testing at the bottom shows the final progress too.
  do {
    const double poll = Time::Now() + 0.01;
    co_await UntilWoken([outcome, poll] { return *outcome != Outcome::Running || Time::Now() >= poll; });
    ShowProgress(file);
  } while (*outcome == Outcome::Running);
  http_.reset();
  installed = *outcome == Outcome::Succeeded && Install(file, isLast);
}

void Sorn_ResUpdater::ShowProgress(const GameResInfo& file) {
  // With 1000 bytes in all, 400 installed and a 200-byte file half done, this is 0.5 * 200 + 400 =
  // 500 and the fraction 0.5.
  const float done = http_->progress() * static_cast<float>(file.Size()) + static_cast<float>(progress_.currValue);
  const float fraction = totalValue_ > 0 ? std::min(1.0f, static_cast<float>(done / totalValue_)) : 1;
  // Only a rise is shown, so a file started over does not pull the bar back, and a retry without
  // new bytes does not clear the failure count.
  if (fraction <= progress_.shown) return;
  progress_.ErrorNumber = 0;
  progress_.shown = fraction;
  host_->SetDownSpeed(FormatText(Wording("130"), DoneSizeText(done), TotalSizeText(totalValue_)));
  host_->SetProgress(fraction);
}

bool Sorn_ResUpdater::Install(const GameResInfo& file, bool isLast) {
  // That archive may be playing now, so the next start swaps it in.
  const bool isInUse = file.Name == kLoadingArchive;
  const std::string target = path_ + file.Name + (isInUse ? "_" : "");
  if (!Guard("Installing " + file.Name, [&] { Files::Move(TemporaryPath(file), target); })) return false;
  if (isInUse) {
    // Set after the move, so that the flag does not announce an archive that is not there.
    Prefs::SetString("NeedReplaceLoadingSceneFiles", "yes");
    Prefs::Save();
  }
  proofs_[file.Name] = {file.Name, file.Md5};
  unsaved_.push_back(file.Name);
  return (!isLast && Time::Real() - proofsSavedAt_ < kProofSaveSeconds) || SaveProofs();
}

bool Sorn_ResUpdater::SaveProofs() {
  // The exchange empties unsaved_ up front, so the next save starts afresh. A file that cannot be
  // synced loses its proof but does not stop the others, and is fetched at a later start.
  for (const std::string& name : std::exchange(unsaved_, {})) {
    const bool waits = name == kLoadingArchive;
    if (!Guard("Syncing " + name, [&] { Files::SyncData(path_ + name + (waits ? "_" : "")); })) proofs_.erase(name);
  }
  proofsSavedAt_ = Time::Real();
  return FileTool::SaveStringToFile(path_ + LocalProofInfoFileName, ProofListText(proofs_));
}

Routine Sorn_ResUpdater::Finish() {
  co_await Seconds(0.5f);
  step_ = Step::Finished;
  // The callback runs before the version is set and the event sent. VersionData is present by now,
  // because AcceptList turns down a list without it.
  if (endupdater_) endupdater_();
  host_->SetResourceVersion(serverList_.VersionData->Md5);
  SendNotification(EventsEnum::DOSUCCESS);
}

Routine Sorn_ResUpdater::ClearFiles() {
  const std::vector<std::string> names = Files::List(Storage::PersistentFolder());
  for (size_t index = 0; index < names.size(); ++index) {
    if (names[index] == LocalResInfoFileName || names[index] == kLocalMovie) continue;
    std::remove((path_ + names[index]).c_str());
    co_await Seconds(0.01f);
    host_->SetProgress(static_cast<float>(index) / static_cast<float>(names.size()));
  }
  host_->SetProgress(1);
  host_->ShowMessage("", "キャッシュクリアが完了しました。「確認」ボタンをタップすると、ゲームが終了します。",
                     Application::Quit);
}

// The flags are copied into the callback, which runs after this call has returned. True and true
// moves to the next list address, true and false to the next data address, and a false first flag
// keeps both.
void Sorn_ResUpdater::OfferRetry(const char* titleKey, const std::string& content, bool changeIndex, bool isdownList) {
  host_->ShowMessage(Wording(titleKey), content, [=, this] { ReDownLoad(changeIndex, isdownList); });
}

std::string Sorn_ResUpdater::TemporaryPath(const GameResInfo& file) const {
  return path_ + HttpDownLoad::TemporaryName(file.Name, file.Md5);
}

}  // namespace velkars
