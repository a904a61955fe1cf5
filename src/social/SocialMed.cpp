/*
 * Ties the chat room to the home scene and passes a new nickname on to the profile and the top
 * bar.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "social/chat/CharRoom.h"
#include "social/profile/PlayerInfoController.h"

namespace velkars {

namespace {

// Joins the chat on each arrival at home, and answers a change of name.
class SocialMed : public GameMediator {
 public:
  SocialMed() : GameMediator("SocialMed") {
    On("InMainScene", [](const Notification&) {
      if (!CharRoom::Shared()->IsConnected()) CharRoom::Shared()->ConnectServer();
      // Runs also when the connection already stands, so that home gets the lines gathered
      // meanwhile.
      CharRoom::Shared()->Rebuild();
    });
    OnReply("ChangeNickCallBack", &SocialMed::OnRenamed);
  }

 private:
  void OnRenamed(const Notification& note) {
    if (!note.Succeeded()) {
      // The reply's text is a key into the ChangeName table; a key without an entry there goes to
      // the general refusal instead.
      const std::string reason = ResMgr::GetStringTable("ChangeName", note.Text());
      if (reason.empty()) return ShowRefusal(note.Text());
      return ShowMessage(ResMgr::GetStringTable("ChangeName", "00"), reason);
    }
    PlayerInfoController::Shared()->OnChangeNickname();
    TopBarManager::Instance().OnChangeName();
  }
};

}  // namespace

REGISTER_MEDIATOR(SocialMed);

}  // namespace velkars
