/*
 * Plays the passage from the previous stage's map to the new one and then hands the run back to
 * the act panel. OpenView sets the pictures and their starting poses, DoTransition animates from
 * there, and CloseView fades out and resumes the run. OpenView therefore has to come first, with
 * the run's stage number already advanced.
 */
#include "bossrush/act/BossRushMapTransitionWin.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

BossRushDetailRoot* TransitionRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

}  // namespace

REGISTER_COMPONENT(BossRushMapTransitionWin);

void BossRushMapTransitionWin::Bind(Binder& bind) {
  BIND(bind, Root, TitleRoot, RootCG, TitleCG, BG, ImgNew, ImgOld, ImgTitle, BtnClose, CloseView);
}

void BossRushMapTransitionWin::OpenView() {
  RootCG->SetAlpha(0);
  // Stays locked until the title has finished unfolding, so the view cannot be closed halfway by
  // the button.
  BtnClose->SetInteractable(false);
  Root->SetActive(true);
  const BossRushDataProxy& run = *Model().BossRushData();
  const int stage = run.StageNum, configured = static_cast<int>(run.StageConfigDic.size());
  std::string next, last, title;
  // Past the configured stages the themes come from the run itself. With five configured, stage 3
  // takes entries 3 and 2, stage 6 takes the current theme and entry 5, and stage 7 takes the
  // current theme and LastThemeid.
  if (stage > configured) {
    next = run.GetCurrentThemeid();
    title = "Title_" + next;
    last = stage > configured + 1 ? run.LastThemeid : run.StageConfigDic.at(stage - 1)->ThemeId;
  } else {
    next = run.StageConfigDic.at(stage)->ThemeId;
    last = run.StageConfigDic.at(stage - 1)->ThemeId;
    title = fmt::format("Title_{}", stage);
  }
  ImgTitle->SetSprite(BossRushSprite(title));
  TitleCG->SetAlpha(0);
  // The title starts 500 units to the right and flattened to no height, ready to slide in and
  // unfold.
  TitleRoot->SetLocalPosition({500, 0, 0});
  TitleRoot->SetLocalScale({1, 0, 1});
  ImgNew->SetSprite(BossRushSprite("Map_" + next));
  ImgOld->SetSprite(BossRushSprite("Map_" + last));
  for (const Ref<Image>& map : {ImgNew, ImgOld}) map->SetColor(Color(1, 1, 1, 0));
  ImgNew->GetNode()->SetLocalScale(0.45f);
  ImgNew->GetNode()->SetLocalPosition({0, 200, 0});
  ImgOld->GetNode()->SetLocalScale(0.35f);
  ImgOld->GetNode()->SetLocalPosition({0, 0, 0});
}

void BossRushMapTransitionWin::DoTransition() {
  if (seq) seq.Complete();
  Node* older = ImgOld->GetNode();
  Node* newer = ImgNew->GetNode();
  // The window fades in until 0.8 s and the old map until 1.1. By 1.4 the old map has darkened,
  // shrunk and dropped while the new one settles in the middle. The title follows until 1.8, when
  // the button unlocks.
  seq = Tween::Sequence(this)
            .Insert(0, Tween::Fade(RootCG, 1, 0.8f))
            .Insert(0.8f, Tween::Fade(ImgOld, 1, 0.3f))
            .Insert(1.1f, Tween::Tint(ImgOld, Color(0.4f, 0.4f, 0.4f, 1), 0.3f))
            .Insert(1.1f, Tween::Scale(older, 0.26f, 0.3f))
            .Insert(1.1f, Tween::LocalMoveY(older, -200, 0.3f))
            .Insert(1.1f, Tween::Fade(ImgNew, 1, 0.3f))
            .Insert(1.1f, Tween::LocalMoveY(newer, 0, 0.3f))
            .Insert(1.1f, Tween::Scale(newer, 0.35f, 0.3f))
            .Insert(1.4f, Tween::LocalMoveX(TitleRoot, 0, 0.4f))
            .Insert(1.4f, Tween::Fade(TitleCG, 1, 0.4f))
            .Insert(1.4f,
                    Tween::ScaleY(TitleRoot, 1, 0.4f).OnComplete(this, [this] { BtnClose->SetInteractable(true); }));
}

void BossRushMapTransitionWin::CloseView() {
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    Root->SetActive(false);
    // The top bar comes back before the root is checked, so it returns even if the detail view is
    // gone by then.
    TopBarManager::Instance().ShowTopBar();
    BossRushDetailRoot* root = TransitionRoot();
    if (!root) return;
    // The new stage's data is loaded into the panel before CheckStatus decides how the run goes
    // on.
    root->ActPanel->LoadData();
    root->EndBlurEffect();
    root->ActPanel->CheckStatus();
  });
}

}  // namespace velkars
