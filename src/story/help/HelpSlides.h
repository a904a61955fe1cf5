#pragma once

#include <string>

#include "app/popup/PopupWindow.h"
#include "engine/ui/Ui.h"

namespace velkars {

// Pages that explain a feature, from the template "Tutorial/Prefabs/NAME". They are swiped, or chosen by tabs when the
// template's root is tagged "Tabbed".
class HelpSlides : public PopupWindow, public DragHandler {
 public:
  // A name without a template shows nothing. `select` is the first page of tabbed ones.
  static void ShowPPT(const std::string& name, int select = 0);
  // Shows a first-visit tip, once for each account. False when it has been shown before.
  static bool CheckFirstInScene(int index);
  static bool CheckFirstUnLock(int index);

  void OnDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  // The page that a swipe from `start` to `at` (both in pages) turns to: a ninth of a page past the one it left.
  static int PageWhileSwiped(float start, float at, int current, int pages);

 private:
  void Open(const Template& slides, int select);
  void ClosePPT() { Dismiss(); }
  void SelectTip(int index);
  void MarkPage();
  void Turn(int pages) { SelectTip(CurIndex + pages); }
  float PageWidth() const;
  float Dragged(const PointerEvent& event) const;

  Ref<Node> View, Box, ButtonRoot, IndexTipList, Dot, Paging;
  Ref<Toggle> TabPattern;
  Ref<Button> BtnPrevious, BtnNext;
  int CurIndex = 0;
  bool isTabbed_ = false;
  Vec2 dragStart_{0, 0};
  float boxStart_ = 0;
};

}  // namespace velkars
