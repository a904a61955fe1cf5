// The director's start-up, view modes and withdrawal.
#include "battle/core/BattleScene.h"

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "app/sdk/PellmarGameSdk.h"
#include "battle/core/BattleAgent.h"
#include "battle/field/BattleBackGround.h"
#include "battle/field/Battlefield.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/FieldRoot.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/BattleTitle.h"
#include "battle/hud/ChangeModeUI.h"
#include "battle/hud/ImageNumber_CP.h"
#include "battle/hud/LoadingEffect.h"
#include "battle/hud/MoreCharacter.h"
#include "battle/hud/MoreCubeInfo.h"
#include "battle/hud/OrderPopups.h"
#include "battle/hud/SelectTip.h"
#include "battle/hud/TimeLine.h"
#include "battle/result/SettlementRoot.h"
#include "battle/stage/ActionSkill.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/BattleEasyAnim.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/bossrush/BossRushRecords.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/enemy/EnvData.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "ui/dolls/TagList.h"
#include "ui/popup/CampaignSystemWinTipPanel.h"

namespace velkars {
namespace {

using BattleMode = BattleSystemProxy::BattleMode;

// Each side's slot list holds the ground layer in slots 0 to 5 and the sky layer in 6 to 11;
// PlaceUnits computes its index from this.
constexpr std::size_t kSlotsPerLayer = 6;
constexpr float kAgentTimeScale = 10;
constexpr float kMaskAlpha = 0.7f;

// Where a view mode puts the two layers and the camera.
struct View {
  // Goes to ChangeBackGroud as it is: 0 for the overview, 1 for the ground views, 2 for the sky
  // views and the caller's charType for the side views.
  int background;
  Vec3 sky, ground;
  float distance;
  Vec3 rig;
  float pitch, pieceSize, fieldOfView = 29;
};

// Pure lookup with no effect on the scene. The row views are the ones that read isAll; lockX
// counts in the close views and in a row view that does not show all.
View ViewOf(int mode, int charType, float lockX, bool isAll) {
  const Vec3 origin(0);
  switch (mode) {
    case BattleScene::kOverview:
      return {0, {0, 4.31f, 0.91f}, origin, 21.1f, {0, 1.97f, 0}, 29.03f, 0.5f, 30};
    case BattleScene::kGroundRow:
    case BattleScene::kSkyRow: {
      // Showing all ignores lockX: charType -1 puts the rig at x 3.01 and any other value at
      // -3.01. Otherwise the rig follows lockX and the camera comes nearer, 13.8 instead of 20.58.
      const Vec3 rig = isAll ? Vec3(charType == -1 ? 3.01f : -3.01f, -0.35f, 0) : Vec3(lockX, -0.181f, 0);
      const float distance = isAll ? 20.58f : 13.8f;
      if (mode == BattleScene::kGroundRow) return {1, {0, 6, 4}, origin, distance, rig, 32.1f, 0.4f};
      return {2, origin, {0, -5, -4}, distance, rig, 32.1f, 0.4f};
    }
    case BattleScene::kGroundClose:
      return {1, {0, 10, 0}, origin, 14.6f, {lockX, -0.2f, 0}, 24.3f, 0.4f};
    case BattleScene::kSkyClose:
      return {2, {0, 10, 0}, origin, 14.6f, {lockX, 9.8f, 0}, 24.3f, 0.4f};
    default:
      // Every mode without a case ends here, not just the two sides: kSideLeft gives x -3 and
      // anything else 3. charType becomes the background index here, so a caller must pass one
      // that the background knows.
      return {charType, {0, 3.1f, 2.59f}, origin, 20.9f, {mode == BattleScene::kSideLeft ? -3 : 3, 1.78f, 0}, 24.37f,
              0.45f};
  }
}

// Matches by dynamic_cast, so classes derived from Panel count too. An empty name accepts every
// node; the result keeps the order of the components.
template <class Panel>
std::vector<Ref<Panel>> AllOf(const std::vector<Component*>& components, std::string_view name = {}) {
  std::vector<Ref<Panel>> found;
  for (Component* component : components) {
    auto* panel = dynamic_cast<Panel*>(component);
    if (panel && (name.empty() || panel->NodeName() == name)) found.push_back(panel);
  }
  return found;
}

// For parts the battle cannot run without: a missing one stops the start here instead of leaving a
// null reference for later. With several matches the first in scan order wins.
template <class Panel>
void Take(Ref<Panel>& panel, const std::vector<Component*>& components, std::string_view name = {}) {
  const auto found = AllOf<Panel>(components, name);
  if (found.empty()) Fail("the battle scene has no {} {}", typeid(Panel).name(), name);
  panel = found.front();
}

// The order of the tests matters little, but the fall-through does: a boss rush whose
// BossRushBattle is none of 0, 1 and 2 gets the same text as an ordinary battle.
const char* WithdrawalTextKey() {
  const BattleMode mode = Model().BattleSystem()->CurMode;
  const int bossRushBattle = GameDataCache::Instance().BossRushBattle;
  if (mode == BattleMode::Roguelike) return "provak_BT_30";
  if (mode == BattleMode::BossRush && bossRushBattle == 1) return "provak_BT_28";
  if (mode == BattleMode::BossRush && (bossRushBattle == 0 || bossRushBattle == 2)) return "provak_BT_29";
  return "provak_BT_11";
}

// Writes straight into the caller's cell list and notes what stood there before. An unknown
// environment fails before its cell is touched, and a cell outside the list throws.
void ApplyOpeningChange(const BattleDataWord_ChangeCube& change, std::vector<const EnvData*>& cells,
                        OrderedMap<int, std::string>& oldIds) {
  for (const auto& [cell, id] : change.ChangeList) {
    const EnvData* environment = BaseDataLibrary::Instance().GetEnvData(id);
    if (!environment) Fail("the opening changes cell {} to the unknown environment {}", cell, id);
    const EnvData*& current = cells.at(cell);
    // The first id is kept, so repeated changes still remember the true start: if cell 3 goes from
    // A to B and then to C, oldIds holds A and the list holds C.
    if (!oldIds.contains(cell)) oldIds[cell] = current ? current->EnvId : "";
    current = environment;
  }
}

// The first battle on the first stage of either of the first two daily lines, at any difficulty, which the
// seventh character of the id names.
void ReportFirstDailyBattle(const std::string& eventId) {
  // The length check protects substr(7), which throws for an id shorter than seven characters.
  if (!eventId.starts_with("DVE") || eventId.size() < 7) return;
  // Cuts out the character at index 6, so that DVE010201 and DVE010301 both become DVE01001.
  const std::string stage = eventId.substr(0, 6) + eventId.substr(7);
  if (stage == "DVE01001") PellmarGameSdk::ReportFirstTime(FirstClick::FirstBattleMNZ, "FirstDayBattle01");
  if (stage == "DVE02001") PellmarGameSdk::ReportFirstTime(FirstClick::FirstBattleSL, "FirstDayBattle02");
}

}  // namespace

REGISTER_COMPONENT(BattleScene);

void BattleScene::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, Field, EventMask, AgentRoot, WinTipButton, WinTipPanel);
  BIND(bind, ScpBattleAgentSign, ScpSettlement);
}

// The prefix decides which proxy is asked. The result can be null for an id without an event, and
// the callers here check for that.
CampaignCombatEvent* BattleScene::GetBattleEvent(const std::string& eventId) {
  return eventId.starts_with("EPE") ? Model().StoryContentData()->GetEvent(eventId)
                                    : Model().CampaignData()->GetBatEvent(eventId);
}

// True for a scripted stage, and in no other modes than Noraml and Faker. One stage id counts as
// scripted whatever its event says, unless isTure asks for the event's own type.
bool BattleScene::CheckFakerBattle(const std::string& eventId, bool isTure) {
  const BattleMode mode = Model().BattleSystem()->CurMode;
  if (mode != BattleMode::Noraml && mode != BattleMode::Faker) return false;
  if (!isTure && eventId == "EVE0101110") return true;
  const CampaignCombatEvent* event = GetBattleEvent(eventId);
  return event && event->EventType == CampaignEvent::kScriptedType;
}

// Returns null for a tag that has no piece. Enemies that PlaceUnits sets aside in ChangeList are
// not entered in CharDataDic there.
Ref<Piece> BattleScene::FindPiece(int tag) const { return CharDataDic.contains(tag) ? CharDataDic.at(tag) : nullptr; }

// The slot lists keep their unused slots, so a slot counts when it is visible and has character
// data. The pointers are borrowed from those lists; ground pieces come before sky pieces.
std::vector<Piece*> BattleScene::ActivePieces(bool isEnemy) const {
  std::vector<Piece*> pieces;
  for (const Ref<Piece>& piece : isEnemy ? EnemySceneList : DollsSceneList) {
    if (piece->IsVisible() && piece->CharData) pieces.push_back(piece.Get());
  }
  return pieces;
}

std::vector<Piece*> BattleScene::ActivePieces() const {
  std::vector<Piece*> pieces = ActivePieces(false);
  std::ranges::copy(ActivePieces(true), std::back_inserter(pieces));
  return pieces;
}

// Runs before OnStart, which already uses Field, LoadingObject and BackButton. Both lookups
// therefore have to be finished here.
void BattleScene::OnWake() {
  Instance = this;
  TakeFieldParts();
  FindPanels();
}

void BattleScene::OnStart() {
  // The template check builds the scene without a game around it.
  if (!GameManager::Instance) return;
  IgnoreUserAction(false);
  ResMgr::StartBattleClear();
  LoadingObject->SetVisible(true);
  // An unset GameQuality reads as 1 and shows the effects; every value other than 1 hides them.
  for (const Ref<Node>& effect : Field->HighQualityEffects) effect->SetActive(Prefs::GetInt("GameQuality", 1) == 1);
  BackButton->Clicked.Connect(this, &BattleScene::BattleBack);
  StartRoutine(StartUp());
}

void BattleScene::TakeFieldParts() {
  CameraRoot = Field->CameraRoot;
  SceneCamera = Field->SceneCamera;
  SceneMask = Field->SceneMask;
  MyBattleField_Sky = Field->MyBattleField_Sky;
  MyBattleField_Ground = Field->MyBattleField_Ground;
  MyBackGround = Field->MyBackGround;
  MyPlayerController = Field->MyPlayerController;
  DollsSceneList = Field->DollsSceneList;
  EnemySceneList = Field->EnemySceneList;
  Buffer_EasyRoot = Field->Buffer_EasyRoot;
  Buffer_EasyEffect = Field->Buffer_EasyEffect;
  Buffer_DamageText = Field->Buffer_DamageText;
  Buffer_AttackEffect = Field->Buffer_AttackEffect;
  Buffer_Buff_Show = Field->Buffer_Buff_Show;
  Buffer_BuffEffect = Field->Buffer_BuffEffect;
  Buffer_BuffEffect_Root = Field->Buffer_BuffEffect_Root;
  Buffer_Skill_Text = Field->Buffer_Skill_Text;
}

// Collects the components of all roots once and picks every panel from that one list. Panels
// fetched through Take are required, while the two nodes found by name and the lists from AllOf
// may be missing.
void BattleScene::FindPanels() {
  std::vector<Component*> all;
  for (const Node* root : GetNode()->GetScene()->Roots()) {
    std::ranges::copy(root->ComponentsInChildren(Search::All), std::back_inserter(all));
    // A root without the node leaves the field alone, so a later root cannot wipe an earlier find.
    // StartUp checks ShowSkillScript for null before using it.
    if (Node* node = root->FindDeep("ShowSkillScript").Get()) ShowSkillScript = node;
    if (Node* node = root->FindDeep("MyStartWindows").Get()) MyStartWindows = node;
  }
  Take(AnimScript, all);
  Take(MyEasyAnim, all);
  Take(MyShowSkillList, all);
  Take(LoadingObject, all);
  Take(TitleInfo, all);
  Take(MyTimeLine, all);
  Take(MySelectTip, all);
  Take(MyChangeText, all);
  Take(MyTagList, all);
  Take(MyCharacterMore, all);
  Take(MyMoreCubeInfo, all);
  // The scene may hold several buttons, so the type alone would not pick the right one.
  Take(BackButton, all, "BackButton");
  TeamMP = AllOf<ImageNumber_CP>(all);
  Round_TeamMP = AllOf<Text>(all, "Round_TeamMP");
}

// Builds the battle in steps and gives up the frame between them, so the loading display can
// advance. The order is fixed by data: the opening changes come first, then the stage, the units,
// the fields and the panels. The battle itself does not begin here; StartInBattleEffect does that.
Routine BattleScene::StartUp() {
  const BattleSystemProxy& battle = *Model().BattleSystem();
  AudioManager::LoadOtherAcb(MyAcb::Battle);
  // Must come before the background, the units and the fields are set up: it fills HidePiece and
  // the old ids and rewrites the weather and terrain lists that they read.
  StartChangeCheck();
  for (int job = 0; job < 16; ++job) CharJobList[job] = ResMgr::GetIcon(fmt::format("Icon_Job{}", job));
  for (int weight = 1; weight <= 3; ++weight) {
    // Job icons take keys 0 to 15 and weight icons 17 to 19, since weight starts at 1; key 16 is
    // not filled here.
    CharJobList[16 + weight] = ResMgr::GetIcon(ChangeUnitWeightforIconName(weight));
  }
  LoadingObject->SetProgress(0.1f);
  SceneMask->SetColor(Color(0, 0, 0, 0));
  SceneMask->SetEnabled(false);
  co_await NextFrame();

  isAgent = battle.Agentflag != 0;
  // Also sets isFakerMode, which StartPanels needs for the title.
  const StageInfo stage = ReadStageInfo();
  // Cell 0 stands for the whole sky here. The opening changes are already in the list, so this is
  // the new weather, and the old id goes along as the last argument.
  const EnvData* weather = battle.WeatherList.at(0);
  MyBackGround->Initialization(weather ? weather->EnvId : "", stage.StageId,
                               ChangeSky_Old.contains(0) ? ChangeSky_Old.at(0) : "");
  LoadingObject->SetProgress(0.2f);
  // Hides all slots first; PlaceUnits then shows the ones it fills, and the rest stay out of
  // ActivePieces.
  for (const Ref<Piece>& slot : DollsSceneList) slot->SetVisible(false);
  for (const Ref<Piece>& slot : EnemySceneList) slot->SetVisible(false);
  co_await Seconds(0.2f);

  co_await PlaceUnits(false);
  LoadingObject->SetProgress(0.5f);
  co_await PlaceUnits(true);

  // A null pointer tells the field that no cell was changed at the opening.
  MyBattleField_Sky->initialization(this, ChangeSky_Old.empty() ? nullptr : &ChangeSky_Old);
  MyBattleField_Ground->initialization(this, ChangeGround_Old.empty() ? nullptr : &ChangeGround_Old);
  LoadingObject->SetProgress(0.6f);
  BackButton->SetInteractable(!isAgent);
  for (const char* name : {"EMAPAOEexplode", "EMAPexplode", "MAPAOEexplode", "MAPexplode"}) {
    CreateEffect(name, Buffer_EasyRoot.Get());
    CreateEffect(name, Buffer_EasyEffect.Get());
  }
  co_await NextFrame();

  LoadingObject->SetProgress(0.7f);
  StartPanels();
  co_await NextFrame();

  LoadingObject->SetProgress(0.8f);
  MyEasyAnim->initialization();
  co_await NextFrame();

  // Parks the two layers apart. They stay there until Opening switches to the overview, which puts
  // them in their places.
  MyBattleField_Sky->GetNode()->SetLocalPosition({0, 6, 0});
  MyBattleField_Ground->GetNode()->SetLocalPosition({0, -6, -3.5f});
  MyTimeLine->initialization(this, stage.EventName);
  if (ShowSkillScript) ShowSkillScript->SetActive(false);
  MyCharacterMore->SetVisible(false);
  MyMoreCubeInfo->initialization();
  LoadingObject->SetProgress(1);
  AudioManager::PlayerMusic(stage.Music);
  TeamMPcount_New = battle.Mp;
  UpdateTeamMPS(battle.Mp, true);
  // Stored before the time line is built, because CreateTimeLine takes it as its argument.
  isPlayerFirst = battle.PlayerFirst;
  MyTimeLine->CreateTimeLine(isPlayerFirst);
}

// Takes music, event name and stage id from the source that fits the mode. A missing roguelike or
// boss rush event gives an empty result, but a missing campaign or story event stops the battle.
// SkipInvalidAction, isFakerMode and the win tip are set on that last path alone.
BattleScene::StageInfo BattleScene::ReadStageInfo() {
  const BattleSystemProxy& battle = *Model().BattleSystem();
  if (battle.CurMode == BattleMode::Roguelike) {
    const auto* event = battle.RogueLikeInfo ? battle.RogueLikeInfo->BattleEvent : nullptr;
    if (event) return {event->Bgm, event->EventName, event->LandEsid};
    Log::Error("肉鸽关卡ID没了。。。");
    return {};
  }
  if (battle.CurMode == BattleMode::BossRush) {
    const auto& event = GameDataCache::Instance().BossRushEventCache;
    return event ? StageInfo{event->BGMResource, "", event->LandEsid} : StageInfo{};
  }

  const std::string& eventId = Model().ActiveStageData()->ActiveEventID;
  const CampaignCombatEvent* event = GetBattleEvent(eventId);
  if (!event) Fail("no stage has the id \"{}\"", eventId);
  ReportFirstDailyBattle(eventId);
  SkipInvalidAction = event->WinFactor.empty();
  if (eventId.starts_with("CSE")) {
    WinTipButton->SetActive(true);
    WinTipPanel->SetData(event->WinFactor);
  }
  isFakerMode = event->EventType == CampaignEvent::kScriptedType;
  return {event->Bgm, event->EventName, event->LandEsid};
}

// Fills the slots of one side, one unit per frame to spread the work. Needs the slots hidden and
// HidePiece complete beforehand.
Routine BattleScene::PlaceUnits(bool isEnemy) {
  const BattleSystemProxy& battle = *Model().BattleSystem();
  // A copy of the list, not a reference: the routine pauses inside the loop, and a change to the
  // model's list in between must not disturb the iteration.
  const auto units = isEnemy ? battle.EnemyList : battle.DollList;
  std::array<std::size_t, 2> placed{};
  for (const auto& unit : units) {
    // An enemy at this point is not on the field yet. It takes no slot and waits in ChangeList
    // under its ArmsId, where the first of several with the same id is kept.
    if (isEnemy && unit->Pointx == ChangeEnemyPoint) {
      if (!ChangeList.contains(unit->ArmsId)) ChangeList[unit->ArmsId] = unit;
      continue;
    }
    const std::size_t layer = unit->CharType == field::kSky ? 1 : 0;
    if (placed[layer] == kSlotsPerLayer) Fail("unit {} is the seventh of its layer", unit->Tag);
    // The layers count separately: the third sky unit gets slot 1 * 6 + 2 = 8, however many ground
    // units there are. The check above keeps a seventh ground unit from spilling into the sky
    // slots.
    const Ref<Piece> piece = (isEnemy ? EnemySceneList : DollsSceneList).at(layer * kSlotsPerLayer + placed[layer]++);
    piece->SetVisible(true);
    // The last argument is true for a unit whose tag StartChangeCheck found in a new-enemy record.
    piece->initialization(unit, isEnemy, this, std::ranges::count(HidePiece, unit->Tag) > 0);
    CharDataDic[unit->Tag] = piece;
    co_await NextFrame();
  }
}

void BattleScene::StartPanels() {
  MyTagList->Close();
  MySelectTip->initialization();
  MyChangeText->initialization();
  TitleInfo->initialization(isFakerMode || isAgent);
  MyPlayerController->initialization();
  AnimScript->initialization(this);
  MyBattleField_Sky->CloseVG();
  MyBattleField_Ground->CloseVG();
  // Under the agent, its panel takes the key over this.
  backKey_.Take({this, &BattleScene::BattleBack});
  if (isAgent) {
    MyAgentUI = Instantiate<BattleAgent>("Prefabs/Battle/BattleAgent", AgentRoot);
    MyAgentUI->initialization();
  }
}

// Takes new-enemy and cell-change records out of the phases present at the call. Changes go into
// the model's lists at once, and enemies are noted by tag so that their pieces start hidden. Since
// the records are erased, a second call finds nothing left to apply.
void BattleScene::StartChangeCheck() {
  BattleSystemProxy& battle = *Model().BattleSystem();
  // Returning true erases the record. The side effects are sound inside erase_if because it tests
  // each element exactly once, and the captures are references, so a copied predicate still writes
  // to the same places.
  const auto take = [&](const std::shared_ptr<BattleRecord>& record) {
    if (const auto* enemy = record->As<BattleDataWord_NewEnemy>()) {
      HidePiece.push_back(enemy->Enemy_Tag);
      return true;
    }
    const auto* change = record->As<BattleDataWord_ChangeCube>();
    if (change && change->SkyOrGround == field::kGround)
      ApplyOpeningChange(*change, battle.TerrianList, ChangeGround_Old);
    if (change && change->SkyOrGround == field::kSky) ApplyOpeningChange(*change, battle.WeatherList, ChangeSky_Old);
    return change != nullptr;
  };
  for (const auto& phase : battle.BattlePhasesList) {
    for (const auto& action : phase->BattleActionDatas) std::erase_if(action->ActionObjects, take);
  }
}

// Starts the visible part of the battle and needs StartUp to have finished, since Opening uses the
// fields, the panels and the placed pieces.
void BattleScene::StartInBattleEffect() {
  if (isAgent) Time::SetScale(kAgentTimeScale);
  StartRoutine(Opening());
}

// Brings in the ground field, the sky field, the ground pieces and then the sky pieces, and last
// hands over to the round logic. The waits add up to 0.5 + 0.5 + 0.2 + 2 = 3.2 seconds.
Routine BattleScene::Opening() {
  const auto bringIn = [this](bool sky) {
    for (Piece* piece : ActivePieces()) {
      if (piece->IsSky() == sky) piece->StartInEffect(false);
    }
  };
  // A duration of 0 sets the view without a visible move, so the entrance effects play in the
  // final positions.
  ChangeSceneMode(kOverview, 0);
  MyBackGround->ShowStartAnim(1.5f);
  MyBattleField_Ground->StartInEffect();
  co_await Seconds(0.5f);
  MyBattleField_Sky->StartInEffect();
  co_await Seconds(0.5f);
  bringIn(false);
  co_await Seconds(0.2f);
  bringIn(true);
  TitleInfo->ShowHide(true);
  MyTimeLine->StartInEffect();
  MyPlayerController->StartEffect();
  co_await Seconds(2);
  PhaseIndex = 0;
  SetStatus(BattleStatus::ChangeRound);
}

// Moves layers, camera and background to a view. Returns false when nothing had to move, in which
// case done has already run; otherwise done runs when the rig arrives. ChangeAnim stays true in
// between.
bool BattleScene::ChangeSceneMode(int type, float animSpeed, Callback<> done, int charType, float lockX, bool isAll) {
  ChangeAnim = true;
  // The rig's x is part of the view, because the same mode can look at different columns. A move
  // still under way is never taken as arrived.
  if (type == CurSceneMode && lockX == CameraRoot->Position().x && !Anim_Stage_Camera_M.IsPlaying()) {
    ChangeAnim = false;
    if (done) done();
    return false;
  }
  isShowAll = isAll;
  CurSceneMode = type;
  // Tweens of an earlier change would go on pulling the same nodes towards the old view.
  for (const Tween& tween : viewTweens_) tween.Kill();

  const View view = ViewOf(type, charType, lockX, isAll);
  Node* rig = CameraRoot->Parent();
  Camera* camera = SceneCamera.Get();
  MyBackGround->ChangeBackGroud(view.background);
  // The camera hangs below the rig: its own local z gives the distance, while the rig carries
  // position and pitch.
  viewTweens_ = {
      Tween::LocalMove(MyBattleField_Sky, view.sky, animSpeed),
      Tween::LocalMove(MyBattleField_Ground, view.ground, animSpeed),
      Tween::LocalMove(CameraRoot, {0, 0, -view.distance}, animSpeed),
      Tween::Rotate(rig, {view.pitch, 0, 0}, animSpeed),
      Tween::Value(camera, camera->fieldOfView, view.fieldOfView, animSpeed,
                   [camera](float degrees) { camera->fieldOfView = degrees; }),
  };
  // The rig's move stands for the whole change: CheckJJ runs with its updates, its end clears
  // ChangeAnim, and the test at the top asks whether it is playing.
  Anim_Stage_Camera_M = Tween::Move(rig, view.rig, animSpeed).OnUpdate(this, [this] { CheckJJ(); });
  Anim_Stage_Camera_M.OnComplete(this, [this, done] {
    ChangeAnim = false;
    if (done) done();
  });
  // Added to the list so that the next change kills it together with the others.
  viewTweens_.push_back(Anim_Stage_Camera_M);
  ChangePieceSize(view.pieceSize);
  return true;
}

// Reaches the pieces that are active now; a slot shown later is not resized by this call.
void BattleScene::ChangePieceSize(float size) {
  for (Piece* piece : ActivePieces()) piece->ChangeAnimSize(size);
}

// Darkens the scene behind chosen pieces, or lifts the mask again. Hiding ignores setPiece and
// resets every active piece, so the caller need not remember which ones were raised.
void BattleScene::HighlightPiece(bool isShow, const PieceList& setPiece, float animTime, Callback<> done) {
  // Stops an opposite fade first; its ending could otherwise switch off the mask that is now being
  // shown.
  HighlightAnim.Kill();
  if (isShow) {
    SceneMask->SetEnabled(true);
    for (const Ref<Piece>& piece : setPiece) {
      if (piece && piece->IsVisible()) piece->SetLayerOther(true);
    }
  }
  HighlightAnim = Tween::Fade(SceneMask, isShow ? kMaskAlpha : 0, animTime).OnComplete(this, [this, isShow, done] {
    // Pieces go back to their layer after the fade, not before it, or they would drop behind a
    // mask that is still dark.
    if (!isShow) {
      SceneMask->SetEnabled(false);
      for (Piece* piece : ActivePieces()) piece->SetLayerOther(false);
    }
    if (done) done();
  });
}

void BattleScene::HideMapObject(bool isHide) {
  for (const Ref<Node>& object : Field->MapObject) object->SetActive(!isHide);
}

void BattleScene::ShowText(const std::string& text, Vec3 position) {
  TakePooled(*Buffer_DamageText)->Require<DamageText_Normal>()->ShowDamage(position, text, Color(1, 1, 1, 1));
}

// Gives null when the effect has no template, so a caller that uses the node must check it.
Node* BattleScene::CreateEffect(const std::string& name, Node* root) {
  const Template effect = ResMgr::GetFXGameObject(name);
  if (!effect) return nullptr;
  Node* node = effect.Instantiate(root);
  node->SetName(name);
  return node;
}

// Time stands still while the question is open. Declining restores it here, and accepting restores
// it in Withdraw. Once the battle is over the call does nothing.
void BattleScene::BattleBack() {
  if (isBattleOver) return;
  Time::SetScale(0);
  ShowConfirm("INFO", CodeText(WithdrawalTextKey()), Owned([this] { Withdraw(); }), [] { Time::SetScale(1); });
}

// A roguelike battle skips EndBattle: it clears the battle resources, loads the main sound bank
// and asks for the previous scene itself.
void BattleScene::Withdraw() {
  Time::SetScale(1);
  if (Model().BattleSystem()->CurMode != BattleMode::Roguelike) return EndBattle(false);
  ResMgr::OverBattleClear();
  AudioManager::LoadOtherAcb(MyAcb::Main);
  SendNotification("BackToPrevScene");
}

// However the scene is left, even by a lost session, its time scale and its hold on the back key end with it.
void BattleScene::OnExitScene() {
  Time::SetScale(1);
  backKey_.GiveBack();
  roundKey_.GiveBack();
  UnloadRes();
}

void BattleScene::UnloadRes() {
  // A newer scene may already have entered itself in OnWake, and the old one must not wipe that
  // entry as it leaves.
  if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace velkars
