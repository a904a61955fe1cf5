/*
 * Lets the player set the eight values of a construction with four handles over a 3D plane, prices
 * them and sends the order. A dragged handle casts a ray to the plane, moves its marker within its
 * quadrant and is then drawn back over that marker. Its text update passes the values to
 * BuildMap::RefreshData, which recomputes the cost, the button and the radar level. The popup
 * calls the same method with typed values, which moves the marker, and the handle follows in the
 * next fixed step. BuildMap::Init must run first, since it gives the handles their map.
 */
#include "recruit/construction/BuildMap.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Window.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Physics.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/player/PlayerDataProxy.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/construction/BuildPanel.h"

namespace velkars {

namespace {

ChurchSceneController* BuildMapChurch() { return GameMediator::Shown<ChurchSceneController>(); }

// Bounds of a marker's distance from each axis. Truncated multiplies by 100, so they stand for the
// values 10 and 99.
constexpr float kLeast = 0.1f, kMost = 0.99f, kHeight = 0.5f;
const char* const kPointKeys[] = {"_Point01_x", "_Point01_y", "_Point02_x", "_Point02_y",
                                  "_Point03_x", "_Point03_y", "_Point04_x", "_Point04_y"};

// The key begins with the player's Uid, so accounts on one device keep separate points. Point k,
// from 0, has its x at entry 2k and its y at 2k + 1: entry 5 is "_Point03_y".
std::string PointKey(int entry) { return std::to_string(Model().PlayerData()->Uid) + kPointKeys[entry]; }

const GameConfig& Config() { return *BaseDataLibrary::Instance().GameConfig; }

// Drops the sign, which the quadrant supplies, and the fraction: 0.345 and -0.345 both give 34.
int Truncated(float coordinate) { return static_cast<int>(std::fabs(coordinate) * 100); }

}  // namespace

REGISTER_COMPONENT(RotateCamera);
REGISTER_COMPONENT(ImgDrag);
REGISTER_COMPONENT(PolygonDrawer);
REGISTER_COMPONENT(BuildMap);
REGISTER_COMPONENT(Build2ndPage);
REGISTER_COMPONENT(PopChangePoint);

// The camera rig.

void RotateCamera::Bind(Binder& bind) { BIND(bind, Rig); }

// Turns the rig by 0.2 degrees per unit of horizontal drag, so 50 units give 10 degrees. CanRorate
// is off during the opening and while a handle is dragged, so one gesture does not do both.
void RotateCamera::OnDrag(PointerEvent& event) {
  if (!CanRorate) return;
  const Vec3 euler = Rig->LocalEuler();
  Rig->SetLocalEuler({euler.x, euler.y + 0.2f * event.delta.x, euler.z});
}

// A handle.

void ImgDrag::Bind(Binder& bind) { BIND(bind, TrfX, TxtPoint, Index); }

void ImgDrag::Init(BuildMap* map) { ScpMap = map; }

// Reads the point last stored for this player; a first use stores the least value for both
// coordinates. The added half puts the marker in the middle of its step: 10 becomes 0.105, which
// Truncated reads as 10 again, whereas a marker right on the edge could come out one lower through
// float rounding.
Vec3 ImgDrag::GetLocalPoint() const {
  const int least = Config().MinExpectionValue;
  if (Index < 1 || Index > 4) {
    Log::Debug("---拖拽图片索引错误---");
    return {-(least + 0.5f) / 100, kHeight, -(least + 0.5f) / 100};
  }
  const int entry = 2 * (Index - 1);
  if (!Prefs::HasKey(PointKey(entry))) {
    Prefs::SetInt(PointKey(entry), least);
    Prefs::SetInt(PointKey(entry + 1), least);
  }
  const Vec2 signs = BuildMap::Signs(Index - 1);
  const float x = static_cast<float>(Prefs::GetInt(PointKey(entry))),
              z = static_cast<float>(Prefs::GetInt(PointKey(entry + 1)));
  return {signs.x * (x + 0.5f) / 100, kHeight, signs.y * (z + 0.5f) / 100};
}

void ImgDrag::InitModelPos() { TrfX->SetLocalPosition(GetLocalPoint()); }

Vec3 ImgDrag::LimitTrf(Vec3 position) const {
  if (Index < 1 || Index > 4) return {position.x, kHeight, position.z};
  const Vec2 signs = BuildMap::Signs(Index - 1);
  // A coordinate on the wrong side of its axis counts as 0 and so ends at the near bound on its
  // own side. With sign -1, 0.4 becomes -0.1 and -1.3 becomes -0.99.
  const auto clamp = [](float value, float sign) {
    return sign * std::clamp(std::fabs(value) * (value * sign >= 0 ? 1.0f : 0.0f), kLeast, kMost);
  };
  return {clamp(position.x, signs.x), kHeight, clamp(position.z, signs.y)};
}

// Canvas to map: looks through the handle at the plane and puts the marker where the ray meets it.
// With no hit the marker stays, but its values are still passed on.
void ImgDrag::SetModelPointVec() {
  if (!ScpMap || !ScpMap->MapCam) return;
  const Vec2 screen = Canvas::LocalToScreen(*GetNode(), {0, 0});
  const Ray ray = ScpMap->MapCam->ScreenPointToRay(screen);
  // Every hit is looked at, so that the markers and the polygon above the plane do not stop the ray.
  for (const RayHit& hit : Physics::RaycastAll(ray, {.maxDistance = 500})) {
    if (!hit.node || hit.node->Name() != "Map") continue;
    TrfX->SetLocalPosition(LimitTrf(hit.point));
    // The plane's height under the handle; SetImgPointVec projects the marker at this height
    // rather than at its own, so that the way back matches this ray.
    tmpY = hit.point.y;
    break;
  }
  SetTxt();
}

// Map to canvas: the reverse of SetModelPointVec. It places the handle over the marker as the
// camera now sees it.
void ImgDrag::SetImgPointVec() {
  if (!ScpMap || !ScpMap->MapCam || !GetNode()->Parent()) return;
  const Vec3 marker = TrfX->Position();
  const Vec3 screen = ScpMap->MapCam->WorldToScreenPoint({marker.x, tmpY, marker.z});
  if (const auto local = Canvas::ScreenToLocal(*GetNode()->Parent(), Vec2(screen)))
    GetNode()->SetAnchoredPosition(*local);
  SetTxt();
}

// Takes signed values and moves them half a step away from zero. -25 becomes -0.255 and reads back
// as 25; a plain +0.5 would give -0.245 and read back as 24.
void ImgDrag::RefreshModelPos(float x, float z) {
  const auto away = [](float value) { return (value + 0.5f * (value >= 0 ? 1.0f : -1.0f)) / 100; };
  TrfX->SetLocalPosition({away(x), kHeight, away(z)});
}

void ImgDrag::SetTxt() {
  const Vec3 marker = TrfX->LocalPosition();
  const int a = Truncated(marker.x), b = Truncated(marker.z);
  // Two whole numbers joined by a dot, not a decimal: 34.56 is x 34 and y 56.
  TxtPoint->SetText(fmt::format("{}.{}", a, b));
  // The empty origin keeps RefreshData from moving the marker, which is the source of these
  // values.
  if (ScpMap) ScpMap->RefreshData(a, b, Index - 1, "");
}

void ImgDrag::OnPointerDown(PointerEvent&) { ScpMap->ScpRorateCam->CanRorate = false; }

void ImgDrag::OnBeginDrag(PointerEvent& event) {
  ScpMap->ScpRorateCam->CanRorate = false;
  isDrag = false;
  // Remembers where in the handle the pointer took hold, so that it does not jump to the pointer
  // on the first move.
  if (const auto at = Canvas::ScreenToLocal(*GetNode()->Parent(), event.position))
    offset = GetNode()->AnchoredPosition() - *at;
}

void ImgDrag::OnDrag(PointerEvent& event) {
  ScpMap->ScpRorateCam->CanRorate = false;
  isDrag = true;
  if (const auto at = Canvas::ScreenToLocal(*GetNode()->Parent(), event.position))
    GetNode()->SetAnchoredPosition(*at + offset);
  // The order matters: the marker is clamped first, then the handle is pulled back onto it, so it
  // cannot be drawn outside its quadrant.
  SetModelPointVec();
  SetImgPointVec();
}

void ImgDrag::OnEndDrag(PointerEvent&) {
  ScpMap->ScpRorateCam->CanRorate = true;
  isDrag = false;
  SetImgPointVec();
}

// While it is not dragged, the handle follows its marker, which keeps it in place as the camera
// turns or the popup moves the point. It also brings the values to the map after InitModelPos,
// which does not pass them on itself.
void ImgDrag::OnFixedStep() {
  if (!isDrag) SetImgPointVec();
}

// The radar.

void PolygonDrawer::Bind(Binder& bind) { BIND(bind, Markers, MF); }

// Builds a new mesh in each fixed step: a fan of four triangles around the markers' mean. Markers
// must be listed in order around the ring, or the triangles would overlap.
void PolygonDrawer::OnFixedStep() {
  if (Markers.size() != 4 || !MF) return;
  auto mesh = std::make_shared<Geometry>();
  Vec3 centre{0, 0, 0};
  for (const Ref<Node>& marker : Markers) centre += marker->LocalPosition() / 4.0f;
  const Color32 white{255, 255, 255, 255};
  mesh->vertices.push_back({{centre.x, 0.01f, centre.z}, {0.5f, 0.5f}, white});
  for (const Ref<Node>& marker : Markers) {
    const Vec3 at = marker->LocalPosition();
    mesh->vertices.push_back({{at.x, 0.01f, at.z}, {0.5f, 0.5f}, white});
  }
  // Vertex 0 is the centre; k % 4 + 1 leads from the last marker back to the first, giving
  // (0,1,2), (0,2,3), (0,3,4) and (0,4,1).
  for (uint32_t k = 1; k <= 4; ++k) mesh->indices.insert(mesh->indices.end(), {0, k, k % 4 + 1});
  MF->mesh = std::move(mesh);
  // From a cool blue for low values to the accent's gold for high ones.
  const Color low{0.33f, 0.69f, 1, 0.45f}, high{1, 0.75f, 0, 0.55f};
  MF->GetMaterial()->SetColor("_Color", Color{low.r + (high.r - low.r) * level_, low.g + (high.g - low.g) * level_,
                                              low.b + (high.b - low.b) * level_, low.a + (high.a - low.a) * level_});
}

// The map.

void BuildMap::Bind(Binder& bind) {
  BIND(bind, MapCam, ScpRorateCam, ArrScpImgDrag, TxtCostTime, TxtCost, TxtPoints, ImgRes, BtnAct, CvgDragRoot, CvgInfo,
       CvgBottom, ArrCvgImgBar, TrfMap, Rig, Radar, OnBtnChangeClick, OnBtnActClick);
}

// Narrower screens get a wider view: 16:9 is about 1.78 and takes 60, 4:3 is about 1.33 and takes
// 70.
void BuildMap::OnWake() { MapCam->fieldOfView = Screen::Size().x / Screen::Size().y > 1.7f ? 60.0f : 70.0f; }

// The quadrants run round the centre, so neighbouring points share a side. An index out of range
// is moved to the nearest valid one.
Vec2 BuildMap::Signs(int index) {
  static constexpr Vec2 kSigns[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  return kSigns[std::clamp(index, 0, 3)];
}

void BuildMap::Init() {
  ScpRorateCam->CanRorate = false;
  point.fill("10");
  // Must come before ResetState, because a handle without its map returns early from
  // SetModelPointVec.
  for (const Ref<ImgDrag>& handle : ArrScpImgDrag) handle->Init(this);
  ResetState();
  SetVisible(false);
}

void BuildMap::ResetState() {
  for (const Ref<ImgDrag>& handle : ArrScpImgDrag) {
    // The ray first finds the plane's height, then the stored point replaces the position the ray
    // gave. Swapped, the stored point would be lost.
    handle->SetModelPointVec();
    handle->InitModelPos();
  }
  // From here on, the starting values that OpenAnim animates from; it sets only the targets.
  TrfMap->SetLocalScale({0, 0, 0});
  Rig->SetLocalEuler({0, 80, 0});
  for (CanvasGroup* group : {CvgInfo.Get(), CvgBottom.Get(), CvgDragRoot.Get()}) group->SetAlpha(0);
  for (size_t i = 0; i < ArrCvgImgBar.size(); ++i) {
    ArrCvgImgBar[i]->SetAlpha(0);
    ArrCvgImgBar[i]->GetNode()->SetAnchoredPosition({200, 140 - 95 * static_cast<float>(i)});
  }
}

void BuildMap::Show(const std::shared_ptr<UserConstruction>& info, int) {
  _info = info;
  SetVisible(true);
  for (const Ref<ImgDrag>& handle : ArrScpImgDrag) handle->InitModelPos();
  SetData();
  OpenAnim();
}

void BuildMap::Hide() {
  ResetState();
  SetVisible(false);
}

void BuildMap::SetData() {
  ImgRes->SetSprite(ResMgr::GetIcon("Icon_Res_1"));
  const int seconds = Config().ConstructionTime;
  // 5400 seconds give "01" and "30"; from ten hours on, the hours need no padding.
  const std::string hours = seconds < 36000 ? fmt::format("{:02}", seconds / 3600) : std::to_string(seconds / 3600);
  TxtCostTime->SetText(CodeText("430", hours, fmt::format("{:02}", seconds % 3600 / 60)));
  BtnAct->SetInteractable(Model().PlayerData()->OilCount >= Cost());
}

void BuildMap::OpenAnim() {
  Tween sequence = Tween::Sequence(this)
                       .Insert(0.1f, Tween::Scale(TrfMap, 1, 0.8f))
                       .Insert(0.1f, Tween::LocalRotate(Rig, {0, 0, 0}, 0.8f))
                       .Insert(0.8f, Tween::Fade(CvgInfo, 1, 0.3f))
                       .Insert(0.8f, Tween::Fade(CvgDragRoot, 1, 0.3f))
                       .Insert(1.0f, Tween::Fade(CvgBottom, 1, 0.3f));
  for (size_t i = 0; i < ArrCvgImgBar.size(); ++i) {
    const float at = 0.9f + 0.05f * static_cast<float>(i);
    sequence.Insert(at, Tween::Fade(ArrCvgImgBar[i], 1, 0.3f)).Insert(at, Tween::AnchorPosX(ArrCvgImgBar[i], 50, 0.3f));
  }
  // Dragging is allowed only now, since the opening turns the same rig and the two would fight
  // over its rotation.
  sequence.OnComplete(this, [this] { ScpRorateCam->CanRorate = true; });
}

// The least total, 8 × 10 = 80, gives 10.1, rounded up to 11, plus 89: 100. The greatest, 8 × 99 =
// 792, gives 100 + 89 = 189.
int BuildMap::CalculateCost(int totalPoint) {
  return static_cast<int>(std::ceil(static_cast<float>(totalPoint * 100) / 792.0f)) + 89;
}

int BuildMap::Cost() const {
  int total = 0;
  for (const std::string& value : point) total += TryParseInt(value).value_or(0);
  return CalculateCost(total);
}

// Takes unsigned values and a point index from 0. Only a call from the popup moves the marker; a
// handle's marker already stands where the values came from.
void BuildMap::RefreshData(int x, int y, int index, const std::string& from) {
  if (index < 0 || index > 3) return;
  point[2 * index] = std::to_string(x);
  point[2 * index + 1] = std::to_string(y);
  if (2 * index + 1 < static_cast<int>(TxtPoints.size())) {
    TxtPoints[2 * index]->SetText(point[2 * index]);
    TxtPoints[2 * index + 1]->SetText(point[2 * index + 1]);
  }
  if (from == "PopChangePoint") {
    const Vec2 signs = Signs(index);
    RefreshPointPos(index, signs.x * static_cast<float>(x), signs.y * static_cast<float>(y));
  }
  const int cost = Cost();
  TxtCost->SetNumber(cost);
  BtnAct->SetInteractable(Model().PlayerData()->OilCount >= cost);
  // Maps the cost range 100 to 189 onto 0 to 1, the span of the polygon's colour blend.
  if (Radar) Radar->SetLevel(static_cast<float>(cost - 100) / 89.0f);
}

void BuildMap::RefreshPointPos(int index, float x, float z) { ArrScpImgDrag.at(index)->RefreshModelPos(x, z); }

void BuildMap::OnBtnChangeClick(int index) {
  ChurchSceneController* church = BuildMapChurch();
  if (!church) return;
  church->ScpPopChangePoint()->OpenView(TryParseInt(point[2 * index]).value_or(10),
                                        TryParseInt(point[2 * index + 1]).value_or(10), index);
}

void BuildMap::OnBtnActClick() {
  std::string values;
  // Eight values joined by commas, x before y for each point, the form that BuildBar::SetInfoTxt
  // splits.
  for (size_t i = 0; i < point.size(); ++i) values += (i ? "," : "") + point[i];
  NotificationHandler::Send("StartUserConstruction",
                            {"", values, _info ? _info->ConstructionId : 0, std::to_string(ServerTime())});
  // Stored when the order is sent, whatever the reply, so the next opening starts from these
  // points.
  for (int entry = 0; entry < 8; ++entry) Prefs::SetInt(PointKey(entry), TryParseInt(point[entry]).value_or(10));
}

// The page.

void Build2ndPage::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CvgRoot);
}

void Build2ndPage::Init() {
  CvgRoot->SetAlpha(0);
  SetVisible(false);
}

void Build2ndPage::ShowPage(const std::shared_ptr<UserConstruction>& info, int index) {
  ChurchSceneController* church = BuildMapChurch();
  if (!church) return;
  _info = info;
  SetVisible(true);
  church->ScpBuildMap()->Show(info, index);
  // 1.3 seconds is when the map's bottom part has finished fading in. The church is looked up
  // again then, as the scene may have closed meanwhile.
  Tween::Sequence(this).Insert(0, Tween::Fade(CvgRoot, 1, 0.5f)).InsertCallback(1.3f, this, [this] {
    if (ChurchSceneController* shown = BuildMapChurch()) shown->LoadComplete(this);
    ReportLoaded();
  });
}

void Build2ndPage::HidePage() {
  if (ChurchSceneController* church = BuildMapChurch()) church->ScpBuildMap()->Hide();
  CvgRoot->SetAlpha(0);
  SetVisible(false);
}

void Build2ndPage::OnPanelClose() {
  UIPanel::OnPanelClose();
  HidePage();
  isClosing = false;
}

// The point popup.

void PopChangePoint::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtNum, TxtName, Point_x, Point_y, ClosePop, OnConfirm);
}

void PopChangePoint::OpenView(int x, int y, int pointIndex) {
  index = pointIndex;
  canConfirm = true;
  TxtNum->SetText(std::to_string(pointIndex + 1));
  TxtName->SetText(CodeText("n_popchangepoint", pointIndex + 1));
  Point_x->SetTextWithoutNotify(std::to_string(x));
  Point_y->SetTextWithoutNotify(std::to_string(y));
  Point_x->EditEnded.Set(this, [this](const std::string&) { Check(*Point_x); });
  Point_y->EditEnded.Set(this, [this](const std::string&) { Check(*Point_y); });
  Present({this, &PopChangePoint::ClosePop});
}

// A value must be two digits from 10 to 99; what can be mended is set to the nearest bound.
void PopChangePoint::Check(InputField& field) {
  // "7" is replaced by the least value and "100" by the greatest, and both may then be confirmed.
  // "050" has three characters but is not out of range, so it is only refused, and confirming
  // stays blocked until a further edit.
  const std::string text = field.GetText();
  const std::optional<int> value = TryParseInt(text);
  if (text.empty() || text == "-" || text.size() > 2 || !value || *value < 10 || *value >= 100) {
    canConfirm = false;
    Toast(CodeText("tarmeln_0109"));
  } else {
    canConfirm = true;
  }
  if (text == "-" || text.empty() || (value && *value <= 9)) {
    field.SetTextWithoutNotify(std::to_string(Config().MinExpectionValue));
    canConfirm = true;
  } else if (value && *value >= 100) {
    field.SetTextWithoutNotify(std::to_string(Config().MaxExpectionValue));
    canConfirm = true;
  }
}

void PopChangePoint::OnConfirm() {
  if (!canConfirm) return;
  const auto x = TryParseInt(Point_x->GetText()), y = TryParseInt(Point_y->GetText());
  ChurchSceneController* church = BuildMapChurch();
  if (!x || !y || !church) return;
  // The origin string must match the one RefreshData tests, or the values would change without
  // moving the marker.
  church->ScpBuildMap()->RefreshData(*x, *y, index, "PopChangePoint");
  ClosePop();
}

void PopChangePoint::ClosePop() { Dismiss(); }

}  // namespace velkars
