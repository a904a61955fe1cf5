#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace velkars {

class ScrollView;

// Beside a vertical scroll view: snaps its content to a row after a drag.
class ScrollRectCtrl : public Component, public DragHandler {
 public:
  // -1 counts the content's children, anew at every drag.
  void Init(int activeCount);
  float StopAt(int index) const { return InitPosY + EachPosY * index; }

  bool FollowsDirection(Vec2 direction) const override;
  void OnBeginDrag(PointerEvent&) override;
  void OnEndDrag(PointerEvent&) override;

  void Bind(Binder& bind) override;

  bool AutoCorrect = true;
  float InitPosY = 223.8837f, EachPosY = 153;
  int EachPageCount = 15, EachLineCount = 5;
  float speed = 20;
  Ref<Node> ImageArrUp, ImageArrDown;
  float TargetPosY = 0;
  int MaxTargetIndex = 0;

 private:
  void OnFrame() override;
  Node& Content() const;
  void ShowArrows(bool up, bool down);

  int indexNum = 0;
  bool LockCount = false;
  bool isMove = false;
};

// Beside a horizontal scroll view: eases to the nearest page after a drag.
class PanelScroll : public Component, public DragHandler {
 public:
  bool FollowsDirection(Vec2 direction) const override;
  void OnBeginDrag(PointerEvent&) override { isDrag = true; }
  void OnEndDrag(PointerEvent&) override;

  void Bind(Binder& bind) override;

  int Pages = 0;
  int CurrentPageIndex = -1;
  float TargetHorizentalPosition = 0;
  float Smoothing = 4;
  float starttime = 0, delay = 0.1f;

 private:
  void OnFrame() override;

  bool isDrag = false;
};

// On a scroll view's content: a drag that hardly moved it still clicks the button that it began on.
class ContentTool : public Component, public DropHandler {
 public:
  void OnDrop(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  bool moveX = false;
  float canMoveValue = 0;

 private:
  void OnFrame() override;
  float Position() const;

  float startPos = 0;
};

}  // namespace velkars
