#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace velkars {

class Notification;

// A call from the frame up to whichever features have joined it. Lower orders run first.
template <class... Arguments>
class Hook {
 public:
  using Function = std::function<void(Arguments...)>;

  // Answers true, so that a file can register itself: `const bool kHooked = Hooks().CloseAll.Add(20, Reset);`
  bool Add(int order, Function function) {
    functions_.emplace(order, std::move(function));
    return true;
  }
  bool Add(Function function) { return Add(0, std::move(function)); }
  bool IsEmpty() const { return functions_.empty(); }

  void operator()(Arguments... arguments) const {
    for (const auto& [order, function] : functions_) Guard("hook", [&] { function(arguments...); });
  }

 private:
  std::multimap<int, Function> functions_;
};

// The buttons of the top bar's home module, which the home panel answers.
enum class HomeMenu { FullScreen, Switch, Settings, Announce, Mail, Background };

// The order in which features tidy up when the session ends.
namespace CloseOrder {
inline constexpr int kPopups = 0, kStory = 10, kQuickPurchase = 20, kTutorial = 30, kChat = 40, kHelpSlides = 50;
}

// Every call that the frame makes into features.
struct GameHooks {
  Hook<> CloseAll;
  Hook<> StaticDataLoaded;
  Hook<> UserStateLoaded;    // After a login, once the account's dolls and items are in the model.
  Hook<> NetworkErrorShown;  // Purchase masks come down here.
  Hook<> QueueCancelled;
  Hook<> TestServerEntered;  // The login server has reported its test state.
  Hook<> MaintenanceShown;
  Hook<const std::string&> SceneRequested;  // With the next scene, while the old one is still current.
  Hook<const std::string&> SceneLeft;       // With the old scene, before its roots are hidden.
  Hook<const std::string&> SceneReentered;  // From the cache, on a forward change, before its arrival is sent.
  // After each refresh reply, with the stages whose mop-up has ended.
  Hook<const std::vector<std::string>&> PlayerDataRefreshed;
  Hook<> DayTurned;  // The server's day has turned at 05:00 and the refresh after it has come.
  Hook<> OpenPlayerInfo;
  Hook<> FriendsRefreshed;  // The relations and gifts have come again.
  Hook<const std::string&> ShowHelp;
  Hook<bool> TutorialDrawExplanation;  // The tutorial opens (true) or closes the church's explanation of a draw.
  Hook<HomeMenu> HomeMenuTapped;

  // Offered each queued notification first; true means that it has been dealt with.
  std::function<bool(const Notification&)> InterceptQueued;
  std::function<bool(const std::string& code)> Jump;
};

GameHooks& Hooks();

}  // namespace velkars
