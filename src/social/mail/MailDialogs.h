#pragma once

#include <memory>
#include <string>

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"
#include "model/social/Email.h"

namespace velkars {

class Button;
class CanvasGroup;
class ScrollView;
class Text;

// What the plain dialog and the reward dialog share: the texts, the fades and deleting the mail.
class MailDialogBase : public UIPanel {
 public:
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 protected:
  // Shows the mail, then types `body` in once the dialog has faded in.
  void Open(std::shared_ptr<Email> mail, std::string body);
  void OnBtnClose();
  void OnBtnDeleteClick();
  void OnDeleteMail();

  Ref<CanvasGroup> RootCG;
  Ref<Text> TxtMailTitle, TxtMailContent, TxtSender;
  Ref<ScrollView> ContentScroll;
  std::shared_ptr<Email> maildata;
  bool blurOutlivesFade_ = true;  // The plain dialog drops the blur as it starts to close.
};

// A mail without rewards.
class MailDialogController : public MailDialogBase {
 public:
  MailDialogController() { blurOutlivesFade_ = false; }
  void LoadPanel(std::shared_ptr<Email> mail);
};

// A mail with rewards, which it claims before it can be deleted.
class MailDialogAltController : public MailDialogBase {
 public:
  void LoadPanel(std::shared_ptr<Email> mail);
  // The rewards have been taken.
  void GotItem();
  const Email& MailData() const { return *maildata; }

  void Bind(Binder& bind) override;

 private:
  void LoadItemCards();
  void OnBtnGet();

  Ref<Node> Content;
  Template ItemObj;
  Ref<Button> BtnDelete, BtnGet;
  Ref<ScrollView> ItemScroll;
};

}  // namespace velkars
