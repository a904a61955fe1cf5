#pragma once

#include <memory>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"
#include "model/quest/QuestDataProxy.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
class Toggle;
class QuestViewController;

// The cards of one tab: claimable first, then those in progress, then the claimed.
class QuestCardController : public Component {
 public:
  void GenerateQuestCards(int kind);
  void LoadCard(int kind);
  void DestroyAllCards();
  // Whether any quest of any tab can be claimed.
  static bool CheckQuest();
  // The order in which the cards of these states are shown; states with an unknown flag are left out.
  static QuestStates CardOrder(QuestStates states);

  void Bind(Binder& bind) override;

  Template Card;
  Ref<Button> BtnGetAll;
  Ref<ScrollView> SRect;
  Ref<Node> CardRoot;
  QuestStates questList;
};

// The quest panel, with the tabs all, daily, weekly, main and event, or a story chapter's quests alone.
class QuestViewController : public UIPanel {
 public:
  static constexpr int kTabs = 5;

  void Init();
  void LoadPanel();
  void OnPanelClose() override;
  void UpdateView();
  void GenerateQuestCards();
  bool CheckQuest() const { return QuestCardController::CheckQuest(); }
  // Reports the panel loaded once per opening, whether its list came or failed.
  void OnLoadComplete();
  void OnBtnGetAll();
  int Tab() const { return ActiveToggle; }

  void Bind(Binder& bind) override;

  bool firstload = true;

 private:
  void OnTab(int tab, bool on);
  void OnDayTgl(bool on) { OnTab(1, on); }
  void OnWeekTgl(bool on) { OnTab(2, on); }
  void OnMainTgl(bool on) { OnTab(3, on); }
  void OnEventTgl(bool on) { OnTab(4, on); }
  void OnAllTgl(bool on) { OnTab(0, on); }

  Ref<Node> Root, DailyUpdate, WeekUpdate, TglRoot, BGAltBase;
  Ref<CanvasGroup> RootCG;
  Ref<Toggle> DayQuestToggle, WeekQuestToggle, MainQuestToggle, EventQuestToggle, AllQuestToggle;
  Ref<Image> ImgBGAlt;
  std::vector<Ref<Text>> TxtQuestCounts;
  Ref<QuestCardController> CardController;
  int ActiveToggle = 0;
};

}  // namespace velkars
