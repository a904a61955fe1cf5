#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class MemberFace;
class ScrollRectArrow;
class Text;
struct Item;
struct PointerEvent;
struct RoguelikeMap;
struct RoguelikeZon;
struct Sprite;

// Why the player cannot go on from the lobby: none, the cost item, stamina, or no doll chosen.
enum RogueLobbyError { kLobbyReady = -1, kLobbyItemShort = 0, kLobbyStaminaShort = 1, kLobbyNoDoll = 2 };

// Every zone's entry cost as the player stands: the item is checked first, so a stamina shortage wins.
int RogueEntryError(const RoguelikeZon& zone);
// Shows the zone's cost item and stamina, red where short, and answers the entry's error.
int ShowRogueCost(const RoguelikeZon& zone, const Ref<Image>& icon, const Ref<Text>& count, const Ref<Text>& stamina,
                  const Ref<Image>& tip);
// The zone of that map id, or none.
const RoguelikeZon* RogueZone(const std::string& mapId);
// Where a drag of the zone strip that ended at this offset lands, for three zones 600 apart.
int RogueZoneAfterDrag(float position, float movedX);
// The run's team as the player's data stores it ("N" or empty for none), and back.
std::vector<std::string> RogueLobbyTeam(const std::string& stored);
std::string RogueLobbyTeamValue(const std::vector<std::string>& team);
// How many roguelike dolls are featured on that day of the week.
int RogueFeaturedCount(int today);
// Whether a cached ranking of this time (milliseconds) may still be shown at the server time.
bool IsRankFresh(long long milliseconds, long long serverMilliseconds);

class RoguelikeSelectMap_LevelButton : public Component {
 public:
  void Init(int index, std::shared_ptr<Sprite> glow, int mode);
  void ChangeModeStatus(bool open, const std::string& sizeText, bool cleared);
  void SetMode(bool selected, bool animated);
  void OnClick();

  void Bind(Binder& bind) override;

  int ModeIndex = 0;
  Ref<Node> RT_Root;
  Ref<CanvasGroup> CG_Root;
  Ref<Image> ButtonImage_UnSelect, ButtonImage, SelectEffect, Tip_Clear;
  Ref<Node> Button_Null;
  Ref<Text> Text_Level;
  std::shared_ptr<Sprite> ModeTip;
  Tween Anim_SelectEffect, Anim_Select;
  bool IsOpen = false;
};

class RoguelikeSelectMap_LevelSelect : public Component {
 public:
  static constexpr float ZonImageSpacing = 600;

  void Init();
  void CheckSelect(bool dollPlaneShown);
  void SelectZon(int index, bool animated);
  void SelectMode(int index, bool animated);
  void ChangeZone(bool next);
  void UpdateZonData(const RoguelikeZon* zone);
  void SetZonImage(float offset);
  void ChangeDollView(bool dollPlaneShown);
  void DragStart(PointerEvent& event);
  void DragImage(PointerEvent& event);
  void DragEnd(PointerEvent& event);
  void OnPrev() { ChangeZone(false); }
  void OnNext() { ChangeZone(true); }
  int ZoneIndex() const { return CurZoneIndex; }

  void Bind(Binder& bind) override;
  void OnFrame() override;

  Ref<Image> BackGround, Effect, ModeTip;
  Ref<Text> ZoneSize;
  std::vector<Ref<Image>> ZonImage;
  std::vector<Ref<Node>> SelectArrow;
  std::vector<Ref<RoguelikeSelectMap_LevelButton>> ButtonList;
  Ref<Node> ButtonRow;
  std::vector<Vec2> ButtonPosition;
  Tween AnimEffect, AnimArrow, AnimChangeDoll, Anim_Reset;
  float CurPosition = 0;
  Ref<RoguelikeSelectMap_LevelButton> CurSelect;
  std::vector<const RoguelikeZon*> ZonList;
  int CurZoneIndex = 0, CurModeIndex = 0;
  float StartPosition = 0;
  Vec2 DragStartPoint{}, DragMove{};
  bool isDrag = false;
  float isMove = 0;
};

class RoguelikeSelectMap_LevelInfo : public Component {
 public:
  void SetZoneData(const RoguelikeZon* zone);
  void ShowInfo();
  // A ranking that a reply has just brought is shown as it is; asking on its own, the lobby checks its age.
  void SetScore(int mode, bool justArrived = false);
  void ToRank();
  void ToSetTeam();
  void ShowDescriptionFromStart();

  void Bind(Binder& bind) override;

  Ref<Text> TextName, TextDec, MyTotal, RankText, NoRankText;
  Ref<Image> NameBGLevel, ItemTip, Button_Ranking;
  std::vector<Ref<Text>> ConditionLable_Text, UseItem_Text;
  std::vector<Ref<Image>> UseItem_Icon;
  Ref<Button> ButtonIn, RankButton;
  std::vector<std::shared_ptr<Sprite>> ButtonSprite, BGLevelSprite, RankingSprite;
  Ref<CanvasGroup> CGInfoRoot;
  Ref<Node> RewardRoot;
  Ref<ScrollRectArrow> DecGroupArrow, ItemGroupArrow;
  std::vector<Ref<Node>> ItemList;
  const RoguelikeZon* CurZonData = nullptr;
  RoguelikeMap* mapData = nullptr;
  int ErrorCode = kLobbyReady;
};

class RoguelikeSelectMap_SelectDoll_Card : public Component {
 public:
  void SetCard(const std::string& charId, int today);
  void SetCharData(const std::string& charId);
  void DelectDoll();
  void ButtonClick();

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;
  Ref<CanvasGroup> CG_Root;
  Ref<Node> Card_Null, Card_Add, Card, UpTip, BtnDelete;
  Ref<MemberFace> Face;
  std::string CharId;
  Tween AddEffect, TmpAnim;
};

class RoguelikeSelectMap_SelectDoll : public Component {
 public:
  void Init();
  void SetUI(bool isCreate);
  void CheckUseItem();
  void SetSelectCharMode(bool isRandom, bool animated);
  void ChangeMode();
  void ToMap();
  void DelectDoll(const std::string& charId);
  void OnBack();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CG_Root;
  Ref<Node> RT_Root;
  Ref<Button> ButtonBack, ButtonIn;
  std::vector<std::shared_ptr<Sprite>> ButtonSprite, UseSprite;
  Ref<Image> ItemTip, ModeInfo;
  std::vector<Ref<Image>> UseItem_Icon;
  std::vector<Ref<Text>> UseItem_Text;
  Ref<Node> CharList_Select, CharList_Random, ModeSwitch;
  std::vector<Ref<Node>> Button_ChangeMode;
  Ref<Text> ModeText;
  std::vector<Ref<RoguelikeSelectMap_SelectDoll_Card>> CardList;
  std::vector<std::string> SelectDoll;
  int ErrorCode = kLobbyReady;
  Tween Anim_BackButton, Anim_ShowCard, Anim_ChangeMode;
};

// The lobby: the zone view, where a zone and a mode are chosen, and the doll plane, where the run is started.
class RoguelikeSelectMap : public UIPanel {
 public:
  // The team of the run, as the player's data keeps it: ids joined by ".", "N" for none.
  static constexpr char kTeamKey[] = "i_RL_SetTeam";
  static constexpr char kFeaturedKey[] = "i_RL_SCM";

  void Init();
  void OpenTwieen();
  void ChangeDollOrMap(bool isDoll);
  void CloseView();
  void OnPanelClose() override;
  void UpdatePanel() override;
  void InRoguelikeMap();
  void SetTopItem(const std::string& itemId);
  void ShowTip(int errorCode);
  void OnQuicklyBuy();
  // The mode's ranking has just come: shown without the age test.
  void RankArrived();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CGRoot, Group_L, Group_R, Group_D;
  Ref<Image> BackGround, TopBarItem_Image;
  Ref<Node> TopBarItem;
  Ref<Text> TopBarItem_Count;
  Ref<RoguelikeSelectMap_LevelSelect> LevelSelectController;
  Ref<RoguelikeSelectMap_LevelInfo> LevelInfoController;
  Ref<RoguelikeSelectMap_SelectDoll> SelectDollPlane;
  Tween AnimShowPlane, AnimChangePlane;
  bool MapOrDoll = false;
  Item* UseItem = nullptr;

 private:
  // Where the three blocks stand when shown; the transitions slide them from there.
  Vec2 homeL_{}, homeR_{}, homeD_{};
  BackKeyHold key_{this};
};

}  // namespace velkars
