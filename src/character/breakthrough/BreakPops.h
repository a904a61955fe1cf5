#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/scene/Tween.h"
#include "model/doll/DollInfo.h"

namespace velkars {

class AttributeCard;
class Break_QCardController;
class Break_SkillCard;
class Button;
class CanvasGroup;
class CharacterSceneController;
class Text;

// Asks before a breakthrough is sent.
class PopBreakThough : public PopupWindow {
 public:
  static PopBreakThough* Of(CharacterSceneController& root);

  void OpenView(const std::string& charid);
  void OnBtnConfirmClick();
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<Button> BtnBreak, BtnCancel;
  std::string dollId;
};

// What the level just reached gave, one step a tap: its skills (when it has any), then its stats; the last tap
// closes it and brings the panel back.
class PopBreakResult : public PopupWindow {
 public:
  static PopBreakResult* Of(CharacterSceneController& root);
  // The panel's picture and stars stay in sight behind the steps.
  PopBreakResult() { UsesBlur = false; }

  void Open(const std::string& charid);
  void SetData(const std::string& charid);
  void FirstClick();
  void SecondClick();
  void ThirdClick();
  void Close();
  void ResetAllAnim();
  void SetStack();
  void StatckAnim();
  void OnNext();

  void Bind(Binder& bind) override;

  Ref<Button> BtnNext;
  Ref<Text> TxtStack;
  Ref<Node> RtfTxtStack, RtfStackRoot, RtfSkillRoot, RtfAttributeRoot;
  Ref<CanvasGroup> CvgStackRoot, CvgSkillRoot, CvgAttributeRoot;
  Ref<Break_QCardController> ScpQCardCtr;
  std::vector<Ref<AttributeCard>> ListObjAttCard;
  std::vector<Ref<Break_SkillCard>> ListObjSkillCard;
  int TmpLv = 0;
  std::string dollId;
  DollInfo dollInfoData;
  Tween seqStack, seqSkill, seqAttribute;
  bool hasSkill1 = false, hasSkill2 = false;

 private:
  void SkillAnim();
  void AttributeAnim(bool skipSkill);
  void SetAttributeRows();
  void SetSkills();

  void (PopBreakResult::*next_)() = nullptr;
};

}  // namespace velkars
