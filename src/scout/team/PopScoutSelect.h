#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class CharacterCard;
class Image;
class RecyclingList;
class ScoutTeam_DollCard;
struct Sprite;
class Text;
struct ScoutTmpDollData;

class PopScoutSelect;

// One doll of the list, with her value and whether she is in the team.
class ScoutDollCard : public Component {
 public:
  CharacterCard* Card();
  void SetItemData(std::shared_ptr<ScoutTmpDollData> data, PopScoutSelect* pop);
  void SetCardState();
  void OnClick();
  const std::shared_ptr<ScoutTmpDollData>& Data() const { return TmpDollData; }

  void Bind(Binder& bind) override;

  Ref<Node> TrfSelect, TrfSelectBreath, TrfFull, TrfCombat, TrfCardRoot;
  Ref<Text> TxtCombatNum;

 private:
  Ref<CharacterCard> characterCard;
  std::shared_ptr<ScoutTmpDollData> TmpDollData;
  Ref<PopScoutSelect> pop_;
};

// A row of five.
class ScoutDollCardGroup : public Component {
 public:
  void Bind(Binder& bind) override;
  std::vector<Ref<ScoutDollCard>> mItemList;
};

// Where the team is put together: every doll the player owns, by value, five to a row; a tap takes her in or out,
// at most six.
class PopScoutSelect : public PopupWindow {
 public:
  static constexpr int kRowSize = 5;
  static constexpr int kTeamSize = 6;

  void Init();
  void OpenView(const std::vector<std::string>& charIds, const std::string& mapSkin);
  void UpdateShowCard();
  void InitTempDollWithArms();
  void UpdateCharacterCard();
  static void GetDollListBySort(std::vector<std::shared_ptr<ScoutTmpDollData>>& list);
  void Rebuild();
  void CardClick(ScoutDollCard& card);
  void CardClick(const ScoutTmpDollData& data);
  void SetTeamShow(const std::vector<std::string>& charIds);
  void CloseView();
  void OnBtnConfirmClick();
  void DestroyAll();
  bool InTeam(const std::string& dollId) const;
  std::size_t TeamCount() const;
  int RowCount() const { return (mListItemTotalCount + kRowSize - 1) / kRowSize; }

  void Bind(Binder& bind) override;

  Ref<Button> BtnBack, BtnConfirm;
  Ref<Image> ImgPreTerrain, ImgHundred, ImgTen, ImgOne;
  Ref<Text> TxtInfo;
  std::vector<std::shared_ptr<Sprite>> SptNums;
  std::vector<Ref<ScoutTeam_DollCard>> ListST_DollCards;
  Ref<RecyclingList> DollList;
  std::vector<std::shared_ptr<ScoutTmpDollData>> tempDollWithArmseList;
  int mListItemTotalCount = 0;

 private:
  void FillRow(ScoutDollCardGroup& row, int index);
};

}  // namespace velkars
