/*
 * Declares an event screen as a scene that holds the data and a panel whose three parts draw it.
 * The scene keeps the last answer and the activity; the parts find the scene when they open and
 * read from it, so its fields must be set before any part is opened. Each part keeps references
 * only to the items it has built.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/scene/SceneRoot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "model/quest/QuestDataProxy.h"

namespace velkars {

class ArchiveBinder;
class Button;
class MovieView;
class CanvasGroup;
class Image;
class ItemSmallBox;
class PromotionTaskItem;
class ScrollRectEx;
class Text;
struct MainActivity;
struct PhasedQuestReward;

using QuestsByDay = std::map<int, QuestStates>;

class AdvanceDayItem : public Component {
 public:
  void SetUI(int day);
  void SetSelected(bool selected);
  void SetRedIcon(bool on);
  void SetFinish(bool finished);
  void SetLocked(bool locked);
  // Counts from 1, unlike the selected index.
  int DayIndex = 0;

  void Bind(Binder& bind) override;

 private:
  void OnBtnDayClick();

  Ref<Button> BtnClick;
  Ref<Text> TextName1, TextName2;
  Ref<Node> TrfNormal, TrfSelected, TrfLock, TrfRedIcon1, TrfRedIcon2;
  Ref<Image> ImageNormal, ImageSelected;
  std::vector<SpritePtr> SpriteArray;
  // Consulted on a tap; the lock node alone only shows the state.
  bool locked_ = false;
};

// The days of the event, seven to a screen.
class AdvanceViewTopCtrl : public Component {
 public:
  void Init();
  void OpenView(bool FixPos);
  // Whether every task of the day is claimed; `hasRed` tells whether one waits to be claimed.
  static bool IsFinishTask(const QuestsByDay& days, int day, bool& hasRed);
  void UpdateTopButtonState();
  void NormalScrollRectExStopScrollCallback();
  // Zero-based, -1 until a day is chosen. The task list writes it as well, and Init leaves it
  // alone.
  int selectedDayIndex = -1;

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<AdvanceDayItem>> ItemList;
  Template DayItem;
  Ref<Node> TrfItemRoot, TrfLeftArrow, TrfRightArrow;
  Ref<ScrollRectEx> Strip;
};

class AdvanceViewInfoCtrl : public Component {
 public:
  void Init() { rows_.clear(); }
  void OpenView(int day);
  // By id as text, then the claimable first in turn (the last of them on top), the claimed last.
  static QuestStates TaskOrder(QuestStates states);

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfGroup;
  std::vector<Ref<PromotionTaskItem>> rows_;
};

class AdvanceRewardItem : public Component {
 public:
  void SetUI(const PhasedQuestReward& reward, int completeQuestNum);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextCount;
  Ref<Node> TrfGeted, TrfCanGet, TrfItemRoot, TrfRoot;
  Lazy<ItemSmallBox> itemSmallBox{"Prefabs/General/ItemSmallBox"};
};

// The phase rewards along the bar of claimed tasks.
class AdvanceViewDownCtrl : public Component {
 public:
  void Init() { ItemList.clear(); }
  void OpenView();
  // Fills from 0 to 1: `real` follows the completed count, `fictitious` runs ahead to the end of
  // the next phase's step. `reached` is the index of the last phase reached, or -1.
  struct Bars {
    float fictitious = 0, real = 0;
    int reached = -1;
  };
  static Bars BarsOf(const std::vector<int>& questNums, int completeQuestNum);

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<AdvanceRewardItem>> ItemList;
  Ref<Image> FictitiousSlider, RealSlider;
  Ref<Node> TrfGroup;
  Template RewardItem;
  // Starts above the indexes expected of a phase list, so that the first drawing is not taken for
  // progress.
  int LastIndex = 100;
};

class AdvanceView : public UIPanel {
 public:
  void Init();
  void OpenView();
  void OnPanelClose() override;
  AdvanceViewTopCtrl& Top() { return *Days; }
  AdvanceViewInfoCtrl& Info() { return *Tasks; }
  AdvanceViewDownCtrl& Down() { return *Phases; }

  void Bind(Binder& bind) override;

 private:
  void OnBound(ArchiveBinder* binder);

  Ref<CanvasGroup> CGRoot;
  Ref<MovieView> MyPlayer1, MyPlayer2;
  Ref<AdvanceViewTopCtrl> Days;
  Ref<AdvanceViewInfoCtrl> Tasks;
  Ref<AdvanceViewDownCtrl> Phases;
};

class AdvanceSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "AdvanceScene";
  static constexpr char kView[] = "AdvanceView";
  // Static, so that the event can be chosen before its scene exists.
  static inline std::string ActityId;

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;
  void UpdateView(const Body& values);
  void Answer(const Body& values);
  AdvanceView* View() { return Panel<AdvanceView>(kView); }

  // Keyed from 1. Its size is taken as the number of open days, so the keys must run without gaps.
  QuestsByDay questDic;
  int completeQuestNum = 0;
  // How many days are drawn, open and locked together.
  int maxNum = 0;
  // Not owned; null when the lookup finds nothing and after the scene is left, so it is checked
  // before use.
  const MainActivity* mainActivity = nullptr;

 private:
  void Take(const Body& values);
};

}  // namespace velkars
