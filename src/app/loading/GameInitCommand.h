#pragma once

#include <string>
#include <vector>

#include "app/net/NetCallBack.h"
#include "engine/mvc/Facade.h"

namespace velkars {

// The first request of a run: checks the app's version, learns the download bases and starts the updater.
class GameInitCommand : public Command, public NetCallBack {
 public:
  // The download bases, and the one that features fetch pictures from.
  static inline std::vector<std::string> OSSURL;
  static inline int OSSINDEX = 0;

  // A remote version that is not four parts ending in a number sets no limit.
  static bool IsAppCurrent(std::string_view localVersion, std::string_view remoteVersion);

  void Execute(const Notification&) override { ReGetDownList(); }
  void updateData(const std::string& code, const Json& reply) override;

 private:
  std::shared_ptr<GameInitCommand> Self();
  void ReGetDownList();
  void ReGet();
  void StartUpdater(const std::vector<std::string>& bases, const std::string& listDigest);
  void OfferRetry(const std::string& title, const std::string& content);
};

}  // namespace velkars
