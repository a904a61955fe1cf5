#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/net/NetCallBack.h"
#include "app/net/SornForm.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Ref.h"

namespace velkars {

// Posts forms to the login and game servers, and turns each reply into a callback or a failure notification.
class NetFunc {
 public:
  static constexpr char NetError[] = "500";
  static constexpr char kNoSession[] = "UNLOGIN";
  static constexpr float kTimeoutSeconds = 30;
  // Codes of the client's own making.
  static constexpr char kRefreshFailed[] = "999";
  static constexpr char kUnsendableForm[] = "998";
  // The text that a network error shows when the server's certificate was refused.
  static constexpr char kUnverifiedText[] = "connection.unverified";

  static inline std::string Session = kNoSession;
  static inline std::string Uid = "-1";
  // The user id that a publisher's SDK reported at sign-in.
  static inline std::string PublisherUid = "-1";
  // Bases end in "/".
  static inline std::vector<std::string> REAL_IP;
  static inline int SERVER_INDEX = 0;
  static inline std::vector<std::string> START_IP;
  static inline int SERVER_STARTINDEX = 0;

  static NetFunc& Instance();
  static bool JsonDataContainsKey(const Json& data, std::string_view key);

  // Requests live as long as their host, and none is sent before there is one.
  void Inst(Object* host);
  void SetNetHolder(Object* host) { netHolder_ = host; }

  void link(const std::string& path, SornForm form, std::shared_ptr<NetCallBack> callback);
  // Sends the kept request again, unchanged; after a network error, to the next base.
  void relink(bool isNetError);

 private:
  struct Request {
    std::string path;
    SornForm form;
    std::shared_ptr<NetCallBack> callback;
  };
  class Exchange;

  void Post(const Request& request);

  Ref<Object> netHolder_;
  bool isInit_ = false;
  int subkey_ = 0;
  Request kept_;
  std::string cookie_;
};

// Repeats the kept request on the same base.
class ReLink : public Command {
 public:
  void Execute(const Notification&) override { NetFunc::Instance().relink(false); }
};

}  // namespace velkars
