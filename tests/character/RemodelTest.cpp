#include <gtest/gtest.h>

#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/remodel/CharacterRemodelController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGrade.h"
#include "model/skill/Skill.h"
#include "tests/character/CharacterSceneTest.h"

namespace velkars {
namespace {

class Remodel : public CharacterSceneTest {
 protected:
  // A doll with three arms, wearing her base arms, with every node of every arms locked.
  Doll& Owned(const std::string& id) {
    Doll& doll = *model.DollData()->GetDollData(id);
    doll.State = doll.Lv = 1;
    doll.NowArmsID = doll.BaseArmsID;
    for (const std::string& armsId : doll.ArmsIdList) {
      for (UpgradeDataEx& node : GetArmsUpgradeData(armsId)) node.UpData->SetLv(-1);
    }
    return doll;
  }

  CharacterRemodelController& OpenPanel(const std::string& dollId) {
    auto& panel = *scene->PanelAt<CharacterRemodelController>(CharacterRemodelController::kName,
                                                              "CharacterRemodelPanel/RemodelPanel");
    panel.OpenView(dollId);
    Step();
    return panel;
  }
};

TEST_F(Remodel, ALockedVariantNamesTheArmsBeforeItAndAnOpenOneSwitchesOnlyFromTheWornCard) {
  Doll& doll = Owned("DOL1001");
  const auto name = [&](int tier) { return model.DollData()->GetArmsData(doll.ArmsIdList.at(tier))->ArmsName; };
  CharacterRemodelController& panel = OpenPanel(doll.CharID);
  ASSERT_EQ(panel.listTmp.size(), 3u);
  const auto& cards = panel.ListRemodelCard();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_FALSE(cards[3]->TrfShowRoot->IsActive());
  // The first variant waits for the base arms, the second for the first.
  EXPECT_TRUE(cards[1]->TxtLockInfo->IsVisible());
  EXPECT_EQ(cards[1]->TxtLockInfo->GetText().find(name(0)), 0u);
  EXPECT_EQ(cards[2]->TxtLockInfo->GetText().find(name(1)), 0u);
  EXPECT_NE(cards[2]->TxtLockInfo->GetText().find('\n'), std::string::npos);
  EXPECT_FALSE(cards[1]->BtnRemodel->IsVisible());
  EXPECT_EQ(panel.CurRemodelCard.Get(), cards[0].Get());

  // Once remodelled, the variant's button sends its arms after the worn card has come down.
  panel.listTmp[1].UpData->SetLv(panel.listTmp[1].UpData->MaxLv);
  model.DollData()->RequireArms(doll.ArmsIdList[1]);
  panel.RefreshView(doll.CharID);
  ASSERT_TRUE(cards[1]->BtnRemodel->IsVisible());
  cards[1]->OnBtnRemodelClick();
  StepFor(0.5);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ChangeArms");
  EXPECT_EQ(sent[0].Text(), doll.ArmsIdList[1]);
  EXPECT_EQ(CharacterSceneState::RemodelCardChangeIndex, 1);

  // With no worn card recorded, the pressed card is taken as worn and nothing goes out.
  panel.CurRemodelCard = nullptr;
  panel.CancelRemodelCardArmed(*cards[1], doll.ArmsIdList[1]);
  EXPECT_EQ(panel.CurRemodelCard.Get(), cards[1].Get());
  StepFor(0.5);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(Remodel, ADollWithOneRemodelShowsTwoCardsAndEmptyOnesWithTwoLines) {
  const auto single = std::ranges::find_if(model.DollData()->DollDic,
                                           [](const auto& entry) { return entry.second->ArmsIdList.size() == 2; });
  ASSERT_NE(single, model.DollData()->DollDic.end());
  Doll& doll = Owned(single->first);
  CharacterRemodelController& panel = OpenPanel(doll.CharID);
  const auto& cards = panel.ListRemodelCard();
  ASSERT_EQ(cards.size(), 4u);
  for (size_t at = 0; at < cards.size(); ++at) EXPECT_EQ(cards[at]->TrfShowRoot->IsActive(), at < 2) << at;
  for (size_t at = 0; at < panel.TrfLine.size(); ++at) EXPECT_EQ(panel.TrfLine[at]->IsActive(), at < 2) << at;
  // The base arms is at rest and the line to the locked variant pulses.
  EXPECT_TRUE(panel.ImgLine[0]->IsVisible());
  EXPECT_TRUE(panel.ImgLine_Breath[1]->IsVisible());
  EXPECT_FALSE(panel.ImgLine[1]->IsVisible());
}

// A pull let go falls back at 15 or below and completes above it; a completed pull switches like the button, and only
// a usable card that is not worn can be pulled.
TEST_F(Remodel, APullLetGoFallsBackOrCompletesByItsHeight) {
  Doll& doll = Owned("DOL1001");
  CharacterRemodelController& panel = OpenPanel(doll.CharID);
  panel.listTmp[1].UpData->SetLv(panel.listTmp[1].UpData->MaxLv);
  panel.RefreshView(doll.CharID);
  const auto& cards = panel.ListRemodelCard();
  EXPECT_FALSE(cards[0]->ScrollRectDoll->vertical);
  EXPECT_FALSE(cards[2]->ScrollRectDoll->vertical);
  CharacterRemodelCard& card = *cards[1];
  ASSERT_TRUE(card.ScrollRectDoll->vertical);
  const auto letGo = [&](float height) {
    card.RtfMoveRoot->SetAnchoredPosition({0, height});
    PointerEvent event;
    card.ScrollRectDoll->OnEndDrag(event);
    StepFor(0.5);
    return card.RtfMoveRoot->AnchoredPosition().y;
  };
  for (const float height : {1.f, CharacterRemodelCard::kPullHalfway}) {
    EXPECT_EQ(letGo(height), 0) << height;
    EXPECT_TRUE(TakeSent().empty()) << height;
  }
  letGo(CharacterRemodelCard::kPullHalfway + 0.5f);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ChangeArms");
  EXPECT_EQ(sent[0].Text(), doll.ArmsIdList[1]);
  EXPECT_EQ(CharacterSceneState::RemodelCardChangeIndex, 1);
  EXPECT_FALSE(card.ScrollRectDoll->vertical);
}

// The card just unlocked keeps its frame, buttons and ranks in place while its art grows back in.
TEST_F(Remodel, AnUnlockedCardGrowsItsArtBackIn) {
  Doll& doll = Owned("DOL1001");
  CharacterRemodelController& panel = OpenPanel(doll.CharID);
  StepFor(1);
  panel.listTmp[1].UpData->SetLv(panel.listTmp[1].UpData->MaxLv);
  CharacterSceneState::IsRemodelCardUnLock = true;
  CharacterSceneState::RemodelCardUnLockIndex = 1;
  panel.RefreshView(doll.CharID);
  const CharacterRemodelCard& card = *panel.ListRemodelCard()[1];
  Node* art = card.ScrollRectDoll->GetNode();
  EXPECT_EQ(art->Require<CanvasGroup>()->Alpha(), 0);
  EXPECT_FLOAT_EQ(art->LocalScale().x, 0.7f);
  EXPECT_EQ(card.CvgRoot->Alpha(), 1);
  StepFor(1);
  EXPECT_EQ(art->Require<CanvasGroup>()->Alpha(), 1);
  EXPECT_FLOAT_EQ(art->LocalScale().x, 1);
  EXPECT_FALSE(CharacterSceneState::IsRemodelCardUnLock);
  EXPECT_EQ(CharacterSceneState::RemodelCardUnLockIndex, -1);
}

// A refresh from outside the panel (a purchase, a refused switch) redraws the doll the panel was opened for, even when
// the scene was entered without one.
TEST_F(Remodel, ARefreshRedrawsTheDollThePanelOpenedFor) {
  Doll& doll = Owned("DOL1001");
  CharacterSceneState::CharId.clear();
  CharacterRemodelController& panel = OpenPanel(doll.CharID);
  panel.listTmp.clear();
  panel.UpdatePanel();
  EXPECT_EQ(panel.listTmp.size(), 3u);
  EXPECT_TRUE(panel.ListRemodelCard()[2]->TrfShowRoot->IsActive());
}

// Two nodes that raise one skill describe it once in the card's information.
TEST_F(Remodel, TheInformationNamesEachSkillOnce) {
  Doll& doll = Owned("DOL1001");
  CharacterRemodelCard& card = *OpenPanel(doll.CharID).ListRemodelCard()[0];
  const Skill* skill = nullptr;
  for (const auto& [id, owner] : model.DollData()->DollDic) {
    for (const std::string& armsId : owner->ArmsIdList) {
      for (const UpgradeDataEx& node : GetArmsUpgradeData(armsId)) {
        if (!skill && node.SkillData && node.GetMaxLevelSkill(node.SkillData->ID, node.SkillData->LevelMax)) {
          skill = node.SkillData;
        }
      }
    }
  }
  ASSERT_TRUE(skill);
  for (UpgradeDataEx& node : card.list) node.SkillData = nullptr;
  card.list.front().SkillData = card.list.back().SkillData = skill;
  ASSERT_GE(card.list.size(), 2u);
  card.ShowInfo(card.list.front());
  const std::string& text = card.TxtSkillDec->GetText();
  const std::string header = "<color=#FFB400FF>";
  EXPECT_EQ(text.find(header), text.rfind(header)) << text;
  EXPECT_NE(text.find(header), std::string::npos);
}

}  // namespace
}  // namespace velkars
