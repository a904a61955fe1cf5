/*
 * Drives the bar shown over a roguelike run: a mode picks the title, buttons and visible resources
 * from a fixed table, and the caller's callback becomes the back action. Init has to come first,
 * since it splits the titles and parks the bar out of place until ShowUI slides it in. UpdateUI
 * compares the run's amounts with CurRes, the values shown last, and floats a number for a
 * difference. Those numbers are pooled nodes that leave their pool while they play and then return
 * to it. RunBack stops a second back click until SetTopBar or ShowUI clears it.
 */
#include "roguelike/hud/RoguelikeTopBar.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/room/RoguelikeItemPanels.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_TopBar_ChangeEffect);
REGISTER_COMPONENT(Roguelike_TopBar);

namespace {

// Titles are found by position, so their order must match ModeRow::title, which runs from 0 to 16.
constexpr char kTitles[] =
    "空艇远征,编队,目录菜单,DOLLS选择,格纳库,DOLLS详情,事件,战斗事件,区域详情,建筑列表,规划路线,订单工厂,"
    "基地建设,战术指令,结算信息,仓库,战略部署";

// What each mode from Main to SelectJob shows: its title, whether its back button works, its help and resources.
struct ModeRow {
  // An index into SceneName, not the mode's own number, so that modes can share a title: Event,
  // EventOther and SelectJob use 6.
  int title;
  bool back;
  bool help;
  bool resources;
};
// Row 0 belongs to Main and the rows follow the enum, so a mode added there needs its row at the
// same place. RoomBox is 12 in the enum and Main is 2, which gives row 10 and title 8.
constexpr ModeRow kModes[] = {
    {0, true, true, true},   {1, true, false, true},  {2, true, false, true},  {3, true, false, false},
    {4, true, false, false}, {5, true, false, true},  {6, true, false, true},  {6, true, false, true},
    {7, true, false, true},  {7, true, false, true},  {8, true, false, true},  {9, true, false, true},
    {10, true, false, true}, {11, true, false, true}, {12, true, false, true}, {13, true, false, true},
    {14, true, false, true}, {15, true, false, true}, {16, true, false, true}, {6, false, false, true},
};

const RoguelikeMap* ShownRun() { return RogueMapControl::ShownMap(); }

// The amounts in slot order: parts, building material, victory, railway, command material.
std::array<int, Roguelike_TopBar::kSlots> Amounts(const RoguelikeMap& map) {
  // CurRes, the icons, the texts and the change pools share this order, and UpdateUI counts on
  // victory being at index 2.
  return {map.Part, map.BuildingMaterial, map.Victory, map.Railway, map.CmdMaterial};
}

}  // namespace

void Roguelike_TopBar_ChangeEffect::SetData(float StartTime, int Count) {
  // On the first call the node still lies in its pool, so the parent found now is the one to
  // return to.
  if (!Buffer) {
    Buffer = GetNode()->Parent();
    MyText = GetNode()->GetInChildren<Text>(Search::All);
  }
  // The number plays beside its pool, because Init deactivates the pool and a child of it would
  // stay hidden. The position is set after the move, so that it counts from the new parent.
  GetNode()->SetParent(Buffer->Parent());
  MyText->SetText(Count > 0 ? fmt::format("+{}", Count) : std::to_string(Count));
  MyText->SetColor(Count > 0 ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
  GetNode()->SetAnchoredPosition(Vec2(22, 0));
  auto* group = GetNode()->GetOrAdd<CanvasGroup>();
  group->SetAlpha(0);
  Anim_Update.Kill();
  // With a StartTime of 0.05 the number has risen and faded in at 0.30, starts to fade at 0.80 and
  // goes back to its pool at 1.05.
  Anim_Update = Tween::Sequence(this)
                    .Insert(StartTime, Tween::AnchorPosY(GetNode(), 23, 0.25f))
                    .Insert(StartTime, Tween::Fade(group, 1, 0.25f))
                    .Insert(StartTime + 0.75f, Tween::Fade(group, 0, 0.25f))
                    .AppendCallback(this, [this] { GetNode()->SetParent(Buffer.Get()); });
}

void Roguelike_TopBar::Bind(Binder& bind) {
  BIND(bind, Root_Top, MainMode, OtherMode, ButtonHelp, BackButton, ButtonImage, CurName, Button_GetBox, GetBox_Effect,
       GetButtonSprite, ResList, TopRes_image, TopRes_Text, Buffer_Change, ShowResInfo, FunctionClick, ShowGetBox,
       ShowHelp);
}

void Roguelike_TopBar::Init() {
  const float inset = RoguelikeUIControl::SceneIndentation;
  Root_Top->SetOffsets(Vec2(inset, -100), Vec2(-inset, 0));
  // Parks the bar 100 units from its resting place; ShowUI brings it back to 0.
  Root_Top->SetAnchoredPosition(Root_Top->AnchoredPosition() + Vec2(0, 100));
  const RogueRes* res = RogueMapControl::Instance ? RogueMapControl::Instance->ResRoot.Get() : nullptr;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (res && slot < static_cast<int>(res->Icon_Base.size())) {
      TopRes_image[slot]->SetSprite(res->Icon_Base[slot]);
      TopRes_image[slot]->SetNativeSize();
    }
    Buffer_Change[slot]->SetActive(false);
  }
  // The operator's table may separate the titles with the ideographic comma.
  std::string titles = ResMgr::GetCodeTxt("provak_RLM_10", kTitles);
  // The ideographic comma takes three bytes in UTF-8, hence the 3; a plain comma of one byte
  // replaces it.
  for (size_t at = 0; (at = titles.find("、", at)) != std::string::npos;) titles.replace(at, 3, ",");
  SceneName = SplitList(titles, ',');
  CurMode = RogueLikeTopBar::Init;
  // A pulse of two seconds, alpha 1 to 0.3 and back, built once and left paused until UpdateUI
  // finds the boss passed.
  if (!Anim_OverTip) {
    GetBox_Effect->SetColor(Color(1, 1, 1, 1));
    Anim_OverTip = Tween::Sequence(this)
                       .Append(Tween::Fade(GetBox_Effect, 0.3f, 1))
                       .Append(Tween::Fade(GetBox_Effect, 1, 1))
                       .Loops(-1)
                       .Pause();
  }
}

std::string Roguelike_TopBar::TitleOf(RogueLikeTopBar mode) const {
  const int value = static_cast<int>(mode);
  // Init and Keep have no row; subtracting Main from them would give a negative index.
  if (value < static_cast<int>(RogueLikeTopBar::Main)) return {};
  const int title = kModes[value - static_cast<int>(RogueLikeTopBar::Main)].title;
  return title < static_cast<int>(SceneName.size()) ? SceneName[title] : std::string();
}

void Roguelike_TopBar::SetTopBar(RogueLikeTopBar SetMode, Callback<> Back) {
  RunBack = false;
  // Keep swaps the back action and leaves the bar's look alone. CurMode then no longer names the
  // mode on screen, so a later call with that mode gets past the equality test below and is
  // applied in full.
  if (SetMode == RogueLikeTopBar::Keep) {
    CurMode = RogueLikeTopBar::Keep;
    BackFunction = std::move(Back);
    return;
  }
  if (SetMode == CurMode && Back == BackFunction) return;
  BackFunction = std::move(Back);
  CurMode = SetMode;
  const int value = static_cast<int>(SetMode);
  if (value < static_cast<int>(RogueLikeTopBar::Main) || value > static_cast<int>(RogueLikeTopBar::SelectJob)) return;
  const ModeRow& row = kModes[value - static_cast<int>(RogueLikeTopBar::Main)];
  const bool main = SetMode == RogueLikeTopBar::Main;
  MainMode->SetActive(main);
  OtherMode->SetActive(!main);
  BackButton->SetInteractable(row.back);
  if (ButtonImage.size() >= 2) BackButton->Background()->SetSprite(ButtonImage[main ? 0 : 1]);
  CurName->SetText(TitleOf(SetMode));
  for (const Ref<Node>& help : ButtonHelp) help->SetActive(row.help);
  for (const Ref<Node>& slot : ResList) slot->SetActive(row.resources);
  // The box opens over the main view alone (ShowGetBox), so elsewhere its button shows that it cannot be used.
  Button_GetBox->GetNode()->Parent()->Require<Button>()->SetInteractable(main);
}

void Roguelike_TopBar::ShowUI(float AnimTime) {
  MyUIAnim.Kill();
  MyUIAnim = Tween::AnchorPosY(Root_Top, 0, AnimTime).Delay(0.2f);
  // Arms the back button again, also when the bar returns without a new SetTopBar.
  RunBack = false;
}

// With Init true the amounts are taken over silently, so that loading a run does not float its
// whole stock as gains.
void Roguelike_TopBar::UpdateUI(bool Init) {
  const RoguelikeMap* map = ShownRun();
  if (!map) return;
  const std::array<int, kSlots> now = Amounts(*map);
  if (!Init) {
    int order = 0;
    // Victory points are compared first, then the others in slot order.
    for (const int slot : {2, 0, 1, 3, 4}) {
      const int change = now[slot] - CurRes[slot];
      if (change == 0) continue;
      Node* pool = Buffer_Change[slot].Get();
      // The last child is cloned before it is taken, so the pool keeps one to copy next time.
      if (pool->ChildCount() == 1) pool->Child(0)->Clone(pool);
      if (pool->ChildCount() == 0) continue;
      // The delay grows only with changes that are shown: victory +3 and railway -2 start at 0 and
      // 0.025 seconds.
      pool->Child(0)->Require<Roguelike_TopBar_ChangeEffect>()->SetData(static_cast<float>(order++) * 0.025f, change);
    }
  }
  CurRes = now;
  const bool passed = map->BossPassState > 0;
  GetBox_Effect->GetNode()->SetActive(passed);
  if (GetButtonSprite.size() >= 2) Button_GetBox->SetSprite(GetButtonSprite[passed ? 1 : 0]);
  if (passed) {
    Anim_OverTip.Play();
  } else {
    Anim_OverTip.Pause();
  }
  for (int slot = 0; slot < kSlots; ++slot) TopRes_Text[slot]->SetText(std::to_string(CurRes[slot]));
}

// Name and description texts alternate from 18 on: index 0 reads 18 and 19, index 4 reads 26 and
// 27.
void Roguelike_TopBar::ShowResInfo(int index) {
  PopItemDesController::Shared()->OpenView(
      ResMgr::GetCodeTxt(fmt::format("provak_RLM_{}", 2 * index + 18), "临时资源名字"),
      ResMgr::GetCodeTxt(fmt::format("provak_RLM_{}", 2 * index + 19), "这是战术地图用的资源。"));
}

void Roguelike_TopBar::FunctionClick() {
  if (RunBack) return;
  // Set before the call, because the action may itself call SetTopBar, which clears the flag for
  // the next view; set afterwards, it would lock that view's button.
  RunBack = true;
  if (BackFunction) BackFunction();
}

void Roguelike_TopBar::ShowGetBox() {
  // Over another panel the box would take the bar from it, and closing the box would leave that panel with no way out.
  if (CurMode != RogueLikeTopBar::Main) return;
  RoguelikeUIControl& ui = RogueUI();
  // The box gets SetMainScene as its callback, which puts the bar back into Main mode.
  ui.MyGetBox()->OpenView({&ui, &RoguelikeUIControl::SetMainScene});
}

void Roguelike_TopBar::ShowHelp() {
  if (CurMode != RogueLikeTopBar::Main) return;
  Story().ShowPPT("Help_Roguelike");
}

void Roguelike_TopBar::Hide(bool isHide) { GetNode()->SetActive(!isHide); }

void Roguelike_TopBar::Close() { MyUIAnim.Kill(); }

}  // namespace velkars
