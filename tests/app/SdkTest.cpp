#include "account/login/LoginReply.h"
#include "app/Game.h"
#include "app/WaitEffectManager.h"
#include "app/popup/GeneralPopups.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/PellmarGameSdk.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/StoredAccount.h"
#include "boot/Boot.h"
#include "engine/device/SecureStore.h"
#include "engine/ui/BackKey.h"
#include "model/GameDataCache.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/Shop.h"
#include "sample/device/JavaStandIn.h"
#include "tests/support/game/NetworkTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/items/ShopPurchase.h"

namespace velkars {
namespace {

using Listener = PellmarCallBackListerner;
using standin::JavaStandIn;

// The persistent root on a channel, stopped before the game starts. Queued notifications are only recorded, and
// `callback` is the bridge's message through which the channel's SDK answers.
class ChannelTest : public NetworkTest {
 protected:
  // The settings are made before StartGame so that startup already meets them. The storage check
  // goes unanswered, so InitSDK and InitSceneManager are called by hand. The interceptor's comma
  // expression records the note and then returns true.
  ChannelTest(const char* channel, const char* callback) : callback_(callback) {
    AppSettings::Set("channel", channel);
    AppSettings::Set("device.ignores", "HasWriteStorage");
    StartGame(PackPath("app"));
    Hooks().InterceptQueued = [this](const Notification& note) { return sent.push_back(note), true; };
    Step();
    SDKMgr::Instance->InitSDK();
    OrvSceneManager::Instance->InitSceneManager();
  }

  // Turns JSON written in single quotes into standard JSON and posts it. The second of stepping
  // lets the game handle it, so a caller can check the result right after.
  void Hear(std::string_view message) {
    JavaBridge::Post(callback_, Json::Parse(message, Json::Dialect::AllowSingleQuotes).Dump());
    StepFor(1);
  }
  static bool IsBlocked() { return WaitEffectManager::Instance->IsBlocking(); }

  std::vector<Notification> sent;

 private:
  // Not owned: the text must outlive the fixture, as the string literals passed by the derived
  // fixtures do.
  const char* callback_;
};

class MakerChannel : public ChannelTest {
 protected:
  MakerChannel() : ChannelTest("3", "OnSdkCallback") {}
};

TEST_F(MakerChannel, APurchaseIsReportedOnceWhicheverHalfComesFirst) {
  for (const char* receiptFirst : {"true", "false"}) {
    AppSettings::Set("device.receiptFirst", receiptFirst);
    PellmarGameSdk::PurchaseItem("tokens", "A1");
    StepFor(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Name(), "PayCallBackSuccessPl");
    const Json kept = JavaStandIn::UnfinishedPurchases()[0];
    size_t index = 0;
    for (const char* key : {"para", "productId", "googleOrderId", "receipt", "signature", "purchaseToken"}) {
      EXPECT_EQ(sent[0].Text(index++), kept.Text(key));
    }
    sent.clear();
    PellmarGameSdk::ClearPayInfo();
    EXPECT_FALSE(IsBlocked());
  }
}

TEST_F(MakerChannel, AMismatchOrARefusalFreesTheScreenAndSpoilsNoLaterPurchase) {
  // The halves name different orders, 'one' and 'two', so they cannot be joined whichever comes
  // first.
  const std::string receipt = "{'callbackType':'PurchaseItemBefore','googleOrderId':'one','receipt':'r'}";
  const std::string proof =
      "{'callbackType':'PurchaseItem','status':'200','googleOrderId':'two','purchaseToken':'t','signature':'s','"
      "productId':'p','para':'A0'}";
  const std::string cancelled = "{'callbackType':'PurchaseItem','status':393}";
  int abandoned = 0;
  Listener::PurchaseAbandoned().Add([&] { ++abandoned; });
  // The first pair is spelled out because the element type is deduced from it; the braces of the
  // others could not supply one.
  for (const auto& [first, second] : {std::pair(receipt, proof), {proof, receipt}, {receipt, cancelled}}) {
    Listener::BeginPurchase();
    // While a purchase is under way the back key answers Exit, which is how the test sees that the
    // screen is held; any other answer means it has been freed.
    ASSERT_EQ(BackKey::Top(), BackKey::Answer::Exit);
    Hear(first);
    Hear(second);
    EXPECT_EQ(std::exchange(abandoned, 0), 1);
    EXPECT_NE(BackKey::Top(), BackKey::Answer::Exit);
  }
  EXPECT_TRUE(sent.empty());
  Listener::BeginPurchase();
  Hooks().CloseAll();
  EXPECT_NE(BackKey::Top(), BackKey::Answer::Exit);

  // This receipt belongs to no purchase in progress. If it were kept, the next purchase could be
  // matched against order 'one' and given up; it must still be reported.
  Hear(receipt);
  PellmarGameSdk::PurchaseItem("tokens", "A1");
  StepFor(1);
  EXPECT_EQ(sent.size(), 1u);
}

// The busy animation belongs to the reason that showed it: the other reason's end hides it only when its own flag
// is clear, so a request that showed it takes it away under an in-scene step that found it shown.
TEST_F(MakerChannel, TheWaitOverlayGoesWithTheReasonThatShowedIt) {
  WaitEffectManager& wait = *WaitEffectManager::Instance;
  const auto showing = [&wait] { return wait.Root->IsActive(); };
  wait.StartWaitEffect_Note();
  wait.StartWaitEffect();
  EXPECT_TRUE(showing());
  wait.EndWaitEffect_Note();
  EXPECT_FALSE(showing());
  wait.EndWaitEffect();
  EXPECT_FALSE(showing());

  // The plain wait shows the overlay this time. Ending a noted wait, whether or not one was
  // started, leaves it up until EndWaitEffect.
  wait.StartWaitEffect();
  wait.EndWaitEffect_Note();
  EXPECT_TRUE(showing());
  wait.StartWaitEffect_Note();
  wait.EndWaitEffect_Note();
  EXPECT_TRUE(showing());
  wait.EndWaitEffect();
  EXPECT_FALSE(showing());
}

// Each account that the SDK signs in or binds goes to the game server by its own request, with the id it names, and
// the wait ends.
TEST_F(MakerChannel, EachSignInGoesOnByItsOwnRequest) {
  const std::tuple<const char*, const char*, const char*> cases[] = {{"TwitterLogin", "twitterId", "TwitterLogin"},
                                                                     {"BindTwitter", "twitterId", "BindSNS"},
                                                                     {"UnbindTwitter", "twitterId", "UnBindSNS"},
                                                                     {"AppleMigrate", "appleId", "AppleLogin"}};
  for (const auto& [type, key, request] : cases) {
    WaitEffectManager::Instance->StartWaitEffect();
    // The doubled braces are fmt's escapes. The id contains the type, as in 'IDBindTwitter', so an
    // id kept from the case before would not match.
    Hear(fmt::format("{{'callbackType':'{}','status':1,'{}':'ID{}'}}", type, key, type));
    ASSERT_EQ(sent.size(), 1u) << type;
    EXPECT_EQ(sent[0].Name(), request);
    EXPECT_EQ(sent[0].Text(0), fmt::format("ID{}", type));
    EXPECT_FALSE(IsBlocked()) << type;
    sent.clear();
  }
}

// A sign-in that the SDK refuses names its code and what went wrong; a code of its own has its own words, any other
// the generic error. A paid purchase refused by the store says what the store said.
TEST_F(MakerChannel, EachRefusalOfTheSdkHasItsTitleAndWords) {
  const Node& popup = *GameManager::Instance->GeneralPopwin->GetNode();
  const auto shown = [&popup] {
    return std::pair(popup.FindDeep("Title")->Require<Text>()->GetText(),
                     popup.FindDeep("Content")->Require<Text>()->GetText());
  };
  // Codes 354 and 355 share their words. 393 has a title of its own without the code, and 7, which
  // has no words of its own, gets the generic title with the number appended and the generic text.
  const std::tuple<int, std::string, std::string> cases[] = {
      {354, "code: 354", CodeText("56")},
      {355, "code: 355", CodeText("56")},
      {395, "code: 395", CodeText("70")},
      {400, "code: 400", CodeText("45")},
      {393, "購入キャンセル", "購入をキャンセルしました。"},
      {7, CodeText("1") + "7", CodeText("81")},
  };
  for (const auto& [code, title, words] : cases) {
    Hear(fmt::format("{{'callbackType':'TwitterLogin','status':{},'twitterId':'x'}}", code));
    ASSERT_TRUE(GameManager::Instance->GeneralPopwin->IsOpen()) << code;
    EXPECT_EQ(shown(), std::pair(title, words)) << code;
    GameManager::Instance->GeneralPopwin->CloseView();
    StepFor(1);
  }
  // The status is a string here and a number above; both forms are read. The text is `msg`
  // unchanged.
  Hear("{'callbackType':'PurchaseItem','status':'503','msg':'ストアが混み合っています'}");
  EXPECT_EQ(shown(), std::pair(std::string("code: 503"), std::string("ストアが混み合っています")));
  EXPECT_TRUE(sent.empty());
}

// A store that cannot start says so with its code, and closing the message ends the game.
TEST_F(MakerChannel, AStoreThatCannotStartEndsTheGameAfterItsMessage) {
  JavaBridge::Post("OnLunchStoreErrorCallback", "0");
  StepFor(1);
  GeneralPopwinController& popup = *GameManager::Instance->GeneralPopwin;
  ASSERT_TRUE(popup.IsOpen());
  EXPECT_EQ(popup.GetNode()->FindDeep("Title")->Require<Text>()->GetText(), "");
  EXPECT_EQ(popup.GetNode()->FindDeep("Content")->Require<Text>()->GetText(), CodeText("208"));
  EXPECT_FALSE(Application::IsQuitting());
  popup.CloseView();
  StepFor(1);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MakerChannel, RecoveryWaitsForEveryPurchaseBeforeItSubmitsTheFirst) {
  AppSettings::Set("device.ignores", "CheckIsPayInfoLeft");
  PellmarGameSdk::CheckIsPayInfoLeft();
  const auto receipt = "{'callbackType':'CheckIsPayInfoLeftBefore','para':'ID','googleOrderId':'g','receipt':'r'}";
  const auto proof =
      "{'callbackType':'CheckIsPayInfoLeft','infoCount':2,'para':'ID','purchaseToken':'t','signature':'s','productId':'"
      "p'}";
  // With `infoCount` 2, A1 is complete after two messages but A2 has only its proof, so nothing is
  // submitted and the wait goes on.
  Hear(Replace(receipt, "ID", "A1"));
  Hear(Replace(proof, "ID", "A1"));
  Hear(Replace(proof, "ID", "A2"));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(IsBlocked());

  // The first receipt completes A2, and the repeated one must not cause another submission. Only
  // A1 goes out, its id in argument 4.
  Hear(Replace(receipt, "ID", "A2"));
  Hear(Replace(receipt, "ID", "A2"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "SubmitShop");
  EXPECT_EQ(sent[0].Count(), 10u);
  EXPECT_EQ(sent[0].Text(4), "A1");
  EXPECT_FALSE(IsBlocked());
}

TEST_F(MakerChannel, APurchaseFollowsAnEmptyRecoveryButNotASilentOne) {
  // Nothing is left over, so the order follows. Stepping 31 seconds also passes the time limit
  // tested below, which must not fire after an answer.
  PellmarGameSdk::CheckIsPayInfoLeft(std::make_shared<Shop>());
  StepFor(31);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "PelmOrder");
  EXPECT_FALSE(GameManager::Instance->GeneralPopwin->IsOpen());

  // Without an answer the wait lasts past 29 seconds and is over by 31, ending in a popup and no
  // order.
  AppSettings::Set("device.ignores", "CheckIsPayInfoLeft");
  PellmarGameSdk::CheckIsPayInfoLeft(std::make_shared<Shop>());
  StepFor(29);
  EXPECT_TRUE(IsBlocked());
  StepFor(2);
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(GameManager::Instance->GeneralPopwin->IsOpen());
  // An answer after the time limit must not revive the purchase; the single entry in `sent` is the
  // order from the first half.
  Hear("{'callbackType':'CheckIsPayInfoLeft','infoCount':0}");
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(MakerChannel, ASilentSdkDoesNotKeepThePlayerFromHome) {
  AppSettings::Set("device.ignores", "CheckIsPayInfoLeft");
  GameDataCache::Instance().isInSupplementSheet = true;
  // The 35 seconds outlast the time limit of the silent check. Here the game goes on to the main
  // scene, without the popup that a purchase gets.
  SDKMgr::Instance->NotifyZone();
  StepFor(35);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ChangeMainScene");
  EXPECT_FALSE(GameManager::Instance->GeneralPopwin->IsOpen());
}

TEST_F(MakerChannel, AnotherAccountInheritsNothingButTheSameAccountKeepsWhatIsNotSent) {
  LoadSampleModel();
  standin::ServerOptions options;
  options.guests = standin::AccountKind::Veteran;
  server.emplace(options);
  const Json guest = Json::Parse(server->Post("VelkarsServer/logi/generateGuest", "u=&key=&c=1"));
  const std::string form = fmt::format("u={}&key={}&v={}", guest.Text("channelKey"), guest.Text("password"),
                                       options.settings.Text("gameVersion"));
  Json reply = Json::Parse(server->Post("VelkarsServer/logi/login", form));
  reply["twBind"] = 1;
  const auto materials = [] { return Model().ItemData()->GetItem("IM1001")->NowNum; };

  ApplyLoginReply(reply);
  EXPECT_EQ(Model().PlayerData()->InitToken, kNeedsNothing);
  // A reply with only a session and the same uid leaves the items as they were.
  ApplyLoginReply(Json::Object({{"session", "s"}, {"uid", guest["uid"]}}));
  EXPECT_GT(materials(), 0);

  // The same bare reply with another uid empties the items and the Twitter binding instead.
  // InitToken then marks the profile and the doll as needed, and the saved PlayerUID already names
  // account 5.
  ApplyLoginReply(Json::Object({{"session", "s"}, {"uid", "5"}}));
  EXPECT_EQ(materials(), 0);
  EXPECT_EQ(Listener::TwitterBing, 0);
  EXPECT_EQ(Model().PlayerData()->InitToken, kNeedsProfile | kNeedsDoll);
  EXPECT_EQ(Prefs::GetString("PlayerUID"), "5|-1");
}

TEST_F(MakerChannel, APasswordInThePlainSettingsMovesToTheSecureStore) {
  Prefs::SetString("EmPassword", "old");
  // Reading the password is what moves it, so this call must come before the two checks that
  // follow.
  EXPECT_EQ(StoredAccount::Password(), "old");
  EXPECT_FALSE(Prefs::HasKey("EmPassword"));
  EXPECT_EQ(SecureStore::Find("EmPassword"), "old");
}

// On the maker's channel a storage check that throws lets the game start, as a granted one does.
TEST_F(NetworkTest, AStorageCheckThatThrowsStartsTheGameOnTheMakersChannel) {
  AppSettings::Set("channel", "3");
  AppSettings::Set("device.throws", "HasWriteStorage");
  // The log may already hold calls, so the searches start here. An index stays valid when the log
  // grows, where an iterator might not.
  const size_t before = JavaStandIn::Instance().Calls().size();
  StartGame(PackPath("app"));
  Step();
  const auto& calls = JavaStandIn::Instance().Calls();
  ASSERT_NE(std::find(calls.begin() + before, calls.end(), "HasWriteStorage()"), calls.end());
  EXPECT_TRUE(SDKMgr::Instance->isInit);
  EXPECT_NE(std::find(calls.begin() + before, calls.end(), "Init()"), calls.end());
}

class ZNChannel : public ChannelTest {
 protected:
  ZNChannel() : ChannelTest("4", "OnZNGameSdkCallback") {}
};

TEST_F(ZNChannel, ASignInDuringPreLoadingWaitsForTheLoginScene) {
  ASSERT_EQ(OrvSceneManager::NowScene(), "PreLoading");
  // Even a session that reads as signed in is neither used nor ended before the login scene.
  OrvSceneManager::Instance->IsLoggedin = true;
  Hear(R"({'callbackType':'Login','code':10010,'data':'{"uid":12345,"sessionid":"s1","channeltoken":"t1"}'})");
  EXPECT_TRUE(sent.empty());

  SDKMgr::Instance->ReLogin();
  StepFor(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "Login");
  ASSERT_EQ(sent[0].Count(), 4u);
  // In order: uid, an empty field, channel token and session id. The uid came as a number and
  // leaves as text.
  const std::vector<std::string> body{sent[0].Text(0), sent[0].Text(1), sent[0].Text(2), sent[0].Text(3)};
  EXPECT_EQ(body, (std::vector<std::string>{"12345", "", "t1", "s1"}));
}

// The publisher keeps no unfinished payments to look for: a purchase asks for its order at once, without a wait.
TEST_F(ZNChannel, APurchaseOrdersAtOnce) {
  auto good = std::make_shared<Shop>();
  good->ID = "9901";
  good->Index = 2;
  const size_t calls = JavaStandIn::Instance().Calls().size();
  ShopPurchase::PayWithMoney(good);
  StepFor(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ZNOrder");
  EXPECT_EQ(sent[0].Get<std::shared_ptr<Shop>>(0), good);
  EXPECT_EQ(sent[0].Int(1), 2);
  EXPECT_EQ(sent[0].Int(2), 1);
  EXPECT_FALSE(IsBlocked());
  const auto& made = JavaStandIn::Instance().Calls();
  EXPECT_TRUE(std::none_of(made.begin() + calls, made.end(),
                           [](const std::string& call) { return call.starts_with("CheckIsPayInfoLeft"); }));
}

// A payment names the order by the game's own trade number; a refusal by the SDK's code.
TEST_F(ZNChannel, APaymentIsReportedByItsOrdersTradeNumberOrItsRefusalsCode) {
  // The message carries two trade numbers, and A1 from `out_trade_no` is the one passed on.
  // Argument 0 tells success; argument 1 is the trade number as text on success and the code, here
  // 5, as an integer on refusal.
  Hear(R"({'callbackType':'Pay','code':10010,'data':'{"out_trade_no":"A1","kp_trade_no":"T1"}'})");
  Hear(R"({'callbackType':'Pay','code':5,'data':'{"message":"declined"}'})");
  ASSERT_EQ(sent.size(), 2u);
  for (const Notification& note : sent) EXPECT_EQ(note.Name(), "PayCallBackZN");
  EXPECT_TRUE(sent[0].Bool(0));
  EXPECT_EQ(sent[0].Text(1), "A1");
  EXPECT_FALSE(sent[1].Bool(0));
  EXPECT_EQ(sent[1].Int(1), 5);
}

}  // namespace
}  // namespace velkars
