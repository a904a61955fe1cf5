#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Pointer.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class Image;
class ParticleEmitter;
class Roguelike_Card;
class Roguelike_TeamInfo;
class Roguelike_TeamInfo_Card;
class Text;
struct RoguelikeDollInfo;
struct Sprite;
struct UserRoguelikeSingleTeam;

// What a team card asks of the panel that holds it: the team panel, or the battle hand-off.
class Roguelike_TeamCardOwner {
 public:
  virtual int TeamID() const = 0;
  virtual void ArmsSupply(Roguelike_TeamInfo_Card* card) = 0;
  // Removes the doll; the hand-off asks first.
  virtual void TeamDelect(const std::string& CharID) = 0;
  // The doll's details open over the hidden panel, which comes back through its SetCurPanel.
  virtual void OpenCharInfo(const std::string& CharID) = 0;

 protected:
  ~Roguelike_TeamCardOwner() = default;
};

// One place of a run team, shared by the team panel (mode 0) and the battle hand-off (mode 1): the doll's card, the
// add and supply marks, the remove button, and a hold that opens the doll's details.
class Roguelike_TeamInfo_Card : public Component, public PointerHandler {
 public:
  static constexpr int kTeamPanel = 0;
  static constexpr int kToBattle = 1;

  void Init(int index, Ref<Roguelike_TeamCardOwner> owner);
  // "ADD", "NULL" or a run doll id.
  void SetCard(const std::string& CharID);
  // True when the card is empty or its doll's squad is full.
  bool UpdateStatus();
  Roguelike_Card* MyCard();
  void CardClick();
  void DelectChar();
  void PlayRepair();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  int UseMode = kTeamPanel;
  Ref<Node> CardRoot;
  Ref<Image> HoldRoundTime, Button_Add, Button_Supply;
  Ref<Button> DelectButton;
  Ref<ParticleEmitter> RepairEffect;
  std::shared_ptr<RoguelikeDollInfo> DollData;
  int Index = 0;

 private:
  void OnFrame() override;
  bool NeedsSupply() const;

  Lazy<Roguelike_Card> m_Roguelike_Card{"Prefabs/RoguelikeScene/Roguelike_Card"};
  Ref<Roguelike_TeamCardOwner> owner_;
  Tween CardEffect;
  bool isHold = false;
  float CurTime = 0;
};

// A supply is asked for even when the stock falls short, as the server supplies what it can; the player is told first.
namespace rogue_supply {
// Whether the doll has less in stock than its supply needs, told with a toast.
bool TellShort(const RoguelikeDollInfo& doll);
// Tells once when any doll of the cards has less in stock than its supply needs.
void TellAnyShort(const std::vector<Ref<Roguelike_TeamInfo_Card>>& cards);
}  // namespace rogue_supply

// A run team: eight cards in a sky row and a ground row, supply of one doll or of all, removal, and the doll list's
// team editor for a place.
class Roguelike_TeamInfo : public Roguelike_Panel, public Roguelike_TeamCardOwner {
 public:
  Roguelike_TeamInfo() : Roguelike_Panel(Behind::Blur) {}
  void Init();
  void OpenView(Callback<> Before, int TeamIndex);
  void SetCurPanel() override;
  void UpdateTeamChar();
  void CheckTeamStatus();
  void TeamDelect(const std::string& CharID) override;
  void TeamSupply();
  void ArmsSupply(Roguelike_TeamInfo_Card* card) override;
  void OpenCharInfo(const std::string& CharID) override;
  void Supply(Roguelike_TeamInfo_Card* card);
  // Each card that was supplied plays its repair effect.
  void PlaySupplied();
  void CloseView();
  int TeamID() const override { return m_TeamID; }
  bool IsOpen() const { return isOpen; }

  void Bind(Binder& bind) override;

  Ref<Image> TeamIcon, Image_Title;
  Ref<Node> Title_Main;
  Ref<Text> Title_Other;
  Ref<Button> SuppyButton, OverButton;
  std::vector<Ref<Roguelike_TeamInfo_Card>> CardList;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Ref<Roguelike_TeamInfo_Card>> SupplyList;
  UserRoguelikeSingleTeam* MyTeam = nullptr;

 private:
  int m_TeamID = 0;
  Tween SuppyAnim;
  bool isOpen = false;
};

// A squad size drawn as up to ten small figures of the doll, stepping through two frames.
class ShowStack_Q : public Component {
 public:
  void SetData(const std::string& SkinID, int ShowCount);
  void Bind(Binder& bind) override;

  std::vector<Ref<Image>> ImageCharArray;
  int SetIndex = 0;

 private:
  void OnFixedStep() override;

  std::array<std::shared_ptr<Sprite>, 8> ArrSptQ;
  float CurTime = 0;
  int CurIndex = 0;
  int shown_ = 0;
};

}  // namespace velkars
