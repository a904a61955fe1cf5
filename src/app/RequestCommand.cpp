/*
 * Turns a notification into a server request and the answer into a reply notification. Run stores
 * the notification for Execute, PostForm hands this command to NetFunc as the callback, and
 * updateData lets the subclass handle the answer before the reply goes out. Request, reply name
 * and reply body are members, so one command object serves one request at a time.
 */
#include "app/RequestCommand.h"

#include "app/NotificationHandler.h"
#include "app/StateChanged.h"
#include "app/net/NetFunc.h"
#include "engine/core/Error.h"

namespace velkars {

void RequestCommand::Run(const Notification& notification) {
  request_ = notification;
  Execute(request_);
}

// The callback pointer shares ownership of the whole command, which must therefore itself be held
// by a shared_ptr; it keeps the command alive while the request runs.
void RequestCommand::PostForm(std::string_view path, SornForm form, std::string_view replyName) {
  replyName_ = replyName;
  NetFunc::Instance().link(fmt::format("{}{}", path.starts_with("Velkars") ? "" : "VelkarsServer/", path),
                           std::move(form), std::shared_ptr<NetCallBack>(shared_from_this(), this));
}

void RequestCommand::Post(std::string_view path, std::initializer_list<std::pair<std::string_view, Value>> fields,
                          std::string_view replyName) {
  SornForm form;
  for (const auto& [key, value] : fields) {
    if (!value.FindText()) Fail("field \"{}\" of {} is no text or number", key, path);
    form.AddField(key, *value.FindText());
  }
  PostForm(path, std::move(form), replyName);
}

void RequestCommand::updateData(const std::string& code, const Json& reply) {
  // The code goes in first, so values from Carry follow from index 1.
  replyBody_ = Body{code};
  if (code == "1") {
    OnSuccess(reply);
  } else {
    OnFailure(code, reply);
  }
  SendNotification(replyName_, std::move(replyBody_));
  StateChanged.Emit();
}

void RequestCommand::Answered() { NotificationHandler::ReplyDelivered(request_.Name(), replyName_); }

void RequestCommand::Carry(Value value) { replyBody_.Append(std::move(value)); }

}  // namespace velkars
