/*
 * Lists dolls in a popup and shows the details of the one clicked. OpenView clones a slot for each
 * id and presents the window; OnCharDetail then fills the detail area and fades it in.
 */
#include "campaign/stage/CharDropDetail.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "campaign/map/MapPanel.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(CharDropDetail);
REGISTER_COMPONENT(CharDropDetailCard);

void CharDropDetail::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, DropContent, CharCard, DetailRoot, SRectDrop, TxtName, TxtDesc, TxtNowCount);
  BIND(bind, DetailCard, CloseView);
}

void CharDropDetail::OpenView(const std::vector<std::string>& dollIds, const std::vector<std::string>& raisedRateIds) {
  // Hides the details left from an earlier opening until a doll is clicked.
  DetailRoot->SetActive(false);
  DropContent->DestroyChildren();
  for (const std::string& dollId : dollIds) {
    Node* slot = CharCard->Clone(DropContent);
    slot->SetName(dollId);
    slot->SetActive(true);
    // The count serves as a yes or no: the mark shows if the id is among the raised ones.
    slot->Require("DropUp")->SetActive(std::ranges::count(raisedRateIds, dollId));
    auto* card = slot->Require("Card")->Require<ItemSmallBox>();
    card->SetDoll(dollId);
    card->SetCount(0);
    // The id is copied, because the caller's list may be gone by the time of the click.
    card->BtnCard->Clicked.Connect(this, [this, dollId] { OnCharDetail(dollId); });
  }
  Present({this, &CharDropDetail::CloseView});
  SRectDrop->ScrollToStart();
}

void CharDropDetail::OnCharDetail(const std::string& dollId) {
  const Doll& doll = Model().DollData()->getDolls(dollId);
  const Arms& arms = Model().DollData()->RequireArms(doll.BaseArmsID);
  const Item* pieces = Model().ItemData()->GetItem(doll.PieceItemid);
  DetailCard->SetData(dollId);
  TxtName->SetText(arms.ArmsName);
  // A doll whose piece item is not found shows 0.
  TxtNowCount->SetNumber(pieces ? pieces->NowNum : 0);
  TxtDesc->SetText(KeltoHelper::ReplaceSpaceAndSlash(doll.CharDecDrop));
  FadeIn(DetailRoot);
}

}  // namespace velkars
