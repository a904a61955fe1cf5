/*
 * Drives the quick-use box inside a running game and watches what it queues. SetUp puts the doll
 * at the box's target level and creates the box; Use opens it, picks her card and asks to use it.
 * Each test then checks whether the confirmation popup opened and which notifications were
 * gathered in sent.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/popup/GeneralPopups.h"
#include "boot/Boot.h"
#include "engine/ui/Input.h"
#include "inventory/KsBoxPopups.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, with the level-80 box open for a doll already past its target.
class LevelBox : public AtLogin {
 protected:
  void SetUp() override {
    AtLogin::SetUp();
    // A fatal failure in the base SetUp ends only that function, so it is checked before the game
    // is touched.
    if (HasFatalFailure()) return;
    Hooks().InterceptQueued = [this](const Notification& note) { return sent.push_back(note), true; };
    if (CampaignEvent* stage = Model().CampaignData()->GetEvent(KsPopUseQuickLvBoxCtrl::kUnlockStage))
      stage->State = CampaignEvent::kCleared;
    Doll& doll = *Model().DollData()->GetDollData("DOL1007");
    doll.State = 1;
    doll.Lv = 80;
    doll.CmdLevel = 0;
    box = Instantiate("Prefabs/KnapsackScene/KsPopUseQuickLvBox", OrvSceneManager::RootObj())
              ->Require<KsPopUseQuickLvBoxCtrl>();
  }

  // Opens the box, picks her and asks to use it.
  void Use() {
    box->OpenView(*Model().ItemData()->GetConsumable("IC0009"));
    StepFor(0.5);
    auto* card = box->GetNode()->FindDeep("TrfItemRoot")->GetInChildren<KsBoxCharItem>();
    // A failed assert leaves Use only; the test that called it runs on.
    ASSERT_TRUE(card);
    ASSERT_EQ(card->dollId, "DOL1007");
    box->SetChar(*card);
    box->OnBtnUseClick();
    StepFor(0.5);
  }

  static GeneralOptionPopwinController& Confirm() { return *GameManager::Instance->OptionPopwin; }

  KsPopUseQuickLvBoxCtrl* box = nullptr;
  std::vector<Notification> sent;
};

TEST_F(LevelBox, PastItsTargetItClosesBeforeAskingSoTheBackKeyCancelsTheQuestion) {
  Use();
  EXPECT_FALSE(box->IsOpen());
  ASSERT_TRUE(Confirm().IsOpen());
  Input::Feed({.type = WindowEvent::Type::KeyDown, .key = Key::Escape});
  Input::Feed({.type = WindowEvent::Type::KeyUp, .key = Key::Escape});
  StepFor(1);
  EXPECT_FALSE(Confirm().IsOpen());
  EXPECT_TRUE(sent.empty());

  // Cancelling has to leave the box usable, so the same steps run again and are confirmed this
  // time.
  Use();
  Confirm().OnConfirmClick();
  StepFor(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "UseQuickItem");
  EXPECT_EQ(sent[0].Text(0), "IC0009");
  EXPECT_EQ(sent[0].Text(1), "DOL1007");
}

TEST_F(LevelBox, BelowItsTargetItUsesTheBoxAtOnce) {
  // One level under 80 is enough to skip the question.
  Model().DollData()->GetDollData("DOL1007")->Lv = 79;
  Use();
  EXPECT_FALSE(Confirm().IsOpen());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "UseQuickItem");
}

}  // namespace
}  // namespace velkars
