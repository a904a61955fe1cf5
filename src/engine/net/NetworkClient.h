#pragma once

#include <memory>

namespace velkars {

// Something open that Network::Update serves, for as long as somebody else keeps it alive.
class NetworkClient {
 public:
  static void Enlist(std::weak_ptr<NetworkClient> client);
  virtual ~NetworkClient() = default;

  // Hands over what its thread has received; answers false when it has ended.
  virtual bool Poll(float deltaSeconds) = 0;
  virtual void Abandon() = 0;
};

}  // namespace velkars
