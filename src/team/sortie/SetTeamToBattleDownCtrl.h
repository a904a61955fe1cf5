#pragma once

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Text;

// The bar under the to-battle view: cost, supply, the agent's switches and repeat count, and the way into battle.
class SetTeamToBattleDownCtrl : public Component {
 public:
  // Shows the buttons that belong to this kind of team, and checks it.
  void SetDownState(int teamId);
  void CheckTeamStatus();

  void Bind(Binder& bind) override;

 private:
  void SetCount(int count);
  void OnBtnAddClick();
  void OnBtnSubClick();
  void OnBtnChangeNumClick();
  void OnBtnChangeClick();
  void OnBtnDVLockClick();
  void OnBtnSupplyClick();
  void OnBtnCantGoClick();
  void OnBtnGoClick();

  Ref<Image> ImageResIcon, ImageRes2Icon;
  Ref<Text> TextResLabel, TextResCount, TextRes2Count, TextNumBig, TextInfo;
  Ref<Node> BtnGo, BtnCantGo, BtnSupply, BtnAuto, BtnAutoLock, BtnOpenDV, BtnCloseDV, BtnDVLock, BtnChange;
  Ref<Button> BtnChangeNum;
  Ref<Node> TicketRoot, TrfInfoRoot;
  Ref<CanvasGroup> CGChangeNum;
  int teamId_ = 0;
};

// Search and daily stages are fought one at a time.
bool IsActiveStageRepeatable();

}  // namespace velkars
