/*
 * Lets the player lay, watch, edit and stop train lines on the roguelike map, buy main units for
 * them, and see a short summary on the HUD. Roguelike_SetTrainLine owns the list, the detail and
 * the editor, and its OpenView and CloseView switch the map's train mode. In the editor the train
 * part must be recomputed before the link part, which reads its speed, load and overload flags.
 * Sending, stopping and buying go out as notifications, and the views redraw from RogueData.
 * Labels and cards are pooled: the first one is cloned on demand and surplus ones are hidden.
 */
#include "roguelike/line/RoguelikeTrainLine.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/RecordTable.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/UserRoguelike.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/room/RogueBlur.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_TrainList_Label);
REGISTER_COMPONENT(Roguelike_TrainList);
REGISTER_COMPONENT(Roguelike_TrainInfo);
REGISTER_COMPONENT(Roguelike_TrainEditor_UnitLabel);
REGISTER_COMPONENT(Roguelike_TrainEditor_Train);
REGISTER_COMPONENT(Roguelike_TrainEditor_LinkInfo);
REGISTER_COMPONENT(Roguelike_TrainSelectMainUnit_Card);
REGISTER_COMPONENT(Roguelike_TrainSelectMainUnit);
REGISTER_COMPONENT(Roguelike_TrainEditor);
REGISTER_COMPONENT(Roguelike_TrainShop_Card);
REGISTER_COMPONENT(Roguelike_TrainShop);
REGISTER_COMPONENT(Roguelike_SetTrainLine);
REGISTER_COMPONENT(Roguelike_MainTrainInfo_Label);
REGISTER_COMPONENT(Roguelike_MainTrainInfo);

namespace {

// A list label is 86 high, or 112 with its row of yields, so a yielding line needs 26 more.
// UpdataLineStatus uses the same 26 when it sizes the list.
constexpr float kLabelWidth = 271, kLabelHigh = 86, kLabelWithYield = 112;

std::shared_ptr<Sprite> UnitIcon(const RoguelikeTrainUnit* unit) {
  return unit ? RogueMap().ResRoot->GetIconRes(unit->Icon) : nullptr;
}
// An index past the icon table gives a null sprite instead of reading out of range.
std::shared_ptr<Sprite> ResIcon(size_t i) {
  const auto& icons = RogueMap().ResRoot->Icon_Base;
  return i < icons.size() ? icons[i] : nullptr;
}
// The native size comes from the sprite, so it has to be applied after the sprite is set.
void SetIcon(Image& image, std::shared_ptr<Sprite> sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

// Progress of a running line: rounds since it set out over the rounds of one run.
std::pair<int, int> Progress(const UserRoguelikeTrainLine& line) {
  const RoguelikeMap* map = RogueMap().SelectMap();
  // The first entry of TrainLineInitInfoArray is the round the line set out in. With the map at
  // round 12, a start of 9 and a RunRound of 5, the result is 3 of 5. An empty array counts as a
  // start at round 0, and without a selected map the progress is 0.
  const int start = line.TrainLineInitInfoArray.empty() ? 0 : line.TrainLineInitInfoArray[0];
  return {map ? map->Rounds - start : 0, line.RunRound};
}
// The cast comes before the division, so 3 of 5 fills 0.6 and not 0. The clamp keeps a bar within
// its ends when the rounds overrun or are negative, and a run of 0 rounds gives an empty bar
// instead of a division by zero.
float Fill(std::pair<int, int> progress) {
  return progress.second > 0 ? std::clamp(static_cast<float>(progress.first) / progress.second, 0.0f, 1.0f) : 0;
}

// A room counts as a base by its own type or by a building of type 3 standing on it, so an
// ordinary room can become a base during play.
bool IsBase(const RogueMapRoom& room) {
  return room.Type == RogueMapGrid::Room_Base || (room.RoomBuild && room.RoomBuild->BuildingType == 3);
}

// The map's point list is typed as plain points, and those that are not rooms fail the cast and
// are left out.
std::vector<Ref<RogueMapRoom>> MapRooms() {
  std::vector<Ref<RogueMapRoom>> rooms;
  for (const Ref<RoguelikePoint>& point : RogueMap().MapDataList) {
    if (auto room = point.As<RogueMapRoom>()) rooms.push_back(room);
  }
  return rooms;
}

// The glow of an invitation to lay a line: half faded and back, each second, until paused.
Tween Glow(const Object* owner, Image* image) {
  // It is handed back paused, so the owner has to keep it and start it with Restart.
  return Tween::Sequence(owner)
      .Insert(0, Tween::Fade(image, 0.5f, 1))
      .Insert(1, Tween::Fade(image, 1, 1))
      .Loops(-1)
      .KeepAlive()
      .Pause();
}

std::string WithRes(const char* key, int i) { return std::string(key) + std::to_string(i); }

}  // namespace

// ---- The line list ----

void Roguelike_TrainList_Label::Bind(Binder& bind) {
  BIND(bind, BackGround, TrainMainImage, Title_Image, Bar_RoundStatus, RunPanel, ResLabel, Text_LineIndex,
       Text_RoundStatus, UseSprite, ClickLabel);
}

// Filling with null hides the label but keeps it for reuse. LineData and MyPanelScrpit are stored
// first because UpdateLine reads both, and the resource columns follow the list's ShowRes, with
// slots beyond its length switched off.
void Roguelike_TrainList_Label::SetLineData(Roguelike_TrainList* SetScript,
                                            std::shared_ptr<UserRoguelikeTrainLine> SetData) {
  LineData = std::move(SetData);
  MyPanelScrpit = SetScript;
  const std::vector<int>& shown = SetScript->ShowRes;
  for (int k = 0; k < ResLabel->ChildCount(); ++k) {
    Node* slot = ResLabel->Child(k);
    slot->SetActive(k < static_cast<int>(shown.size()));
    if (k < static_cast<int>(shown.size())) SetIcon(*slot->Child(0)->Require<Image>(), ResIcon(shown[k]));
  }
  if (LineData) {
    UpdateLine();
    Text_LineIndex->SetText(std::to_string(LineData->TrainLineid));
    SetIcon(*TrainMainImage, UnitIcon(LineData->MainTrainKelto));
  } else {
    ResLabel->SetActive(false);
    GetNode()->SetSize({kLabelWidth, kLabelHigh});
  }
  GetNode()->SetActive(LineData != nullptr);
}

// Needs a non-null LineData. State 1 is drawn as running, with progress and yields, and other
// states get the stopped look without them. The result tells whether a yield was written, which
// also decides the label's height.
bool Roguelike_TrainList_Label::UpdateLine() {
  bool yields = false;
  if (LineData->State == 1) {
    BackGround->SetSprite(UseSprite.at(0));
    Title_Image->SetSprite(UseSprite.at(2));
    RunPanel->SetActive(true);
    const auto progress = Progress(*LineData);
    Text_RoundStatus->SetText(fmt::format("{}/{}", progress.first, progress.second));
    Bar_RoundStatus->SetFillAmount(Fill(progress));
    const rogue_line::Yield yield = rogue_line::LineYield(*LineData);
    // Labels are reused, so the columns are reset first; otherwise a resource this line does not
    // bring would keep the number of the line shown before.
    for (int k = 0; k < ResLabel->ChildCount(); ++k) ResLabel->Child(k)->Child(1)->Require<Text>()->SetText("---");
    const std::vector<int>& shown = MyPanelScrpit->ShowRes;
    for (int i = 0; i < rogue_line::kResources; ++i) {
      // A resource's column is its position in ShowRes, not its own index. With ShowRes {0, 2, 3},
      // resource 2 is written into slot 1. A resource missing from ShowRes is skipped and does not
      // make the label taller.
      const auto at = std::ranges::find(shown, i);
      if (yield[i] <= 0 || at == shown.end()) continue;
      const int slot = static_cast<int>(at - shown.begin());
      if (slot >= ResLabel->ChildCount()) continue;
      ResLabel->Child(slot)->Child(1)->Require<Text>()->SetText(std::to_string(yield[i]));
      yields = true;
    }
  } else {
    BackGround->SetSprite(UseSprite.at(1));
    Title_Image->SetSprite(UseSprite.at(3));
    RunPanel->SetActive(false);
  }
  ResLabel->SetActive(yields);
  GetNode()->SetSize({kLabelWidth, yields ? kLabelWithYield : kLabelHigh});
  return yields;
}

void Roguelike_TrainList_Label::ClickLabel() {
  if (LineData && MyPanelScrpit) MyPanelScrpit->ClickLabel(this);
}

// Takes over the look as it is displayed, without computing it again, so the copy matches the
// source at the moment of the call. LineData is shared with the source, not duplicated.
void Roguelike_TrainList_Label::CopyData(const Roguelike_TrainList_Label& SetData) {
  BackGround->SetSprite(SetData.BackGround->GetSprite());
  Title_Image->SetSprite(SetData.Title_Image->GetSprite());
  RunPanel->SetActive(SetData.RunPanel->IsActive());
  Text_LineIndex->SetText(SetData.Text_LineIndex->GetText());
  SetIcon(*TrainMainImage, SetData.TrainMainImage->GetSprite());
  Text_RoundStatus->SetText(SetData.Text_RoundStatus->GetText());
  Bar_RoundStatus->SetFillAmount(SetData.Bar_RoundStatus->FillAmount());
  LineData = SetData.LineData;
  MyPanelScrpit = SetData.MyPanelScrpit;
}

// Changes only the look; the State in LineData stays as it is, so the next UpdateLine draws from
// that again.
void Roguelike_TrainList_Label::Stop() {
  BackGround->SetSprite(UseSprite.at(1));
  Title_Image->SetSprite(UseSprite.at(3));
  RunPanel->SetActive(false);
}

void Roguelike_TrainList::Bind(Binder& bind) { BIND(bind, AddEffect, ShowList, ListRoot, LineList, NewTrainLine); }

// Collects up to three distinct resource indices from the weighted resource rooms, in the order
// the rooms are stored. A room with rewards {0, 5, 0, 2} contributes 1 and 3. These indices become
// the columns of the labels, so Init has to run before a label is filled.
void Roguelike_TrainList::Init(Roguelike_SetTrainLine* SetScript) {
  MainScript = SetScript;
  if (!Anim_AddEffect) Anim_AddEffect = Glow(this, AddEffect.Get());
  ShowRes.clear();
  for (const auto& [id, room] : RogueData().RoguelikeMapRoomDic) {
    if (room->RoomType != RogueMapGrid::Room_Res || room->Weight <= 0) continue;
    for (size_t i = 0; i < room->BaseResourceReward.size() && ShowRes.size() < 3; ++i) {
      if (room->BaseResourceReward[i] > 0) AppendOnce(ShowRes, static_cast<int>(i));
    }
  }
}

// SetStart forces the starting alpha and scrolls the list to its top; without it the fade goes on
// from the present alpha. A hidden list stays active at alpha 0 and merely stops taking taps. The
// tween is returned so that a caller can place it in a sequence of its own, as CloseInfo does.
Tween Roguelike_TrainList::ShowHide(bool isShow, bool SetStart, float AnimTime) {
  CanvasGroup* group = GetNode()->Require<CanvasGroup>();
  if (SetStart) {
    GetNode()->SetActive(true);
    group->SetAlpha(isShow ? 0 : 1);
    ShowList->GetNode()->SetAnchoredPosition({0, 0});
  }
  // A fade still under way is killed first, as its completion would otherwise set blocksRaycasts
  // for the direction that no longer applies.
  Anim_ShowHide.Kill();
  group->blocksRaycasts = false;
  if (isShow) {
    GetNode()->SetActive(true);
    // The lines are read again on each showing, so changes made while the list was hidden appear
    // before it fades in.
    UpdataLineStatus();
    Anim_AddEffect.Restart();
  } else {
    Anim_AddEffect.Pause();
  }
  // Taps stay off for the whole fade and come back only when a showing has finished.
  Anim_ShowHide = Tween::Fade(group, isShow ? 1.0f : 0.0f, AnimTime).OnComplete(this, [group, isShow] {
    group->blocksRaycasts = isShow;
  });
  return Anim_ShowHide;
}

// Refills the labels in the order of the line dictionary and works out NewIndex, the number a new
// line is opened with: 1 without lines, otherwise the number of lines plus one.
void Roguelike_TrainList::UpdataLineStatus() {
  const auto& lines = RogueData().UserRoguelikeTrainLineDic;
  if (lines.empty()) {
    NewIndex = 1;
    ShowList->GetNode()->SetActive(false);
    ListRoot->SetSize({kLabelWidth, 0});
    return;
  }
  ShowList->GetNode()->SetActive(true);
  Node* labels = LineList.front()->GetNode()->Parent();
  size_t k = 0;
  int withYield = 0;
  for (const auto& [id, line] : lines) {
    if (k >= LineList.size())
      LineList.emplace_back(LineList.front()->GetNode()->Clone(labels)->Require<Roguelike_TrainList_Label>());
    LineList[k]->SetLineData(this, line);
    // SetLineData leaves ResLabel active exactly when the line shows a yield, so it serves here as
    // the mark of a tall label.
    if (LineList[k]->ResLabel->IsActive()) ++withYield;
    ++k;
  }
  for (; k < LineList.size(); ++k) LineList[k]->SetLineData(this, nullptr);
  NewIndex = static_cast<int>(lines.size()) + 1;
  const int count = static_cast<int>(lines.size());
  // Two lines, one of them yielding, give 2 * 96 + 26 + 14 = 232. Three yielding lines give 288 +
  // 78 + 14 = 380, which is also the fixed height from the fourth line on.
  ListRoot->SetSize({kLabelWidth, count > 3 ? 380.0f : count * 96.0f + withYield * 26.0f + 14});
  Layout::MarkDirty(*ShowList->GetNode());
}

// A line in state 2 opens in the editor under its own id, and other states open the detail. The
// label must hold LineData, which its own ClickLabel checks before calling here.
void Roguelike_TrainList::ClickLabel(Roguelike_TrainList_Label* ClickObject) {
  if (ClickObject->LineData->State == 2)
    return MainScript->MyTrainEditor->ShowPanel(ClickObject->LineData->TrainLineid);
  MainScript->MyTrainInfo->ShowLineInfo(ClickObject);
}

void Roguelike_TrainList::NewTrainLine() { MainScript->MyTrainEditor->ShowPanel(NewIndex); }

// ---- The line detail ----

void Roguelike_TrainInfo::Bind(Binder& bind) {
  BIND(bind, ShowLabel, InfoPanel, ResList, ResCount, LineStop, CloseInfo);
}

void Roguelike_TrainInfo::Init(Roguelike_SetTrainLine* SetScript) {
  MainScript = SetScript;
  GetNode()->SetActive(false);
}

// Opens the detail for a label whose LineData is set. The label is remembered in HideLabel, since
// CloseInfo flies back to it and LineStop takes the line's id from it.
void Roguelike_TrainInfo::ShowLineInfo(Roguelike_TrainList_Label* SelectLabel) {
  key_.Take({this, &Roguelike_TrainInfo::CloseInfo});
  RogueUI().MyTopBar()->SetTopBar(RogueLikeTopBar::TrainLine, {this, &Roguelike_TrainInfo::CloseInfo});
  GetNode()->SetActive(true);
  MainScript->MyTrainList->ShowHide(false, false, 0.2f);
  HideLabel = SelectLabel;
  ShowLabel->CopyData(*SelectLabel);
  const rogue_line::Yield yield = rogue_line::LineYield(*SelectLabel->LineData);
  size_t slot = 0;
  // Positive yields are packed from the first slot on, without gaps. Yields {0, 4, 0, 7} put
  // resource 1 with 4 into slot 0 and resource 3 with 7 into slot 1, and the slots left over are
  // hidden.
  for (int i = 0; i < rogue_line::kResources && slot < ResList.size(); ++i) {
    if (yield[i] <= 0) continue;
    ResList[slot]->GetNode()->Parent()->SetActive(true);
    ResList[slot]->SetSprite(ResIcon(i));
    ResCount[slot]->SetText(std::to_string(yield[i]));
    ++slot;
  }
  for (; slot < ResList.size(); ++slot) ResList[slot]->GetNode()->Parent()->SetActive(false);
  MyRoomList.clear();
  // The marked rooms are kept in MyRoomList so that CloseInfo can switch off these same tips
  // later, even if the line's data has changed by then. Room indices the map does not know are
  // passed over.
  for (const int index : SelectLabel->LineData->RoomIndexArray) {
    Ref<RogueMapRoom> room = RogueMap().GetRoomData(index);
    if (!room) continue;
    room->SelectTip->GetNode()->SetActive(true);
    room->SelectTip->GetNode()->Child(0)->SetActive(true);
    MyRoomList.push_back(room);
  }
  Anim_Change.Kill();
  // The tapped label lifts out of the list into the detail's head.
  Node* shown = ShowLabel->GetNode();
  // The resting place is read only at the first opening. Later the label may stand wherever the
  // last animation left it, and reading it again would make that its new target.
  if (!labelRest_) labelRest_ = shown->AnchoredPosition();
  shown->SetPosition(SelectLabel->GetNode()->Position());
  InfoPanel->SetAlpha(0);
  InfoPanel->GetNode()->SetAnchoredPosition({0, 163});
  InfoPanel->blocksRaycasts = false;
  // The tapped label turns invisible while its copy moves in its place; it keeps its room in the
  // list, and CloseInfo makes it visible again.
  SelectLabel->GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  shown->GetOrAdd<CanvasGroup>()->SetAlpha(1);
  Anim_Change = Tween::Sequence(this)
                    .Insert(0.2f, Tween::AnchorPosY(shown, labelRest_->y, 0.2f))
                    .Insert(0.4f, Tween::Fade(InfoPanel.Get(), 1, 0.2f))
                    .Insert(0.4f, Tween::AnchorPosY(InfoPanel->GetNode(), 55.7f, 0.2f))
                    .OnComplete(this, [this] { InfoPanel->blocksRaycasts = true; });
}

// Plays the opening backwards: the details fade until 0.2 s, the label flies back until 0.4 s, and
// the list then fades in until 0.6 s.
void Roguelike_TrainInfo::CloseInfo() {
  Anim_Change.Kill();
  for (const Ref<RogueMapRoom>& room : MyRoomList) room->SelectTip->GetNode()->SetActive(false);
  if (HideLabel) ShowLabel->CopyData(*HideLabel);
  InfoPanel->blocksRaycasts = false;
  Tween sequence = Tween::Sequence(this)
                       .Insert(0.4f, MainScript->MyTrainList->ShowHide(true, false, 0.2f))
                       .Insert(0, Tween::Fade(InfoPanel.Get(), 0, 0.2f))
                       .Insert(0, Tween::AnchorPosY(InfoPanel->GetNode(), 163, 0.2f));
  if (HideLabel)
    sequence = sequence.Insert(0.2f, Tween::Move(ShowLabel->GetNode(), HideLabel->GetNode()->Position(), 0.2f));
  // The real label takes over from the copy only at the end, so the two swap at the same spot. The
  // node goes off and key_ is given back here too, since switching off earlier would cut the
  // flight short.
  Anim_Change = sequence.OnComplete(this, [this] {
    if (HideLabel) HideLabel->GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(1);
    ShowLabel->GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(0);
    GetNode()->SetActive(false);
    key_.GiveBack();
    MainScript->SetCurPanel();
  });
}

// Only sends the request, with the map's id and the line's id. Neither the line's state nor the
// panel is changed here.
void Roguelike_TrainInfo::LineStop() {
  if (!HideLabel || !HideLabel->LineData) return;
  NotificationHandler::Send("RoguelikeStopTrainLine", {RogueMap().SelectMapId, HideLabel->LineData->TrainLineid});
}

// ---- The editor's unit labels ----

void Roguelike_TrainEditor_UnitLabel::Bind(Binder& bind) {
  BIND(bind, Kind, NullObject, UnitObject, UnitImage, BackGround, TextUnit, UseSprite, UnitCut, UnitAdd);
  // These two may be absent from a label, which is why UpdateCount checks the size of SetCount and
  // OnEnable returns on an empty AddEffect.
  BIND_OPTIONAL(bind, AddEffect, SetCount);
}

// isNull selects the empty look but does not clear the unit: with an ID given, CurUnit is still
// looked up and its icon is drawn in the "_N" variant. Only an empty or unknown ID leaves CurUnit
// null. Kind 1 shows the unit's name, kinds 2 and 3 show its count.
void Roguelike_TrainEditor_UnitLabel::SetUnit(bool isNull, const std::string& ID, int Count) {
  NullObject->SetActive(isNull);
  UnitObject->SetActive(!isNull);
  CurCount = Count;
  CurUnit = ID.empty() ? nullptr : Lookup(RogueData().RoguelikeTrainUnitDic, ID);
  if (Kind == 1) {
    BackGround->SetSprite(UseSprite.at(isNull ? 1 : 0));
    if (CurUnit) {
      SetIcon(*UnitImage, UnitIcon(CurUnit));
      TextUnit->SetText(CurUnit->Name);
    }
  } else if (Kind == 2 || Kind == 3) {
    if (CurUnit) SetIcon(*UnitImage, RogueMap().ResRoot->GetIconRes(CurUnit->Icon + (isNull ? "_N" : "")));
    BackGround->SetColor(isNull ? Color(1, 1, 1, 0.65f) : Color::White());
    if (!isNull) UpdateCount(true);
  }
}

// isCreate marks the call from SetUnit, which must not reach the editor: SetData fills the three
// labels one after another, and a recalculation in between would mix new and old units.
void Roguelike_TrainEditor_UnitLabel::UpdateCount(bool isCreate) {
  if (Kind == 0 || SetCount.size() < 2) return;
  // SetCount[0] is usable only above zero, so one unit is the last it can take away. SetCount[1]
  // stays usable at any count, and a train grown too heavy is caught as Overload in
  // UpdateTrainLine.
  SetCount[0]->SetInteractable(CurCount > 0);
  SetCount[0]->Background()->SetSprite(UseSprite.at(CurCount > 0 ? 0 : 1));
  SetCount[1]->SetInteractable(true);
  SetCount[1]->Background()->SetSprite(UseSprite.at(2));
  TextUnit->SetText(std::to_string(CurCount));
  if (!isCreate) RogueUI().MySetTrainLine()->MyTrainEditor->UpdataEditLine(true);
}

void Roguelike_TrainEditor_UnitLabel::UnitCut() {
  --CurCount;
  UpdateCount(false);
}

void Roguelike_TrainEditor_UnitLabel::UnitAdd() {
  ++CurCount;
  UpdateCount(false);
}

// The pulse is built on the first enabling and reused afterwards. The images share one sequence,
// so they fade in step: down to half in 0.5 s and back in the next 0.5 s.
void Roguelike_TrainEditor_UnitLabel::OnEnable() {
  if (AddEffect.empty()) return;
  if (!Anim_AddEffect) {
    Tween pulse = Tween::Sequence(this);
    for (const Ref<Image>& image : AddEffect) {
      pulse.Insert(0, Tween::Fade(image.Get(), 0.5f, 0.5f)).Insert(0.5f, Tween::Fade(image.Get(), 1, 0.5f));
    }
    Anim_AddEffect = pulse.Loops(-1).KeepAlive();
  }
  Anim_AddEffect.Restart();
}

void Roguelike_TrainEditor_UnitLabel::OnDisable() {
  if (Anim_AddEffect) Anim_AddEffect.Pause();
}

// ---- The editor's train part ----

void Roguelike_TrainEditor_Train::Bind(Binder& bind) {
  BIND(bind, CG_Root, LineID, UnitList, LineInfo, Text_Weight, Text_Speed, Text_Enemy, Text_HP, OpenSelectMainUnit);
}

// The burst text of a figure is its first child and must carry a Text; SetFigure animates it over
// the figure.
void Roguelike_TrainEditor_Train::Init(Roguelike_TrainEditor* SetScript) {
  GetNode()->SetActive(false);
  MainScript = SetScript;
  Text_Enemy_Effect = Text_Enemy->GetNode()->Child(0)->Require<Text>();
  Text_HP_Effect = Text_HP->GetNode()->Child(0)->Require<Text>();
}

// Fills the three labels from an existing line, or empties them when LineData is null. The order
// main unit, UnitID_HuoChe, UnitID_WuZhuang is fixed, since UpdateTrainLine and Send read the
// labels by position.
void Roguelike_TrainEditor_Train::SetData(int LineIndex, const UserRoguelikeTrainLine* LineData) {
  LineID->SetText("LINE" + std::to_string(LineIndex));
  const Roguelike_TrainEditor& editor = *MainScript;
  if (LineData) {
    UnitList[0]->SetUnit(false, LineData->MainTrainKelto ? LineData->MainTrainKelto->TrainUnitid : "", 1);
    UnitList[1]->SetUnit(false, editor.UnitID_HuoChe, LineData->Count_HuoWu);
    UnitList[2]->SetUnit(false, editor.UnitID_WuZhuang, LineData->Count_WuZhuang);
  } else {
    UnitList[0]->SetUnit(true, "", 0);
    UnitList[1]->SetUnit(true, editor.UnitID_HuoChe, 0);
    UnitList[2]->SetUnit(true, editor.UnitID_WuZhuang, 0);
  }
  // The route starts empty even for an existing line, so its rooms have to be picked again. This
  // comes before UpdateTrainLine, which reads the route's length.
  MainScript->ClearRoomList(LineData != nullptr);
  UpdateTrainLine();
  Text_Enemy_Effect->SetAlpha(0);
  Text_HP_Effect->SetAlpha(0);
}

// A new main unit starts the train over: both counts return to 0 and the route is dropped. The
// link part is not refreshed here, so the caller has to do that next.
void Roguelike_TrainEditor_Train::ChangeMainUnit(const std::string& SetMainID) {
  UnitList[0]->SetUnit(false, SetMainID, 1);
  UnitList[1]->SetUnit(false, MainScript->UnitID_HuoChe, 0);
  UnitList[2]->SetUnit(false, MainScript->UnitID_WuZhuang, 0);
  MainScript->ClearRoomList(true);
  UpdateTrainLine();
}

void Roguelike_TrainEditor_Train::ShowPanel(float AnimTime) {
  GetNode()->SetActive(true);
  Anim_Show.Kill();
  CG_Root->SetAlpha(0);
  GetNode()->SetAnchoredPosition({0, 72.1f});
  Anim_Show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(CG_Root.Get(), 1, AnimTime))
                  .Insert(0, Tween::AnchorPosX(GetNode(), -188, AnimTime));
}

// Starts from the present alpha and position, so closing during the opening does not jump. The
// node stays active until the fade has ended.
void Roguelike_TrainEditor_Train::ClosePanel(float AnimTime) {
  Anim_Show.Kill();
  Anim_Show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(CG_Root.Get(), 0, AnimTime))
                  .Insert(0, Tween::AnchorPosX(GetNode(), 0, AnimTime))
                  .OnComplete(this, [this] { GetNode()->SetActive(false); });
}

// A changed figure gets a copy of its new text that grows to 1.5 and fades out within 0.25 s. An
// unchanged one stays still, so the comparison must come before the text is set. The previous
// burst is killed so that two do not drive the same text.
void Roguelike_TrainEditor_Train::SetFigure(Text& figure, Text& burst, Tween& anim, const std::string& text) {
  if (figure.GetText() != text) {
    burst.SetText(text);
    burst.SetColor(figure.GetColor());
    burst.GetNode()->SetLocalScale(1);
    anim.Kill();
    anim = Tween::Sequence(this)
               .Insert(0, Tween::Fade(&burst, 0, 0.25f))
               .Insert(0, Tween::Scale(burst.GetNode(), 1.5f, 0.25f));
  }
  figure.SetText(text);
}

// Recomputes the train's weight, load, speed and overload from the unit labels. The result holds
// two flags: bit 0 for fewer monsters, bit 1 for added HP. A reduction of 12 with an hp of 0 shows
// "-12%" and "--" and returns 1; with both gains it returns 3. Without a main unit, or without a
// route, it returns 0.
int Roguelike_TrainEditor_Train::UpdateTrainLine() {
  LoadResourceCapacity = 0;
  const RoguelikeTrainUnit* main = UnitList[0]->CurUnit;
  if (!main) {
    SetMainUnit = false;
    LineInfo->SetActive(false);
    Overload = false;
    return 0;
  }
  SetMainUnit = true;
  LineInfo->SetActive(true);
  Speed = main->Speed;
  std::vector<std::pair<const RoguelikeTrainUnit*, int>> units;
  // The main unit counts as one whatever its label says; the others count by CurCount. A label
  // without a unit passes on a null pointer.
  for (size_t k = 0; k < UnitList.size(); ++k)
    units.emplace_back(UnitList[k]->CurUnit, k == 0 ? 1 : UnitList[k]->CurCount);
  const rogue_line::TrainLoad load = rogue_line::Load(units);
  LoadResourceCapacity = load.loadPercent;
  Overload = load.overload;
  Text_Weight->SetText(Overload ? fmt::format("<color=#ff0000>{}</color>/{}", load.weight, load.capacity)
                                : fmt::format("{}/{}", load.weight, load.capacity));
  Text_Speed->SetText(std::to_string(Speed));
  const int length = static_cast<int>(MainScript->RoomList.size());
  // The gains depend on the route's length, so without rooms there is nothing to work out, and the
  // early return keeps a length of 0 from the formulas below.
  if (length == 0) {
    SetFigure(*Text_Enemy, *Text_Enemy_Effect, Anim_ChangeText_A, "--");
    SetFigure(*Text_HP, *Text_HP_Effect, Anim_ChangeText_B, "--");
    return 0;
  }
  const int degree = UserRoguelikeTrainLine::GetArmingDegree(load.arming, Speed, length);
  // GetAddHP takes length before speed, while GetArmingDegree takes speed before length. Both are
  // plain numbers, so a swap would compile unnoticed.
  const int hp = UserRoguelikeTrainLine::GetAddHP(load.arming, length, Speed);
  const int reduction = UserRoguelikeTrainLine::GetLineMonsterGeneration(degree);
  int status = 0;
  std::string enemy = "--", gain = "--";
  if (reduction >= 1) {
    enemy = fmt::format("-{}%", reduction);
    status |= 1;
  }
  if (hp >= 1) {
    gain = ResMgr::GetCodeTxt("provak_RLM_41", "全区域 +") + std::to_string(hp);
    status |= 2;
  }
  SetFigure(*Text_Enemy, *Text_Enemy_Effect, Anim_ChangeText_A, enemy);
  SetFigure(*Text_HP, *Text_HP_Effect, Anim_ChangeText_B, gain);
  return status;
}

void Roguelike_TrainEditor_Train::OpenSelectMainUnit() { MainScript->MySelectMainUnit->OpenView(); }

// ---- The editor's link part ----

void Roguelike_TrainEditor_LinkInfo::Bind(Binder& bind) {
  BIND(bind, CG_Root, Button_Goto, Text_NeedRound, Text_Length, UnLinkTip, ItemList_Root, UseSprite, ClickGoto);
}

void Roguelike_TrainEditor_LinkInfo::Init(Roguelike_TrainEditor* SetScript) {
  GetNode()->SetActive(false);
  MainScript = SetScript;
  // The cards are made once; a second Init would otherwise add another set under the same root.
  if (ItemList_Root->ChildCount() > 0) return;
  for (int i = 0; i < rogue_line::kResources; ++i) {
    ItemSmallBox* card = Instantiate<ItemSmallBox>("Prefabs/General/ItemSmallBox", ItemList_Root.Get());
    card->GetNode()->SetLocalPosition({0, 0, 0});
    card->GetNode()->SetLocalScale(0.8f);
    card->SetCustomItem(ResIcon(i), 0);
    // A resource's name and description sit under neighbouring text numbers: resource 2 uses 2 * 2
    // + 18 = 22 for its name and 23 for its description.
    card->BtnCard->Clicked.Set(card, [i] {
      PopItemDesController::Shared()->OpenView(
          ResMgr::GetCodeTxt(WithRes("provak_RLM_", 2 * i + 18), "临时资源名字"),
          ResMgr::GetCodeTxt(WithRes("provak_RLM_", 2 * i + 19), "这是战术地图用的资源。"));
    });
    ItemList.push_back(card);
  }
}

void Roguelike_TrainEditor_LinkInfo::ShowPanel(float AnimTime) {
  GetNode()->SetActive(true);
  Anim_Show.Kill();
  CG_Root->SetAlpha(0);
  GetNode()->SetAnchoredPosition({0, -140});
  Anim_Show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(CG_Root.Get(), 1, AnimTime))
                  .Insert(0, Tween::AnchorPosY(GetNode(), 0, AnimTime));
  // With the remembered yields cleared, any yield other than 0 counts as changed and its card is
  // drawn afresh for this opening. The train part must have its data before this, as
  // UpdateTrainLine reads it.
  CurItem = {};
  UpdateTrainLine();
}

void Roguelike_TrainEditor_LinkInfo::ClosePanel(float AnimTime) {
  Anim_Show.Kill();
  Anim_Show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(CG_Root.Get(), 0, AnimTime))
                  .Insert(0, Tween::AnchorPosY(GetNode(), -140, AnimTime))
                  .OnComplete(this, [this] { GetNode()->SetActive(false); });
}

// Works out the rounds, the yield and whether the train may leave. Returns 2 when the route joins
// a resource room with a base, 1 for a resource room without a base, and 0 without a resource
// room. UpdataEditLine passes this value on to the map's rooms.
int Roguelike_TrainEditor_LinkInfo::UpdateTrainLine() {
  const Roguelike_TrainEditor_Train& train = *MainScript->MyTrain;
  const std::vector<Ref<RogueMapRoom>>& route = MainScript->RoomList;
  const int length = static_cast<int>(route.size());
  // A main unit is enough to make the button tappable, but leaving also needs a route and a train
  // that is not overloaded. ClickGoto explains those two cases.
  Button_Goto->SetInteractable(train.SetMainUnit);
  GotoCheck = !route.empty() && train.SetMainUnit && !train.Overload;
  Button_Goto->Background()->SetSprite(UseSprite.at(GotoCheck ? 0 : 1));
  // A train that cannot leave yet still takes the tap that says why.
  Button_Goto->SetLooksUnavailable(!GotoCheck);
  const bool rounds = !route.empty() && train.SetMainUnit;
  Text_NeedRound->SetText(rounds ? std::to_string(UserRoguelikeTrainLine::GetRunRound(length, train.Speed)) : "");
  Text_NeedRound->GetNode()->Child(0)->SetActive(!rounds);
  Text_Length->SetText(train.SetMainUnit ? std::to_string(length) : "");
  Text_Length->GetNode()->Child(0)->SetActive(!train.SetMainUnit);
  LinkBase = LinkRes = false;
  OrderedMap<int, int> percents;
  std::vector<int> indices;
  for (const Ref<RogueMapRoom>& room : route) {
    indices.push_back(room->Index);
    if (room->Type == RogueMapGrid::Room_Res) {
      LinkRes = true;
      // A resource room's share depends on how many train lines its status records; a room without
      // status counts as having none.
      percents.Add(room->Index,
                   rogue_line::ResourcePercent(room->RoomData, room->RoomStatus ? room->RoomStatus->TrainLineNum : 0));
    }
    if (IsBase(*room)) LinkBase = true;
  }
  if (LinkBase && LinkRes) {
    UnLinkTip->SetActive(false);
    ItemList_Root->SetActive(true);
    const rogue_line::Yield yield =
        Roguelike_SetTrainLine::GetLineRes(indices, train.LoadResourceCapacity, true, percents);
    for (int i = 0; i < rogue_line::kResources; ++i) {
      ItemSmallBox& card = *ItemList[i];
      // Only cards whose number changed are redrawn. One going from 3 to 5 jumps to 1.1 and
      // settles at 0.8, the scale given in Init, within 0.2 s; one falling to 0 is just hidden
      // below.
      if (yield[i] != CurItem[i]) {
        CurItem[i] = yield[i];
        card.SetCustomItem(ResIcon(i), yield[i]);
        if (yield[i] != 0) {
          ItemAnim[i].Kill();
          card.GetNode()->SetLocalScale(1.1f);
          ItemAnim[i] = Tween::Scale(card.GetNode(), 0.8f, 0.2f);
        }
      }
      card.GetNode()->SetActive(yield[i] != 0);
    }
  } else {
    CurItem = {};
    // The tip appears only for a chosen main unit with a resource room and no base on the route.
    // In the other cases the item root stays on with its cards hidden.
    UnLinkTip->SetActive(train.SetMainUnit && LinkRes);
    ItemList_Root->SetActive(!UnLinkTip->IsActive());
    for (const Ref<ItemSmallBox>& card : ItemList) card->GetNode()->SetActive(false);
  }
  return LinkBase && LinkRes ? 2 : (LinkRes ? 1 : 0);
}

// The checks run from hard to soft: overload and an empty route stop the departure, while a route
// without a base yields nothing but may still be sent after a question. A missing main unit is not
// tested, because the button cannot be tapped then.
void Roguelike_TrainEditor_LinkInfo::ClickGoto() {
  const Roguelike_TrainEditor_Train& train = *MainScript->MyTrain;
  if (train.Overload) return Toast(ResMgr::GetCodeTxt("provak_RLM_43", "列车已超载无法发车。"));
  if (MainScript->RoomList.empty())
    return Toast(
        ResMgr::GetCodeTxt("provak_RLM_42", "需要<color=#FFb400>至少选择一个涵盖铁路</color>的区域，才能发车。"));
  if (LinkRes && !LinkBase) {
    RogueUI().MyPopWindow()->OpenWindows(
        ResMgr::GetCodeTxt("provak_RLM_84",
                           "当前列车运行区域<color=#FFC000>未连接</color>飞艇港口或者远征基地，"
                           "<color=#FFC000>无法产生收益</color>，是否继续发车？"),
        {this, &Roguelike_TrainEditor_LinkInfo::Send}, {}, {MainScript.Get(), &Roguelike_TrainEditor::ClosePanel},
        true);
    return;
  }
  Send();
}

// Rooms go out in route order, such as "4,7,9". Units go out as pairs of id and count in label
// order, so a train with 3 and 2 wagons reads id,1,id,3,id,2. A label without a unit sends an
// empty id, which keeps the later pairs in place.
void Roguelike_TrainEditor_LinkInfo::Send() {
  std::vector<std::string> rooms;
  for (const Ref<RogueMapRoom>& room : MainScript->RoomList) rooms.push_back(std::to_string(room->Index));
  std::vector<std::string> units;
  for (const Ref<Roguelike_TrainEditor_UnitLabel>& label : MainScript->MyTrain->UnitList) {
    units.push_back(label->CurUnit ? label->CurUnit->TrainUnitid : "");
    units.push_back(std::to_string(label->CurCount));
  }
  NotificationHandler::Send("RoguelikeCreateTrainLine", {RogueMap().SelectMapId, MainScript->TrainLineIndex,
                                                         LinkBase ? 1 : 0, Join(rooms, ","), Join(units, ",")});
}

// ---- The main-unit choice ----

void Roguelike_TrainSelectMainUnit_Card::Bind(Binder& bind) {
  BIND(bind, TrainMainImage, Text_Name, Text_Weight, Text_Speed, UseMask, SelectButton, ClickSelect);
}

// A null unit hides the card and clears SetUnit, so ClickSelect does nothing on it. A unit already
// in use is masked and loses its select button.
void Roguelike_TrainSelectMainUnit_Card::SetCard(Roguelike_TrainSelectMainUnit* SetScript,
                                                 const RoguelikeTrainUnit* ShowUnit, bool isUse) {
  MyTrainSelectMainUnit = SetScript;
  GetNode()->SetActive(ShowUnit != nullptr);
  if (!ShowUnit) {
    SetUnit.clear();
    return;
  }
  SetUnit = ShowUnit->TrainUnitid;
  SetIcon(*TrainMainImage, UnitIcon(ShowUnit));
  Text_Name->SetText(ShowUnit->Name);
  Text_Weight->SetText(std::to_string(ShowUnit->LoadCapacity));
  Text_Speed->SetText(std::to_string(ShowUnit->Speed));
  UseMask->SetActive(isUse);
  SelectButton->SetActive(!isUse);
}

void Roguelike_TrainSelectMainUnit_Card::ClickSelect() {
  if (MyTrainSelectMainUnit && !SetUnit.empty()) MyTrainSelectMainUnit->SelectUnit(SetUnit);
}

void Roguelike_TrainSelectMainUnit::Bind(Binder& bind) {
  BIND(bind, CardList, MyArrowGroup, ShopButton, OpenTrainShop, CloseView);
}

void Roguelike_TrainSelectMainUnit::Init(Roguelike_TrainEditor* SetScript) {
  GetNode()->SetActive(false);
  MySetTrainLine = SetScript;
}

// Grows the pool until index k exists. The list must hold at least one card from the start, as
// that one is the pattern for the clones.
Ref<Roguelike_TrainSelectMainUnit_Card> Roguelike_TrainSelectMainUnit::Card(size_t k) {
  while (CardList.size() <= k) {
    Node* first = CardList.front()->GetNode();
    CardList.emplace_back(first->Clone(first->Parent())->Require<Roguelike_TrainSelectMainUnit_Card>());
  }
  return CardList[k];
}

// Builds the row anew on each opening: held units first, then the shop button, then the units that
// pull a line already, whether it runs or not.
void Roguelike_TrainSelectMainUnit::OpenView() {
  GetNode()->SetActive(true);
  key_.Take({this, &Roguelike_TrainSelectMainUnit::CloseView});
  RogueUI().MyTopBar()->SetTopBar(RogueLikeTopBar::TrainLine, {this, &Roguelike_TrainSelectMainUnit::CloseView});
  Node* cards = CardList.front()->GetNode()->Parent();
  cards->SetAnchoredPosition({0, 0});
  std::vector<const RoguelikeTrainUnit*> inUse;
  for (const auto& [id, line] : RogueData().UserRoguelikeTrainLineDic) {
    if (line->MainTrainKelto) inUse.push_back(line->MainTrainKelto);
  }
  size_t k = 0;
  const auto held = RogueData().GetUserRoguelikeItemByType({UserRoguelikeItem::kTrainUnit});
  for (const auto& item : held) {
    const RoguelikeTrainUnit* unit = Lookup(RogueData().RoguelikeTrainUnitDic, item->Itemid);
    if (!unit) continue;
    // An item with Number 3 gives three cards for the same unit.
    for (int copy = 0; copy < item->Number; ++copy) {
      Ref<Roguelike_TrainSelectMainUnit_Card> card = Card(k);
      card->GetNode()->SetSiblingIndex(static_cast<int>(k));
      card->SetCard(this, unit, false);
      ++k;
    }
  }
  ShopButton->SetSiblingIndex(static_cast<int>(k));
  for (const RoguelikeTrainUnit* unit : inUse) {
    Ref<Roguelike_TrainSelectMainUnit_Card> card = Card(k);
    // The shop button takes one place in the row, so cards after it stand one further on than
    // their index. With two held units the button sits at 2 and card 2 at place 3.
    card->GetNode()->SetSiblingIndex(static_cast<int>(k) + 1);
    card->SetCard(this, unit, true);
    ++k;
  }
  for (; k < CardList.size(); ++k) CardList[k]->SetCard(this, nullptr, false);
  if (MyArrowGroup) {
    MyArrowGroup->HideArrows(held.size() < 4);
    MyArrowGroup->OnValueChanged({0, 0});
  }
}

// The order matters: ChangeMainUnit recomputes the train, and the link part then reads its new
// speed and load.
void Roguelike_TrainSelectMainUnit::SelectUnit(const std::string& UnitID) {
  MySetTrainLine->MyTrain->ChangeMainUnit(UnitID);
  MySetTrainLine->MyLinkInfo->UpdateTrainLine();
  CloseView();
}

// The editor is still open underneath, so the top bar is pointed back at the editor's ClosePanel.
void Roguelike_TrainSelectMainUnit::CloseView() {
  GetNode()->SetActive(false);
  key_.GiveBack();
  RogueUI().MyTopBar()->SetTopBar(RogueLikeTopBar::TrainLine,
                                  {MySetTrainLine.Get(), &Roguelike_TrainEditor::ClosePanel});
}

// The shop gets OpenView as its way back, so the row is rebuilt on return from the units then
// held.
void Roguelike_TrainSelectMainUnit::OpenTrainShop() {
  CloseView();
  RogueUI().MyTrainShop()->OpenView({this, &Roguelike_TrainSelectMainUnit::OpenView});
}

// ---- The editor ----

void Roguelike_TrainEditor::Bind(Binder& bind) {
  BIND(bind, BackEffect, MyTrain, MyLinkInfo, MySelectMainUnit, ClosePanel);
}

void Roguelike_TrainEditor::Init(Roguelike_SetTrainLine* SetScript) {
  MainScript = SetScript;
  // The two wagon ids are found by unit type. If several units share a type, the last one in the
  // dictionary is used.
  for (const auto& [id, unit] : RogueData().RoguelikeTrainUnitDic) {
    if (unit->TrainUnitType == RoguelikeTrainUnit::kCargo) UnitID_HuoChe = id;
    if (unit->TrainUnitType == RoguelikeTrainUnit::kArmed) UnitID_WuZhuang = id;
  }
  MyTrain->Init(this);
  MyLinkInfo->Init(this);
  MySelectMainUnit->Init(this);
  if (!Anim_BackButton) {
    Anim_BackButton = Tween::Sequence(this)
                          .Insert(0, Tween::AnchorPosX(BackEffect->GetNode(), 10, 1))
                          .Insert(1, Tween::AnchorPosX(BackEffect->GetNode(), 0, 1))
                          .Loops(-1)
                          .KeepAlive()
                          .Pause();
  }
}

// Opens the editor on a line number. A number without a line gives null, and the train starts
// empty.
void Roguelike_TrainEditor::ShowPanel(int TrainIndex) {
  TrainLineIndex = TrainIndex;
  key_.Take({this, &Roguelike_TrainEditor::ClosePanel});
  RogueUI().MyTopBar()->SetTopBar(RogueLikeTopBar::TrainLine, {this, &Roguelike_TrainEditor::ClosePanel});
  const UserRoguelikeTrainLine* line =
      TrainIndex > 0 ? Lookup(RogueData().UserRoguelikeTrainLineDic, TrainIndex) : nullptr;
  MainScript->MyTrainList->ShowHide(false, false, AnimTime);
  GetNode()->SetActive(true);
  // SetData must precede the link part's ShowPanel, which computes rounds and yields from the
  // train's state at once.
  MyTrain->SetData(TrainIndex, line);
  MyTrain->ShowPanel(AnimTime);
  MyLinkInfo->ShowPanel(AnimTime);
  Anim_BackButton.Restart();
}

void Roguelike_TrainEditor::ClosePanel() {
  MyTrain->ClosePanel(AnimTime);
  MyLinkInfo->ClosePanel(AnimTime);
  MainScript->MyTrainList->ShowHide(true, false, AnimTime);
  Anim_BackButton.Pause();
  key_.GiveBack();
  MainScript->SetCurPanel();
  // Takes the rooms out of edit mode and drops the route, so nothing picked is carried into the
  // next opening.
  ClearRoomList(false);
}

// Empties the route and switches the rooms in or out of edit mode. The rooms whose ChangeEditMode
// returns true form SelectRoomList, the ones SelectRoom lights up as choices.
void Roguelike_TrainEditor::ClearRoomList(bool OpenEdit) {
  for (const Ref<RogueMapRoom>& room : RoomList) room->SelectTip->GetNode()->SetActive(false);
  RoomList.clear();
  SelectRoomList.clear();
  for (const Ref<RogueMapRoom>& room : MapRooms()) {
    if (room->ChangeEditMode(OpenEdit ? 2 : 1)) SelectRoomList.push_back(room);
  }
}

// rogue_line::Pick decides what a tap does to the route; a refused tap leaves the route untouched
// and says why.
void Roguelike_TrainEditor::SelectRoom(RogueMapRoom* room) {
  std::vector<int> route;
  for (const Ref<RogueMapRoom>& picked : RoomList) route.push_back(picked->Index);
  bool refused = false;
  const std::vector<int> next = rogue_line::Pick(RogueMap(), route, room->Index, refused);
  if (refused)
    return Toast(ResMgr::GetCodeTxt("provak_RLM_83", "选择路线时，必须经过<color=#FFC000>相连区域</color>。"));
  // Only lengths are compared, so the new route must be the old one cut at its end or extended by
  // the tapped room. If the route 4, 7, 9 becomes 4, then 9 and 7 are taken off in that order,
  // each with its marks cleared.
  while (RoomList.size() > next.size()) {
    Ref<RogueMapRoom> removed = RoomList.back();
    RoomList.pop_back();
    removed->SelectTip->GetNode()->SetActive(false);
    removed->CheckTrainEditorStatus(0, 0, 0, 0);
  }
  if (next.size() > RoomList.size()) {
    RoomList.push_back(room);
    room->SelectTip->GetNode()->SetActive(true);
  }
  const std::vector<int> candidates = rogue_line::Candidates(RogueMap(), next);
  for (const Ref<RogueMapRoom>& pickable : SelectRoomList) {
    // With an empty route any selectable room may be the start, so they are all lit; afterwards
    // only the rooms that can continue the route are.
    pickable->SelectEffect->SetEnabled(next.empty() ||
                                       std::ranges::find(candidates, pickable->Index) != candidates.end());
  }
  UpdataEditLine(false);
}

// The train part goes first because the link part reads its results. UpTrainCount is set when the
// wagon counts changed, and the route's rooms then also show their change tip.
void Roguelike_TrainEditor::UpdataEditLine(bool UpTrainCount) {
  const int status = MyTrain->UpdateTrainLine();
  const int link = MyLinkInfo->UpdateTrainLine();
  // Bases are marked when the route has a resource room but no base yet. They come before the
  // route's rooms, so for a base on the route the route's call is the last one.
  for (const Ref<RogueMapRoom>& base : MainScript->BaseRoomList)
    base->CheckTrainEditorStatus(0, link == 1 ? 1 : 0, -1, -1);
  for (const Ref<RogueMapRoom>& room : RoomList) {
    room->CheckTrainEditorStatus(1, link, status & 1, (status >> 1) & 1);
    if (UpTrainCount) room->ShowChangeTip();
  }
}

// ---- The train shop ----

void Roguelike_TrainShop_Card::Bind(Binder& bind) {
  BIND(bind, MainUnitImage, Res_Icon, Text_Name, Text_Dec, Text_Speed, Text_Weight, Text_Gold, ShowBuyTip);
}

// The first positive cost decides both the resource and the base price, and the map's surcharge is
// added. Costs {0, 0, 30} and a surcharge of 10 give 40 of resource 2; a player holding 35 sees
// the price in the warning colour and cannot buy.
void Roguelike_TrainShop_Card::SetCard(const RoguelikeTrainUnit* SetData) {
  GetNode()->SetActive(SetData != nullptr);
  if (!SetData) return;
  UnitData = SetData;
  SetIcon(*MainUnitImage, UnitIcon(SetData));
  // A unit without any price is paid in the first resource, for nothing.
  size_t paid = 0;
  while (paid < SetData->BaseResourceCost.size() && SetData->BaseResourceCost[paid] <= 0) ++paid;
  // The base price is read before paid falls back to 0, because an empty cost list has no entry 0
  // to read.
  const int base = paid < SetData->BaseResourceCost.size() ? SetData->BaseResourceCost[paid] : 0;
  if (paid >= SetData->BaseResourceCost.size()) paid = 0;
  Price = base + RogueData().GetTrainUnitCostAdd(RogueMap().SelectMapId);
  NotBuy = RogueMap().GetUserRes(static_cast<int>(paid)) < Price;
  Res_Icon->SetSprite(ResIcon(paid));
  Text_Gold->SetText(std::to_string(Price));
  Text_Gold->SetColor(NotBuy ? Color::Hex("#B3261E") : Color::Hex("#0C111B"));
  Text_Name->SetText(SetData->Name);
  Text_Dec->SetText(SetData->Desc);
  Text_Speed->SetText(std::to_string(SetData->Speed));
  Text_Weight->SetText(std::to_string(SetData->LoadCapacity));
}

// NotBuy dates from the last SetCard, so a change in resources shows here only after the card is
// filled again.
void Roguelike_TrainShop_Card::ShowBuyTip() {
  if (NotBuy) return Toast(ResMgr::GetCodeTxt("provak_RLM_65", "需要的资源数不足，无法购买该物品。"));
  Ref<Roguelike_TrainShop> shop = RogueUI().MyTrainShop();
  RogueUI().MyPopWindow()->OpenWindows(
      FormatText(ResMgr::GetCodeTxt("provak_RLM_44", "确认购买<color=#FFC000>{0}火车头</color>？"), UnitData->Name),
      {this, &Roguelike_TrainShop_Card::Buy}, {}, {shop.Get(), &Roguelike_TrainShop::SetCurPanel}, true);
}

void Roguelike_TrainShop_Card::Buy() {
  NotificationHandler::Send("RoguelikeGetTrainUnit", {RogueMap().SelectMapId, UnitData->TrainUnitid});
}

void Roguelike_TrainShop::Bind(Binder& bind) { BIND(bind, MyArrowGroup, CardList, CloseView); }

void Roguelike_TrainShop::Init() { GetNode()->SetActive(false); }

void Roguelike_TrainShop::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  size_t k = 0;
  for (const auto& [id, unit] : RogueData().RoguelikeTrainUnitDic) {
    if (unit->TrainUnitType != RoguelikeTrainUnit::kMain) continue;
    if (k >= CardList.size()) {
      Node* first = CardList.front()->GetNode();
      CardList.emplace_back(first->Clone(first->Parent())->Require<Roguelike_TrainShop_Card>());
    }
    // k advances only for main units, so the cards stay without gaps although wagons are skipped.
    CardList[k++]->SetCard(unit.get());
  }
  // Here k is still the number of units shown; the loop below moves it on to the size of the pool,
  // so the arrows must be settled first.
  if (MyArrowGroup) {
    MyArrowGroup->HideArrows(k < 4);
    MyArrowGroup->OnValueChanged({0, 0});
  }
  for (; k < CardList.size(); ++k) CardList[k]->SetCard(nullptr);
}

void Roguelike_TrainShop::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::TrainLine, {this, &Roguelike_TrainShop::CloseView});
}

void Roguelike_TrainShop::CloseView() { CloseToBefore(); }

// ---- The panel ----

void Roguelike_SetTrainLine::Bind(Binder& bind) { BIND(bind, MyTrainList, MyTrainInfo, MyTrainEditor, CloseView); }

void Roguelike_SetTrainLine::Init() {
  GetNode()->SetActive(false);
  MyTrainList->Init(this);
  MyTrainEditor->Init(this);
  MyTrainInfo->Init(this);
  // The list and the detail end where the run's top bar ends, which stands in from the sides of a wide screen.
  for (Node* side : {MyTrainList->GetNode(), MyTrainInfo->GetNode()}) {
    // The shift is taken from the present position and would add up if Init ran again.
    side->SetAnchoredPosition(side->AnchoredPosition() - Vec2(RoguelikeUIControl::SceneIndentation, 0));
  }
}

void Roguelike_SetTrainLine::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::TrainLine, {this, &Roguelike_SetTrainLine::CloseView});
}

// Before is the way back that CloseView follows. The bases are collected on each opening, since a
// building may have made a new one, and UpdataEditLine relies on this list.
void Roguelike_SetTrainLine::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  RogueMap().ChangeSetTrainMode(true);
  BaseRoomList.clear();
  for (const Ref<RogueMapRoom>& room : MapRooms()) {
    if (IsBase(*room)) BaseRoomList.push_back(room);
  }
  MyTrainList->ShowHide(true, true, 0.5f);
}

void Roguelike_SetTrainLine::CloseView() {
  CloseToBefore();
  RogueMap().ChangeSetTrainMode(false);
}

// Turns room indices into the plain data rogue_line works on. Unknown indices are dropped, a room
// without data brings no reward, and only a building of type 1 adds loading capacity.
rogue_line::Yield Roguelike_SetTrainLine::GetLineRes(const std::vector<int>& LineRoomList, int LoadResourceCapacity,
                                                     bool isCreate, const OrderedMap<int, int>& ResSetList) {
  std::vector<rogue_line::LineRoom> rooms;
  for (const int index : LineRoomList) {
    Ref<RogueMapRoom> room = RogueMap().GetRoomData(index);
    if (!room) continue;
    const int add =
        room->RoomBuild && room->RoomBuild->BuildingType == 1 ? room->RoomBuild->TrainLoadingCapacityAdd : 0;
    rooms.push_back({index, room->Type, room->RoomData ? room->RoomData->BaseResourceReward : std::vector<int>{}, add});
  }
  return rogue_line::GetLineRes(rooms, LoadResourceCapacity, isCreate, ResSetList,
                                rogue_line::ResearchRows(RogueMap().SelectMap()));
}

// ---- The HUD's summary ----

void Roguelike_MainTrainInfo_Label::Bind(Binder& bind) {
  BIND(bind, Title_Image, Bar_RoundStatus, Text_RoundStatus, Text_LineIndex, UseSprite);
}

void Roguelike_MainTrainInfo_Label::SetLineData(std::shared_ptr<UserRoguelikeTrainLine> SetData) {
  LineData = std::move(SetData);
  if (LineData) UpdateLine();
  GetNode()->SetActive(LineData != nullptr);
}

// Needs LineData. A line that is not running keeps its number but shows no round text and an empty
// bar.
void Roguelike_MainTrainInfo_Label::UpdateLine() {
  Text_LineIndex->SetText("LINE" + std::to_string(LineData->TrainLineid));
  if (LineData->State == 1) {
    Title_Image->SetSprite(UseSprite.at(0));
    Text_RoundStatus->SetEnabled(true);
    const auto progress = Progress(*LineData);
    Text_RoundStatus->SetText(fmt::format("{}/{}", progress.first, progress.second));
    Bar_RoundStatus->SetFillAmount(Fill(progress));
  } else {
    Title_Image->SetSprite(UseSprite.at(1));
    Text_RoundStatus->SetEnabled(false);
    Bar_RoundStatus->SetFillAmount(0);
  }
}

void Roguelike_MainTrainInfo::Bind(Binder& bind) { BIND(bind, ModeObject, AddEffect, ListRoot, LineList, ClickInfo); }

void Roguelike_MainTrainInfo::Init() {
  if (!Anim_AddEffect) Anim_AddEffect = Glow(this, AddEffect.Get());
  UpdataLineStatus();
}

// Without lines the glowing invitation replaces the list. Otherwise the labels are refilled and
// the glow rests.
void Roguelike_MainTrainInfo::UpdataLineStatus() {
  const auto& lines = RogueData().UserRoguelikeTrainLineDic;
  ModeObject.at(0)->SetActive(lines.empty());
  ModeObject.at(1)->SetActive(!lines.empty());
  if (lines.empty()) {
    Anim_AddEffect.Restart();
    return;
  }
  Anim_AddEffect.Pause();
  const int shown = std::min(static_cast<int>(lines.size()), 5);
  // The list grows up to five lines: two give 2 * 47.5 + 19.5 = 114.5 and five or more give 257.
  // Labels beyond the fifth are still filled; only the height is capped.
  ListRoot->SetSize({146, shown * 47.5f + 19.5f});
  Node* labels = LineList.front()->GetNode()->Parent();
  size_t k = 0;
  for (const auto& [id, line] : lines) {
    if (k >= LineList.size()) {
      LineList.emplace_back(LineList.front()->GetNode()->Clone(labels)->Require<Roguelike_MainTrainInfo_Label>());
    }
    LineList[k++]->SetLineData(line);
  }
  for (; k < LineList.size(); ++k) LineList[k]->SetLineData(nullptr);
}

// The map is centred on its start room before the panel opens, and closing the panel leads back to
// the HUD's main scene.
void Roguelike_MainTrainInfo::ClickInfo() {
  RogueMapControl& map = RogueMap();
  map.CenterRoom(map.m_StartIndex, true);
  RoguelikeUIControl& ui = RogueUI();
  ui.MySetTrainLine()->OpenView({&ui, &RoguelikeUIControl::SetMainScene});
}

}  // namespace velkars
