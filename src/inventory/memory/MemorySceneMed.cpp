#include "app/Game.h"
#include "app/GameMediator.h"
#include "inventory/memory/MemoryPanelController.h"
#include "inventory/memory/MemorySceneController.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

constexpr char kMemorySceneScene[] = "MemoryScene";

bool MemorySceneInScene() { return OrvSceneManager::NowScene() == kMemorySceneScene; }

// Opens the recycling scene for decomposing (0) or exchanging (1), and answers its sales and locks.
class MemorySceneMed : public GameMediator {
 public:
  MemorySceneMed() : GameMediator("MemorySceneMed") {
    OnReply("InMemoryScene", [this](const Notification& note) {
      root_ = RootOf<MemorySceneController>(note);
      root_->Init(OpenType);
    });
    OnReplyIn<MemorySceneController>("LockItemCallBack",
                                     [this](MemorySceneController&, const Notification& note) { OnLocked(note); });
    OnReplyWhile("SellitemCallBack", MemorySceneInScene, [this](const Notification& note) { OnSold(note); });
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
  void OnLocked(const Notification& note) {
    if (note.Count() == 0) return;
    if (!note.Succeeded()) return ShowMessage(CodeText("82"), CodeText("82"));
    if (!CurrItemSimpleBox || !CurrTempItem) return;
    CurrTempItem->isLock = !CurrTempItem->isLock;
    if (root_) root_->Panel()->OnLockChanged();
  }

  // A sale in the inventory is the inventory's to show.
  void OnSold(const Notification& note) {
    GameManager::Instance->EndBlurEffect();
    if (root_) root_->Init(OpenType);
    if (note.Count() > 0 && !note.Succeeded()) ShowRefusal(note.Code());
  }

  Ref<MemorySceneController> root_;
  Ref<ItemSimpleBox> CurrItemSimpleBox;
  TempItem* CurrTempItem = nullptr;
  int OpenType = 0;
};

}  // namespace

REGISTER_MEDIATOR(MemorySceneMed);

}  // namespace velkars
