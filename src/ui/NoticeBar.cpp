/*
 * Shows finished mop-ups in a fixed set of bars, matching list positions to bar positions. The
 * group compares each bar's EventID with the new list, so a bar that still shows the same stage is
 * left alone and doesn't unfold again.
 */
#include "ui/NoticeBar.h"

#include "app/Game.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"

namespace velkars {

REGISTER_COMPONENT(NoticeBarItem);
REGISTER_COMPONENT(NoticeBarGroup);

void NoticeBarItem::Bind(Binder& bind) { BIND(bind, Root, TxtNotice, TxtRound, OnBtnCard); }

void NoticeBarItem::Show(const std::string& eventid) {
  const auto* mopUp = Model().CampaignData()->CampaignMopupDic.Find(eventid);
  const CampaignEvent* event = Model().CampaignData()->GetEvent(eventid);
  // Hiding first also clears EventID, so a bar whose data isn't found stays empty and is tried
  // again at the next update.
  Hide();
  if (!mopUp || !event) return;
  Root->SetActive(true);
  EventID = eventid;
  TxtNotice->SetText(CodeText("MOP05", event->EventName));
  // The mop-up is finished, so its count fills both sides: 5 runs read 5/5.
  TxtRound->SetText(fmt::format("{0}/{0}", (*mopUp)->Count));
  isShown = true;
  Tween::ScaleY(Root, 1, 0.3f);
}

void NoticeBarItem::Hide() {
  Tween::KillAll(Root.Get());
  // Flattened to zero height, from which Show unfolds it.
  Root->SetLocalScale({1, 0, 1});
  Root->SetActive(false);
  isShown = false;
  EventID.clear();
}

void NoticeBarItem::OnBtnCard() { GameManager::Instance->Jump("MAP*" + EventID); }

void NoticeBarGroup::Bind(Binder& bind) { BIND(bind, BarList); }

void NoticeBarGroup::UpdateNoticeBar(const std::vector<std::string>& finishedEvents) {
  // Finished stages beyond the number of bars are not shown, and spare bars are hidden.
  for (size_t index = 0; index < BarList.size(); ++index) {
    NoticeBarItem& bar = *BarList[index];
    if (index >= finishedEvents.size()) {
      bar.Hide();
    } else if (bar.EventID != finishedEvents[index]) {
      bar.Show(finishedEvents[index]);
    }
  }
}

}  // namespace velkars
