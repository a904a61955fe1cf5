/*
 * Checks the rules of the friend and mail screens, some through static helpers and some on opened
 * scenes. Friend data, game config, server time and the blocked word list are shared between
 * tests, so a test that changes them puts them back or clears them at its end. Tests with scenes
 * fill the data first, let frames pass with StepFor and then read the nodes or the notifications
 * sent.
 */
#include <set>

#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/scene/Theme.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/Email.h"
#include "model/social/FriendDataProxy.h"
#include "model/text/BlockWords.h"
#include "social/friends/FriendCardView.h"
#include "social/friends/FriendLooks.h"
#include "social/friends/FriendSceneRoot.h"
#include "social/friends/FriendTabs.h"
#include "social/mail/MailDialogs.h"
#include "social/mail/MailHistoryPanel.h"
#include "social/mail/MailListView.h"
#include "social/mail/MailSceneController.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

using SocialRules = ScreenTest;

TEST_F(SocialRules, ASearchTakesOnlyAUserId) {
  // Letters are dropped, and an entry of nothing but zeros becomes empty. Leading zeros before
  // other digits stay, as in 007.
  const std::pair<const char*, const char*> cases[] = {{"12a", "12"},        {"0", ""}, {"007", "007"}, {"", ""},
                                                       {"100006", "100006"}, {"00", ""}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(FriendRecommandView::AcceptedId(typed), kept) << typed;
}

TEST_F(SocialRules, ASignatureIsRefusedForLengthBeforeSignsBeforeWords) {
  BlockWords::Instance().InitBlockData(Json::Array({"badword"}));
  const std::string hundred(100, 'a');
  // Each refusal key is met by a text that would also fail a later check. 107 characters ending in
  // the blocked word give 12, the word with a full-width mark gives 13, and the word alone gives
  // 14. Exactly 100 characters pass, as does an empty text, while a space or a line break counts
  // as a sign.
  const std::tuple<std::string, bool, const char*> cases[] = {
      {hundred, false, ""},      {hundred + "a", true, "12"}, {hundred + "badword", true, "12"},
      {"", false, ""},           {"週末 は", true, "13"},     {"一行目\n二行目", true, "13"},
      {"badword！", true, "13"}, {"badword", true, "14"},     {"港の灯りが好き", false, ""}};
  for (const auto& [text, isRefused, key] : cases) {
    const ChangeAutographWin::Verdict verdict = ChangeAutographWin::Check(text);
    EXPECT_EQ(verdict.isRefused, isRefused) << text;
    EXPECT_EQ(verdict.tipKey, key) << text;
  }
  // Other players' cards draw it, so a control character is refused as a sign is.
  for (const char* control : {"\x7F", "\u0085"})
    EXPECT_EQ(ChangeAutographWin::Check(fmt::format("港の{}灯り", control)).tipKey, "13") << int(control[0]);
  // The word list is a single shared instance, so it is emptied again; otherwise "badword" would
  // stay blocked for tests that run later.
  BlockWords::Instance().InitBlockData(Json::Array());
}

// A refused signature greys its button, which still takes the tap that says why (the journey plays it); a mended one
// is sent as it stands.
TEST_F(SocialRules, ARefusedSignatureGreysItsButton) {
  TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
  auto& scene = Open<FriendSceneRoot>("Scenes/FriendScene");
  model.FriendData()->PlayerInfo = std::make_shared<FriendInfo>();
  scene.AutographWin->OpenView();
  StepFor(1);
  auto& input = *scene.AutographWin->GetNode()->FindDeep("InputAutograph")->Require<InputField>();
  Button& confirm = *scene.AutographWin->GetNode()->FindDeep("BtnConfirm")->Require<Button>();
  // Grey is read from the label's colour, because the button stays interactable even while the
  // signature is refused.
  const auto greyed = [&] { return confirm.Label()->ShownColor() == Theme::GetColor("disabled"); };
  EXPECT_FALSE(greyed());
  // Focuses, fills and leaves the field as a player would, then steps briefly so that the button
  // can take its new look before it is read.
  const auto edit = [&](const char* text) {
    input.Focus();
    input.SetText(text);
    input.Blur();
    StepFor(0.1f);
  };
  edit("週末 は港へ");
  EXPECT_TRUE(greyed());
  EXPECT_TRUE(confirm.IsInteractable());
  edit("週末は港へ");
  EXPECT_FALSE(greyed());
  Tap("BtnConfirm");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "UpdateAutograph");
  EXPECT_EQ(sent[0].Text(), "週末は港へ");
  model.FriendData()->ResetUserState();
}

TEST_F(SocialRules, TheLastLoginReadsInHoursOrDays) {
  // Times are cut down to whole units: 5 hours 30 minutes reads as 5 hours, and 50 hours as 2
  // days. Less than an hour has a text of its own.
  EXPECT_EQ(friend_looks::LastLoginText(30 * kMinuteMs), "1時間以内");
  EXPECT_EQ(friend_looks::LastLoginText(5 * kHourMs + 30 * kMinuteMs), "5時間前");
  EXPECT_EQ(friend_looks::LastLoginText(50 * kHourMs), "2日前");
}

TEST_F(SocialRules, GivingAndTakingAllStopsPastTheDailyCap) {
  FriendDataProxy& friends = *model.FriendData();
  GameConfig& config = *BaseDataLibrary::Instance().GameConfig;
  // Keeps the config's own cap while 5 stands in for it; the end of the test writes it back.
  const int cap = std::exchange(config.MaxGiftNum, 5);
  friends.ClearAll();
  friends.PlayerInfo = std::make_shared<FriendInfo>();
  // With 4 already taken of 5, the first gift makes 5 and the second 6. Collecting stops once the
  // count is past the cap, so the third gift is left although it could be taken.
  friends.PlayerInfo->GiftNum = 4;
  for (const char* id : {"1", "2", "3"}) {
    friends.FriendDicAll[id] = std::make_shared<UserFriend>(UserFriend{.FriendID = id});
    friends.FriendGiftDic[id] = std::make_shared<FriendGift>(FriendGift{.FriendID = id, .GiftRecieveTime = 10});
  }
  // The third was given one today.
  PlayerState& state = model.PlayerData()->PlayerState;
  // This has to be a copy made before the server time is set, as it is what restores the state at
  // the end.
  const PlayerState before = state;
  // This is exactly 1000 days in milliseconds, so it is 09:00 in Japan. A gift given a minute
  // earlier falls in the same gift day, which keeps the third friend out of the giving list.
  TellServerTime(model, 86400000000);
  friends.FriendGiftDic["3"]->GiftGiveTime = state.ServerTime() - kMinuteMs;
  const FriendListView::Exchange all = FriendListView::GiveAndCollectAll();
  EXPECT_EQ(all.collect, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(all.give, (std::vector<std::string>{"1", "2"}));
  config.MaxGiftNum = cap;
  state = before;
  friends.ResetUserState();
}

// The gift day starts at five in the morning in Japan; the red dot also needs room under the daily cap.
TEST_F(SocialRules, GiftsFollowTheDayFromFiveAndTheDotTheCap) {
  FriendDataProxy& friends = *model.FriendData();
  GameConfig& config = *BaseDataLibrary::Instance().GameConfig;
  const int cap = std::exchange(config.MaxGiftNum, 5);
  PlayerState& state = model.PlayerData()->PlayerState;
  const PlayerState before = state;
  // 05:00 in Japan is 20:00 UTC of the day before.
  const int64_t five = 1000 * kDayMs - 4 * kHourMs;
  // At five, a gift from 04:59 belongs to the day before, so another may be given, but one given
  // at five itself blocks. At 04:59 the day begun on the previous morning still runs: a gift from
  // 04:00 blocks, while one from 04:59 a day earlier does not.
  const struct {
    int64_t now, given;
    bool canGive;
  } days[] = {{five, five - kMinuteMs, true},
              {five, five, false},
              {five - kMinuteMs, five - kHourMs, false},
              {five - kMinuteMs, five - kDayMs - kMinuteMs, true}};
  friends.ClearAll();
  friends.FriendDicAll["1"] = std::make_shared<UserFriend>(UserFriend{.FriendID = "1"});
  friends.FriendGiftDic["1"] = std::make_shared<FriendGift>(FriendGift{.FriendID = "1"});
  // A friend with no gift given yet can be given one.
  EXPECT_TRUE(friends.CheckGiftSend("1"));
  for (const auto& [now, given, canGive] : days) {
    TellServerTime(model, now);
    friends.FriendGiftDic["1"]->GiftGiveTime = given;
    EXPECT_EQ(friends.CheckGiftSend("1"), canGive) << (now - five) / kMinuteMs << " " << (given - five) / kMinuteMs;
  }

  FriendGift& gift = *friends.FriendGiftDic["1"];
  friends.PlayerInfo = std::make_shared<FriendInfo>();
  EXPECT_EQ(friends.CheckGiftGet("1"), 0);
  // A gift received after the last taking gives 1, and one received before it gives 2. Equal times
  // still give 1 but light no dot, even with nothing taken today. The second case differs from the
  // first in its count alone: 5 of 5 leaves no room, so the dot goes out.
  const struct {
    int64_t received, taken;
    int giftNum, gets;
    bool dot;
  } gifts[] = {{20, 10, 4, 1, true}, {20, 10, 5, 1, false}, {20, 20, 0, 1, false}, {10, 20, 0, 2, false}};
  for (const auto& [received, taken, giftNum, gets, dot] : gifts) {
    gift.GiftRecieveTime = received;
    gift.GiftGetTime = taken;
    friends.PlayerInfo->GiftNum = giftNum;
    EXPECT_EQ(friends.CheckGiftGet("1"), gets) << received << " " << taken;
    EXPECT_EQ(friends.CheckRedIcon(), dot) << received << " " << taken << " " << giftNum;
  }
  config.MaxGiftNum = cap;
  state = before;
  friends.ResetUserState();
}

TEST_F(SocialRules, ARefreshWithTheSameFriendsKeepsTheirCardsInPlace) {
  FriendDataProxy& friends = *model.FriendData();
  friends.ClearAll();
  // Builds new friend objects on each call, so cards can be matched to friends by id but not by
  // pointer.
  const auto relate = [&](std::vector<const char*> ids) {
    friends.FriendDicAll.clear();
    for (const char* id : ids) friends.FriendDicAll[id] = std::make_shared<UserFriend>(UserFriend{.FriendID = id});
  };
  relate({"1", "2"});
  auto& scene = Open<FriendSceneRoot>("Scenes/FriendScene");
  FriendListView& list = *scene.ListView;
  // A recycling list has nodes just for the cards in view, so the names read here depend on the
  // height given to the list below.
  const auto shown = [&] {
    std::vector<std::string> names;
    const RecyclingList& cards = *list.GetNode()->FindDeep("CardRoot")->Require<RecyclingList>();
    for (const auto& [index, node] : cards.ShownItems()) names.push_back(node->Name());
    return names;
  };
  list.GetNode()->SetHeight(720);  // Room for every card.
  list.ShowView();
  list.ReloadData();
  StepFor(1);
  // The same two friends come back in the other order, and the cards must still stand as they did.
  relate({"2", "1"});
  list.RefreshPlayerList();
  StepFor(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Friend1", "Friend2"}));
  // A changed set of friends does rebuild the list: Friend1 leaves and Friend3 joins.
  relate({"2", "3"});
  list.RefreshPlayerList();
  StepFor(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Friend2", "Friend3"}));
  friends.ResetUserState();
}

// The level stands in one place on every recommendation, whatever the card's state says or offers.
TEST_F(SocialRules, ARecommendationsLevelStandsInOnePlaceWhateverItsState) {
  FriendDataProxy& friends = *model.FriendData();
  friends.ClearAll();
  auto& card = Open<RecFriendCard>("Prefabs/FriendScene/RecFriendCard");
  card.GetNode()->SetWidth(984);
  // Collects the right edge of the level text for each state. A set drops equal values, so one
  // entry at the end means that all four states put it in the same place.
  std::set<float> ends;
  // -1 stands for no relation at all: the player is then left out of the friend dictionary.
  for (const int state : {-1, UserFriend::kFriend, UserFriend::kApplied, UserFriend::kReceived}) {
    friends.FriendDicAll.clear();
    if (state >= 0)
      friends.FriendDicAll["7"] = std::make_shared<UserFriend>(UserFriend{.FriendID = "7", .FriendState = state});
    // The data is set again after each change of the dictionary, so that the card takes up the new
    // relation.
    card.SetData(std::make_shared<FriendInfo>(FriendInfo{.UserID = "7", .Nick = "七", .UserLevel = 62, .HeadIcon = 1}));
    StepFor(0.1f);
    ends.insert(Canvas::ScreenRect(*card.GetNode()->FindDeep("TxtLv")).Max().x);
  }
  EXPECT_EQ(ends.size(), 1u);
  friends.ResetUserState();
}

TEST_F(SocialRules, AMailTellsTheDaysAndHoursItHasLeftAndNoneOnceEnded) {
  const int64_t received = 1000 * kDayMs;
  Email mail;
  mail.accepttime = received;
  // Three days less one hour leaves 2 days 23 hours, and the day part is dropped when it is zero.
  // The hours are cut down, so the last minute already reads 0, and a mail a day past its end also
  // reads 0 instead of a negative time.
  const std::tuple<int, int64_t, const char*> cases[] = {{3, kHourMs, "残り2日23時間"},
                                                         {1, kHourMs, "残り23時間"},
                                                         {1, 2 * kDayMs + kHourMs, "残り0時間"},
                                                         {1, kDayMs - kMinuteMs, "残り0時間"}};
  for (const auto& [days, since, text] : cases) {
    mail.validdatenum = days;
    EXPECT_EQ(MailCard::ExpiryText(mail, received + since), text) << days << " " << since;
  }
}

// A mail's dialog can outlive its mail: closing lets go of it while the fade still takes taps, and a dialog queued
// behind the list's requests may find the mail gone.
TEST_F(SocialRules, AMailDialogWithoutItsMailSendsAndOpensNothing) {
  auto& scene = Open<MailSceneController>("Scenes/MailScene");
  // Neither dialog has a mail chosen here, so after a second no open panel may be found.
  for (const char* name : {"MailDialogPanel", "MailDialogAltPanel"}) {
    scene.LoadPanel(name);
    StepFor(1);
    EXPECT_EQ(scene.FindPanel<UIPanel>(name), nullptr) << name;
  }

  // As when it has closed and is still fading out.
  MailDialogAltController& dialog = *scene.MailDialogAlt();
  dialog.GetNode()->SetActive(true);
  StepFor(1);
  // Throws away what was sent up to now, so the last check sees nothing but the result of the tap.
  TakeSent();
  Tap("BtnGet");
  StepFor(1);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(SocialRules, TheHistoryListsEveryClaimWithItsRewards) {
  std::vector<EmailRecord> records(2);
  records[0].readtime = "2026-11-02 21:14:05";
  records[1].readtime = "2026-11-20 08:03:40";
  records[1].priceReward = {0, 0, 300, 0, 0, 50, 0};
  records[1].itemReward["IM10000"] = 2;
  // An entry is its time, a line break, the rewards joined by commas and three more line breaks.
  // The first claim has no rewards, so four breaks follow its time directly. Resources come before
  // items in the second.
  EXPECT_EQ(MailHistoryPanel::HistoryText(records),
            "2026-11-02 21:14:05\n\n\n\n2026-11-20 08:03:40\nパーツx300,結晶石x50,高速建造剤x2\n\n\n");
  // Counted in characters, not bytes.
  for (const auto& [text, isBlank] : {std::pair{"\n燃料x100\n\n\n", true}, {"12345678", false}, {" \n\n ", true}}) {
    // Line breaks do not count. The first text has 6 characters without them but 10 bytes, so
    // counting bytes would put it above the 8 characters that are not blank.
    EXPECT_EQ(MailHistoryPanel::IsBlank(text), isBlank) << text;
  }
}

}  // namespace
}  // namespace velkars
