/*
 * Shows the research tree of the run's base and asks the server to unlock its projects. A node's
 * click goes to the tree's SelectProject, which moves the selection mark and fills the info panel;
 * a department's button opens a dialog of its own. Both ways end in the same
 * "RoguelikeBaseProjectUp" request. Nothing is marked as unlocked here: that is read from the map
 * record, so UpdatePanel has to run again once the record has changed. The tree's Init must come
 * first, as it gives the nodes their records and the way back to the tree.
 */
#include "roguelike/base/RoguelikeBaseProject.h"

#include "app/Game.h"
#include "engine/media/Resources.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_BaseProject);
REGISTER_COMPONENT(Roguelike_BaseProject_ProjectItem);
REGISTER_COMPONENT(Roguelike_BaseProject_SelectEffect);
REGISTER_COMPONENT(Roguelike_BaseProject_Info);
REGISTER_COMPONENT(Roguelike_BaseProject_UnlockSDBM);

namespace {

// The resources are known by index, 0 to 4, and the same index is used for the cost rows, the
// map's pictures and the signs below.
constexpr int kResources = 5;
// The list of nodes stands at kListShownX while the info panel is out, and at x 0 otherwise.
constexpr float kListShownX = -130.2f, kListY = 237;
const Color kLockedName = Color::Hex("#7a7a7a");
const Color kSelectedDone = Color::Hex("#ffdb01");

const RoguelikeBaseProject* ProjectOf(const std::string& id) {
  return Lookup(Model().RoguelikeData()->RoguelikeBaseProjectDic, id);
}

// Without a map in play nothing counts as unlocked.
bool Unlocked(const std::string& id) {
  const RoguelikeMap* map = rogue_base::MapInPlay();
  return map && map->IsBaseProjectUnlock(id);
}

// Gives 0 to 3 for a department and -1 for an ordinary project, which is how the info panel tells
// the two kinds of prerequisite apart.
int DepartmentIndex(const std::string& id) {
  for (int i = 0; i < 4; ++i) {
    if (id == Roguelike_BaseProject::kDepartments[i]) return i;
  }
  return -1;
}

}  // namespace

namespace rogue_base {

// Null while there is no map control, so callers have to check it.
RoguelikeMap* MapInPlay() { return RogueMapControl::Instance ? RogueMapControl::Instance->SelectMap() : nullptr; }

std::string MapId() {
  const RoguelikeMap* map = MapInPlay();
  return map ? map->MapID : std::string();
}

// The map's own pictures of the five resources, else the signs that the run's top bar shows for them.
std::shared_ptr<Sprite> ResourceIcon(int index) {
  // Needs kResources entries, since the check below is what bounds the index into it.
  constexpr const char* kSigns[] = {"Icons/wrench", "Icons/ingot", "Icons/medal", "Icons/train", "Icons/bolt"};
  if (index < 0 || index >= kResources) return nullptr;
  const RogueRes* res = RogueMapControl::Instance ? RogueMapControl::Instance->ResRoot.Get() : nullptr;
  // The map's list may be shorter than five or have gaps; either case falls through to the sign.
  if (res && index < std::ssize(res->Icon_Base) && res->Icon_Base[index]) return res->Icon_Base[index];
  return Resources::Load<Sprite>(kSigns[index]);
}

std::shared_ptr<Sprite> RunIcon(const std::string& name) {
  if (!RogueMapControl::Instance || !RogueMapControl::Instance->ResRoot) return nullptr;
  return RogueMapControl::Instance->ResRoot->GetIconRes(name);
}

// Without a map the stock is 0.
int UserRes(int index) { return RogueMapControl::Instance ? RogueMapControl::Instance->GetUserRes(index) : 0; }

// A price without a resource is a free one: the icon is hidden and the text comes out empty.
void ShowPrice(const RunPrice& cost, Image& icon, Text& count) {
  auto sprite = cost.resource >= 0 ? rogue_base::ResourceIcon(cost.resource) : nullptr;
  icon.GetNode()->SetActive(sprite != nullptr);
  icon.SetSprite(sprite);
  if (sprite) icon.SetNativeSize();
  count.SetText(cost.Text());
}

void GreyOwnCaption(Button& button) {
  if (Text* caption = button.GetNode()->GetInChildren<Text>(Search::All)) button.GreyWithLook(*caption);
}

// Changes the look and leaves the click to the button's owner: ClickProject and ClickConfirm
// answer a refused click with a toast that gives the reason. The caption is tied to the button
// first, so that it follows the change made here.
void ShowRefused(Button& button, bool refused) {
  GreyOwnCaption(button);
  button.SetLooksUnavailable(refused);
}

// Answers by reference, so the empty sprite is static and outlives the call. A negative slot turns
// into a huge size_t and also gets the empty sprite.
const std::shared_ptr<Sprite>& SpriteAt(const std::vector<std::shared_ptr<Sprite>>& sprites, size_t slot) {
  static const std::shared_ptr<Sprite> none;
  return slot < sprites.size() ? sprites[slot] : none;
}

}  // namespace rogue_base

// The place in the row is the resource and the number is the amount. The first positive entry
// makes the price and later ones are ignored: {0, 0, 30, 0, 0} gives resource 2 and need 30. A row
// without a positive entry leaves no resource chosen, which callers test as resource < 0.
RunPrice RunPrice::FirstOf(const std::vector<int>& row) {
  RunPrice price;
  for (int i = 0; i < kResources && i < std::ssize(row); ++i) {
    if (row[i] <= 0) continue;
    price.resource = i;
    price.need = row[i];
    price.have = rogue_base::UserRes(i);
    break;
  }
  return price;
}

// The price rises with each unlocked project that the record lists as a raiser. With a base of 30,
// a raise of 10 for that resource and two of three raisers unlocked, the need is 30 + 10 + 10 =
// 50.
RunPrice ProjectCost(const RoguelikeBaseProject& project, const RoguelikeMap& map) {
  RunPrice cost = RunPrice::FirstOf(project.BaseResourceCost);
  // A free project stays free, and a resource without an entry in the raise row keeps its base
  // price. The check also guards the index used in the loop.
  if (cost.resource < 0 || cost.resource >= std::ssize(project.BaseResourceCostAdd)) return cost;
  for (const std::string& raiser : project.BaseProjectidsAdd) {
    if (map.IsBaseProjectUnlock(raiser)) cost.need += project.BaseResourceCostAdd[cost.resource];
  }
  return cost;
}

// Stock first, then need: 60 against 50 gives "60/50", while 20 against 50 gives the same form
// with the 20 in red.
std::string RunPrice::Text() const {
  if (resource < 0) return {};
  if (Short()) return fmt::format("<color=#FF0000>{}</color>/{}", have, need);
  return fmt::format("{}/{}", have, need);
}

namespace {

// The length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char lead) {
  // The top bits of the first byte give the length: 0xE7 shifted right by 4 is 0xE, so the
  // sequence has 3 bytes. A byte that cannot start a sequence counts as 1, so that the loops below
  // still move on.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

// Counts in half-width columns: a one-byte character is 1 wide and a longer one 2, so two Chinese
// characters and a letter make 5.
int ProjectNameWidth(std::string_view text) {
  int width = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    width += length > 1 ? 2 : 1;
    at += length;
  }
  return width;
}

std::string CutProjectName(std::string_view name, int width) {
  int sum = 0;
  for (size_t at = 0; at < name.size();) {
    const size_t length = SequenceLength(static_cast<unsigned char>(name[at]));
    sum += length > 1 ? 2 : 1;
    // The cut falls before the character that would overrun, so no sequence is split. With a width
    // of 4, two letters and two Chinese characters sum to 1, 2, 4 and 6: the last is dropped. The
    // two dots come on top of the width, and a name that fits exactly is kept whole.
    if (sum > width) return std::string(name.substr(0, at)) + "..";
    at += length;
  }
  return std::string(name);
}

// A node.

void Roguelike_BaseProject_ProjectItem::Bind(Binder& bind) {
  BIND(bind, Project_Key, BackGround, Icon, LockTip, LockMask, Name_BG, Name, UnlockTip, UnlockOver, UseSprite,
       OnClick);
  // A node may have no line leading to it; UpdateState checks for that.
  BIND_OPTIONAL(bind, UnlockLine);
}

void Roguelike_BaseProject_ProjectItem::Init(Roguelike_BaseProject& tree) {
  // The pulse of a project that can be unlocked. It is made once, paused, and kept alive because
  // UpdateState rewinds and restarts it whenever the node's state changes.
  Anim_BackGround = Tween::Sequence(this)
                        .Append(Tween::Fade(Icon.Get(), 0.6f, 1))
                        .Append(Tween::Fade(Icon.Get(), 1, 1))
                        .Loops(-1)
                        .KeepAlive()
                        .Pause();
  MyBaseProject = &tree;
  // A key without a record leaves CurData null, and UpdateState then leaves the node as it is.
  CurData = ProjectOf(Project_Key);
  if (!CurData) return Log::Error("the research tree has a node for {}, which no project is", Project_Key);
  Name->SetText(CutProjectName(CurData->Name));
}

bool Roguelike_BaseProject_ProjectItem::IsUnlocked() const { return Unlocked(Project_Key); }

void Roguelike_BaseProject_ProjectItem::UpdateState() {
  if (!CurData) return;
  // A copy, because the departments are struck out of it below until just the ordinary
  // prerequisites are left.
  std::vector<std::string> others = CurData->PreBaseProjectids;
  bool departmentsMet = true;
  for (int i = 0; i < 4; ++i) {
    const std::string department = Roguelike_BaseProject::kDepartments[i];
    const bool needed = std::ranges::find(others, department) != others.end();
    const bool met = !needed || Unlocked(department);
    departmentsMet &= met;
    // Slots 0 to 3 are the departments' own signs, 4 stands for one that is not needed and 5 for
    // one still missing. If department 2 is needed, its mark shows slot 2 once it is unlocked and
    // slot 5 before.
    if (i < std::ssize(LockTip)) LockTip[i]->SetSprite(rogue_base::SpriteAt(UseSprite, !needed ? 4 : met ? i : 5));
    std::erase(others, department);
  }
  const bool othersMet = std::ranges::all_of(others, [](const std::string& id) { return Unlocked(id); });
  // The line depends on the ordinary prerequisites alone, so it can be lit while a department is
  // still missing. With no such prerequisite it is lit too.
  if (UnlockLine) UnlockLine->SetActive(othersMet);
  const bool available = departmentsMet && othersMet;
  // The pulse may have left the icon half faded, so its alpha is put back before the new state is
  // drawn.
  Icon->SetAlpha(1);
  // One of three looks follows: done, open to research, or locked. They take the icon's "_C", "_A"
  // and "_B" pictures, and only the open one pulses.
  if (available && IsUnlocked()) {
    UnlockTip->SetActive(false);
    UnlockOver->SetActive(true);
    Name_BG->SetSprite(rogue_base::SpriteAt(UseSprite, 7));
    Name->SetColor(Color::Black());
    BackGround->SetSprite(rogue_base::SpriteAt(UseSprite, 10));
    Icon->SetSprite(rogue_base::RunIcon(CurData->Icon + "_C"));
    Anim_BackGround.Rewind();
    LockMask->SetVisible(false);
  } else if (available) {
    UnlockTip->SetActive(true);
    UnlockOver->SetActive(false);
    Name_BG->SetSprite(rogue_base::SpriteAt(UseSprite, 6));
    Name->SetColor(Color::White());
    BackGround->SetSprite(rogue_base::SpriteAt(UseSprite, 9));
    Icon->SetSprite(rogue_base::RunIcon(CurData->Icon + "_A"));
    Anim_BackGround.Restart();
    LockMask->SetVisible(false);
  } else {
    Name_BG->SetSprite(rogue_base::SpriteAt(UseSprite, 6));
    Name->SetColor(kLockedName);
    LockMask->SetVisible(true);
    BackGround->SetSprite(rogue_base::SpriteAt(UseSprite, 8));
    Icon->SetSprite(rogue_base::RunIcon(CurData->Icon + "_B"));
    UnlockTip->SetActive(false);
    UnlockOver->SetActive(false);
    Anim_BackGround.Rewind();
  }
}

void Roguelike_BaseProject_ProjectItem::OnClick() {
  if (MyBaseProject) MyBaseProject->SelectProject(this);
}

// The selection mark.

void Roguelike_BaseProject_SelectEffect::Bind(Binder& bind) { BIND(bind, Effect, AnimSpeed); }

void Roguelike_BaseProject_SelectEffect::Init() {
  // A second call must not start another loop on the same images, and the loop needs both of them.
  if (Anim_Effect || Effect.size() < 2) return;
  Image& inner = *Effect[0];
  Image& outer = *Effect[1];
  inner.GetNode()->SetLocalScale(0);
  inner.SetAlpha(0);
  outer.GetNode()->SetLocalScale(0.5f);
  outer.SetAlpha(0.6f);
  // The inner ring grows from 0 to 0.5 and fades in to 0.6 while the outer one grows from 0.5 to 1
  // and fades out. The inner ring ends just as the outer one starts, so the loop restarts without
  // a visible jump. AnimSpeed is a duration: a larger value is slower.
  Anim_Effect = Tween::Sequence(this)
                    .Append(Tween::Scale(inner.GetNode(), 0.5f, AnimSpeed).Ease(Ease::Linear))
                    .Join(Tween::Fade(&inner, 0.6f, AnimSpeed).Ease(Ease::Linear))
                    .Join(Tween::Scale(outer.GetNode(), 1, AnimSpeed).Ease(Ease::Linear))
                    .Join(Tween::Fade(&outer, 0, AnimSpeed).Ease(Ease::Linear))
                    .Loops(-1);
}

void Roguelike_BaseProject_SelectEffect::Show(Roguelike_BaseProject_ProjectItem* item) {
  if (!item) return GetNode()->SetActive(false);
  // The node's local position is used as it is, so the mark has to live in the same coordinate
  // space as the nodes.
  const Vec3 place = item->GetNode()->LocalPosition();
  GetNode()->SetLocalPosition(place + Vec3(0, 9.92f, 0));
  const Color colour = item->IsUnlocked() ? kSelectedDone : Color::White();
  for (const Ref<Image>& image : Effect) {
    Color tinted = colour;
    // The alpha belongs to the running loop; taking the colour's own would make the rings flash.
    tinted.a = image->GetColor().a;
    image->SetColor(tinted);
  }
  GetNode()->SetActive(true);
}

// The info panel.

void Roguelike_BaseProject_Info::Bind(Binder& bind) {
  BIND(bind, BackGround, Icon, Text_Name, Text_Dec, DecGroupArrow, LockTipView, LockMask, LockTip, NeedRes_Icon,
       NeedRes_Count, UnLockButton, UseSprite, ClickProject);
}

// Fills the panel and works out whether the project can be unlocked. LockTipMessage carries the
// verdict: empty means yes, otherwise it is the reason that a click will show. The old message is
// cleared before anything else is decided.
void Roguelike_BaseProject_Info::ShowProject(const RoguelikeBaseProject& project) {
  ShowProjectData = &project;
  Icon->SetSprite(rogue_base::RunIcon(project.Icon + "_D"));
  Text_Name->SetText(project.Name);
  Text_Dec->SetText(project.Desc);
  if (ScrollView* scroll = DecGroupArrow->SRect.Get()) scroll->ScrollToStart();
  // Text under 89 columns gets no scroll arrows: 44 Chinese characters make 88 and hide them, 45
  // make 90 and keep them.
  DecGroupArrow->HideArrows(ProjectNameWidth(project.Desc) < 89);
  DecGroupArrow->OnValueChanged();
  LockTipMessage.clear();
  // The last project's pulse is stopped and the marks are made opaque again, since a killed fade
  // would leave them at whatever alpha it had reached.
  Anim_Tip.Kill();
  Anim_Tip = {};
  for (const Ref<Node>& mark : LockTip) {
    if (Image* image = mark->Get<Image>()) image->SetAlpha(1);
  }
  if (Unlocked(project.BaseProjectid)) {
    BackGround->SetSprite(rogue_base::SpriteAt(UseSprite, 1));
    LockMask->SetVisible(false);
    LockTipView->SetActive(false);
    return;
  }
  BackGround->SetSprite(rogue_base::SpriteAt(UseSprite, 0));
  LockTipView->SetActive(true);
  bool anyDepartment = false;
  for (int i = 0; i < 4 && i < std::ssize(LockTip); ++i) {
    const std::string department = Roguelike_BaseProject::kDepartments[i];
    const bool needed = std::ranges::find(project.PreBaseProjectids, department) != project.PreBaseProjectids.end();
    LockTip[i]->SetActive(needed);
    anyDepartment |= needed;
    if (!needed || Unlocked(department)) continue;
    // Made when the first missing department is found, so a project with none missing has no
    // pulse. The marks are joined to one sequence and fade together.
    if (!Anim_Tip) Anim_Tip = Tween::Sequence(this).Loops(-1);
    if (Image* image = LockTip[i]->Get<Image>()) {
      Anim_Tip.Join(Tween::Sequence(this).Append(Tween::Fade(image, 0.3f, 1)).Append(Tween::Fade(image, 1, 1)));
    }
    // Of several missing departments the first one is named.
    if (LockTipMessage.empty()) {
      const RoguelikeBaseProject* record = ProjectOf(department);
      LockTipMessage = FormatText(ResMgr::GetCodeTxt("provak_RLM_60", "需要优先解锁<color=#FFC000>{0}</color>。"),
                                  record ? record->Name : department);
    }
  }
  if (!LockTip.empty()) LockTip[0]->Parent()->SetActive(anyDepartment);
  // A missing ordinary project replaces a department's message, and of several the last one in the
  // list is named.
  for (const std::string& needed : project.PreBaseProjectids) {
    if (DepartmentIndex(needed) >= 0 || Unlocked(needed)) continue;
    const RoguelikeBaseProject* record = ProjectOf(needed);
    LockTipMessage = FormatText(ResMgr::GetCodeTxt("provak_RLM_60", "需要优先解锁<color=#FFC000>{0}</color>。"),
                                record ? record->Name : needed);
  }
  if (const RoguelikeMap* map = rogue_base::MapInPlay()) {
    const RunPrice cost = ProjectCost(project, *map);
    rogue_base::ShowPrice(cost, *NeedRes_Icon, *NeedRes_Count);
    // Lack of resources is given as the reason only when no prerequisite is missing.
    if (cost.Short() && LockTipMessage.empty()) {
      LockTipMessage = ResMgr::GetCodeTxt("provak_RLM_61", "需要的资源数不足，无法解锁该项目。");
    }
  }
  // Picture, greyed look and mask all follow from the message, so they agree with what
  // ClickProject will do.
  UnLockButton->Background()->SetSprite(rogue_base::SpriteAt(UseSprite, LockTipMessage.empty() ? 2 : 3));
  rogue_base::ShowRefused(*UnLockButton, !LockTipMessage.empty());
  LockMask->SetVisible(!LockTipMessage.empty());
}

void Roguelike_BaseProject_Info::ClickProject() {
  if (!ShowProjectData) return;
  if (!LockTipMessage.empty()) return Toast(LockTipMessage);
  // The id is copied because the request goes out later, on confirmation, when the panel may
  // already show another project.
  const std::string id = ShowProjectData->BaseProjectid;
  // The tree keeps its claim on the back key under the pop window's, so closing the window hands the key back.
  RogueUI().MyPopWindow()->OpenWindows(
      FormatText(ResMgr::GetCodeTxt("provak_RLM_62", "确认解锁<color=#FFC000>{0}</color>研究？"),
                 ShowProjectData->Name),
      Callback<>(this, [id] { NotificationHandler::Send("RoguelikeBaseProjectUp", {rogue_base::MapId(), id}); }), {},
      {}, true);
}

// The department dialog.

void Roguelike_BaseProject_UnlockSDBM::Bind(Binder& bind) {
  BIND(bind, BM_Icon, BM_Name, Text_Dec, Text_NeedCount, NeedRes_Icon, UnLockButton, UseSprite, ClickConfirm, Close);
}

void Roguelike_BaseProject_UnlockSDBM::Init(Roguelike_BaseProject& tree) {
  MyBaseProject = &tree;
  GetNode()->SetActive(false);
}

// Takes a department from 0 to 3 and does not check it; ClickSDBM does.
void Roguelike_BaseProject_UnlockSDBM::Show(int department) {
  CurProjectID = Roguelike_BaseProject::kDepartments[department];
  // Closing the dialog runs the tree's SetCurPanel, which puts the tree back on top.
  OpenFrom({MyBaseProject.Get(), &Roguelike_BaseProject::SetCurPanel});
  // The tree's sprites come in pairs, open and then locked, so department 2 shows slot 5 here.
  BM_Icon->SetSprite(rogue_base::SpriteAt(MyBaseProject->UseSprite, 2 * department + 1));
  const RoguelikeBaseProject* record = ProjectOf(CurProjectID);
  BM_Name->SetText(record ? record->Name : CurProjectID);
  Text_Dec->SetText(record ? record->Desc : std::string());
  // Refused until a price has been worked out: without a record or a map the dialog cannot confirm
  // anything.
  isLock = true;
  if (const RoguelikeMap* map = rogue_base::MapInPlay(); record && map) {
    const RunPrice cost = ProjectCost(*record, *map);
    rogue_base::ShowPrice(cost, *NeedRes_Icon, *Text_NeedCount);
    isLock = cost.Short();
  }
  UnLockButton->Background()->SetSprite(rogue_base::SpriteAt(UseSprite, isLock ? 1 : 0));
  rogue_base::ShowRefused(*UnLockButton, isLock);
}

void Roguelike_BaseProject_UnlockSDBM::ClickConfirm() {
  if (isLock) return Toast(ResMgr::GetCodeTxt("provak_RLM_61", "需要的资源数不足，无法解锁该项目。"));
  NotificationHandler::Send("RoguelikeBaseProjectUp", {rogue_base::MapId(), CurProjectID});
  Close();
}

void Roguelike_BaseProject_UnlockSDBM::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::BaseProject, {this, &Roguelike_BaseProject_UnlockSDBM::Close});
}

void Roguelike_BaseProject_UnlockSDBM::Close() { CloseToBefore(); }

// The tree.

void Roguelike_BaseProject::Bind(Binder& bind) {
  BIND(bind, AlphaImageList, SDBM_Button, SDBM_Name, SDBM_Tip, UseSprite, SelectEffect, ProjectList, ProjectListRoot,
       MyInfo, MyUnlockSDBM, ClickSDBM, CloseView);
}

void Roguelike_BaseProject::Init() {
  GetNode()->SetActive(false);
  Anim_Alpha = Tween::Sequence(this);
  for (const Ref<Image>& image : AlphaImageList) {
    Anim_Alpha.Join(
        Tween::Sequence(this).Append(Tween::Fade(image.Get(), 0.4f, 0.5f)).Append(Tween::Fade(image.Get(), 1, 0.5f)));
  }
  // Paused until SetCurPanel starts it, and kept alive so that it can be restarted on later
  // visits.
  Anim_Alpha = Anim_Alpha.Loops(-1).KeepAlive().Pause();
  for (const Ref<Roguelike_BaseProject_ProjectItem>& item : ProjectList) item->Init(*this);
  for (int i = 0; i < 4 && i < std::ssize(SDBM_Name); ++i) {
    const RoguelikeBaseProject* record = ProjectOf(kDepartments[i]);
    // A department without a record is shown by its id.
    SDBM_Name[i]->SetText(record ? record->Name : kDepartments[i]);
  }
  SelectEffect->Init();
  MyUnlockSDBM->Init(*this);
}

// A visit starts with nothing selected. The info panel is put away without animation, so no
// leftover of the last visit is seen moving.
void Roguelike_BaseProject::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  RogueUI().BaseProjectMode = 0;
  CurProjectItem = nullptr;
  UpdatePanel();
  ShowInfo(false, false);
  SelectEffect->Show(nullptr);
}

// Runs when the department dialog closes as well as when the tree comes to the top, so the pulse
// starts over in both cases.
void Roguelike_BaseProject::SetCurPanel() {
  Anim_Alpha.Restart();
  ShowOnTop(RogueLikeTopBar::BaseProject, {this, &Roguelike_BaseProject::CloseView});
}

void Roguelike_BaseProject::UpdatePanel() {
  for (int i = 0; i < 4 && i < std::ssize(SDBM_Button); ++i) {
    const bool open = Unlocked(kDepartments[i]);
    // Even slots are the open pictures and odd ones the locked: department 1 takes slot 2 when
    // open and 3 when locked.
    SDBM_Button[i]->SetSprite(rogue_base::SpriteAt(UseSprite, 2 * i + (open ? 0 : 1)));
    if (i < std::ssize(SDBM_Tip)) SDBM_Tip[i]->SetActive(!open);
  }
  for (const Ref<Roguelike_BaseProject_ProjectItem>& item : ProjectList) item->UpdateState();
}

// Three cases: the selected node or none clears the selection, another node while one is selected
// swaps the panel's contents, and a first node brings the panel out.
void Roguelike_BaseProject::SelectProject(Roguelike_BaseProject_ProjectItem* item) {
  if (!item || item == CurProjectItem.Get()) {
    CurProjectItem = nullptr;
    ShowInfo(false, true);
    SelectEffect->Show(nullptr);
    return;
  }
  if (CurProjectItem && item->CurData) {
    // A swap that is still running is finished and then dropped, so two quick clicks do not
    // animate the panel against each other.
    Tween::CompleteId(kChangeTag);
    Tween::KillId(kChangeTag);
    Node* info = MyInfo->GetNode();
    CanvasGroup* group = info->Get<CanvasGroup>();
    const RoguelikeBaseProject* project = item->CurData;
    Tween::AnchorPosX(info, 510, 0.1f).Id(kChangeTag);
    // The contents change in the callback, once the panel has faded out, so the player does not
    // see the old text replaced.
    Tween::Fade(group, 0, 0.1f).Id(kChangeTag).OnComplete(this, [this, info, group, project] {
      // The panel left towards 510 and comes back from the other side, from 469.6 to 489.8.
      info->SetAnchoredPosition(Vec2(469.6f, 266));
      MyInfo->ShowProject(*project);
      // The alpha is 0 already, so this fade is a short pause before the panel slides in.
      Tween::Fade(group, 0, 0.02f).Id(kChangeTag).OnComplete(this, [info, group] {
        Tween::AnchorPosX(info, 489.8f, 0.1f).Id(kChangeTag);
        Tween::Fade(group, 1, 0.1f).Id(kChangeTag);
      });
    });
  } else if (item->CurData) {
    ShowInfo(true, true);
    MyInfo->ShowProject(*item->CurData);
  }
  CurProjectItem = item;
  SelectEffect->Show(item);
}

void Roguelike_BaseProject::ShowInfo(bool show, bool animated) {
  // Any slide or swap under way is ended first; left running, it could later overwrite the state
  // set here.
  Anim_ChangeMode.Kill();
  Tween::CompleteId(kChangeTag);
  Tween::KillId(kChangeTag);
  infoShown_ = show;
  CanvasGroup* group = MyInfo->GetNode()->Get<CanvasGroup>();
  // Hiding just makes the panel transparent, so it must also stop taking clicks.
  group->blocksRaycasts = show;
  group->interactable = show;
  if (animated) {
    Anim_ChangeMode = Tween::Sequence(this)
                          .Append(Tween::AnchorPosX(ProjectListRoot.Get(), show ? kListShownX : 0, 0.25f))
                          .Join(Tween::Fade(group, show ? 1.0f : 0.0f, show ? 0.25f : 0.15f))
                          .Id(kChangeTag);
    return;
  }
  ProjectListRoot->SetAnchoredPosition(Vec2(show ? kListShownX : 0, kListY));
  group->SetAlpha(show ? 1 : 0);
}

void Roguelike_BaseProject::ClickSDBM(int department) {
  // Show indexes the departments without a check, so the range is kept here.
  if (department < 0 || department >= 4) return;
  const std::string id = kDepartments[department];
  // An unlocked department has nothing left to buy, so its description is shown instead of the
  // dialog.
  if (Unlocked(id)) {
    const RoguelikeBaseProject* record = ProjectOf(id);
    if (record) PopItemDesController::Shared()->OpenView(record->Name, record->Desc);
    return;
  }
  MyUnlockSDBM->Show(department);
}

void Roguelike_BaseProject::CloseView() {
  CloseToBefore();
  RogueMapControl* map = RogueMapControl::Instance.Get();
  // The base's building is renewed on the way out, once WONDER is unlocked. The name test keeps
  // later closings from rebuilding one that is already "Build_Main_Up".
  if (map && Unlocked(RoguelikeBaseProject::WONDER)) {
    Ref<RogueMapRoom> base = map->GetRoomData(map->m_StartIndex);
    if (base && base->BuildObject->Name() != "Build_Main_Up") base->UpdateBaseBuild();
  }
  Anim_Alpha.Pause();
}

}  // namespace velkars
