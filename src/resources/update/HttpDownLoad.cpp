/*
 * Downloads a file on a pooled thread and resumes from whatever an earlier attempt left on disk.
 * DownLoad starts the thread, Transfer asks for the size, fetches the missing bytes and checks the
 * digest, and one of the two callbacks then reports the outcome. The progress and done flags are
 * atomic because other threads read them meanwhile.
 */
#include "resources/update/HttpDownLoad.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/Crypto.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"

namespace velkars {
namespace {

constexpr float kHeadTimeoutSeconds = 100;
constexpr int kWholeFile = 200;
constexpr int kRestOfFile = 206;

// The temporary file. It is unbuffered, so that whatever has arrived survives a killed process.
class PartialFile {
 public:
  // Append mode creates a missing file and writes at its current end, so after Empty the next
  // block lands at byte 0.
  explicit PartialFile(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "abe"), std::fclose) {
    Check(file_ != nullptr);
    std::setbuf(file_.get(), nullptr);
    size_ = Files::Size(path);
  }

  int64_t Size() const { return size_; }
  void Append(std::string_view bytes) {
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size());
    size_ += std::ssize(bytes);
  }
  void Empty() {
    Check(ftruncate(fileno(file_.get()), 0) == 0);
    size_ = 0;
  }
  // The updater syncs the file before its proof list vouches for it; started now, that sync finds little to do.
  void StartWriteBack() { Files::StartWriteBack(fileno(file_.get())); }

 private:
  // Reads `errno`, so it must directly follow the call it judges.
  void Check(bool succeeded) const {
    if (!succeeded) Fail("{}: {}", path_, std::generic_category().message(errno));
  }

  std::string path_;
  std::unique_ptr<FILE, int (*)(FILE*)> file_;
  int64_t size_ = 0;
};

}  // namespace

// A failed request and an answer without a length both give -1.
int64_t HttpDownLoad::GetLength(const std::string& url, std::stop_token stop) {
  const HttpResponse response =
      StreamHttp(HttpRequest::Head(url, kHeadTimeoutSeconds), kHeadTimeoutSeconds, [](auto...) { return true; }, stop);
  return response.Succeeded() ? response.ContentLength().value_or(-1) : -1;
}

void HttpDownLoad::DownLoad(std::string url, std::string savePath, std::string fileName, std::string md5,
                            std::function<void()> callBack, std::function<void()> errorCallBack) {
  // The old thread is dropped before the flags are reset, so that an earlier transfer cannot write
  // its progress over the new one's.
  thread_ = {};
  progress_ = 0;
  isDone_ = false;
  const std::string path = Files::Join(savePath, TemporaryName(fileName, md5));
  thread_ = PooledThread([=, this, awaited = std::make_unique<AwaitedWork>()](std::stop_token stop) mutable {
    // Stays false when Transfer throws, which leads to `errorCallBack`.
    bool succeeded = false;
    Guard("Downloading " + url, [&] { succeeded = Transfer(url, path, md5, stop); });
    isDone_ = true;
    Guard("Ending a download", succeeded ? callBack : errorCallBack);
    awaited.reset();
  });
}

bool HttpDownLoad::Transfer(const std::string& url, const std::string& path, const std::string& md5,
                            std::stop_token stop) {
  Files::MakeDirectories(Files::Parent(path));
  PartialFile file(path);
  const int64_t size = GetLength(url, stop);
  if (size < 0) return false;

  // A file that already has the full length skips the request and goes straight to the digest.
  // With 300 of 1000 bytes present, the request starts at byte 300, and a first block of 100
  // brings the progress to 0.4.
  if (file.Size() < size) {
    HttpRequest request = HttpRequest::Get(url, TimeOutWait / 1000.0f);
    request.rangeStart = file.Size();
    bool isFirstBlock = true;
    const HttpSink sink = [&](int status, std::string_view bytes) {
      if (status != kWholeFile && status != kRestOfFile) Fail("HTTP status {}", status);
      // A server that ignores the range starts again from the first byte.
      if (std::exchange(isFirstBlock, false) && status == kWholeFile) file.Empty();
      // Checked before writing, so an oversized answer never makes the file longer than the stated
      // size.
      if (file.Size() + std::ssize(bytes) > size) Fail("more than the stated {} bytes", size);
      file.Append(bytes);
      progress_ = static_cast<float>(file.Size()) / static_cast<float>(size);
      return !stop.stop_requested();
    };
    const HttpResponse response = StreamHttp(request, ReadWriteTimeOut / 1000.0f, sink, stop);
    // What has arrived stays on disk for the next attempt.
    if (stop.stop_requested()) return false;
    if (response.IsNetworkError()) Fail("{}", response.error);
    // Counted in bytes: as a float, the fraction of a large file reads 1 a little early.
    if (file.Size() < size) return false;
  }

  progress_ = 1;
  file.StartWriteBack();
  const bool matches = Crypto::Md5OfFile(path) == ToLower(md5);
  // A full-length file with wrong content has to go, or the next attempt would skip the transfer
  // and fail on the same bytes again.
  if (!matches) Files::Remove(path);
  return matches;
}

}  // namespace velkars
