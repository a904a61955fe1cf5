#include "app/GameMediator.h"
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"

namespace velkars {

namespace {

// The refusals that have a text of their own, under consecutive keys.
constexpr int kFirstRefusal = 101, kLastRefusal = 110, kFirstRefusalText = 388;

class GetGiftCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("common/getGiftReward", {{"gc", note.Text()}}, "GetGiftBack");
  }
};

// Tells the player what became of a gift code.
class GiftCodeMed : public GameMediator {
 public:
  GiftCodeMed() : GameMediator("GiftCodeMed") { OnReply("GetGiftBack", ShowResult); }

 private:
  static void ShowResult(const Notification& note) {
    if (note.Succeeded()) return ShowMessage(CodeText("377"), CodeText("378"));
    // Codes are matched as written: "0105" is not "105".
    const int code = TryParseInt(note.Text()).value_or(0);
    const bool hasText = code >= kFirstRefusal && code <= kLastRefusal && std::to_string(code) == note.Text();
    ShowMessage(CodeText("379"), hasText ? CodeText(std::to_string(kFirstRefusalText + code - kFirstRefusal))
                                         : CodeText("1") + note.Text());
  }
};

}  // namespace

REGISTER_COMMAND("GetGift", GetGiftCommand);
REGISTER_MEDIATOR(GiftCodeMed);

}  // namespace velkars
