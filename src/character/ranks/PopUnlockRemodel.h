#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "model/doll/RankTree.h"

namespace velkars {

class Button;
class CharacterSceneController;
class Text;
class Upgrade_CostCard;

// Asks before a remodel is unlocked: the variant's name and what its node costs. Confirming raises that node of the
// doll's base arms.
class PopUnlockRemodel : public PopupWindow {
 public:
  static PopUnlockRemodel* Of(CharacterSceneController& root);
  // The node of the last pop, for reopening it once an item's source has been looked at.
  static inline std::optional<UpgradeDataEx> TmpUpData;

  void OpenPopRemodel(const UpgradeDataEx& data, const std::string& charid, int index);
  void ClosePopRemodel();
  void OnBtnConfirmClick();

  void Bind(Binder& bind) override;

  Ref<Text> TxtContent;
  Ref<Button> BtnCancel, BtnConfirm;
  Ref<Node> TrfRoot, TrfCostCard_GoldRoot, TrfCostCard_ItemRoot;
  std::string pathCost_GoldCard, pathCost_ItemCard;
  std::vector<Ref<Upgrade_CostCard>> listCostCard;

 private:
  std::string charId_;
  int index_ = -1;
};

}  // namespace velkars
