#pragma once

#include <string>

#include "app/ApplicationFacade.h"
#include "app/net/NetCallBack.h"
#include "app/net/SornForm.h"
#include "engine/core/Json.h"
#include "model/GameMainModel.h"

namespace velkars {

// One request. Execute calls Post; OnSuccess writes the reply into the model. Whatever the code, the reply
// notification follows, with the code and then every value that was handed to Carry.
class RequestCommand : public Command, public NetCallBack {
 public:
  void Run(const Notification& notification) final;
  void updateData(const std::string& code, const Json& reply) override;
  void Answered() final;
  // The notification that started the request, for reading its values again when the reply is there.
  const Notification& Request() const { return request_; }

 protected:
  // A path without "VelkarsLogin/" or "VelkarsServer/" in front goes to the game server.
  void PostForm(std::string_view path, SornForm form, std::string_view replyName);
  void Post(std::string_view path, std::initializer_list<std::pair<std::string_view, Value>> fields,
            std::string_view replyName);

  virtual void OnSuccess(const Json& /*reply*/) {}
  virtual void OnFailure(const std::string& /*code*/, const Json& /*reply*/) {}
  // For OnSuccess and OnFailure.
  void Carry(Value value);
  void ReplyAs(std::string_view replyName) { replyName_ = replyName; }

 private:
  Notification request_{""};
  std::string replyName_;
  Body replyBody_;
};

}  // namespace velkars
