#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/scene/SceneRoot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "model/activity/Activity.h"
#include "model/quest/QuestDataProxy.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class ScrollRectEx;
class Text;
struct Settlement;
struct Signed;
struct SignedGroup;

using Settlements = std::vector<std::shared_ptr<Settlement>>;

// The player's count of signed days on a track; 0 for one not begun.
int SignedDays(const std::string& code);
const SignedGroup* FindTrack(const std::string& code);

// One day of a sign-in track.
class CheckInItem : public Component {
 public:
  void Init(const Signed& signed_, bool active);
  void OnBtnClick();
  ItemSmallBox& SmallBox();

  void Bind(Binder& bind) override;

  Ref<Node> TrfRoot;
  Ref<Image> ImageMask;
  Ref<Text> TextDay;
  Ref<Button> BtnClick;

 private:
  Lazy<ItemSmallBox> mSmallBox{"Prefabs/General/ItemSmallBox"};
  const Signed* signed__ = nullptr;
};

// A tab of the check-in panel's column.
class BtnLeftCheckInItem : public Component {
 public:
  void Init(const Activity& activity);
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }
  const Activity& GetActivity() const { return *activity_; }
  std::string Label() const;

  void Bind(Binder& bind) override;

 private:
  void OnClick();

  Ref<Button> BtnClick;
  Ref<Image> ImageIcon, ImageBtnBg;
  Ref<Text> TextName;
  std::vector<SpritePtr> ImageBtnSpriteArray;
  const Activity* activity_ = nullptr;
  bool selected_ = false;
};

// What the month and day pages share: the track, the claimed days and the claim effect.
class SignInPage : public Component {
 public:
  // How long the page takes to slide and fade in.
  static constexpr float kOpenSeconds = 0.2f;

  virtual void OpenView(const Activity& active, bool isAuto) = 0;
  void CloseView();
  // The cell of the day just signed.
  virtual Ref<CheckInItem> CellOfDay(int day) = 0;
  Routine PlayClaim(Ref<CheckInItem> cell);
  int ActiveDay() const { return activeDay; }

  void Bind(Binder& bind) override;

  Ref<Node> RectGroup;

 protected:
  // The track of the activity, and the player's count on it.
  const SignedGroup* Open(const Activity& active);
  void OpenTwieen();

  Ref<CanvasGroup> CGRoot;
  Ref<Node> RectRoot, TrfGetEffect;
  Ref<Image> ImageTypeMask, ImageTypeEffect1, ImageTypeEffect2;
  Ref<Text> TextDay;
  int activeDay = 0;
};

// The grid of a monthly track.
class MonthPromotionCtrl : public SignInPage {
 public:
  static constexpr float kLowerRows = 314.4f, kLeft = 11.4f;

  void OpenView(const Activity& active, bool isAuto) override;
  Ref<CheckInItem> CellOfDay(int day) override;

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<CheckInItem>> ItemArray;
};

// The strip of a day-count track, seven days to a screen, with its deadline.
class DayPromotionCtrl : public SignInPage {
 public:
  static constexpr float kCell = 115.4f, kScreen = 807.8f;

  void Init();
  void OpenView(const Activity& active, bool isAuto) override;
  Ref<CheckInItem> CellOfDay(int day) override;
  void ScrollRectExStopScrollCallback();
  // Where the strip stands to show the week of that many signed days.
  static float WeekPosition(int days, int activeDay);
  // The end of a returning player's offer, or none.
  static std::optional<int64_t> Deadline(const Activity& active, int64_t returnLoginTimeT);

  void Bind(Binder& bind) override;

 private:
  Ref<ScrollRectEx> ScrollRectEx_;
  Ref<Node> TrfTimeRoot, TrfArrowLeft, TrfArrowRight;
  Ref<Text> TextTime;
  Ref<Image> ImageBg;
  Template ItemPre;
  std::vector<Ref<CheckInItem>> CheckInItemList;
  const SignedGroup* group = nullptr;
};

class PromotionTaskItem;
struct Shop;

// What the skin, advance and store pages share: the banner, the slide-in and the rows made for the opening.
class PromotionPage : public Component {
 public:
  void CloseView();

  void Bind(Binder& bind) override;

  // The overall goal's progress in whole percent, beyond 100 where the count is past the target.
  static int GoalPercent(float progress);

 protected:
  void OpenTwieen(const Activity& active, bool fromStart = true);
  void ClearItem() { TrfGroup->DestroyChildren(); }
  // The tasks of the activity sorted by quest id as text, in the quest list too; none without a list.
  QuestStates Tasks(const Activity& active) const;

  Ref<CanvasGroup> CGRoot;
  Ref<Node> RectRoot, TrfGroup;
  Ref<Image> ImageBanner;
  Ref<Text> TextTime;
};

// A promotion of a skin: its overall goal with a bar, over the rows of its tasks.
class SkinPromotionCtrl : public PromotionPage {
 public:
  void OpenView(const Activity& activity);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextCount;
  Ref<Image> ImageSlider;
  Ref<Button> BtnClick;
  std::shared_ptr<QuestSimpleData> total;
};

// An advance promotion's tasks with its phase, at least three lines.
class AdvancePromotionCtrl : public PromotionPage {
 public:
  void OpenView(const Activity& active, const std::string& Phase);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextCount1, TextCount2;
  Ref<Node> TrfTextTime;
  Template TrfNullTaskItem;
};

// One good of the store with its contents, and a buy or a go-to button.
class StorePromotionCtrl : public PromotionPage {
 public:
  void OpenView(const Activity& activity, std::shared_ptr<Shop> TempShop);
  void UpdateCallBack();

  void Bind(Binder& bind) override;

 private:
  void OnBtnBuyClick();
  void OnBtnJumpClick();

  Ref<Button> BtnJump, BtnBuy;
  std::string jump, activityTypeId;
  std::shared_ptr<Shop> TempShop;
};

// The tabs of the running promotions, the page of the chosen one, and the claim of the day's sign-in.
class CheckInView : public UIPanel {
 public:
  void Init();
  void OpenTwieen(std::optional<Settlements> settlements);
  std::vector<const Activity*> GetStartActivity() const;
  void UpdateLeftBtnArray();
  void OnBtnLeftClick(BtnLeftCheckInItem& item, bool FixPos);
  void CloseAllSelected();
  void ShowGetNext();
  void OnPanelClose() override;
  // The scene is left for another, which keeps it to come back to: what the visit made goes with it.
  void OnDisable() override;
  // Replies for the page of the chosen tab.
  void GetActivityQuestCallBack(const std::optional<std::string>& phase);
  void GetActivityStoreCallBack(std::shared_ptr<Shop> shop);
  void UpdatePanelList();
  StorePromotionCtrl& Store() { return *StorePromotionCtrl_; }
  bool IsAuto() const { return isAuto; }

  void Bind(Binder& bind) override;

 private:
  void RemoveTabs();
  void ClosePages();
  Routine AutoGetItem();
  void OpenPage(const Activity& active);

  Ref<CanvasGroup> CGRoot;
  Ref<Node> TrfLeftRoot;
  Template CheckInItemTemplate;
  Ref<MonthPromotionCtrl> MonthPromotionCtrl_;
  Ref<DayPromotionCtrl> DayPromotionCtrl_;
  Ref<SkinPromotionCtrl> SkinPromotionCtrl_;
  Ref<AdvancePromotionCtrl> AdvancePromotionCtrl_;
  Ref<StorePromotionCtrl> StorePromotionCtrl_;
  std::map<std::string, std::string> PhaseDic;
  std::vector<Ref<BtnLeftCheckInItem>> ItemList;
  std::optional<Settlements> smList;
  size_t Index = 0;
  bool isAuto = false;
  const Activity* activity = nullptr;
  Tween opening_;
  RoutineHandle claim_;
};

// The root of "CheckInScene".
class CheckInSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "CheckInScene";
  static constexpr char kView[] = "CheckInView";
  // The tab to open on entry: an activity type id, or "SM" for the monthly sign-in.
  static inline std::string AutoFixPos = "SM";

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;
  void GetActivityListCallBack(const std::vector<RrturnActivityList>& activities);
  void ShowAutoMask(bool shown);
  CheckInView* View() { return Panel<CheckInView>(kView); }

  void Bind(Binder& bind) override;

  std::string AutoToActivityId;
  std::map<int, RrturnActivityList> ActivityDic;

 private:
  Ref<Node> TrfAutoMask;
};

}  // namespace velkars
