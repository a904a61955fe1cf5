/*
 * Fills the card by two lookups, from the id to the doll and from her to her base arms. The arms
 * give the portrait and the type and variant icons, the doll's rarity the three frame pictures.
 */
#include "ui/items/DollDropCard.h"

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "engine/ui/Ui.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {
constexpr char kCardBundle[] = "game_icon_drawpanel";
}

void DollDropCard::Bind(Binder& bind) { BIND(bind, imgBtm, imgDoll, imgFlame, imgType, imgVariant, imgRare); }

void DollDropCard::SetData(const std::string& charId) {
  const Doll* doll = Model().DollData()->GetDollData(charId);
  const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->BaseArmsID) : nullptr;
  // One test covers both lookups, since arms is null for an unknown doll too; the card then keeps
  // what it showed.
  if (!arms) return;
  ResMgr::ShowArmPicture(imgDoll.Get(), arms->InitialSkinid, ArmResourceType::Avatar_A);
  imgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms->CharClass)));
  imgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(arms->Variant)));
  // Used as the end of three picture names: rarity 4 gives "DrawTenCard_Btm_4".
  const std::string rarity = std::to_string(doll->BaseRare);
  imgBtm->SetSprite(ResMgr::GetIconOther("DrawTenCard_Btm_" + rarity, kCardBundle));
  imgFlame->SetSprite(ResMgr::GetIconOther("DrawTenCard_Flame_" + rarity, kCardBundle));
  imgRare->SetSprite(ResMgr::GetIconOther("DrawTenCard_Quality_" + rarity, kCardBundle));
}

}  // namespace velkars
