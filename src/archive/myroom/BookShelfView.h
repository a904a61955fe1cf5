#pragma once

#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace velkars {

class BookShelfItem;
class CanvasGroup;
class Image;
class Text;
struct MyroomDiary;

// The carousel of bookmarks: it tells while it is dragged and once the drag has ended.
class BookMarkScroll : public ScrollView {
 public:
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  Signal<> Dragged, Stopped;
};

// A top-level diary on the carousel.
class BookMarkItem : public Component {
 public:
  void SetUI(const MyroomDiary& diary);
  void SetSelected(bool selected);
  void OnBtnClick();

  const MyroomDiary* Diary = nullptr;

  void Bind(Binder& bind) override;

 private:
  std::vector<SpritePtr> SpriteArray;
  Ref<Image> ImageBgState, IconState;
  Ref<Text> TextName;
};

// A page of a book. It opens when the player owns its item, and a few pages by the story.
class BookShelfSonItem : public Component {
 public:
  // Answers whether the page is locked.
  bool SetUI(const MyroomDiary& diary, BookShelfItem& book);
  void SetSelected(bool selected);
  void OnBtnClick();
  bool ShowsNewMark() const;

  Ref<BookShelfItem> ParentItem;
  const MyroomDiary* Diary = nullptr;
  bool isLock = false;

  void Bind(Binder& bind) override;

 private:
  std::vector<SpritePtr> SpriteArray;
  Ref<Image> ImageBgState, ImageNewIcon;
  Ref<Text> TextName;
};

// A book on the shelf, with its pages under it while it is open.
class BookShelfItem : public Component {
 public:
  void SetUI(const MyroomDiary& diary);
  void SetSelected(bool open);
  void CheckNewState();
  void OnBtnClick();
  void OnBtnSonClick(BookShelfSonItem& page);

  const MyroomDiary* Diary = nullptr;
  int unLockCount = 0;
  std::vector<Ref<BookShelfSonItem>> ItemList;

  void Bind(Binder& bind) override;

 private:
  void OnDestroy() override;

  std::vector<SpritePtr> SpriteArray;
  Ref<Node> TrfNewIcon, TrfPages;
  Ref<Image> ImageParentBg;
  Ref<Text> TextParentName, TextParentCount;
  Ref<BookShelfSonItem> BookShelfSonItemPre;  // Pages are made under the book itself.
};

// The diaries: bookmarks on a carousel, the chosen one's books on the shelf, and a reading area.
class BookShelfView : public UIPanel {
 public:
  static constexpr char kName[] = "BookShelfView";
  // The content's x that centres bookmark i.
  static constexpr float PosX(int index) { return 132 - 88.0f * index; }
  static constexpr int kMostMarks = 10;

  void OpenView();
  void OnBtnMarkItemClick(BookMarkItem& mark);
  void SetMarkItemInfo(BookMarkItem& mark);
  void SetRightView(BookShelfItem* book);
  void SetRightSonInfoView(BookShelfSonItem& page);
  void OnDragScrollCallback();
  void OnStopScrollCallback();
  void OnPanelClose() override;

  int Index = 0, MaxIndex = 0;
  Ref<BookMarkItem> CurrBookMarkItem;
  Ref<BookShelfItem> CurrBookShelfItem;
  std::vector<Ref<BookMarkItem>> BookMarkItemList;
  std::vector<Ref<BookShelfItem>> BookShelfItemList;

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void ShowBook(const BookShelfItem& book);
  void ShowText(const std::string& name, const std::string& description, const std::string& icon);
  void ClearReading();
  void ClearBooks();
  void MoveTo(int index);

  Ref<BookMarkScroll> ScrollRectAd;
  Ref<Node> TrfTopGroup, TrfDownGroup, RectBookMarkItemGroup, TrfIcon, TrfNonIcon, RectGroup;
  Ref<BookMarkItem> BookMarkItemPre;
  Ref<BookShelfItem> BookShelfItemPre;
  Ref<Text> TextName, TextDes;
  Ref<Image> ImageIcon;
  Ref<CanvasGroup> CGRoot;
};

}  // namespace velkars
