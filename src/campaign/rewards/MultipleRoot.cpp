/*
 * Lists the periods in which rewards are multiplied, behind a button that is hidden when there are
 * none. SetData rebuilds the lines and closes the list, and OnBtnMultiple opens or closes it. The
 * hold on the back key spans the time from opening to closing, and Close relies on it.
 */
#include "campaign/rewards/MultipleRoot.h"

#include "app/Game.h"
#include "campaign/map/MapPanel.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/CampaignCounts.h"

namespace velkars {

// One line of the list.
class MultipleItem : public Component {
 public:
  // The numbers pick the texts by code: type 5, reward 0 and multiple 2 read Multiple_Type_5,
  // Multiple_Reward_0 and Multiple_Mult_2.
  void SetContent(int type, int reward, int multiple, const std::string& end) {
    const auto word = [](std::string_view kind, int number) {
      return ResMgr::GetCodeTxt(fmt::format("Multiple_{}_{}", kind, number));
    };
    TxtContent->SetText(fmt::format("<color=#FFC600FF>{}</color><color=#59D6BEFF>{}</color>{}\n{}{}",
                                    word("Type", type), word("Reward", reward), word("Mult", multiple), end,
                                    CodeText("Multiple_END")));
  }
  void Bind(Binder& bind) override { BIND(bind, TxtContent); }

 private:
  Ref<Text> TxtContent;
};

REGISTER_COMPONENT(MultipleItem);
REGISTER_COMPONENT(MultipleRoot);

void MultipleRoot::Bind(Binder& bind) {
  BIND(bind, ContentRoot, ScrollRoot, BtnBack, BtnMultiple, Scroll, OnBtnMultiple, OnBtnBack);
}

void MultipleRoot::SetData(int type) {
  ContentRoot->DestroyChildren();
  for (const auto& [rowType, row] : BaseDataLibrary::Instance().CampaignEventRewardMultipleDic) {
    // Skips a row when just one of the two types is kEventStages, so type 3 also lists rows of
    // type 1 but none of type 5. Periods not active at the server's time are skipped too.
    if ((type == kEventStages) != (rowType == kEventStages) || !row->IsActiveAt(ServerTime())) continue;
    const std::string end = GameManager::Instance->GetServerTime(row->EndTimeT).Format("yyyy.MM.dd HH:mm");
    // The position in this array becomes the reward number in the text code, so the order must not
    // change.
    const int multiples[] = {row->GoldRewardMultiple, row->ItemRewardMultiple, row->CharRewardMultiple};
    for (int reward = 0; reward < std::ssize(multiples); ++reward) {
      // A multiple below 2 adds nothing. Gold 2, item 1 and character 3 make two lines from one
      // row.
      if (multiples[reward] < 2) continue;
      Instantiate<MultipleItem>("Prefabs/General/MultipleItem", ContentRoot)
          ->SetContent(rowType, reward, multiples[reward], end);
    }
  }
  BtnMultiple->SetActive(ContentRoot->ChildCount() > 0);
  BtnBack->SetActive(false);
  ScrollRoot->SetActive(false);
  // The list may have been open during the refill, and the key must not stay bound to a hidden
  // list.
  backKey_.GiveBack();
}

void MultipleRoot::OnBtnMultiple() {
  // BtnBack is active once the list has faded in, and the same button then closes it.
  if (BtnBack->IsActive()) return OnBtnBack();
  FadeIn(ScrollRoot, {this, [this] { BtnBack->SetActive(true); }});
  Scroll->ScrollToStart();
  backKey_.Take({this, &MultipleRoot::OnBtnBack});
}

void MultipleRoot::Close() {
  // The key is held from the tap on, before BtnBack appears, so a list that is still fading in is
  // closed as well.
  if (backKey_.IsHeld()) OnBtnBack();
}

void MultipleRoot::OnBtnBack() {
  backKey_.GiveBack();
  BtnBack->SetActive(false);
  FadeOut(ScrollRoot);
}

}  // namespace velkars
