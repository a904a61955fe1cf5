/*
 * Lists what a marriage adds to a doll's stats and fits the panel's height to the list. OpenView
 * looks up the marriage by doll id, has BuffsOf turn its numbers into label and text pairs, and
 * makes one row from the template for each pair. CloseView hides the panel but leaves its rows,
 * which the next successful OpenView replaces.
 */
#include "character/info/CharacterMarryPanel.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"

namespace velkars {

REGISTER_COMPONENT(MarryBuffItem);
REGISTER_COMPONENT(CharacterMarryPanel);

void MarryBuffItem::Bind(Binder& bind) { BIND(bind, TxtType, TxtValue); }

std::vector<std::pair<std::string, std::string>> CharacterMarryPanel::BuffsOf(const MarryInfo& marriage) {
  struct Stat {
    int MarryInfo::* value;
    const char* label;
    bool isPercent = false;
  };
  // The order here is the order of the rows, and a further stat needs just one more entry.
  static constexpr Stat kStats[] = {
      {&MarryInfo::Hp, "character.marry.hp"},
      {&MarryInfo::Armor, "character.marry.armor"},
      {&MarryInfo::Dodge, "character.marry.dodge"},
      {&MarryInfo::PowerAG, "character.marry.powerAG"},
      {&MarryInfo::PowerAA, "character.marry.powerAA"},
      {&MarryInfo::Hit, "character.marry.hit"},
      {&MarryInfo::ArmorPenetration, "character.marry.penetration"},
      {&MarryInfo::Critical, "character.marry.critical", true},
      {&MarryInfo::CriticalDamage, "character.marry.criticalDamage", true},
      {&MarryInfo::Luck, "character.marry.luck"},
  };
  std::vector<std::pair<std::string, std::string>> buffs;
  for (const Stat& stat : kStats) {
    const int value = marriage.*stat.value;
    // Stats at zero or below get no row. A Critical of 5 reads "+5%", while a Hit of 5 reads "+5".
    if (value > 0) buffs.emplace_back(CodeText(stat.label), fmt::format("+{}{}", value, stat.isPercent ? "%" : ""));
  }
  return buffs;
}

void CharacterMarryPanel::Bind(Binder& bind) { BIND(bind, ItemObj, ItemRoot, ImgBg); }

void CharacterMarryPanel::OpenView(const std::string& dollId) {
  const MarryInfo* marriage = Model().FavoriteData()->FindMarryInfo(dollId);
  // Without a marriage record the panel stays as it was, neither refilled nor shown.
  if (!marriage) return;
  const auto buffs = BuffsOf(*marriage);
  ItemRoot->DestroyChildren();
  for (const auto& [label, value] : buffs) {
    auto* row = ItemObj.Instantiate<MarryBuffItem>(ItemRoot.Get());
    row->TxtType->SetText(label);
    row->TxtValue->SetText(value);
  }
  // The base height holds six rows. Eight buffs give two extra rows and a height of 329 + 2 * 30 =
  // 389; six or fewer keep 329.
  const int extraRows = std::max(0, static_cast<int>(buffs.size()) - kBaseRows);
  ImgBg->GetNode()->SetSize({kWidth, kBaseHeight + kRowHeight * extraRows});
  GetNode()->SetActive(true);
  GetNode()->Require<CanvasGroup>()->SetAlpha(1);
}

void CharacterMarryPanel::CloseView() {
  GetNode()->Require<CanvasGroup>()->SetAlpha(0);
  GetNode()->SetActive(false);
}

}  // namespace velkars
