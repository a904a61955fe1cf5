/*
 * Shows a unit's stack as a crowd of cloned figures and plays its losses. PreStack must be set
 * before InitQcard, which builds the crowd, and nowStack before ReTrf, which compares the smaller
 * formation with the figures in the list. Each figure flips its own frames on fixed steps.
 */
#include "ui/dolls/QCardController.h"

#include "app/Game.h"
#include "engine/scene/Time.h"
#include "ui/dolls/FigureFormation.h"

namespace velkars {
namespace {

constexpr int kIdleFrame = 1, kLostFrame = 3;

}  // namespace

REGISTER_COMPONENT(QCard);
REGISTER_COMPONENT(QCardController);

void QCard::Bind(Binder& bind) { BIND(bind, imgQ); }

void QCard::getSptQ(const std::string& skinId) {
  arrSptQ = ResMgr::GetAnimTextue(skinId);
  imgQ->SetSprite(arrSptQ[0]);
}

void QCard::DieAnim(Callback<> done) {
  isDie = true;
  Tween::Fade(imgQ, 0, 0.5f).Delay(0.5f).OnComplete(done);
}

// Flips about every half second between frame 0 and a second one, which DieAnim switches from 1 to
// 3.
void QCard::OnFixedStep() {
  curTime += Time::Delta();
  if (curTime <= 0.5f) return;
  curTime = 0;
  const int second = isDie ? kLostFrame : kIdleFrame;
  curIndex = curIndex == 0 ? second : 0;
  imgQ->SetSprite(arrSptQ[curIndex]);
}

void QCardController::Bind(Binder& bind) { BIND(bind, objQ, trfDieQ); }

void QCardController::InitQcard(const std::string& skinId) {
  for (const Ref<QCard>& figure : std::exchange(listQ, {})) figure->DestroyNode();
  for (const Vec2& place : FigureFormation(PreStack)) {
    QCard* figure = Clone(objQ, this);
    figure->SetVisible(true);
    figure->getSptQ(skinId);
    figure->GetNode()->SetAnchoredPosition(place);
    listQ.push_back(figure);
  }
}

void QCardController::ReTrf() {
  const std::vector<Vec2>& places = FigureFormation(nowStack);
  if (places.size() >= listQ.size()) return;
  // The front of the list is lost: with 10 figures and 7 places, figures 0 to 2 fade and figure 3
  // moves to place 0.
  const std::size_t lost = listQ.size() - places.size();
  for (std::size_t index = 0; index < listQ.size(); ++index) {
    const Ref<QCard> figure = listQ[index];
    if (index < lost) {
      figure->DieAnim(Owned([this, figure] { figure->GetNode()->SetParent(trfDieQ, Keep::World); }));
    } else {
      Tween::AnchorPos(figure, places[index - lost], 0.5f).Delay(0.5f);
    }
  }
}

}  // namespace velkars
