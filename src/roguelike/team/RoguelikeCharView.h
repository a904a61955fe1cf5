#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Pointer.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class Image;
class RecyclingList;
class Roguelike_Card;
class Roguelike_CharView;
class MemberFigure;
class Text;
struct RoguelikeDollInfo;
struct Sprite;
struct UserRoguelikeSingleTeam;

// A press held on a card or a box: its ring fills with the seconds held, and past one second it fires once and the
// release is no tap.
struct RoguelikeHold {
  void Begin(Image& ring);
  // True on the frame that it fires.
  bool Step(Image& ring);
  void End(Image& ring, PointerEvent& event);

  bool isDown = false;
  bool isClick = true;
  float lastIsDownTime = 0;
};

// One box of the team strip: the doll in that place of its row, with its figure, or the look of an empty place.
class Roguelike_CharView_SetBox : public Component, public PointerHandler {
 public:
  enum State { kNext = 0, kFilled = 1, kClosed = 2, kFull = 3 };

  void Init();
  void SetUI(const std::string& charId);
  void ChangeState(int state, bool canDelete);
  void SetSelected(bool selected);
  void UpdateCardStatus();
  void PlaceFigure(int dollsInRow);
  void OnBtnClick();
  void OnBtnDeleClick();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  int BoxType = 1;  // 1 ground, otherwise sky.
  int Index = 1;    // 1 to 4 in its row.
  int CurrState = kNext;
  std::string CharId;
  std::shared_ptr<RoguelikeDollInfo> MyDoll;
  bool Selected = false;
  Ref<Node> CardRoot, Info;
  Ref<MemberFigure> Figure;
  Ref<Text> StackText;
  Ref<Image> HpBar, StateBackGround, SelectFrame, HoldRing;
  Ref<Button> DeleteButton;
  std::vector<std::shared_ptr<Sprite>> StateSprites;

 private:
  void OnFrame() override;
  Ref<Roguelike_Card> Card();

  Ref<Roguelike_Card> card_;
  Tween place_;
  RoguelikeHold hold_;
};

// The team's two rows of four boxes below the list; a tap on a doll of the list puts it into the selected box.
class Roguelike_CharView_DownCtrl : public Component {
 public:
  void Init();
  void OpenView();
  void OpenView(int unitKind, int teamId, int boxNumber);
  void ChangeType(int unitKind);
  void AddInTeam(const std::string& charId);
  void DeleChar(Roguelike_CharView_SetBox* box);
  void ChangeSelecteBox(Roguelike_CharView_SetBox* box);
  void GetDefaultBox(int unitKind);
  int GetCurrCount() const;
  int GetCurrGoundCount() const;
  int GetCurrSkyCount() const;
  void OnBtnToNextClick();

  void Bind(Binder& bind) override;

  bool IsDele = false;
  Ref<Node> GroundRow, SkyRow;
  Ref<Text> CountText;
  std::vector<Ref<Roguelike_CharView_SetBox>> GroundTeamList, SkyTeamList;
  std::vector<std::string> CharList;
  Ref<Roguelike_CharView_SetBox> CurrTeamBox;
  std::shared_ptr<UserRoguelikeSingleTeam> CurTeam;

 private:
  void CollectBoxes();
  void Save();
  Routine Remove(Ref<Roguelike_CharView_SetBox> box);
  std::vector<Ref<Roguelike_CharView_SetBox>>& Row(int unitKind);

  RoutineHandle removal_;
};

// One doll of the list.
class Roguelike_CharView_Card : public Component, public PointerHandler {
 public:
  void SetItemData(std::shared_ptr<RoguelikeDollInfo> doll, int index, int panelMode);
  void Show();
  void SetInTeamMask(bool inTeam);
  void UpdateCardStatus();
  void OnBtnCard();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  int index = 0;
  std::shared_ptr<RoguelikeDollInfo> DollInfo;
  Ref<Node> CardHolder;
  Ref<Text> NameText;
  Ref<Node> InTeamMask;
  Ref<Image> HoldRing;

 private:
  void OnFrame() override;
  Ref<Roguelike_Card> Card();

  Ref<Roguelike_Card> card_;
  Tween entry_;
  RoguelikeHold hold_;
  float lastAnPosY = 0;
};

// A row of eight cards.
class Roguelike_CharView_CardGroup : public Component {
 public:
  void Bind(Binder& bind) override;

  std::vector<Ref<Roguelike_CharView_Card>> mItemList;
};

// The run's dolls: every doll (hangar mode), or the free dolls of one kind for a team's strip (team mode).
class Roguelike_CharView : public Roguelike_Panel {
 public:
  Roguelike_CharView() : Roguelike_Panel(Behind::Map) {}
  static constexpr int kHangar = 0;
  static constexpr int kTeam = 1;

  void Init();
  void OpenGeNaKu(Callback<> onClose);
  void OpenBianDui(Callback<> onClose, int unitKind, int teamId, int boxNumber);
  void SetCurPanel() override;
  void CloseView();
  void UpdateShowCard();
  void UpdateCardStatus();
  void UpateStaticShowCard();
  // The strip is drawn again from the saved team.
  void TeamSaved();
  void ChangeType();
  std::vector<std::string> ShowDollList() const;
  int PanelMode() const { return m_PanelMode; }
  bool IsOpen() const { return isOpen; }
  // Hides the panel for the doll's details, which come back through SetCurPanel.
  void OpenCharInfo(const std::string& charId, bool paging);

  // The in-run filter and sort of the sort pop-up's settings.
  std::vector<std::shared_ptr<RoguelikeDollInfo>> GetDollListBySort(
      const std::vector<std::shared_ptr<RoguelikeDollInfo>>& dolls) const;
  void SortCard(std::vector<std::shared_ptr<RoguelikeDollInfo>>& dolls) const;

  void Bind(Binder& bind) override;

  Ref<Roguelike_CharView_DownCtrl> SetTeamSelectDownCtrl;
  Ref<RecyclingList> List;
  Ref<Node> ListMask;
  Ref<Image> OrderIcon, ShowTypeIcon;
  Ref<Text> ShowTypeText;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::vector<std::shared_ptr<RoguelikeDollInfo>> RogueUseDoll;
  std::vector<int> SortTypeList{0}, SortWeightList{0}, SortJobList{0}, SortSchoolList{0};
  int ShowUnitTypeAndJob = 1;
  int SortType = 1;
  int OrderType = 0;
  int CurrType = 0;
  int CurTeamID = 0;
  bool IsFirstOpen = true;

 private:
  void InitSort();
  void OnBtnChangeType();
  void OnBtnSort();
  void OnBtnShowType();
  void OnBtnUpAndDown();
  void Open(Callback<> onClose, int mode);
  Routine Reveal();
  std::vector<Roguelike_CharView_Card*> ShownCards() const;

  int m_PanelMode = kHangar;
  bool isOpen = false;
  RoutineHandle entry_;
};

}  // namespace velkars
