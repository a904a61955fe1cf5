/*
 * Handles the replies behind the breakthrough panel. A successful breakthrough starts the panel's
 * raise animation, while a refused one redraws the panel at rest. The quick-buy reads two shops
 * one after the other: GetShopCount is set to 0, the first reply asks for the second shop, and the
 * second reply opens the pop. A purchase settles its gains and starts the two reads again, so the
 * pop is filled from new data.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/breakthrough/BreakThroughView.h"
#include "character/breakthrough/PopBuyBreakItem.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "model/shop/Shop.h"

namespace velkars {

namespace {

using State = CharacterSceneState;
using Root = CharacterSceneController;

BreakThroughView* BreakThroughPanel() {
  auto* root = GameMediator::Shown<Root>();
  return root ? root->FindPanel<BreakThroughView>(BreakThroughView::kName) : nullptr;
}

// The doll whose panel is open.
const Doll* ShownDoll() {
  auto* root = GameMediator::Shown<Root>();
  return root ? Model().DollData()->GetDollData(root->CharId) : nullptr;
}

void AskFirstShop() {
  const Doll* doll = ShownDoll();
  if (!doll) return;
  // Set to 0 before sending, so that the reply counts as the first of the two.
  State::GetShopCount = 0;
  NotificationHandler::Send("GetSingleShopBreak", {std::to_string(doll->Shopids[0])});
}

void RefreshBottomBar() {
  BreakThroughView* panel = BreakThroughPanel();
  if (panel && panel->DollData()) panel->ScpBreakBottomCtr->RefreshData(*panel->DollData());
}

// The breakthrough panel's requests: the breakthrough itself, and the reads and purchases of its quick-buy.
class BreakThroughMed : public GameMediator {
 public:
  BreakThroughMed() : GameMediator("BreakThroughMed") {
    OnReply("CharUpGradeUpCallBack", &BreakThroughMed::OnBrokenThrough);
    OnReply("GetSingleShopBreakCallBack", &BreakThroughMed::OnShopRead);
    OnReply("SubmitShopByUpgradeCallBack", OnBought);
  }

 private:
  // The way back after a refused breakthrough: redraws the panel from the model without playing
  // the raise.
  static void Reset() {
    auto* root = GameMediator::Shown<Root>();
    if (!root) return;
    root->UpdateAllArmsRedIcon();
    if (BreakThroughView* panel = BreakThroughPanel()) panel->ResetAllData2Show(root->CharId);
  }

  void OnBrokenThrough(const Notification& note) {
    auto* root = GameMediator::Shown<Root>();
    if (!root) return;
    if (note.Succeeded()) {
      root->UpdateAllArmsRedIcon();
      if (BreakThroughView* panel = BreakThroughPanel()) panel->RefreshData(root->CharId);
      return;
    }
    static const std::map<std::string, const char*> kTexts{
        {"102", "tarmeln_0060"}, {"103", "tarmeln_0061"}, {"106", "tarmeln_0064"}, {"107", "tarmeln_0065"}};
    TopBarManager::Instance().UpdateTopBarIfMade();
    // The listed codes and 501 show a text and hand over Reset as its callback; a code outside
    // these resets at once without a message.
    if (const auto text = kTexts.find(note.Code()); text != kTexts.end()) {
      return ShowMessage(CodeText("tarmeln_0070"), CodeText(text->second), Reset);
    }
    if (note.Code() == "501") return ShowRefusal(note.Code(), Reset);
    Reset();
  }

  void OnShopRead(const Notification& note) {
    auto* root = GameMediator::Shown<Root>();
    const Doll* doll = ShownDoll();
    if (!root || !doll) return;
    if (!note.Succeeded()) {
      if (note.Code() == "101" || note.Code() == "501") ShowRefusal(note.Code());
      return;
    }
    PopBuyBreakItem* pop = PopBuyBreakItem::Of(*root);
    // The count becomes 1 on the first reply and 2 on the second, which tells the pop which of the
    // two shops it receives.
    pop->GetTwoShopData(++State::GetShopCount, note.Get<std::shared_ptr<Shop>>(1));
    if (State::GetShopCount <= 1) {
      NotificationHandler::Send("GetSingleShopBreak", {std::to_string(doll->Shopids[1])});
      return;
    }
    pop->OpenView(doll->CharID);
  }

  static void OnBought(const Notification& note) {
    TopBarManager::Instance().UpdateTopBarIfMade();
    if (!note.Succeeded()) {
      // The text key is the digit 1 put before the code, so code 101 looks up 1101.
      return ShowMessage(CodeText("109"), CodeText("1") + note.Code(), [] {
        State::GetShopCount = 0;
        RefreshBottomBar();
        State::CanClosePopShop = false;
        auto* root = GameMediator::Shown<Root>();
        if (PopBuyBreakItem* pop = root ? PopBuyBreakItem::Find(*root) : nullptr) pop->CloseView();
      });
    }
    auto settlement = note.Get<std::shared_ptr<Settlement>>(3);
    if (const std::string tip = QuickPurchaseTip(*settlement, note.Text(1), note.Int(2)); !tip.empty()) Toast(tip);
    Model().UpdateUserSettlement(*settlement, 1);
    TopBarManager::Instance().UpdateTopBarIfMade();
    RefreshBottomBar();
    AskFirstShop();
  }
};

}  // namespace

REGISTER_MEDIATOR(BreakThroughMed);

std::string QuickPurchaseTip(const Settlement& settlement, const std::string& shopName, int count) {
  // Removes a backslash followed by the letter n, as written out in the name, not a real line
  // break.
  const std::string shown = Replace(shopName, "\\n", "");
  if (!shown.empty()) {
    if (settlement.BuildResult) return "";
    return count == 1 ? CodeText("156", shown) : CodeText("155", shown, count);
  }
  // Oil, iron, parts, inten coins, build coins, then either kind of token.
  static constexpr const char* kAmountTips[] = {"149", "150", "151", "152", "153", "154", "154"};
  const ResourceAmounts amounts = settlement.Resources();
  // The first nonzero slot decides the tip: amounts of 0, 0, 300 use text 151 with 300, and later
  // gains go unmentioned.
  for (size_t slot = 0; slot < amounts.size(); ++slot) {
    if (amounts[slot] != 0) return CodeText(kAmountTips[slot], amounts[slot]);
  }
  if (settlement.UserItems.empty()) return "";
  const ItemSimpleData& first = settlement.UserItems.front();
  const Item* item = Model().ItemData()->GetItem(first.ItemID);
  // An unknown item gives an empty string, which OnBought takes as no toast.
  return item ? CodeText("155", item->Name, first.AddNum) : "";
}

}  // namespace velkars
