/*
 * Fills and animates the cards that show what a breakthrough changes: stat rows, skill slots and a
 * group of small figures. BreakCharInfo::Setdata compares the doll's upgrade table at two
 * neighbouring levels, fills the rows and slots that have something to show and leaves them
 * transparent. OpenAnim then fades them in, or Reset2Show makes them visible at once, so one of
 * the two has to follow. Break_QCardController stands apart from this: it places one figure per
 * stack point, and each figure swaps its own frames.
 */
#include "character/breakthrough/BreakCards.h"

#include "app/Game.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/dolls/FigureFormation.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(AttributeCard);
REGISTER_COMPONENT(Break_SkillCard);
REGISTER_COMPONENT(BreakCharInfo);
REGISTER_COMPONENT(Break_QCard);
REGISTER_COMPONENT(Break_QCardController);

// Each row joins a text key, the doll's present value, the table's value by level, and whether a
// percent sign follows. The rows pair with ListObjAttCard by index, so their order is the order on
// screen.
const std::array<BreakStatRow, 11> kBreakStatRows{{
    {"261", &DollInfo::Hp, &UpgradeTable::GetMaxHpOnLv, false},
    {"263", &DollInfo::PowerAG, &UpgradeTable::GetAGPowerOnLv, false},
    {"264", &DollInfo::PowerAA, &UpgradeTable::GetAAPowerOnLv, false},
    {"269", &DollInfo::Armor, &UpgradeTable::GetArmorOnLv, false},
    {"262", &DollInfo::Dodge, &UpgradeTable::GetDodgeOnLv, false},
    {"266", &DollInfo::Hit, &UpgradeTable::GetHitOnLv, false},
    {"268", &DollInfo::AP, &UpgradeTable::GetATArmorOnLv, false},
    {"265", &DollInfo::Luck, &UpgradeTable::GetLuckOnLv, false},
    {"271", &DollInfo::Critical, &UpgradeTable::GetCriticalOnLv, true},
    {"272", &DollInfo::CritDamage, &UpgradeTable::GetCritDamageOnLv, true},
    {"260", &DollInfo::Reac, &UpgradeTable::GetReacOnLv, false},
}};

// The table holds running totals, so a gain is the difference from the level before: totals of 100
// and 250 at levels 1 and 2 give a gain of 150 at level 2. Level 1 has nothing before it, so its
// total is the gain.
int BreakGain(const CharUpGrade& table, const BreakStatRow& row, int level) {
  const int now = (table.*row.onLevel)(level);
  return level == 1 ? now : now - (table.*row.onLevel)(level - 1);
}

// A skill level that is not configured is logged and comes back as null, so callers must test the
// result.
const Skill* BreakSkill(const std::string& skillId, int level) {
  const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillId, level);
  if (!skill) Log::Error("等级Lv{0}的技能{1}未配置", level, skillId);
  return skill;
}

// --- a stat row ---

void AttributeCard::Bind(Binder& bind) {
  BIND(bind, TxtName, TxtNowValue);
  // These two may be absent from a prefab, which is why they are tested before each use.
  BIND_OPTIONAL(bind, TxtAddValue, CvgRoot);
}

// With isResult, nowvalue already includes the gain. For 120 and 20 the preview reads "120" and
// "+20", while the result reads "100" and "→120". A gain of 0 hides the second text and shows the
// plain value in either mode.
void AttributeCard::SetData(const std::string& name, int nowvalue, int addvalue, bool isResult, bool isPercent) {
  TxtName->SetText(name);
  const std::string percent = isPercent ? "%" : "";
  if (addvalue == 0) {
    if (TxtAddValue) TxtAddValue->SetVisible(false);
    TxtNowValue->SetText(std::to_string(nowvalue) + percent);
    return;
  }
  if (TxtAddValue) TxtAddValue->SetVisible(true);
  if (!isResult) {
    TxtNowValue->SetText(std::to_string(nowvalue) + percent);
    if (TxtAddValue) TxtAddValue->SetText("+" + std::to_string(addvalue) + percent);
  } else {
    TxtNowValue->SetText(std::to_string(nowvalue - addvalue));
    if (TxtAddValue) TxtAddValue->SetText("→" + std::to_string(nowvalue) + percent);
  }
}

// This form shows a single amount as a gain, such as "+20", and hides the second text.
void AttributeCard::SetData(const std::string& name, int nowvalue, bool isPercent) {
  TxtName->SetText(name);
  if (TxtAddValue) TxtAddValue->SetVisible(false);
  TxtNowValue->SetText("+" + std::to_string(nowvalue) + (isPercent ? "%" : ""));
}

void AttributeCard::InitShowInfo(glm::vec2 pos) {
  if (CvgRoot) CvgRoot->SetAlpha(0);
  GetNode()->SetAnchoredPosition(pos);
}

// The interval is the start time of both tweens, so the row fades in while it slides to VecTarget.
// The target must be set before this is called.
void AttributeCard::OpenAnim(float interval) {
  auto sequence = Tween::Sequence(this);
  if (CvgRoot) sequence.Insert(interval, Tween::Fade(CvgRoot, 1, 0.1f));
  sequence.Insert(interval, Tween::AnchorPos(GetNode(), VecTarget, 0.1f));
}

void AttributeCard::Reset2Show() {
  if (CvgRoot) CvgRoot->SetAlpha(1);
}

// --- a skill slot ---

void Break_SkillCard::Bind(Binder& bind) { BIND(bind, ObjSkillCard, ImgArrow, CvgRoot); }

void Break_SkillCard::InitCvgRoot() { CvgRoot->SetAlpha(0); }
void Break_SkillCard::Reset2Show() { CvgRoot->SetAlpha(1); }
Tween Break_SkillCard::OpenAnim() { return Tween::Fade(CvgRoot, 1, 0.1f); }

void Break_SkillCard::ShowSkillDec(const Skill& data) { PopItemDesController::Shared()->OpenSkillDes(&data); }

Node* Break_SkillCard::GenerateSkillCard(const Skill& skill, float x) {
  Node* card = Instantiate(ObjSkillCard, GetNode());
  card->SetLocalScale({1, 1, 1});
  card->SetLocalPosition({x, 0, 0});
  auto* item = card->Require<CharacterSkillItem>();
  item->SetUI(skill);
  // The click handler keeps the skill's address, so the skill must outlive the card. Pass one that
  // stays in the library, not a temporary copy.
  item->BtnClick->Clicked.Connect(this, [this, shown = &skill] { ShowSkillDec(*shown); });
  return card;
}

void Break_SkillCard::SetData(const Skill* data, bool isUp, bool isResult) {
  // Each call makes new cards, so the old ones are destroyed first; otherwise they would pile up
  // under the slot.
  for (Ref<Node>* card : {&objCard1, &objCard2}) {
    if (*card) (*card)->DestroyNow();
    *card = nullptr;
  }
  if (!data) return SetVisible(false);
  if (isUp) {
    if (const Skill* higher = BreakSkill(data->ID, data->Level + 1)) {
      // A pair stands 120 apart. The preview sets it 15 further left than the result does: -75 and
      // 45 against -60 and 60.
      objCard1 = GenerateSkillCard(*data, isResult ? -60.f : -75.f);
      objCard2 = GenerateSkillCard(*higher, isResult ? 60.f : 45.f);
    }
    ImgArrow->SetVisible(true);
  } else {
    objCard1 = GenerateSkillCard(*data, isResult ? 0.f : -15.f);
    ImgArrow->SetVisible(false);
  }
  SetVisible(true);
}

// --- the preview ---

void BreakCharInfo::Bind(Binder& bind) { BIND(bind, CvgRoot, ListObjAttCard, ListObjSkillCard); }

void BreakCharInfo::Setdata(const Doll& doll) {
  // SetTxtValue appends to this list, so rows from an earlier doll must go first.
  ListScpShowAttCard.clear();
  dollInfoData = doll.getDollInfo();
  // The steps already taken are read from the rarity: a BaseRare of 2 and a rarity of 4 give 2, so
  // TmpLv is 3. SetTxtValue reads TmpLv and dollInfoData, so both must be set before it runs.
  charUpCurLv = doll.Rare() - doll.BaseRare;
  TmpLv = charUpCurLv + 1;
  SetTxtValue(doll);
  SetSkill(doll);
}

void BreakCharInfo::SetTxtValue(const Doll& doll) {
  const CharUpGrade& table = doll.CharUpGrade;
  const bool isMax = table.IsLvMax();
  for (size_t row = 0; row < ListObjAttCard.size() && row < kBreakStatRows.size(); ++row) {
    AttributeCard& card = *ListObjAttCard[row];
    const BreakStatRow& stat = kBreakStatRows[row];
    // At the maximum there is no next step to read: the gain is 0 and every row shows its present
    // value. Below it, only rows that gain at least 1 appear.
    const int gain = isMax ? 0 : BreakGain(table, stat, TmpLv);
    const bool shown = isMax || gain >= 1;
    card.SetVisible(shown);
    if (!shown) continue;
    card.SetData(CodeText(stat.key), dollInfoData.*stat.now, gain, false, stat.isPercent);
    ListScpShowAttCard.emplace_back(&card);
  }
  for (size_t n = 0; n < ListScpShowAttCard.size(); ++n) {
    const float step = static_cast<float>(n);
    // Positions count the shown rows only, so hidden ones leave no gap. The third row (step 2)
    // starts at (22, 64) and slides 10 to the left, to (12, 64).
    ListScpShowAttCard[n]->InitShowInfo({32 - 5 * step, 118 - 27 * step});
    ListScpShowAttCard[n]->SetTargetInfo({22 - 5 * step, 118 - 27 * step});
  }
}

void BreakCharInfo::SetSkill(const Doll& doll) {
  for (const auto& slot : ListObjSkillCard) slot->SetVisible(false);
  const CharUpGrade& table = doll.CharUpGrade;
  const bool isMax = table.IsLvMax();
  // A doll at the maximum shows her present skill levels, any other doll what the next step
  // brings.
  const int level = isMax ? table.Lv : table.Lv + 1;
  if (level < 1) return;
  const size_t skills = std::min({doll.CombatSkillList.size(), ListObjSkillCard.size(), size_t{2}});
  for (size_t s = 0; s < skills; ++s) {
    const std::vector<int>& levels = table.SkillUpOnLv(level);
    const int a = s < levels.size() ? levels[s] : 0;
    // A missing entry counts as level 0, both here and for the new level above.
    const int before = level > 1 && s < table.SkillUpOnLv(level - 1).size() ? table.SkillUpOnLv(level - 1)[s] : 0;
    int shownLevel = 0;
    bool isUp = false;
    if (level == 1) {
      if (a != 1) continue;
      shownLevel = 1;
    } else if (isMax) {
      shownLevel = a;
    } else if (a == 1) {
      shownLevel = 1;
    } else if (a - before < 1) {
      continue;
    } else {
      // The slot takes the lower level and finds the higher one itself. Going from 2 to 3, a is 3
      // and before is 2, so level 2 is passed with isUp and the slot shows 2 and 3 with the arrow.
      // An unchanged level was skipped above.
      shownLevel = a - 1;
      isUp = true;
    }
    const Skill* skill = BreakSkill(doll.CombatSkillList[s], shownLevel);
    if (!skill) continue;
    Break_SkillCard& slot = *ListObjSkillCard[s];
    slot.InitCvgRoot();
    slot.SetData(skill, isUp, false);
    slot.SetVisible(true);
  }
}

Tween BreakCharInfo::OpenAnim() {
  const float rows = static_cast<float>(ListScpShowAttCard.size());
  auto sequence = Tween::Sequence(this).Id("CharInfoOpenAnim");
  sequence.Insert(0, Tween::Fade(CvgRoot, 1, 0.05f).OnComplete(this, [this] {
    for (size_t n = 0; n < ListScpShowAttCard.size(); ++n) {
      // The rows start 0.02 seconds apart once the section has faded in. The test covers a card
      // that is gone by the time this runs.
      if (ListScpShowAttCard[n]) ListScpShowAttCard[n]->OpenAnim(0.02f * static_cast<float>(n));
    }
  }));
  // Both slots share the section's look, so both come back together.
  for (const auto& slot : ListObjSkillCard) sequence.Insert(0.02f * rows + 0.1f, slot->OpenAnim());
  return sequence;
}

void BreakCharInfo::Reset2Show() {
  for (const auto& card : ListScpShowAttCard) {
    if (card) card->Reset2Show();
  }
  CvgRoot->SetAlpha(1);
  for (const auto& slot : ListObjSkillCard) slot->Reset2Show();
}

// --- a figure ---

void Break_QCard::Bind(Binder& bind) { BIND(bind, imgQ, index); }

void Break_QCard::getSptQ(const Arms& data) {
  const auto frames = ResMgr::GetAnimTextue(data.Skinid());
  arrSptQ.assign(frames.begin(), frames.end());
  Show(0);
}

void Break_QCard::Show(int frame) {
  // The frame number is kept even when it has no picture. The old sprite then stays, and
  // OnFixedStep goes on alternating.
  curIndex = frame;
  if (frame >= 0 && frame < std::ssize(arrSptQ) && arrSptQ[frame]) imgQ->SetSprite(arrSptQ[frame]);
}

void Break_QCard::OnFixedStep() {
  curTime += Time::FixedDelta();
  if (curTime <= 0.5f) return;
  // Swaps between index and index + 1 each time more than half a second has gathered. A figure
  // with index 4 starts on frame 0 from getSptQ, then shows 4, 5, 4 and so on.
  Show(curIndex == index ? index + 1 : index);
  curTime = 0;
}

// --- the figure group ---

void Break_QCardController::Bind(Binder& bind) { BIND(bind, TxtStack, ListObjQ, TrfShowRoot, TrfHideRoot); }

void Break_QCardController::InitQcard(const Arms& data, int nowvalue, int addvalue, bool isResult) {
  nowValue = nowvalue;
  addValue = addvalue;
  for (const auto& figure : ListObjQ) {
    figure->getSptQ(data);
    // All figures are parked first, because an earlier call may have shown more of them than this
    // one needs.
    figure->GetNode()->SetParent(TrfHideRoot.Get());
  }
  if (addValue < 1) {
    TxtStack->SetText(std::to_string(nowValue));
  } else {
    TxtStack->SetText(
        fmt::format("{0} <color=#00E7C8FF>+{1}</color>", isResult ? nowValue - addValue : nowValue, addValue));
  }
  // Ten figures and ten layouts: a value outside 1 to 10 shows none.
  if (nowValue < 1 || nowValue > 10) return;
  const std::vector<Vec2>& layout = FigureFormation(nowValue);
  // The shorter list sets the limit, so with fewer bound figures than places the remaining places
  // stay empty.
  for (size_t i = 0; i < layout.size() && i < ListObjQ.size(); ++i) {
    Node* figure = ListObjQ[i]->GetNode();
    figure->SetParent(TrfShowRoot.Get());
    figure->SetAnchoredPosition(layout[i]);
  }
}

}  // namespace velkars
