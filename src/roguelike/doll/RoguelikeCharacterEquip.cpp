/*
 * Shows what a doll of the run wears and lets the player change it. A strip of labels holds her
 * job at index 0 and her equipment from index 1; clicking a label opens a list of cards beside it.
 * Choosing a card sends a request to the server, and a piece with no free copy first goes through
 * a dialog that picks the doll to take it from. Nothing here edits the doll's own record, so the
 * strip changes only when UpdateCharEquipList is called again. The Init calls must come first, as
 * they link each part to its owner.
 */
#include "roguelike/doll/RoguelikeCharacterEquip.h"

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/doll/RoguelikeDollRules.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_CharacterInfo_EquipList);
REGISTER_COMPONENT(Roguelike_CharacterInfo_EquipLabel);
REGISTER_COMPONENT(Roguelike_CharacterInfo_SelectEquip);
REGISTER_COMPONENT(Roguelike_CharacterInfo_EquipItem);
REGISTER_COMPONENT(Roguelike_CharacterInfo_EquipDollSet);
REGISTER_COMPONENT(Roguelike_CharacterInfo_EquipDollSet_Card);

namespace {

// The list is at most this many cards wide; from the eighth card on it scrolls.
constexpr int kShownCards = 7;
constexpr float kCardWidth = 111;
// The list ends just left of its label's middle, and its top stays below the top bar.
constexpr float kListOffset = -120;
constexpr float kListHighest = 46;
// Room between the list and the doll's name or a label of the strip.
constexpr float kNameGap = 12;
// The remove button stands in the strip above the cards, clear of the first card's icon.
constexpr float kRemoveY = 226;

void ShowIcon(Image& image, std::shared_ptr<Sprite> sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

std::shared_ptr<Sprite> JobIcon(const Job& job) { return ResMgr::GetIcon(RoguelikeJobIconName(job.Jobid)); }

// The skill records of a piece, in its list's order, leaving out those that the tables lack.
std::vector<const Skill*> SkillsOf(const RoguelikeEquipment& equipment) {
  std::vector<const Skill*> skills;
  for (const auto& [id, level] : equipment.CombatSkillList) {
    if (const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, level)) skills.push_back(skill);
  }
  return skills;
}

}  // namespace

// A skill's icon is drawn as two sprites, one over the other, and the string names both. With
// fewer than two names the images keep the sprites they had.
void ShowSkillLayers(const std::string& icon, Image& lower, Image& upper) {
  const std::vector<std::string> parts = SplitList(icon);
  if (parts.size() < 2) return;
  lower.SetSprite(ResMgr::GetIconOther("L_" + parts[0]));
  upper.SetSprite(ResMgr::GetIconOther("L_" + parts[1]));
}

// The strip.

void Roguelike_CharacterInfo_EquipList::Bind(Binder& bind) {
  BIND(bind, MySelectEquip, MyEquipDollSet, EquipLabelList);
}

// Labels start locked and learn their owner here; without it a click on them does nothing.
void Roguelike_CharacterInfo_EquipList::Init(Roguelike_CharacterInfo& detail) {
  MySelectEquip->Init(detail);
  MyEquipDollSet->Init(*MySelectEquip);
  for (const Ref<Roguelike_CharacterInfo_EquipLabel>& label : EquipLabelList) {
    label->MyEquipList = this;
    label->SetLabel(false);
  }
}

// Label n shows worn piece n - 1, because label 0 is the job. With one usable slot and a piece in
// the first, label 1 shows the piece and label 2 is locked.
void Roguelike_CharacterInfo_EquipList::UpdateCharEquipList(std::shared_ptr<RoguelikeDollInfo> doll) {
  CurDoll = std::move(doll);
  if (!CurDoll) return;
  const RoguelikeDataProxy& rogue = *Model().RoguelikeData();
  const int usable = rogue_doll::UsableSlots(*CurDoll->CharBaseData, CurDoll->Level);
  const std::vector<std::string>& worn = CurDoll->CharData->EquipmentArrray;
  for (int n = 0; n < std::ssize(EquipLabelList); ++n) {
    Roguelike_CharacterInfo_EquipLabel& label = *EquipLabelList[n];
    if (n == 0) {
      if (CurDoll->Job) label.SetLabel(*CurDoll->Job);
      continue;
    }
    // The length is tested before worn[n - 1] is read, as the array may be shorter than the strip.
    // An id without a record counts as no piece, so its label shows as an empty slot.
    const RoguelikeEquipment* piece =
        n <= std::ssize(worn) && !worn[n - 1].empty() ? Lookup(rogue.RoguelikeEquipmentDic, worn[n - 1]) : nullptr;
    // The lock is tested before the piece, so a slot beyond the usable ones shows as locked even
    // if the doll's data names a piece for it.
    if (n > usable) {
      label.SetLabel(false);
    } else if (!piece) {
      label.SetLabel(true);
    } else {
      label.SetLabel(*piece);
    }
  }
}

void Roguelike_CharacterInfo_EquipList::OpenSelectView(Roguelike_CharacterInfo_EquipLabel& label) {
  // The label's world position goes along so that the list can open beside it. ShowSelectList
  // ignores a null doll, so a click before the first update is harmless.
  MySelectEquip->ShowSelectList(CurDoll, label.Index, label.GetNode()->Position());
}

// A label.

void Roguelike_CharacterInfo_EquipLabel::Bind(Binder& bind) {
  BIND(bind, Index, UnLockObject, Icon, AddTip, SkillImage, Skill_Dec, ClickEquipButton);
}

// Shows a slot that is either locked or usable but empty. An empty one shows the pulsing add mark
// and hides the icon and all rows, which a piece taken off may have left visible.
void Roguelike_CharacterInfo_EquipLabel::SetLabel(bool usable) {
  UnLockObject->SetActive(usable);
  if (!usable) return;
  // Built when first needed and then kept, so later calls only restart it. One pulse takes a
  // second: half of it down to 0.5 alpha, half back to 1.
  if (!Anim_Add) {
    Anim_Add = Tween::Sequence(this)
                   .Insert(0, Tween::Fade(AddTip.Get(), 0.5f, 0.5f))
                   .Insert(0.5f, Tween::Fade(AddTip.Get(), 1, 0.5f))
                   .Loops(-1)
                   .KeepAlive();
  }
  AddTip->GetNode()->SetActive(true);
  Anim_Add.Restart();
  Icon->GetNode()->SetActive(false);
  for (const Ref<Image>& row : SkillImage) row->GetNode()->Parent()->SetActive(false);
}

// Fills the rows from the given one on with plain text and hides the rest. Each row's parent holds
// both image and text, so the parent is switched to hide the row and the image alone to leave only
// text. With two lines and four rows from 0, rows 0 and 1 are shown and 2 and 3 hidden; lines
// beyond the last row are dropped.
void Roguelike_CharacterInfo_EquipLabel::ShowLines(const std::vector<std::string>& lines, size_t from) {
  for (size_t row = from; row < SkillImage.size(); ++row) {
    const bool shown = row - from < lines.size();
    SkillImage[row]->GetNode()->Parent()->SetActive(shown);
    if (!shown) continue;
    SkillImage[row]->GetNode()->SetActive(false);
    Skill_Dec[row]->SetText(lines[row - from]);
  }
}

void Roguelike_CharacterInfo_EquipLabel::SetLabel(const Job& job) {
  UnLockObject->SetActive(true);
  AddTip->GetNode()->SetActive(false);
  // The pulse exists only if this label has once been shown as an empty slot.
  if (Anim_Add) Anim_Add.Pause();
  Icon->GetNode()->SetActive(true);
  ShowIcon(*Icon, JobIcon(job));
  ShowLines(job.GetAddAttribute());
}

// Attribute lines come first and skills take the rows after them. With two lines, one skill and
// four rows, rows 0 and 1 hold text, row 2 the skill, and row 3 is hidden.
void Roguelike_CharacterInfo_EquipLabel::SetLabel(const RoguelikeEquipment& equipment) {
  UnLockObject->SetActive(true);
  AddTip->GetNode()->SetActive(false);
  if (Anim_Add) Anim_Add.Pause();
  Icon->GetNode()->SetActive(true);
  ShowIcon(*Icon, rogue_base::RunIcon(equipment.Icon));
  const std::vector<std::string> lines = equipment.GetAddAttribute();
  ShowLines(lines);
  size_t row = lines.size();
  for (const Skill* skill : SkillsOf(equipment)) {
    // Skills that find no free row are left out. The test also covers attribute lines that already
    // fill or exceed the rows.
    if (row >= SkillImage.size()) break;
    Image& lower = *SkillImage[row];
    // ShowLines has just hidden this row, and an earlier text line may have switched its image
    // off, so both are turned on again.
    lower.GetNode()->Parent()->SetActive(true);
    lower.GetNode()->SetActive(true);
    // The upper layer is the first child of the lower image. If that child has no image, the row
    // still shows the skill's name.
    if (Image* upper = lower.GetNode()->Child(0)->Get<Image>()) ShowSkillLayers(skill->Icon, lower, *upper);
    Skill_Dec[row]->SetText(skill->Name);
    ++row;
  }
  for (; row < SkillImage.size(); ++row) SkillImage[row]->GetNode()->Parent()->SetActive(false);
}

void Roguelike_CharacterInfo_EquipLabel::ClickEquipButton() {
  if (MyEquipList) MyEquipList->OpenSelectView(*this);
}

// A card of the list.

void Roguelike_CharacterInfo_EquipItem::Bind(Binder& bind) {
  BIND(bind, EquipIcon, UseTip, Select, ZeroMask, CurCount, UseColor, Name_BG, Name_Text, ListRoot, Label_Text,
       Label_Skill, ButtonShowInfo, UseSprite, ShowInfo, CloseInfo, ClickSelect);
}

// Sets the look shared by job and equipment cards. The card of what the doll already wears is
// marked, and a click on it closes the list instead of sending a request.
void Roguelike_CharacterInfo_EquipItem::Begin(bool isSet) {
  ClickClose = isSet;
  Name_Text->SetColor(isSet ? Color::Black() : Color::White());
  UseTip->GetNode()->SetActive(isSet);
  Select->GetNode()->SetActive(isSet);
  Name_BG->SetSprite(rogue_base::SpriteAt(UseSprite, isSet ? 1 : 0));
}

void Roguelike_CharacterInfo_EquipItem::FillRows(const std::vector<std::string>& lines, bool isSet) {
  for (size_t row = 0; row < Label_Text.size(); ++row) {
    const bool shown = row < lines.size();
    Label_Text[row]->GetNode()->SetActive(shown);
    if (!shown) continue;
    Label_Text[row]->SetSprite(rogue_base::SpriteAt(UseSprite, isSet ? 3 : 2));
    Label_Text[row]->GetNode()->Child(0)->Require<Text>()->SetText(lines[row]);
  }
}

// Only the address of the job is kept, so its record must outlive the card's use of it.
void Roguelike_CharacterInfo_EquipItem::SetEquipItem(const Job& job, bool isSet) {
  Begin(isSet);
  CurJob = &job;
  // Exactly one of CurJob and CurEquipment is set on a filled card; SelectItem reads the one that
  // fits the open slot.
  CurEquipment = nullptr;
  Name_Text->SetText(job.JobName);
  ShowIcon(*EquipIcon, JobIcon(job));
  ZeroMask->GetNode()->SetActive(false);
  CurCount->GetNode()->SetActive(false);
  FillRows(job.GetAddAttribute(), isSet);
  for (const Ref<Image>& row : Label_Skill) row->GetNode()->SetActive(false);
  // The card is folded at once and then unfolded with the animation, so a reused card starts from
  // the same position as a new one.
  ChangeShowInfo(false, false);
  ChangeShowInfo(true, true);
}

// Count is the number of free copies. With 0 free of 2 the card reads "0/2", wears the mask and
// takes the second colour, but can still be clicked to take a copy from a doll.
void Roguelike_CharacterInfo_EquipItem::SetEquipItem(std::shared_ptr<RogueLikeMyEquipment> equipment, bool isSet) {
  Begin(isSet);
  CurJob = nullptr;
  CurEquipment = std::move(equipment);
  const RoguelikeEquipment& record = *CurEquipment->Equipment;
  Name_Text->SetText(record.Name);
  ShowIcon(*EquipIcon, rogue_base::RunIcon(record.Icon));
  ZeroMask->GetNode()->SetActive(CurEquipment->Count == 0);
  CurCount->GetNode()->SetActive(true);
  CurCount->SetText(fmt::format("{}/{}", CurEquipment->Count, CurEquipment->Total()));
  if (UseColor.size() >= 2) CurCount->SetColor(UseColor[CurEquipment->Count > 0 ? 0 : 1]);
  FillRows(record.GetAddAttribute(), isSet);
  const std::vector<const Skill*> skills = SkillsOf(record);
  for (size_t row = 0; row < Label_Skill.size(); ++row) {
    const bool shown = row < skills.size();
    Image& plate = *Label_Skill[row];
    plate.GetNode()->SetActive(shown);
    if (!shown) continue;
    plate.SetSprite(rogue_base::SpriteAt(UseSprite, isSet ? 3 : 2));
    // The plate's children have a fixed order: child 0 is the lower icon layer, with the upper
    // layer as its own first child, and child 1 is the skill's name.
    Node* lower = plate.GetNode()->Child(0);
    ShowSkillLayers(skills[row]->Icon, *lower->Require<Image>(), *lower->Child(0)->Require<Image>());
    plate.GetNode()->Child(1)->Require<Text>()->SetText(skills[row]->Name);
  }
  ChangeShowInfo(false, false);
  ChangeShowInfo(true, true);
}

// Folds or unfolds the card's details. An inactive card is skipped, so a card must be activated
// before it is filled.
void Roguelike_CharacterInfo_EquipItem::ChangeShowInfo(bool show, bool animated) {
  if (!GetNode()->IsActive()) return;
  // Both the running animation and the waiting layout are stopped; otherwise a fold begun earlier
  // could still switch the block off after a new unfold.
  Anim_ShowInfo.Kill();
  WaitSet.Kill();
  Node* block = ListRoot->GetNode();
  if (animated) {
    if (show) {
      block->SetActive(true);
      // The rows are laid out after 0.1 seconds, the moment at which the fade and the slide set
      // in.
      WaitSet = Tween::DelayedCall(this, 0.1f, {this, &Roguelike_CharacterInfo_EquipItem::LayOutRows});
    }
    Anim_ShowInfo = Tween::Sequence(this)
                        .Insert(0.1f, Tween::Fade(ListRoot.Get(), show ? 1.0f : 0.0f, 0.25f))
                        .Insert(0.1f, Tween::AnchorPosY(block, show ? -30.0f : 0.0f, 0.25f));
    // The block is switched off only at the end, or the fade-out would not be seen.
    if (!show) Anim_ShowInfo.OnComplete(this, [block] { block->SetActive(false); });
  } else {
    block->SetActive(show);
    // The folded block rests at 20, above its open position of -30, so the next unfold slides it
    // down.
    block->SetAnchoredPosition(Vec2(0, show ? -30 : 20));
    ListRoot->SetAlpha(show ? 1 : 0);
    if (show) LayOutRows();
  }
  if (ButtonShowInfo.size() >= 2) {
    // Only one of the two buttons is visible at a time: the first unfolds the details, the second
    // folds them.
    ButtonShowInfo[0]->SetActive(!show);
    ButtonShowInfo[1]->SetActive(show);
  }
}

// Stacks the visible rows with gaps of 2, texts before skills; hidden rows take no room. Two rows
// of height 20 stand at -2 and -24, and the block becomes 46 high. Rows must be switched on or off
// before this runs.
void Roguelike_CharacterInfo_EquipItem::LayOutRows() {
  float y = 2;
  for (const auto* rows : {&Label_Text, &Label_Skill}) {
    for (const Ref<Image>& row : *rows) {
      Node* node = row->GetNode();
      if (!node->IsActive()) continue;
      node->SetAnchoredPosition(Vec2(0, -y));
      y += node->Size().y + 2;
    }
  }
  ListRoot->GetNode()->SetSize(Vec2(103, y));
}

void Roguelike_CharacterInfo_EquipItem::ShowInfo() {
  // One card's button changes all the cards together, so the list never mixes cards by a click.
  if (MySelectEquip) MySelectEquip->ChangeAllInfoStatus(true);
}

void Roguelike_CharacterInfo_EquipItem::CloseInfo() {
  if (MySelectEquip) MySelectEquip->ChangeAllInfoStatus(false);
}

void Roguelike_CharacterInfo_EquipItem::ClickSelect() {
  if (!MySelectEquip) return;
  if (ClickClose) return MySelectEquip->CloseView();
  MySelectEquip->SelectItem(*this);
}

// The list.

void Roguelike_CharacterInfo_SelectEquip::Bind(Binder& bind) {
  BIND(bind, ListRoot, MyArrowGroup, ListScroll, DelectButton, NullList, MyItemList, MyEquipDollSet, RemoveEquip,
       CloseView);
}

void Roguelike_CharacterInfo_SelectEquip::Init(Roguelike_CharacterInfo& detail) {
  detail_ = &detail;
  GetNode()->SetActive(false);
  for (const Ref<Roguelike_CharacterInfo_EquipItem>& card : MyItemList) card->MySelectEquip = this;
}

bool Roguelike_CharacterInfo_SelectEquip::IsOpen() const { return GetNode()->IsActive(); }

// Returns the card at the index, cloning the first one until the list is long enough. At least one
// card must therefore be bound. A clone gets its owner here because Init has linked only the cards
// that existed then.
Roguelike_CharacterInfo_EquipItem& Roguelike_CharacterInfo_SelectEquip::Card(size_t index) {
  while (MyItemList.size() <= index) {
    auto* card = Clone(MyItemList.front(), MyItemList.front()->GetNode()->Parent());
    card->MySelectEquip = this;
    MyItemList.emplace_back(card);
  }
  return *MyItemList[index];
}

// Opens the list for one slot of the doll: index 0 offers jobs, 1 and up offer equipment. The doll
// and the index are kept for the request that a chosen card sends later.
void Roguelike_CharacterInfo_SelectEquip::ShowSelectList(std::shared_ptr<RoguelikeDollInfo> doll, int index,
                                                         Vec3 position) {
  if (!doll) return;
  detail_->EndLevelUpToasts();
  OpenFrom({detail_.Get(), &Roguelike_CharacterInfo::SetCurPanel});
  SelectDoll = std::move(doll);
  SelectIndex = index;
  // Must follow the assignment of SelectDoll, from which the stock is worked out.
  UpdateEquipmentList();
  // Beside the label and kept whole on the screen; where it would lie over the doll's name, below the name if the
  // screen has the room, else to its left; and left of every label of the strip that it stands level with, which
  // narrow screens stagger under it.
  ListRoot->SetPosition(position);
  // The lowest allowed middle of the list. A list 300 high in a parent 640 high gives half 150 and
  // lowest -170, so its lower edge ends at -320, half the parent's height below the middle. The
  // clamp below needs lowest to be no greater than kListHighest.
  const float half = ListRoot->Height() / 2, lowest = half - ListRoot->Parent()->Height() / 2;
  Vec2 at = ListRoot->AnchoredPosition() + Vec2(kListOffset, 0);
  at.y = std::clamp(at.y, lowest, kListHighest);
  const Node& name = *detail_->Root_Name;
  const float nameLeft = name.AnchoredPosition().x, nameBottom = name.AnchoredPosition().y - name.Height() / 2;
  // Here at.x counts as the list's right edge, and at.y plus or minus half gives its top and
  // bottom. With the name's bottom at 100 and half 150, the place below the name is 100 - 12 - 150
  // = -62.
  if (at.x > nameLeft - kNameGap && at.y + half > nameBottom - kNameGap && at.y - half < nameBottom + name.Height()) {
    if (nameBottom - kNameGap - half >= lowest) {
      at.y = nameBottom - kNameGap - half;
    } else {
      at.x = nameLeft - kNameGap;
    }
  }
  const Node& space = *ListRoot->Parent();
  // This comes after the height is settled, since the height decides which labels the list stands
  // level with. The labels' world corners are brought into the parent's space to compare them with
  // at, and min keeps the leftmost limit.
  for (const Ref<Node>& block : detail_->Root_EquipButton) {
    const Rect box = block->WorldRect();
    const Vec3 low = space.WorldToLocal(Vec3(box.Min(), 0)), high = space.WorldToLocal(Vec3(box.Max(), 0));
    if (at.y + half > low.y && at.y - half < high.y) at.x = std::min(at.x, low.x - kNameGap);
  }
  ListRoot->SetAnchoredPosition(at);
  size_t count = 0;
  bool occupied = false;
  if (index >= 1) {
    const std::vector<std::string>& worn = SelectDoll->CharData->EquipmentArrray;
    // The worn array may be shorter than the slot's index; a missing entry and an empty id both
    // mean a free slot.
    occupied = std::ssize(worn) >= index && !worn[index - 1].empty();
    const std::string current = occupied ? worn[index - 1] : std::string();
    for (const auto& [id, entry] : AllEquipmentList) {
      // Activated before it is filled, because ChangeShowInfo does nothing on an inactive card.
      Card(count).GetNode()->SetActive(true);
      Card(count++).SetEquipItem(entry, id == current);
    }
  } else {
    const std::vector<int>& offered = SelectDoll->ArmsBaseData->Jobids;
    const RoguelikeDataProxy& rogue = *Model().RoguelikeData();
    for (const int job : SelectDoll->GetUnLockJob()) {
      // An unlocked job is offered only if the doll's base data lists it too.
      if (std::ranges::find(offered, job) == offered.end()) continue;
      Card(count).GetNode()->SetActive(true);
      Card(count++).SetEquipItem(rogue.GetRoguelikeJob(job), SelectDoll->Job && job == SelectDoll->Job->Jobid);
    }
  }
  // Cards left over from a longer list are hidden, not destroyed, and serve again later.
  for (size_t spare = count; spare < MyItemList.size(); ++spare) MyItemList[spare]->GetNode()->SetActive(false);
  NullList->SetActive(count == 0);
  MyArrowGroup->HideArrows(count < kShownCards + 1);
  // The list returns to its start before the arrows are updated, so that they match the new
  // position and not the old one.
  ListScroll->content->SetAnchoredPosition(Vec2(0));
  ListScroll->horizontal = count > kShownCards;
  MyArrowGroup->OnValueChanged();
  // The width follows the number of cards up to seven: three cards make 333, nine still make 777.
  ListRoot->Child(0)->SetSize(Vec2(static_cast<float>(std::min<size_t>(count, kShownCards)) * kCardWidth, 500));
  // Removing makes sense only for an equipment slot that holds something; a job can be changed but
  // not taken off.
  DelectButton->GetNode()->SetActive(index >= 1 && occupied);
  DelectButton->GetNode()->SetAnchoredPosition(Vec2(count < kShownCards + 1 ? -45.0f : -68.2f, kRemoveY));
}

// Merges the player's equipment items with what the run's dolls wear into the entries that the
// cards show. Without a doll or a map the previous list stays.
void Roguelike_CharacterInfo_SelectEquip::UpdateEquipmentList() {
  if (!SelectDoll || !RogueMapControl::Instance) return;
  AllEquipmentList = rogue_doll::CollectEquipment(
      *SelectDoll, Model().RoguelikeData()->GetUserRoguelikeItemByType({UserRoguelikeItem::kEquipment}),
      RogueMapControl::Instance->RogueDollDic);
}

// Sends the request for a clicked card, a job for index 0 and a piece otherwise.
void Roguelike_CharacterInfo_SelectEquip::SelectItem(Roguelike_CharacterInfo_EquipItem& card) {
  const std::string map = rogue_base::MapId();
  if (SelectIndex == 0) {
    if (!card.CurJob) return Log::Debug("奇怪没有设置职业！");
    NotificationHandler::Send("RoguelikeChangeArmsJob",
                              {map, SelectDoll->charid, SelectDoll->ArmsId, card.CurJob->Jobid});
    return;
  }
  if (!card.CurEquipment) return;
  // No free copy is left, so the dialog asks which doll gives hers up; the request then goes out
  // through the other SelectItem.
  if (card.CurEquipment->Count < 1) return MyEquipDollSet->ShowDollSet(card.CurEquipment, SelectDoll->charid);
  // The server counts equipment slots from 0, hence label 1 is sent as 0. The empty source and the
  // 0 after it say that no doll has to give the piece up.
  NotificationHandler::Send("RoguelikeCharEquipment", {map, SelectDoll->charid, SelectIndex - 1,
                                                       card.CurEquipment->EquipmentID, std::string(), 0});
}

// Equips a piece taken from another doll. The source must be among the entry's wearers, and her
// mark there is turned into the slot from which the piece is taken.
void Roguelike_CharacterInfo_SelectEquip::SelectItem(const RogueLikeMyEquipment& entry, const std::string& source) {
  if (SelectIndex != 1 && SelectIndex != 2) return;
  const int* mark = entry.SetDoll.Find(source);
  if (!mark) return;
  NotificationHandler::Send("RoguelikeCharEquipment", {rogue_base::MapId(), SelectDoll->charid, SelectIndex - 1,
                                                       entry.EquipmentID, source, rogue_doll::SourceSlot(*mark)});
}

void Roguelike_CharacterInfo_SelectEquip::RemoveEquip() {
  if (SelectIndex != 1 && SelectIndex != 2) return;
  // An empty equipment id in the same request clears the slot.
  NotificationHandler::Send("RoguelikeCharEquipment", {rogue_base::MapId(), SelectDoll->charid, SelectIndex - 1,
                                                       std::string(), std::string(), 0});
}

void Roguelike_CharacterInfo_SelectEquip::ChangeAllInfoStatus(bool show) {
  for (const Ref<Roguelike_CharacterInfo_EquipItem>& card : MyItemList) card->ChangeShowInfo(show, true);
}

void Roguelike_CharacterInfo_SelectEquip::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::CharInfo, {this, &Roguelike_CharacterInfo_SelectEquip::CloseView});
}

void Roguelike_CharacterInfo_SelectEquip::CloseView() {
  // A second close is ignored, so the way back is not taken twice.
  if (GetNode()->IsActive()) CloseToBefore();
}

// The take-from-doll dialog.

void Roguelike_CharacterInfo_EquipDollSet_Card::Bind(Binder& bind) {
  BIND(bind, DollImage, SetButton, SelectEffect, Mask, ClickDoll);
}

// A repeated Init only renews the owner; the pulse is built once and stays paused until the card
// is selected.
void Roguelike_CharacterInfo_EquipDollSet_Card::Init(Roguelike_CharacterInfo_EquipDollSet& dialog) {
  MyEquipDollSet = &dialog;
  if (Anim_SelectEffect) return;
  Node* frame = SelectEffect->GetNode();
  Anim_SelectEffect = Tween::Sequence(this)
                          .Insert(0, Tween::Scale(frame, 1.1f, 0.5f))
                          .Insert(0.5f, Tween::Scale(frame, 1, 0.5f))
                          .Insert(0, Tween::Fade(SelectEffect.Get(), 0.6f, 0.5f))
                          .Insert(0.5f, Tween::Fade(SelectEffect.Get(), 1, 0.5f))
                          .Loops(-1)
                          .KeepAlive()
                          .Pause();
}

// A null doll hides the card, which is how spare cards are put away. The doll who is to receive
// the piece is masked and cannot be chosen as its source.
void Roguelike_CharacterInfo_EquipDollSet_Card::SetCard(std::shared_ptr<RoguelikeDollInfo> doll, bool isCur) {
  DollData = std::move(doll);
  GetNode()->SetActive(DollData != nullptr);
  if (!DollData) return;
  ResMgr::ShowArmPicture(DollImage.Get(), DollData->SkinID, ArmResourceType::Avatar_Battle);
  DollImage->SetNativeSize();
  // A reused card may still carry the selection of the last showing.
  ChangeSelect(false);
  Mask->GetNode()->SetActive(isCur);
  SetButton->SetInteractable(!isCur);
}

void Roguelike_CharacterInfo_EquipDollSet_Card::ChangeSelect(bool selected) {
  SelectEffect->GetNode()->SetActive(selected);
  if (selected) {
    Anim_SelectEffect.Restart();
  } else {
    Anim_SelectEffect.Pause();
  }
}

void Roguelike_CharacterInfo_EquipDollSet_Card::ClickDoll() {
  if (MyEquipDollSet) MyEquipDollSet->SelectDoll(*this);
}

void Roguelike_CharacterInfo_EquipDollSet::Bind(Binder& bind) {
  BIND(bind, Title, ConfirmButton, UseSprite, MyArrowGroup, MyCardList, ConfirmSet, CloseView);
}

void Roguelike_CharacterInfo_EquipDollSet::Init(Roguelike_CharacterInfo_SelectEquip& list) {
  list_ = &list;
  GetNode()->SetActive(false);
  for (const Ref<Roguelike_CharacterInfo_EquipDollSet_Card>& card : MyCardList) card->Init(*this);
}

// Grows the cards in the same way as the list does. Activating them is left to SetCard.
Roguelike_CharacterInfo_EquipDollSet_Card& Roguelike_CharacterInfo_EquipDollSet::Card(size_t index) {
  while (MyCardList.size() <= index) {
    auto* card = Clone(MyCardList.front(), MyCardList.front()->GetNode()->Parent());
    card->Init(*this);
    MyCardList.emplace_back(card);
  }
  return *MyCardList[index];
}

// Offers one card for each doll that wears the piece. The panel returns to the list, not to the
// doll's details.
void Roguelike_CharacterInfo_EquipDollSet::ShowDollSet(std::shared_ptr<RogueLikeMyEquipment> equipment,
                                                       const std::string& current) {
  OpenFrom({list_.Get(), &Roguelike_CharacterInfo_SelectEquip::SetCurPanel});
  ShowEquip = std::move(equipment);
  Title->SetText(
      FormatText(ResMgr::GetCodeTxt("provak_RLM_56",
                                    "<color=#FFC000>{0}</color>目前没有剩余，\n请从以下DOLLS中选择卸载后在进行装备。"),
                 ShowEquip->Equipment->Name));
  size_t count = 0;
  const auto& dolls = RogueMapControl::Instance->RogueDollDic;
  for (const auto& [id, mark] : ShowEquip->SetDoll) {
    Card(count++).SetCard(dolls.ValueOr(id), id == current);
  }
  for (size_t spare = count; spare < MyCardList.size(); ++spare) MyCardList[spare]->SetCard(nullptr, false);
  // The last choice is forgotten and the confirm button locked, so a doll must be picked again
  // before anything is sent.
  CurCard = nullptr;
  rogue_base::GreyOwnCaption(*ConfirmButton);
  ConfirmButton->SetInteractable(false);
  ConfirmButton->Background()->SetSprite(rogue_base::SpriteAt(UseSprite, 1));
  // The arrows appear from the sixth card on.
  MyArrowGroup->HideArrows(count < 6);
  MyArrowGroup->OnValueChanged();
}

// Keeps a single card selected: the former one is released first, which also works when the same
// card is clicked twice.
void Roguelike_CharacterInfo_EquipDollSet::SelectDoll(Roguelike_CharacterInfo_EquipDollSet_Card& card) {
  if (CurCard) CurCard->ChangeSelect(false);
  CurCard = &card;
  card.ChangeSelect(true);
  ConfirmButton->SetInteractable(true);
  ConfirmButton->Background()->SetSprite(rogue_base::SpriteAt(UseSprite, 0));
}

void Roguelike_CharacterInfo_EquipDollSet::ConfirmSet() {
  if (!CurCard || !CurCard->DollData || !ShowEquip) return;
  // The list adds its own doll and slot to the request; the picked doll is only the source. It is
  // sent before closing, while ShowEquip and CurCard still describe the choice.
  list_->SelectItem(*ShowEquip, CurCard->DollData->charid);
  CloseView();
}

void Roguelike_CharacterInfo_EquipDollSet::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::CharInfo, {this, &Roguelike_CharacterInfo_EquipDollSet::CloseView});
}

void Roguelike_CharacterInfo_EquipDollSet::CloseView() {
  if (GetNode()->IsActive()) CloseToBefore();
}

}  // namespace velkars
