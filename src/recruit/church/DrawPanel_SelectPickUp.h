/*
 * Declares a chooser that lays out the dolls of one pool group as cards, together with the card
 * itself. Panel and card hold references to each other, so a card can hand its index to the panel
 * and the panel can reach a card by position. Before anything is chosen, the panel's index is -1
 * and its doll id is empty.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "model/recruit/CharPool.h"

namespace velkars {

class DrawPanel_SelectPickUp;

// One candidate of a pick-up pool.
class DrawPanel_SelectPickUp_DollCard : public Component {
 public:
  void SetData(DrawPanel_SelectPickUp* view, const CharPoolGroup& group, const std::string& dollId, int index);
  void SetPickState(bool isPick);
  void CancelPick();
  void SetIsPick(bool pick);
  bool IsPick() const { return isPick; }

  void Bind(Binder& bind) override;

  int PickIndex = -1;

 private:
  void OnBtnPickClick();
  void OnBtnDollInfoClick();

  Ref<Node> TrfUnPick, TrfPick;
  Ref<Image> ImgUnPick, ImgPick;
  Ref<Button> BtnPick, BtnDollInfo;
  Ref<DrawPanel_SelectPickUp> selectCtr;
  int tmpIndex = 0;
  std::string dollId;
  bool isPick = false;
};

// Where the player chooses the target of a pick-up pool before drawing from it.
class DrawPanel_SelectPickUp : public Component {
 public:
  void Init();
  void OpenView(const std::shared_ptr<CharPoolGroup>& group);
  void PickUpHandle(int index, bool isPick);
  void CancelPick(int index);

  void Bind(Binder& bind) override;

  // Starts at -1, which is no position in ListDollCard or listDollIds, so it must be tested before
  // it is used as a subscript.
  int TmpPickUpIndex = -1;
  std::string PickDollId;

 private:
  void GenerateDollCard();
  void DestroyAllDollCards();
  void OpenAnim();
  void SetShowImgDoll(int index);
  void OnBtnConfirmClick();
  void OnBtnInfoClick();
  void OnScrollRectValueChanged();

  Ref<CanvasGroup> CvgRoot;
  Ref<ScrollView> PickScrollRect;
  Ref<Image> ImgBg, ImgTitle;
  std::vector<Ref<Image>> ImgDoll;
  Ref<Node> TrfLeftArrow, TrfRightArrow, TrfCardRoot;
  Ref<Button> BtnConfirm, BtnInfo;
  Template ObjCard;
  // Shared ownership keeps the group alive while the panel holds it.
  std::shared_ptr<CharPoolGroup> CurGroup;
  std::vector<std::string> listDollIds;
  std::vector<Ref<DrawPanel_SelectPickUp_DollCard>> ListDollCard;
  bool isFirstPick = true;
};

}  // namespace velkars
