/*
 * Draws what floats over the buildings of the scouting map: a marker for an unscouted one, another
 * for a scouted one, and a use panel. ScoutBuildingUIController makes these views on demand and
 * keeps them in three maps keyed by building mark, so a later request reuses the view. A view
 * needs SetUI before ShowUI, because placing it projects its building through the map camera onto
 * the HUD canvas. The panel's button sends a notification; DestroyUI removes the markers and lets
 * the panel play the gains, counted against the map's Tmp values.
 */
#include "scout/map/ScoutBuildingUI.h"

#include "app/KeltoHelper.h"
#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "resources/ResMgr.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"

namespace velkars {
namespace {

constexpr char kBundle[] = "scoutscene_res";
// Seconds between the starts of two neighbouring gain rows. A row plays for 1.6 s, so rows
// overlap: the third starts at 1.1 s, while the first is fading out.
constexpr float kRowDelay = 0.55f;

std::shared_ptr<Sprite> ScoutSprite(const std::string& name) { return ResMgr::GetResFormType<Sprite>(name, kBundle); }

// A missing sprite leaves the image empty.
void ShowSprite(Image& image, const std::string& name) {
  image.SetSprite(ScoutSprite(name));
  image.SetNativeSize();
}

struct BoxCount {
  std::string id;
  int count;
};

// Parses "id:count" pairs parted by commas: "a:2,b:x,c" gives a with 2 and b with 0, while c is
// dropped for having no colon. Repeated ids stay as separate entries.
std::vector<BoxCount> BoxCounts(const std::string& text) {
  std::vector<BoxCount> boxes;
  for (const std::string_view entry : Split(text, ',')) {
    const std::size_t colon = entry.find(':');
    if (entry.empty() || colon == entry.npos) continue;
    boxes.push_back({std::string(entry.substr(0, colon)), TryParseInt(entry.substr(colon + 1)).value_or(0)});
  }
  return boxes;
}

// The map's picture fills the screen's height (and grows taller only below the camera's narrowest aspect), while the
// canvas keeps its reference size whole: on a screen of another shape the map shows larger against the canvas, by this.
float MapOverCanvas(const Camera& camera, const Node& canvas) {
  const Canvas* root = Canvas::RootOf(canvas);
  // Without a root canvas the first ratio is 1. With a reference of 1080, a height of 1440, a
  // narrowest aspect of 16:9 and a camera at 4:3, the result is 1440 / 1080 / 1.333 = 1.
  const float reference = root ? root->referenceSize.y : canvas.Height();
  const float widening = camera.minAspect > camera.Aspect() ? camera.minAspect / camera.Aspect() : 1;
  return canvas.Height() / reference / widening;
}

}  // namespace

REGISTER_COMPONENT(BuildingUI_MoveY);
REGISTER_COMPONENT(BuildingUI_StateUnknow);
REGISTER_COMPONENT(BuildingUI_StateKnow);
REGISTER_COMPONENT(BuildingUI_StatePreuse);
REGISTER_COMPONENT(ScoutBuildingUIController);

void BuildingUI_MoveY::Bind(Binder& bind) { BIND(bind, RtfRoot, CvgRoot, ImgIcon, TxtNum); }

void BuildingUI_MoveY::SetData(const std::string& sprite, int amount, float x, float y) {
  middleY = y + 50;
  targetlY = y + 100;
  const auto picture = sprite.empty() ? nullptr : ScoutSprite(sprite);
  if (amount == 0 || !picture) {
    RtfRoot->SetActive(false);
    return;
  }
  RtfRoot->SetAnchoredPosition({x, y});
  CvgRoot->SetAlpha(0);
  RtfRoot->SetActive(true);
  ImgIcon->SetSprite(picture);
  TxtNum->SetText(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount));
}

void BuildingUI_MoveY::PlayAnim(Callback<> onDone, float delay) {
  Node* root = RtfRoot.Get();
  // Two stages of 0.8 s: with a delay of 0.55 the row rises and fades in until 1.35, then rises on
  // and fades out until 2.15, when onDone runs.
  Tween::Sequence(this)
      .Insert(delay, Tween::AnchorPosY(root, middleY, 0.8f))
      .Insert(delay, Tween::Fade(CvgRoot, 1, 0.8f))
      .Insert(delay + 0.8f, Tween::AnchorPosY(root, targetlY, 0.8f))
      .Insert(delay + 0.8f, Tween::Fade(CvgRoot, 0, 0.8f))
      .OnComplete(std::move(onDone));
}

void BuildingUI_Follow::ShowUI(bool show) {
  // Placed before it becomes visible, or it would appear for a moment where it last stood.
  if (show) CalculateUIPos();
  SetVisible(show);
}

void BuildingUI_Follow::Follow(float offset, bool inContact) {
  Ref<ScoutMapController> map = ScoutMapController::Instance();
  if (!building || !map || !map->Map3DCam) return;
  Node* canvas = map->Hud().UiCanvas();
  uiPos = KeltoHelper::GetScreenPosition(building->GetNode(), *map->Map3DCam, canvas ? canvas : GetNode()->Parent());
  // The markers pass false and the use panel true, so a marker holds still during contact. The two
  // marker views held by the panel run the same late-frame code, and this test keeps them from
  // moving while IsContact is true.
  if (building->IsContact == inContact) RtfRoot->SetAnchoredPosition(uiPos + Vec2(0, offset));
}

void BuildingUI_StateUnknow::Bind(Binder& bind) { BIND(bind, RtfRoot, ImgBuildType); }

void BuildingUI_StateUnknow::SetUI(ScoutBuilding& target) {
  building = &target;
  const int kind = target.ScBuildingData ? target.ScBuildingData->BuildType : 0;
  ShowSprite(*ImgBuildType, "Scout_BuildType_" + std::to_string(kind));
  ImgBuildType->GetNode()->SetLocalScale(Vec3(kind == 4 ? 1.0f : 0.65f));
}

void BuildingUI_StateUnknow::CalculateUIPos() {
  const bool extraction = building && building->ScBuildingData && building->ScBuildingData->BuildType == 4;
  Follow(extraction ? yOffset_bt4 : yOffset_other, false);
}

void BuildingUI_StateKnow::Bind(Binder& bind) {
  BIND(bind, RtfRoot, TrfEvacuation, ImgEvacuation, TrfOther, ImgClass, ImgOil, ImgFilm, ImgMon, TxtOilCount,
       TxtFilmCount);
}

// Views are refilled when reused, so parts are switched off as well as on; otherwise a picture
// from the previous fill would remain. Without a record the view keeps its earlier contents.
void BuildingUI_StateKnow::SetUI(ScoutBuilding& target) {
  building = &target;
  const ScoutBuildingData* record = target.ScBuildingData;
  if (!record) return;
  if (record->BuildType == 4) {
    ShowSprite(*ImgEvacuation, "Scout_BuildType_4");
    TrfEvacuation->SetActive(true);
    TrfOther->SetActive(false);
    return;
  }
  // Kind 1 needs a box skin to show its class picture: skin "3" gives "Scout_BuildType_Class_3",
  // and an empty skin ends in the branch that hides the image.
  if (record->BuildType == 1 && !record->BoxSkin.empty()) {
    ShowSprite(*ImgClass, "Scout_BuildType_Class_" + record->BoxSkin);
    ImgClass->GetNode()->SetActive(true);
  } else if (record->BuildType == 2) {
    ShowSprite(*ImgClass, "Scout_BuildType_2");
    ImgClass->GetNode()->SetActive(true);
  } else {
    ImgClass->GetNode()->SetActive(false);
  }
  const bool pool = !record->ResourcePool.empty();
  // A count goes with its picture.
  ImgOil->GetNode()->SetActive(pool && record->OilNum >= 1);
  TxtOilCount->GetNode()->SetActive(pool && record->OilNum >= 1);
  ImgFilm->GetNode()->SetActive(pool && record->FilmNum >= 1);
  TxtFilmCount->GetNode()->SetActive(pool && record->FilmNum >= 1);
  if (pool && record->OilNum >= 1) {
    ShowSprite(*ImgOil, "Scout_BuildType_Oil");
    TxtOilCount->SetText(std::to_string(record->OilNum));
  }
  if (pool && record->FilmNum >= 1) {
    ShowSprite(*ImgFilm, "Scout_BuildType_Film");
    TxtFilmCount->SetText(std::to_string(record->FilmNum));
  }
  ImgMon->GetNode()->SetActive(!record->MonId.empty());
  if (!record->MonId.empty()) ShowSprite(*ImgMon, "Scout_BuildType_Monster");
  TrfOther->SetActive(true);
  TrfEvacuation->SetActive(false);
}

void BuildingUI_StateKnow::CalculateUIPos() { Follow(yOffset, false); }

void BuildingUI_StatePreuse::Bind(Binder& bind) {
  BIND(bind, RtfRoot, BtnUseBuilding, UIKnow, UIUnknow, TxtBuildName, UIMoveY, RtfPreUse, RtfMoveUIRoot);
}

void BuildingUI_StatePreuse::SetUI(ScoutBuilding& target) {
  building = &target;
  // Only states 0 and 1 fill the panel and hook up its button; in another state its contents stay
  // as they were.
  if (target.State == 0) SetUIUnknow(target);
  if (target.State == 1) SetUIKnow(target);
}

void BuildingUI_StatePreuse::SetUIUnknow(ScoutBuilding& target) {
  UIUnknow->SetUI(target);
  Fill(target, *UIUnknow, *UIKnow);
}

void BuildingUI_StatePreuse::SetUIKnow(ScoutBuilding& target) {
  UIKnow->SetUI(target);
  Fill(target, *UIKnow, *UIUnknow);
}

void BuildingUI_StatePreuse::Fill(ScoutBuilding& target, BuildingUI_Follow& shown, BuildingUI_Follow& hidden) {
  RtfPreUse->SetActive(true);
  RtfMoveUIRoot->SetActive(false);
  BtnUseBuilding->Clicked.Set(this, &BuildingUI_StatePreuse::OnBtnUseBuildingClick);
  TxtBuildName->SetText(target.BuildingName());
  shown.SetVisible(true);
  hidden.SetVisible(false);
}

void BuildingUI_StatePreuse::SetMoveUI(int index, const std::string& gainId, int amount, Callback<> onDone) {
  // An index without a row still runs onDone, since PlayGains removes the panel through the last
  // gain's callback.
  if (index < 0 || index >= static_cast<int>(UIMoveY.size())) {
    if (onDone) onDone();
    return;
  }
  std::string sprite;
  if (gainId == "oil") {
    sprite = "Scout_Res_Oil";
  } else if (gainId == "film") {
    sprite = "Scout_Res_Film";
  } else if (const ScoutBoxData* box = Model().ScoutData()->GetBoxData(gainId)) {
    sprite = "Scout_Box_Knapsack_" + box->SkinId;
  } else {
    // The sprite stays empty, so SetData hides the row, yet PlayAnim is still called with the
    // callback.
    Log::Debug("箱子：{}取不到对应的数据", gainId);
  }
  BuildingUI_MoveY& row = *UIMoveY[static_cast<std::size_t>(index)];
  row.SetData(sprite, amount, 0, 100);
  row.PlayAnim(std::move(onDone), static_cast<float>(index) * kRowDelay);
}

// The panel grows with the map, so that it covers the squad's bar beside the building on a screen of any shape.
void BuildingUI_StatePreuse::CalculateUIPos() {
  Follow(yOffset, true);
  Ref<ScoutMapController> map = ScoutMapController::Instance();
  if (!map || !map->Map3DCam) return;
  const Node* canvas = map->Hud().UiCanvas();
  const Vec3 scale(MapOverCanvas(*map->Map3DCam, canvas ? *canvas : *GetNode()->Parent()));
  if (RtfRoot->LocalScale() != scale) RtfRoot->SetLocalScale(scale);
}

void BuildingUI_StatePreuse::OnBtnUseBuildingClick() {
  Ref<ScoutMapController> map = ScoutMapController::Instance();
  if (!map || !building) return;
  map->Operate3DCtr->CanOperate(false);
  // Called before the notification goes out: PlayGains later subtracts the map's Tmp values from
  // the run, so they have to hold the amounts from before the use.
  map->SetTmpRes();
  const auto& run = Model().ScoutData()->SpyMap;
  NotificationHandler::Send("ScoutUseBuilding", {building->Mark(), run ? run->MonsterInfo : ""});
}

void ScoutBuildingUIController::Bind(Binder& bind) { BIND(bind, TrfBuildingUIRoot); }

void ScoutBuildingUIController::Init() {
  DicUnknows.clear();
  DicKnows.clear();
  DicPreuse.clear();
}

template <class View>
View* ScoutBuildingUIController::Make(const std::string& path) {
  Node* node = KeltoHelper::GeneratePerfabFromRes(path, TrfBuildingUIRoot);
  return node ? node->Require<View>() : nullptr;
}

void ScoutBuildingUIController::ShowUI_Unknow(ScoutBuilding& building) {
  // operator[] adds an empty reference for a new mark, which tells first use from reuse. An
  // existing marker is shown as first filled, without SetUI.
  Ref<BuildingUI_StateUnknow>& marker = DicUnknows[building.Mark()];
  if (!marker) {
    marker = Make<BuildingUI_StateUnknow>(pathStateUnknow);
    marker->SetUI(building);
  }
  marker->ShowUI(true);
}

void ScoutBuildingUIController::ShowUI_Know(ScoutBuilding& building) {
  // The unknown marker stays, hidden, under the root.
  if (auto unknown = DicUnknows.find(building.Mark()); unknown != DicUnknows.end()) {
    if (unknown->second) unknown->second->ShowUI(false);
    // The entry must go, or HideUI_Contact would show the unknown marker again next to the known
    // one.
    DicUnknows.erase(unknown);
  }
  Ref<BuildingUI_StateKnow>& marker = DicKnows[building.Mark()];
  if (!marker) marker = Make<BuildingUI_StateKnow>(pathStateKnow);
  marker->SetUI(building);
  marker->ShowUI(true);
}

void ScoutBuildingUIController::ShowUI_Contact(ScoutBuilding& building, bool scouted) {
  const std::string& mark = building.Mark();
  HideUI_Normal(mark);
  Ref<BuildingUI_StatePreuse>& panel = DicPreuse[mark];
  if (!panel) panel = Make<BuildingUI_StatePreuse>(pathStatePreuse);
  panel->SetUI(building);
  panel->ShowUI(true);
  if (Ref<ScoutMapController> map = ScoutMapController::Instance()) map->Hud().ConfirmWhichDialogue2Play(building);
  // A scouted building changes markers behind the panel: the unknown one goes, and a known one is
  // made but kept hidden until HideUI_Contact fills it again and shows it.
  if (!scouted) return;
  if (auto unknown = DicUnknows.find(mark); unknown != DicUnknows.end()) {
    if (unknown->second) unknown->second->ShowUI(false);
    DicUnknows.erase(unknown);
  }
  if (!DicKnows.contains(mark)) {
    BuildingUI_StateKnow* known = Make<BuildingUI_StateKnow>(pathStateKnow);
    known->SetUI(building);
    known->ShowUI(false);
    DicKnows[mark] = known;
  }
}

void ScoutBuildingUIController::HideUI_Normal(const std::string& mark) {
  if (auto known = DicKnows.find(mark); known != DicKnows.end() && known->second) known->second->ShowUI(false);
  if (auto unknown = DicUnknows.find(mark); unknown != DicUnknows.end() && unknown->second) {
    unknown->second->ShowUI(false);
  }
}

void ScoutBuildingUIController::HideUI_Contact(ScoutBuilding& building) {
  const std::string& mark = building.Mark();
  if (auto panel = DicPreuse.find(mark); panel != DicPreuse.end() && panel->second) panel->second->ShowUI(false);
  if (auto unknown = DicUnknows.find(mark); unknown != DicUnknows.end() && unknown->second) {
    unknown->second->ShowUI(true);
  }
  if (auto known = DicKnows.find(mark); known != DicKnows.end() && known->second) {
    known->second->SetUI(building);
    known->second->ShowUI(true);
  }
}

// Markers go at once, but the panel lives on until its gains have played; PlayGains then destroys
// it and erases its entry.
void ScoutBuildingUIController::DestroyUI(const std::string& mark) {
  if (auto unknown = DicUnknows.find(mark); unknown != DicUnknows.end()) {
    if (unknown->second) unknown->second->DestroyNode();
    DicUnknows.erase(unknown);
  }
  if (auto known = DicKnows.find(mark); known != DicKnows.end()) {
    if (known->second) known->second->DestroyNode();
    DicKnows.erase(known);
  }
  if (auto panel = DicPreuse.find(mark); panel != DicPreuse.end() && panel->second) PlayGains(mark, *panel->second);
}

std::optional<Rect> ScoutBuildingUIController::ShownPanelRect() const {
  // Walks the panels in order of mark and takes the first that offers its building; a panel
  // showing gains has RtfPreUse off and is passed over.
  for (const auto& [mark, panel] : DicPreuse) {
    if (!panel || !panel->GetNode()->IsActive() || !panel->RtfPreUse->IsActive()) continue;
    // The pre-use part stands on the panel's root by its bottom centre.
    const Vec2 size = panel->RtfPreUse->Size() * Vec2(panel->RtfRoot->LocalScale());
    const Vec2 foot = panel->GetNode()->AnchoredPosition() + panel->RtfRoot->AnchoredPosition();
    // A size of 300 by 200 scaled by 1.5 is 450 by 300; with the foot at (100, 50) the rectangle
    // starts at (-125, 50).
    return Rect{foot.x - size.x / 2, foot.y, size.x, size.y};
  }
  return std::nullopt;
}

void ScoutBuildingUIController::PlayGains(const std::string& mark, BuildingUI_StatePreuse& panel) {
  Ref<ScoutMapController> map = ScoutMapController::Instance();
  const auto& run = Model().ScoutData()->SpyMap;
  std::vector<std::pair<std::string, int>> gains;
  if (map && run) {
    // Oil and film give a row only when they grew: 10 before and 13 now gives "oil" with 3.
    if (run->Oil - map->TmpOil > 0) gains.emplace_back("oil", run->Oil - map->TmpOil);
    if (run->Film - map->TmpFilm > 0) gains.emplace_back("film", run->Film - map->TmpFilm);
    const std::vector<BoxCount> before = BoxCounts(map->TmpBoxInfo);
    // Boxes report losses too. From "a:2,b:1" to "a:1,c:4" come a with -1 and c with 4; b, absent
    // from the later text, gives no row.
    for (const BoxCount& box : BoxCounts(run->BoxInfo)) {
      const auto old = std::ranges::find(before, box.id, &BoxCount::id);
      const int gain = old == before.end() ? box.count : box.count - old->count;
      if (gain != 0) gains.emplace_back(box.id, gain);
    }
  }
  // Holds its own copy of mark, as it can run long after this call has returned, and looks the
  // panel up again because the entry may have been cleared meanwhile.
  const auto done = [this, mark] {
    if (auto found = DicPreuse.find(mark); found != DicPreuse.end()) {
      if (found->second) found->second->DestroyNode();
      DicPreuse.erase(found);
    }
  };
  // With nothing to show the panel goes at once, and `panel` must not be used afterwards.
  if (gains.empty()) return done();
  panel.RtfPreUse->SetActive(false);
  panel.RtfMoveUIRoot->SetActive(true);
  for (std::size_t i = 0; i < gains.size(); ++i) {
    // Only the last gain carries the clean-up. Its row starts last and rows play equally long, so
    // with three gains on three rows it fires at 1.1 + 1.6 = 2.7 s, after the others have ended.
    Callback<> onDone = i + 1 == gains.size() ? Callback<>(this, done) : Callback<>();
    panel.SetMoveUI(static_cast<int>(i), gains[i].first, gains[i].second, std::move(onDone));
  }
}

void ScoutBuildingUIController::DestroyAll() {
  // Empties the maps only; unlike DestroyUI it calls no DestroyNode and plays no gains. A gain
  // callback that runs later finds no entry and does nothing.
  DicUnknows.clear();
  DicKnows.clear();
  DicPreuse.clear();
}

}  // namespace velkars
