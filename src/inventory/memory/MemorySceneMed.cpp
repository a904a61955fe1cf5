#include "app/Game.h"
#include "app/GameMediator.h"
#include "inventory/memory/MemoryPanelController.h"
#include "inventory/memory/MemorySceneController.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

// Opens the recycling scene for decomposing (0) or exchanging (1), and answers its sales and locks.
class MemorySceneMed : public GameMediator {
 public:
  MemorySceneMed() : GameMediator("MemorySceneMed") {
    OnReply("InMemoryScene", [this](const Notification& note) { RootOf<MemorySceneController>(note)->Init(OpenType); });
    OnReplyIn<MemorySceneController>(
        "LockItemCallBack", [this](MemorySceneController& root, const Notification& note) { OnLocked(root, note); });
    OnReplyIn<MemorySceneController>(
        "SellitemCallBack", [this](MemorySceneController& root, const Notification& note) { OnSold(root, note); });
    OnReply("MemorySceneLockItem", [this](const Notification& note) {
      ItemSimpleBox* const* card = note.Find<ItemSimpleBox*>(0);
      TempItem* const* entry = note.Find<TempItem*>(1);
      CurrItemSimpleBox = card ? *card : nullptr;
      CurrTempItem = entry ? *entry : nullptr;
      NotificationHandler::Send("LockItem", {note.Text(2), note.Int(3)});
    });
    OnReply("ChangeToMemoryScene", [this](const Notification& note) {
      if (note.Count() > 0) OpenType = note.Int(0);
      NotificationHandler::Send("ChangeMemoryScene");
    });
  }

 private:
  // Another scene's locks are its own.
  void OnLocked(MemorySceneController& root, const Notification& note) {
    if (note.Count() == 0) return;
    if (!note.Succeeded()) return ShowMessage(CodeText("82"), CodeText("82"));
    if (!CurrItemSimpleBox || !CurrTempItem) return;
    CurrTempItem->isLock = !CurrTempItem->isLock;
    root.Panel()->OnLockChanged();
  }

  // A sale in the inventory is the inventory's to show.
  void OnSold(MemorySceneController& root, const Notification& note) {
    GameManager::Instance->EndBlurEffect();
    root.Init(OpenType);
    if (note.Count() > 0 && !note.Succeeded()) ShowRefusal(note.Code());
  }

  Ref<ItemSimpleBox> CurrItemSimpleBox;
  TempItem* CurrTempItem = nullptr;
  int OpenType = 0;
};

}  // namespace

REGISTER_MEDIATOR(MemorySceneMed);

}  // namespace velkars
