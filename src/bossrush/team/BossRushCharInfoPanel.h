#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class Button;
class CanvasGroup;
class DollHold;
class DollList;
class Image;
class Text;
struct Sprite;

// The shared doll card with the battles that the doll has left in the boss rush.
class BossRushCharacterCard : public CharacterCard {
 public:
  void UpdateBossRushCount();
  void SetBossRushCount(bool onoff);
  void SetShowType(int showType) override;

  void Bind(Binder& bind) override;

  Ref<Node> BossRushCountRoot;
  Ref<Image> BossRushCountBG;
  Ref<Text> BossRushCountText;
  std::vector<std::shared_ptr<Sprite>> BRCountBGSprites;
};

// A cell of the list: the card under its tap button, with the in-team mask.
class BossRushCharacterCardRoot : public Component {
 public:
  void SetItemData(const DollPair& pair, int position, bool isFirstOpen);
  void Show(float delay);
  void SetInTeamMask(bool b);
  void OnBtnCard();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CGRoot;
  Ref<Button> BtnClick;
  Ref<Node> TrfInTeamMask;
  Ref<BossRushCharacterCard> characterCard;
  int index = 0;
  DollPair dollWithArms;
};

// "CharacterPanel": the player's dolls with the battles each has left; in add mode a tap puts one into the shown
// team, in browse mode it only shows them.
class BossRushCharInfoPanel : public UIPanel {
 public:
  static constexpr int kAddMode = 1, kBrowseMode = 2;
  static constexpr int kCardsShownInTurn = 21;

  void OpenView(int Type, int opentype);
  void UpdatePanel() override;
  void UpdateShowCard();
  void UpateStaticShowCard();
  void OnPanelClose() override;
  void CloseView();
  bool InTeam(const std::string& dollId) const;

  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<DollList> Dolls;
  std::vector<std::string> TeamCharList;
  int CurrType = 0;
  int OpenType = kBrowseMode;
  bool IsFirstOpen = true;
  bool IsOpened = false;

 private:
  void OnWake() override;
  void OnBtnBack();
  void FillCard(Node& cell, const DollPair& pair, int position);
};

}  // namespace velkars
