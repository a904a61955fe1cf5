/*
 * Draws a doll and her arms as a card. Each Init method stores the pair in DollWithArms first,
 * because the setters that fill in the doll's data read it from there. SetShowType and
 * SetShowUnitTypeAndJob then choose which parts are seen. Init uses the current skin, level and
 * stars, while Init_Dollfile and InitAsOffered share ShowAsCatalogueEntry, which uses the initial
 * skin and the base stars.
 */
#include "ui/dolls/CharacterCard.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"

namespace velkars {

namespace {

// Skips a part that the prefab does not have, so SetShowType can treat optional and required parts
// alike.
void ShowCard(NodeArg part, bool show) {
  if (part.Get()) part->SetActive(show);
}

// The sprite name joins the base rarity and the rank: a doll of base 3 now at 5 gets Quality_3_5,
// while SetBaseStar passes the base twice and gets Quality_3_3.
void ShowStars(const Ref<Image>& image, int rarity, int rank) {
  image->SetSprite(ResMgr::GetIcon(fmt::format("Quality_{}_{}", rarity, rank)));
  image->SetVisible(true);
}

}  // namespace

REGISTER_COMPONENT(CharacterCard);

void CharacterCard::Bind(Binder& bind) {
  BIND(bind, RootCG, TrfMainRoot, TrfUnitType, TrfJobType, TrfStateType, BtnCard, ImgCharacter, ImgLevel, ImgLevelBG,
       ImgCount, ImgMop, ImgStar, ImgType, ImgVariant, ImgBaseStar, ImgNumber, ImgNewIcon, ImgJobIcon, ImgFavorableNum,
       LockedMask, SupportMask, ExpeditionMask, TxtName, TxtLevel, TxtH, TxtT, TxtO, TxtNo, TxtStateStr, TxtMop,
       BoxSprites, BGSprites, FavorableSprites);
  // These three may be absent, so each use must test them first, as ShowCard and SetMop do.
  BIND_OPTIONAL(bind, ImgMop_RG, TxtMop_RG, MarryRoot);
}

void CharacterCard::Init(std::shared_ptr<TempDollWithArms> pair, int showType, int unitOrJob) {
  DollWithArms = std::move(pair);
  SetBasicInfo();
  SetLevel();
  SetCount();
  SetStar();
  SetMop();
  SetJobType();
  SetUnitType();
  SetFavorableNum();
  SetNewIcon(false);
  SetShowType(showType);
  SetShowUnitTypeAndJob(unitOrJob);
}

void CharacterCard::Init_Dollfile(const std::string& armsId) {
  Arms& arms = Model().DollData()->RequireArms(armsId);
  DollWithArms = std::make_shared<TempDollWithArms>(&Model().DollData()->getDolls(arms.CharID), &arms);
  ShowAsCatalogueEntry(kShowJob);
  SetLockedMask(!arms.IsUnlock);
}

void CharacterCard::InitAsOffered(std::shared_ptr<TempDollWithArms> pair) {
  DollWithArms = std::move(pair);
  ShowAsCatalogueEntry(kShowUnitType);
}

void CharacterCard::ShowAsCatalogueEntry(int unitOrJob) {
  SetBasicInfoAlt();
  SetNumber();
  SetBaseStar();
  SetShowLv(false);
  SetUnitType();
  SetJobType();
  SetShowUnitTypeAndJob(unitOrJob);
  ImgStar->SetVisible(false);
  ImgNumber->SetVisible(false);
}

void CharacterCard::SetShowType(int showType) {
  const bool showsStock = showType == kShowStock || showType == kShowStockToo;
  SetShowLv(showType != kShowRoguelike);
  ShowCard(ImgMop_RG, showType == kShowRoguelike);
  // The stars give way to the part that goes with the sort key: the reform degree, the stock count
  // or the favor level.
  ShowCard(ImgStar, showType != kShowRemodel && !showsStock && showType != kShowFavor);
  ShowCard(ImgMop, showType == kShowRemodel);
  ShowCard(ImgCount, showsStock);
  // From here on the doll is read, so for every type but kShowRoguelike DollWithArms must be set
  // before the call.
  if (showType == kShowRoguelike) return;
  // For the favor type, a married doll shows MarryRoot in place of the favor level.
  ShowCard(ImgFavorableNum, showType == kShowFavor && !DollWithArms->Doll->IsMarried);
  ShowCard(MarryRoot, showType == kShowFavor && DollWithArms->Doll->IsMarried);
}

void CharacterCard::SetShowUnitTypeAndJob(int unitOrJob) {
  // Any value other than kShowJob falls back to the unit type, so exactly one of the two is
  // active.
  TrfUnitType->SetActive(unitOrJob != kShowJob);
  TrfJobType->SetActive(unitOrJob == kShowJob);
}

void CharacterCard::SetStateType() {
  TxtStateStr->SetText(DollWithArms->Doll->GetStateStr());
  // A doll whose state string is empty hides the whole badge.
  TrfStateType->SetActive(!TxtStateStr->GetText().empty());
}

void CharacterCard::SetShowLv(bool show) { TxtLevel->SetVisible(show); }
void CharacterCard::SetNewIcon(bool show) { ImgNewIcon->SetVisible(show); }
void CharacterCard::SetExpeditionMask(bool show) { ExpeditionMask->SetActive(show); }

void CharacterCard::SetLockedMask(bool locked) {
  LockedMask->SetActive(locked);
  // A locked card also takes no clicks.
  BtnCard->SetInteractable(!locked);
}

void CharacterCard::SetBasicInfo() { ShowSkin(DollWithArms->Arms->Skinid()); }
void CharacterCard::SetBasicInfoAlt() { ShowSkin(DollWithArms->Arms->InitialSkinid); }

void CharacterCard::ShowSkin(const std::string& skinId) {
  ResMgr::ShowArmPicture(ImgCharacter.Get(), skinId, ArmResourceType::Avatar_B);
  TxtName->SetText(KeltoHelper::ReplaceSpace(DollWithArms->Arms->ArmsName));
  const int rarity = DollWithArms->Doll->BaseRare;
  // Rarities 1 and 2 take sprites 0 and 1, and any other value takes sprite 2. Both lists need
  // three entries, or at() throws.
  const int look = rarity == 1 || rarity == 2 ? rarity - 1 : 2;
  ImgLevel->SetSprite(BoxSprites.at(look));
  ImgLevelBG->SetSprite(BGSprites.at(look));
}

void CharacterCard::SetLevel() { TxtLevel->SetNumber(DollWithArms->Doll->Lv); }

void CharacterCard::SetCount() {
  const int count = DollWithArms->Arms->StockCount;
  // Hundreds, tens and ones each have their own text: 207 gives 2, 0 and 7.
  TxtH->SetNumber(count / 100);
  TxtT->SetNumber(count % 100 / 10);
  TxtO->SetNumber(count % 10);
}

void CharacterCard::SetStar() { ShowStars(ImgStar, DollWithArms->Doll->BaseRare, DollWithArms->Doll->Rare()); }

void CharacterCard::SetBaseStar() {
  ShowStars(ImgBaseStar, DollWithArms->Doll->BaseRare, DollWithArms->Doll->BaseRare);
}

void CharacterCard::SetMop() {
  TempDollWithArms& pair = *DollWithArms;
  const bool hasArms = pair.Doll->NowArmsID != "NONE";
  // Filled in once and kept in the shared pair, so a later call uses the stored info and does not
  // fetch it again. A doll without arms shows 0.
  if (hasArms && !pair.DollInfo) pair.DollInfo = pair.Doll->getDollInfo();
  TxtMop->SetNumber(hasArms ? pair.DollInfo->ReformDegree : 0);
  if (TxtMop_RG) TxtMop_RG->SetText(TxtMop->GetText());
}

void CharacterCard::SetJobType() {
  ImgJobIcon->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Job{}", DollWithArms->Arms->Jobid())));
}

void CharacterCard::SetUnitType() {
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(DollWithArms->Arms->Variant)));
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(DollWithArms->Arms->CharClass)));
}

void CharacterCard::SetFavorableNum() {
  const auto favor = Model().FavoriteData()->FindUserFavorite(DollWithArms->Doll->CharID);
  const int highest = static_cast<int>(FavorableSprites.size()) - 1;
  // No favor record counts as level 0, and a level past the last sprite uses the last: with 6
  // sprites, level 8 shows sprite 5.
  ImgFavorableNum->SetSprite(FavorableSprites.at(Clamp(favor ? favor->FavoriteLevel : 0, 0, highest)));
}

void CharacterCard::SetNumber() { TxtNo->SetText(DollWithArms->Arms->ArmsNo); }

}  // namespace velkars
