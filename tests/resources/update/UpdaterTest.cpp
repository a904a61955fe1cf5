/*
 * Runs the resource updater against a local server and a temporary storage folder, and checks
 * which messages it shows, which ranges it asks for and which files it leaves. A test publishes
 * files through the base, calls Start, then reads the messages one at a time with Next and
 * CloseThenNext, or all of them with Complete. The updater is a singleton that talks to a
 * recording host, so a message left open must be closed or dropped before the next Start. Tests
 * without the fixture check list parsing, size texts and version comparison.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/loading/GameInitCommand.h"
#include "engine/core/DamagedFiles.h"
#include "engine/core/Json.h"
#include "engine/device/Prefs.h"
#include "engine/device/Storage.h"
#include "engine/net/Network.h"
#include "model/text/TextTables.h"
#include "resources/update/PackagedFiles.h"
#include "resources/update/Sorn_ResUpdater.h"
#include "tests/fixtures/update/UpdateFixtures.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

class UpdaterTest : public NetworkTest {
 protected:
  UpdaterTest() {
    // Each text is its key, with the sizes.
    Json texts;
    const auto add = [&](const char* key, const char* text) {
      texts.Append(Json::Object({{"Id", key}, {"Value", text}}));
    };
    for (const char* key : {"114", "116", "121", "125", "128", "203"}) add(key, key);
    add("129", "{0}");
    add("130", "{0}/{1}");
    add("loading.dataFailed", "{0}");
    TextTables::Instance().InitCodeTxt(texts);
    Sorn_ResUpdater::Instance().Inst(&holder, host);
    bigServed = base.Add("big", big);
    base.Add("small", "tiny");
  }

  // The working server comes last in the list, behind any bases a test passes. It is made once and
  // outlives later starts, so the requests it records add up over a test.
  void Start(std::vector<std::string> bases = {}) {
    standin::ServerOptions options;
    options.packDirectory = pack.path;
    if (!server) server.emplace(options);
    bases.push_back(server->Url() + "download/android/");
    std::vector<std::string> lists;
    for (const std::string& url : bases) lists.push_back(url + "DownLoadList.txt");
    // Next takes a filled version as the end of the update, so one left from an earlier start
    // would read as done.
    host->resourceVersion.clear();
    Sorn_ResUpdater::Instance().StartUpdate(lists, bases, nullptr);
  }
  // The title of the next message, or "done".
  std::string Next() {
    RunUntil([&] { return host->onClose || !host->resourceVersion.empty(); });
    return host->onClose ? host->title : host->resourceVersion.empty() ? "stuck" : "done";
  }
  std::string CloseThenNext() {
    host->CloseMessage();
    return Next();
  }
  // Every message up to the end of the update.
  std::string Complete() {
    std::vector<std::string> seen = {Next()};
    while (host->onClose && seen.size() < 8) seen.push_back(CloseThenNext());
    return Join(seen);
  }
  void ExpectInstalled() {
    EXPECT_EQ(Join(Files::List(storage.path)), "ProofInfo,ResInfo,big,small");
    EXPECT_TRUE(Files::Read(storage / "big") == big);
  }
  std::string RangesOfBig() {
    std::vector<std::string> ranges;
    for (const auto& request : server->Requests()) {
      if (request.method == "GET" && request.path.ends_with(bigServed)) ranges.push_back(request.range);
    }
    return Join(ranges);
  }
  // A download in progress is kept under its served name with the dots turned to underscores,
  // which lets a test plant one to resume.
  std::string PartialOfBig() const { return storage / Replace(bigServed, ".", "_"); }

  const std::string big = Crypto::RandomBytes(1'500'000);
  std::string bigServed;
  TemporaryDirectory pack;
  DownloadBase base{pack / "download/android"};
  std::shared_ptr<RecordingUpdateHost> host = std::make_shared<RecordingUpdateHost>();
};

TEST_F(UpdaterTest, DownloadsOnlyWhatIsMissingOrChanged) {
  Start();
  EXPECT_EQ(Complete(), "128,done");
  EXPECT_EQ(host->content, "1.0MB");
  EXPECT_EQ(host->speed, "1.4MB/1.4MB");
  EXPECT_EQ(host->progress, 1);
  EXPECT_EQ(host->resourceVersion, "1.0.5");
  ExpectInstalled();
  const Sorn_ResUpdater::DownloadSpan span = Sorn_ResUpdater::Instance().LastDownload();
  EXPECT_NE(span.firstAsked, decltype(span.firstAsked)());
  EXPECT_GE(span.lastInstalled, span.firstAsked);

  // Without ProofInfo the files on disk must still be recognised, and the planted VelKarsIF has to
  // be gone by the end.
  Files::Remove(storage / "ProofInfo");
  Files::WriteAtomically(storage / "VelKarsIF", "withdrawn");
  Start();
  EXPECT_EQ(Complete(), "done");
  ExpectInstalled();

  base.Add("small", "changed");
  base.Add("LoadingSceneFiles.cpk", "movie");
  Start();
  EXPECT_EQ(Complete(), "128,done");
  EXPECT_EQ(host->content, "12B");
  EXPECT_EQ(Files::Read(storage / "small"), "changed");
  EXPECT_EQ(Files::Read(storage / "LoadingSceneFiles.cpk_"), "movie");
  EXPECT_EQ(Prefs::GetString("NeedReplaceLoadingSceneFiles"), "yes");
}

TEST_F(UpdaterTest, AFileCutShortOrFoundDamagedIsFetchedAgain) {
  Start();
  EXPECT_EQ(Complete(), "128,done");
  Files::WriteAtomically(storage / "big", big.substr(0, 1000));
  Start();
  EXPECT_EQ(Complete(), "128,done");
  EXPECT_EQ(host->content, "1.0MB");
  ExpectInstalled();

  // Told once, however many reads fail.
  host->resourceVersion.clear();
  for (const char* name : {"small", "small", "big"}) DamagedFiles::Report(storage / name);
  EXPECT_EQ(Next(), "116");
  EXPECT_EQ(host->content, "small");
  EXPECT_EQ(CloseThenNext(), "stuck");
  Start();
  EXPECT_EQ(Complete(), "128,done");
  EXPECT_EQ(host->speed, "1.4MB/1.4MB");
  ExpectInstalled();
}

TEST_F(UpdaterTest, ResumesByRangeAndSurvivesAServerThatIgnoresIt) {
  Files::WriteAtomically(PartialOfBig(), big.substr(0, 1'000'000));
  Start();
  ExpectLoggedError("Downloading");
  // The dropped reply brings half of the missing 500,000 bytes, so the next request starts at
  // 1,250,000. The 503 adds nothing, and the last reply sends the whole file despite the range,
  // which must not be appended to the part.
  for (const char* fault : {"drop", "status 503", "norange"}) server->FailNextDownload(fault);
  EXPECT_EQ(Complete(), "128,done");
  EXPECT_EQ(host->content, "488.0KB");
  EXPECT_EQ(RangesOfBig(), "bytes=1000000-,bytes=1250000-,bytes=1250000-");
  ExpectInstalled();
}

TEST_F(UpdaterTest, ABadFileIsNeverTakenForGood) {
  // Cut short, one byte too long, and the right length with wrong content: a check of the size
  // alone would miss the last.
  for (const std::string& served : {big.substr(0, 1000), big + "x", std::string(big.size(), 'x')}) {
    Files::WriteAtomically(pack / ("download/android/" + bigServed), served);
    Start();
    EXPECT_EQ(Next(), "128");
    EXPECT_EQ(CloseThenNext(), "114");
    EXPECT_EQ(Join(Files::List(storage.path)).find("big"), std::string::npos);
    host->onClose = nullptr;
  }
  EXPECT_EQ(Split(RangesOfBig(), ',').size(), 15u);
}

TEST_F(UpdaterTest, FilesInstalledBeforeAFailureAreNotFetchedAgain) {
  const std::string lastServed = base.Add("zlast", "ok");
  Files::WriteAtomically(pack / ("download/android/" + lastServed), "no");
  Start();
  EXPECT_EQ(Next(), "128");
  EXPECT_EQ(CloseThenNext(), "114");
  const ProofList saved = ReadProofInfoStr(Files::Read(storage / "ProofInfo"));
  // The record is written even though the update failed, which spares the next start everything
  // but the 2 bytes of zlast.
  EXPECT_TRUE(saved.contains("big") && saved.contains("small") && !saved.contains("zlast"));

  host->onClose = nullptr;
  Files::WriteAtomically(pack / ("download/android/" + lastServed), "ok");
  Start();
  EXPECT_EQ(Complete(), "128,done");
  EXPECT_EQ(host->content, "2B");
  EXPECT_EQ(ReadProofInfoStr(Files::Read(storage / "ProofInfo")).size(), 3u);
}

TEST_F(UpdaterTest, AFullDiskEndsInAMessageAndLosesNothing) {
  Start();
  EXPECT_EQ(Next(), "128");
  // A write past the limit raises SIGXFSZ, which would end the test process; with the signal
  // ignored, the write fails with an error, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops; with the hard one kept, the test may raise it back.
  const rlimit small{400'000, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  ExpectLoggedError("Downloading");
  EXPECT_EQ(CloseThenNext(), "114");
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(Complete(), "114,128,done");
  EXPECT_TRUE(RangesOfBig().ends_with("bytes=400000-"));
  ExpectInstalled();
}

TEST_F(UpdaterTest, ADeadFirstBaseIsLeftForTheNext) {
  Network::SetOffline(true);
  Start({kDeadUrl});
  EXPECT_EQ(Next(), "121");
  Network::SetOffline(false);
  // The 114 between the two 128s is a download that failed; after the second prompt it gets
  // through, so the dead base has been passed over.
  EXPECT_EQ(Complete(), "121,125,128,114,128,done");
  ExpectInstalled();
}

TEST_F(UpdaterTest, AListThatIsNoListChangesNoFile) {
  Files::WriteAtomically(storage / "VelKarsIF", "patch");
  for (const char* text : {"ERROR", "<html>Sign in</html>"}) {
    base.PublishText(text);
    Start();
    EXPECT_EQ(Next(), "116");
    EXPECT_EQ(Join(Files::List(storage.path)), "VelKarsIF");
    host->onClose = nullptr;
  }
  base.Publish();
  host->gameVersion = "0";
  Start();
  EXPECT_EQ(Next(), "203");
}

TEST_F(UpdaterTest, ClearingTheCacheStopsADownloadAndKeepsTheListAndTheMovie) {
  Files::WriteAtomically(storage / "LocalMovie.cpk", "movie");
  Start();
  Next();
  server->FailNextDownload("timeout");
  host->CloseMessage();
  RunUntil([&] { return server->IsStalling(); });
  Sorn_ResUpdater::Instance().StopDown();
  Sorn_ResUpdater::Instance().ReDownLoad(false, false);
  // An empty title here is a message that is open, not a missing one; closing it quits the
  // application.
  EXPECT_EQ(Next(), "");
  EXPECT_EQ(Join(Files::List(storage.path)), "LocalMovie.cpk,ResInfo");
  host->CloseMessage();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(UpdaterTest, AStartThatIsKilledAtAnyPointEndsWithCorrectFiles) {
  const auto startChild = [&] {
    const pid_t child = fork();
    if (child != 0) return child;
    Start();
    // _exit skips the destructors, so the child does not delete the temporary folders it shares
    // with the parent.
    _exit(Complete().ends_with("done") ? 0 : 1);
  };
  // Each start lives a little longer than the last, until one gets through.
  int status = 0;
  for (int lifetime = 1000; lifetime < 30'000'000; lifetime += lifetime / 8) {
    const pid_t child = startChild();
    usleep(lifetime);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // The file may still be absent, but under its final name it must never be partial.
    EXPECT_TRUE(Files::TryRead(storage / "big").value_or(big) == big);
    if (WIFEXITED(status)) break;
  }
  // Status is zero only if the last child ended by itself with done; a loop that ran out leaves
  // the SIGKILL status.
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Files::Read(storage / "big") == big);
  Start();
  EXPECT_EQ(Complete(), "done");
}

TEST_F(UpdaterTest, PackagedFilesFillInWhatIsMissingUnlessTheInstalledOnesAreNewer) {
  Storage::SetPackagedFolder(pack / "download/android");
  const auto copy = [&](const std::string& packedVersion) {
    base.Publish(packedVersion);
    bool called = false;
    Routines::Start(&holder, DownLoadLocalRes([&] { called = true; }));
    EXPECT_TRUE(RunUntil([&] { return called; }));
    return Files::Exists(storage / "big");
  };
  Files::WriteAtomically(storage / "small", "mine");
  Files::WriteAtomically(storage / "ResInfo", "Version,v,0,1|1.2.5");
  EXPECT_FALSE(copy("1.2.5"));
  EXPECT_FALSE(copy("1.1.9"));
  EXPECT_FALSE(copy("2.0"));
  // Parts are weighed each on its own: one part ahead is enough.
  EXPECT_FALSE(copy("1.3.0"));
  EXPECT_FALSE(copy("2.0.0"));
  // No installed part is ahead of 1.3.5. This case comes last because copy only asks whether big
  // exists, which stays true once it has been filled in.
  EXPECT_TRUE(copy("1.3.5"));
  EXPECT_EQ(Files::Read(storage / "small"), "mine");
}

TEST(FileList, SkipsWhatIsShortOrWouldLeaveTheFolder) {
  ExpectLoggedError("would leave the data folder");
  // Spaces and line breaks are dropped, so both a.bin entries share a name and the later one wins;
  // its fifth field is ignored. Entries with under four fields, no name, a backslash, or a name or
  // hash that climbs out of the folder are left out.
  const ResInfoData list = ResInfoData::Parse(
      "Version,v,0,1.0.0.1|1.0.5#a .bin,old,X,1##short,x,y#\r\na.bin,data/a,ABC,100,more#"
      "../up,u,A,1#back\\slash,u,A,1#..,u,A,1#,u,A,1#b,u,/../A,1");
  EXPECT_EQ(list.VersionData->type, "1.0.0.1");
  EXPECT_EQ(list.VersionData->Md5, "1.0.5");
  ASSERT_EQ(list.ResData.size(), 1u);
  EXPECT_EQ(list.ResData.at("a.bin").Url, "data/a");
  EXPECT_THROW(ResInfoData::Parse("a,u,A,many"), std::exception);
}

TEST(FileList, SizeTextsChangeUnitAtTheirOwnBounds) {
  // The total rounds, the prompt's remainder counts whole units, the bytes done change unit only above a bound.
  for (const auto& [bytes, total, remaining, done] :
       std::initializer_list<std::tuple<int64_t, const char*, const char*, const char*>>{
           {0, "0B", "0B", "0.0B"},
           {1023, "1023B", "1023B", "1023.0B"},
           {1024, "1.0KB", "1.0KB", "1024.0B"},
           {1536, "1.5KB", "1.0KB", "1.5KB"},
           {1'048'575, "1024.0KB", "1023.0KB", "1024.0KB"},
           {1'048'576, "1.0MB", "1.0MB", "1024.0KB"},
           {1'500'000, "1.4MB", "1.0MB", "1.4MB"},
       }) {
    // 1,048,575 bytes is just under 1024 KB, so the total rounds up to 1024.0KB while the
    // remainder is cut to 1023.0KB.
    EXPECT_EQ(TotalSizeText(static_cast<double>(bytes)), total) << bytes;
    EXPECT_EQ(RemainingSizeText(bytes), remaining) << bytes;
    EXPECT_EQ(DoneSizeText(static_cast<float>(bytes)), done) << bytes;
  }
}

TEST(RouteVersion, OnlyALaterBuildOfTheSameReleaseIsCurrent) {
  // The fourth part is compared as a number: 10 is later than 4, though it sorts before it as
  // text.
  for (const char* local : {"1.2.3.4", "1.2.3.10"}) EXPECT_TRUE(GameInitCommand::IsAppCurrent(local, "1.2.3.4"));
  // The first three parts must match as text, so 1.02 is not 1.2.
  for (const char* local : {"1.2.3.3", "1.2.4.9", "1.02.3.4", "1.2"}) {
    EXPECT_FALSE(GameInitCommand::IsAppCurrent(local, "1.2.3.4")) << local;
  }
  for (const char* remote : {"", "9.9.9"}) EXPECT_TRUE(GameInitCommand::IsAppCurrent("1.2.3.4", remote));
}

}  // namespace
}  // namespace velkars
