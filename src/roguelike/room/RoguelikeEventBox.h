#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class RogueMapRoom;
class Roguelike_EventBox;
class Text;
struct RoguelikeMapChoice;
struct RoguelikeMapEvent;
struct RoguelikeSettlement;
struct Sprite;

// One answer of an event: its text, the battle mark, and whether the run meets what it asks.
class Roguelike_EventChoice : public Component {
 public:
  // The requirement that failed first, in the order that they are checked; -1 before the check.
  enum Lock { Unchecked = -1, Open = 0, Round, Doll, UnitClass, Nationality, KeyItem, Project, Cost };

  void Bind(Binder& bind) override;
  // None hides the card; answers whether the choice can be taken.
  bool SetChoice(const RoguelikeMapChoice* SetData);
  bool CheckLock();
  void ChangeButtonBG();
  void ChangeSelect(bool Select);
  void BattleClick();
  // The tip of a lock, and its text.
  static std::string LockTip(int code);

  Ref<Image> Choice_BG;
  Ref<Text> Chice_Desc;
  Ref<Node> Battle_Icon;
  Ref<Image> SelectEffect;
  std::vector<std::shared_ptr<Sprite>> UseSprite;  // For each look (plain, battle, own) free, chosen, locked.
  Ref<Roguelike_EventBox> MyBoxScript;
  const RoguelikeMapChoice* MyChoiceData = nullptr;
  bool UnLock = false;
  bool isSelect = false;
  int LockCode = Unchecked;

 private:
  Tween SelectAnim;
};

// The event of the room being opened: its picture, text and choices, the rewards of the chosen one and its answer.
// It can be shrunk to look at the map, but only an answer closes it.
class Roguelike_EventBox : public Roguelike_Panel {
 public:
  Roguelike_EventBox() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, const std::string& EventID);
  void SetCurPanel() override;
  void ShowEvent(const std::string& EventID, bool ShowClose);
  void SelectChoice(Roguelike_EventChoice* SetChoice);
  void ConfirmChoise();
  void EventBack();
  void ChangeMiniPanel();
  void MiniClose();
  void SelectEventCB(const std::shared_ptr<RoguelikeSettlement>& RSettlement);
  void CloseView();
  // Opens the hand-off when the room holds the battle of the chosen answer.
  bool CheckBattleEvent();
  void InBattle();
  void JumpOtherPanel();
  static std::string GetEventBattleKey(const std::string& SelectEvent, const std::string& SelectChoice);

  Ref<CanvasGroup> Anim_Root;
  Ref<CanvasGroup> EventBox;
  Ref<Node> ChoiceRoot;
  std::vector<Ref<Image>> EventBox_BG;  // Plain, battle.
  Ref<Button> ConfirmButton;
  Ref<Image> Text_EventBG;
  Ref<Text> Text_EventName, Text_EventDec;
  Ref<Node> ButtonBack;
  std::vector<Ref<Roguelike_EventChoice>> ChoiceList;
  Ref<Text> ItemList_Title, ItemList_Null;
  Ref<Node> ItemRoot;                              // Its first two children are the panel's; the reward cards follow.
  std::vector<std::shared_ptr<Sprite>> UseSprite;  // Confirm faces: plain, battle, own.
  const RoguelikeMapEvent* CurEvent = nullptr;
  Ref<Roguelike_EventChoice> CurChoice;
  std::vector<std::string> EventList;
  Ref<RogueMapRoom> EventRoomData;

 private:
  static constexpr int kPanelChildren = 2;

  void Answer(const RoguelikeMapChoice& choice);
  void CrossFade(bool battle, bool animate);

  Tween Anim_BackButton;
  Tween Anim_ChangeMini;
  Tween Anim_ShowEvent;
  Tween Anim_ChangeChoice;
};

}  // namespace velkars
