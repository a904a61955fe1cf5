#include "inventory/KnapsackSceneMed.h"

#include "app/Game.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

void ShowGains(const Notification& note) {
  PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1), [] {
    KnapsackSceneMed::ItemListOutdated()(KnapsackSceneMed::Scroll::Keep);
  });
}

}  // namespace

REGISTER_MEDIATOR(KnapsackSceneMed);

KnapsackSceneMed::KnapsackSceneMed() : GameMediator("KnapsackSceneMed") {
  OnReply("UseItemCallBack", &KnapsackSceneMed::OnUsed);
  OnReply("UpEquipmentCallBack", &KnapsackSceneMed::OnComposed);
}

Hook<KnapsackSceneMed::Scroll>& KnapsackSceneMed::ItemListOutdated() {
  static Hook<Scroll> hook;
  return hook;
}

void KnapsackSceneMed::OnUsed(const Notification& note) {
  TopBarManager::Instance().UpdateTopBar();
  if (note.Succeeded()) return ShowGains(note);
  ShowRequestError(note.Code(), [] { ItemListOutdated()(Scroll::ToTop); });
}

void KnapsackSceneMed::OnComposed(const Notification& note) {
  if (note.Succeeded()) return ShowGains(note);
  if (note.Code() == "101" || note.Code() == "102") {
    ShowMessage(CodeText("76"), CodeText(note.Code() == "101" ? "77" : "78"));
  } else {
    ShowRequestError(note.Code());
  }
  ItemListOutdated()(Scroll::ToTop);
}

}  // namespace velkars
