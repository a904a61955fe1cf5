#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"

namespace velkars {

struct Arms;
struct Doll;
class PopPreCharInfo;
class SkeletonView;

enum class ArmsType { Prototype = 0, Modification1 = 1, Modification2 = 2, Error = 3 };

// A doll of a pool with all of her arms.
struct PreInfoInChurchScene {
  // By the arms id from its eighth character on: "01" the prototype, "02" to "04" the first remodel, "05" to "07" the
  // second.
  static ArmsType GetArmsType(const std::string& armsId);

  const Doll* DollData = nullptr;
  std::vector<Arms*> ListArmsData;
};

// One arms of the tabbed preview's list, its picture by its remodel stage.
class BtnArm : public Component {
 public:
  void SetData(ArmsType type, const Arms& arms, const Doll& doll, PopPreCharInfo* pop);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  ArmsType armsType = ArmsType::Error;
  const Arms* armsData = nullptr;
  const Doll* dollData = nullptr;

 private:
  Ref<Image> ImgArmType;
  Ref<Button> BtnThis;
  std::vector<std::shared_ptr<Sprite>> ArrTypeSelectSpt, ArrTypeUnselectSpt;
};

// The column of arms buttons, one under the other.
class BtnArmController : public Component {
 public:
  void GenerateTglArm(const PreInfoInChurchScene& info, PopPreCharInfo* pop);
  void DestroyAll();
  Ref<BtnArm> First() const { return ListObjBtmArm.empty() ? Ref<BtnArm>() : ListObjBtmArm.front(); }

  void Bind(Binder& bind) override;

  float offsetX = 60;

 private:
  Template ObjBtnArm;
  std::vector<Ref<BtnArm>> ListObjBtmArm;
};

// The tabbed preview of a pool's doll: her arms in a column, their values on one tab and their skills on the other.
class PopPreCharInfo : public PopupWindow {
 public:
  void Open(const std::string& dollId);
  void Close();
  void BtnArmClick(BtnArm* button);
  // The draw panel takes it away when it closes.
  void DestroyIfOpen();

  void Bind(Binder& bind) override;

 private:
  void Fill(const Arms& arms);
  void GenerateSkillCards(const Arms& arms);
  void SetTglInfo();

  Ref<BtnArmController> ScpTglArmCtr;
  Ref<Node> TrfBaseInfoRoot, TrfSkillInfoRoot, TrfSkillCardRoot, TrfAntiAir, TrfAntiGround;
  Ref<Toggle> TglBaseInfo, TglSkillInfo;
  Ref<SkeletonView> Figure;
  Ref<Image> ImgDoll, ImgType, ImgVariant;
  Ref<Text> TxtName, TxtHp, TxtArmor, TxtDodge, TxtAntiAir, TxtAntiGround, TxtHit, TxtAP, TxtCritical, TxtCritDamage,
      TxtLuck, TxtReac, TxtCunzai, TxtCmdValue, TxtAction, TxtNp;
  Template ObjSkillCard;
  Ref<BtnArm> CurBtnArm;
  PreInfoInChurchScene preInfo;
};

}  // namespace velkars
