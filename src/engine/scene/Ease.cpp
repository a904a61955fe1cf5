#include "engine/scene/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Error.h"

namespace velkars {
namespace {

float OutBounce(float t) {
  constexpr float kPull = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float centre, float top) { return kPull * (t - centre / kSpan) * (t - centre / kSpan) + top; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Each family has an In, an Out and an InOut form, all made from the In curve.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<std::string_view, 3> kForms = {"In", "Out", "InOut"};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", [](float t) { return 1 - OutBounce(1 - t); }},
};

}  // namespace

float ApplyEase(Ease ease, float progress) {
  if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  if (index % 3 == 0) return in(progress);
  if (index % 3 == 1) return 1 - in(1 - progress);
  return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

Ease AttributeParser<Ease>::Parse(std::string_view text) {
  if (text == "Linear") return Ease::Linear;
  int index = 0;
  for (const Family& family : kFamilies) {
    for (std::string_view form : kForms) {
      ++index;
      if (text.starts_with(form) && text.substr(form.size()) == family.name) return static_cast<Ease>(index);
    }
  }
  Fail("unknown ease \"{}\"", text);
}

}  // namespace velkars
