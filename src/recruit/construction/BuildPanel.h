/*
 * Declares the construction side of the church: a panel that switches between a slot list and a
 * second page, and a pop-up that finishes one build early. The panel opens its second page from a
 * slot record and an index, and can reopen it. The bars and the fast-build pop-up keep shared
 * pointers to UserConstruction records, so a change made through one holder is seen by the others.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Ui.h"
#include "model/recruit/UserConstruction.h"

namespace velkars {

// The second page appears below only as the type argument of a Ref, so this declaration is enough;
// code that uses the page's members needs its full definition.
class Build2ndPage;

// One construction slot: locked, idle, building with its countdown, or finished.
class BuildBar : public Component {
 public:
  void SetData(const std::shared_ptr<UserConstruction>& info, int index, bool anim);
  // This overload takes no record, for a slot that has no UserConstruction to show.
  void SetData(int index, bool anim);
  void ShowAnim(float delay);

  void Bind(Binder& bind) override;

 private:
  void ResetAll(int index, bool anim);
  void SetBarState();
  void SetBarLock();
  void SetBarEmpty();
  void SetBarComplete(bool serverCom);
  void SetBarBuilding();
  void CalculateRemainTime();
  bool CheckLocalComplete() const;
  void SetInfoTxt(bool serverCom);
  void MovingLightAnim();
  void SetProcess(double remain, double total);
  Routine CountDown();
  void ShowTime(int hours, int minutes, int seconds);
  void OpenSecondPage();
  void OpenPopFastBuild();
  void OnBtnLockClick();
  void GetReward();

  Ref<CanvasGroup> CvgRoot;
  Ref<Node> RtfRoot, ImgMidBtm, ImgInfo, ImgCompleteMask, ImgBreath, RtfMoveLight;
  Ref<Image> ImgBtm, ImgProcess, ImgBarNum;
  Ref<Text> Txt01, Txt02, Txt03, Txt04, TxtProcess, TxtTime;
  Ref<Button> BtnAct, BtnFast, BtnGet, BtnLock;
  std::vector<std::shared_ptr<Sprite>> SptBtms, SptMidBtms, SptBarNums, SptInfos;
  std::shared_ptr<UserConstruction> UCInfo;
  int _index = 0;
  // Both counts are 64-bit, while SetProcess takes its two values as doubles.
  int64_t total = 0, remain = 0;
  RoutineHandle countDown_;
  Tween _movingSeq;
};

// The slot list, with the doll that stands beside it.
class Build1stPage : public Component {
 public:
  void Init();
  void ShowPage(bool anim);
  void HidePage();

  void Bind(Binder& bind) override;

 private:
  void GenerateBar(bool anim);
  void OpenAnim();
  void OnBtn2DrawPanelClcik();

  Ref<CanvasGroup> CvgRoot;
  Ref<Button> Btn2DrawPanel;
  Ref<Image> ImgDoll;
  Ref<Node> TrfBarRoot;
  Template ObjBuildBar;
  std::vector<Ref<BuildBar>> ListBar;
};

// The construction side of the church.
class BuildPanelController : public UIPanel {
 public:
  static constexpr char kName[] = "BuildPanel";

  void Init();
  void OpenView();
  void OpenSecondPage(const std::shared_ptr<UserConstruction>& info, int index);
  void ReopenSecondPage();
  // Scp1stPage is dereferenced without a check, so the panel must be bound before this is called.
  Build1stPage& FirstPage() { return *Scp1stPage; }
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 private:
  Ref<Build1stPage> Scp1stPage;
  Ref<Build2ndPage> Scp2ndPage;
};

// Finishes a construction at once for one fast-build item.
class PopFastBuild : public PopupWindow {
 public:
  void OpenView(const std::shared_ptr<UserConstruction>& info);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void OnBtnConfirmClick();

  Ref<Text> TxtDec, TxtCost;
  Ref<Image> ImgItem;
  Ref<Button> BtnConfirm;
  // The pop-up shares ownership, so the record stays alive while it is held here.
  std::shared_ptr<UserConstruction> _info;
};

}  // namespace velkars
