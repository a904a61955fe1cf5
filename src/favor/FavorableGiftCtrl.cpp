/*
 * Shows the gifts a player can give to the doll on screen, with a pop-up for the chosen one. SetUI
 * rebuilds the row of cards, and a click on a card comes back through OpenItemDes, which makes it
 * GetItem, the selection that sending, buying and UpdateItemNum work on. Sending goes out as a
 * notification; the stock shown changes when UpdateItemNum or SetUI is called. Opening and closing
 * the pop-up share one tween id, so each ends the other's animation before starting its own.
 */
#include "favor/FavorableGiftCtrl.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableView.h"
#include "model/GameDataCache.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

namespace {

constexpr char kTag[] = "FavorableView";
// Counts the cards that fade in, and is also the number the arrows take as fitting in view.
constexpr int kAnimated = 10;
constexpr float kCardWidth = 104, kPopSeconds = 0.2f;
const Vec2 kPopStart(236.2f, 200);
constexpr float kPopTop = 286;

// None while the scene is not shown.
const Doll* GiftDoll() {
  const auto* root = GameMediator::Shown<FavorableSceneController>();
  return root ? root->tempDollWithArms->Doll : nullptr;
}

// Empty when the scene is not shown or the doll has no favor state yet, so no gift is then lit as
// liked.
std::vector<std::string> LikedGifts() {
  const Doll* doll = GiftDoll();
  const auto state = doll ? Model().FavoriteData()->FindUserFavorite(doll->CharID) : nullptr;
  return state ? state->LikeGiftIsUsed : std::vector<std::string>{};
}

void FinishTransitions() {
  Tween::CompleteId(kTag);
  Tween::KillId(kTag);
}

}  // namespace

REGISTER_COMPONENT(FavorableGetItem);
REGISTER_COMPONENT(FavorableGiftCtrl);

void FavorableGetItem::Bind(Binder& bind) {
  BIND(bind, CGRoot, TrfLight, TrfNotHave, TrfSelected, TextNum, ImageState, ImageIcon, SpriteArray, OnBtnClick);
}

void FavorableGetItem::SetUI(const ItemFavorite* item) {
  // Keeps the pointer, not a copy, so the item must live as long as the card uses it.
  itemData = item;
  if (item->NowNum != 0) {
    TrfNotHave->SetActive(false);
    TextNum->SetText(fmt::format("x{}", item->NowNum));
  } else {
    TextNum->SetText("");
    // The mark for a missing gift appears only if there is somewhere to get it.
    TrfNotHave->SetActive(!item->DropFrom.empty());
  }
  // This only turns the light on. SetLiked is what can turn it off, and the list's SetUI calls it
  // afterwards for each card.
  if (std::ranges::count(LikedGifts(), item->ID)) TrfLight->SetActive(true);
  ImageIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  const int rare = TryParseInt(item->Rare).value_or(1);
  // A rarity of "3" picks the sprite at index 2. Unreadable text counts as 1, and a number outside
  // the array leaves the picture as it was.
  if (rare >= 1 && rare <= std::ssize(SpriteArray)) ImageState->SetSprite(SpriteArray.at(rare - 1));
}

void FavorableGetItem::OnBtnClick() { GetNode()->GetInParents<FavorableGiftCtrl>()->OpenItemDes(*this); }
void FavorableGetItem::SetSelected(bool selected) { TrfSelected->SetActive(selected); }
bool FavorableGetItem::IsLiked() const { return TrfLight->IsActive(); }
void FavorableGetItem::SetLiked(bool liked) { TrfLight->SetActive(liked); }

void FavorableGiftCtrl::Bind(Binder& bind) {
  BIND(bind, ImageAI, ImageName, RectAI, RectPop, PopCGRoot, ImagePopItemIcon, ImageLight, TrfNotHave, RectItemRoot,
       TrfArrowLeft, TrfArrowRight, TextPopItemCount, TextPopItemName, TextPopItemDes, ScrollRectEx, BtnSend, BtnBuy,
       BtnClose, FavorableGetItemPre);
}

FavorableView& FavorableGiftCtrl::View() const { return *GetNode()->GetInParents<FavorableView>(); }

void FavorableGiftCtrl::Init() {
  BtnSend->Clicked.Connect(this, &FavorableGiftCtrl::OnBtnSendClick);
  BtnClose->Clicked.Connect(this, &FavorableGiftCtrl::OnBtnClosePopClick);
  BtnBuy->Clicked.Connect(this, &FavorableGiftCtrl::OnBtnBuyOnClick);
  ScrollRectEx->stopScrollCallback = Owned([this](Node* scroll) { NormalScrollRectExStopScrollCallback(scroll); });
}

void FavorableGiftCtrl::SetUI(bool showItem, bool closePop) {
  if (showItem) RectItemRoot->SetAnchoredPosition(Vec2(0, 0));
  // The fade-in works on the cards that are about to be destroyed, so it stops first. The
  // selection is dropped for the same reason.
  showing_.Stop();
  DestroyNodesNow(FavorableGetItemList);
  GetItem = nullptr;
  std::vector<ItemFavorite*> gifts = Model().ItemData()->GetAllFavoriteList();
  // Owned gifts come first, ordered by ID, and those with none keep their order behind them.
  // Counts 3, 0, 5 with IDs "20", "10", "15" become "15", "20", "10". IDs compare as text, so "10"
  // comes before "9".
  std::ranges::stable_sort(gifts, [](const ItemFavorite* a, const ItemFavorite* b) {
    if (a->NowNum > 0 && b->NowNum > 0) return a->ID < b->ID;
    return b->NowNum < a->NowNum;
  });
  const std::vector<std::string> liked = LikedGifts();
  for (int position = 0; position < std::ssize(gifts); ++position) {
    Node* node = Instantiate(FavorableGetItemPre, RectItemRoot);
    node->SetName(gifts.at(position)->ID);
    auto* card = node->Require<FavorableGetItem>();
    card->SetUI(gifts.at(position));
    // The first ten start clear and enlarged for ShowItem to bring in. Without the animation,
    // cards get their final look at once.
    if (showItem && position < kAnimated) {
      card->CGRoot->SetAlpha(0);
      node->SetLocalScale(Vec3(1.2f, 1.2f, 1));
    } else if (!showItem) {
      card->CGRoot->SetAlpha(1);
      node->SetLocalScale(Vec3(1));
    }
    node->SetActive(true);
    card->SetLiked(std::ranges::count(liked, gifts.at(position)->ID) > 0);
    FavorableGetItemList.push_back(card);
  }
  // The number of cards may have changed, so the arrows are worked out again without waiting for a
  // scroll.
  NormalScrollRectExStopScrollCallback(nullptr);
  if (closePop && RectPop->IsActive()) RectPop->SetActive(false);
  if (closePop) BtnClose->SetVisible(false);
  if (showItem) showing_ = StartRoutine(ShowItem());
}

// Runs the fade-in on the present cards without rebuilding them.
void FavorableGiftCtrl::ShowItemIE() {
  showing_.Stop();
  showing_ = StartRoutine(ShowItem());
}

Routine FavorableGiftCtrl::ShowItem() {
  // A copy, because SetUI can replace the list while this routine waits; cards destroyed meanwhile
  // are skipped.
  const std::vector<Ref<FavorableGetItem>> cards = FavorableGetItemList;
  for (int position = 0; position < std::min<int>(kAnimated, std::ssize(cards)); ++position) {
    if (!cards.at(position)) continue;
    Tween::Fade(cards.at(position)->CGRoot, 1, 0.4f);
    Tween::Scale(cards.at(position), Vec3(1), 0.4f);
    // Staggers the cards: the tenth starts after about 0.36 seconds and is done at about 0.76.
    co_await Seconds(0.04f);
  }
}

void FavorableGiftCtrl::NormalScrollRectExStopScrollCallback(Node*) {
  const auto count = static_cast<float>(FavorableGetItemList.size());
  const float x = RectItemRoot->AnchoredPosition().x;
  const bool scrolls = count > kAnimated;
  TrfArrowLeft->SetActive(scrolls && x < -50);
  // The content moves to negative x as it scrolls. With 14 cards the limit is 4 * -104 = -416, so
  // the right arrow stays until x drops below that. With ten cards or fewer neither arrow shows.
  TrfArrowRight->SetActive(scrolls && !(x < (count - kAnimated) * -kCardWidth));
}

bool FavorableGiftCtrl::IsPopShown() const { return RectPop->IsActive(); }

void FavorableGiftCtrl::OpenItemDes(FavorableGetItem& card) {
  // The old card is cleared before the new one is marked, so clicking the same card again leaves
  // it selected.
  if (GetItem) GetItem->SetSelected(false);
  GetItem = &card;
  card.SetSelected(true);
  // Must come before the pop-up is shown: a closing animation hides RectPop when it completes, and
  // would otherwise do so to the newly opened one.
  FinishTransitions();
  const ItemFavorite& item = *card.itemData;
  PopCGRoot->SetAlpha(0);
  RectPop->SetActive(true);
  RectPop->SetAnchoredPosition(kPopStart);
  ImagePopItemIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item.Icon));
  ImageLight->SetActive(card.IsLiked());
  const bool owned = item.NowNum >= 1;
  TrfNotHave->SetActive(!owned);
  TextPopItemCount->SetText(owned ? fmt::format("{}/{}", 1, item.NowNum) : "");
  BtnSend->SetVisible(owned);
  // Buying is offered only for a gift that is not owned and has a source, so OnBtnBuyOnClick has
  // somewhere to jump to.
  BtnBuy->SetVisible(!owned && !item.DropFrom.empty());
  // Turns a written backslash and n into a line break, and spaces into non-breaking ones so that
  // lines do not wrap at them.
  TextPopItemDes->SetText(Replace(Replace(item.Dec, "\\n", "\n"), " ", "\u00A0"));
  TextPopItemName->SetText(item.Name);
  BtnClose->SetVisible(true);
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(PopCGRoot, 1, kPopSeconds))
      .Insert(0, Tween::AnchorPosY(RectPop, kPopTop, kPopSeconds))
      .Id(kTag);
}

void FavorableGiftCtrl::OnBtnClosePopClick() {
  if (!RectPop->IsActive()) return;
  FinishTransitions();
  BtnClose->SetVisible(false);
  if (GetItem) GetItem->SetSelected(false);
  // The selection goes at once, but RectPop stays active until the fade ends, so IsPopShown
  // remains true for that time.
  GetItem = nullptr;
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(PopCGRoot, 0, kPopSeconds))
      .Insert(0, Tween::AnchorPosY(RectPop, kPopStart.y, kPopSeconds))
      .Id(kTag)
      .OnComplete(this, [this] { RectPop->SetActive(false); });
}

void FavorableGiftCtrl::OnBtnSendClick() {
  const Doll* doll = GiftDoll();
  if (!GetItem || !doll) return;
  const std::string& dollId = doll->CharID;
  const auto state = Model().FavoriteData()->FindUserFavorite(dollId);
  const Favorite* row = Model().FavoriteData()->FindFavorite(dollId);
  auto& confirmed = GameDataCache::Instance().FavorableReShowPopCharList;
  // At the top level the player is asked first. Agreeing records the doll in the shared cache, so
  // later gifts to her go out without the question while her id stays there.
  if (state && row && state->FavoriteLevel == row->TopLevel() && !std::ranges::count(confirmed, dollId)) {
    // The lambda holds its own copy of the id, as the answer comes later, when the doll's data may
    // no longer be at hand.
    ShowConfirm(CodeText("434"), CodeText("435"), Owned([this, dollId] {
                  GameDataCache::Instance().FavorableReShowPopCharList.push_back(dollId);
                  Send();
                }));
    return;
  }
  Send();
}

void FavorableGiftCtrl::Send() {
  const Doll* doll = GiftDoll();
  // Checked again because the selection or the scene may have gone while the question was open.
  if (!GetItem || !doll) return;
  NotificationHandler::Send("FavoriteByGiftName", {doll->CharID, GetItem->itemData->ID, 1});
}

void FavorableGiftCtrl::OnBtnBuyOnClick() {
  if (!GetItem) return;
  View().CurrType = FavorableView::kMain;
  GameManager::Instance->Jump(GetItem->itemData->DropFrom);
}

void FavorableGiftCtrl::UpdateItemNum() {
  if (!GetItem) return;
  // Looked up anew by ID, so the card gets the current entry rather than the pointer it held.
  const ItemFavorite* item = Model().ItemData()->GetFavorite(GetItem->itemData->ID);
  if (!item) return;
  GetItem->SetUI(item);
  // After the last one is given, the pop-up closes without a fade. The card itself stays in its
  // place until the next SetUI sorts the list.
  if (item->NowNum < 1) {
    GetItem->SetSelected(false);
    GetItem = nullptr;
    RectPop->SetActive(false);
    BtnClose->SetVisible(false);
    return;
  }
  // Read after the card's SetUI, which may just have lit it as liked.
  ImageLight->SetActive(GetItem->IsLiked());
  TextPopItemCount->SetText(fmt::format("{}/{}", 1, item->NowNum));
}

}  // namespace velkars
