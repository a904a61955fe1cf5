/*
 * Shows one mail in a dialog and sends the requests to claim or delete it. Both dialogs prepare
 * the body text in LoadPanel and pass it to Open, which starts the blur, fills in the texts and
 * fades in. Answers come back through the mail scene's mediator, which calls GotItem after a claim
 * and goes back a panel after a deletion. OnPanelClose then lets go of the mail, fades out and
 * ends the blur.
 */
#include "social/mail/MailDialogs.h"

#include "app/Game.h"
#include "social/mail/MailListView.h"
#include "social/mail/MailSceneController.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr float kFadeSeconds = 0.3f, kTypeSeconds = 0.5f, kRewardScale = 0.8f;

// The card setters of the seven resource slots, in their order.
constexpr Currency kSlots[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond,   Currency::IntenCoin,
                               Currency::BuildCoin, Currency::Token, Currency::TokenMoney};

}  // namespace

REGISTER_COMPONENT(MailDialogController);
REGISTER_COMPONENT(MailDialogAltController);

void MailDialogBase::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RootCG, TxtMailTitle, TxtMailContent, TxtSender, ContentScroll, OnBtnClose, OnBtnDeleteClick);
}

void MailDialogBase::Open(std::shared_ptr<Email> mail, std::string body) {
  SetVisible(true);
  GameManager::Instance->StartBlurEffect();
  maildata = std::move(mail);
  TxtMailContent->SetText("");
  TxtMailTitle->SetText(maildata->title);
  TxtSender->SetText(MailCard::SenderLine(*maildata));
  ContentScroll->ScrollToStart();
  // A fade-out may still be running from the last close; left alive, its end would hide the dialog
  // that is opening.
  Tween::KillAll(RootCG.Get());
  // The body moves into the callback because the typing starts only after this call has returned.
  Tween::Fade(RootCG, 1, kFadeSeconds).OnComplete(this, [this, body = std::move(body)] {
    Tween::Type(TxtMailContent, body, kTypeSeconds);
    ReportLoaded();
  });
}

void MailDialogBase::OnPanelClose() {
  if (!blurOutlivesFade_) GameManager::Instance->EndBlurEffect();
  // Typing still under way is finished before the text is cleared, or it would go on writing into
  // the emptied field.
  Tween::CompleteAll(TxtMailContent.Get());
  maildata.reset();
  TxtMailTitle->SetText("");
  TxtMailContent->SetText("");
  TxtSender->SetText("");
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 0, kFadeSeconds).OnComplete(this, [this] {
    SetVisible(false);
    if (blurOutlivesFade_) GameManager::Instance->EndBlurEffect();
    // The panel counts as closing until the fade has ended, not just until this method returns.
    isClosing = false;
  });
}

void MailDialogBase::OnBtnClose() { PanelManager::Instance().PanelBack(); }

void MailDialogBase::OnBtnDeleteClick() {
  ShowConfirm(CodeText("K022"), CodeText("K010"), Owned([this] { OnDeleteMail(); }));
}

void MailDialogBase::OnDeleteMail() {
  // The confirm box can be answered after the dialog has let go of its mail; nothing is sent then.
  if (maildata) NotificationHandler::Send("EmailDelSingle", {maildata});
}

void MailDialogController::LoadPanel(std::shared_ptr<Email> mail) {
  // Copied in a step of its own: within one call, the move of the pointer could come before the
  // read of the description.
  std::string body = mail->description;
  Open(std::move(mail), std::move(body));
}

void MailDialogAltController::Bind(Binder& bind) {
  MailDialogBase::Bind(bind);
  BIND(bind, Content, ItemObj, BtnDelete, BtnGet, ItemScroll, OnBtnGet);
}

void MailDialogAltController::LoadPanel(std::shared_ptr<Email> shown) {
  const Email& mail = *shown;
  // Words keep together where the body wraps.
  std::string body = mail.description;
  // The no-break space takes two bytes in UTF-8, neither of them a plain space, so searching again
  // from the same place moves on. In "a b c" the first hit is at 1 and the next, after the text
  // has grown by a byte, at 4.
  for (size_t at = body.find(' '); at != std::string::npos; at = body.find(' ', at)) body.replace(at, 1, "\u00A0");
  const bool isClaimed = mail.useFlag == 1;
  // Just one of the two buttons takes taps: a mail can be deleted once its rewards are claimed,
  // and claimed only before.
  BtnDelete->SetInteractable(isClaimed);
  BtnGet->SetInteractable(!isClaimed);
  Open(std::move(shown), std::move(body));
  // Comes after Open, which sets the maildata that the cards are read from.
  LoadItemCards();
  ItemScroll->ScrollToStart();
}

void MailDialogAltController::LoadItemCards() {
  // The dialog is used again for other mails, so the cards of the last one go first.
  Content->DestroyChildren();
  auto make = [this] {
    auto* card = ItemObj.Instantiate<ItemSmallBox>(Content);
    card->GetNode()->SetLocalScale(kRewardScale);
    return card;
  };
  for (size_t slot = 0; slot < std::size(kSlots); ++slot) {
    // Empty slots get no card. The at() call throws if priceReward has fewer entries than kSlots.
    if (maildata->priceReward.at(slot) == 0) continue;
    ItemSmallBox* card = make();
    card->SetCurrency(kSlots[slot], maildata->priceReward.at(slot));
    card->DescribeOnTap();
  }
  for (const auto& [itemId, count] : maildata->itemReward) {
    ItemSmallBox* card = make();
    card->GetNode()->SetName(itemId);
    card->SetItemData(itemId);
    card->SetCount(count);
    card->DescribeOnTap();
  }
  if (maildata->HasDoll()) {
    ItemSmallBox* card = make();
    card->GetNode()->SetName(maildata->charid);
    card->SetDoll(maildata->charid);
    card->SetCount(0);
    card->DescribeOnTap();
  }
}

// The dialog lets go of its mail as it starts to fade out, while its buttons can still be tapped.
void MailDialogAltController::OnBtnGet() {
  if (maildata) NotificationHandler::Send("GetEmailItem", {maildata});
}

void MailDialogAltController::GotItem() {
  // The card in the list shares this Email, so opening the mail again shows it as claimed without
  // a new list.
  if (maildata) maildata->useFlag = 1;
  BtnDelete->SetInteractable(true);
  BtnGet->SetInteractable(false);
}

}  // namespace velkars
