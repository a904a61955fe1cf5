#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace velkars {

class Json;
struct Shop;

// What the bridges of all channels do alike.
namespace Sdk {

// The success code of the two publishers' messages.
inline constexpr int kSuccess = 10010;

bool IsInPassScene();
// The notification, or in the pass scene its twin.
std::string InScene(std::string_view name);
void Order(std::string_view request, const std::shared_ptr<Shop>& shop);
void ReportIosVersion(const Json& data);
void EndWait();
// Nothing happens before the game has started.
void LogOutOfGame(bool logOutOfSdk);

}  // namespace Sdk

// Base of the publishers' listeners: sends the player to the system's settings for the storage permission.
class PublisherListener : public Component {
 protected:
  void AskForStoragePermission();
  void OnFocus(bool focused) override;

  virtual void GoToAppSetting() = 0;
  virtual void CheckStoragePermission() = 0;

 private:
  bool settingBackRefresh = false;
};

}  // namespace velkars
