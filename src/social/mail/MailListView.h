#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "model/social/Email.h"

namespace velkars {

class Button;
class Image;
class RecyclingList;
struct Sprite;
class Text;

// One mail of the list.
class MailCard : public Component {
 public:
  void SetData(std::shared_ptr<Email> mail);
  const Email& MailData() const { return *mailData; }
  bool HasReward() const { return hasReward; }
  // "K035" with days and hours, or "K036" with hours, of a mail that expires; never below none.
  static std::string ExpiryText(const Email& mail, int64_t now);
  // The date and the sender, as the card and the dialogs show them.
  static std::string SenderLine(const Email& mail) { return mail.emailDate + "  From:" + mail.emailFrom; }

  void Bind(Binder& bind) override;

 private:
  void OnBtnCardClick();

  std::vector<std::shared_ptr<Sprite>> BGSprites;  // Unread, read.
  Ref<Image> CardBG;
  Ref<Node> UnreadBar;
  Ref<Node> IconSettlement, DeleteLine;
  Ref<Text> TxtMailTitle, TxtSender, TxtDeleteTime;
  std::shared_ptr<Email> mailData;
  bool hasReward = false;
};

// Asks for the whole box and makes its cards.
class MailLoader : public Component {
 public:
  void Init();
  void RequestMail();
  // Takes the mails of a list reply, in its order.
  void AppendMails(const std::vector<Email>& mails);
  void AppendCardList();
  int RewardCount() const { return totalreward; }
  // Asks to delete the read mails; the button takes no tap again until the list is back or the request refused.
  void DeleteRead();
  void DeleteRefused();

  void Bind(Binder& bind) override;

 private:
  Ref<RecyclingList> scrollRect;
  Ref<Button> BtnGetAll, BtnDeleteRead;
  Ref<Node> NoMailIcon;
  std::map<std::string, std::shared_ptr<Email>> MailCache;
  std::vector<std::shared_ptr<Email>> TempList;
  int totalreward = 0;
};

class MailListViewController : public UIPanel {
 public:
  void LoadPanel();
  void OnPanelClose() override;
  MailLoader& Loader() { return *loader; }

  void Bind(Binder& bind) override;

 private:
  void OnBtnDeleteClick();
  void OnBtnGetAll();
  void OnBtnHistory();

  Ref<Node> Root;
  Ref<MailLoader> loader;
};

}  // namespace velkars
