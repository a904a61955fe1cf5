#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkars {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post };

// What to ask for. Addresses are http, https or, for reading packaged files, file.
struct HttpRequest {
  static HttpRequest Get(std::string url, float timeoutSeconds = 0);
  static HttpRequest Head(std::string url, float timeoutSeconds = 0);
  // A URL-encoded form. Posts never follow redirects.
  static HttpRequest PostForm(std::string url, const HttpFields& form, float timeoutSeconds = 0);

  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpFields headers;
  std::string body;
  // Asks for the bytes from this offset to the end.
  std::optional<int64_t> rangeStart;
  // 0 is no limit.
  float timeoutSeconds = 0;
};

// What came back.
struct HttpResponse {
  bool IsNetworkError() const { return !error.empty(); }
  bool IsHttpError() const { return status >= 400; }
  bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
  // Names compare without regard to case.
  std::optional<std::string> FindHeader(std::string_view name) const;
  std::optional<int64_t> ContentLength() const;

  int status = 0;
  HttpFields headers;
  std::string body;
  // Why the transfer failed; empty when a whole reply arrived.
  std::string error;
  // The server's certificate was refused (untrusted, expired or for another host); `error` says why.
  bool isUnverified = false;
};

// One request running off the main thread. It completes inside Network::Update, its time-out runs on the engine's
// clock, and dropping the last handle abandons it. A routine waits for IsDone.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Send(HttpRequest request);
  virtual ~WebRequest() = default;

  bool IsDone() const { return done_; }
  const HttpResponse& Response() const { return response_; }

 protected:
  bool done_ = false;
  HttpResponse response_;
};

// Receives a body piece by piece, together with the reply's status; answers false to stop.
using HttpSink = std::function<bool(int status, std::string_view bytes)>;

// For worker threads only: blocks until the reply has gone through the sink. Here time is real: the request's
// time-out bounds the wait for the reply to begin, and readTimeoutSeconds each later silence.
HttpResponse StreamHttp(const HttpRequest& request, float readTimeoutSeconds, const HttpSink& sink,
                        std::stop_token stop = {});

// The schemes that a redirect from the address may lead to: never a lower one, so nothing fetched over https comes
// over plain http.
std::string_view RedirectSchemes(std::string_view url);

// Percent-encodes everything but unreserved characters.
std::string EscapeUrl(std::string_view text, std::string_view alsoKept = {});

}  // namespace velkars
