/*
 * Fetches the mail box, lists it as cards and opens a mail when its card is tapped. MailLoader
 * sends the request; when the reply comes, the mediator calls AppendMails and then AppendCardList,
 * in that order, and the recycling list fills its cards through SetData. Cards, cache and dialogs
 * share the same Email objects, so a flag changed in a dialog is changed for the list too.
 */
#include "social/mail/MailListView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Input.h"
#include "social/mail/MailSceneController.h"

namespace velkars {

REGISTER_COMPONENT(MailCard);
REGISTER_COMPONENT(MailLoader);
REGISTER_COMPONENT(MailListViewController);

void MailCard::Bind(Binder& bind) {
  BIND(bind, BGSprites, CardBG, UnreadBar, IconSettlement, DeleteLine, TxtMailTitle, TxtSender, TxtDeleteTime,
       OnBtnCardClick);
}

std::string MailCard::ExpiryText(const Email& mail, int64_t now) {
  // A list fetched before a mail's end can still show it after: it reads as none left, not as negative hours.
  const int64_t hours = std::max<int64_t>(0, mail.HoursLeft(now));
  // 53 hours give "K035" with 2 days and 5 hours; 7 hours give "K036" with 7. A mail that ended 3
  // hours ago counts as 0 and gives "K036" with 0.
  if (hours / 24 != 0) return CodeText("K035", hours / 24, hours % 24);
  return CodeText("K036", hours % 24);
}

// The list reuses its cards, so each mark is set both ways, on or off; one that was only switched
// on would stay from the mail shown before.
void MailCard::SetData(std::shared_ptr<Email> mail) {
  mailData = std::move(mail);
  const Email& data = *mailData;
  const bool isUnread = data.readFlag == 0;
  CardBG->SetSprite(BGSprites.at(isUnread ? 0 : 1));
  UnreadBar->SetActive(isUnread);
  hasReward = data.HasReward();
  IconSettlement->SetActive(hasReward);
  TxtMailTitle->SetText(data.title);
  TxtSender->SetText(SenderLine(data));
  DeleteLine->SetActive(data.Expires());
  if (data.Expires()) TxtDeleteTime->SetText(ExpiryText(data, ServerTime()));
}

void MailCard::OnBtnCardClick() {
  if (!mailData) return;
  // Set before the panel is asked for, because the scene opens its dialogs on ActiveMail.
  if (auto* root = GameMediator::Shown<MailSceneController>()) root->ActiveMail = mailData;
  // A mail with rewards is not reported as read here; the mediator does that after the claim.
  if (hasReward) return OpenMailPanel("MailDialogAltPanel");
  OpenMailPanel("MailDialogPanel");
  NotificationHandler::Send("EmailRead", {mailData});
}

void MailLoader::Bind(Binder& bind) { BIND(bind, scrollRect, BtnGetAll, BtnDeleteRead, NoMailIcon); }

void MailLoader::Init() {
  MailCache.clear();
  TempList.clear();
  totalreward = 0;
  // A count of zero clears the cards of an earlier visit until the reply arrives.
  scrollRect->Show<MailCard>(0, [](MailCard&, int) {});
}

void MailLoader::RequestMail() {
  MailCache.clear();
  TempList.clear();
  // The cache has just been emptied, so the second text is "0" and the request starts from the
  // beginning.
  NotificationHandler::Send("GetEmailList", {"", std::to_string(MailCache.size())});
}

void MailLoader::AppendMails(const std::vector<Email>& mails) {
  for (const Email& mail : mails) {
    auto kept = std::make_shared<Email>(mail);
    // A repeated id replaces the earlier mail in the cache, but both still get a card through
    // TempList.
    MailCache[mail.emailid] = kept;
    TempList.push_back(std::move(kept));
  }
}

void MailLoader::AppendCardList() {
  // Taking the mails out leaves TempList empty for the next reply. A second call without
  // AppendMails in between would therefore show an empty list.
  const std::vector<std::shared_ptr<Email>> shown = std::exchange(TempList, {});
  totalreward = 0;
  for (const auto& mail : shown) totalreward += mail->HasReward() ? 1 : 0;
  // The callback holds its own copy of the pointers, as the list can fill cards long after this
  // method has ended.
  scrollRect->Show<MailCard>(static_cast<int>(shown.size()), [shown](MailCard& card, int index) {
    card.GetNode()->SetName(fmt::format("Mail{}", index));
    card.SetData(shown.at(index));
  });
  scrollRect->StopMovement();
  BtnGetAll->SetInteractable(totalreward > 0);
  // Gives back the button that DeleteRead switched off.
  BtnDeleteRead->SetInteractable(true);
  NoMailIcon->SetActive(shown.empty());
}

void MailLoader::DeleteRead() {
  // The answer may be back before a double tap's second tap, which would only ask again.
  Input::RefuseSecondTap();
  BtnDeleteRead->SetInteractable(false);
  NotificationHandler::Send("EmailDelRead");
}

void MailLoader::DeleteRefused() { BtnDeleteRead->SetInteractable(true); }

void MailListViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, loader, OnBtnDeleteClick, OnBtnGetAll, OnBtnHistory);
}

void MailListViewController::LoadPanel() {
  // Init goes first, so old cards are gone while the request is out. The panel reports itself
  // loaded without waiting for the mails.
  loader->Init();
  loader->RequestMail();
  Root->SetActive(true);
  ReportLoaded();
}

void MailListViewController::OnPanelClose() {
  GameManager::Instance->EndBlurEffect();
  Root->SetActive(false);
  isClosing = false;
}

void MailListViewController::OnBtnDeleteClick() { loader->DeleteRead(); }
void MailListViewController::OnBtnGetAll() { NotificationHandler::Send("GetEmailBatch"); }
void MailListViewController::OnBtnHistory() { NotificationHandler::Send("EmailSubmitRecords"); }

}  // namespace velkars
