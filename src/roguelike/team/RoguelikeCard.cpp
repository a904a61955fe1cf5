/*
 * Draws one doll as a card and works out the squad figures it shows. CreateCard stores the doll,
 * has UpdateDoll draw it, then sets the mode and the icon fade. UpdateDoll also serves later
 * refreshes, which can take a newer record from the map's doll table by charid. The portrait comes
 * separately, through OnPortrait. The rogue_squad functions turn CmdValue, FoodNeed and ArmsCount
 * into strength, units, fill and colour.
 */
#include "roguelike/team/RoguelikeCard.h"

#include <cmath>

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/skill/Job.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_Card);

namespace rogue_squad {

// Whole units only: a CmdValue of 100 with a FoodNeed of 30 gives 3. A zero need gives 0 instead
// of dividing by it.
int FullStrength(int cmdValue, int foodNeed) { return foodNeed == 0 ? 0 : cmdValue / foodNeed; }

// A part of a unit counts as a whole one: 5 at full strength with 2.4 left lacks 2.6, so the
// result is 3.
int SupplyNeed(const RoguelikeDollInfo& doll) {
  return static_cast<int>(std::ceil(static_cast<float>(FullStrength(doll.CmdValue, doll.FoodNeed)) - doll.ArmsCount));
}

// Rounds up, so 0.2 still shows as one unit and 0 means that nothing is left.
int Units(float armsCount) { return static_cast<int>(std::ceil(armsCount)); }

// A squad without a full strength counts as full.
float Fill(float armsCount, int fullStrength) {
  if (fullStrength == 0) return 1;
  // The clamp caps an overfull squad at exactly 1, which HpColour and FullHP compare against.
  return std::clamp(armsCount / static_cast<float>(fullStrength), 0.0f, 1.0f);
}

int HpColour(float fill) { return fill == 1 ? 0 : fill > 0.3f ? 1 : 2; }

int Tier(int level) { return level == 6 ? 2 : level > 3 ? 1 : 0; }

}  // namespace rogue_squad

namespace {

constexpr int kMostStock = 999;
constexpr int kLevelSprites = 5;
constexpr float kIconFade = 0.5f;

// An empty name disables the image, so a reused card doesn't keep the icon of its last doll.
void ShowCardIcon(const Ref<Image>& image, const std::string& name) {
  image->SetEnabled(!name.empty());
  if (!name.empty()) image->SetSprite(ResMgr::GetIcon(name));
}

}  // namespace

void Roguelike_Card::Bind(Binder& bind) {
  BIND(bind, Mode_A, Mode_B, CardImage, CardBackGround, CardFrame, CardLevel, DollType, DollWeight, DollJob, Bar_HP,
       CurStack, MaxStack, SCL, KuCun, UseSprite);
}

void Roguelike_Card::CreateCard(std::shared_ptr<RoguelikeDollInfo> DollData, int Mode, RogueCardMode ShowMode) {
  MyData = std::move(DollData);
  UpdateDoll(true, true);
  Mode_A->SetActive(Mode != kFactoryMode);
  Mode_B->SetActive(Mode == kFactoryMode);
  // A reused card may still be in the middle of a fade, so the old sequence ends before both icons
  // get their full alpha back.
  ChangeAnim.Kill();
  DollType->SetAlpha(1);
  DollJob->SetAlpha(1);
  switch (ShowMode) {
    case RogueCardMode::Job:
      DollType->GetNode()->SetActive(false);
      DollJob->GetNode()->SetActive(true);
      return;
    case RogueCardMode::Type:
      DollType->GetNode()->SetActive(true);
      DollJob->GetNode()->SetActive(false);
      return;
    case RogueCardMode::Normal:
      break;
  }
  DollType->GetNode()->SetActive(true);
  DollJob->GetNode()->SetActive(true);
  // The job icon fades out from 3 to 3.5 seconds and the type icon in until 4; from 6.5 to 7.5
  // they change back.
  DollType->SetAlpha(0);
  // Job, then type, then job again; once, not looping.
  ChangeAnim = Tween::Sequence(this)
                   .Insert(3, Tween::Fade(DollJob, 0, kIconFade))
                   .Insert(3.5f, Tween::Fade(DollType, 1, kIconFade))
                   .Insert(6.5f, Tween::Fade(DollType, 0, kIconFade))
                   .Insert(7, Tween::Fade(DollJob, 1, kIconFade));
}

void Roguelike_Card::UpdateDoll(bool isCreate, bool UpSkin) {
  // The fresh record replaces the held one only if the table has it; otherwise the card keeps
  // drawing what it holds.
  if (!isCreate && MyData && RogueMapControl::Instance) {
    if (const auto* fresh = RogueMapControl::Instance->RogueDollDic.Find(MyData->charid)) MyData = *fresh;
  }
  if (!MyData) return;
  const RoguelikeDollInfo& doll = *MyData;
  if (UpSkin) {
    ResMgr::GetArmResource(doll.SkinID, ArmResourceType::Avatar_A, {this, &Roguelike_Card::OnPortrait});
    const int tier = rogue_squad::Tier(doll.Level);
    // An index outside the pictures gives a null sprite instead of reading past the end.
    const auto sprite = [this](int index) {
      return index >= 0 && index < static_cast<int>(UseSprite.size()) ? UseSprite[index] : nullptr;
    };
    // Pictures 0 to 2 are backgrounds, 3 to 5 frames, and the levels follow from 6. Level 4 is
    // tier 1 and takes pictures 1, 4 and 9.
    CardBackGround->SetSprite(sprite(tier));
    CardFrame->SetSprite(sprite(tier + 3));
    CardLevel->SetSprite(sprite(doll.Level + kLevelSprites));
    ShowCardIcon(DollType, ChangeUnitTypeforIconName(doll.ArmsClass));
    ShowCardIcon(DollWeight, ChangeUnitWeightforIconName(doll.ClassVariant));
    ShowCardIcon(DollJob, RoguelikeJobIconName(doll.Job ? doll.Job->Jobid : doll.Jobid));
  }
  int stock = std::clamp(doll.DollCount, 0, kMostStock);
  const Color stockColour = doll.DollCount == 0 ? Color{1, 0, 0, 1} : Color::White();
  // All places are emptied first, because the loop below stops at the leading digit and would
  // leave old digits standing.
  for (const Ref<Text>& digit : KuCun) {
    digit->SetText("");
    digit->SetColor(stockColour);
  }
  // Writes from the last digit: 120 gives 0, 2, 1. A stock of 0 still writes its one 0 before the
  // break.
  for (size_t place = 0; place < KuCun.size(); ++place) {
    KuCun[place]->SetText(std::to_string(stock % 10));
    stock /= 10;
    if (stock == 0) break;
  }
  SCL->SetText(doll.ArmsBaseData ? std::to_string(doll.ArmsBaseData->BuildCost) : std::string());
  const int most = rogue_squad::FullStrength(doll.CmdValue, doll.FoodNeed);
  const int units = rogue_squad::Units(doll.ArmsCount);
  CurStack->SetText(std::to_string(units));
  CurStack->SetColor(units == 0 ? Color{1, 0, 0, 1} : Color::White());
  MaxStack->SetText(std::to_string(most));
  const float fill = rogue_squad::Fill(doll.ArmsCount, most);
  Bar_HP->SetFillAmount(fill);
  if (RogueMapControl::Instance) {
    const auto& colours = RogueMapControl::Instance->Color_HP;
    Bar_HP->SetColor(colours.at(rogue_squad::HpColour(fill)));
  }
  FullHP = fill == 1;
}

void Roguelike_Card::OnPortrait(std::shared_ptr<Sprite> sprite) { CardImage->SetSprite(std::move(sprite)); }

}  // namespace velkars
