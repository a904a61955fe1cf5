#include <gtest/gtest.h>

#include "engine/anim/SkeletonView.h"
#include "engine/core/Json.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeSkills.h"
#include "model/roguelike/UserRoguelike.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "model/text/TextTables.h"
#include "roguelike/doll/RoguelikeCharacterEquip.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/doll/RoguelikeDollRules.h"
#include "roguelike/map/RogueMapControl.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

using namespace rogue_doll;

// A run doll's view as the map keeps it, with only what the rules read.
std::shared_ptr<RoguelikeDollInfo> RogueDoll(const std::string& id, std::vector<std::string> worn, int kind = 1) {
  auto doll = std::make_shared<RoguelikeDollInfo>();
  doll->charid = id;
  doll->CharType = kind;
  doll->CharData = std::make_shared<UserRoguelikeChar>();
  doll->CharData->Charid = id;
  doll->CharData->EquipmentArrray = std::move(worn);
  return doll;
}

std::shared_ptr<UserRoguelikeItem> Stock(const std::string& id, int count) {
  auto item = std::make_shared<UserRoguelikeItem>();
  item->Itemid = id;
  item->Number = count;
  return item;
}

TEST(RogueDollRules, AnEquipmentsBonusLinesAreItsNonZeroBonusesInTheFixedOrder) {
  TextTables::Instance().InitCodeTxt(Json::Parse(
      R"([{"Id": "261", "Value": "HP"}, {"Id": "269", "Value": "Armor"}, {"Id": "271", "Value": "Crit"}])"));
  RoguelikeEquipment equipment;
  EXPECT_TRUE(equipment.GetAddAttribute().empty());
  equipment.Critical = 5;
  equipment.Hp = 120;
  EXPECT_EQ(equipment.GetAddAttribute(), (std::vector<std::string>{"HP+120", "Crit+5%"}));
  equipment = {};
  equipment.Armor = -3;
  EXPECT_EQ(equipment.GetAddAttribute(), (std::vector<std::string>{"Armor-3"}));
}

TEST(RogueDollRules, StackCostsMayComeInBracketsAndAnEmptyListKeepsTheResetOne) {
  for (const auto& [text, costs] : {std::pair{"[3,5,8]", std::vector{3, 5, 8}}, {"2,4", {2, 4}}, {"[]", {0, 0, 0}}}) {
    RoguelikeSkillEffec effect;
    effect.Reset();
    effect.SetRoguelikeSkillEffecData(Json::Parse(fmt::format(
        R"({{"scoreMultiplier": "1.5", "stackVictoryCost": "{}", "supressable": "1", "threatIn": "2"}})", text)));
    EXPECT_EQ(effect.StackVictoryCostArray, costs) << text;
    EXPECT_FLOAT_EQ(effect.ScoreMultiplier, 1.5f);
  }
  RoguelikeAllThings things;
  things.SetSkillIDs("A,B");
  things.SetSkillIDs("");
  EXPECT_TRUE(things.SkillList.empty());
}

TEST(RogueDollRules, SquadLevelsSlotsAndArmsFollowTheRecords) {
  EXPECT_EQ(SquadSize(30, 10), 3);
  EXPECT_EQ(SquadSize(39, 10), 3);
  EXPECT_EQ(SquadSize(30, 0), 0);

  RoguelikeCharBaseData base;
  base.LevelBaseResourceCost = {std::vector<int>{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
  EXPECT_EQ(LevelPrice(base, 1).at(0), 2);
  EXPECT_EQ(LevelPrice(base, 5).at(0), 6);
  EXPECT_EQ(LevelPrice(base, 9).at(0), 6);
  EXPECT_EQ(CommandResearch(0), "SKU014");
  EXPECT_EQ(CommandResearch(1), "SKU015");
  EXPECT_EQ(CommandResearch(2), "");

  base.EquipmentSlotBase = 1;
  base.EquipmentSlotGrowth = {0, 1, 1, 1, 1};
  const struct {
    int level, slots;
    bool opened;
  } levels[] = {{1, 1, false}, {2, 1, false}, {3, 2, true}, {4, 2, false}, {6, 2, false}};
  for (const auto& [level, slots, opened] : levels) {
    EXPECT_EQ(UsableSlots(base, level), slots) << level;
    EXPECT_EQ(NewSlotAt(base, level), opened) << level;
  }
  base.EquipmentSlotGrowth = {1};
  EXPECT_TRUE(NewSlotAt(base, 2));
  EXPECT_FALSE(NewSlotAt(base, 3));  // A short list counts as no slot.

  EXPECT_EQ(NextArms({"ARM100102", "ARM100101"}, "ARM100101"), "ARM100102");
  EXPECT_EQ(NextArms({"ARM100102", "ARM100101"}, "ARM100102"), "ARM100101");
  EXPECT_EQ(NextArms({"ARM100102", "ARM100101"}, "ARM999999"), "ARM100101");
  EXPECT_EQ(NextArms({"ARM100101"}, "ARM100101"), "");
}

// A doll of the run built from records of its own: the char, her run record, one arms held and its run record, a job
// of known rates and one piece of equipment.
class RogueDollView : public testing::Test {
 protected:
  RogueDollView() : model(LoadSampleModel()), run(*model.RoguelikeData()) {
    *char_ = {.Charid = "CX",
              .CharType = 2,
              .ReacBase = 6,
              .CriticalBase = 10,
              .CritDamageBase = 50,
              .LuckBase = 1,
              .PowerAABase = 10,
              .PowerAGBase = 20,
              .HpBase = 100,
              .ArmorBase = 5,
              .DodgeBase = 3,
              .HitBase = 4,
              .ArmorPenetrationBase = 7,
              .CombatSkillList = {{"SKX", 5}},
              .CmdValue = {5, 9}};
    run.RoguelikeCharBaseDataDic.Set("CX", char_);
    *arms_ = {.Armsid = "AX", .TargetWeight = 8, .CharReinforcement = 10, .CmdValue = 30, .Mprc = 10, .Aprc = 4};
    for (std::vector<int>* growth :
         {&arms_->HpGrowth, &arms_->ReacGrowth, &arms_->PowerAGGrowth, &arms_->PowerAAGrowth,
          &arms_->ArmorPenetrationGrowth, &arms_->ArmorGrowth, &arms_->CriticalGrowth, &arms_->DodgeGrowth,
          &arms_->HitGrowth, &arms_->LuckGrowth, &arms_->CriticalDBGrowth}) {
      *growth = {1, 2};
    }
    run.RoguelikeArmsBaseDataDic.Set("AX", arms_);
    char_->ArmsList = {arms_.get()};
    doll_->Charid = "CX";
    doll_->Armsid = "AX";
    doll_->Level = 1;
    run.UserRoguelikeCharDic.Set("CX", doll_);
    held_->Armsid = "AX";
    held_->Jobid = 9901;
    held_->StockCount = 4;
    held_->ArmsCount = 2.5f;
    run.UserRoguelikeArmsDic.Set("AX", held_);
    job_->Jobid = 9901;
    job_->ArmorPenetrationRate = 0.5f;
    job_->HpRate = -0.027f;
    job_->TargetWeight = 4;
    BaseDataLibrary::Instance().JobDic["9901"] = job_;
    // Her skill, at her level and the equipment's, is a passive one.
    for (const int level : {3, 5}) {
      auto skill = std::make_shared<Skill>();
      skill->ID = "SKX";
      skill->Level = level;
      skill->SkillType = Skill::kPassiveType;
      BaseDataLibrary::Instance().SkillDic.Set("SKX_" + std::to_string(level), skill);
    }
    auto owned = std::make_shared<Arms>();
    owned->CharName = "Xena";
    model.DollData()->ArmsDic.Set("AX", owned);
  }

  GameMainModel& model;
  RoguelikeDataProxy& run;
  std::shared_ptr<RoguelikeCharBaseData> char_ = std::make_shared<RoguelikeCharBaseData>();
  std::shared_ptr<RoguelikeArmsBaseData> arms_ = std::make_shared<RoguelikeArmsBaseData>();
  std::shared_ptr<UserRoguelikeChar> doll_ = std::make_shared<UserRoguelikeChar>();
  std::shared_ptr<UserRoguelikeArms> held_ = std::make_shared<UserRoguelikeArms>();
  std::shared_ptr<Job> job_ = std::make_shared<Job>();
};

// The job's rates scale what the doll and her level give, truncated toward zero; its weight is held between 1 and 9;
// equipment adds after the rates, and its skill level wins over the doll's.
TEST_F(RogueDollView, TheValuesFollowTheLevelTheJobAndTheEquipment) {
  const int criticalBase = BaseDataLibrary::Instance().GameConfig->BaseCriticalDB;
  std::shared_ptr<RoguelikeDollInfo> view = RoguelikeDollInfo::GetRoguelikeDollInfo("CX");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Level, 1);
  EXPECT_EQ(view->AP, 10);  // 7 and the half of it, truncated.
  EXPECT_EQ(view->Hp, 98);  // 100 less 2.7, truncated toward zero.
  EXPECT_EQ(view->TargetWeight, 9);
  EXPECT_EQ(view->CritDamage, 50 + criticalBase + 100);
  EXPECT_EQ(view->CmdValue, 30);
  EXPECT_EQ(view->CharName, "Xena");
  EXPECT_EQ(view->DollCount, 4);
  EXPECT_EQ(view->ArmsCount, 2.5f);
  EXPECT_EQ(view->Aprc, 4);
  EXPECT_EQ(view->Mprc, 10);

  EXPECT_EQ(RoguelikeDollInfo::GetRoguelikeDollInfo("CX", 0)->Hit, 4);  // No growth below level 2.
  view = RoguelikeDollInfo::GetRoguelikeDollInfo("CX", 2);
  EXPECT_EQ(view->Hit, 5);
  EXPECT_EQ(view->AP, 12);  // 8 and its half.

  doll_->CmdLevel = 2;
  doll_->ExtendAttributesDic = {{"hp", 40},   {"powerAG", 0}, {"powerAA", 0}, {"armorPenetration", 2},
                                {"armor", 0}, {"dodge", 0},   {"hit", 9}};
  arms_->TargetWeight = -3;
  job_->TargetWeight = 1;
  auto piece = std::make_shared<RoguelikeEquipment>();
  piece->ArmorPenetration = 3;
  piece->CombatSkillList.TryAdd("SKX", 3);
  run.RoguelikeEquipmentDic.Set("EQX", piece);
  doll_->EquipmentArrray = {"", "EQX"};
  view = RoguelikeDollInfo::GetRoguelikeDollInfo("CX");
  EXPECT_EQ(view->CmdValue, 39);
  EXPECT_EQ(view->Hit, 9);
  EXPECT_EQ(view->Reac, 6);  // Always the char's own.
  EXPECT_EQ(view->AP, 6);    // 2 and its half, then the piece's 3 unscaled.
  EXPECT_EQ(view->TargetWeight, 1);
  EXPECT_EQ(view->SkillIdList.at("SKX"), 3);
  run.RoguelikeEquipmentDic.erase("EQX");
}

// A missing record of the four ends the view.
TEST_F(RogueDollView, AMissingRecordGivesNoView) {
  run.UserRoguelikeArmsDic.erase("AX");
  EXPECT_FALSE(RoguelikeDollInfo::GetRoguelikeDollInfo("CX"));
  EXPECT_FALSE(RoguelikeDollInfo::GetRoguelikeDollInfo("CY"));
}

// A skill without its record at her level is logged as an error and left out; the view is still made.
TEST_F(RogueDollView, ASkillWithoutItsRecordIsLoggedAsAnError) {
  ExpectLoggedError("SKX技能数据不存在");
  char_->CombatSkillList = {{"SKX", 4}};
  const auto view = RoguelikeDollInfo::GetRoguelikeDollInfo("CX");
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->JobSkills.empty());
}

// Of the held arms, walked from the last, a kind 3 shuts out every kind 1; without one the kind 1s come last.
TEST_F(RogueDollView, TheArmsToSwitchToAreTheHeldOnesAndAKindThreeShutsOutKindOne) {
  std::vector<std::shared_ptr<RoguelikeArmsBaseData>> kept;
  const auto list = [&](std::vector<std::pair<const char*, int>> kinds, bool holdAll = true) {
    char_->ArmsList.clear();
    for (const auto& [id, kind] : kinds) {
      auto& arms = kept.emplace_back(std::make_shared<RoguelikeArmsBaseData>());
      arms->Armsid = id;
      arms->RemodelType = kind;
      char_->ArmsList.push_back(arms.get());
      if (holdAll) run.UserRoguelikeArmsDic.Set(id, std::make_shared<UserRoguelikeArms>());
    }
    return RoguelikeDollInfo::GetRoguelikeDollInfo("CX")->GetArmsListCanUse();
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(list({{"A1", 1}, {"A3", 3}}), Ids{"A3"});
  EXPECT_EQ(list({{"A3", 3}, {"A1", 1}}), Ids{"A3"});
  EXPECT_EQ(list({{"A2", 2}, {"A1", 1}, {"A0", 0}}), (Ids{"A0", "A2", "A1"}));
  run.UserRoguelikeArmsDic.erase("A2");
  EXPECT_EQ(list({{"A2", 2}, {"A1", 1}, {"A0", 0}}, false), (Ids{"A0", "A1"}));
}

// The jobs open now: the char's, the run record's, each held arms' first job, then one for each level from 2.
TEST_F(RogueDollView, TheOpenJobsGrowWithTheRunLevel) {
  char_->Jobids = {101};
  doll_->JobidArray = {101, 102};
  arms_->InitialJobid = 103;
  arms_->Jobids = {101, 102, 103, 104, 105, 106};
  char_->UnlockJobidGrowth = {104, 105, 106};
  using Jobs = std::vector<int>;
  const auto view = [] { return RoguelikeDollInfo::GetRoguelikeDollInfo("CX"); };
  EXPECT_EQ(view()->GetUnLockJob(), (Jobs{101, 102, 103}));
  EXPECT_EQ(view()->GetLockJob(), (Jobs{104, 105, 106}));
  doll_->Level = 3;
  EXPECT_EQ(view()->GetUnLockJob(), (Jobs{101, 102, 103, 104, 105}));
  EXPECT_EQ(view()->GetLockJob(), (Jobs{106}));
}

using RogueDollScreen = ScreenTest;

TEST_F(RogueDollScreen, TheChoicesOfEquipmentAreTheStockThatFitsAndThePiecesWorn) {
  const auto shown = RogueDoll("DOL1007", {"", ""});
  OrderedMap<std::string, std::shared_ptr<RoguelikeDollInfo>> dolls;
  dolls.Set("DOL1001", RogueDoll("DOL1001", {"EP002", ""}));
  dolls.Set("DOL1010", RogueDoll("DOL1010", {"EP002", "EP002"}));
  dolls.Set("DOL1015", RogueDoll("DOL1015", {"EP003"}));  // Not two slots: it counts for nothing.
  dolls.Set("DOL1020", RogueDoll("DOL1020", {"", "EP004"}));
  const auto entries =
      CollectEquipment(*shown, {Stock("EP001", 2), Stock("EP004", 1), Stock("EP005", 1), Stock("EP003", 0)}, dolls);

  std::vector<std::string> ids;
  for (const auto& [id, entry] : entries) ids.push_back(id);
  // The coat is made for another doll and the tank for the sky: neither is listed, worn or not.
  EXPECT_EQ(ids, (std::vector<std::string>{"EP001", "EP002"}));
  const RogueLikeMyEquipment& scope = *entries.at("EP002");
  EXPECT_EQ(scope.Count, 0);
  EXPECT_EQ(scope.SetDoll.at("DOL1001"), 1);
  EXPECT_EQ(scope.SetDoll.at("DOL1010"), 3);
  EXPECT_EQ(scope.Total(), 3);
  EXPECT_EQ(entries.at("EP001")->Total(), 2);
  // A piece worn in both slots is taken from the second.
  EXPECT_EQ(SourceSlot(3), 1);
  EXPECT_EQ(SourceSlot(1), 0);
  EXPECT_EQ(SourceSlot(2), 1);
}

TEST_F(RogueDollScreen, TheSkillPageSortsJobSkillsByPoseAndPassivesByClass) {
  const BaseDataLibrary& library = BaseDataLibrary::Instance();
  const Skill* any = library.GetSkillData("WT01", 1);
  const Skill* moving = library.GetSkillData("CM001", 1);
  const Skill* holding = library.GetSkillData("WT02", 1);
  ASSERT_TRUE(any && moving && holding);
  Skill odd = *any;
  odd.Posereq = 3;
  RoguelikeDollInfo doll;
  doll.JobSkills = {any, moving, holding, &odd};
  for (const char* id : {"SE004", "SP001", "WT01", "SL001", "XX999"}) doll.SkillIdList.Set(id, 1);

  const SkillPage page = SortSkills(doll.JobSkills, doll.SkillIdList);
  EXPECT_EQ(page.groupA, (std::vector<const Skill*>{any, moving}));
  EXPECT_EQ(page.groupB, (std::vector<const Skill*>{any, holding}));
  ASSERT_EQ(page.passive.size(), 3u);
  EXPECT_EQ(page.passive[0]->ID, "SL001");
  EXPECT_EQ(page.passive[1]->ID, "SP001");
  EXPECT_EQ(page.passive[2]->ID, "SE004");
  EXPECT_EQ(page.PassiveRows(), 1);
}

TEST_F(RogueDollScreen, ASkillIconOfOnePartLeavesBothLayersAsTheyWere) {
  auto& label = Open<Roguelike_CharacterInfo_EquipLabel>("Prefabs/RoguelikeScene/Roguelike_CharacterInfo_Label");
  Image& lower = *label.SkillImage.at(0);
  Image& upper = *lower.GetNode()->Child(0)->Require<Image>();
  ShowSkillLayers("GRE_Skill,Skill_Guard", lower, upper);
  const auto before = std::make_pair(lower.GetSprite(), upper.GetSprite());
  ASSERT_TRUE(before.first && before.second);
  EXPECT_NE(before.first, before.second);
  ShowSkillLayers("PFE", lower, upper);
  EXPECT_EQ(lower.GetSprite(), before.first);
  EXPECT_EQ(upper.GetSprite(), before.second);
}

// A job's few effect lines stand level with the label's icon, not along its top edge.
TEST_F(RogueDollScreen, AJobsEffectLinesAreCentredInTheirLabel) {
  auto& label = Open<Roguelike_CharacterInfo_EquipLabel>("Prefabs/RoguelikeScene/Roguelike_CharacterInfo_Label");
  const Job& job = *BaseDataLibrary::Instance().JobDic.at(Job::Key(1, 1));
  label.SetLabel(job);
  StepFor(0.1f);
  std::vector<Rect> shown;
  for (const Ref<Text>& line : label.Skill_Dec) {
    if (line->GetNode()->Parent()->IsActive()) shown.push_back(Canvas::ScreenRect(*line->GetNode()));
  }
  ASSERT_FALSE(shown.empty());
  ASSERT_LT(shown.size(), label.Skill_Dec.size()) << "a full label says nothing about centring";
  float top = shown.front().y, bottom = shown.front().Max().y;
  for (const Rect& line : shown) top = std::min(top, line.y), bottom = std::max(bottom, line.Max().y);
  const float middle = (top + bottom) / 2;
  EXPECT_NEAR(middle, Canvas::ScreenRect(*label.GetNode()).Center().y, 2);
}

// The detail over the map, paging through dolls that the run does not hold: only the paging is looked at.
class RogueDollDetail : public ScreenTest {
 protected:
  RogueDollDetail()
      : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")),
        detail(Open<Roguelike_CharacterInfo>("Prefabs/RoguelikeScene/Roguelike_CharacterInfo")) {
    map.InitRogueMap();
    detail.MyMoveInput->Init(detail);
    detail.ShowCharID = "DOL1001";
  }

  // A drag across the swipe area by dx pixels, in steps, as a finger makes it.
  void Swipe(float dx) {
    PointerEvent event;
    event.position = Vec2(400, 300);
    detail.MyMoveInput->OnBeginDrag(event);
    for (const float step : {dx / 2, dx, -dx, dx}) {
      event.position = Vec2(400 + step, 300);
      detail.MyMoveInput->OnDrag(event);
    }
    detail.MyMoveInput->OnEndDrag(event);
    StepFor(1);
  }

  RogueMapControl& map;
  Roguelike_CharacterInfo& detail;
};

TEST_F(RogueDollDetail, ASwipePagesOnceThroughTheListedDollsAndWrapsAround) {
  // Opened without a list, from a long press or a team card: nothing pages.
  EXPECT_FALSE(detail.ChangeDoll(true));
  Swipe(300);
  EXPECT_EQ(detail.CurCharID(), "DOL1001");

  detail.ChangeCharList = std::vector<std::string>{"DOL1001", "DOL1007", "DOL1010"};
  Swipe(150);  // Exactly the distance is not enough.
  EXPECT_EQ(detail.CurCharID(), "DOL1001");
  Swipe(-151);  // Left from the first shows the last, once for the whole drag back and forth.
  EXPECT_EQ(detail.CurCharID(), "DOL1010");
  Swipe(200);
  EXPECT_EQ(detail.CurCharID(), "DOL1001");
  Swipe(200);
  EXPECT_EQ(detail.CurCharID(), "DOL1007");
  EXPECT_FALSE(map.EventMask->IsActive());  // The swap's mask is lifted once it has played.
}

// The detail of a run doll that the proxy holds, on the sample's map "RM1".
class RogueDollValues : public RogueDollDetail {
 protected:
  RogueDollValues() {
    RoguelikeDataProxy& rogue = *model.RoguelikeData();
    doll = std::make_shared<UserRoguelikeChar>();
    doll->Charid = "DOL1001";
    doll->Armsid = "ARM100101";
    doll->Level = 1;
    rogue.UserRoguelikeCharDic.Set("DOL1001", doll);
    auto arms = std::make_shared<UserRoguelikeArms>();
    arms->Armsid = "ARM100101";
    arms->Skinid = "ARM10010101";
    arms->Jobid = 101;
    arms->ArmsCount = 3;
    rogue.UserRoguelikeArmsDic.Set("ARM100101", arms);
    map.SelectMapId = "RM1";
    Record().Part = 20;
    detail.Init();
    detail.isOpen = true;
  }

  RoguelikeMap& Record() { return *model.RoguelikeData()->GetRoguelikeMap("RM1"); }

  // Whether the button's face is that slot of the sprite table.
  bool Shows(Button& button, size_t slot) const { return button.Background()->GetSprite() == detail.UseSprite[slot]; }

  void Refresh() {
    map.UpdateDoll("DOL1001");
    detail.UpdateCharInfo(0);
  }

  std::shared_ptr<UserRoguelikeChar> doll;
};

TEST_F(RogueDollValues, TheLevelAndCommandButtonsShowTheirPriceTheirResearchAndTheirEnd) {
  // The buttons' own captions are dark on the lit face and grey with the disabled one, whether a refusal still takes
  // its tap or the end takes none.
  const Color dark = Theme::GetColor("ink"), grey = Theme::GetColor("disabled");
  Refresh();
  EXPECT_TRUE(Shows(*detail.LevelUp_Button, 2));
  EXPECT_EQ(detail.LevelUp_UseCount->GetText(), "20/2");
  EXPECT_EQ(detail.LevelUpText->ShownColor(), dark);
  EXPECT_FALSE(detail.LevelUpMax->IsActive());
  EXPECT_EQ(detail.Text_TeamCount->GetText(), "3");
  Record().Part = 1;
  Refresh();
  EXPECT_TRUE(Shows(*detail.LevelUp_Button, 3));
  EXPECT_EQ(detail.LevelUp_UseCount->GetText(), "<color=#FF0000>1</color>/2");
  EXPECT_TRUE(detail.LevelUp_Button->IsInteractable());
  EXPECT_EQ(detail.LevelUpText->ShownColor(), grey);
  EXPECT_EQ(detail.LevelUp_UseCount->ShownColor(), grey);
  doll->Level = 6;
  Refresh();
  EXPECT_TRUE(Shows(*detail.LevelUp_Button, 4));
  EXPECT_FALSE(detail.LevelUp_Button->IsInteractable());
  EXPECT_FALSE(detail.LevelUpGroup.front()->IsActive());
  EXPECT_TRUE(detail.LevelUpMax->IsActive());  // The spent face says why it takes no tap.

  // Command level 0 waits for its research, level 2 is the last.
  EXPECT_TRUE(Shows(*detail.TeamCountUp_Button, 6));
  EXPECT_TRUE(detail.TeamCountUp_Button->IsInteractable());
  EXPECT_FALSE(detail.TeamCountUp_Effect->GetNode()->IsActive());
  EXPECT_EQ(detail.TeamCountUp_Text->ShownColor(), grey);
  Record().BaseProjectids = "[SKU001][SKU014]";
  Refresh();
  EXPECT_TRUE(Shows(*detail.TeamCountUp_Button, 5));
  EXPECT_TRUE(detail.TeamCountUp_Effect->GetNode()->IsActive());
  EXPECT_EQ(detail.TeamCountUp_Text->ShownColor(), dark);
  doll->CmdLevel = 1;
  Refresh();
  EXPECT_TRUE(Shows(*detail.TeamCountUp_Button, 6));  // The next one waits for its own research.
  doll->CmdLevel = 2;
  Refresh();
  EXPECT_TRUE(Shows(*detail.TeamCountUp_Button, 7));
  EXPECT_FALSE(detail.TeamCountUp_Button->IsInteractable());
  EXPECT_EQ(detail.TeamCountUp_Text->ShownColor(), grey);
  EXPECT_EQ(detail.Text_TeamCount->GetText(), "5");
}

// The command's confirmation shows its price in the resource's own picture, untinted, as the run's top bar does.
TEST_F(RogueDollValues, TheCommandsPriceWearsTheResourcesOwnPicture) {
  Refresh();
  Roguelike_CharacterInfo_ShowUpStack& confirm = *detail.MyUpStack;
  confirm.ShowUpStack(map.RogueDollDic.at("DOL1001"));
  ASSERT_TRUE(confirm.IconRes->GetNode()->IsActive());
  EXPECT_NE(confirm.IconRes->GetSprite(), nullptr);
  EXPECT_EQ(confirm.IconRes->ShownColor(), Color::White());
}

TEST_F(RogueDollValues, TheModelStartsOnItsDefaultTracks) {
  map.UpdateDoll("DOL1001");
  detail.UpdateCharShowRes();
  SkeletonView& model = *detail.DollAnimModel;
  EXPECT_EQ(model.CurrentName(0), "march");
  EXPECT_EQ(model.CurrentName(1), "SubshakeAct");
  EXPECT_EQ(model.CurrentName(2), "SubengineSlow");
}

}  // namespace
}  // namespace velkars
