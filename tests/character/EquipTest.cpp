/*
 * Tests how an improvement's stats become labelled rows and how its name is fitted for the list.
 */
#include "character/equip/CharacterEquipPanels.h"
#include "model/skill/Improvement.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using ImprovementBlocks = ScreenTest;

std::vector<std::string> Texts(const Improvement& imp) {
  std::vector<std::string> texts;
  for (const ImproveStatLine& line : ImproveStatLines(imp)) texts.push_back(std::string(line.row) + "=" + line.text);
  return texts;
}

TEST_F(ImprovementBlocks, OnlyStatsThatAreNotZeroHaveARowAndTheShellPowerIsItsFirstNonZeroEntryCut) {
  Improvement imp;
  EXPECT_TRUE(Texts(imp).empty());
  imp.PowerAT = {0, 0, 0};
  EXPECT_TRUE(Texts(imp).empty());
  // The first entry that isn't zero is 35.7, cut to 35; the 12 after it is ignored. Rows keep
  // their own order, not that of these assignments.
  imp.PowerAT = {0, 35.7f, 12};
  imp.Critical = 5;
  imp.Hp = -3;
  EXPECT_EQ(Texts(imp), (std::vector<std::string>{"Hp=耐久値-3", "DanYaoShangHai=弾薬威力35", "BaoJiGaiLv=会心率5%"}));
}

TEST_F(ImprovementBlocks, ANameLongerThanTwelveCharactersGetsRoomAndEveryBlankBecomesANoBreakSpace) {
  const std::string nbsp = "\u00A0";
  // Length counts characters, not UTF-8 bytes: twelve stay as they are, thirteen get three
  // no-break spaces on each side.
  const std::pair<std::string, std::string> names[] = {
      {"ちょうど十二文字の名前だ", "ちょうど十二文字の名前だ"},
      {"十三文字になる長めの名前だ", nbsp + nbsp + nbsp + "十三文字になる長めの名前だ" + nbsp + nbsp + nbsp},
      {"a b", "a" + nbsp + "b"}};
  for (const auto& [name, shown] : names) EXPECT_EQ(ImproveListName(name), shown) << name;
}

}  // namespace
}  // namespace velkars
