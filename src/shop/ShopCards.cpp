/*
 * Fills a shop card from one good: its name, time badge, reward, price and purchase count, and
 * whether it can be bought. ShopItem::SetInfo drives the work: it resets what an earlier good
 * left, reads the current step through ShopStep, then runs ShowContent, ShowPrice and
 * ShowCountLine in that order. ShopItem2::SetInfo runs all of that first and then overrides parts
 * of it by display type. The methods share TempShop and CanBuy, and a good that cannot be shown
 * ends with the card hidden.
 */
#include "shop/ShopCards.h"

#include <cmath>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Ui.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/shop/ShopLayout.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

// Counted in characters, not bytes. A name of 7 stays whole, while one of 8 keeps its first 7 and
// gains two dots.
constexpr size_t kShortName = 7;
constexpr int kHour = 60, kDay = 1440;
constexpr char kDailyGood[] = "2";

// Display types.
constexpr int kLabelled = 1, kCounted = 2, kSkin = 3, kMonthly = 4, kWeekly = 5, kDays = 6, kBox = 7, kMinutes = 8;

std::string ShortName(const std::string& name) {
  return Utf8::Length(name) > kShortName ? Utf8::Substring(name, 0, kShortName) + ".." : name;
}

std::string CountLineKey(int displayType) {
  return displayType == kMonthly ? "251" : displayType == kWeekly ? "252" : "250";
}

// Splits minutes into the two or three units that the chosen text takes. 1500 minutes gives 1 day,
// 1 hour and 0 minutes: 1500 / 1440 = 1, then 1500 % 1440 = 60 and 60 / 60 = 1, then 1500 % 60 =
// 0.
std::string ValidityText(int minutes) {
  if (minutes < kHour) return CodeText("334", minutes);
  if (minutes < kDay) return CodeText("333", minutes / kHour, minutes % kHour);
  return CodeText("335", minutes / kDay, minutes % kDay / kHour, minutes % kHour);
}

// The first resource of a reward, paid tokens before free ones.
int RewardSlot(const ResourceAmounts& reward) {
  for (int slot = 0; slot < 7; ++slot) {
    if (reward[slot] == 0) continue;
    // Slot 6 wins only over slot 5. Any earlier filled slot has already returned, so amounts in
    // slots 1, 5 and 6 give 1.
    return slot == 5 && reward[6] != 0 ? 6 : slot;
  }
  // Tells ShowContent that the step gives no resource, so it goes on to the item reward and then
  // the doll.
  return -1;
}

bool OwnsDoll(const std::string& dollId) {
  const auto owned = Model().DollData()->GetUnlockDollIDList(0);
  return std::ranges::find(owned, dollId) != owned.end();
}

// An empty name means there is no icon to set, and ShowPrice then leaves the sprite as it is.
std::string PriceIconOf(const ShopStep& step) {
  switch (step.pay) {
    case ShopStep::Pay::Resource:
      return PriceIcon(step.slot);
    case ShopStep::Pay::Money:
      return "Icon_Res_0";
    case ShopStep::Pay::Item:
      if (const Item* item = Model().ItemData()->GetItem(step.itemId)) return "Icon_Item_" + item->Icon;
      return "";
    case ShopStep::Pay::Free:
      return "";
  }
  return "";
}

}  // namespace

REGISTER_COMPONENT(ShopItem);
REGISTER_COMPONENT(ShopItem2);

void ShopItem::Bind(Binder& bind) {
  BIND(bind, CGRoot, TrfResIcon, TrfHasTime, TrfNewIcon, TrfPriceIconDown, TrfPriceDownRoot, TextHasTime,
       TextPriceIconDown, TextPrice, TextPriceNow, TextCostPrice, TextName, TextCanBuyCount, ImageIcon, ImagePriceIcon,
       ImageSellFinish, ImageSellHasDoll, BtnClick);
  // ShopItem::ShowContent uses these three without a check, so a layout that relies on it needs
  // them all. ShopItem2 has its own ShowContent that touches none of them.
  BIND_OPTIONAL(bind, TextCount, ImageBoxType, Content);
}

void ShopItem2::Bind(Binder& bind) {
  ShopItem::Bind(bind);
  BIND(bind, TextDesName, TextDes, TextItemSellDes, TrfItemSellDes, TrfItemSellNonDes);
}

// Shows the largest whole unit, rounded down: 2879 minutes reads as 1 day. Under one minute the
// text is empty, which callers take as no time badge.
std::string ShopItem::TimeLeftText() const {
  const int minutes = TempShop->MinuteLeft;
  if (minutes >= kDay) return CodeText("257", minutes / kDay);
  if (minutes >= kHour) return CodeText("288", minutes / kHour);
  if (minutes >= 1) return CodeText("289", minutes);
  return "";
}

void ShopItem::ShowNewIcon(bool shown) { TrfNewIcon->SetActive(shown); }

void ShopItem::SetInfo(std::shared_ptr<Shop> shop, int index) {
  ItemIdex = index;
  TempShop = std::move(shop);
  // Later steps mostly just clear this flag, so it has to start true for each good.
  CanBuy = true;
  // Named after the good, for finding it among recycled cards.
  GetNode()->SetName("Good" + TempShop->ID);
  SetVisible(true);
  TextName->SetText(ShortName(TempShop->Name));
  ShowNewIcon(TempShop->HasRedDot == 1);
  std::string timeLeft = TimeLeftText();
  if (timeLeft.empty() && TempShop->ID == kDailyGood) timeLeft = CodeText("ShopSpecialItem");
  TrfHasTime->SetActive(!timeLeft.empty());
  TextHasTime->SetText(timeLeft);
  ImageSellHasDoll->SetActive(false);
  ImageSellFinish->SetActive(false);
  TextCanBuyCount->SetVisible(false);
  TrfResIcon->SetActive(true);

  ShopStep step(*TempShop);
  // A card names a money price before an item price; the buy popups take the item first.
  if (const auto at = static_cast<size_t>(TempShop->Index);
      step.pay == ShopStep::Pay::Item && at < TempShop->MoneyReq.size() && TempShop->MoneyReq[at] != 0) {
    // Only the way of paying and the price change here. The total, the count left and the sold-out
    // state still come from the step.
    step.pay = ShopStep::Pay::Money;
    step.price = TempShop->MoneyReq[at];
  }
  CurrIndexTotalCount = step.total;
  CurrCanBuyCount = step.left;
  if (step.isSoldOut) {
    CanBuy = false;
    ImageSellFinish->SetActive(true);
  }
  // Checked after the switch to money, so a good that also has a money price stays visible even if
  // its price item is unknown.
  if (step.pay == ShopStep::Pay::Item && !Model().ItemData()->GetItem(step.itemId)) return SetVisible(false);
  // A good with item prices but none for this step cannot be priced.
  if (step.pay == ShopStep::Pay::Free && !TempShop->ItemCost.empty()) return SetVisible(false);
  if (step.pay == ShopStep::Pay::Free) TrfResIcon->SetActive(false);
  if (!TempShop->Icon.empty())
    ImageIcon->SetSprite(ResMgr::GetIconOther("Icon_Shop_" + TempShop->Icon, "game_icon_shopicon"));
  ImageIcon->SetVisible(!TempShop->Icon.empty());
  if (!ShowContent()) return SetVisible(false);
  // The good's own icon takes the place of the reward box. This has to follow ShowContent, which
  // turns the box on.
  if (Content && !TempShop->Icon.empty()) Content->SetVisible(false);
  ShowPrice(step.price, PriceIconOf(step));
  ShowCountLine();
  // A waiting card is laid out fully but stays transparent and slightly enlarged until Show brings
  // it to full alpha and normal scale.
  const bool waits = StartsHidden;
  CGRoot->SetAlpha(waits ? 0 : 1);
  GetNode()->SetLocalScale(waits ? Vec3(1.1f, 1.1f, 1) : Vec3(1));
}

// Picks what the card displays: a resource first, then an item, then a doll. False means the step
// gives nothing that can be shown, and SetInfo hides the card.
bool ShopItem::ShowContent() {
  const Shop& shop = *TempShop;
  const auto step = static_cast<size_t>(shop.Index);
  Content->SetVisible(true);
  ImageBoxType->SetVisible(false);
  if (step < shop.PriceReward.size()) {
    if (const int slot = RewardSlot(shop.PriceReward[step]); slot >= 0) {
      EachRewardCount = shop.PriceReward[step][slot];
      Content->SetRes(slot, 0);
      TextCount->SetText(std::to_string(EachRewardCount));
      return true;
    }
  }
  if (step < shop.ItemReward.size() && !shop.ItemReward[step].empty()) {
    // Only the first entry of the step's item rewards is shown and counted.
    const auto& [id, count] = *shop.ItemReward[step].begin();
    const Item* item = Model().ItemData()->GetItem(id);
    if (!item) return false;
    Content->SetItemData(item);
    EachRewardCount = count;
    TextCount->SetText(std::to_string(count));
    if (item->ItemType == ItemType::Item_Skin && item->NowNum >= 1) {
      ImageSellHasDoll->SetActive(true);
      CanBuy = false;
    }
    return true;
  }
  if (!shop.Charid.empty()) {
    if (Content->SetDoll(shop.Charid).empty()) return true;
    ImageBoxType->SetVisible(true);
    EachRewardCount = 1;
    TextCount->SetText("");
    if (OwnsDoll(shop.Charid)) {
      // The owned mark replaces the sold-out mark that SetInfo may have set before this call.
      ImageSellFinish->SetActive(false);
      ImageSellHasDoll->SetActive(true);
      CanBuy = false;
    }
    return true;
  }
  return false;
}

void ShopItem::ShowPrice(float price, const std::string& icon) {
  if (!icon.empty()) ImagePriceIcon->SetSprite(ResMgr::GetIcon(icon));
  const float discount = TempShop->Discount;
  const bool isDiscounted = price != 0 && discount != 0;
  TrfPriceIconDown->SetActive(isDiscounted);
  TrfPriceDownRoot->SetActive(isDiscounted);
  TextPrice->SetVisible(!isDiscounted);
  // A zero price shows a text instead of a number, and a discount is ignored.
  if (price == 0) return TextPrice->SetText(CodeText("286"));
  const auto whole = static_cast<int64_t>(price);
  if (!isDiscounted) return TextPrice->SetText(std::to_string(whole));
  TextPriceIconDown->SetText(fmt::format("-{}%", discount));
  TextPriceNow->SetText(std::to_string(whole));
  // The former price follows the whole price shown, also for money.
  TextCostPrice->SetText(
      std::to_string(static_cast<int64_t>(std::ceil(static_cast<float>(whole) / ((100 - discount) / 100)))));
}

// Runs after ShowContent because the timed and box types blank the reward amount written there.
void ShopItem::ShowCountLine() {
  const Shop& shop = *TempShop;
  const auto show = [this](const std::string& text) {
    TextCanBuyCount->SetVisible(true);
    TextCanBuyCount->SetText(text);
  };
  switch (shop.DisplayType) {
    case kCounted:
    case kMonthly:
    case kWeekly:
      return show(
          fmt::format("{}{}/{}", CodeText(CountLineKey(shop.DisplayType)), CurrCanBuyCount, CurrIndexTotalCount));
    case kDays:
      if (TextCount) TextCount->SetText("");
      if (shop.PremiumLeft != 0) show(CodeText("253", shop.PremiumLeft));
      return;
    case kBox:
      if (TextCount) TextCount->SetText("");
      return;
    case kMinutes:
      if (TextCount) TextCount->SetText("");
      if (shop.PremiumLeft != 0) show(ValidityText(shop.PremiumLeft));
      return;
    default:
      return;
  }
}

void ShopItem::Show() {
  Tween::Sequence(this).Append(Tween::Fade(CGRoot, 1, 0.5f)).Join(Tween::Scale(GetNode(), 1, 0.5f)).Id("ShopItemShow");
}

void ShopItem::Press() {
  Tween::Sequence(this)
      .Append(Tween::Scale(GetNode(), Vec3(0.9f, 0.9f, 1), 0.1f))
      .Append(Tween::Scale(GetNode(), 1, 0.1f));
}

void ShopItem2::SetInfo(std::shared_ptr<Shop> shop, int index) {
  ShopItem::SetInfo(std::move(shop), index);
  // The base hides a good it cannot show. Going on would fill in a card that must stay hidden.
  if (!IsVisible()) return;
  const Shop& good = *TempShop;
  const std::string name = KeltoHelper::ReplaceSlash(good.Name);
  TextName->SetText(name);
  TextDesName->SetText(name);
  TextDes->SetText(KeltoHelper::ReplaceSlash(good.Content));
  // Set again from the time alone, which drops the special text the base gives the daily good when
  // it has no time left.
  TrfHasTime->SetActive(!TimeLeftText().empty());
  TextHasTime->SetText(TimeLeftText());
  // Goods sold as a period stay on sale, so this undoes the base's sold-out state. It must precede
  // the switch, where dollRule can still block an owned doll.
  if (good.DisplayType == kDays || good.DisplayType == kMinutes) {
    ImageSellFinish->SetActive(false);
    CanBuy = true;
  }
  const bool isDoll = !good.Charid.empty();
  const auto dollRule = [&] {
    ShowLabel("");
    TextCanBuyCount->SetVisible(false);
    const bool owned = OwnsDoll(good.Charid);
    if (owned) CanBuy = false;
    // Here the sold-out mark has priority over the owned one, and buying is blocked for an owned
    // doll whichever is showing.
    ImageSellHasDoll->SetActive(owned && !ImageSellFinish->IsActive());
  };
  switch (good.DisplayType) {
    case kLabelled:
      ShowLabel(good.LabelContent);
      break;
    case kCounted:
      if (isDoll) return dollRule();
      ShowLabel(good.LabelContent);
      break;
    case kSkin: {
      const size_t step = good.Index;
      const Item* skin = step < good.ItemReward.size() && !good.ItemReward[step].empty()
                             ? Model().ItemData()->GetItem(good.ItemReward[step].begin()->first)
                             : nullptr;
      // A skin good is shown only if its step has an item reward that the item data knows.
      if (!skin) return SetVisible(false);
      if (skin->NowNum > 0) {
        ImageSellHasDoll->SetActive(true);
        CanBuy = false;
      }
      ShowLabel("");
      break;
    }
    case kMonthly:
    case kWeekly:
      if (isDoll) return dollRule();
      // With no purchases left the card disappears instead of keeping its sold-out mark. Dolls
      // have returned above and stay visible.
      if (CurrCanBuyCount == 0) return SetVisible(false);
      ShowLabel(good.LabelContent);
      break;
    case kDays:
    case kMinutes:
      if (isDoll) return dollRule();
      // The remaining period moves to the label, so the count line the base filled with it is
      // hidden.
      TextCanBuyCount->SetVisible(false);
      if (good.PremiumLeft == 0) {
        ShowLabel("");
      } else {
        ShowLabel(good.DisplayType == kDays ? CodeText("253", good.PremiumLeft) : ValidityText(good.PremiumLeft));
      }
      break;
    case kBox:
      ShowLabel("");
      break;
    default:
      if (isDoll) return dollRule();
      ShowLabel(good.LabelContent);
  }
}

// Sets just the good's icon and the reward count. The reward item is not looked up, so an unknown
// one does not hide the card here.
bool ShopItem2::ShowContent() {
  const Shop& shop = *TempShop;
  const auto step = static_cast<size_t>(shop.Index);
  ImageIcon->SetSprite(ResMgr::GetIconOther("Icon_Shop_" + shop.Icon, "game_icon_shopicon"));
  ImageIcon->SetVisible(true);
  if (step < shop.PriceReward.size()) {
    if (const int slot = RewardSlot(shop.PriceReward[step]); slot >= 0) {
      EachRewardCount = shop.PriceReward[step][slot];
      return true;
    }
  }
  if (step < shop.ItemReward.size() && !shop.ItemReward[step].empty()) {
    EachRewardCount = shop.ItemReward[step].begin()->second;
    return true;
  }
  EachRewardCount = 1;
  return !shop.Charid.empty();
}

// Exactly one of the two nodes is active: the one with the label, or its counterpart when the
// label is empty.
void ShopItem2::ShowLabel(const std::string& label) {
  TrfItemSellDes->SetActive(!label.empty());
  TrfItemSellNonDes->SetActive(label.empty());
  TextItemSellDes->SetText(KeltoHelper::ReplaceSlash(label));
}

}  // namespace velkars
