/*
 * Performs HTTP exchanges with libcurl, either blocking on the caller's thread or on a pooled
 * thread whose result the main thread collects. Both ways run a Transfer, which borrows a multi
 * handle from a shared pool, drives it in a loop and passes the body to a sink. StreamHttp lets
 * the transfer watch real time, while ThreadedRequest runs it without limits and counts its
 * time-out in Poll. A threaded result is published through finished_ and reaches the caller once
 * its arrival round is handed over.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>
#include <mutex>

#include "engine/core/PooledThread.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkClient.h"

namespace velkars {
namespace {

using RealClock = std::chrono::steady_clock;

// The longest sleep between two checks for silence; a stop request wakes the loop sooner.
constexpr int kPollMilliseconds = 50;
constexpr long kReceiveBufferBytes = 256 * 1024;
// 1 GiB. The sink of a ThreadedRequest refuses the piece that takes the body past it, which ends
// the transfer with an error.
constexpr size_t kLargestBodyInMemory = size_t{1} << 30;
constexpr char kTimedOut[] = "The request timed out";

// A multi handle keeps its connections alive, so idle ones are lent to the next transfer.
class ConnectionLease {
 public:
  // Each lease has its handle to itself, since a multi handle must not be used by two threads at
  // once. The pool therefore grows to the largest number of transfers that ran together.
  ConnectionLease() {
    Pool& pool = SharedPool();
    const std::lock_guard lock(pool.mutex);
    if (pool.idle.empty()) pool.idle.push_back(curl_multi_init());
    multi_ = pool.idle.back();
    pool.idle.pop_back();
  }
  ~ConnectionLease() {
    const std::lock_guard lock(SharedPool().mutex);
    SharedPool().idle.push_back(multi_);
  }
  CURLM* Get() const { return multi_; }

 private:
  struct Pool {
    // Runs once, before the first handle is made, because SharedPool builds the pool on first use.
    Pool() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    std::mutex mutex;
    std::vector<CURLM*> idle;
  };
  static Pool& SharedPool() {
    // Never destroyed, so a transfer that ends during process exit can still return its handle.
    static auto* pool = new Pool;
    return *pool;
  }

  CURLM* multi_;
};

// One blocking exchange.
class Transfer {
 public:
  Transfer(const HttpRequest& request, const HttpSink& sink) : sink_(sink), easy_(curl_easy_init()) {
    Configure(request);
  }
  ~Transfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  // A limit of 0 seconds is none.
  HttpResponse Run(const std::stop_token& stop, float replySeconds, float readSeconds) {
    CURLM* multi = lease_.Get();
    // curl_multi_wakeup may be called from another thread. The callback is unregistered when Run
    // returns, before the lease passes the handle on.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    curl_multi_add_handle(multi, easy_);
    // Completion is tested before stop and silence, so a transfer that finishes in the same round
    // as a stop request keeps its result.
    for (int running = 1; response_.error.empty();) {
      if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK) {
        response_.error = curl_multi_strerror(code);
      } else if (running == 0) {
        ReadOutcome(multi);
        break;
      } else if (stop.stop_requested()) {
        response_.error = "The request was abandoned";
      } else if (IsSilentFor(response_.status == 0 ? replySeconds : readSeconds)) {
        // Status is 0 until a status line arrives, so replySeconds bounds the wait for the reply
        // and readSeconds each later gap. With 10 and 30, a server that sends nothing fails after
        // about 10 seconds, one that stalls midway after about 30.
        response_.error = kTimedOut;
      } else {
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
      }
    }
    // The multi handle goes back to the pool, so it must not keep this transfer's easy handle.
    curl_multi_remove_handle(multi, easy_);
    return std::move(response_);
  }

 private:
  // curl_easy_setopt is variadic and reads a fixed type for each option, hence the L suffixes and
  // the casts to long and curl_off_t.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  void Configure(const HttpRequest& request) {
    const bool isPost = request.method == HttpMethod::Post;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, isPost ? "http,https" : "http,https,file");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, std::string(RedirectSchemes(request.url)).c_str());
    Set(CURLOPT_FOLLOWLOCATION, isPost ? 0L : 1L);
    Set(CURLOPT_MAXREDIRS, 8L);
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    // Without this libcurl may use signals for time-outs, which does not suit a process with many
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request would wait for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, detail_);
    if (request.url.find("://127.0.0.1") != std::string::npos ||
        request.url.find("://localhost") != std::string::npos) {
      // A proxy set in the environment could not reach a server on this machine.
      Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    if (request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
    if (isPost) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // Unlike the other strings, this one is not copied by libcurl, so the request must outlive
      // the transfer. The explicit size lets the body hold null bytes.
      Set(CURLOPT_POSTFIELDS, request.body.data());
      // An empty value removes the header, which libcurl may add to larger posts and then wait for
      // the server's consent.
      headers_ = curl_slist_append(headers_, "Expect:");
    }
    if (request.rangeStart) Set(CURLOPT_RANGE, fmt::format("{}-", *request.rangeStart).c_str());
    for (const auto& [name, value] : request.headers) {
      headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers_);
  }

  bool IsSilentFor(float seconds) const {
    return seconds > 0 && RealClock::now() - lastHeard_ > std::chrono::duration<float>(seconds);
  }

  // An error that OnBody has set is kept, as it says more than libcurl's general write error.
  void ReadOutcome(CURLM* multi) {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &left);
    const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
    // The library's own words for a refused certificate name the reason: "self-signed certificate", "expired".
    if (code != CURLE_OK && response_.error.empty()) response_.error = *detail_ ? detail_ : curl_easy_strerror(code);
    response_.isUnverified = code == CURLE_PEER_FAILED_VERIFICATION;
    if (code == CURLE_OK && response_.status == 0) response_.status = 200;  // A file has no status line.
  }

  // Each status line starts the headers afresh, so after a redirect only the last reply's remain:
  // a 302 followed by a 200 leaves status 200 and no Location from the 302. Returning less than
  // size would fail the transfer.
  static size_t OnHeader(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    HttpResponse& response = transfer.response_;
    const std::string_view line(data, size);
    transfer.lastHeard_ = RealClock::now();
    if (line.starts_with("HTTP/")) {
      long status = 0;
      curl_easy_getinfo(transfer.easy_, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      response.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return size;
  }

  static size_t OnBody(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Nothing may unwind through the C library.
    try {
      const bool goOn = transfer.sink_(transfer.response_.status, {data, size});
      // Taken after the sink returns, so time spent in a slow sink does not count as the server's
      // silence.
      transfer.lastHeard_ = RealClock::now();
      if (goOn) return size;
      transfer.response_.error = "The transfer was stopped";
    } catch (const std::exception& error) {
      transfer.response_.error = error.what();
    }
    return CURL_WRITEFUNC_ERROR;
  }

  const HttpSink& sink_;
  // Destroyed after the destructor's body has cleaned up the easy handle, so the pool gets the
  // multi handle back last.
  ConnectionLease lease_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  char detail_[CURL_ERROR_SIZE] = {};
  HttpResponse response_;
  // Starts at construction, so the reply limit also covers name lookup and connecting.
  RealClock::time_point lastHeard_ = RealClock::now();
};

// A transfer on its own thread whose result the main thread picks up.
class ThreadedRequest : public WebRequest, public NetworkClient {
 public:
  explicit ThreadedRequest(HttpRequest request) : request_(std::move(request)) {
    // The AwaitedWork is made here on the calling thread, so the request counts as awaited even
    // before its thread starts.
    thread_ = PooledThread([this, awaited = std::make_unique<AwaitedWork>()](const std::stop_token& stop) mutable {
      std::string body;
      const HttpSink sink = [&body](int, std::string_view bytes) {
        return body.append(bytes).size() <= kLargestBodyInMemory;
      };
      // No limits here: Poll applies the time-out on the engine's clock.
      arrived_ = Transfer(request_, sink).Run(stop, 0, 0);
      arrived_.body = std::move(body);
      finishedRound_ = Network::ArrivalRound();
      // Set after the result and its round, because Poll reads both once it sees this flag. The
      // awaited work is released last, so whoever waits for quiet finds the result finished.
      finished_ = true;
      awaited.reset();
    });
  }

  // A finished result that still waits for its round can no longer time out, as the second branch
  // needs an unfinished one.
  bool Poll(float deltaSeconds) override {
    elapsed_ += deltaSeconds;
    if (finished_ && Network::IsHandedOver(finishedRound_)) {
      response_ = std::move(arrived_);
    } else if (!finished_ && request_.timeoutSeconds > 0 && elapsed_ >= request_.timeoutSeconds) {
      Abandon();
      response_.error = kTimedOut;
    } else {
      return true;
    }
    done_ = true;
    return false;
  }

  void Abandon() override { thread_ = {}; }

 private:
  const HttpRequest request_;
  // Written by the thread, while response_ is written by Poll alone, so callers never see a
  // half-filled response.
  HttpResponse arrived_;
  std::atomic<std::int64_t> finishedRound_ = 0;
  std::atomic<bool> finished_ = false;
  float elapsed_ = 0;
  // Declared last and so destroyed first, while the members that its work writes still exist.
  PooledThread thread_;
};

}  // namespace

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  return request;
}

HttpRequest HttpRequest::Head(std::string url, float timeoutSeconds) {
  HttpRequest request = Get(std::move(url), timeoutSeconds);
  request.method = HttpMethod::Head;
  return request;
}

// The fields {"a", "1 2"} and {"b", "x&y"} become "a=1%202&b=x%26y". libcurl labels a post as a
// URL-encoded form by default.
HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form, float timeoutSeconds) {
  HttpRequest request = Get(std::move(url), timeoutSeconds);
  request.method = HttpMethod::Post;
  for (const auto& [name, value] : form) {
    if (!request.body.empty()) request.body += '&';
    request.body += EscapeUrl(name) + '=' + EscapeUrl(value);
  }
  return request;
}

std::optional<std::string> HttpResponse::FindHeader(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The sizes are compared first, or a longer key that merely begins with the name would match.
    // The first of several equal headers wins.
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

std::optional<int64_t> HttpResponse::ContentLength() const {
  const std::string text = FindHeader("Content-Length").value_or("");
  // Stays -1 when the header is absent, not a number or too large, and so answers none, as does a
  // negative length.
  int64_t length = -1;
  std::from_chars(text.data(), text.data() + text.size(), length);
  return length >= 0 ? std::optional(length) : std::nullopt;
}

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
  auto running = std::make_shared<ThreadedRequest>(std::move(request));
  // The list holds only a weak pointer, so the caller's handle alone keeps the request alive.
  NetworkClient::Enlist(running);
  return running;
}

HttpResponse StreamHttp(const HttpRequest& request, float readTimeoutSeconds, const HttpSink& sink,
                        std::stop_token stop) {
  return Transfer(request, sink).Run(stop, request.timeoutSeconds, readTimeoutSeconds);
}

std::string_view RedirectSchemes(std::string_view url) {
  return ToLower(url.substr(0, url.find(':'))) == "https" ? "https" : "http,https";
}

std::string EscapeUrl(std::string_view text, std::string_view alsoKept) {
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // The range check keeps the locale from counting bytes above 0x7F as letters: "é" in UTF-8
    // becomes "%C3%A9".
    const bool unreserved = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != text.npos;
    if (unreserved || alsoKept.find(letter) != text.npos) {
      escaped += letter;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

}  // namespace velkars
