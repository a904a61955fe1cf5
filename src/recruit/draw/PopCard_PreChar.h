#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/ui/Ui.h"
#include "model/doll/DollInfo.h"

namespace velkars {

struct Arms;
struct Doll;
class SkeletonView;

// The preview of a doll in the church: a pool's doll with each of her arms, or one the player has just drawn.
class PopCard_PreChar : public PopupWindow {
 public:
  // Show type 1 the pool form, 2 an own doll; open type 1 from the draw panel, 2 from the settlement.
  void OpenPop(const std::string& dollId, int showType, int openType);
  void ClosePop();
  void CloseIfOpen();

  void Bind(Binder& bind) override;

 private:
  void SelectArms(int index);
  void SetData(const Arms& arms);
  void ShowPicture();
  void AddSkill(const Skill& skill, const std::string& armsId);
  void OnBtnSwitchClick();
  void OnBtnPreArms(int index);

  Ref<Image> ImgType, ImgVariant, ImgDoll;
  Ref<Node> ImgTip;
  Ref<Text> TxtName, TxtHp, TxtArmor, TxtAntiAir, TxtAntiGround;
  Ref<Node> TrfAntiAir, TrfAntiGround, TrfBtnPreRoot, TrfJobRoot, TrfSkillRoot, TrfStarRoots, SkeletonRoot;
  // Without a skill to show, the heading goes too.
  Ref<Node> TxtSkillsTitle;
  Ref<SkeletonView> Figure;
  std::vector<Ref<Button>> BtnPreArms;
  Template ObjJob, ObjSkill, ObjStar;
  std::vector<Arms*> listArmsData;
  const Doll* doll_ = nullptr;
  const Arms* shownArms_ = nullptr;
  DollInfo dollInfo;
  bool isBatttle = true;
  int showType = 1, openType = 1, selected_ = 0;
};

}  // namespace velkars
