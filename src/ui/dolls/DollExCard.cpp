/*
 * Builds the row of result cards after a battle and animates what each doll lost and gained.
 * SetDollData copies experience, level and favor from the model as they stand, and the animations
 * later run from that copy to the new values. A card comes in, opens its stack, turns back to the
 * info side and fills the experience bar. The favor step then calls ApplySettlement and compares
 * the model's favor with the copy, so the cards must be filled before the settlement is applied.
 */
#include "ui/dolls/DollExCard.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleCharInfo.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/enemy/NpcDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/player/Settlement.h"
#include "ui/dolls/QCardController.h"

namespace velkars {
namespace {

constexpr float kFillSeconds = 1.5f;
constexpr float kSlide = 100;
constexpr int kFavorRose = 0, kFavorLevelUp = 1, kFavorAtMaximum = 2;

// A doll at the level cap needs nothing more, and her bar is full.
float Fraction(int exp, int needed) { return needed > 0 ? std::min(static_cast<float>(exp) / needed, 1.0f) : 1; }

const Arms& ArmsOf(const std::string& dollId) {
  return Model().DollData()->RequireArms(Model().DollData()->getDolls(dollId).NowArmsID);
}

// By identity where the unit names its doll, so that a reordered reply cannot swap two cards' losses.
const BattleCharInfo* UnitOf(const std::string& dollId, std::size_t place) {
  const auto& units = Model().BattleSystem()->DollList;
  const auto found = std::ranges::find(units, dollId, &BattleCharInfo::CharID);
  if (found != units.end()) return found->get();
  // If no unit carries the doll's id, the card's place in the row decides. With fewer units than
  // that the result is null, and the caller uses SetDollDataAlt.
  return place < units.size() ? units[place].get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(DollExCard);
REGISTER_COMPONENT(DollExController);

void DollExCard::Bind(Binder& bind) {
  BIND(bind, scpQCardCtr, ImgChar, imgRare, ImgVariant, ImgType, ImgExBar, ImgLvUpBg, ImgDollCard_Bg, imgExBg01);
  BIND(bind, ImgFavor, TxtEx, TxtLv, TxtName, txtStack, txtCost, TxtFavor, Empty, Full, ExLightTrans, trfInfo);
  BIND(bind, trfStack, imgFull, TrfFavorRoot, cg, cvgCost, ImgLvUp, FavorMark, RarityColors, FavorColors);
  BIND(bind, FavorLabels, LevelUpColor);
}

void DollExCard::SetDollData(const DollSimpleData& gained) {
  const Doll& doll = Model().DollData()->getDolls(gained.CharID);
  const Arms& arms = ArmsOf(gained.CharID);
  const DollInfo info = doll.getDollInfo();
  dsdata = gained;
  // The starting point of the bar animation, which ends at the values in dsdata.
  tmpExp = doll.Exp;
  tmpUpExp = doll.UpExp;
  tmpLv = doll.Lv;
  if (const auto favor = Model().FavoriteData()->FindUserFavorite(gained.CharID)) {
    favorNum = favor->FavoriteNum;
    favorLevel = favor->FavoriteLevel;
  }
  // The third rarity picks the background colour. A doll's background follows her base rarity,
  // while an NPC's follows its current one.
  ShowFace({arms.Skinid(), arms.ArmsName, doll.BaseRare, doll.Rare(), doll.BaseRare, info.ClassVariant, info.ArmsClass,
            doll.Lv, gained.AddExp});
  SetBar(Fraction(tmpExp, tmpUpExp));
  ShowInfo();
}

void DollExCard::SetDollData(const DollSimpleData& gained, const BattleCharInfo& unit) {
  // Must come before ShowStack: it ends on the info side, and ShowStack then turns the card to the
  // stack.
  SetDollData(gained);
  ShowStack(ArmsOf(gained.CharID).Skinid(), unit.Stack, unit.NowStack);
}

void DollExCard::SetDollDataAlt(const DollSimpleData& gained) {
  SetDollData(gained);
  const DollInfo info = Model().DollData()->getDolls(gained.CharID).getDollInfo();
  // No battle unit is at hand, so the stack is worked out: a CmdValue of 50 with a FoodNeed of 10
  // gives 5. A FoodNeed of 0 gives 0 and avoids the division. Passing the same number twice shows
  // no loss.
  const int stack = info.FoodNeed != 0 ? info.CmdValue / info.FoodNeed : 0;
  ShowStack(ArmsOf(gained.CharID).Skinid(), stack, stack);
}

void DollExCard::SetDollData(const NpcBaseInfo& npc) {
  const Arms& arms = Model().DollData()->RequireArms(npc.ArmsId);
  // Keeps the bar at zero and leaves out the favor step in the animations.
  isNpc = true;
  ShowFace({npc.Skinid, npc.ArmsName, npc.BaseRare, npc.CharRarity, npc.CharRarity, npc.ClassVariant, arms.CharClass,
            npc.CharLevel, 0});
  SetBar(0);
  ShowStack(arms.Skinid(), npc.Stack, npc.Stack);
}

void DollExCard::SetEmpty(bool isEmpty) {
  Empty->SetActive(isEmpty);
  Full->SetActive(!isEmpty);
}

void DollExCard::ShowFace(const Face& face) {
  SetEmpty(false);
  imgRare->SetSprite(ResMgr::GetIcon(fmt::format("Quality_{}_{}", face.baseRare, face.rare)));
  // Rarities 1 and 2 take colours 0 and 1, and any other takes colour 2.
  ImgDollCard_Bg->SetColor(
      RarityColors.at(face.backgroundRare == 1 || face.backgroundRare == 2 ? face.backgroundRare - 1 : 2));
  ResMgr::ShowArmPicture(ImgChar.Get(), face.skinId, ArmResourceType::Battle);
  // Takes its size from the picture, so it must follow ShowArmPicture.
  ImgChar->SetNativeSize();
  ImgChar->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(face.skinId));
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(face.weight)));
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(face.type)));
  ShowLevel(face.level);
  TxtEx->SetNumber(face.gainedExp);
  TxtName->SetText(KeltoHelper::ReplaceSpace(face.name));
}

void DollExCard::ShowStack(const std::string& skinId, int before, int after) {
  trfInfo->SetActive(false);
  trfStack->SetActive(true);
  // Starts with no width, for StackAnim to open.
  trfStack->SetLocalScale({0, 1, 1});
  scpQCardCtr->PreStack = before;
  scpQCardCtr->nowStack = after;
  scpQCardCtr->InitQcard(skinId);
  // The full mark and the loss exclude each other. From 50 to 47, the mark is hidden, the loss
  // reads -3 and the stack reads 4 and 7 as separate digits.
  imgFull->SetActive(after >= before);
  txtCost->SetVisible(after < before);
  txtCost->SetText(fmt::format("-{}", before - after));
  txtStack->SetText(fmt::format("{}  {}", after / 10, after % 10));
}

void DollExCard::ShowLevel(int level) { TxtLv->SetText(fmt::format("{:02}", level)); }

void DollExCard::ShowInfo() {
  trfStack->SetActive(false);
  trfInfo->SetActive(true);
}

// Later cards start later but pause less before the stack opens. With the starts that InitDollCard
// gives, card 0 opens at 0.5 + 0.3 = 0.8 seconds and card 4 at 0.4 + 0.5 + 0.1 = 1.0. The pause is
// down to 0 at index 6.
void DollExCard::cardAnimation(float startTime, int index) {
  seqCard = Tween::Sequence(this)
                .Insert(startTime, Tween::Fade(cg, 1, 0.5f))
                .Insert(startTime, Tween::AnchorPosX(this, GetNode()->AnchoredPosition().x - kSlide, 0.5f));
  if (Full->IsActive()) seqCard.AppendInterval(0.3f - 0.05f * index).OnComplete(this, [this] { StackAnim(); });
}

// Fades in without the slide and goes straight to the bar. StackAnim is not run, so neither is the
// favor step that it starts.
void DollExCard::cardAnimation_Train(float startTime, int index) {
  seqCard = Tween::Sequence(this).Insert(startTime, Tween::Fade(cg, 1, 0.5f));
  if (Full->IsActive()) seqCard.AppendInterval(0.3f - 0.05f * index).OnComplete(this, [this] { imgExBarAnimation(); });
}

// The stack opens by 0.5 seconds, the loss fades in by 1 and rises until 1.5, and ReTrf runs at 1.
// The loss fades out from 2.5 to 3, and after a further half second the card turns back.
void DollExCard::StackAnim() {
  seqStack = Tween::Sequence(this)
                 .Insert(0, Tween::ScaleX(trfStack, 1, 0.5f))
                 .Insert(0.5f, Tween::AnchorPosY(cvgCost, 65, 1))
                 .Insert(0.5f, Tween::Fade(cvgCost, 1, 0.5f))
                 .InsertCallback(1, this, [this] { scpQCardCtr->ReTrf(); })
                 .Insert(2.5f, Tween::Fade(cvgCost, 0, 0.5f))
                 .AppendInterval(0.5f)
                 .OnComplete(this, [this] {
                   ShowInfo();
                   imgExBarAnimation();
                   // An NPC card is given no dsdata, so there is no doll id to look up favor by.
                   if (!isNpc) FavorAnim();
                 });
}

// The light rides on the bar's tip.
void DollExCard::SetBar(float fraction) {
  ImgExBar->SetFillAmount(fraction);
  ExLightTrans->SetAnchoredPosition({ImgExBar->GetNode()->Width() * fraction, 0});
}

void DollExCard::imgExBarAnimation() {
  const auto fill = [this](float from, float to) {
    return Tween::Value(this, from, to, kFillSeconds, [this](float fraction) { SetBar(fraction); });
  };
  float start = isNpc ? 0 : Fraction(tmpExp, tmpUpExp);
  SetBar(start);
  seqExBar = Tween::Sequence(this);
  // One full bar for each level gained, then a last fill to the new fraction. From level 10 at 0.4
  // to level 12 at 0.3, the bar runs 0.4 to 1, 0 to 1 and 0 to 0.3. The exchange hands out the old
  // start and leaves 0 for the next fill.
  for (int level = tmpLv + 1; level <= dsdata.Lv; ++level) {
    seqExBar.Append(fill(std::exchange(start, 0), 1)).AppendCallback(this, [this, level] { ShowLevel(level); });
  }
  seqExBar.Append(fill(start, isNpc ? 0 : Fraction(dsdata.Exp, dsdata.UpExp))).OnComplete(this, [this] {
    // Set when the bar is done, before the level-up effect plays.
    isComplete = true;
    if (dsdata.Lv > tmpLv) lvUpAnimation();
  });
}

void DollExCard::lvUpAnimation() {
  imgExBg01->SetColor(LevelUpColor);
  seqLvUp = Tween::Sequence(this)
                .Insert(0, Tween::Fade(ImgLvUpBg, 1, 0.5f))
                .Insert(0.25f, Tween::Fade(ImgLvUp, 1, 0.5f))
                .Insert(0.15f, Tween::AnchorPosY(ImgLvUp, 10, 0.6f));
}

void DollExCard::FavorAnim() {
  // InitDollCard sets this for the user's dolls only.
  if (!ApplySettlement) return;
  // Must run before the favor is looked up, or the comparison below would see the old values. Each
  // of the user's doll cards makes this call, so the callback has to bear being called repeatedly.
  const Settlement& settlement = ApplySettlement();
  const auto favor = Model().FavoriteData()->FindUserFavorite(dsdata.CharID);
  if ((settlement.Grade != 1 && settlement.Grade != 2) || settlement.UserFavorites.empty() || !favor) return;

  const Favorite* table = Model().FavoriteData()->FindFavorite(dsdata.CharID);
  // The contains test guards the at() below, which throws for a missing level.
  const bool hasTop = table && table->FavoriteLevel.contains(table->TopLevel());
  if (hasTop && favor->FavoriteNum == table->FavoriteLevel.at(table->TopLevel())) {
    // At the top value this mark takes precedence over the other two. It stays in place without
    // fading, and shows whether or not favor rose this time.
    return ShowFavorMark(kFavorAtMaximum, 1);
  }
  // A higher level counts as a rise even when the favor number is not above the old one.
  const bool levelRose = favor->FavoriteLevel > favorLevel;
  if (!levelRose && favor->FavoriteNum <= favorNum) return;

  ShowFavorMark(kFavorRose, 1);
  const Tween rise =
      Tween::Sequence(this).Append(Tween::AnchorPosY(FavorMark, 25, 0.5f)).Append(Tween::Fade(FavorMark, 0, 0.25f));
  if (!levelRose) return;
  // The second mark waits for the first to fade, because both use the same nodes. It then swells
  // from 0.8 to full size and settles back at 0.8.
  rise.OnComplete(this, [this] {
    ShowFavorMark(kFavorLevelUp, 0.8f);
    Tween::Sequence(this).Append(Tween::Scale(FavorMark, 1, 0.25f)).Append(Tween::Scale(FavorMark, 0.8f, 0.15f));
  });
}

// Resets alpha, position and scale, since the mark shown before may have ended faded and moved up.
void DollExCard::ShowFavorMark(int look, float scale) {
  TrfFavorRoot->SetActive(true);
  ImgFavor->SetColor(FavorColors.at(look));
  TxtFavor->SetText(CodeText(FavorLabels.at(look)));
  FavorMark->SetAlpha(1);
  FavorMark->GetNode()->SetAnchoredPosition({-33, 0});
  FavorMark->GetNode()->SetLocalScale(scale);
}

void DollExCard::CompleteAllAnimation() {
  seqCard.Complete();
  seqExBar.Complete();
  seqLvUp.Complete();
  // An empty card has no bar whose end could set this.
  isComplete |= !Full->IsActive();
}

void DollExController::InitDollCard(const std::shared_ptr<Settlement>& settlement,
                                    const std::function<void()>& applySettlement) {
  DestroyAllDollCard();
  const GameDataCache& cache = GameDataCache::Instance();
  const bool hasStage = !Model().ActiveStageData()->ActiveEventID.empty();
  // NPC cards need both an active event and a team for this settlement. The team must be in
  // NpcTeamDic, or at() throws.
  if (const auto npcTeam = hasStage ? cache.IsNpcBattle(*settlement) : std::nullopt) {
    for (const auto& [id, npc] : Model().NpcData()->NpcTeamDic.at(*npcTeam)->NpcBaseList)
      InstantObj()->SetDollData(*npc);
  }
  for (const DollSimpleData& doll : settlement->UserDolls) {
    // With a MopResult no units are looked up, so SetDollDataAlt shows each doll without losses.
    const BattleCharInfo* unit = cache.MopResult ? nullptr : UnitOf(doll.CharID, dollCount_);
    DollExCard* card = InstantObj();
    unit ? card->SetDollData(doll, *unit) : card->SetDollDataAlt(doll);
    // The lambda shares ownership of the settlement, so the reference it returns stays valid while
    // the card holds the lambda.
    card->ApplySettlement = [settlement, applySettlement]() -> const Settlement& {
      applySettlement();
      return *settlement;
    };
    ++dollCount_;
  }
  while (DollExCardScriptList.size() < kPlaces) InstantObj()->SetEmpty(true);
  for (int index = 0; const Ref<DollExCard>& card : DollExCardScriptList) {
    card->cardAnimation(0.1f * index, index);
    ++index;
  }
}

DollExCard* DollExController::InstantObj() {
  auto* card = Instantiate<DollExCard>("Prefabs/Battle/DollExCard", this);
  // The place comes from the number of cards already listed, so the card must be added afterwards:
  // x is 165 for the first, 325 for the second and 485 for the third.
  card->GetNode()->SetAnchoredPosition({160.0f * DollExCardScriptList.size() + 165, -225});
  card->GetNode()->SetLocalScale(0.9f);
  DollExCardScriptList.push_back(card);
  return card;
}

bool DollExController::IsComplete() const {
  return dollCount_ > 0 && DollExCardScriptList.at(dollCount_ - 1)->isComplete;
}

void DollExController::CompleteAll() {
  for (const Ref<DollExCard>& card : DollExCardScriptList) {
    card->CompleteAllAnimation();
    card->CompleteStackAnimation();
  }
}

void DollExController::DestroyAllDollCard() {
  // The nodes, the list and the count are reset together, because new cards take their places from
  // the list and UnitOf takes its place from the count.
  GetNode()->DestroyChildren();
  DollExCardScriptList.clear();
  dollCount_ = 0;
}

}  // namespace velkars
