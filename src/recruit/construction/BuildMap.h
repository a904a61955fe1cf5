#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "engine/ui/Ui.h"
#include "model/recruit/UserConstruction.h"

namespace velkars {

class BuildMap;
class Camera;
class MeshRenderer;

// Turns the map's camera rig by a horizontal drag.
class RotateCamera : public Component, public DragHandler {
 public:
  void OnDrag(PointerEvent& event) override;

  bool CanRorate = true;
  Ref<Node> Rig;

  void Bind(Binder& bind) override;
};

// A handle on the canvas that drags one marker of the map, within its quadrant.
class ImgDrag : public Component, public PointerHandler, public DragHandler {
 public:
  void Init(BuildMap* map);
  void InitModelPos();
  void SetModelPointVec();
  void SetImgPointVec();
  void RefreshModelPos(float x, float z);

  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  int Index = 1;  // The point, 1 to 4.
  bool isDrag = false;

 private:
  void OnFixedStep() override;
  Vec3 GetLocalPoint() const;
  Vec3 LimitTrf(Vec3 position) const;
  void SetTxt();

  Ref<BuildMap> ScpMap;
  Ref<Node> TrfX;
  Ref<Text> TxtPoint;
  Vec2 offset{};
  float tmpY = 0.5f;
};

// The radar polygon joining the four markers; its colour follows how high the values are.
class PolygonDrawer : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetLevel(float level) { level_ = level; }

 private:
  void OnFixedStep() override;

  std::vector<Ref<Node>> Markers;
  Ref<MeshRenderer> MF;
  float level_ = 0;
};

// The construction map: four points on a small 3D plane give the eight values of a construction.
class BuildMap : public Component {
 public:
  void Init();
  void Show(const std::shared_ptr<UserConstruction>& info, int index);
  void Hide();
  void RefreshData(int x, int y, int index, const std::string& from);
  static int CalculateCost(int totalPoint);
  // Point k's signs in x and z, k from 0.
  static Vec2 Signs(int index);

  void Bind(Binder& bind) override;

  Ref<Camera> MapCam;
  Ref<RotateCamera> ScpRorateCam;

 private:
  void OnWake() override;
  void ResetState();
  void SetData();
  void OpenAnim();
  void RefreshPointPos(int index, float x, float z);
  void OnBtnChangeClick(int index);
  void OnBtnActClick();
  int Cost() const;

  std::vector<Ref<ImgDrag>> ArrScpImgDrag;
  Ref<Text> TxtCostTime, TxtCost;
  std::vector<Ref<Text>> TxtPoints;
  Ref<Image> ImgRes;
  Ref<Button> BtnAct;
  Ref<CanvasGroup> CvgDragRoot, CvgInfo, CvgBottom;
  std::vector<Ref<CanvasGroup>> ArrCvgImgBar;
  Ref<Node> TrfMap, Rig;
  Ref<PolygonDrawer> Radar;
  std::array<std::string, 8> point;
  std::shared_ptr<UserConstruction> _info;
};

// The second page of the construction panel: the map, shown for one slot.
class Build2ndPage : public UIPanel {
 public:
  void Init();
  void ShowPage(const std::shared_ptr<UserConstruction>& info, int index);
  void HidePage();
  void OnPanelClose() override;
  const std::shared_ptr<UserConstruction>& Info() const { return _info; }

  void Bind(Binder& bind) override;

 private:
  Ref<CanvasGroup> CvgRoot;
  std::shared_ptr<UserConstruction> _info;
};

// Types the two values of one point.
class PopChangePoint : public PopupWindow {
 public:
  void OpenView(int x, int y, int index);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  void Check(InputField& field);
  void OnConfirm();

  Ref<Text> TxtNum, TxtName;
  Ref<InputField> Point_x, Point_y;
  int index = 0;
  bool canConfirm = true;
};

}  // namespace velkars
