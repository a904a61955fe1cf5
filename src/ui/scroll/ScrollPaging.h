#pragma once

#include <optional>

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

// On a horizontal scroll view: its content stands at one page of items after a drag, page i at InitPosX -
// EachPosX * i, and it can slide through to the last page by itself.
class ScrollRectHorizCtrl : public Component, public DragHandler {
 public:
  // -1 counts the content's children, anew at every drag.
  void Init(int count);
  // Slides to the last page of `count` items, which must fill more than one page.
  void ShowMove(int count);
  float StopAt(int index) const { return InitPosX - EachPosX * static_cast<float>(index); }
  int LastPage(int count) const;

  bool FollowsDirection(Vec2 direction) const override;
  void OnBeginDrag(PointerEvent&) override;
  void OnEndDrag(PointerEvent&) override;

  void Bind(Binder& bind) override;

  bool AutoCorrent = false;
  float InitPosX = -562, EachPosX = 183;
  int EachPageCount = 6, EachLineCount = 1;
  float speed = 20;
  Ref<Node> TrfArrUp, TrfArrDown;
  float TargetPosX = 0;
  int MaxTargetIndex = 0, TargetIndex = 0;

 private:
  void OnFrame() override;
  Node& Content() const;
  void ShowHints(std::optional<bool> up, std::optional<bool> down);

  int indexNum = 0;
  bool LockCount = false;
  bool isMove = false, AutoMove = false;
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
