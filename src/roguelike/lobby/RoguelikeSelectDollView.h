#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class Button;
class CharacterCard;
class DollList;
class Image;
class Text;
struct Job;
struct Sprite;

// The lobby's candidates: owned dolls that the expedition knows, each with her current arms.
std::vector<DollPair> RogueLobbyCandidates();
// The jobs that the lobby's filter offers: the first group, then the second, each at the player's level of it.
std::vector<const Job*> RogueLobbyJobs();
// A tap on a doll: taken out when chosen, else added unless the team is full. Answers false when refused.
bool ToggleRogueLobbyDoll(std::vector<std::string>& chosen, const std::string& charId);

// A cell of the lobby's doll list: the roguelike look of the doll card, its choice mark and today's mark.
class RoguelikeSelectDoll_Card : public Component {
 public:
  void SetItemData(const DollPair& pair, int index, int today);
  void SetSelect(bool selected);
  void Show(float delay);
  const std::string& CharId() const;

  void Bind(Binder& bind) override;

  Ref<Button> BtnClick;

 private:
  Ref<Node> CGRoot, UpTip, SelectTip;
  Ref<CharacterCard> Card;
  Ref<Image> SelectEffect;
  Tween AnimSelectEffect, AnimShow;
};

// The lobby's doll choice, at most eight, stored in the player's data as the next expedition's team.
class RoguelikeSelectDollView : public UIPanel {
 public:
  static constexpr int kMaxDolls = 8;
  static constexpr int kCardsRevealedInTurn = 21;

  void Init();
  void OpenView();
  void UpdateShowCard();
  void UpdateSelectDollList(const std::string& charId);
  void UpateStaticShowCard();
  void OverClick();
  void OnPanelClose() override;
  void CloseView();
  int ShowUnitTypeAndJob() const;

  void Bind(Binder& bind) override;

  std::vector<std::string> SelectDollList;
  int DayOfWeek = 0;
  bool IsFirstOpen = true;

 private:
  void FillCard(Node& cell, const DollPair& pair, int index);
  void UpdateChoice();

  Ref<DollList> Dolls;
  Ref<Text> CurSelectCount, Button_OverText;
  Ref<Button> Button_Over;
  Ref<Image> Button_OverIcon, Button_Effect, ModeTip;
  std::vector<std::shared_ptr<Sprite>> ButtonSpriteList, ModeTipList;
  Tween Anim_ButtonOver;
};

}  // namespace velkars
