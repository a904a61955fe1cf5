/*
 * Fills a list entry for one doll: quality frames, avatar and the uses she has left. SetDoll draws
 * everything at once except the avatar, which reaches OnAvatar through a resource callback, and it
 * takes its numbers from Uses, which can also be called without an item.
 */
#include "bossrush/widgets/BossRushCharItem.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushCharItem);

void BossRushCharItem::Bind(Binder& bind) {
  BIND(bind, ImageBoxDown, ImageQuality, ImageIcon, ImgCount, TextCount, BtnCard, SelectRoot, ImgCountSprites);
}

std::pair<int, int> BossRushCharItem::Uses(const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll) return {0, 0};
  // Rarity picks the limit: BaseRare 1 reads entry 0, and 3 or more reads entry 2, so the
  // configured list needs three entries.
  const int limit = Model().BossRushData()->ConfigSet.DollAttendace.at(std::clamp(doll->BaseRare - 1, 0, 2));
  return {limit - doll->BossRushNum, limit};
}

void BossRushCharItem::SetDoll(const std::string& dollId) {
  const DollsDataProxy& dolls = *Model().DollData();
  const Doll* doll = dolls.GetDollData(dollId);
  if (!doll) return Log::Error("the item window lists a doll that the player lacks: {}", dollId);
  if (const Arms* arms = dolls.GetArmsData(doll->BaseArmsID))
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_C, {this, &BossRushCharItem::OnAvatar});
  ImageQuality->SetSprite(ResMgr::GetIcon(fmt::format("Item_Quality_Boxs_{}", doll->BaseRare + 2)));
  ImageBoxDown->SetSprite(ResMgr::GetIcon(fmt::format("Item_Quality_Down_{}", doll->BaseRare + 2)));
  const auto [left, limit] = Uses(dollId);
  TextCount->SetText(fmt::format("{}/{}", left, limit));
  TextCount->SetColor(left != 0 ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
  ImgCount->SetSprite(ImgCountSprites.at(std::clamp(left, 0, static_cast<int>(ImgCountSprites.size()) - 1)));
  SelectRoot->SetActive(false);
}

// A failed load passes null and leaves the icon as it was. The native size is taken after the new
// sprite is in place, since it depends on that sprite.
void BossRushCharItem::OnAvatar(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  ImageIcon->SetSprite(sprite);
  ImageIcon->GetNode()->SetLocalScale(1);
  ImageIcon->SetNativeSize();
}

}  // namespace velkars
