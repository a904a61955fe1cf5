/*
 * Opens the skill popup and the item note on sample data and compares the texts they show. The
 * item note is a single popup opened again for a doll, a free text and a resource, so each opening
 * has to replace what the last one left.
 */
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/PopSkillDesController.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {
namespace {

using SkillPopup = ScreenTest;

TEST_F(SkillPopup, HeadsWithTheSkillsOwnName) {
  auto& popup = Open<PopSkillDesController>("Prefabs/Common/PopSkillPop");
  const Arms& arms = model.DollData()->RequireArms("ARM100101");
  // The compact layout, which shows no model.
  const Skill* pictured = nullptr;
  // Keeps the first skill whose Icon holds a comma; later matches are passed over.
  for (const auto& [id, each] : BaseDataLibrary::Instance().SkillDic) {
    if (!pictured && each->Icon.find(',') != std::string::npos) pictured = each.get();
  }
  ASSERT_TRUE(pictured);
  // Works on a copy, so the type and levels set next do not reach the shared library.
  Skill skill = *pictured;
  std::tie(skill.SkillType, skill.SkilltypeMini, skill.Level, skill.LevelMax) = std::tuple(3, 32, 1, 3);
  popup.OpenView(skill, arms.ArmsID);
  EXPECT_EQ(root->FindDeep("TrfNormalRoot")->FindDeep("TextSkillName")->Require<Text>()->GetText(), skill.Name);
}

using ItemNote = ScreenTest;

// Only a doll's own text keeps its spaces, and paid tokens go by the tokens' name.
TEST_F(ItemNote, SaysWhatEachThingIs) {
  auto& note = Open<PopItemDesController>("Prefabs/Common/PopItemDes");
  const auto shown = [this] {
    return std::tuple(The<Text>("TextName")->GetText(), The<Text>("TextDes")->GetText(),
                      The<Text>("TextNum")->GetText());
  };
  Doll& doll = *model.DollData()->DollDic.begin()->second;
  // The text holds a backslash followed by an n, two characters that the note shows as one line
  // break.
  doll.CharDec = "a b\\nc";
  note.OpenChar(doll.CharID);
  EXPECT_EQ(shown(), std::tuple(doll.CharName, "a b\nc", ""));
  note.OpenView("name", "a b\\nc");
  EXPECT_EQ(shown(), std::tuple("name", "a\u00A0b\nc", ""));

  // Unequal balances tell the two readings apart: "tokenMoney" shows the 7 alone, while 6 shows 5
  // + 7 = 12 under the same name and description.
  std::tie(model.PlayerData()->Token, model.PlayerData()->TokenMoney) = std::tuple(5, 7);
  const std::string held = ResMgr::GetCodeTxt("247", "");
  note.OpenRes("tokenMoney");
  EXPECT_EQ(shown(), std::tuple(ResMgr::GetCodeTxt("160", ""), ResMgr::GetCodeTxt("225", ""), held + ": 7"));
  note.OpenRes(6);
  EXPECT_EQ(shown(), std::tuple(ResMgr::GetCodeTxt("160", ""), ResMgr::GetCodeTxt("225", ""), held + ": 12"));
}

}  // namespace
}  // namespace velkars
