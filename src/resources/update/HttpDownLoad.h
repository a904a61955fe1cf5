#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "engine/core/PooledThread.h"

namespace velkars {

// Downloads one file on another thread into "<fileName>_<md5>", going on from the bytes already there.
class HttpDownLoad {
 public:
  static constexpr int ReadWriteTimeOut = 2000;
  static constexpr int TimeOutWait = 5000;

  static std::string TemporaryName(const std::string& fileName, const std::string& md5) { return fileName + "_" + md5; }
  // The size that the server states, or -1. Blocks.
  static int64_t GetLength(const std::string& url, std::stop_token stop = {});

  // Exactly one of the actions runs, on the download thread. Success means that the digest matches.
  void DownLoad(std::string url, std::string savePath, std::string fileName, std::string md5,
                std::function<void()> callBack, std::function<void()> errorCallBack);
  // Asks the transfer to stop. Destruction also waits until it has.
  void Close() { thread_.request_stop(); }

  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }

 private:
  bool Transfer(const std::string& url, const std::string& path, const std::string& md5, std::stop_token stop);

  std::atomic<float> progress_ = 0;
  std::atomic<bool> isDone_ = false;
  PooledThread thread_;
};

}  // namespace velkars
