/*
 * Writes the team's number as text and makes it swell briefly when the value differs from the last
 * one set.
 */
#include "battle/hud/ImageNumber_CP.h"

#include "app/Game.h"
#include "battle/hud/HudWidgets.h"

namespace velkars {

REGISTER_COMPONENT(ImageNumber_CP);

void ImageNumber_CP::Bind(Binder& bind) { BIND(bind, NumberRoot); }

void ImageNumber_CP::SetNumber(int number, bool perDigit) {
  if (number != number_) {
    hud::Renew(SetAnim, this)
        .Append(Tween::Scale(NumberRoot, 1.15f, 0.1f))
        .Append(Tween::Scale(NumberRoot, 1.0f, 0.1f));
  }
  number_ = number;
  // By default 7 becomes "07" and 120 becomes "99"; with `perDigit` they stay "7" and "120".
  NumberRoot->SetText(perDigit ? std::to_string(number) : fmt::format("{:02}", Clamp(number, 0, 99)));
}

}  // namespace velkars
