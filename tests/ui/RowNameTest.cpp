#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using RowName = ScreenTest;

// Rows whose name sits left of a mark or a number: a name too long for its row is cut or shrunk short of it.
TEST_F(RowName, ALongNameEndsShortOfWhatStandsRightOfIt) {
  const std::string longName = "とても長い名前がここに入って行の終わりまで続いてしまうほどの長さ";
  struct Case {
    const char* path;
    const char* row;  // the row's own node, when the template holds more than the row
    const char* name;
    const char* beside;  // shown right of the name; empty: the last picture of the cover named `cover`
    const char* cover;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"Prefabs/CharacterScene/CharacterEquipItem", nullptr, "TextName", "", "ImageCanNotSelect"},
           {"Prefabs/FavorableScene/CollecteStoryBattleView", "Event1", "TextEventName", "ImageEventState", "TrfLock"},
           {"Prefabs/BossRushDetailScene/RankRow", nullptr, "TxtPlayerName", "TxtPlayerScore", nullptr},
       }) {
    Node* row = Open(c.path);
    if (c.row) {
      row = row->FindDeep(c.row).Get();
      ASSERT_TRUE(row) << c.path;
      row->SetActive(true);
    }
    // Rows of a list take the list's width; on their own they are given a phone row's.
    if (!c.row) row->SetWidth(480);
    row->FindDeep(c.name)->Require<Text>()->SetText(longName);
    Node* beside = nullptr;
    if (*c.beside) {
      beside = row->FindDeep(c.beside).Get();
      beside->SetActive(true);
    }
    if (c.cover) {
      Node* cover = row->FindDeep(c.cover).Get();
      cover->SetActive(true);
      if (!beside) beside = cover->GetAllInChildren<Image>(Search::All).back()->GetNode();
    }
    Layout::Flush();
    auto& text = *row->FindDeep(c.name)->Require<Text>();
    const Rect name = Canvas::ScreenRect(*text.GetNode());
    EXPECT_LE(name.x + name.width, Canvas::ScreenRect(*beside).x) << c.path;
    EXPECT_LE(text.GetLayout().Size().x, name.width + 0.5f) << c.path;
    EXPECT_GT(name.width, 120) << c.path;
  }
}

}  // namespace
}  // namespace velkars
