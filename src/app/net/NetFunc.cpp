/*
 * Sends each form as an enciphered post and sorts the outcome into a callback or a notification.
 * The link method adds the session fields, keeps the request for a repeat unless it is a refresh,
 * and starts an Exchange routine, which waits frame by frame and then dispatches the response.
 * Session, user ids, server lists and the cookie are shared by all requests, so a reply to one can
 * change what the next one sends. Inst must supply a host before link does anything.
 */
#include "app/net/NetFunc.h"

#include "app/ApplicationFacade.h"
#include "app/ReplyObserver.h"
#include "app/RequestCommand.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/net/Http.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"
#include "model/EventsEnum.h"

namespace velkars {
namespace {

// Refresh requests are treated apart: link does not keep them for a repeat, and FailWith answers
// their callback. The test matches anywhere in the path.
bool IsRefresh(std::string_view path) { return Contains(path, "VelkarsServer/player/playerdata"); }

struct ServerList {
  const std::vector<std::string>& bases;
  // A reference to the static index, so that a move to another base in relink holds for later
  // requests too.
  int& index;
};

ServerList ServersOf(std::string_view path) {
  if (path.starts_with("VelkarsLogin")) return {NetFunc::START_IP, NetFunc::SERVER_STARTINDEX};
  return {NetFunc::REAL_IP, NetFunc::SERVER_INDEX};
}

// The parser's own message may quote the body, which can hold the session.
Json ParseWithoutQuoting(std::string_view body) {
  try {
    return Json::Parse(body);
  } catch (const std::exception&) {
    Fail("the reply is not JSON");
  }
}

const std::string& RequireString(const Json& reply, std::string_view key) {
  if (!reply.at(key).IsString()) Fail("\"{}\" is not a string", key);
  return reply.Text(key);
}

// If updateData throws, Answered is skipped and DispatchJson reports the failure; for a refresh
// that means updateData runs a second time, with kRefreshFailed and a null reply.
void Answer(NetCallBack& callback, const std::string& code, const Json& reply) {
  // Here, not in the command, so that a command which reads its reply its own way is seen too.
  if (const auto* request = dynamic_cast<const RequestCommand*>(&callback); request && ReplyObserver)
    ReplyObserver(request->Request(), code, reply);
  callback.updateData(code, reply);
  callback.Answered();
}

Routine RefuseUnsendable(std::shared_ptr<NetCallBack> callback) {
  co_await NextFrame();
  Answer(*callback, NetFunc::kUnsendableForm, Json());
}

[[maybe_unused]] const bool kNetResets = Application::AddShutdownHook([] {
  NetFunc::Instance() = {};
  NetFunc::Session = NetFunc::kNoSession;
  NetFunc::Uid = NetFunc::PublisherUid = "-1";
  NetFunc::REAL_IP = NetFunc::START_IP = {};
  NetFunc::SERVER_INDEX = NetFunc::SERVER_STARTINDEX = 0;
});

}  // namespace

REGISTER_COMMAND(EventsEnum::NETRELINK, ReLink);

// One post and the handling of its reply.
class NetFunc::Exchange {
 public:
  explicit Exchange(Request request) : request_(std::move(request)) {}

  // The exchange is taken by value because the routine outlives Post, whose temporary would be
  // gone after the first suspension. The loop waits a frame even when Open gave nothing, so that
  // the failure is not reported from within link.
  static Routine NetWorkFunc(Exchange exchange) {
    const std::shared_ptr<WebRequest> web = exchange.Open();
    do {
      co_await NextFrame();
    } while (web && !web->IsDone());
    if (web) {
      exchange.Dispatch(web->Response());
    } else {
      exchange.FailWith(EventsEnum::NETWORKERROR);
    }
  }

 private:
  // None when there is no server to ask or the cipher fails: plain text is never posted.
  std::shared_ptr<WebRequest> Open() {
    std::shared_ptr<WebRequest> web;
    Guard(request_.path, [&] {
      const ServerList servers = ServersOf(request_.path);
      if (servers.bases.empty()) Fail("no server is known");
      url_ = servers.bases.at(servers.index) + request_.path;
      HttpRequest post = HttpRequest::PostForm(url_, request_.form.GetEncodeForm(), kTimeoutSeconds);
      if (!Instance().cookie_.empty()) post.headers.emplace_back("Cookie", Instance().cookie_);
      web = WebRequest::Send(std::move(post));
    });
    return web;
  }

  void Dispatch(const HttpResponse& response) const {
    // Taken before the outcome is judged, so a failed response can replace the cookie as well.
    if (const auto cookie = response.FindHeader("SET-COOKIE")) Instance().cookie_ = *cookie;
    if (response.isUnverified) {
      // Asking again reaches the same certificate unless the next base or the network differs, so the player is told.
      Log::Warning("The server of {} could not be verified: {}", url_, response.error);
      FailWith(EventsEnum::NETWORKERROR, {kUnverifiedText});
    } else if (!response.Succeeded()) {
      if (response.IsNetworkError()) Log::Info("No reply to {}: {}", url_, response.error);
      FailWith(EventsEnum::NETWORKERROR);
    } else if (response.status != 200 || response.body == NetError) {
      SendNotification(EventsEnum::SERVERERROR);
    } else if (response.body.empty()) {
      Log::Error("后端返回数据为空字符串  url:{}", url_);
      FailWith(EventsEnum::SERVERERROR);
    } else if (response.body.starts_with(kNoSession)) {
      LoseSession(response.body);
    } else {
      DispatchJson(response.body);
    }
  }

  // The try covers the callback as well as the parsing, so an exception in updateData is handled
  // like an unreadable reply.
  void DispatchJson(const std::string& body) const {
    try {
      const Json reply = ParseWithoutQuoting(body);
      const std::string& code = RequireString(reply, "code");
      if (code == EventsEnum::MAINTAIN) {
        AnnounceMaintenance(reply);
      } else if (code == "-1") {
        FailWith(EventsEnum::INHANDLEREPEAT);
      } else {
        Answer(*request_.callback, code, reply);
      }
    } catch (const std::exception& error) {
      Log::Error("后端返回数据转json失败 --url:{}--Exception:{}", url_, error.what());
      FailWith(EventsEnum::NETWORKERROR);
    }
  }

  void AnnounceMaintenance(const Json& reply) const {
    const std::string& content = RequireString(reply, "content");
    if (!IsRefresh(request_.path) && !reply.Text("userid").empty()) {
      // With user id "42" and no publisher sign-in this stores "42|-1".
      Prefs::SetString("PlayerUID", reply.Text("userid") + "|" + PublisherUid);
    }
    SendNotification(EventsEnum::MAINTAIN, {EventsEnum::MAINTAIN, content});
  }

  static void LoseSession(const std::string& body) {
    Session = kNoSession;
    Body where;
    // A bare "UNLOGIN" splits into one part and sends an empty body; "UNLOGIN_a_b" gives three,
    // and a and b go into the text.
    if (const auto parts = Split(body, '_'); parts.size() >= 3) {
      where.Append(fmt::format("<异地登录ip:{};地址:{}>", parts[1], parts[2]));
    }
    SendNotification(EventsEnum::AUTOLOGOUT, where);
  }

  // The refresh runs in the background, so its command hears of a failure instead of the player.
  void FailWith(std::string_view notification, Body body = {}) const {
    if (IsRefresh(request_.path)) {
      Answer(*request_.callback, kRefreshFailed, Json());
    } else {
      SendNotification(notification, std::move(body));
    }
  }

  Request request_;
  std::string url_;
};

NetFunc& NetFunc::Instance() {
  static NetFunc instance;
  return instance;
}

bool NetFunc::JsonDataContainsKey(const Json& data, std::string_view key) { return data.Has(key); }

void NetFunc::Inst(Object* host) {
  netHolder_ = host;
  isInit_ = true;
}

void NetFunc::link(const std::string& path, SornForm form, std::shared_ptr<NetCallBack> callback) {
  if (!isInit_) return;
  const int drawn = Random::Shared().Range(10000, 99999);
  // Two links in a row never share a subkey: 54321 drawn again becomes 54322.
  subkey_ = drawn == subkey_ ? drawn + 1 : drawn;
  // EncodeForm must come last, since the copy it takes is what gets posted. A relink sends that
  // same copy, with the old session and subkey.
  form.AddField("session", Session).AddField("subkey", subkey_).AddField("uid", Uid).EncodeForm();
  if (!form.IsSendable()) {
    Routines::Start(&*netHolder_, RefuseUnsendable(std::move(callback)));
    return;
  }
  const Request request{path, std::move(form), std::move(callback)};
  // A background refresh must not take the place of the request that relink would repeat.
  if (!IsRefresh(path)) kept_ = request;
  Post(request);
}

void NetFunc::relink(bool isNetError) {
  if (!kept_.callback) return;
  const ServerList servers = ServersOf(kept_.path);
  // With two bases, index 1 becomes 2 and wraps to 0. An empty list also ends at 0, and Open then
  // fails.
  if (isNetError && ++servers.index >= std::ssize(servers.bases)) servers.index = 0;
  Post(kept_);
}

// The exchange holds its own copy, so a later link may replace kept_ while this one is in flight.
void NetFunc::Post(const Request& request) { Routines::Start(&*netHolder_, Exchange::NetWorkFunc(Exchange(request))); }

}  // namespace velkars
