/*
 * Links the room's diary requests to the model and the bookshelf. GetUserMyroomDiarys posts the
 * request, stores the states from a good reply, and the mediator then opens the shelf on the
 * callback notification. The new-mark command works the same way but opens nothing.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/RequestCommand.h"
#include "archive/myroom/BookShelfView.h"
#include "archive/myroom/MyRoomSceneController.h"
#include "model/dorm/MyroomDataProxy.h"

namespace velkars {
namespace {

// Only a lost login is worth telling: the bookshelf opens with the states it holds whatever the code.
constexpr char kLoggedOut[] = "501";

class GetUserMyroomDiarysCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("myroom/getUserMyroomDiarys", {}, "GetUserMyroomDiarysCallBack"); }
  void OnSuccess(const Json& reply) override {
    // A reply without diaries stores an empty array, so SetUserMyroomDiary gets a list either way.
    Model().MyroomData()->SetUserMyroomDiary(reply.FindFilled("usermyroomdiarys") ? reply["usermyroomdiarys"]
                                                                                  : Json::Array());
  }
};
REGISTER_COMMAND("GetUserMyroomDiarys", GetUserMyroomDiarysCommand);

class UpdateMyroomDiaryNewSignCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Kept in a member because the reply is not read for the id: OnSuccess marks the diary that
    // was asked for.
    id = note.Int();
    Post("myroom/updateNewSign", {{"i", std::to_string(id)}}, "UpdateMyroomDiaryNewSignCallBack");
  }
  void OnSuccess(const Json&) override { Model().MyroomData()->SetOne(id); }

  int id = 0;
};
REGISTER_COMMAND("UpdateMyroomDiaryNewSign", UpdateMyroomDiaryNewSignCommand);

class MyRoomSceneMed : public GameMediator {
 public:
  MyRoomSceneMed() : GameMediator("MyRoomSceneMed") {
    OnReply("InMyRoomScene");
    OnReply("GetUserMyroomDiarysCallBack", [this](const Notification& note) {
      if (note.Code() == kLoggedOut) ShowRefusal(note.Code());
      // The player may have left the room before the reply came; then there is no root and nothing
      // opens.
      if (auto* root = Shown<MyRoomSceneController>()) root->LoadPanel(BookShelfView::kName);
    });
    OnReply("UpdateMyroomDiaryNewSignCallBack");
  }
};
REGISTER_MEDIATOR(MyRoomSceneMed);

}  // namespace
}  // namespace velkars
