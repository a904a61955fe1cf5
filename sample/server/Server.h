#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "sample/server/core/Account.h"
#include "sample/server/core/Transport.h"

namespace velkars::standin {

// "new", "novice" or "veteran". Throws for any other name.
AccountKind ParseAccountKind(std::string_view name);

struct ServerOptions {
  // Finds the packed content and the sample settings from where the program is.
  ServerOptions();

  std::string packDirectory;
  Json settings;
  // Where accounts are kept across restarts; when empty, they are not.
  std::string stateDirectory;
  int port = 0;
  uint64_t seed = 1;
  // What a newly registered guest starts as.
  AccountKind guests = AccountKind::New;
  // Download bases that are offered ahead of the server's own.
  std::vector<std::string> mirrors;
};

// Noon in Japan of the game day for which the sample in the options' pack was made, or of today's when no pack says.
// The sample's seasons are dated by that day, so a test or a scripted run that starts there meets them as packed, also
// after the day has turned since.
int64_t NoonOfThePackedDay(const ServerOptions& options = {});

struct LoggedRequest {
  std::string method, path, cookie, range;
  // Of a post: the enciphered text and its fields.
  std::string data;
  Json form;
};

// Stands in for the login, game, chat and download servers, on loopback. Usable from any thread.
class Server {
 public:
  explicit Server(ServerOptions options = {});
  ~Server();

  // Ends in "/".
  std::string Url() const;
  int Port() const;

  void MoveClock(int64_t seconds);
  int64_t ClockOffsetSeconds() const;
  // Spoils the answer to the next post; several faults wait in order. After "drop", "timeout", "late", "busy",
  // "garbage" and "empty" the request has been acted on; after "500", "unlogin", "maintain", "code N", "numeric code"
  // and "status N" it has not.
  void FailNext(const std::string& fault);
  // From now on spoils one value in about one of `rarity` replies whose path holds the part, as the fault "mangle SEED"
  // does once. A rarity of 0 ends it.
  void MangleReplies(int rarity, uint64_t seed, const std::string& pathPart);
  // Sets the first value at `where`, a path as the mangling logs it, to the text in the next reply whose path holds the
  // part.
  void SpoilNext(const std::string& pathPart, const std::string& where, const std::string& text);
  // From now on spoils the first answer to each post with "drop", "timeout", "late", "busy" or "garbage", after which
  // the request has been acted on, and answers its repeat, as a retry sends it, from memory; "off" ends it. The
  // background refresh of the player's data, whose failure nobody is shown, is left alone.
  void FailFirstAnswers(const std::string& fault);
  std::vector<std::string> WaitingFaults() const;
  void ForgetFaults();
  // Spoils the next fetch of a listed file: "drop", "timeout", "corrupt", "norange" or "status N".
  void FailNextDownload(const std::string& fault);
  // While this holds, a client can only run into its time-out, or wait for a late answer.
  bool IsStalling() const;
  // The fault "late" holds the answer, acted on, until ReleaseLate sends it.
  bool IsHoldingLate() const;
  void ReleaseLate();
  Transport::MessageCounts SocketMessages() const;

  // The last 10,000 requests, oldest first.
  std::vector<LoggedRequest> Requests() const;
  void ForgetRequests();
  // The account's state as the modules want it compared with a client's.
  Json Snapshot(int uid);
  // Runs the action as a route runs, with World.h at hand.
  void With(const std::function<void()>& action);
  // Answers a plain form text as a post of it is answered.
  std::string Post(const std::string& path, const std::string& formText);

 private:
  class Service;
  std::unique_ptr<Service> service_;
};

}  // namespace velkars::standin
