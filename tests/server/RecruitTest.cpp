#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

class RecruitTest : public ServerTest {
 protected:
  int Held(const char* itemId) {
    int count = 0;
    WithAccount([&](Account& account) { count = account.ItemCount(itemId); });
    return count;
  }
  int Crystals() {
    int count = 0;
    WithAccount([&](Account& account) { count = account.Amount(kToken) + account.Amount(kTokenMoney); });
    return count;
  }
};

// A normal pool takes its tickets while enough are held together, and its crystal price once they are short.
TEST_F(RecruitTest, NormalDrawsPayWithTicketsThenCrystals) {
  SignIn(AccountKind::Veteran);
  const int crystals = Crystals();
  const Json one = Ask("shop/submitCharPool", "cpi=A00501");
  ASSERT_EQ(one.Text("code"), "1");
  EXPECT_EQ(one["datas"].size(), 1u);
  EXPECT_EQ(Held("IM3002"), 3);
  EXPECT_EQ(Crystals(), crystals);
  const Json ten = Ask("shop/submitCharPool", "cpi=A00510");
  ASSERT_EQ(ten.Text("code"), "1");
  EXPECT_EQ(ten["datas"].size(), 10u);
  EXPECT_EQ(Held("IM3002"), 3);
  EXPECT_EQ(Crystals(), crystals - 1500);
  // The ten-draw promises a doll of the top rarity.
  bool hasTop = false;
  server->With([&] {
    for (const Json& element : ten["datas"])
      hasTop = hasTop || Row("CharacterSet", "charid", element["userchar"].Text("charid")).Int("charRarity") == 3;
  });
  EXPECT_TRUE(hasTop);
}

// A duplicate carries no arms and its compensation, which the account has gained.
TEST_F(RecruitTest, DuplicatesAreConverted) {
  SignIn(AccountKind::Veteran);
  const Json ten = Ask("shop/submitCharPool", "cpi=A00110");
  ASSERT_EQ(ten.Text("code"), "1");
  for (const Json& element : ten["datas"]) {
    const bool isNew = !element["userarms"].IsBlank();
    EXPECT_EQ(element.Text("userprice").empty(), isNew);
  }
}

// The novice pool previews without granting, draws again, and grants what was last shown on acceptance, once.
TEST_F(RecruitTest, NovicePreviewIsGrantedOnlyOnAcceptance) {
  SignIn(AccountKind::Novice);
  Ask("shop/previewSubmitCharPool", "cpi=A99910");
  const Json shown = Ask("shop/previewSubmitCharPool", "cpi=A99910");
  ASSERT_EQ(shown.Text("code"), "1");
  const Json taken = Ask("shop/submitCharPool", "cpi=A99910");
  ASSERT_EQ(taken.Text("code"), "1");
  ASSERT_EQ(taken["datas"].size(), 10u);
  ASSERT_EQ(shown["datas"].size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(taken["datas"].Items().at(i)["userchar"].Text("charid"),
              shown["datas"].Items().at(i)["userchar"].Text("charid"));
  }
  EXPECT_EQ(CodeOf("shop/submitCharPool", "cpi=A99910"), "104");
  const Json list = Ask("shop/charPoolData");
  for (const Json& group : list["charpoolgroupreturnlist"])
    EXPECT_NE(group["charPoolGroup"].Text("poolGroup"), "G9910");
}

// A first target is free; choosing again after a reset costs its paid crystals and one of the resets.
TEST_F(RecruitTest, PickUpTargetsAndResets) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(CodeOf("draw/start", "pi=A00601&c=1"), "105");
  ASSERT_EQ(CodeOf("draw/setUp", "pi=A00601&tc=DOL1020"), "1");
  EXPECT_EQ(CodeOf("draw/setUp", "pi=A00601&tc=DOL1001"), "105");
  int paid = 0;
  WithAccount([&](Account& account) { paid = account.Amount(kTokenMoney); });
  ASSERT_EQ(CodeOf("draw/reset", "pi=A00601"), "1");
  ASSERT_EQ(CodeOf("draw/setUp", "pi=A00601&tc=DOL2003"), "1");
  WithAccount([&](Account& account) { EXPECT_EQ(account.Amount(kTokenMoney), paid - 600); });
  const Json list = Ask("shop/charPoolData");
  for (const Json& group : list["charpoolgroupreturnlist"]) {
    if (group["charPoolGroup"].Text("poolGroup") != "G0600") continue;
    EXPECT_EQ(group["userCharPool"].Text("targetCharId"), "DOL2003");
    EXPECT_EQ(group["userCharPool"].Text("resetNumbers"), "2");
  }
}

// The log of a normal group is kept for its pools' stem, ten lines a page.
TEST_F(RecruitTest, DrawLogPages) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(Ask("draw/getDrawCardLog", "pi=A001&tp=1")["data"].Text("records"), "");
  Ask("shop/submitCharPool", "cpi=A00110");
  Ask("shop/submitCharPool", "cpi=A00101");
  const Json first = Ask("draw/getDrawCardLog", "pi=A001&tp=1")["data"];
  EXPECT_EQ(first["records"].size(), 10u);
  EXPECT_EQ(first.Text("totalCount"), "2");
  EXPECT_EQ(Ask("draw/getDrawCardLog", "pi=A001&tp=2")["data"]["records"].size(), 1u);
}

// A construction costs oil by its values, finishes at once for one item, and gives its doll once.
TEST_F(RecruitTest, ConstructionRunsItsCourse) {
  SignIn(AccountKind::Veteran);
  int oil = 0;
  WithAccount([&](Account& account) { oil = account.Amount(kOil); });
  const Json started = Ask("actor/construction", "i=&e=50,50,50,50,50,50,50,50&ci=1&st=0");
  ASSERT_EQ(started.Text("code"), "1");
  EXPECT_EQ(started.Text("cost"), "140");
  WithAccount([&](Account& account) { EXPECT_EQ(account.Amount(kOil), oil - 140); });
  EXPECT_EQ(CodeOf("actor/constructionOver", "ci=1"), "904");
  EXPECT_EQ(Ask("actor/constructionFast", "ci=1").Text("itemCost"), "IM10000_1");
  const Json collected = Ask("actor/constructionOver", "ci=1");
  ASSERT_EQ(collected.Text("code"), "1");
  EXPECT_EQ(collected["userConstruction"].Text("state"), "0");
  EXPECT_EQ(CodeOf("actor/constructionOver", "ci=1"), "904");
  EXPECT_EQ(CodeOf("actor/construction", "i=&e=5,50,50,50,50,50,50,50&ci=1&st=0"), "901");
}

// The older form of a start, which sends no start time, pays a blueprint's gold or the sum of four amounts, and its
// reply words the slot as that form reads it; the collect names the doll, and her arms only when she is new.
TEST_F(RecruitTest, TheOlderConstructionFormIsPaidInGoldAndItsCollectNamesTheDoll) {
  SignIn(AccountKind::Veteran);
  int gold = 0, blueprints = 0;
  WithAccount([&](Account& account) {
    gold = account.Amount(kGold);
    blueprints = account.ItemCount("IM2001");
  });
  ASSERT_GT(blueprints, 0);
  const Json site = Ask("actor/construction", "i=IM2001&ci=1");
  ASSERT_EQ(site.Text("code"), "1");
  EXPECT_EQ(site["userconstruction"].Text("constructionid"), "1");
  EXPECT_EQ(site["userconstruction"].Text("state"), "2");
  EXPECT_EQ(site["userconstruction"].Text("itemid"), "IM2001");
  WithAccount([&](Account& account) {
    EXPECT_EQ(account.Amount(kGold), gold - 500);
    EXPECT_EQ(account.ItemCount("IM2001"), blueprints - 1);
    account.TakeItem("IM2001", blueprints - 1);
  });
  EXPECT_EQ(CodeOf("actor/construction", "i=IM2001&ci=1"), "904");

  const Json ready = Ask("actor/constructionOver", "ci=3");
  ASSERT_EQ(ready.Text("code"), "1");
  EXPECT_EQ(ready["userchar"].Text("charid"), "DOL2008");
  EXPECT_TRUE(ready["userarms"].IsObject());
  EXPECT_EQ(CodeOf("actor/construction", "i=IM2001&ci=3"), "903");
  EXPECT_EQ(CodeOf("actor/construction", "e=20,30,40&ci=3"), "901");
  const Json amounts = Ask("actor/construction", "e=20,30,40,50&ci=3");
  ASSERT_EQ(amounts.Text("code"), "1");
  EXPECT_EQ(amounts["userconstruction"].Text("expectiond"), "50");
  WithAccount([&](Account& account) { EXPECT_EQ(account.Amount(kGold), gold - 640); });

  // A doll already held is exchanged, and her arms are not named.
  WithAccount([&](Account& account) { account["constructions"]["3"]["charid"] = "DOL1001"; });
  Ask("actor/constructionFast", "ci=3");
  const Json again = Ask("actor/constructionOver", "ci=3");
  EXPECT_EQ(again["userchar"].Text("charid"), "DOL1001");
  EXPECT_EQ(again.Text("userarms"), "");
}

// Every account holds its academy's first dolls from the start: the academy may be taken again, and the reply holds
// the roster, led by its first doll.
TEST_F(RecruitTest, TheAcademyHeldMayBeTakenAgain) {
  const Json login = SignIn(AccountKind::Veteran);
  const Json reply = Ask("logi/initAcademy", "a=1");
  ASSERT_EQ(reply.Text("code"), "1");
  EXPECT_EQ(reply["userchars"].size(), login["userchars"].size());
  EXPECT_EQ(reply["userarmss"].size(), login["userarmss"].size());
  EXPECT_EQ(LogIn()["userresources"].Text("charid"), reply["userchars"][size_t{0}].Text("charid"));
  EXPECT_EQ(CodeOf("logi/initAcademy", "a=2"), "904");
  EXPECT_EQ(CodeOf("logi/initAcademy", "a=X"), "902");
}

// A box's goal prize opens the next box.
TEST_F(RecruitTest, BoxGoalOpensTheNextBox) {
  SignIn(AccountKind::Veteran);
  const Json reply = Ask("activity/getGachaboxReward", "gi=GBX001&gn=20");
  ASSERT_EQ(reply.Text("code"), "1");
  EXPECT_EQ(reply["usergachabox"].Text("rewardCount"), "[1,4,15]");
  ASSERT_EQ(reply["newusergachaboxs"].size(), 1u);
  EXPECT_EQ(reply["newusergachaboxs"][size_t{0}].Text("gachaID"), "GBX002");
  EXPECT_EQ(CodeOf("activity/getGachaboxReward", "gi=GBX001&gn=1"), "105");
}

// An item pool grants its item for its gold price, one or ten at a time, and refuses when the gold is short.
TEST_F(RecruitTest, ItemPoolsSellTheirItemForGold) {
  SignIn(AccountKind::Veteran);
  const int held = Held("IM1001");
  const Json ten = Ask("shop/submitItemPool", "ipi=IPL001&ipt=10");
  ASSERT_EQ(ten.Text("code"), "1");
  EXPECT_EQ(ten["datas"].Items().at(0).Int("addnumber"), 10);
  EXPECT_EQ(Held("IM1001"), held + 10);
  EXPECT_EQ(CodeOf("shop/submitItemPool", "ipi=IPL001&ipt=3"), "901");
  WithAccount([](Account& account) { account.Pay(kGold, account.Amount(kGold) - 499); });
  EXPECT_EQ(CodeOf("shop/submitItemPool", "ipi=IPL001&ipt=1"), "101");
  EXPECT_EQ(Held("IM1001"), held + 10);
}

}  // namespace
}  // namespace velkars::standin
