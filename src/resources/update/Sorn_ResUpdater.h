#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "resources/update/ResInfo.h"
#include "resources/update/UpdateHost.h"

namespace velkars {

class HttpDownLoad;

// Keeps the persistent folder equal to the server's file list, and sends "DoSuccess" once it is.
class Sorn_ResUpdater {
 public:
  static constexpr char LocalResInfoFileName[] = "ResInfo";
  static constexpr char LocalProofInfoFileName[] = "ProofInfo";

  enum class Step { NotStarted = -1, Started, NetworkChecked, ProofsRead, ListFetched, ListCompared, Finished };
  // The real-clock moments at which the last download asked for its first file and installed its last, so that
  // the download's own time can be told apart from the waits around it. Both are unset until then.
  struct DownloadSpan {
    std::chrono::steady_clock::time_point firstAsked, lastInstalled;
  };

  static Sorn_ResUpdater& Instance();
  // Lower case; empty when the file cannot be read.
  static std::string GetMD5Hash(const std::string& fileName);
  static ResInfoData ReadLocalResInfoStr(std::string_view text) { return ResInfoData::Parse(text); }

  // The routines run on the holder.
  void Inst(Object* holder, std::shared_ptr<UpdateHost> host = UpdateHost::OfGameRoot());
  // One list address and one data address for each download base.
  void StartUpdate(std::vector<std::string> listUrls, std::vector<std::string> dataUrls, std::function<void()> onEnd);
  void ReDownLoad(bool changeIndex, bool isdownList);
  // Clears the cache. No update starts after it.
  void StopDown();
  // A file that failed to read loses its proof, so that the next start fetches it again.
  void ForgetDamaged(const std::string& path);
  // True the first time in a run: the caller tells the player that damaged files are fetched again.
  bool ClaimDamageNotice() { return !std::exchange(toldOfDamage_, true); }

  Step UpdateStep() const { return step_; }
  const DownloadSpan& LastDownload() const { return lastDownload_; }

 private:
  // Addresses that are tried in turn.
  struct Rotation {
    const std::string& Current() const { return urls.at(index); }
    void Advance() { index = (index + 1) % urls.size(); }

    std::vector<std::string> urls;
    size_t index = 0;
  };
  struct Progress {
    int64_t currValue = 0;  // Bytes of the files already installed.
    float shown = 0;
    int ErrorNumber = 0;
  };

  void Run(Routine routine);
  Routine Update();
  void ReadLocalResInfo();
  bool AcceptList(const std::string& text);
  void CheckDownLoadList();
  void OfferDownload();
  Routine DownloadAll();
  Routine Download(GameResInfo file, bool isLast, bool& installed);
  void ShowProgress(const GameResInfo& file);
  // The proof list is saved after the last file, and after others once a while has passed since the last save.
  bool Install(const GameResInfo& file, bool isLast);
  // Syncs the files installed since the last save first, so that the list never vouches for bytes not on the disk.
  bool SaveProofs();
  Routine Finish();
  Routine ClearFiles();
  void OfferRetry(const char* titleKey, const std::string& content, bool changeIndex, bool isdownList);
  std::string TemporaryPath(const GameResInfo& file) const;

  std::string path_;
  Ref<Object> netHolder_;
  std::shared_ptr<UpdateHost> host_;
  std::function<void()> endupdater_;
  Rotation listUrls_, dataUrls_;
  RoutineHandle routine_;
  std::shared_ptr<HttpDownLoad> http_;
  Step step_ = Step::NotStarted;
  bool isClearAllFile_ = false;
  bool toldOfDamage_ = false;

  ProofList proofs_;
  // Installed files that the saved proof list does not name yet; a crash costs only their download.
  std::vector<std::string> unsaved_;
  double proofsSavedAt_ = 0;
  ResInfoData serverList_;
  std::vector<GameResInfo> downLoadList_;
  double totalValue_ = 0;
  Progress progress_;
  DownloadSpan lastDownload_;
};

}  // namespace velkars
