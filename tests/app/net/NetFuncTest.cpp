/*
 * Sends requests through NetFunc to a local sample server and checks what the caller hears.
 * Replies arrive through the callback and failures mostly as notifications, and both are written
 * into one `heard` list, which Outcome joins into a string to compare. FailNext arms a fault for
 * the next request, and Retry repeats an earlier one. The bases, session and uid are static in
 * NetFunc, so they are set before a request is sent.
 */
#include "app/net/NetFunc.h"

#include "app/net/MaBuSB.h"
#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "engine/scene/Time.h"
#include "sample/server/Module.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

constexpr char kCount[] = "VelkarsServer/test/count";
constexpr char kRefresh[] = "VelkarsServer/player/playerdata";

// The count grows with each request the route handles, so a reply tells how often the server
// really acted. The session text is a marker that the failure test looks for in the log.
const standin::Module kCounter = standin::ModuleBuilder("counter").OpenRoute(kCount, [](standin::Request&) {
  return Json::Object({{"count", standin::Increase(standin::Shared("counter"), "count")}, {"session", "s3cret"}});
});

// Writes down callbacks and failure notifications alike.
struct NetListener : Mediator, NetCallBack {
  explicit NetListener(std::vector<std::string>& heard) : Mediator("Listener"), heard(heard) {
    for (const char* name : {"NetWorkError", "ServerError", "AntoLogout", "MAINTAIN", "InHandleRepeat"}) {
      On(name,
         [&heard](const Notification& note) { heard.push_back(note.Name() + (note.Has(0) ? ":" + note.Text() : "")); });
    }
  }
  void updateData(const std::string& code, const Json& reply) override {
    heard.push_back(code + (reply.Has("count") ? "#" + reply.Text("count") : ""));
  }
  std::vector<std::string>& heard;
};

class NetFuncTest : public NetworkTest {
 protected:
  NetFuncTest() {
    server.emplace();
    NetFunc::REAL_IP = {server->Url()};
    NetFunc::Instance().Inst(&holder);
    Facade::Instance().RegisterMediator(std::make_unique<NetListener>(heard));
  }
  // The registered mediator refers to `heard`, so it has to go before that member is destroyed,
  // and a destructor's body runs before that.
  ~NetFuncTest() override { Facade::Instance().Clear(); }

  // The two extra steps give a second report time to arrive; it would then appear in the joined
  // text and fail the comparison.
  std::string Outcome() {
    RunUntil([&] { return !heard.empty(); });
    Step(2);
    return Join(std::exchange(heard, {}));
  }
  std::string Send(const std::string& path, SornForm form = {}) {
    NetFunc::Instance().link(path, std::move(form), std::make_shared<NetListener>(heard));
    return Outcome();
  }
  std::string Retry(bool isNetError) {
    NetFunc::Instance().relink(isNetError);
    return Outcome();
  }
  void SignIn() {
    server->With([] {
      standin::Account& account = standin::CreateAccount(standin::AccountKind::Novice);
      NetFunc::Session = standin::OpenSession(account);
      NetFunc::Uid = std::to_string(account.Uid());
    });
  }

  std::vector<std::string> heard;
};

TEST_F(NetFuncTest, TheCipherMatchesKnownValues) {
  // From `openssl enc -des-ede3-cbc` with the sample key three times.
  EXPECT_EQ(SornForm().GetEncodeForm().at(0).second, "51687211524BA8F3");
  EXPECT_EQ(MaBuSB::strEncryptDES("n=雪村"), "4657F60BAE9D6E5EC6EF0D6FA9233319");
  EXPECT_THROW(MaBuSB::DESEncrypt("odd"), std::exception);
  // The middle 16 of the 32 hex digits of the MD5 sum, in capitals.
  EXPECT_EQ(EncodeTools::ChangeToMD5_16("abc"), "3CD24FB0D6963F7D");
  EXPECT_EQ(EncodeTools::EncodeBase64("utf-16", "a"), "YQA=");
}

TEST_F(NetFuncTest, AFormArrivesWithTheSessionFieldsAndTheCookieComesBack) {
  EXPECT_EQ(Send(kCount, SornForm().AddField("n", "雪 =村").AddField("x", 3)), "1#1");
  EXPECT_EQ(Send(kCount), "1#2");
  const auto requests = server->Requests();
  EXPECT_EQ(Join(requests[0].form.Members().Keys()), "n,x,session,subkey,uid");
  EXPECT_EQ(requests[0].form.Text("n"), "雪 =村");
  // The first request has no cookie to send; the second returns the one set by the first reply,
  // attributes included.
  EXPECT_EQ(requests[0].cookie, "");
  EXPECT_EQ(requests[1].cookie, "route=standin; Path=/");
}

TEST_F(NetFuncTest, EveryFailureIsReportedOnceAndTheRefreshHearsOfItsOwn) {
  // `logged`: the failure writes an error line, which is what the in-game error log keeps; the others are told to the
  // player by their dialogs alone.
  struct Case {
    const char *fault, *ordinary, *refresh;
    bool logged;
  };
  // The refresh turns failures of the connection or of the reply's form into its own 999, and also
  // a busy server. Statuses 302 and 204, code 305, maintenance and a lost login are reported alike
  // for both paths. `unlogin` stands last because it leaves the session as UNLOGIN.
  constexpr Case kCases[] = {{"drop", "NetWorkError", "999", false},
                             {"timeout", "NetWorkError", "999", false},
                             {"status 404", "NetWorkError", "999", false},
                             {"garbage", "NetWorkError", "999", true},
                             {"empty", "ServerError", "999", true},
                             {"busy", "InHandleRepeat", "999", false},
                             {"status 302", "ServerError", "ServerError", false},
                             {"status 204", "ServerError", "ServerError", false},
                             {"numeric code", "NetWorkError", "999", true},
                             {"500", "ServerError", "ServerError", false},
                             {"code 305", "305", "305", false},
                             {"maintain", "MAINTAIN:MAINTAIN", "MAINTAIN:MAINTAIN", false},
                             {"unlogin", "AntoLogout", "AntoLogout", false}};
  ExpectLoggedError("后端返回数据");
  int errors = 0;
  const int listener = Log::AddListener([&errors](const LogEntry& entry) {
    EXPECT_FALSE(Contains(entry.message, "s3cret"));
    if (entry.level == LogLevel::Error) ++errors;
  });
  SignIn();
  for (const Case& test : kCases) {
    // A fault serves one request, so it is armed again before the refresh.
    server->FailNext(test.fault);
    EXPECT_EQ(Send(kCount), test.ordinary) << test.fault;
    EXPECT_EQ(std::exchange(errors, 0), test.logged ? 1 : 0) << test.fault;
    server->FailNext(test.fault);
    EXPECT_EQ(Send(kRefresh), test.refresh) << test.fault;
    EXPECT_EQ(std::exchange(errors, 0), test.logged ? 1 : 0) << test.fault << " on the refresh";
  }
  // The listener captures `errors` by reference and must not outlast it.
  Log::RemoveListener(listener);
  EXPECT_EQ(NetFunc::Session, "UNLOGIN");
  EXPECT_EQ(Prefs::GetString("PlayerUID"), NetFunc::Uid + "|-1");
}

TEST_F(NetFuncTest, ALoginElsewhereSaysWhere) {
  SignIn();
  server->With([] { standin::OpenSession(*standin::FindAccount(ParseInt(NetFunc::Uid))); });
  EXPECT_EQ(Send(kRefresh), "AntoLogout:<异地登录ip:127.0.0.1;地址:別の端末>");
}

TEST_F(NetFuncTest, ARetryCyclesThroughTheBasesWithTheSameDataAndIsActedOnOnce) {
  // There are two bases now, the server and a dead address. The first send times out on the
  // server, Retry(true) moves to the dead one, and the next Retry(true) comes back to the server.
  // Retry(false) stays there. The failed refresh in between does not replace the request to be
  // repeated, so the last retry still gets the count.
  NetFunc::REAL_IP.push_back(kDeadUrl);
  server->FailNext("timeout");
  const double start = Time::Unscaled();
  EXPECT_EQ(Send(kCount), "NetWorkError");
  EXPECT_NEAR(Time::Unscaled() - start, NetFunc::kTimeoutSeconds, 0.5);
  EXPECT_EQ(Retry(true), "NetWorkError");
  EXPECT_EQ(Send(kRefresh), "999");
  server->FailNext("busy");
  EXPECT_EQ(Retry(true), "InHandleRepeat");
  EXPECT_EQ(Retry(false), "1#1");
  const auto requests = server->Requests();
  // The timeout, the busy answer and the success reached the server. The count of 1 shows that the
  // first two were not acted on.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].data, requests[2].data);
}

TEST_F(NetFuncTest, NeitherAnInjectedFieldNorPlainTextIsPosted) {
  // A value containing a field separator is refused before encryption. With the short key the
  // encryption itself fails, and the request is given up instead of being sent unencrypted.
  EXPECT_EQ(Send(kCount, SornForm().AddField("n", "a&uid=7")), NetFunc::kUnsendableForm);
  AppSettings::Set("requestKey", "short");
  ExpectLoggedError(kCount);
  EXPECT_EQ(Send(kCount), "NetWorkError");
  EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace velkars
