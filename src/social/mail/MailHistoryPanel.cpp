/*
 * Writes the claim records as one text and shows it on a page. LoadPanel passes the records to
 * HistoryText, which makes a block for each and looks up the names of resources, items and dolls;
 * IsBlank then decides whether the sign for an empty history appears. The records belong to the
 * mail scene, and closing the page clears them there.
 */
#include "social/mail/MailHistoryPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/core/Utf8.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "social/mail/MailSceneController.h"

namespace velkars {

namespace {

// An item or a doll that the data does not know shows its id.
std::string ItemName(const std::string& itemId) {
  const Item* item = Model().ItemData()->GetItem(itemId);
  return item ? item->Name : itemId;
}

std::string DollName(const std::string& dollId) {
  const Arms* arms = Model().DollData()->GetBaseArms(dollId);
  return arms ? arms->ArmsName : dollId;
}

}  // namespace

REGISTER_COMPONENT(MailHistoryPanel);

void MailHistoryPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, NoHistory, TxtContent, Srect, OnBtnClose);
}

std::string MailHistoryPanel::GetResName(int index) {
  // Indexed by the slot in priceReward, so the order matters; slots 5 and 6 share a name. An index
  // outside 0 to 6 gives an empty text.
  constexpr const char* kKeys[] = {"165", "164", "163", "161", "162", "160", "160"};
  return index >= 0 && index < static_cast<int>(std::size(kKeys)) ? CodeText(kKeys[index]) : "";
}

std::string MailHistoryPanel::HistoryText(const std::vector<EmailRecord>& records) {
  std::string text;
  for (const EmailRecord& record : records) {
    std::vector<std::string> entries;
    for (int slot = 0; slot < static_cast<int>(record.priceReward.size()); ++slot) {
      const int amount = record.priceReward.at(slot);
      // Zero and negative amounts are left out.
      if (amount > 0) entries.push_back(fmt::format("{}x{}", GetResName(slot), amount));
    }
    for (const auto& [itemId, count] : record.itemReward)
      entries.push_back(fmt::format("{}x{}", ItemName(itemId), count));
    if (record.HasDoll()) entries.push_back(DollName(record.charid));
    // A block is the time, a line of entries and two empty lines. With 50 in a slot named A and
    // two of item B, the middle line reads "Ax50,Bx2"; a doll adds its name without a count.
    text += record.readtime + "\n" + Join(entries, ",") + "\n\n\n";
  }
  return text;
}

// Counted in UTF-16 units, not bytes: a Chinese character is usually one unit but three bytes in
// UTF-8. Seven units are blank, eight are not.
bool MailHistoryPanel::IsBlank(const std::string& text) { return Utf8::Utf16Length(Trim(text)) < 8; }

void MailHistoryPanel::LoadPanel(const std::vector<EmailRecord>& records) {
  Root->SetActive(true);
  const std::string text = HistoryText(records);
  NoHistory->SetActive(IsBlank(text));
  TxtContent->SetText(text);
  Srect->ScrollToStart();
  ReportLoaded();
}

void MailHistoryPanel::OnPanelClose() {
  Root->SetActive(false);
  // The page has its own finished text, so the records can go. The scene may already have been
  // left, hence the test.
  if (auto* root = GameMediator::Shown<MailSceneController>()) root->Records.clear();
  // There is no fade to wait for, so the close is over at once.
  isClosing = false;
}

void MailHistoryPanel::OnBtnClose() { PanelManager::Instance().PanelBack(); }

}  // namespace velkars
