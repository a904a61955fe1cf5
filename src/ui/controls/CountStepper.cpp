/*
 * Keeps a count within a range. The buttons and Reset all go through SetCount, which clamps,
 * redraws and raises Changed, even when the count stays the same.
 */
#include "ui/controls/CountStepper.h"

#include <algorithm>

#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(CountStepper);

void CountStepper::Bind(Binder& bind) {
  BIND(bind, BtnAdd, BtnSub, BtnMax, BtnMin, TextUseCount, OnBtnAddClick, OnBtnSubClick, OnBtnMaxClick, OnBtnMinClick);
}

void CountStepper::Reset(Range range) {
  range_ = range;
  range_.most = std::max(range.least, range.most);
  SetCount(range.least);
}

// Adding 1 after the min keeps the sum from overflowing when stepLimit is the largest int.
void CountStepper::OnBtnAddClick() { SetCount(std::min(count_, range_.stepLimit - 1) + 1); }

void CountStepper::SetCount(int count) {
  constexpr float kGreyed = 0.35f;
  count_ = std::clamp(count, range_.least, std::max(range_.least, std::min(range_.most, range_.cap)));
  TextUseCount->SetNumber(count_);
  for (const Ref<CanvasGroup>& button : {BtnSub, BtnMin}) button->SetAlpha(count_ > range_.least ? 1 : kGreyed);
  for (const Ref<CanvasGroup>& button : {BtnAdd, BtnMax}) button->SetAlpha(count_ < range_.most ? 1 : kGreyed);
  Changed(count_);
}

}  // namespace velkars
