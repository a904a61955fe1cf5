/*
 * Drives the favor scene's controllers on a sample model: stepping between dolls, the choice of
 * dolls, level details, gifts, touches, spoken lines and the voice list. Most tests set the model
 * up first, open the main view through OpenOn, then call a controller's handler and let time run
 * with StepFor so that slides and fades can end. Requests are read from the notifications sent,
 * and TakeSent is called beforehand to drop the earlier ones. A view's CurrType and tempCurrType
 * tell whether a doll change is still running.
 */
#include "app/audio/CVManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "favor/FavorableGiftCtrl.h"
#include "favor/FavorableInfoCtrl.h"
#include "favor/FavorableNormalInfoCtrl.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableSelectPop.h"
#include "favor/FavorableSlideMoveInput.h"
#include "favor/FavorableView.h"
#include "favor/FavorableVoicesAndStories.h"
#include "favor/MarryPops.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/items/Item.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

// Opens the favor scene with three owned dolls, so that a step in either direction has somewhere
// to go. The tests reach the live controllers through the scene reference and change the model the
// scene reads.
class FavorScene : public ScreenTest {
 protected:
  FavorScene() {
    root->Add<CVManager>()->Init();
    // Ownership, level and worn arms are set before the scene opens, so that the scene finds the
    // dolls ready. SkinOf depends on the arms, because it looks the skin up by NowArmsID.
    for (const char* id : {"DOL1001", "DOL1007", "DOL2003"}) {
      Doll& doll = model.DollData()->getDolls(id);
      doll.State = doll.Lv = 1;
      doll.NowArmsID = doll.BaseArmsID;
    }
    scene = &Open<FavorableSceneController>("Scenes/FavorableScene");
  }

  // The main view, opened on the doll and let come to rest.
  FavorableView& OpenOn(const std::string& dollId) {
    // The doll has to be in place before OpenView, which takes no doll of its own. The second that
    // follows lets the opening end, so that a test starts from kMain and not in the middle of a
    // transition.
    scene->tempDollWithArms = TempDollWithArms::OfOwned(model.DollData()->getDolls(dollId));
    scene->View()->OpenView(true);
    StepFor(1);
    return *scene->View();
  }

  std::string Shown() const { return scene->tempDollWithArms->Doll->CharID; }
  // Goes from the doll to the arms she wears now and from those to their skin, which gives the
  // value that the view's Skinid is compared with.
  std::string SkinOf(const std::string& dollId) const {
    return model.DollData()->RequireArms(model.DollData()->getDolls(dollId).NowArmsID).Skinid();
  }
  DollList& Choice() { return *scene->SelectPop()->GetNode()->FindDeep("Dolls")->Require<DollList>(); }

  Ref<FavorableSceneController> scene;
};

// Filters can leave the choice without a doll; stepping then goes nowhere and frees the next step.
TEST_F(FavorScene, AnEmptyChoiceStepsNowhereAndLaterStepsStillRun) {
  FavorableView& view = OpenOn("DOL1001");
  Choice().Filter.SortTypeList.Toggle(FilterGroup::kAll, 7);  // "All" tapped while all is chosen.
  for (const int type : {1, 2}) {
    view.ChangeChar(type);
    // The two fields have changed places: the view is back in kMain and the busy mark is left in
    // tempCurrType. If CurrType stayed busy, the second pass and the click further down would be
    // ignored.
    EXPECT_EQ(view.tempCurrType, FavorableView::kBusy) << type;
    EXPECT_EQ(view.CurrType, FavorableView::kMain) << type;
    EXPECT_EQ(Shown(), "DOL1001") << type;
  }

  // With the default filter the choice has dolls again, and the same view must now step normally:
  // busy at once, then at rest on another doll within half a second.
  Choice().Filter = {};
  scene->SelectPop()->UpdateShowCard();
  view.OnBtnLeftClick();
  EXPECT_EQ(view.CurrType, FavorableView::kBusy);
  StepFor(0.5f);
  EXPECT_EQ(view.CurrType, FavorableView::kMain);
  EXPECT_NE(Shown(), "DOL1001");
}

// A swipe steps through ChangeChar alone; the doll it leaves must be drawn again when she is chosen.
TEST_F(FavorScene, TheDollASwipeLeavesIsDrawnAgainWhenChosen) {
  FavorableView& view = OpenOn("DOL1001");
  const auto first = scene->tempDollWithArms;
  view.ChangeChar(2);
  StepFor(0.5f);
  ASSERT_NE(Shown(), "DOL1001");
  // This has to hold before the first doll is put back. Had the swipe left Skinid on her skin, the
  // last check would pass without anything being drawn.
  EXPECT_EQ(view.Skinid, SkinOf(Shown()));

  scene->tempDollWithArms = first;
  view.ReFreshDoll();
  EXPECT_EQ(view.Skinid, SkinOf("DOL1001"));
}

TEST_F(FavorScene, StepsWrapAroundTheChoiceAndASecondStepWaitsForTheFirst) {
  FavorableView& view = OpenOn("DOL1001");
  const FavorableSelectPop& pop = *scene->SelectPop();
  view.ChangeChar(2);
  ASSERT_TRUE(pop.HasList());
  const auto list = pop.tempDollWithArmseList;
  ASSERT_EQ(list.size(), 3u);
  // CurrIndex is read while the slide still runs, so it is already the index of the new doll. Had
  // the ignored step counted, three steps back would end one place away from it.
  const int start = pop.CurrIndex;
  view.ChangeChar(2);  // Still sliding: ignored.
  StepFor(0.5f);
  for (int step = 0; step < 3; ++step) {
    view.ChangeChar(1);
    StepFor(0.5f);
  }
  EXPECT_EQ(pop.CurrIndex, start);  // Three steps back round three dolls.
  EXPECT_EQ(Shown(), list.at(pop.CurrIndex)->Doll->CharID);
}

TEST_F(FavorScene, ABackStepDuringADollChangeLeavesTheSubViewAndKeepsTheDoll) {
  FavorableView& view = OpenOn("DOL1001");
  view.CurrType = FavorableView::kVoices;
  view.ChangeChar(2);
  ASSERT_EQ(view.CurrType, FavorableView::kBusy);
  // The slide has not ended yet. Closing returns CurrType to the view that was open before the
  // step and moves the busy mark to tempCurrType, but it doesn't undo the step: the new doll
  // stays.
  view.OnPanelClose();
  EXPECT_EQ(view.tempCurrType, FavorableView::kBusy);
  EXPECT_EQ(view.CurrType, FavorableView::kVoices);
  ASSERT_TRUE(scene->tempDollWithArms);
  EXPECT_NE(Shown(), "DOL1001");
}

TEST_F(FavorScene, TheChoicePutsTheSupportDollFirstThenFavorLevelThenLevel) {
  // This local struct hides the model's class of the same name inside the test, which is why the
  // loop below has to write velkars::Doll.
  struct Doll {
    const char* id;
    int favor, level;
  };
  model.PlayerData()->SupportDollId = "DOL2003";
  std::vector<DollPair> pairs;
  // DOL2003 has the lowest numbers, so its place at the front can come only from being the support
  // doll. Favor 5 puts DOL1010 ahead of DOL1007 in spite of level 40, and that level decides
  // between the two dolls with favor 3.
  for (const auto& [id, favor, level] : {Doll{"DOL1001", 3, 10}, Doll{"DOL1007", 3, 40}, Doll{"DOL2003", 0, 1},
                                         Doll{"DOL1010", 5, 1}, Doll{"DOL1015", 0, 1}}) {
    velkars::Doll& doll = model.DollData()->getDolls(id);
    doll.State = 1;
    doll.Lv = level;
    doll.NowArmsID = doll.BaseArmsID;
    auto state = std::make_shared<UserFavorite>();
    state->FavoriteLevel = favor;
    model.FavoriteData()->userFavorites[id] = state;
    pairs.push_back(TempDollWithArms::OfOwned(doll));
  }
  SortFavorDolls(pairs, DollSortKey::Favor);
  std::vector<std::string> order;
  for (const DollPair& pair : pairs) order.push_back(pair->Doll->CharID);
  // Equal numbers fall back to the id, greater first.
  EXPECT_EQ(order, (std::vector<std::string>{"DOL2003", "DOL1010", "DOL1007", "DOL1001", "DOL1015"}));
}

// The choice's own buttons rebuild it: the doll that a tap picks, and the order of stepping, follow what is shown.
TEST_F(FavorScene, AChoiceReorderedByItsButtonsPicksAndStepsInTheShownOrder) {
  OpenOn("DOL1001");
  FavorableSelectPop& pop = *scene->SelectPop();
  pop.OpenView();
  StepFor(1);
  const std::string first = pop.tempDollWithArmseList.front()->Doll->CharID;
  Tap("BtnUpAndDown");
  StepFor(0.5f);
  const std::string shownFirst = Choice().Dolls().front()->Doll->CharID;
  // Without a real change of order the checks below would prove nothing. The shown cards and the
  // pop's own list are separate, and a tap passes only an index, so both must have the same order
  // for index 0 to pick the doll on the first card.
  ASSERT_NE(shownFirst, first);
  EXPECT_EQ(pop.tempDollWithArmseList.front()->Doll->CharID, shownFirst);
  pop.OnBtnCardClick(0);
  EXPECT_EQ(Shown(), shownFirst);
}

TEST_F(FavorScene, ALevelsRowGrowsWithItsLinesAndRewards) {
  FavorableView& view = OpenOn("DOL1001");
  auto table = std::make_shared<Favorite>();
  table->Dollid = "DOL1001";
  // Levels count from 1, while the rows and the GetReward flags count from 0: level 3 is row 2 and
  // flag 2.
  for (int level = 1; level <= 4; ++level) table->FavoriteLevel[level] = 100 * level;
  table->CvCondition[1] = "TapHead1|TapHead2";
  table->PlotCondition[1] = "PART_1001_1";
  table->CvCondition[2] = "TapHead3|TapHead4";
  table->PlotCondition[2] = "PART_1001_2";
  table->ItemCondition[2] = {"IT0001_3"};
  table->ResourceCondition[3] = {0, 0, 500, 0, 0, 0, 0};
  model.FavoriteData()->Charfavorite["DOL1001"] = table;
  auto state = std::make_shared<UserFavorite>();
  state->FavoriteLevel = 3;
  state->GetReward = {"0", "1", "0", "0"};
  model.FavoriteData()->userFavorites["DOL1001"] = state;

  FavorableInfoCtrl& details = *view.InfoCtrl;
  details.SetUI(false);
  // Row 1 lists as many voices and stories as row 0 and an item reward besides, which makes it 43
  // higher. The last row has nothing to list and keeps 62. It is also the locked one, as level 4
  // is above the doll's 3.
  const float heights[] = {148, 191, 124, 62};
  for (int row = 0; row < 4; ++row) {
    EXPECT_FLOAT_EQ(details.ItemArray.at(row)->RectRoot->Size().y, heights[row]) << row;
    EXPECT_EQ(details.ItemArray.at(row)->TrfLock->IsActive(), row == 3) << row;
  }
  // The table has four levels, so the fifth row has nothing to show and is hidden.
  EXPECT_FALSE(details.ItemArray.at(4)->IsVisible());
  EXPECT_TRUE(details.HasReward());  // Level 3's gold; level 2 was claimed.
  TakeSent();
  details.OnBtnGetRewardClick();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "FavoriteGetReward");
  EXPECT_EQ(sent[0].Text(), "DOL1001");

  // Level 3 is now claimed as well. The flag of level 1 is still "0", but that level has no item
  // or resource to give, so it doesn't count as a waiting reward.
  state->GetReward = {"0", "1", "1", "0"};
  details.SetUI(false);
  EXPECT_FALSE(details.HasReward());
}

// A touch's reply can land after the player has opened the details: their rows must stay as the reveal left them.
TEST_F(FavorScene, ATouchReplyKeepsTheShownDetailsRowsVisible) {
  FavorableView& view = OpenOn("DOL1001");
  view.OpenInfoView();
  // Lets the reveal finish, so that the rows are fully shown before the reply lands. No time
  // passes between the reply and the checks, which therefore see what OnTouchBack itself did to
  // the rows.
  StepFor(2);
  ASSERT_EQ(view.CurrType, FavorableView::kDetails);
  view.OnTouchBack(true, 5);
  const Ref<FavorableInfoItem>& row = view.InfoCtrl->ItemArray.at(0);
  ASSERT_TRUE(row->IsVisible());
  EXPECT_FLOAT_EQ(row->CGRoot->Alpha(), 1);
}

TEST_F(FavorScene, GiftsHeldComeFirstByIdAndOneIsGivenAtATime) {
  for (const auto& [id, count] : {std::pair{"IF0003", 2}, {"IF0001", 5}, {"IF0002", 0}, {"IF0004", 0}}) {
    model.ItemData()->GetFavorite(id)->NowNum = count;
  }
  FavorableView& view = OpenOn("DOL1001");
  FavorableGiftCtrl& gifts = *view.GiftCtrl;
  gifts.SetUI(false, true);
  const Node* strip = root->FindDeep("RectItemRoot").Get();
  ASSERT_GE(strip->ChildCount(), 2);
  // By id alone IF0002 would be second, but none of it is held, so IF0003 moves ahead of it.
  EXPECT_EQ(strip->Child(0)->Name(), "IF0001");
  EXPECT_EQ(strip->Child(1)->Name(), "IF0003");

  // Opening a card's description selects its gift, and the send button acts on that selection.
  // Five are held here and the request still asks for one.
  gifts.OpenItemDes(*strip->Child(0)->Require<FavorableGetItem>());
  TakeSent();
  gifts.OnBtnSendClick();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "FavoriteByGiftName");
  EXPECT_EQ(sent[0].Text(0), "DOL1001");
  EXPECT_EQ(sent[0].Text(1), "IF0001");
  EXPECT_EQ(sent[0].Int(2), 1);
}

// Past ten gifts the strip's arrows tell how far it has scrolled: the left one past 50, the right one until the last
// card is in. The last one of a gift given closes its pop at once and leaves nothing selected.
TEST_F(FavorScene, ArrowsShowPastTenGiftsAndGivingTheLastOneClosesThePop) {
  const ItemFavorite& sample = *model.ItemData()->GetFavorite("IF0002");
  std::vector<std::unique_ptr<ItemFavorite>> extra;
  // Each gift added makes the list longer, so the loop ends at eleven, the first count past ten.
  // The model gets plain pointers while extra owns the items, and these stay where they are when
  // the vector grows.
  for (int i = 0; std::ssize(model.ItemData()->GetAllFavoriteList()) < 11; ++i) {
    const std::string id = fmt::format("IF09{:02}", i);
    extra.push_back(std::make_unique<ItemFavorite>(Json::Parse(fmt::format(
        R"({{"itemid": "{}", "name": "{}", "description": "", "icon": "{}", "upicon": "", "rarity": "1",
            "maxStack": 99, "dropFrom": "", "sellPriceStr": "", "sellItem": "", "level": 1, "type": 1, "tagOne": 0,
            "tagTwo": 0}})",
        id, sample.Name, sample.Icon))));
    model.ItemData()->UserFavorite.Add(id, extra.back().get());
  }
  model.ItemData()->GetFavorite("IF0001")->NowNum = 1;
  FavorableView& view = OpenOn("DOL1001");
  FavorableGiftCtrl& gifts = *view.GiftCtrl;
  gifts.SetUI(false, true);
  Node& strip = *root->FindDeep("RectItemRoot");
  const Node& left = *root->FindDeep("TrfArrowLeft");
  const Node& right = *root->FindDeep("TrfArrowRight");
  for (const auto& [x, leftShown, rightShown] : {std::tuple{0.0f, false, true},
                                                 {-50.0f, false, true},
                                                 {-60.0f, true, true},
                                                 {-104.0f, true, true},
                                                 {-105.0f, true, false}}) {
    strip.SetAnchoredPosition({x, 0});
    // The strip was moved directly and not by a scroll, so the callback is called by hand to work
    // the arrows out anew for this position.
    gifts.NormalScrollRectExStopScrollCallback(nullptr);
    EXPECT_EQ(left.IsActive(), leftShown) << x;
    EXPECT_EQ(right.IsActive(), rightShown) << x;
  }

  FavorableGetItem& card = *strip.Require("IF0001")->Require<FavorableGetItem>();
  gifts.OpenItemDes(card);
  ASSERT_TRUE(gifts.IsPopShown());
  // Stands for the model after the last one was given. UpdateItemNum reads the new count: the card
  // loses its number instead of showing 0, and the send button then has no gift to ask for.
  model.ItemData()->GetFavorite("IF0001")->NowNum = 0;
  gifts.UpdateItemNum();
  EXPECT_FALSE(gifts.IsPopShown());
  EXPECT_EQ(card.GetNode()->FindDeep("TextNum")->Require<Text>()->GetText(), "");
  EXPECT_TRUE(card.GetNode()->FindDeep("TrfNotHave")->IsActive());
  EXPECT_FALSE(card.GetNode()->FindDeep("TrfSelected")->IsActive());
  TakeSent();
  gifts.OnBtnSendClick();
  EXPECT_TRUE(TakeSent().empty());
  // The entries must leave the model before extra goes out of scope and frees the items they point
  // to.
  for (const auto& gift : extra) model.ItemData()->UserFavorite.erase(gift->ID);
}

// A tap on the doll touches her only when it stays within five pixels of its press.
TEST_F(FavorScene, ATapTouchesTheDollOnlyWithinFivePixels) {
  FavorableView& view = OpenOn("DOL1001");
  auto& input = *view.GetNode()->Require<FavorableSlideMoveInput>();
  const Vec2 picture = Canvas::ScreenRect(*root->FindDeep("ImageChar")).Center();
  EXPECT_FALSE(FavorableSlideMoveInput::IsOnPicture(Box("BtnGift").Center()));
  // The offset is applied to both axes. A move of (4.9, 4.9) is about 6.9 long and still touches,
  // so the limit holds for each axis and not for the length; exactly 5 is already too far.
  for (const auto& [moved, touches] : {std::pair{4.9f, true}, {5.0f, false}}) {
    TakeSent();
    input.OnPress(picture);
    input.CanChange = true;  // The journeys tap her through the whole hit test.
    input.OnRelease(picture + Vec2(moved, moved));
    const std::vector<Notification> sent = TakeSent();
    EXPECT_EQ(sent.size(), touches ? 1u : 0u) << moved;
    if (!sent.empty()) EXPECT_EQ(sent[0].Name(), "FavoriteTouthName");
    Step();
  }
}

TEST_F(FavorScene, ADragOfThirtyPixelsStepsToThePreviousDoll) {
  FavorableView& view = OpenOn("DOL1001");
  view.ChangeChar(2);  // Builds the choice.
  StepFor(0.5f);
  const std::string before = Shown();
  auto& input = *view.GetNode()->Require<FavorableSlideMoveInput>();
  const Vec2 picture = Canvas::ScreenRect(*root->FindDeep("ImageChar")).Center();
  input.OnPress(picture);
  input.CanChange = true;
  // The same 30 pixels are passed twice. With 0.05 s the doll stays, and once another 0.06 s has
  // been passed she changes, so distance alone doesn't step. Going back from the doll after
  // DOL1001 leads to DOL1001 again.
  input.OnDragTo(picture - Vec2(30, 0), 0.05f);
  EXPECT_EQ(Shown(), before);
  input.OnDragTo(picture - Vec2(30, 0), 0.06f);
  EXPECT_EQ(Shown(), "DOL1001");
  EXPECT_FALSE(input.CanNext);
}

// A line without a voice is timed as 2.5 s of it: it holds the lock until its fade-out ends at 3.1 s.
TEST_F(FavorScene, ASpokenLineHoldsTheLockUntilItHasFadedOut) {
  FavorableView& view = OpenOn("DOL1001");
  FavorableNormalInfoCtrl& overview = *view.NormalInfoCtrl;
  // The last argument says what happens while another line is being said: with true the new line
  // gives way, with false it takes over. With nothing being said, true starts the line as usual.
  overview.SetSpeek("一行目", "NOARMS", "TapHead1", true);
  EXPECT_TRUE(overview.lockstate);
  overview.SetSpeek("二行目", "NOARMS", "TapHead1", true);  // Dropped while the first is said.
  StepFor(1.5f);
  EXPECT_EQ(root->FindDeep("TextDialog")->Require<Text>()->GetText(), "一行目");
  // The checks stand on both sides of the end: 1.5 + 1.4 = 2.9 s is still locked, and 0.3 s later,
  // at 3.2 s, the lock is gone.
  StepFor(1.4f);
  EXPECT_TRUE(overview.lockstate);
  StepFor(0.3f);
  EXPECT_FALSE(overview.lockstate);

  overview.SetSpeek("一行目", "NOARMS", "TapHead1", true);
  overview.SetSpeek("三行目", "NOARMS", "TapHead1", false);  // The voice list's line replaces it.
  StepFor(1.5f);
  EXPECT_EQ(root->FindDeep("TextDialog")->Require<Text>()->GetText(), "三行目");
}

// After the five marriage lines the list follows the voice-title table: a line of a level above the doll's is locked, a
// line named at two levels opens at the first, the basic touch lines are always open, and other lines are not listed.
TEST_F(FavorScene, TheVoiceListLocksTheLinesOfHigherLevelsAndListsOnlyGatedAndBasicOnes) {
  auto favor = std::make_shared<Favorite>(*model.FavoriteData()->Charfavorite.at("DOL1001"));
  favor->CvCondition.clear();
  // The doll is at level 4. Mail is named at 3 and 5 and opens at 3, while Win is named only at 5
  // and stays locked. Win is still listed before Mail, because the order isn't taken from these
  // conditions.
  favor->CvCondition.Set(3, "Mail|TapHead1");
  favor->CvCondition.Set(5, "Mail|Win");
  model.FavoriteData()->Charfavorite["DOL1001"] = favor;
  auto state = std::make_shared<UserFavorite>();
  state->Dollid = "DOL1001";
  state->FavoriteLevel = 4;
  model.FavoriteData()->userFavorites["DOL1001"] = state;
  // An unmarried doll has the five marriage lines listed but locked, so they come first in both
  // expected lists.
  model.DollData()->getDolls("DOL1001").IsMarried = false;
  FavorableView& view = OpenOn("DOL1001");
  view.CVCtrl->SetUI();
  std::vector<std::string> listed, locked;
  const Node& content = *view.CVCtrl->GetNode()->FindDeep("Content");
  for (int i = 0; i < content.ChildCount(); ++i) {
    const Node& entry = *content.Child(i);
    if (!entry.IsActive()) continue;
    listed.push_back(entry.Name());
    if (entry.Find("TrfLock")->IsActive()) locked.push_back(entry.Name());
  }
  EXPECT_EQ(listed,
            (std::vector<std::string>{"TapHead5", "TapBodyA5", "TapBodyB5", "Ready2", "Proposal", "Win", "Mail",
                                      "TapHead1", "TapBodyA1", "TapBodyB1", "TapBody1", "TapBody2", "TapBody3"}));
  EXPECT_EQ(locked, (std::vector<std::string>{"TapHead5", "TapBodyA5", "TapBodyB5", "Ready2", "Proposal", "Win"}));
}

TEST(WeddingDate, IsTheDayInTheGamesZone) {
  EXPECT_EQ(WeddingDate(0, 9), "1970.01.01");
  // The instant is noon nine hours ahead of UTC. Thirteen hours earlier it is 23:00 there, which
  // belongs to the day before.
  EXPECT_EQ(WeddingDate(1798081200000 - 13 * kHourMs, 9), "2026.12.23");
  EXPECT_EQ(WeddingDate(1798081200000, 9), "2026.12.24");
}

}  // namespace
}  // namespace velkars
