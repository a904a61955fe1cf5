/*
 * Runs the guided steps of a tutorial list. StepList opens one step by its index and closes the
 * others; the open StepObject looks its target up again each late frame, frames it and keeps its
 * message off whatever the player should see. A tap closes the step and may open the next, while
 * the remaining StepList methods carry out what a step asks of the battle, the city or another
 * scene. Steps run on unscaled time because a list may stop the game's clock. OverStepList
 * restarts that clock if needed and destroys the list.
 */
#include "story/tutorial/StepList.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/scene/SceneRoot.h"
#include "base/factory/OrderViews.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/MoreCharacter.h"
#include "character/CharacterSceneController.h"
#include "character/remodel/CharacterRemodelController.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/world/TextRenderer.h"
#include "story/help/HelpSlides.h"
#include "story/tutorial/TutorialManager.h"

namespace velkars {
namespace {

constexpr int kScriptedEnemyTag = 10;
constexpr float kSpotMargin = 8, kFieldSpotRadius = 60, kMessageY = 150;
constexpr float kPatienceSeconds = 15;
// The finger and ring reach this far round a target's centre.
constexpr float kHintReach = 110;
constexpr float kMessageMargin = 12, kReplaceSeconds = 0.25f;
// Covering a target is worse than covering any amount of text; a move must gain this much to be made.
constexpr float kClearWeight = 100, kWorthMoving = 1500, kLargestControl = 0.15f;
// A unit counts as twice its square of text.
constexpr int kUnitWeight = 2;

// A node counts as lying within itself.
bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above == &ancestor) return true;
  }
  return false;
}

// The item of a scrolling list that holds the node, if any.
const Node* ListItemOf(const Node* node) {
  // Climbs to the nearest node whose parent is the content of a ScrollView one level further up.
  // In nested lists the innermost item is therefore the one returned.
  for (; node && node->Parent(); node = node->Parent()) {
    const Node* list = node->Parent();
    const ScrollView* scroll = list->Parent() ? list->Parent()->Get<ScrollView>() : nullptr;
    if (scroll && scroll->content.Get() == list) return node;
  }
  return nullptr;
}

// Counts on rectangles that lie apart having an intersection without area.
float Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width * both.height;
}

// The cost is covered area. A 10 by 20 overlap costs 200 on readable things and 20000 on what must
// stay clear. Rectangles that overlap each other are each charged, so listing one twice doubles
// its weight.
float PlaceCost(const Rect& box, std::span<const Rect> keepClear, std::span<const Rect> readable) {
  float cost = 0;
  for (const Rect& each : keepClear) cost += kClearWeight * Overlap(box, each);
  for (const Rect& each : readable) cost += Overlap(box, each);
  return cost;
}

TutorialManager& StepListTutorial() { return *TutorialManager::Instance; }

Ref<BattleScene> Battle() { return BattleScene::Instance; }

// Null while no scene root with a city view is shown, so callers have to test it.
MainCityView* City() {
  const auto* root = GameMediator::Shown<SceneRoot>();
  return root ? root->GetNode()->GetInChildren<MainCityView>() : nullptr;
}

// A "*" stands for any one name, as for the first card of a list whose cards are named by what they show.
bool PathEndsWith(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view name = path.substr(slash + 1);
  if (name != "*" && node.Name() != name) return false;
  return slash == path.npos || (node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash)));
}

// Depth first, so a parent wins over its children and an earlier child over a later one. An
// inactive node rules out its whole subtree, but one that is merely too faint is passed over and
// its children are still searched.
Node* FindShown(Node& node, std::string_view path) {
  if (!node.IsActive()) return nullptr;
  if (PathEndsWith(node, path) && Canvas::OpacityOf(node) > 0.5f) return &node;
  for (Node* child : node.Children()) {
    if (Node* found = FindShown(*child, path)) return found;
  }
  return nullptr;
}

// "plot 3" is the third building, index 2 in the array, and "cell 12" is cell 12 of the ground.
// Any other word means the piece with that tag. Nothing is returned while the city, battle or
// piece isn't there.
std::optional<Vec3> FieldPoint(const std::string& target) {
  const int number = ParseInt(target.substr(target.find(' ') + 1));
  if (target.starts_with("plot")) {
    if (!City()) return std::nullopt;
    return City()->MainCityBuildItemArray.at(number - 1)->GetNode()->Position() + Vec3(0, 0.5f, 0);
  }
  if (!Battle()) return std::nullopt;
  if (target.starts_with("cell")) return Battle()->MyBattleField_Ground->CellPosition(number);
  Ref<Piece> piece = Battle()->FindPiece(number);
  return piece ? std::optional(piece->GetNode()->Position() + Vec3(0, 0.3f, 0)) : std::nullopt;
}

// An animation that loops for as long as its node is shown.
class HintAnim : public Component {
 protected:
  // Unscaled, since BattleWaitStart sets the time scale to 0 and the hint must go on moving. The
  // loop has no end of its own, so OnDisable kills it and each showing starts a new one.
  Tween Start() { return AnimSE = Tween::Sequence(this).Unscaled().Loops(-1); }
  void OnDisable() override { AnimSE.Kill(); }

 private:
  Tween AnimSE;
};

// A ring that grows and fades.
class CircleAnim : public HintAnim {
  void OnEnable() override {
    auto* ring = GetNode()->Require<Image>();
    // The killed loop may have stopped halfway, so scale and colour are set back before the next
    // one.
    GetNode()->SetLocalScale(Vec3(0));
    ring->SetColor({1, 1, 1, 1});
    Start().Append(Tween::Scale(this, 1, 1)).Join(Tween::Fade(ring, 0, 1));
  }
};

// A finger that taps.
class FingerMoveAnim : public HintAnim {
  void OnEnable() override {
    GetNode()->SetAnchoredPosition({1.44f, -20});
    // Half a second up and half a second down end where they began, so the loop has no jump.
    Start()
        .Append(Tween::AnchorPosY(this, 0, 0.5f).Ease(Ease::Linear))
        .Append(Tween::AnchorPosY(this, -20, 0.5f).Ease(Ease::Linear));
  }
};

// Something that slides one way, again and again.
class MoveAnim : public HintAnim {
  void Bind(Binder& bind) override { BIND(bind, StartPost, EndePost); }
  void OnEnable() override {
    GetNode()->SetAnchoredPosition(StartPost);
    Start().Append(Tween::AnchorPos(this, EndePost, 1.5f));
  }

  Vec2 StartPost{0, 0}, EndePost{0, 0};
};

// Has another place on a long screen.
class ChangeScenePost : public Component {
  void Bind(Binder& bind) override { BIND(bind, NormalVT, LongVT); }
  // 2400 by 1080 is 2.22 and takes the long place; 1920 by 1080 is 1.78 and takes the normal one.
  void OnStart() override { GetNode()->SetAnchoredPosition(ScreenAspect() > 1.9f ? LongVT : NormalVT); }

  Vec2 NormalVT{0, 0}, LongVT{0, 0};
};

// Shows the code text that its node is named after.
class GetLanguageText : public Component {
  void OnStart() override {
    const std::string text = ResMgr::GetCodeTxt(GetNode()->Name());
    // No-break spaces keep the text from wrapping between words. When there is no code text, the
    // node keeps what it has.
    if (!text.empty()) GetNode()->Require<Text>()->SetText(Replace(text, " ", "\u00A0"));
  }
};

}  // namespace

float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

// Tries nine heights in three columns and returns the centre of the cheapest place. With the
// area's y from 0 to 800 and a message 100 high, centres run from 62 to 738 in steps of 84.5.
// Along an axis where the message doesn't fit, the area's middle is used instead.
Vec2 PlaceMessage(const Rect& area, Vec2 size, std::span<const Rect> keepClear, std::span<const Rect> readable) {
  const Vec2 low = area.Min() + size / 2.f + kMessageMargin, high = area.Max() - size / 2.f - kMessageMargin;
  constexpr int kRows = 9;
  Vec2 best = {area.Center().x, low.y};
  float bestCost = std::numeric_limits<float>::infinity();
  for (int row = 0; row < kRows; ++row) {
    const float y = high.y < low.y ? area.Center().y : Lerp(low.y, high.y, row / float(kRows - 1));
    for (const float x : {area.Center().x, std::min(low.x, area.Center().x), std::max(high.x, area.Center().x)}) {
      const Rect box{x - size.x / 2, y - size.y / 2, size.x, size.y};
      // A small pull to the bottom middle, so that equal places are chosen the same way each time.
      const float cost = PlaceCost(box, keepClear, readable) + (y - low.y) + std::abs(x - area.Center().x);
      // Strictly less, so that on a tie the place tried first stays: the lower row, and the middle
      // column before the sides.
      if (cost < bestCost) std::tie(best, bestCost) = std::tuple(Vec2(x, y), cost);
    }
  }
  return best;
}

void StepObject::Bind(Binder& bind) {
  BIND(bind, StepButton, Spot, Hint, Message, Finger, Index, Target, ShowOnly, Next, Scene_Match, OnTapped,
       PressTarget);
}

void StepObject::OpenStep(float WaitTime) {
  isReady_ = false;
  // Forgotten so that the first placement is free, not held to where the message stood when the
  // step was last open.
  messagePlace_.reset();
  secondsLost_ = 0;
  StepListTutorial().EventMask->SetActive(true);
  StepButton->SetActive(false);
  StepListTutorial().ChangeCanvasMathc(Scene_Match == -1 ? StepListTutorial().CurScenehWidthOrHeight : Scene_Match);
  SetVisible(true);
  // Also drops the callback of a CloseStep under way, which would hide the step again after it was
  // reopened.
  fade_.Kill();
  // The step is ready only when the fade is done; until then its button stays off and OnLateFrame
  // places the message anew each frame.
  fade_ = Tween::Fade(GetNode()->Require<CanvasGroup>(), 1, 0.5f).Delay(WaitTime).Unscaled().OnComplete(this, [this] {
    isReady_ = true;
  });
}

void StepObject::CloseStep(bool isQuick) {
  isReady_ = false;
  StepButton->SetActive(false);
  fade_.Kill();
  fade_ = Tween::Fade(GetNode()->Require<CanvasGroup>(), 0, 0.3f).Unscaled().OnComplete(this, [this] {
    SetVisible(false);
  });
  // A quick close jumps to the end of the fade.
  if (isQuick) fade_.Complete();
}

// The shown scene is searched before the GameManager's own tree, so a match in the scene wins.
Node* StepObject::FindControl() const {
  const auto* root = GameMediator::Shown<SceneRoot>();
  if (root) {
    for (Node* top : root->GetNode()->GetScene()->Roots()) {
      if (Node* found = FindShown(*top, Target)) return found;
    }
  }
  return FindShown(*GameManager::Instance->GetNode(), Target);
}

std::optional<Rect> StepObject::TargetRect() const {
  // A space marks a target on the field, such as "cell 12"; a path to a control must therefore
  // contain none.
  if (!Contains(Target, " ")) {
    const Node* control = FindControl();
    return control ? std::optional(Canvas::ScreenRect(*control)) : std::nullopt;
  }
  const std::optional<Vec3> point = FieldPoint(Target);
  if (!point) return std::nullopt;
  const Vec2 centre(Camera::Main()->WorldToScreenPoint(*point));
  // The radius is in canvas units and the result in screen pixels: at a scale of 1.5 the square is
  // 180 pixels wide.
  const float radius = kFieldSpotRadius * Canvas::RootOf(*GetNode())->ScaleFactor();
  return Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

void StepObject::Frame(const Rect& screenRect) {
  const Vec2 low = Canvas::ScreenToLocal(*GetNode(), screenRect.Min()).value_or(Vec2(0));
  const Vec2 high = Canvas::ScreenToLocal(*GetNode(), screenRect.Max()).value_or(Vec2(0));
  const Vec2 centre = (low + high) / 2.f;
  Spot->SetAnchoredPosition(centre);
  // The spot is 8 wider than the target on each side, while the button below takes the target's
  // exact size.
  Spot->SetSize(high - low + 2 * kSpotMargin);
  Hint->SetAnchoredPosition(centre);
  // A centre below -2 * 150 + 60 = -240 gets the finger turned half round.
  Finger->SetLocalEuler({0, 0, centre.y < -2 * kMessageY + 60 ? 180 : 0});
  // A step that only shows its target keeps the full-size button that OnLateFrame gives it.
  if (ShowOnly) return;
  StepButton->SetAnchoredPosition(centre);
  StepButton->SetSize(high - low);
}

// Gathers what is on screen into two groups, what must stay clear and what is better left
// readable, and lets PlaceMessage weigh them. Everything is first brought into this node's own
// coordinates, the ones in which the message is placed.
void StepObject::PlaceMessageClear(const std::optional<Rect>& target) {
  const auto local = [this](const Rect& screen) {
    const Vec2 a = Canvas::ScreenToLocal(*GetNode(), screen.Min()).value_or(Vec2(0));
    const Vec2 b = Canvas::ScreenToLocal(*GetNode(), screen.Max()).value_or(Vec2(0));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  };
  const Rect area = GetNode()->LocalRect();
  std::vector<Rect> keepClear, readable;
  if (target) {
    const Rect spot = local(*target);
    keepClear.push_back(
        {spot.x - kSpotMargin, spot.y - kSpotMargin, spot.width + 2 * kSpotMargin, spot.height + 2 * kSpotMargin});
    keepClear.push_back({spot.Center().x - kHintReach, spot.Center().y - kHintReach, 2 * kHintReach, 2 * kHintReach});
  }
  const Node* item = target && !Contains(Target, " ") ? ListItemOf(FindControl()) : nullptr;
  const Node* guide = StepListTutorial().GetNode();
  // The guide's own nodes are left out, or the message would try to get out of the way of its own
  // text.
  const auto isShown = [guide](const Component& each) {
    const Node& node = *each.GetNode();
    return each.IsActiveAndEnabled() && !IsWithin(node, *guide) && Canvas::RootOf(node) &&
           Canvas::OpacityOf(node) > 0.5f;
  };
  // This runs every frame while a step opens, so each root's tree is walked once for the three kinds looked for.
  std::vector<std::vector<Component*>> trees;
  for (Node* root : Scenes::AllRoots()) trees.push_back(root->ComponentsInChildren(Search::Active));
  for (const std::vector<Component*>& tree : trees) {
    for (Component* component : tree) {
      const Text* text = ComponentAs<Text>(component);
      if (!text || text->GetText().empty() || !isShown(*text)) continue;
      // What the target's own list item says, as a quest's title beside its button, is kept clear as the target is.
      (item && IsWithin(*text->GetNode(), *item) ? keepClear : readable)
          .push_back(local(Canvas::ScreenRect(*text->GetNode())));
    }
    for (Component* component : tree) {
      const Selectable* control = ComponentAs<Selectable>(component);
      if (!control || !isShown(*control)) continue;
      // In an area of 1920 by 1080 the limit is 311040, so a control of 600 by 600 is passed over.
      const Rect box = local(Canvas::ScreenRect(*control->GetNode()));
      // A control as large as a view is a surface to drag or tap, not something to read.
      if (box.width * box.height > kLargestControl * area.width * area.height) continue;
      readable.push_back(box);
    }
  }
  // Names written in the world, such as a map's places.
  if (const Camera* camera = Camera::Main()) {
    for (const std::vector<Component*>& tree : trees) {
      for (Component* component : tree) {
        TextRenderer* text = ComponentAs<TextRenderer>(component);
        if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const Rect bounds = text->LocalBounds();
        const Mat4& world = text->GetNode()->WorldMatrix();
        const auto onScreen = [&](Vec2 corner) {
          return Vec2(camera->WorldToScreenPoint(Vec3(world * glm::vec4(corner, 0, 1))));
        };
        // Projection may swap the order of the corners, hence the min and max.
        const Vec2 a = onScreen(bounds.Min()), b = onScreen(bounds.Max());
        readable.push_back(local(Rect::FromCorners(glm::min(a, b), glm::max(a, b))));
      }
    }
  }
  // The units on the field are what most battle steps speak of.
  if (Battle() && Camera::Main()) {
    const float radius = kFieldSpotRadius * Canvas::RootOf(*GetNode())->ScaleFactor();
    for (const Piece* piece : Battle()->ActivePieces()) {
      const Vec2 centre(Camera::Main()->WorldToScreenPoint(piece->GetNode()->Position() + Vec3(0, 0.3f, 0)));
      // The same square goes in twice, which doubles its cost without PlaceCost knowing about
      // units.
      readable.insert(readable.end(), kUnitWeight,
                      local({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}));
    }
  }
  const Vec2 place = PlaceMessage(area, Message->Size(), keepClear, readable);
  const auto costAt = [&](Vec2 centre) {
    const Vec2 size = Message->Size();
    return PlaceCost({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, keepClear, readable);
  };
  // Moves only for a clear gain, so the message doesn't hop about as things shift beneath it. If
  // the old place costs 2000 and the best 600, it stays; at 2200 it moves. The pull to the bottom
  // isn't part of this comparison.
  if (!messagePlace_ || costAt(*messagePlace_) - costAt(place) > kWorthMoving) messagePlace_ = place;
  Message->SetAnchoredPosition(*messagePlace_);
}

void StepObject::OnLateFrame() {
  std::optional<Rect> rect = Target.empty() ? std::nullopt : TargetRect();
  // A target whose centre is off the screen counts as not found, for the frame, the button and the
  // wait below alike.
  if (rect && !Rect::FromCorners({0, 0}, Screen::Size()).Contains(rect->Center())) rect.reset();
  const bool takesAnyTap = Target.empty() || ShowOnly;
  secondsToPlace_ -= Time::UnscaledDelta();
  // Every frame until the step is ready, then four times a second, because the search walks all
  // the scenes.
  if (secondsToPlace_ <= 0 || !isReady_) {
    secondsToPlace_ = kReplaceSeconds;
    PlaceMessageClear(rect);
  }
  if (rect) Frame(*rect);
  if (!rect) Spot->SetSize({0, 0});
  // When any tap will do, the button covers the whole node instead of the target.
  if (takesAnyTap) StepButton->SetSize(GetNode()->LocalRect().Size());
  Hint->SetActive(rect && !ShowOnly);
  const bool isBusy = GameManager::Instance->IsBtweenScene || !NotificationHandler::HandlingNotification().empty();
  StepButton->SetActive(isReady_ && !isBusy && (rect || takesAnyTap));
  // A control that never comes must not leave the player behind the mask.
  secondsLost_ = rect || takesAnyTap || isBusy ? 0 : secondsLost_ + Time::UnscaledDelta();
  // Kept last, because OtherOver destroys the list that holds this step.
  if (secondsLost_ > kPatienceSeconds) GetNode()->GetInParents<StepList>()->OtherOver();
}

void StepObject::OnTapped() {
  // Closed before Next is opened, so a step that leads to itself ends up open. The 0.3 second
  // delay lets this fade finish before the next begins. A negative Next opens nothing.
  CloseStep(false);
  if (Next >= 0) GetNode()->GetInParents<StepList>()->Open(Next, 0.3f);
}

void StepObject::PressTarget() {
  // Looks the control up again at the moment of the press; if it has gone, nothing happens.
  Node* control = Target.empty() || ShowOnly ? nullptr : FindControl();
  if (auto* pressed = control ? control->GetInChildren<Selectable>() : nullptr) pressed->OnSubmit();
}

void StepList::Bind(Binder& bind) {
  BIND(bind, OverStepList, TutorialOver, CloseChouKaWindows, OtherOver, ShowPPT, MapJuZhong, BattleWaitStart,
       BattleWaitOver);
  BIND(bind, BattleSetEventMask, BattleMovePiece, BattleNextSelect, BattleChangeView, QuitBattlePlayerMode);
  BIND(bind, BattleStartBattle, QuitBattleMoreInfo, OpneMoreInfo, SelectBuild, BattleSelectPiece, GaiXingQieHuan,
       DingDan_QueRen);
}

// Every child is compared by Index, not by its order. An index that no step has just closes those
// still visible.
void StepList::Open(int index, float delay) {
  for (Node* child : GetNode()->Children()) {
    auto* step = child->Require<StepObject>();
    if (step->Index == index) {
      step->OpenStep(delay);
    } else if (step->IsVisible()) {
      step->CloseStep(false);
    }
  }
}

void StepList::OverStepList(bool isClose) {
  // Without this the time scale would stay at 0 after the list is gone. A list that never stopped
  // time leaves the scale alone.
  if (hasStoppedTime_) BattleWaitOver();
  if (isClose) TutorialManager::SetInTutorial(false);
  // When another list is to follow, isClose is false: the mask stays up and the game still counts
  // as in the tutorial.
  StepListTutorial().EventMask->SetActive(!isClose);
  StepListTutorial().CurStepList = nullptr;
  SetVisible(false);
  GetNode()->Destroy();
}

void StepList::TutorialOver() { StepListTutorial().Over(); }

void StepList::CloseChouKaWindows() { Hooks().TutorialDrawExplanation(false); }

void StepList::OtherOver() {
  // Goes first, so that CurStepList is already empty when the manager finishes.
  OverStepList(true);
  StepListTutorial().Finish();
}

void StepList::ShowPPT(std::string PPT_Name) {
  // The name is captured by value because the call returns long before the slides open.
  After(0.5f, [this, PPT_Name] {
    HelpSlides::ShowPPT(PPT_Name);
    OtherOver();
  });
}

void StepList::MapJuZhong() { SendNotification("MapJuZhong"); }

void StepList::BattleWaitStart() {
  hasStoppedTime_ = true;
  Time::SetScale(0);
}

void StepList::BattleWaitOver() {
  hasStoppedTime_ = false;
  // Sets normal speed, not the scale that was in force before the stop.
  Time::SetScale(1);
}

void StepList::BattleSetEventMask(bool isActive) { StepListTutorial().EventMask->SetActive(isActive); }

void StepList::BattleMovePiece(int MoveIndex) {
  // Without a battle or a selected piece there is nothing to move, and the call does nothing.
  if (Battle() && Battle()->MyPlayerController->CurSelectPiece()) {
    Battle()->MyPlayerController->MoveCurPiece(MoveIndex, false);
  }
}

void StepList::BattleNextSelect() {
  if (Battle()) Battle()->MyPlayerController->SelectNext();
}

void StepList::BattleSelectPiece(int tag) {
  if (Ref<Piece> piece = Battle() ? Battle()->FindPiece(tag) : nullptr)
    Battle()->MyPlayerController->SelectPiece(piece.Get(), false);
}

void StepList::BattleChangeView(int mode) {
  if (Battle()) Battle()->ChangeSceneMode(mode, 0.5f);
}

void StepList::QuitBattlePlayerMode() {
  if (Battle()) Battle()->MyPlayerController->CanclePiece();
}

void StepList::BattleStartBattle() {
  if (Battle()) Battle()->MyPlayerController->OverStart(true);
}

void StepList::QuitBattleMoreInfo() {
  if (Battle()) Battle()->MyCharacterMore->Close();
}

void StepList::OpneMoreInfo() {
  // The enemy is found by its fixed tag; once it has left the field, no panel opens.
  if (Ref<Piece> enemy = Battle() ? Battle()->FindPiece(kScriptedEnemyTag) : nullptr) {
    Battle()->MyCharacterMore->ShowSkillInfo(enemy.Get());
  }
}

void StepList::SelectBuild(int Type) {
  if (City()) City()->OnBtnBuildItemClick(Type);
}

void StepList::GaiXingQieHuan() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  auto* remodel = root ? root->FindPanel<CharacterRemodelController>(CharacterRemodelController::kName) : nullptr;
  // A doll without a remodel has no second card to switch to.
  if (remodel && remodel->ListRemodelCard().size() > 1) remodel->ListRemodelCard()[1]->OnBtnRemodelClick();
}

void StepList::DingDan_QueRen() {
  OrderSceneController* scene = GameMediator::Shown<OrderSceneController>();
  // Acts on the first order box, and does nothing if the order scene or that box isn't there.
  if (Ref<OrderBoxItem> box = scene ? scene->OrderView()->Box(0) : nullptr) box->SlideTo(1);
}

REGISTER_COMPONENT(CircleAnim);
REGISTER_COMPONENT(FingerMoveAnim);
REGISTER_COMPONENT(MoveAnim);
REGISTER_COMPONENT(ChangeScenePost);
REGISTER_COMPONENT(GetLanguageText);
REGISTER_COMPONENT(StepObject);
REGISTER_COMPONENT(StepList);

}  // namespace velkars
