#include "app/Game.h"
#include "app/GameMediator.h"
#include "inventory/memory/MemoryPanelController.h"
#include "inventory/memory/MemorySceneController.h"

namespace velkars {
namespace {

// Opens the recycling scene for decomposing (0) or exchanging (1), and answers its sales and locks.
class MemorySceneMed : public GameMediator {
 public:
  MemorySceneMed() : GameMediator("MemorySceneMed") {
    OnReply("InMemoryScene", [this](const Notification& note) { RootOf<MemorySceneController>(note)->Init(OpenType); });
    OnReplyIn<MemorySceneController>(
        "LockItemCallBack", [](MemorySceneController& root, const Notification& note) { OnLocked(root, note); });
    OnReplyIn<MemorySceneController>(
        "SellitemCallBack", [this](MemorySceneController& root, const Notification& note) { OnSold(root, note); });
    OnReply("ChangeToMemoryScene", [this](const Notification& note) {
      if (note.Count() > 0) OpenType = note.Int(0);
      NotificationHandler::Send("ChangeMemoryScene");
    });
  }

 private:
  // Another scene's locks are its own.
  static void OnLocked(MemorySceneController& root, const Notification& note) {
    if (note.Count() == 0) return;
    root.Panel()->OnLocked(note.Succeeded());
    if (!note.Succeeded()) ShowMessage(CodeText("82"), CodeText("82"));
  }

  // A sale in the inventory is the inventory's to show.
  void OnSold(MemorySceneController& root, const Notification& note) {
    GameManager::Instance->EndBlurEffect();
    root.Init(OpenType);
    if (note.Count() > 0 && !note.Succeeded()) ShowRefusal(note.Code());
  }

  int OpenType = 0;
};

}  // namespace

REGISTER_MEDIATOR(MemorySceneMed);

}  // namespace velkars
