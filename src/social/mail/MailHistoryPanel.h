#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "model/social/Email.h"

namespace velkars {

class ScrollView;
class Text;

// What the player has claimed from mails, oldest first, as one text.
class MailHistoryPanel : public UIPanel {
 public:
  void LoadPanel(const std::vector<EmailRecord>& records);
  void OnPanelClose() override;
  static std::string GetResName(int index);
  static std::string HistoryText(const std::vector<EmailRecord>& records);
  // Under eight characters, blanks aside, is nothing worth a page.
  static bool IsBlank(const std::string& text);

  void Bind(Binder& bind) override;

 private:
  void OnBtnClose();

  Ref<Node> Root, NoHistory;
  Ref<Text> TxtContent;
  Ref<ScrollView> Srect;
};

}  // namespace velkars
