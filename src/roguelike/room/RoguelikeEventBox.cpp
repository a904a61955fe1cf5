/*
 * Shows an event with its answers as cards, works out which answers the run may take, and carries
 * out the confirmed one. A confirmed answer leads to another event in the same panel, to the
 * battle hand-off, or to a request to the server, whose outcome SelectEventCB takes up. CurEvent,
 * CurChoice and EventRoomData tie these steps together, so they have to survive while the panel is
 * hidden behind the hand-off. EventList is the trail of events shown, its last entry being the
 * current one.
 */
#include "roguelike/room/RoguelikeEventBox.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/battle/RoguelikeSettlement.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/room/RogueBlur.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_EventChoice);
REGISTER_COMPONENT(Roguelike_EventBox);

namespace {

constexpr float kShortCard = 454.04f, kTallCard = 569.53f, kEventCardWidth = 1000;
constexpr float kRewardScale = 0.7f;

struct LockRule {
  const char* key;
  const char* fallback;
};
// One entry for each Lock from Round to Cost, in the order of the enum, since LockTip finds its
// entry by position. A new lock needs its entry at the same place.
constexpr LockRule kLockTips[] = {
    {"provak_RLM_13", "当前回合不可用。"},      {"provak_RLM_14", "还未获得需求角色。"},
    {"provak_RLM_15", "没有需求的单位类型。"},  {"provak_RLM_16", "没有符合的学院。"},
    {"provak_RLM_17", "未获得需求道具。"},      {"provak_RLM_69", "未解锁研究项或者发动战术。"},
    {"provak_RLM_86", "等了一上午等不来文本。"}};

}  // namespace

void Roguelike_EventChoice::Bind(Binder& bind) {
  BIND(bind, Choice_BG, Chice_Desc, Battle_Icon, SelectEffect, UseSprite, BattleClick);
}

// Open and Unchecked have no tip and give an empty string. KeyItem is 5 and Round is 1, so a
// missing item reads entry 4, provak_RLM_17.
std::string Roguelike_EventChoice::LockTip(int code) {
  if (code < Round || code > Cost) return "";
  const LockRule& rule = kLockTips[code - Round];
  return ResMgr::GetCodeTxt(rule.key, rule.fallback);
}

bool Roguelike_EventChoice::SetChoice(const RoguelikeMapChoice* SetData) {
  // Built once, as a card is reused for many choices. It stays paused until ChangeButtonBG finds
  // the card both free and chosen.
  if (!SelectAnim) {
    SelectAnim = Tween::Sequence(this)
                     .Append(Tween::Fade(SelectEffect, 0.5f, 1))
                     .Insert(1, Tween::Fade(SelectEffect, 1, 1))
                     .Loops(-1)
                     .Pause();
  }
  if (!MyBoxScript) MyBoxScript = GetNode()->GetInParents<Roguelike_EventBox>();
  MyChoiceData = SetData;
  GetNode()->SetActive(SetData != nullptr);
  if (!SetData) return false;
  Chice_Desc->SetText(SetData->ChoiceDesc);
  Battle_Icon->SetActive(SetData->ChoiceType == 3);
  LockCode = Unchecked;
  UnLock = CheckLock();
  isSelect = false;
  ChangeButtonBG();
  return UnLock;
}

// Stops at the first requirement that fails and leaves its code in LockCode for the tip, so the
// order of the checks decides which reason the player reads. An empty requirement passes.
// MyChoiceData must be set.
bool Roguelike_EventChoice::CheckLock() {
  const RoguelikeMapChoice& choice = *MyChoiceData;
  const RoguelikeMap* map = RogueMap().SelectMap();
  const auto& dolls = RogueMap().RogueDollDic;
  const auto fail = [this](Lock code) {
    LockCode = code;
    return false;
  };
  // Both ends count: {3, 5} lets rounds 3, 4 and 5 through. A list of any other length, or no
  // selected map, skips the check.
  if (choice.RoundRequire.size() == 2 && map &&
      (map->Rounds < choice.RoundRequire[0] || map->Rounds > choice.RoundRequire[1])) {
    return fail(Round);
  }
  // Each doll listed has to be in the run, not just one of them.
  for (const std::string& dollId : choice.CharidRequire) {
    if (!dolls.Find(dollId)) return fail(Doll);
  }
  const auto anyDoll = [&dolls](auto has) {
    for (const auto& [id, doll] : dolls) {
      if (doll && has(*doll)) return true;
    }
    return false;
  };
  // Each class needs some doll of it. The nations below work the same way, and one doll can meet
  // several requirements at once.
  for (const int unitClass : choice.CharClassRequire) {
    if (!anyDoll([unitClass](const RoguelikeDollInfo& doll) { return doll.ArmsClass == unitClass; })) {
      return fail(UnitClass);
    }
  }
  for (const int nation : choice.NationalityRequire) {
    if (!anyDoll([nation](const RoguelikeDollInfo& doll) {
          return doll.ArmsBaseData && doll.ArmsBaseData->Nationality == nation;
        })) {
      return fail(Nationality);
    }
  }
  // Unlike the dolls, one of these items is enough, but it must be held in a number above zero.
  if (!choice.EventKeyItemRequire.empty() && std::ranges::none_of(choice.EventKeyItemRequire, [](const auto& id) {
        const UserRoguelikeItem* item = Lookup(RogueData().UserRoguelikeItemDic, id);
        return item && item->Number > 0;
      })) {
    return fail(KeyItem);
  }
  if (!choice.BaseProjectidRequire.empty() && map && !map->IsBaseProjectUnlock(choice.BaseProjectidRequire) &&
      !map->IsBaseProjectInfoUnlock(choice.BaseProjectidRequire)) {
    return fail(Project);
  }
  // Costs are compared only when the list has one entry for each run resource. Having exactly the
  // cost is enough: 5 held against 5 asked passes. Nothing is deducted here.
  if (choice.BaseResourceCost.size() == ItemList::kRunResources) {
    for (int i = 0; i < static_cast<int>(ItemList::kRunResources); ++i) {
      if (RogueMap().GetUserRes(i) < choice.BaseResourceCost[i]) return fail(Cost);
    }
  }
  LockCode = Open;
  return true;
}

void Roguelike_EventChoice::ChangeButtonBG() {
  // Offset within a look: 0 free, 1 chosen, 2 locked. A chosen battle card takes sprite 3 + 1 = 4,
  // and a locked card of type 4 takes 6 + 2 = 8, so UseSprite needs nine entries.
  const int state = !UnLock ? 2 : isSelect ? 1 : 0;
  const bool glowing = UnLock && isSelect;
  SelectEffect->SetEnabled(glowing);
  if (glowing) {
    SelectAnim.Restart();
  } else {
    SelectAnim.Pause();
  }
  if (!MyChoiceData) return;
  int look = -1;
  switch (MyChoiceData->ChoiceType) {
    case 1:
    case 2:
      look = 0;
      break;
    case 3:
      look = 3;
      break;
    case 4:
      look = 6;
      break;
    default:
      return;
  }
  Choice_BG->SetSprite(UseSprite.at(look + state));
}

void Roguelike_EventChoice::ChangeSelect(bool Select) {
  if (!UnLock) return;
  isSelect = Select;
  ChangeButtonBG();
}

// A locked card never becomes CurChoice by a tap: it tells its reason and the earlier selection
// stays.
void Roguelike_EventChoice::BattleClick() {
  if (UnLock) return MyBoxScript->SelectChoice(this);
  if (const std::string tip = LockTip(LockCode); !tip.empty()) Toast(tip);
}

void Roguelike_EventBox::Bind(Binder& bind) {
  BIND(bind, Anim_Root, EventBox, ChoiceRoot, EventBox_BG, ConfirmButton, Text_EventBG, Text_EventName, Text_EventDec,
       ButtonBack, ChoiceList, ItemList_Title, ItemList_Null, ItemRoot, UseSprite, ConfirmChoise, EventBack);
}

void Roguelike_EventBox::Init() {
  GetNode()->SetActive(false);
  ButtonBack->SetAnchoredPosition({-535, -12});
  Anim_BackButton = Tween::Sequence(this)
                        .Append(Tween::AnchorPosX(ButtonBack, -550, 0.5f))
                        .Insert(0.5f, Tween::AnchorPosX(ButtonBack, -535, 0.5f))
                        .Loops(-1)
                        .Pause();
}

// The trail is cleared before ShowEvent adds to it, so the first event of a room has no way back.
void Roguelike_EventBox::OpenView(Callback<> Before, const std::string& EventID) {
  OpenFrom(std::move(Before));
  EventRoomData = RogueMap().GetRoomData(RogueMap().CurEventRoom);
  EventList.clear();
  ShowEvent(EventID, false);
}

void Roguelike_EventBox::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::Event, {this, &Roguelike_EventBox::ChangeMiniPanel});
}

void Roguelike_EventBox::ShowEvent(const std::string& EventID, bool ShowClose) {
  // ChangeMiniPanel leaves the root at alpha 0 and scale 0.6, so both are set back before an event
  // is shown.
  Anim_Root->SetAlpha(1);
  Anim_Root->GetNode()->SetLocalScale({1, 1, 1});
  const RoguelikeMapEvent* event = RogueData().GetRoguelikeMapEvent(EventID);
  if (!event) return Log::Error("无法取得该事件：{}", EventID);
  CurEvent = event;
  EventList.push_back(EventID);
  // The trail already includes this event, so a way back exists only from the second entry on.
  const bool chained = EventList.size() > 1;
  ButtonBack->SetActive(chained);
  if (chained) {
    Anim_BackButton.Restart();
  } else {
    Anim_BackButton.Pause();
  }
  const size_t count = event->Choice.size();
  if (count == 0) {
    Log::Error("该事件没有选项：{}", EventID);
  } else {
    // A lone answer takes the short card without the choice list. It is still selected further
    // down, so it can be confirmed without a tap.
    EventBox->GetNode()->SetSize({kEventCardWidth, count == 1 ? kShortCard : kTallCard});
    ChoiceRoot->SetActive(count > 1);
  }
  Text_EventBG->SetSprite(RogueMap().ResRoot->GetIconRes(event->Eventbg));
  Text_EventName->SetText(event->EventName);
  Text_EventDec->SetText(event->EventDescription);
  Node* cards = ChoiceList.front()->GetNode()->Parent();
  // Cards are added by cloning the first and are not removed, so ChoiceList must start with at
  // least one. After an event with four answers, one with two hides the last two cards.
  while (ChoiceList.size() < count) {
    Roguelike_EventChoice* card = ChoiceList.front()->GetNode()->Clone(cards)->Require<Roguelike_EventChoice>();
    ChoiceList.push_back(card);
  }
  for (size_t i = 0; i < ChoiceList.size(); ++i) {
    Roguelike_EventChoice& card = *ChoiceList[i];
    card.GetNode()->SetName(fmt::format("Choice{}", i));
    if (i >= count) {
      card.SetChoice(nullptr);
      continue;
    }
    const RoguelikeMapChoice* choice = Lookup(RogueData().RoguelikeMapChoiceDic, event->Choice[i]);
    if (!choice) {
      Log::Error("没有该选项：{}", event->Choice[i]);
      // The card would otherwise offer the choice of the event it showed before.
      card.SetChoice(nullptr);
      continue;
    }
    card.SetChoice(choice);
  }
  // The cards are reused, so the first card may be the one chosen in the previous event. Without
  // this reset SelectChoice would take it for a repeated tap and keep the old rewards and confirm
  // face. It also makes the background jump instead of fade.
  CurChoice = nullptr;
  Roguelike_EventChoice* first = nullptr;
  for (size_t i = 0; i < count && i < ChoiceList.size() && !first; ++i) {
    // A hidden card keeps the UnLock of its last choice, so MyChoiceData has to be tested as well.
    if (ChoiceList[i]->MyChoiceData && ChoiceList[i]->UnLock) first = ChoiceList[i].Get();
  }
  if (first) {
    SelectChoice(first);
  } else {
    Log::Error("该事件没有一个可用选项：{}", EventID);
  }
  Anim_ShowEvent.Kill();
  // Taps are held off until the card has arrived; the end of the sequence lets them in again.
  EventBox->blocksRaycasts = false;
  Node* card = EventBox->GetNode();
  auto sequence = Tween::Sequence(this);
  float at = 0;
  // With ShowClose the card first fades out toward x -75 and comes back from 0.5 s, a full second
  // in all. Otherwise it starts unseen at x 100 and slides in within half a second.
  if (ShowClose) {
    sequence.Insert(0, Tween::Fade(EventBox, 0, 0.5f)).Insert(0, Tween::AnchorPosX(card, -75, 0.5f));
    at = 0.5f;
  } else {
    EventBox->SetAlpha(0);
    card->SetAnchoredPosition({100, 51});
  }
  Anim_ShowEvent = sequence.Insert(at, Tween::Fade(EventBox, 1, 0.5f))
                       .Insert(at, Tween::AnchorPosX(card, 0, 0.5f))
                       .OnComplete(this, [this] { EventBox->blocksRaycasts = true; });
}

// The two backgrounds always aim at opposite alphas: for a battle the plain one goes to 0 and the
// battle one to 1. A fade still running is stopped first, or it would go on changing the alphas
// set here.
void Roguelike_EventBox::CrossFade(bool battle, bool animate) {
  Anim_ChangeChoice.Kill();
  const float plain = battle ? 0 : 1;
  if (!animate) {
    EventBox_BG[0]->SetAlpha(plain);
    EventBox_BG[1]->SetAlpha(1 - plain);
    return;
  }
  Anim_ChangeChoice = Tween::Sequence(this)
                          .Insert(0, Tween::Fade(EventBox_BG[0], plain, 0.5f))
                          .Insert(0, Tween::Fade(EventBox_BG[1], 1 - plain, 0.5f));
}

// Releases the old card before the new one is recorded, since the old choice decides whether the
// background has to fade. Going from type 1 to type 4 keeps it, going from 1 to 3 fades it. With
// no earlier choice it is set at once.
void Roguelike_EventBox::SelectChoice(Roguelike_EventChoice* SetChoice) {
  if (CurChoice && CurChoice.Get() == SetChoice) return;
  const bool battle = SetChoice->MyChoiceData && SetChoice->MyChoiceData->ChoiceType == 3;
  if (CurChoice) {
    if (CurChoice->UnLock) CurChoice->ChangeSelect(false);
    const bool wasBattle = CurChoice->MyChoiceData && CurChoice->MyChoiceData->ChoiceType == 3;
    if (wasBattle != battle) CrossFade(battle, true);
  } else {
    CrossFade(battle, false);
  }
  CurChoice = SetChoice;
  if (SetChoice->UnLock) SetChoice->ChangeSelect(true);
  const RoguelikeMapChoice& choice = *SetChoice->MyChoiceData;
  const int face = choice.ChoiceType == 3 ? 1 : choice.ChoiceType == 4 ? 2 : 0;
  ConfirmButton->Background()->SetSprite(UseSprite.at(face));
  // The old reward cards go back before new ones are drawn, or the lists would pile up. The count
  // spares the panel's own two children at the front.
  RogueMap().GiveBackItems(ItemRoot, kPanelChildren);
  const bool drawn = RogueMap().SetItemList(ItemList::SetDataForChoice(choice), ItemRoot, kRewardScale);
  ItemList_Title->SetEnabled(drawn);
  ItemList_Null->SetEnabled(!drawn);
}

void Roguelike_EventBox::ConfirmChoise() {
  if (!CurChoice || !CurChoice->MyChoiceData) return Log::Error("当前没有选择选项！");
  const RoguelikeMapChoice* choice = CurChoice->MyChoiceData;
  if (choice->AvgID.empty()) return Answer(*choice);
  // With a story, the answer waits for the callback handed to PlayStory; without one it is given
  // at once.
  Story().PlayStory(choice->AvgID, Owned([this, choice] { Answer(*choice); }));
}

// Type 2 stays in this panel and sends nothing. The others leave the panel open after sending,
// because SelectEventCB still reads CurChoice and EventRoomData.
void Roguelike_EventBox::Answer(const RoguelikeMapChoice& choice) {
  switch (choice.ChoiceType) {
    case 2:
      return ShowEvent(choice.EventID, true);
    case 3:
      // A battle the room already holds opens directly. Otherwise the choice is sent like types 1
      // and 4, and SelectEventCB looks for the battle again.
      if (CheckBattleEvent()) return;
      [[fallthrough]];
    case 1:
    case 4:
      if (!CurEvent || !EventRoomData) return;
      NotificationHandler::Send("RoguelikeTriggerEventChoice", {RogueMap().SelectMap()->MapID, EventRoomData->Index,
                                                                CurEvent->EventID, choice.ChoiceID});
      return;
    default:
      return;
  }
}

// Event "12" with choice "3" gives "12_3". BattleEventDic is searched by this form, so both
// lookups below build their key here.
std::string Roguelike_EventBox::GetEventBattleKey(const std::string& SelectEvent, const std::string& SelectChoice) {
  return SelectEvent + "_" + SelectChoice;
}

// False means that no battle is recorded in the room for this event and choice, and that the panel
// was left as it is. When one is found, the panel hides before the hand-off opens, passing
// SetCurPanel and InBattle along as callbacks.
bool Roguelike_EventBox::CheckBattleEvent() {
  if (!CurEvent || !CurChoice || !CurChoice->MyChoiceData || !EventRoomData || !EventRoomData->RoomStatus) {
    return false;
  }
  const std::string key = GetEventBattleKey(CurEvent->EventID, CurChoice->MyChoiceData->ChoiceID);
  const std::string* battleId = EventRoomData->RoomStatus->BattleEventDic.Find(key);
  if (!battleId) return false;
  const RoguelikeMapBattleEvent* battle = Lookup(RogueData().RoguelikeMapBattleEventDic, *battleId);
  if (!battle) Log::Error("战斗事件字典中没有该事件：{}", *battleId);
  JumpOtherPanel();
  RogueUI().MyToBattle()->OpenView({this, &Roguelike_EventBox::SetCurPanel}, Roguelike_ToBattle::kEventMode, 1, battle,
                                   {this, &Roguelike_EventBox::InBattle}, {}, false);
  return true;
}

// Runs later than CheckBattleEvent, so it fetches the room and the battle id anew instead of
// relying on the earlier lookup. Any gap ends in a log entry and no request.
void Roguelike_EventBox::InBattle() {
  Ref<RogueMapRoom> room = RogueMap().GetRoomData(RogueMap().CurEventRoom);
  if (!CurEvent || !CurChoice || !CurChoice->MyChoiceData || !room || !room->RoomStatus) {
    return Log::Error("房间没有生成战斗事件！");
  }
  const std::string& choiceId = CurChoice->MyChoiceData->ChoiceID;
  const std::string* battleId = room->RoomStatus->BattleEventDic.Find(GetEventBattleKey(CurEvent->EventID, choiceId));
  if (!battleId) return Log::Error("房间没有生成战斗事件！");
  if (!Lookup(RogueData().RoguelikeMapBattleEventDic, *battleId)) {
    return Log::Error("战斗事件字典中没有该事件：{}", *battleId);
  }
  NotificationHandler::Send("RoguelikeBattleStartCommon", {RogueMap().SelectMap()->MapID, RogueMap().CurEventRoom,
                                                           CurEvent->EventID, choiceId, *battleId, 1});
}

// Hides the panel without CloseView, so the event, the choice and the trail are still there for
// InBattle or a return.
void Roguelike_EventBox::JumpOtherPanel() {
  key_.GiveBack();
  GetNode()->SetActive(false);
}

void Roguelike_EventBox::SelectEventCB(const std::shared_ptr<RoguelikeSettlement>& RSettlement) {
  if (!CurChoice || !CurChoice->MyChoiceData) return Log::Error("事件选择返回 选项空了！");
  switch (CurChoice->MyChoiceData->ChoiceType) {
    case 1:
    case 4: {
      // Read before the panel closes; -1 stands for no room.
      const int room = EventRoomData ? EventRoomData->Index : -1;
      CloseView();
      RogueUI().MySettlement()->OpenView({&RogueUI(), &RoguelikeUIControl::SetMainScene}, RSettlement,
                                         RogueMap().CheckJobSelect(room));
      return;
    }
    case 2:
      return Log::Error("事件类型不该调用该方法");
    case 3:
      if (!CheckBattleEvent()) Log::Error("事件选择返回 并没有设置战斗ID！");
      return;
    default:
      return;
  }
}

void Roguelike_EventBox::EventBack() {
  if (EventList.size() <= 1) return;
  EventList.pop_back();
  // Copied, as the next line removes the entry. Both entries go because ShowEvent adds the earlier
  // event again: from [A, B] the trail becomes [A], then empty, then [A].
  const std::string earlier = EventList.back();
  EventList.pop_back();
  ShowEvent(earlier, true);
}

// The node stays active until the shrink has ended, or the animation would not be seen. MiniClose
// uses the same tween, so starting one direction stops the other.
void Roguelike_EventBox::ChangeMiniPanel() {
  RunBlur(false);
  key_.GiveBack();
  RogueUI().SetMainScene();
  RogueUI().ChangeMiniMode(true);
  Anim_ChangeMini.Kill();
  Anim_ChangeMini = Tween::Sequence(this)
                        .Insert(0, Tween::Fade(Anim_Root, 0, 0.3f).Ease(Ease::OutCubic))
                        .Insert(0, Tween::Scale(Anim_Root->GetNode(), 0.6f, 0.3f))
                        .OnComplete(this, [this] { GetNode()->SetActive(false); });
}

// Growing back waits 0.2 s and takes 0.3 s. The blur returns only at the end, half a second after
// the call.
void Roguelike_EventBox::MiniClose() {
  SetCurPanel();
  Anim_ChangeMini.Kill();
  Anim_ChangeMini = Tween::Sequence(this)
                        .Insert(0.2f, Tween::Fade(Anim_Root, 1, 0.3f))
                        .Insert(0.2f, Tween::Scale(Anim_Root->GetNode(), 1, 0.3f))
                        .OnComplete(this, [] {
                          RogueUI().CloseOverChange();
                          RunBlur(true);
                        });
}

void Roguelike_EventBox::CloseView() {
  CloseToBefore();
  RogueMap().GiveBackItems(ItemRoot, kPanelChildren);
}

}  // namespace velkars
