#include "roguelike/hud/RoguelikeEmojiText.h"

#include "app/Game.h"
#include "engine/media/Bundle.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"

namespace velkars {

REGISTER_COMPONENT(EmojiText_Roguelike);

namespace {

// The run's table and sheet, read once, on the first text that asks while a run map has them, and kept.
struct RunCodes {
  EmojiText::Table table;
  std::shared_ptr<Sprite> atlas;
};

const RunCodes* Loaded() {
  static std::optional<RunCodes> codes;
  if (codes) return &*codes;
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  const RogueRes* res = map && map->ResRoot ? map->ResRoot.Get() : nullptr;
  if (!res || !res->TextAsset_Emoji || !res->Material_Emoji) return nullptr;
  codes = RunCodes{EmojiText::ReadTable(res->TextAsset_Emoji->text), res->Material_Emoji};
  return &*codes;
}

}  // namespace

const EmojiText::Table& EmojiText_Roguelike::Codes() const {
  const RunCodes* codes = Loaded();
  return codes ? codes->table : EmojiText::Codes();
}

std::shared_ptr<Sprite> EmojiText_Roguelike::Atlas() const {
  const RunCodes* codes = Loaded();
  return codes ? codes->atlas : EmojiText::Atlas();
}

}  // namespace velkars
