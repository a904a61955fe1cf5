/*
 * Plays the loading screen as a chain of coroutines. A Set_ call stores the step to run next in
 * CallBack and starts a routine, which shows its text, moves the cubes, waits and then calls
 * RunCallBack. CreateLoading has to come first, because it resets the cubes and takes the back
 * key; LoadingOver gives the key back and fades the screen out. There is a single CallBack, so one
 * step has to end before the next begins.
 */
#include "roguelike/gen/RogueLoading.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "roguelike/RoguelikeSceneController.h"

namespace velkars {

REGISTER_COMPONENT(RogueLoaindgCube);
REGISTER_COMPONENT(RogueLoading);

namespace {

// A new line starts one rise below its place, so the newest settles at 0, the one before at 25 and
// the one before that at 50.
constexpr float kLineRise = 25;
// Indexed by age, newest first; the last entry serves whatever is older.
constexpr float kLineOpacity[] = {1.0f, 0.5f, 0.2f};

// The step texts, with what a table without them shows.
struct StepText {
  const char* key;
  const char* fallback;
};
constexpr StepText kSteps[] = {
    {"provak_RLM_01", "正在创建地图数据……"}, {"provak_RLM_02", "定位前线基地……"},
    {"provak_RLM_03", "生成首领巢穴……"},     {"provak_RLM_04", "平衡资源区域中……"},
    {"provak_RLM_05", "构建地图主体……"},     {"provak_RLM_06", "正在与空挺远征队通信……"},
};

// The step is not range-checked and must be 0 to 5.
std::string StepLine(int step) { return ResMgr::GetCodeTxt(kSteps[step].key, kSteps[step].fallback); }

}  // namespace

void RogueLoaindgCube::Bind(Binder& bind) { BIND(bind, CubeGray, CubeEntity, Tip, Cube_Base, Cube_Image, Tip_Image); }

// Puts the cube into its hidden starting state. Setindex counts from 1 because it becomes part of
// the sprite names: 3 gives Loading_Cube_3 and Loading_Build_3.
void RogueLoaindgCube::Initialize(int Setindex, SpritePtr SetBase) {
  Cube_Base->SetSprite(std::move(SetBase));
  CubeGray->Require<Image>()->SetSprite(RoguelikeSceneController::GetTypeRes("Loading_Cube_Gray"));
  Cube_Image->SetSprite(RoguelikeSceneController::GetTypeRes(fmt::format("Loading_Cube_{}", Setindex)));
  Tip_Image->SetSprite(RoguelikeSceneController::GetTypeRes(fmt::format("Loading_Build_{}", Setindex)));
  // Turned by 90 degrees the building stands edge-on; Raise turns it back to 0.
  Tip->SetLocalEuler({0, 90, 0});
  Tip_Image->SetColor({1, 1, 1, 0});
  for (const Ref<Node>& block : {CubeGray, CubeEntity}) {
    block->SetAnchoredPosition({0, -200});
    block->Require<Image>()->SetColor({1, 1, 1, 0});
  }
}

void RogueLoaindgCube::SetA() {
  Tween::AnchorPosY(CubeGray, 0, 0.4f);
  Tween::Fade(CubeGray->Require<Image>(), 1, 0.4f);
}

// The grey block fades while the coloured one rises, so the two overlap. Raise needs 0.4 s and
// then 0.3 s, together the 0.7 s of the default WaitTime.
void RogueLoaindgCube::SetB() {
  Tween::Fade(CubeGray->Require<Image>(), 0, 0.3f);
  Raise(0.4f, 0.3f);
}

void RogueLoaindgCube::SetAll() { Raise(0.3f, 0.1f); }

// The coloured block comes up, then the building turns to face the player and hops into place.
void RogueLoaindgCube::Raise(float seconds, float turn) {
  // Read before the hop begins, so that the building lands exactly where it stood.
  const Vec3 place = Tip->LocalPosition();
  Tween::Fade(CubeEntity->Require<Image>(), 1, seconds);
  Tween::AnchorPosY(CubeEntity, 0, seconds).OnComplete(this, [this, place, turn] {
    Tween::LocalRotate(Tip, {0, 0, 0}, turn);
    Tween::LocalJump(Tip, place, 50, 1, 0.3f);
    Tween::Fade(Tip_Image, 1, 0.3f);
  });
}

void RogueLoading::Bind(Binder& bind) { BIND(bind, Title, TitleSprite, TimeTip, CurStatusList, CubeList, WaitTime); }

// Makes the screen ready for another run. The alpha has to go back to 1, since LoadingOver leaves
// it at 0.
void RogueLoading::CreateLoading(bool) {
  key_.Take({this, [] {}});  // Generation cannot be left half done.
  for (const Ref<Text>& line : CurStatusList) line->SetText("");
  GetNode()->SetActive(true);
  if (const auto group = GetNode()->Get<CanvasGroup>()) group->SetAlpha(1);
  const std::shared_ptr<Sprite> base = RoguelikeSceneController::GetTypeRes("Loading_Cube_Base");
  for (size_t i = 0; i < CubeList.size(); ++i) CubeList[i]->Initialize(static_cast<int>(i) + 1, base);
}

// Each step is started by the one before as that one ends, so none is left to stop.
void RogueLoading::Begin(Step next, Routine routine) {
  // Stored before the routine starts, so it is in place however soon RunCallBack is reached.
  CallBack = std::move(next);
  step_ = StartRoutine(std::move(routine));
}

void RogueLoading::RunCallBack() {
  // The member is emptied before the call, because next usually begins another step and stores its
  // own CallBack; clearing it afterwards would wipe that one. An empty step is ignored.
  if (Step next = std::exchange(CallBack, nullptr)) next();
}

void RogueLoading::Set_DataMap(Step next) {
  TimeTip->SetVisible(true);
  if (!TitleSprite.empty()) Title->SetSprite(TitleSprite[0]);
  Begin(std::move(next), DataMap());
}

Routine RogueLoading::DataMap() {
  ShowText(StepLine(0), 0.4f);
  for (const Ref<RogueLoaindgCube>& cube : CubeList) {
    cube->SetA();
    co_await Seconds(0.1f);
  }
  // WaitTime serves as a mere switch here: the pause is 0.5 s whatever its value, and 0 leaves it
  // out.
  if (WaitTime != 0) co_await Seconds(0.5f);
  RunCallBack();
}

// The line is taken by value because the coroutine can outlive the caller's temporary string.
Routine RogueLoading::CubeStep(std::string line, int cube) {
  ShowText(line, 0.4f);
  // With fewer cubes than steps the text still appears and the step still runs on.
  if (cube < static_cast<int>(CubeList.size())) CubeList[cube]->SetB();
  if (WaitTime != 0) co_await Seconds(WaitTime);
  RunCallBack();
}

// Text and cube numbers are one apart in these five steps, since text 0 belongs to DataMap, which
// moves the whole row.
void RogueLoading::Set_StartPoint(Step next) { Begin(std::move(next), CubeStep(StepLine(1), 0)); }
void RogueLoading::Set_BossPoint(Step next) { Begin(std::move(next), CubeStep(StepLine(2), 1)); }
void RogueLoading::Set_ResPoint(Step next) { Begin(std::move(next), CubeStep(StepLine(3), 2)); }
void RogueLoading::Set_Ohter(Step next) { Begin(std::move(next), CubeStep(StepLine(4), 3)); }
void RogueLoading::Set_Server(Step next) { Begin(std::move(next), CubeStep(StepLine(5), 4)); }

void RogueLoading::Set_B(Step next) {
  TimeTip->SetVisible(false);
  if (TitleSprite.size() > 1) Title->SetSprite(TitleSprite[1]);
  Begin(std::move(next), Rebuild());
}

// The cubes start 0.01 s apart and each needs 0.6 s, so the default wait lets the last one finish
// before the next step.
Routine RogueLoading::Rebuild() {
  for (const Ref<RogueLoaindgCube>& cube : CubeList) {
    cube->SetAll();
    co_await Seconds(0.01f);
  }
  if (WaitTime != 0) co_await Seconds(WaitTime);
  RunCallBack();
}

void RogueLoading::LoadingOver() {
  key_.GiveBack();
  // The notification goes out once the fade has ended and before the node is switched off.
  Tween::Fade(GetNode()->Require<CanvasGroup>(), 0, 0.2f).OnComplete(this, [this] {
    SendNotification("OpenYuanZhen");
    GetNode()->SetActive(false);
  });
}

// Uses the text objects in turn. LoopList runs from oldest to newest: while it is shorter than
// CurStatusList the next unused text is taken, afterwards the oldest is moved to the end. With
// three texts the fourth line overwrites the first. CurStatusList must not be empty.
void RogueLoading::ShowText(const std::string& line, float ShowTime) {
  Tween::LocalRotate(TimeTip, {0, 0, 180}, ShowTime, RotateMode::Full).OnComplete(this, [this] {
    TimeTip->GetNode()->SetLocalEuler({0, 0, 0});
  });
  Ref<Text> chosen;
  if (LoopList.size() < CurStatusList.size()) {
    chosen = CurStatusList[LoopList.size()];
  } else {
    chosen = LoopList.front();
    LoopList.erase(LoopList.begin());
  }
  LoopList.push_back(chosen);
  chosen->SetText(line);
  chosen->GetNode()->SetAnchoredPosition({0, -kLineRise});
  chosen->SetColor({1, 1, 1, 0});
  const size_t count = LoopList.size();
  for (size_t i = 0; i < count; ++i) {
    const Ref<Text>& shown = LoopList[i];
    // The target is reckoned from the present position, so the previous move should be over: steps
    // are 0.7 s apart by default and a move takes 0.4 s.
    Tween::AnchorPosY(shown, shown->GetNode()->AnchoredPosition().y + kLineRise, ShowTime);
    Tween::Fade(shown, kLineOpacity[std::min<size_t>(count - 1 - i, 2)], ShowTime);
  }
}

}  // namespace velkars
