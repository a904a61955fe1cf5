/*
 * Shows diaries as a three-level tree: bookmarks on a draggable strip, the books of the chosen
 * bookmark, and the pages of each book, with a reading area for the chosen text. Clicks travel up
 * from the item to BookShelfView, which owns the bookmark and book lists and the current
 * selection; a page goes through its book first. Choosing a bookmark destroys the old books and
 * builds new ones, then opens the first of them. A page's lock comes from the owned items or the
 * story progress, and the books derive their count and title from their pages.
 */
#include "archive/myroom/BookShelfView.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "archive/myroom/MyRoomSceneController.h"
#include "engine/render/RenderAttributes.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/dorm/MyroomDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

constexpr float kTypeSeconds = 0.3f;
constexpr float kMoveSeconds = 0.2f;
// Page 39 is always readable, and pages 40 to 49 open with the chapter's stages without their item.
constexpr int kFreePage = 39, kLastStoryPage = 49;
const Color kLockedName(150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1);

BookShelfView* Shelf() {
  auto* root = GameMediator::Shown<MyRoomSceneController>();
  return root ? root->GetBookShelfView() : nullptr;
}

// A diary with no saved entry counts as state 0, so it gets no new mark; the mark is shown for
// state 1 alone.
int StateOf(int diaryId) {
  const MyroomDiarySimpleData* state = Lookup(Model().MyroomData()->MyroomDiarySimpleDic, diaryId);
  return state ? state->State : 0;
}

// The stage number is the distance from the free page, padded to two digits: page 40 needs
// "EVE0102101" cleared and page 49 needs "EVE0102110".
bool OpensByStory(int diaryId) {
  if (diaryId == kFreePage) return true;
  return Model().CampaignData()->IsCleared(fmt::format("EVE01021{:02}", diaryId - kFreePage));
}

}  // namespace

REGISTER_COMPONENT(BookMarkScroll);
REGISTER_COMPONENT(BookMarkItem);
REGISTER_COMPONENT(BookShelfSonItem);
REGISTER_COMPONENT(BookShelfItem);
REGISTER_COMPONENT(BookShelfView);

void BookMarkScroll::OnDrag(PointerEvent& event) {
  // The base class handles the drag first, so that listeners of Dragged read the strip's position
  // after this event and not before it.
  ScrollView::OnDrag(event);
  Dragged();
}

void BookMarkScroll::OnEndDrag(PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // Movement left over from the drag is stopped before the signal, because the listener starts a
  // tween that snaps the strip to a bookmark.
  StopMovement();
  Stopped();
}

// Bookmarks.

void BookMarkItem::Bind(Binder& bind) { BIND(bind, SpriteArray, ImageBgState, IconState, TextName, OnBtnClick); }

void BookMarkItem::SetUI(const MyroomDiary& diary) {
  Diary = &diary;
  GetNode()->SetName(fmt::format("Mark{}", diary.Id));
  TextName->SetText(diary.Name);
  if (!diary.Icon.empty()) IconState->SetSprite(ResMgr::GetIcon(diary.Icon));
}

void BookMarkItem::SetSelected(bool selected) {
  IconState->SetColor(selected ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
  // The name follows the icon, so that it stays readable on the chosen background.
  TextName->SetColor(selected ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
  ImageBgState->SetSprite(SpriteArray.at(selected ? 1 : 0));
}

void BookMarkItem::OnBtnClick() {
  if (auto* shelf = Shelf()) shelf->OnBtnMarkItemClick(*this);
}

// Pages.

void BookShelfSonItem::Bind(Binder& bind) { BIND(bind, SpriteArray, ImageBgState, ImageNewIcon, TextName, OnBtnClick); }

// Returns true when the page is locked, which the book uses to count its readable pages. A page
// without an item id counts as readable, and so does one whose item is owned. Without the item,
// only the story pages can still open, through OpensByStory.
bool BookShelfSonItem::SetUI(const MyroomDiary& diary, BookShelfItem& book) {
  ParentItem = &book;
  Diary = &diary;
  GetNode()->SetName(fmt::format("Page{}", diary.Id));
  if (diary.Itemid.empty()) return false;
  const Item* item = Model().ItemData()->GetItem(diary.Itemid);
  const int state = StateOf(diary.Id);
  if (item && item->NowNum >= 1) {
    ImageNewIcon->SetVisible(state == 1);
    TextName->SetText(diary.Name);
    return false;
  }
  const bool storyPage = diary.Id >= kFreePage && diary.Id <= kLastStoryPage;
  isLock = !storyPage || !OpensByStory(diary.Id);
  if (isLock) {
    TextName->SetColor(kLockedName);
    ImageBgState->SetSprite(SpriteArray.at(2));
    TextName->SetText("????");
  } else {
    TextName->SetText(diary.Name);
  }
  if (storyPage) ImageNewIcon->SetVisible(state == 1);
  return isLock;
}

bool BookShelfSonItem::ShowsNewMark() const { return ImageNewIcon->GetNode()->IsActive(); }

void BookShelfSonItem::SetSelected(bool selected) {
  // Sprite 2 marks a locked page. The book deselects all of its pages at once, so without this
  // check their locked look would be replaced by sprite 0.
  if (!isLock) ImageBgState->SetSprite(SpriteArray.at(selected ? 1 : 0));
}

void BookShelfSonItem::OnBtnClick() {
  if (isLock || !ParentItem) return;
  if (ShowsNewMark()) {
    // The page's mark is hidden before the book checks again, because CheckNewState looks at the
    // marks themselves. In the other order the book would still count this page as new.
    ImageNewIcon->SetVisible(false);
    ParentItem->CheckNewState();
    NotificationHandler::Send("UpdateMyroomDiaryNewSign", {Diary->Id});
  }
  ParentItem->OnBtnSonClick(*this);
}

// Books.

void BookShelfItem::Bind(Binder& bind) {
  BIND(bind, SpriteArray, TrfNewIcon, TrfPages, ImageParentBg, TextParentName, TextParentCount, BookShelfSonItemPre,
       OnBtnClick);
}

void BookShelfItem::SetUI(const MyroomDiary& diary) {
  Diary = &diary;
  GetNode()->SetName(fmt::format("Book{}", diary.Id));
  bool anyNew = false;
  for (const MyroomDiary* pageDiary : diary.SonList) {
    anyNew = anyNew || StateOf(pageDiary->Id) == 1;
    auto* page = Clone(BookShelfSonItemPre.Get(), TrfPages);
    // Pages start hidden and appear when SetSelected opens the book.
    page->SetVisible(false);
    if (!page->SetUI(*pageDiary, *this)) ++unLockCount;
    ItemList.emplace_back(page);
  }
  TrfNewIcon->SetActive(anyNew);
  TextParentName->SetText(unLockCount == 0 ? "????" : diary.Name);
  TextParentCount->SetText(fmt::format("{}/{}", unLockCount, diary.SonList.size()));
}

void BookShelfItem::SetSelected(bool open) {
  for (const Ref<BookShelfSonItem>& page : ItemList) {
    page->SetSelected(false);
    page->SetVisible(open);
  }
  ImageParentBg->SetSprite(SpriteArray.at(open ? 1 : 0));
}

void BookShelfItem::CheckNewState() {
  TrfNewIcon->SetActive(std::ranges::any_of(ItemList, [](const auto& page) { return page->ShowsNewMark(); }));
}

void BookShelfItem::OnBtnClick() {
  if (auto* shelf = Shelf()) shelf->SetRightView(this);
}

// Moves the highlight from the book to the page. The book's background goes back to its closed
// sprite, but its pages stay visible and it remains the current book, so clicking it again closes
// it.
void BookShelfItem::OnBtnSonClick(BookShelfSonItem& page) {
  for (const Ref<BookShelfSonItem>& other : ItemList) other->SetSelected(false);
  page.SetSelected(true);
  ImageParentBg->SetSprite(SpriteArray.at(0));
  if (auto* shelf = Shelf()) shelf->SetRightSonInfoView(page);
}

// Pages point back to their book and to diary data, so both pointers are cleared before the book
// goes. A page may already be destroyed by then, hence the null check.
void BookShelfItem::OnDestroy() {
  for (const Ref<BookShelfSonItem>& page : ItemList) {
    if (!page) continue;
    page->ParentItem = nullptr;
    page->Diary = nullptr;
  }
  ItemList.clear();
}

// The panel.

void BookShelfView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ScrollRectAd, TrfTopGroup, TrfDownGroup, RectBookMarkItemGroup, TrfIcon, TrfNonIcon, RectGroup,
       BookMarkItemPre, BookShelfItemPre, TextName, TextDes, ImageIcon, CGRoot);
}

void BookShelfView::OnWake() {
  ScrollRectAd->Dragged.Connect(this, &BookShelfView::OnDragScrollCallback);
  ScrollRectAd->Stopped.Connect(this, &BookShelfView::OnStopScrollCallback);
}

void BookShelfView::OpenView() {
  GameManager::Instance->StartBlurEffect();
  CGRoot->SetAlpha(0);
  CurrBookMarkItem = nullptr;
  CurrBookShelfItem = nullptr;
  SetRightView(nullptr);
  // The exchange empties the member list before the nodes are destroyed, so nothing can reach a
  // dying bookmark through it.
  for (const Ref<BookMarkItem>& mark : std::exchange(BookMarkItemList, {})) mark->GetNode()->DestroyNow();
  GetNode()->SetActive(true);
  // The carousel's positions count from the strip's middle.
  TrfTopGroup->SetAnchoredPosition({ScrollRectAd->GetNode()->Width() / 2 - 176, 0});
  RectBookMarkItemGroup->SetAnchoredPosition({PosX(0), 0.45f});
  for (const MyroomDiary* diary : Model().MyroomData()->MyroomDiaryTreeList) {
    if (BookMarkItemList.size() == kMostMarks) break;
    auto* mark = Clone(BookMarkItemPre.Get(), TrfTopGroup);
    mark->SetUI(*diary);
    mark->SetVisible(true);
    BookMarkItemList.emplace_back(mark);
    // The click comes after the bookmark joins the list, because OnBtnMarkItemClick finds its
    // index by searching there.
    if (BookMarkItemList.size() == 1) mark->OnBtnClick();
  }
  // With two or more bookmarks the shelf opens on the second one; a single bookmark keeps the
  // selection made in the loop.
  if (BookMarkItemList.size() >= 2) BookMarkItemList[1]->OnBtnClick();
  // An empty list gives -1, so the search in OnDragScrollCallback does not run at all.
  MaxIndex = static_cast<int>(BookMarkItemList.size()) - 1;
  Tween::Fade(CGRoot, 1, 0.3f).OnComplete(this, [this] { ReportLoaded(); });
}

void BookShelfView::MoveTo(int index) {
  Tween::KillAll(RectBookMarkItemGroup.Get());
  Tween::AnchorPosX(RectBookMarkItemGroup, PosX(index), kMoveSeconds);
}

void BookShelfView::OnBtnMarkItemClick(BookMarkItem& mark) {
  const auto found = std::ranges::find(BookMarkItemList, &mark);
  Index = static_cast<int>(found - BookMarkItemList.begin());
  MoveTo(Index);
  SetMarkItemInfo(mark);
}

// Picks the bookmark whose resting position is closest to the strip. With the strip at -180 and
// bookmarks resting at -100 and -300, the distances are 80 and 120, so the first wins; on a tie
// the lower index stays.
void BookShelfView::OnDragScrollCallback() {
  const float x = RectBookMarkItemGroup->AnchoredPosition().x;
  int nearest = Index;
  float distance = 10000;
  for (int i = 0; i <= MaxIndex; ++i) {
    if (std::abs(x - PosX(i)) < distance) {
      distance = std::abs(x - PosX(i));
      nearest = i;
    }
  }
  // Drag events come in quick succession, and choosing a bookmark rebuilds every book, so nothing
  // happens until the nearest one changes.
  if (nearest == Index) return;
  Index = nearest;
  SetMarkItemInfo(*BookMarkItemList.at(Index));
}

void BookShelfView::OnStopScrollCallback() { MoveTo(Index); }

void BookShelfView::ClearBooks() {
  for (const Ref<BookShelfItem>& book : std::exchange(BookShelfItemList, {})) book->GetNode()->DestroyNow();
  CurrBookShelfItem = nullptr;
}

void BookShelfView::SetMarkItemInfo(BookMarkItem& mark) {
  // A bookmark without books leaves the earlier selection and its books in place, although a click
  // has already moved the strip.
  if (!mark.Diary || mark.Diary->SonList.empty()) return;
  if (CurrBookMarkItem) CurrBookMarkItem->SetSelected(false);
  CurrBookMarkItem = &mark;
  mark.SetSelected(true);
  // The old books go first, which also resets CurrBookShelfItem, so SetRightView below does not
  // try to deselect a destroyed book.
  ClearBooks();
  for (const MyroomDiary* diary : mark.Diary->SonList) {
    auto* book = Clone(BookShelfItemPre.Get(), TrfDownGroup);
    book->SetUI(*diary);
    book->SetSelected(false);
    book->SetVisible(true);
    BookShelfItemList.emplace_back(book);
  }
  TextName->SetText("");
  TextDes->SetText("");
  if (!BookShelfItemList.empty()) return SetRightView(BookShelfItemList.front().Get());
  TrfNonIcon->SetActive(true);
  TrfIcon->SetActive(false);
}

void BookShelfView::ClearReading() {
  Tween::KillAll(TextName.Get());
  Tween::KillAll(TextDes.Get());
  TextName->SetText("");
  TextDes->SetText("");
  TrfNonIcon->SetActive(true);
  TrfIcon->SetActive(false);
}

// Works as a switch: a new book closes the current one and opens, while the current book closes
// and empties the reading area. A null book clears the text but leaves the current book alone.
void BookShelfView::SetRightView(BookShelfItem* book) {
  if (!book) return ClearReading();
  if (CurrBookShelfItem.Get() == book) {
    book->SetSelected(false);
    CurrBookShelfItem = nullptr;
    return ClearReading();
  }
  if (CurrBookShelfItem) CurrBookShelfItem->SetSelected(false);
  CurrBookShelfItem = book;
  book->SetSelected(true);
  ShowBook(*book);
}

void BookShelfView::ShowText(const std::string& name, const std::string& description, const std::string& icon) {
  RectGroup->SetAnchoredPosition({0, 0});
  // Ends any typing still in progress, so two texts do not write into the same fields. It also
  // puts up the view without an icon, which stays when the icon name is empty.
  ClearReading();
  Tween::Type(TextName, name, kTypeSeconds);
  Tween::Type(TextDes, description, kTypeSeconds);
  if (icon.empty()) return;
  ImageIcon->SetSprite(ResMgr::GetIcon(icon));
  TrfNonIcon->SetActive(false);
  TrfIcon->SetActive(true);
}

void BookShelfView::ShowBook(const BookShelfItem& book) {
  // One readable page is enough to show the book's own text; otherwise two fixed texts stand in
  // for it, with no icon.
  if (book.unLockCount >= 1) return ShowText(book.Diary->Name, book.Diary->Description, book.Diary->Icon);
  ShowText(CodeText("284"), CodeText("285"), "");
}

// Locked pages do not get here, because their click handler returns before it reaches the book.
void BookShelfView::SetRightSonInfoView(BookShelfSonItem& page) {
  ShowText(page.Diary->Name, page.Diary->Description, page.Diary->Icon);
}

void BookShelfView::OnPanelClose() {
  UIPanel::OnPanelClose();
  for (const Ref<BookMarkItem>& mark : std::exchange(BookMarkItemList, {})) mark->GetNode()->DestroyNow();
  ClearBooks();
  CurrBookMarkItem = nullptr;
  // Pairs with the StartBlurEffect call in OpenView.
  GameManager::Instance->EndBlurEffect();
  GetNode()->SetActive(false);
  isClosing = false;
}

}  // namespace velkars
