#pragma once

#include <string>

namespace velkars {

class Json;

// Receives the reply to a request.
class NetCallBack {
 public:
  virtual ~NetCallBack() = default;
  // The reply is null for a code that the client made up: a failed refresh, or a form that could not be sent.
  // What this throws counts as an unreadable reply.
  virtual void updateData(const std::string& code, const Json& reply) = 0;
  // After updateData has returned.
  virtual void Answered() {}
};

}  // namespace velkars
