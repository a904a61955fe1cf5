#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/device/JavaBridge.h"

namespace velkars::standin {

// Answers in place of the app's activity and the three SDKs. It installs itself in every program that links it.
// The settings under "device" script it; docs/account.md lists them.
class JavaStandIn : public JavaRuntime {
 public:
  static JavaStandIn& Instance();

  JavaValue Call(JavaTarget target, const std::string& className, const std::string& method,
                 const JavaArguments& arguments) override;

  // What a publisher's SDK reports once its own sign-in screen has been passed.
  void SignIn();
  void WatchTitleScreen();
  // The store has taken the money; the purchase stays on the device until "ClearPayInfo". Answers its record.
  static Json KeepPurchase(const std::string& productId, const std::string& orderId);
  static Json UnfinishedPurchases();

  // Every call so far, as "method(argument,argument)".
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  enum class Publisher { None, Dorvdorv, ZN };

  JavaValue CallActivity(const std::string& method, const JavaArguments& arguments);
  JavaValue CallPublisher(const std::string& method, const JavaArguments& arguments);
  void PostAsPublisher(std::string_view type, const Json& data) const;

  Publisher publisher_ = Publisher::None;
  std::vector<std::string> calls_;
  bool sawTitleScreen_ = false;
};

}  // namespace velkars::standin
