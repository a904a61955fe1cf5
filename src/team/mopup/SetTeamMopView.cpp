/*
 * Shows the mop-up being prepared for the active stage and lets the player change its team and
 * number of runs. Both are kept in one MopupPlan, which the doll selection edits as well, and
 * nothing is sent to the server until the start button is pressed. After a change, SetCountInfo
 * redraws what depends on the team or the count: power, time, oil and the look of the buttons.
 */
#include "team/mopup/SetTeamMopView.h"

#include "app/Currency.h"
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Theme.h"
#include "model/campaign/CampaignEvent.h"
#include "model/player/PlayerDataProxy.h"
#include "team/SetTeamSceneController.h"
#include "team/slots/SelectCharView.h"
#include "ui/input/RepeatPressEventTrigger.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/Entrance.h"
#include "ui/team/SetTeamBox.h"
#include "ui/team/TeamRows.h"

namespace velkars {

namespace {

// These buttons stay pressable, so that they can explain themselves.
void ShowAsUsable(const Ref<Button>& button, bool isUsable) {
  button->GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(isUsable ? 1 : 0.4f);
}

// The doll selection of the mop-up team, which asks nothing of the server.
class SetTeamMopSelectCharView : public SelectCharView {
 public:
  void Bind(Binder& bind) override {
    SelectCharView::Bind(bind);
    BIND(bind, Power);
  }

 private:
  // None while the scene is not shown.
  static Lineup* WillTeam() {
    auto* root = GameMediator::Shown<SetTeamSceneController>();
    // Points into the plan held by the mop-up panel, so the selection changes the same lineup that
    // the panel draws and later sends.
    return root ? &root->Panel<SetTeamMopView>("SetTeamMopView")->Plan().willTeam : nullptr;
  }

  void ShowKeptTeam() override {
    const Lineup* team = WillTeam();
    if (!team) return;
    Rows->Show(*team);
    Power->Show(*team);
  }

  void Keep(const Lineup& lineup) override {
    Lineup* team = WillTeam();
    if (!team) return;
    *team = lineup;
    // No server reply follows that would trigger a redraw, unlike when a saved team is edited, so
    // the selection is drawn again here.
    ShowTeam();
  }

  Ref<MopupPower> Power;
};

}  // namespace

REGISTER_COMPONENT(MopupPower);
REGISTER_COMPONENT(SetTeamMopSelectCharView);
REGISTER_COMPONENT(SetTeamMopView);

void MopupPower::Bind(Binder& bind) { BIND(bind, TextCurrMop, TextNeedMop, TrfNotFull); }

// Reaching the needed power exactly is enough, in line with RefusalText: 500 of 500 shows as good,
// 499 as bad and not full.
void MopupPower::Show(const Lineup& team) {
  const int power = team.ReformDegree(), needed = ActiveEvent().RecommendDegree;
  TextCurrMop->SetNumber(power);
  TextCurrMop->SetColor(Theme::GetColor(power < needed ? "bad" : "good"));
  TextNeedMop->SetText("/" + AmountText(needed));
  TrfNotFull->SetActive(power < needed);
}

void SetTeamMopView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Rows, Power, RootBg, RectLeftTitle, RectRight, DownRoot, TextMapName, TextResCount, TextCurrMopCount,
       TextTime, TextHasTeamCount, TextHasDayMopCount, ImageMapIcon, ImageResIcon, BtnAdd, BtnSub, BtnGo,
       OnBtnAutoClick, OnBtnAddClick, OnBtnSubClick, OnBtnGoClick);
}

void SetTeamMopView::OnWake() {
  Rows->Tapped.Connect(this, &SetTeamMopView::OnBoxTapped);
  Rows->Changed.Connect(this, [this] {
    // The plan has to take over the members first, because SetCountInfo reads the team from the
    // plan and not from the rows.
    Plan().willTeam = Rows->Members();
    SetCountInfo();
  });
}

// Made on the first call and kept afterwards, so the chosen team and count survive a visit to the
// doll selection. The limits inside it stay those of that first call.
MopupPlan& SetTeamMopView::Plan() { return plan_ ? *plan_ : plan_.emplace(ActiveEvent()); }

void SetTeamMopView::OpenTwieen() {
  Entrance entrance(*this);
  Rows->Show(Plan().willTeam);
  ShowStage();
  SetCountInfo();
  entrance.Fade(RootBg, 0).Slide(RectLeftTitle, 0.3f, {0, 114}).Fade(Rows, 0.3f);
  entrance.Slide(RectRight, 0.65f, {-77, 0}).Fade(DownRoot, 0.65f);
  Rows->AddTo(entrance);
}

void SetTeamMopView::OnPanelClose() {
  SetVisible(false);
  isClosing = false;
}

void SetTeamMopView::ShowStage() {
  const MopupPlan& plan = Plan();
  TextMapName->SetText(plan.Stage.EventName);
  ImageMapIcon->SetSprite(ResMgr::GetIcon("Camp_Preview_" + plan.Stage.LandEsid));
  ImageResIcon->SetSprite(ResMgr::GetIcon(CurrencyCounterIcon(Currency::Oil)));
  // Shows the teams in use, not the free ones: with 1 of 3 free it reads 2/3.
  TextHasTeamCount->SetText(fmt::format("{}/{}", plan.AllTeams - plan.FreeTeams, plan.AllTeams));
  // The day's number turns red when not a single run is possible, which is when LeastCount is 0.
  TextHasDayMopCount->SetText(plan.LeastCount() == 0
                                  ? fmt::format("<color=#FF0000FF>{}</color>/{}", plan.DayMopCount, plan.DayLimit)
                                  : fmt::format("{}/{}", plan.DayMopCount, plan.DayLimit));
}

void SetTeamMopView::SetCountInfo() {
  const MopupPlan& plan = Plan();
  // Grows with the runs: 3 runs of 600 seconds make 1800. At a count of 0 it is 0.
  const int seconds = plan.CurrMopCount * plan.Stage.Costtime;
  Power->Show(plan.willTeam);
  TextCurrMopCount->SetNumber(plan.CurrMopCount);
  TextTime->SetText(FormatDuration(seconds));
  TextResCount->SetNumber(plan.OilCost());
  TextResCount->SetColor(Theme::GetColor(Model().PlayerData()->OilCount < plan.OilCost() ? "bad" : "text"));
  ShowAsUsable(BtnAdd, plan.CurrMopCount < plan.MostCount());
  ShowAsUsable(BtnSub, plan.CurrMopCount > plan.LeastCount());
  // Dimmed for the same reasons for which a press is refused, as both ask RefusalText.
  ShowAsUsable(BtnGo, plan.RefusalText().empty());
}

void SetTeamMopView::OnBoxTapped(SetTeamBox& box) {
  // Only an open box or one with a member leads to the doll selection.
  if (box.CurrState != SetTeamBox::State::Open && box.CurrState != SetTeamBox::State::Member) return;
  SetTeamSceneController* root = GameMediator::Shown<SetTeamSceneController>();
  if (!root) return;
  SetVisible(false);
  root->LoadPanel("SetTeamMopSelectCharView", {box.BoxType, box.Index});
}

void SetTeamMopView::OnBtnAutoClick() {
  if (Rows->IsDele) return;
  // Choosing the team automatically also starts the count over, at 1, or at 0 when no run is
  // possible.
  Plan().CurrMopCount = Plan().LeastCount();
  Rows->Replace(Plan().GetAutoTeam());
}

void SetTeamMopView::OnBtnAddClick() {
  if (const std::string limit = Plan().LimitText(); !limit.empty()) {
    // The button repeats while it is held. Without the stop, the toast would be raised again at
    // each repeat once the limit is reached.
    BtnAdd->GetNode()->Require<RepeatPressEventTrigger>()->Stop();
    return Toast(limit);
  }
  ++Plan().CurrMopCount;
  SetCountInfo();
}

void SetTeamMopView::OnBtnSubClick() {
  // Going below the least changes nothing: 2 becomes 1, 1 stays 1, and a plan without possible
  // runs stays at 0.
  Plan().CurrMopCount = std::max(Plan().CurrMopCount - 1, Plan().LeastCount());
  SetCountInfo();
}

void SetTeamMopView::OnBtnGoClick() {
  if (Rows->IsDele) return;
  // Asked again at the press, since the button can be pressed while dimmed and the player's oil
  // may have changed since it was drawn.
  if (const std::string refusal = Plan().RefusalText(); !refusal.empty()) return Toast(refusal);
  CVPlayer::Instance->PlayLaunch();
  // The panel stays open for now; the mediator steps back when the reply comes.
  NotificationHandler::Send("StartCampaignMopup", {Plan().willTeam.ToTeam(1), ActiveEventId(), Plan().CurrMopCount});
}

}  // namespace velkars
