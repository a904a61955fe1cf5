/*
 * Turns a unit's buffs into entries and draws each as an icon with a coloured background and an up
 * or down arrow. BuffEntry::Of flattens the buffs, so one buff can fill several slots; Show then
 * fits the row's children to the entries.
 */
#include "battle/hud/BuffIconRow.h"

#include "app/Game.h"
#include "battle/field/Piece.h"
#include "battle/hud/HudWidgets.h"

namespace velkars {

REGISTER_COMPONENT(PlayerList_Card_Buff);
REGISTER_COMPONENT(BuffIconRow);

std::vector<BuffEntry> BuffEntry::Of(const std::vector<Buff>& buffs, const std::string& armsId) {
  std::vector<BuffEntry> entries;
  for (const Buff& buff : buffs) {
    if (buff.icon.size() != buff.buffName.size()) {
      Log::Debug("Buff配置错误，单位：{}  BuffID: {}", armsId, buff.buffid);
      continue;
    }
    for (size_t index = 0; index < buff.icon.size(); ++index) {
      const std::string& icon = buff.icon[index];
      // An empty name has no last character to read or cut off, so it must be skipped first.
      if (icon.empty()) continue;
      // The last character is a sign and not part of the icon's name: "abc+" gives icon "abc" and
      // raises true; with any other ending raises is false.
      entries.push_back({icon.substr(0, icon.size() - 1), buff.buffName[index], buff.time, icon.back() == '+'});
    }
  }
  return entries;
}

void PlayerList_Card_Buff::Bind(Binder& bind) { BIND(bind, BuffIcon, BuffBG, BuffUorD, RaiseColor, LowerColor); }

void PlayerList_Card_Buff::CreateBuff(const std::string& iconName, bool raises) {
  BuffIcon->SetSprite(ResMgr::GetIcon(iconName));
  BuffBG->SetColor(raises ? RaiseColor : LowerColor);
  BuffUorD->SetSprite(raises ? "Icons/caret-up" : "Icons/caret-down");
}

void BuffIconRow::Bind(Binder& bind) { BIND(bind, Grows); }

void BuffIconRow::Show(const Piece& piece) { Show(BuffEntry::Of(piece.BuffList, piece.CharData->ArmsId)); }

// With three slots and five entries, a growing row clones its first child twice, so it needs at
// least one slot to copy. Otherwise the first three entries are shown and the rest dropped.
void BuffIconRow::Show(const std::vector<BuffEntry>& entries) {
  Node& row = *GetNode();
  const int wanted = static_cast<int>(entries.size());
  while (Grows && row.ChildCount() < wanted) row.Child(0)->Clone(row);
  hud::ShowFirst(row, wanted);
  for (int index = 0; index < std::min(wanted, row.ChildCount()); ++index) {
    row.Child(index)->Require<PlayerList_Card_Buff>()->CreateBuff(entries[index].icon, entries[index].raises);
  }
}

}  // namespace velkars
