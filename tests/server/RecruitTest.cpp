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
