/*
 * Checks the room's drag limit and its choice of layer through static functions of MyRoomView, and
 * the bookshelf through its opened prefab. The layer choice keeps a count of misses in Prefs, so
 * those checks set the count first and read it back after each draw. The shelf tests either push
 * diary data through SetUI and compare lock, mark and name, or clone rows and measure them on
 * screen.
 */
#include "app/Game.h"
#include "archive/myroom/BookShelfView.h"
#include "archive/myroom/MyRoomView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/dorm/MyroomDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using MyRoom = ScreenTest;

TEST_F(MyRoom, TheRoomIsDraggedLessOnWiderScreens) {
  // The limit falls in a line with width over height, by about 360 for each 1.0, and reaches 0 at
  // 2.333: 2400 x 1080 is 2.222, and 0.111 * 360 is about 40. At 1024 x 768 the line would give
  // about 360, so the limit is held at 200.
  const std::tuple<float, float, float> cases[] = {
      {1024, 768, 200}, {1280, 720, 199.72f}, {2400, 1080, 39.85f}, {2333, 1000, 0}};
  for (const auto& [width, height, limit] : cases) EXPECT_NEAR(MyRoomView::DragLimit(width, height), limit, 0.01f);
}

TEST_F(MyRoom, TheHalfCharacterShowsAtTheLatestAfterSixMisses) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  const auto clear = [&](const char* id, bool cleared) {
    if (CampaignEvent* event = campaigns.GetEvent(id)) event->State = cleared ? CampaignEvent::kCleared : 0;
  };
  ASSERT_TRUE(campaigns.GetEvent("EVE0702110")) << "the sample needs the chapter's last stage";
  clear("EVE0702110", false);
  // A count other than 0 shows that the draw leaves it alone: with the stage not cleared the layer
  // is 0, neither a hit nor a miss.
  Prefs::SetInt(MyRoomView::kRandomKey, 4);
  EXPECT_EQ(MyRoomView::ChooseLayer(), 0);
  EXPECT_EQ(Prefs::GetInt(MyRoomView::kRandomKey), 4);
  clear("EVE0702110", true);
  // At 6 the half layer is certain and the count starts again, which is why the count in the loop
  // below can never pass 6.
  Prefs::SetInt(MyRoomView::kRandomKey, 6);
  EXPECT_EQ(MyRoomView::ChooseLayer(), 1);
  EXPECT_EQ(Prefs::GetInt(MyRoomView::kRandomKey), 0);
  // Each draw either shows the half layer and starts again, or misses and counts one more.
  for (int draw = 0; draw < 20; ++draw) {
    const int before = Prefs::GetInt(MyRoomView::kRandomKey);
    const int layer = MyRoomView::ChooseLayer();
    ASSERT_TRUE(layer == 1 || layer == 2);
    EXPECT_EQ(Prefs::GetInt(MyRoomView::kRandomKey), layer == 1 ? 0 : before + 1);
    EXPECT_LE(Prefs::GetInt(MyRoomView::kRandomKey), 6);
  }
}

TEST_F(MyRoom, APageOpensWithItsItemOrItsChaptersStage) {
  Open<BookShelfView>("Prefabs/MyRoomScene/BookShelfView");
  auto& book = *The<BookShelfItem>("BookShelfItem");
  auto& page = *The<BookShelfSonItem>("BookShelfSonItem");
  model.ItemData()->GetItem("ID0001")->NowNum = 1;
  model.ItemData()->GetItem("ID0008")->NowNum = 0;
  CampaignEvent* stage = model.CampaignData()->GetEvent("EVE0102106");
  ASSERT_TRUE(stage);
  struct Case {
    int id;
    const char* item;
    bool isNew, stageCleared, locked, showsMark;
  };
  const Case cases[] = {
      {101, "ID0001", true, false, false, true},   // Held: open, and new.
      {102, "", true, false, false, false},        // No item: the template's look, open.
      {39, "ID0008", false, false, false, false},  // Always open.
      {45, "ID0008", true, true, false, true},     // Its stage is cleared.
      {45, "ID0008", true, false, true, true},     // Locked, yet marked new.
      {50, "ID0008", true, true, true, false},     // Only by its item.
  };
  for (const Case& test : cases) {
    // One row serves all cases, and a page without an item keeps the look it had. The lock, and
    // the mark further down, are therefore reset, or case 102 would show what case 101 left
    // behind.
    page.isLock = false;
    stage->State = test.stageCleared ? CampaignEvent::kCleared : CampaignEvent::kOpen;
    auto state = std::make_shared<MyroomDiarySimpleData>();
    state->ID = test.id;
    state->State = test.isNew ? 1 : 0;
    model.MyroomData()->MyroomDiarySimpleDic[test.id] = state;
    MyroomDiary diary;
    diary.Id = test.id;
    diary.Name = "page";
    diary.Itemid = test.item;
    The<Image>("ImageNewIcon")->SetVisible(false);
    // SetUI has to come first: it returns the lock and settles the mark and name that the next
    // lines read.
    EXPECT_EQ(page.SetUI(diary, book), test.locked) << test.id;
    EXPECT_EQ(page.ShowsNewMark(), test.showsMark) << test.id;
    const std::string name = page.GetNode()->FindDeep("TextName")->Require<Text>()->GetText();
    // A page without an item is not held to a name, since its text stays as the template has it.
    if (*test.item) EXPECT_EQ(name, test.locked ? "????" : "page") << test.id;
  }
}

TEST_F(MyRoom, LongNamesOnTheShelfEndShortOfTheCountAndTheNewMark) {
  Open<BookShelfView>("Prefabs/MyRoomScene/BookShelfView").GetNode()->SetActive(true);
  // The clones hang where real rows would, the page inside the book's own TrfPages, so that the
  // shelf's layout sets their widths.
  Node* book = root->FindDeep("BookShelfItem")->Clone(root->FindDeep("TrfDownGroup").Get());
  book->SetActive(true);
  Node* page = root->FindDeep("BookShelfSonItem")->Clone(book->FindDeep("TrfPages").Get());
  page->SetActive(true);
  const std::string name = "とても長い日記の名前が棚の行の終わりまで続いてしまう";
  book->FindDeep("TextParentName")->Require<Text>()->SetText(name);
  book->FindDeep("TextParentCount")->Require<Text>()->SetText("12/12");
  page->FindDeep("TextName")->Require<Text>()->SetText(name);
  page->FindDeep("ImageNewIcon")->SetActive(true);
  // Texts and active states have just changed; the rectangles must be laid out again before they
  // are measured.
  Layout::Flush();
  const auto box = [](Node* in, const char* name) { return Canvas::ScreenRect(*in->FindDeep(name)); };
  const auto right = [](const Rect& rect) { return rect.x + rect.width; };
  // A name may touch what stands to its right but not run under it: its right edge is at most the
  // left edge of the count, or of the new mark for a page.
  EXPECT_LE(right(box(book, "TextParentName")), box(book, "TextParentCount").x);
  EXPECT_LE(right(box(page, "TextName")), box(page, "ImageNewIcon").x);
  EXPECT_LE(right(Canvas::ScreenRect(*book)), right(box(root.Get(), "TrfDownGroup")));
}

}  // namespace
}  // namespace velkars
