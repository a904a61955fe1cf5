/*
 * Declares the screens of the story collections: a list to pick from, a view of one collection
 * with pages for its stories, battles and reward pool, and the popups that go with them. Entries,
 * battles and prizes are small components filled through SetData, with plain pointers to model
 * data beside Refs to their widgets. The battle view holds what its pages share, such as the
 * collection, the selected battle and the boxes of the pool. Bind has to run before a method
 * reaches a widget, since a Ref is empty until it is bound.
 */
#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/render/RenderAttributes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BackKey.h"

namespace velkars {

// The names alone are enough here, because this header uses these types through pointers,
// references and Ref. Code that reaches into one of them needs its full definition.
class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class Text;
struct CampaignCollecteStoryEvent;
struct CollecteStoryAvgData;
struct CollecteStoryMainData;
struct GachaboxReward;
struct Item;
struct PlayBackData;
struct STGachabox;

// Whether the story collections pay double now.
bool InDoubleWindow();

// One collection in the list: its banner, its stories read, its showcase item and its lock.
class CollecteStoryItem : public Component {
 public:
  // Answers whether the collection is open.
  bool SetData(const CollecteStoryMainData& collection);
  void SetInOrOut(bool rootOut);
  void OnBtnItemClick();

  // Starts null and does not own the collection, so the model must keep it in place for as long as
  // this entry may use it.
  const CollecteStoryMainData* data = nullptr;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfGeted, TrfClear, RectRoot, TrfLight, TrfLock;
  Ref<Image> ImageState1, ImageState2, ImageItemIcon, ImageFill;
  Ref<Text> TextName, TextPre;
};

// A short way into a collection while the fast entries are offered.
class CollecteStoryNewItem : public Component {
 public:
  void SetData(const CollecteStoryMainData& collection);
  void OnBtnClick();

  const CollecteStoryMainData* data = nullptr;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImageIcon;
};

// The list of story collections, the entry of the feature in the favor scene.
class CollecteStoryView : public UIPanel {
 public:
  static constexpr char kName[] = "CollecteStoryView";

  void Init();
  void OpenView();
  void SetCurrCollecteStoryItem(CollecteStoryItem& item, bool isOpen, bool firstOpen);
  void OnBtnEnterClick();
  // The collection comes in by id, so this path need not ask which entry is current.
  // OnBtnEnterClick has no argument and must find its collection in the view's own state.
  void OnBtnFastClick(const std::string& storyCollectionId);
  // An override replaces the base version, so the base's own closing work runs just when the
  // override calls UIPanel::OnPanelClose itself.
  void OnPanelClose() override;

  Ref<CollecteStoryItem> CurrCollecteStoryItem;
  std::vector<Ref<CollecteStoryItem>> CollecteStoryItemList;
  std::vector<Ref<CollecteStoryNewItem>> CollecteStoryNewItemList;

  void Bind(Binder& bind) override;

 private:
  void Enter(const std::string& storyCollectionId);

  Ref<Button> BtnEnter;
  Ref<Node> RectRight, RectLeft, TrfItemRoot, TrfNewItemRoot;
  Ref<CanvasGroup> CGRootRight, CGRootLeft;
  Ref<Image> ImageBg, ImageTitle;
  Ref<CollecteStoryItem> CollecteStoryItemPre;
  Ref<CollecteStoryNewItem> CollecteStoryNewItemPre;
};

// A story of a collection: locked, new, or ready to play.
class CollecteStroyAVGItem : public Component {
 public:
  // The class declares a field for the story but none for the playback entry, so whatever later
  // clicks need from the entry has to be settled during this call.
  void SetData(const CollecteStoryAvgData& story, const PlayBackData& entry);
  void OnBtnClick();
  // No lock flag is declared, so the answer has to come from the story or from the widgets, and
  // depends on SetData having run.
  bool IsLocked() const;

  const CollecteStoryAvgData* csa = nullptr;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImageSkin;
  Ref<Text> TextAvgName;
  Ref<Node> TrfPlay, TrfLock, TrfNew;
};

// A battle of a collection, with its grade or its lock.
class CollecteStroyEventItem : public Component {
 public:
  void SetData(CampaignCollecteStoryEvent& event);
  void SetSelected(bool selected);
  void OnBtnClick();
  bool IsLocked() const;

  // Not const, unlike the story pointer above: changes made through it reach the model's own
  // event. It starts null and does not keep the event alive.
  CampaignCollecteStoryEvent* EventData = nullptr;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfLight, TrfSelected, TrfLock;
  Ref<Image> ImageEnemy, ImageEventState;
  Ref<Text> TextEventName;
  std::vector<SpritePtr> SpriteArray;
};

// A round of the reward pool.
class CSChapterBall : public Component {
 public:
  // First fill and later refresh take the same path, so a change to how a round looks belongs in
  // RefreshData.
  void SetData(const STGachabox& box, int index) { RefreshData(box, index); }
  void RefreshData(const STGachabox& box, int index);
  void RefreshBtm(const STGachabox& box);
  void OnBtnClick();

  Ref<Node> TrfCheck;
  int Index = 0;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgState;
  Ref<Text> TxtIndex;
  std::vector<SpritePtr> SptState;
};

// A prize of the current box, with what is left of it; it shakes when a draw has taken some.
class CSRwdItem : public Component {
 public:
  // The parameter showAnim hides the field of the same name inside this method; storing it takes
  // this->showAnim.
  void SetData(const GachaboxReward& rwd, int remain, int total, bool showAnim);
  // Both numbers come in again on each refresh, because the class has no field for the total.
  void RefreshState(int remain, int total);
  void SetResNum(int num);
  void CostAnim();
  void OnBtnDecClick();

  const GachaboxReward* reward = nullptr;
  int priceNum = 0, resIndex = 0, tmpRemain = 0;
  const Item* itemData = nullptr;
  bool isCost = false, showAnim = false, isPrice = false;
  Ref<Image> ImgIcon;
  Ref<Text> TxtNum, TxtRemainNum;
  Ref<Node> ImgGoal;

  void Bind(Binder& bind) override;

 private:
  // Besides returning a sprite, this can change amount, which is taken by reference. The caller
  // must pass a variable and read it after the call, not before.
  std::shared_ptr<Sprite> CheckPriceRwd(int& amount);

  Ref<Image> ImgDown, ImgUp, ImgEmpty;
  Ref<Node> TrfRemain, TrfBoxRoot;
  Ref<ItemSmallBox> ObjItemSmallBox, tmpItemBox;
  Ref<CanvasGroup> CvgBoxRoot;
  // Both tints are white and differ in alpha alone, 1 against 0.4, so an inactive prize keeps its
  // hues and just turns more transparent.
  Color activeColor{1, 1, 1, 1}, inactiveColor{1, 1, 1, 0.4f};
};

// One collection: its stories, its battles with their up-dolls, and its reward pool.
class CollecteStoryBattleView : public UIPanel {
 public:
  static constexpr char kName[] = "CollecteStoryBattleView";

  void Init();
  void OpenView();
  // The page numbers are 0 for stories, 1 for battles and 2 for the pool. A button passes false
  // for firstOpen, which sets a switch by hand apart from the opening of the view.
  void OnBtnAVGClick() { ChangePanel(0, false); }
  void OnBtnEventClick() { ChangePanel(1, false); }
  void OnBtnGachaClick() { ChangePanel(2, false); }
  void ChangePanel(int page, bool firstOpen);
  void UpdateTopRes(const std::string& itemid);
  void OnBtnAvgClick(CollecteStroyAVGItem& item);
  void UnLockAvgBack(const std::string& avgId);
  void OpenDownEventInfo(CollecteStroyEventItem& item);
  void SetDownItem();
  void CheckDownBtnState();
  void OnBtnClickLeft();
  void OnBtnClickRight();
  void OnBtnToBattleClick();
  void OnBtnUpInfoClick();
  void OnPanelClose() override;

  // The reward pool.
  void GenerateChapterBall(int index);
  void SetTopBallPos(int index, bool movePos);
  void SetItemReq(const STGachabox& box);
  void GenerateRwdCtr(int indexGacha, bool showAnim);
  void OnBallClick(CSChapterBall& ball);
  void OnBtnLeftGachaClick();
  void OnBtnRightGachaClick();
  void OnBtnOneClick();
  void OnBtnTenClick();
  void OnBtnMostClick();
  void UpdateGacha();

  const CollecteStoryMainData* data = nullptr;
  // index starts at -1, a value that none of the three page buttons passes. GenerateChapterBall
  // and SetTopBallPos have a parameter of the same name, which hides this field inside them, so
  // there it is reached as this->index.
  int index = -1, DownRewardIndex = 0, DownRewardCount = 0;
  Ref<CollecteStroyEventItem> currItem;
  // Plain pointers: clearing the list destroys no box, and a box freed elsewhere leaves a dangling
  // entry here. Refill the list when the model replaces its boxes.
  std::vector<STGachabox*> ListGaChaBox;
  std::vector<Ref<CSChapterBall>> ListScpChapterBall;
  // CurIndex and PreIndex start apart, at 0 and 1, so a comparison made before either is set finds
  // them different.
  int CurIndex = 0, mostNum = 0, PreIndex = 1;

  void Bind(Binder& bind) override;

 private:
  void ShowStories();
  void ShowEvents();
  void ShowPool();
  void ShowUpDoll(const std::string& dollId, const Ref<Node>& root, const Ref<Image>& head, const Ref<Image>& fav,
                  const Ref<Image>& item);
  void Draw(int count);
  void SlideTo(int box, bool fromRight);
  // Returns a reference, so work on the result changes the stored row itself. Bind it with auto&,
  // as plain auto would copy the vector.
  std::vector<Ref<CSRwdItem>>& FrontSlots();
  void Loaded(bool firstOpen);

  Ref<Node> TrfDouble, TrfTopDouble, TrfTopRes, TrfAVG, TrfEvent, TrfGacha;
  Ref<Image> ImgResIcon, ImageLeftSkin, ImageBg, ImageDoubleItemIcon, ImageAVG, ImageEvent, ImageGacha, ImageAVGBg;
  Ref<Text> TextResCount;
  std::vector<SpritePtr> SpriteArray;
  Ref<CanvasGroup> CGRootItemRoot, CGRootEventTopRoot, CGRootEventRoot, CGDownRoot;
  std::vector<Ref<CollecteStroyAVGItem>> CollecteStroyAVGItemArray;
  std::vector<Ref<CollecteStroyEventItem>> CollecteStroyEventItemArray;
  Ref<Node> RectEventTop, TrfUpChar1, TrfUpChar2, RectDownRoot, TrfFirstGet, TrfBtnLeft, TrfBtnRight;
  Ref<Image> ImageUpCharHead1, ImageUpCharHead2, ImageUpFav1, ImageUpFav2, ImageUpItem1, ImageUpItem2;
  Ref<Text> TextEventDes;
  std::vector<Ref<ItemSmallBox>> ItemSmallBoxArray;
  // The pool.
  Ref<CanvasGroup> CGRootGachaTopRoot, CGRootGachaCenterRoot, CGRootGachaDownRoot;
  Ref<Node> RectGachaRoot, RtfBallRoot, RectBallRoot, TrfLeftGacha, TrfRightGacha, TrfBallLeftGacha, TrfBallRightGacha,
      RectRwd0, RectRwd1, TrfBtnRoot, TrfLockRoot, TrfGetAll;
  Ref<CSChapterBall> ObjChapterBall;
  Ref<Text> TextRound, TextBigRewardHasCount, TxtRwdTotalRemain, TextLockCondition, TxtNum_BtnOne, TxtNum_BtnTen,
      TxtNum_BtnMost;
  std::vector<Ref<CSRwdItem>> CSRwdItemArray1, CSRwdItemArray2;
  Ref<ItemSmallBox> BigItemSmallBox;
  Ref<Button> BtnOne, BtnTen, BtnMost;
  Ref<Image> ImgResIcon_BtnOne, ImgResIcon_BtnTen, ImgResIcon_BtnMost;
};

// What a locked story or battle still needs, a line a condition.
class CollecteStoryLockConditionPop : public Component {
 public:
  // The argument's type picks the overload: a story or a battle.
  void OpenPop(const CollecteStoryAvgData& csa);
  void OpenPop(const CampaignCollecteStoryEvent& event);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  // line is a reference, so the caller's count can move on from one condition to the next. Use one
  // variable for the whole run of conditions.
  void AddLine(size_t& line, const std::string& text, bool met);
  void Show();

  std::vector<Ref<Text>> TextConditionArray;
  // Declared last and therefore destroyed first, while the popup's other members still exist.
  BackKeyHold key_{this};
};

// What the collection's up-dolls raise, at each of three steps.
class CollecteStoryBattlePopView : public Component {
 public:
  void OpenPop(const CollecteStoryMainData& collection);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  void ShowDoll(int which, const std::string& dollId, const std::vector<std::string>& percents);

  Ref<Node> RectDownBg, RectDownDes, RectChar1, RectChar2;
  std::vector<Ref<Image>> ImageCharHead, ImageItems;
  std::vector<Ref<Text>> TextConditions, TextValues;
  std::vector<Ref<Node>> TrfFavs;
  BackKeyHold key_{this};
};

// Offers to move on to the box that the goal prize has just opened.
class CSPopUnlockNextBox : public Component {
 public:
  void OpenPop(int _index);
  // The callback is taken by value, so it may outlive the caller's scope. Whatever it captures by
  // reference must live until it has run.
  void ClosePop(std::function<void()> callback);
  void OnBtnCancelClick();
  void OnBtnConfirmClick();

  // OpenPop names its parameter _index, so plain index means this field there.
  int index = 0;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> RtfThis;
  Ref<Text> TxtDec, TxtDec01;
  BackKeyHold key_{this};
};

}  // namespace velkars
