#include <gtest/gtest.h>

#include "engine/ui/BackKey.h"
#include "engine/ui/Text.h"
#include "model/battle/BattleCharInfo.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/battle/RoguelikeSettlement.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"
#include "roguelike/room/RoguelikeEventBox.h"
#include "roguelike/room/RoguelikeRoomBox.h"
#include "tests/roguelike/RogueMapScreen.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

TEST(RogueItemList, AChoicePreviewsItsFirstRowWithOneJobAndItemsCounted) {
  RoguelikeMapChoice choice;
  choice.BaseResourceReward = {std::vector<int>{1, 0, 2, 0, 0}, std::vector<int>{9, 9, 9, 9, 9}};
  choice.EventKeyItemReward[0] = {"IEK001", "IEKRCIbomb", "IEK001"};
  choice.EquipmentIDReward[0].Set("EP001", 3);
  choice.JobIDReward = {std::vector<int>{104, 203, 305}, std::vector<int>{7}};
  choice.CharReward = {1};
  const ItemList list = ItemList::SetDataForChoice(choice);
  EXPECT_EQ(list.BaseResource, (std::vector<int>{1, 0, 2, 0, 0}));
  EXPECT_EQ(list.ItemInnerDic.at("IEK001"), 2);
  EXPECT_EQ(list.ItemInnerDic.at("IEKRCIbomb"), 1);
  EXPECT_EQ(list.ItemInnerDic.at("EP001"), 3);
  EXPECT_EQ(list.List_Job, std::vector<int>{104});
  EXPECT_TRUE(list.RandomChar);

  RoguelikeSettlement settlement;
  settlement.Railway = 4;
  settlement.TokenMoney = 6;
  const ItemList gained = ItemList::SetDataForSettlement(settlement);
  EXPECT_EQ(gained.BaseResource, (std::vector<int>{0, 0, 0, 4, 0}));
  EXPECT_EQ(gained.OutResource, (std::vector<int>{0, 0, 0, 0, 0, 0, 6}));
  EXPECT_FALSE(gained.RandomChar);
}

// The run's panels over the map of the sample's first zone.
class RogueRoomScreen : public ScreenTest {
 protected:
  RogueRoomScreen() : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")) {
    map.SelectMapId = "RM1";
    RogueMapControl::Instance = &map;
    RoguelikeMap& record = *model.RoguelikeData()->GetRoguelikeMap("RM1");
    record.MapState = RogueMapControl::Map_Play;
    record.Rounds = 2;
    record.Part = 20;
  }

  // A doll of the run as the map's table holds it.
  void AddDoll(const std::string& id, int stacks) {
    auto doll = std::make_shared<RoguelikeDollInfo>();
    doll->charid = id;
    doll->ArmsCount = static_cast<float>(stacks);
    doll->CharType = 1;
    doll->Jobid = 101;
    map.RogueDollDic.Set(id, doll);
  }

  RogueMapControl& map;
};

// The first requirement that the run fails names the lock, in the order that they are checked; a cost of other than
// five values never locks.
TEST_F(RogueRoomScreen, AChoiceIsLockedByTheFirstRequirementThatTheRunFails) {
  Roguelike_EventChoice& card = *map.MyUI->MyEventBox()->ChoiceList.front();
  struct Case {
    const char* what;
    RoguelikeMapChoice choice;
    int lock;
  };
  const auto with = [](auto change) {
    RoguelikeMapChoice choice;
    choice.ChoiceType = 1;
    change(choice);
    return choice;
  };
  const Case cases[] = {
      {"nothing asked", with([](auto&) {}), Roguelike_EventChoice::Open},
      {"rounds 3 to 5", with([](auto& c) { c.RoundRequire = {3, 5}; }), Roguelike_EventChoice::Round},
      {"round and key", with([](auto& c) {
         c.RoundRequire = {3, 5};
         c.EventKeyItemRequire = {"IEK001"};
       }),
       Roguelike_EventChoice::Round},
      {"a doll", with([](auto& c) { c.CharidRequire = {"DOL9999"}; }), Roguelike_EventChoice::Doll},
      {"a class", with([](auto& c) { c.CharClassRequire = {9}; }), Roguelike_EventChoice::UnitClass},
      {"an academy", with([](auto& c) { c.NationalityRequire = {9}; }), Roguelike_EventChoice::Nationality},
      {"a key", with([](auto& c) { c.EventKeyItemRequire = {"IEK001"}; }), Roguelike_EventChoice::KeyItem},
      {"a project", with([](auto& c) { c.BaseProjectidRequire = "SKU001"; }), Roguelike_EventChoice::Project},
      {"parts", with([](auto& c) { c.BaseResourceCost = {21, 0, 0, 0, 0}; }), Roguelike_EventChoice::Cost},
      {"three costs", with([](auto& c) { c.BaseResourceCost = {99, 99, 99}; }), Roguelike_EventChoice::Open},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(card.SetChoice(&test.choice), test.lock == Roguelike_EventChoice::Open) << test.what;
    EXPECT_EQ(card.LockCode, test.lock) << test.what;
  }
  EXPECT_EQ(Roguelike_EventChoice::LockTip(Roguelike_EventChoice::KeyItem), "必要な道具を持っていません。");

  auto key = std::make_shared<UserRoguelikeItem>();
  key->Itemid = "IEK001";
  key->Number = 1;
  model.RoguelikeData()->UserRoguelikeItemDic.Set("IEK001", key);
  EXPECT_TRUE(card.SetChoice(&cases[6].choice));
}

// One answer makes the short card with no list; an answer that leads on shows the next event, and the back button
// returns to the first. A waiting room that names no event opens nothing, so the chain goes on.
TEST_F(RogueRoomScreen, TheEventBoxSizesItsCardAndFollowsAChainBack) {
  RoguelikeDataProxy& rogue = *model.RoguelikeData();
  auto lead = std::make_shared<RoguelikeMapChoice>();
  lead->ChoiceID = "TC1";
  lead->ChoiceType = 2;
  lead->EventID = "RE3";
  rogue.RoguelikeMapChoiceDic.Set("TC1", lead);
  auto chain = std::make_shared<RoguelikeMapEvent>();
  chain->EventID = "TE1";
  chain->Choice = {"TC1", "RC1"};
  chain->Eventbg = "Event_Wagon";
  rogue.RoguelikeMapEventDic.Set("TE1", chain);

  Roguelike_EventBox& box = *map.MyUI->MyEventBox();
  box.OpenView({}, "TE1");
  StepFor(1);
  EXPECT_FLOAT_EQ(box.EventBox->GetNode()->Size().y, 569.53f);
  EXPECT_TRUE(box.ChoiceRoot->IsActive());
  EXPECT_FALSE(box.ButtonBack->IsActive());
  ASSERT_TRUE(box.CurChoice);
  EXPECT_EQ(box.CurChoice->MyChoiceData, lead.get());
  box.ConfirmChoise();
  StepFor(1.5f);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(box.CurEvent->EventID, "RE3");
  EXPECT_FLOAT_EQ(box.EventBox->GetNode()->Size().y, 454.04f);
  EXPECT_FALSE(box.ChoiceRoot->IsActive());
  EXPECT_TRUE(box.ButtonBack->IsActive());
  box.EventBack();
  StepFor(1.5f);
  EXPECT_EQ(box.CurEvent->EventID, "TE1");
  EXPECT_FALSE(box.ButtonBack->IsActive());
  EXPECT_EQ(box.EventList, std::vector<std::string>{"TE1"});

  // A choice that the table lacks leaves its card empty, not holding the last event's answer.
  auto broken = std::make_shared<RoguelikeMapEvent>();
  broken->EventID = "TE2";
  broken->Choice = {"TC404", "RC1"};
  broken->Eventbg = "Event_Wagon";
  rogue.RoguelikeMapEventDic.Set("TE2", broken);
  ExpectLoggedError("没有该选项：TC404");
  box.ShowEvent("TE2", true);
  StepFor(1.5f);
  EXPECT_FALSE(box.ChoiceList[0]->GetNode()->IsActive());
  ASSERT_TRUE(box.CurChoice);
  EXPECT_EQ(box.CurChoice->MyChoiceData->ChoiceID, "RC1");

  map.CurEventRoom = 12;
  ExpectLoggedError("事件房间没事件");
  EXPECT_FALSE(map.CheckEvent());
}

// A forced battle leaves the hand-off only by fighting or giving up; any other closes with the back key and returns
// to its opener; and once its battle has started the opener is not shown again.
TEST_F(RogueRoomScreen, TheHandOffOfAForcedBattleIgnoresTheBackKey) {
  Roguelike_ToBattle& panel = *map.MyUI->MyToBattle();
  const RoguelikeMapBattleEvent* battle = Lookup(model.RoguelikeData()->RoguelikeMapBattleEventDic, "RB1");
  int returned = 0, gaveUp = 0;
  const auto open = [&](int mode) {
    panel.OpenView({nullptr, [&returned] { ++returned; }}, mode, 1, battle, {}, {nullptr, [&gaveUp] { ++gaveUp; }},
                   true);
    Step();
  };
  open(Roguelike_ToBattle::kForcedMode);
  BackKey::Run();
  Step();
  EXPECT_TRUE(panel.GetNode()->IsActive());
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(model.BattleSystem()->RogueLikeInfo->BattleEvent, battle);
  panel.GiveUp();
  EXPECT_FALSE(panel.GetNode()->IsActive());
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(gaveUp, 1);

  open(Roguelike_ToBattle::kGuardMode);
  EXPECT_TRUE(BackKey::Run());
  EXPECT_FALSE(panel.GetNode()->IsActive());
  EXPECT_EQ(returned, 2);

  open(Roguelike_ToBattle::kGuardMode);
  panel.CloseForBattle();
  EXPECT_FALSE(panel.GetNode()->IsActive());
  EXPECT_EQ(returned, 2);
  EXPECT_EQ(gaveUp, 1);
}

// A defeat that cost every stack shows the losses in red; units beyond the cards are not shown, and the spare cards
// are hidden.
TEST_F(RogueRoomScreen, TheBattleSettlementShowsEachDollsLoss) {
  AddDoll("DOL1001", 0);
  AddDoll("DOL1002", 2);
  auto over = std::make_shared<RoguelikeBattleOver>();
  over->settlementList = std::make_shared<RoguelikeSettlement>();
  for (const auto& [id, before, after] : {std::tuple{"DOL1001", 5, 0}, std::tuple{"DOL1002", 3, 3}}) {
    auto unit = std::make_shared<BattleCharInfo>();
    unit->CharID = id;
    unit->Stack = before;
    unit->NowStack = after;
    over->BattleDollInfo.push_back(unit);
  }
  Roguelike_SettlementBattle& panel = *map.MyUI->MySettlementBattle();
  panel.OpenView({}, over, {});
  StepFor(3);
  const auto& cards = panel.CardList;
  EXPECT_EQ(cards[0]->CurCount->GetText(), "0");
  EXPECT_EQ(cards[0]->CurCount->GetColor().r, 1);
  EXPECT_EQ(cards[0]->CutStactk->GetText(), "-5");
  EXPECT_FALSE(cards[0]->FullStack->IsActive());
  EXPECT_TRUE(cards[1]->FullStack->IsActive());
  EXPECT_FALSE(cards[2]->GetNode()->IsActive());
  EXPECT_TRUE(panel.NullItem->IsActive());
}

// In the monsters' phase a battle's settlement hands on to the loot of the killed monsters, whose closing lets the
// next monster act (none here: the round ends); a loot of nothing closes at once and still goes on.
TEST_F(RogueRoomScreen, ClosingABattleSettlementInTheMonstersPhaseShowsTheLootFirst) {
  model.RoguelikeData()->GetRoguelikeMap("RM1")->MapState = RogueMapControl::Map_RoundOver;
  auto over = std::make_shared<RoguelikeBattleOver>();
  over->settlementList = std::make_shared<RoguelikeSettlement>();
  over->settlementList_death = std::make_shared<RoguelikeSettlement>();
  over->settlementList_death->Part = 3;
  Roguelike_SettlementBattle& settlement = *map.MyUI->MySettlementBattle();
  settlement.OpenView({}, over, {101});
  StepFor(3);
  settlement.CloseView();
  Step();
  Roguelike_EnemyGet& loot = *map.MyUI->MyEnemyGet();
  EXPECT_TRUE(loot.GetNode()->IsActive());
  EXPECT_EQ(loot.ItemRoot->ChildCount(), 1);
  EXPECT_TRUE(TakeSent().empty());
  loot.CloseView();
  std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "RoguelikeRoundEnd");

  int ranOn = 0;
  loot.OpenView({}, {nullptr, [&ranOn] { ++ranOn; }}, std::make_shared<RoguelikeSettlement>());
  EXPECT_FALSE(loot.GetNode()->IsActive());
  EXPECT_EQ(ranOn, 1);
}

// An answer that brought nothing shows no settlement and goes straight on to the breeding.
TEST_F(RogueRoomScreen, AnEventSettlementOfNothingGoesStraightOn) {
  model.RoguelikeData()->GetRoguelikeMap("RM1")->MapState = RogueMapControl::Map_CreateEnemy;
  Roguelike_Settlement& settlement = *map.MyUI->MySettlement();
  settlement.OpenView({}, std::make_shared<RoguelikeSettlement>(), {});
  Step();
  EXPECT_FALSE(settlement.GetNode()->IsActive());
  std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "RoguelikeMonsterGenerate");
}

// The room box on a generated map: the base offers only its garrison; an entered room shows its breeding rate, never
// below 0; removing the railway of a room that joins another built room to the base sends both, this one first.
class RogueRoomBoxScreen : public RogueMapScreen {
 protected:
  RogueRoomBoxScreen() {
    RogueMapControl::Instance = &map;
    Store(Generate());
    map.LoadingOver(true);
    // A room beside the base, and one beside that room that is not beside the base.
    const auto beside = [this](int room) {
      std::vector<int> rooms;
      for (const int next : map.GetRoomLinkRoom(room, true)) {
        if (next >= 0) rooms.push_back(next);
      }
      return rooms;
    };
    const std::vector<int> nearBase = beside(map.m_StartIndex);
    for (const int first : nearBase) {
      for (const int second : beside(first)) {
        if (second == map.m_StartIndex || std::ranges::find(nearBase, second) != nearBase.end()) continue;
        near = first, far = second;
        return;
      }
    }
  }

  void SetState(int room, int state) {
    Record().UserRoguelikeRooms.at(room)->State = state;
    map.UpdateMapData(true, false);
  }

  Roguelike_RoomBox& Open(int room, bool menu) {
    Roguelike_RoomBox& box = *map.MyUI->MyRoomBox();
    box.OpenView({}, map.GetRoomData(room).Get(), menu);
    Step();
    return box;
  }

  int near = -1, far = -1;
};

TEST_F(RogueRoomBoxScreen, TheBaseOffersOnlyItsGarrisonAndARemovedRailwayTakesWhatItCutsOff) {
  ASSERT_GE(far, 0);
  Roguelike_RoomBox& base = Open(map.m_StartIndex, true);
  EXPECT_FALSE(base.Button_Train->GetNode()->IsActive());
  EXPECT_FALSE(base.Button_Build->GetNode()->IsActive());
  EXPECT_TRUE(base.Button_Team->GetNode()->IsActive());
  EXPECT_FALSE(base.Get_Res->IsActive());
  base.CloseView();

  SetState(near, RogueMapGrid::Room_Enter);
  map.GetRoomData(near)->MonsterGenerationRate = -50;
  Roguelike_RoomBox& entered = Open(near, true);
  EXPECT_EQ(entered.CreateEnemy_Text->GetText(), "0%");
  EXPECT_TRUE(entered.Status_CreateEnemy->IsActive());
  EXPECT_FALSE(entered.Button_Team->GetNode()->IsActive());
  entered.CloseView();

  SetState(near, RogueMapGrid::Room_Build);
  SetState(far, RogueMapGrid::Room_Build);
  // Of a running and a stopped line through the room, only the running one is listed and adds to its durability.
  auto& lines = model.RoguelikeData()->UserRoguelikeTrainLineDic;
  for (const int state : {1, 2}) {
    auto line = std::make_shared<UserRoguelikeTrainLine>();
    line->TrainLineid = state;
    line->State = state;
    line->AddHP = state * 2;
    line->RoomIndexArray = {map.m_StartIndex, near};
    lines.Set(state, line);
  }
  TakeSent();
  Roguelike_RoomBox& built = Open(near, true);
  ASSERT_GE(built.LineList.size(), 1u);
  EXPECT_EQ(std::ranges::count_if(built.LineList, [](const auto& label) { return label->IsActive(); }), 1);
  EXPECT_EQ(built.LineList[0]->Child(0)->Require<Text>()->GetText(), "LINE 1");
  EXPECT_EQ(built.Line_Add->Child(0)->Require<Text>()->GetText(), "耐久+2");
  lines.clear();
  built.DelectTrain();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "RoguelikeRemoveRailway");
  EXPECT_EQ(sent[0].Text(1), fmt::format("{},{}", near, far));
  EXPECT_FALSE(built.GetNode()->IsActive());
}

// Laying asks for the room's first cost: one short is written in red and cannot be confirmed, exactly enough can.
TEST_F(RogueRoomBoxScreen, LayingTheRailwayNeedsExactlyItsCost) {
  SetState(near, RogueMapGrid::Room_Enter);
  Roguelike_RoomBox& box = Open(near, true);
  ASSERT_FALSE(map.CheckRoomInEnemy(near));
  const std::vector<int>& cost = map.GetRoomData(near)->RoomData->BaseResourceCost;
  const auto first = std::ranges::find_if(cost, [](int amount) { return amount > 0; });
  ASSERT_NE(first, cost.end());
  const int index = static_cast<int>(first - cost.begin());
  std::array<int*, 5> held = {&Record().Part, &Record().BuildingMaterial, &Record().Victory, &Record().Railway,
                              &Record().CmdMaterial};
  Roguelike_PopWindow& pop = *map.MyUI->MyPopWindow();
  for (const auto& [owned, payable] : {std::pair(*first - 1, false), std::pair(*first, true)}) {
    *held.at(index) = owned;
    box.OnClick_Train();
    const std::string ownedText = payable ? std::to_string(owned) : fmt::format("<color=#FF0000FF>{}</color>", owned);
    EXPECT_EQ(pop.Text_UseCount->GetText(), fmt::format("消費：{}{}/{}", std::string(11, ' '), ownedText, *first));
    EXPECT_EQ(pop.Button_Confirm->InteractableSelf(), payable) << owned;
    pop.OnClickCancel();
  }
  EXPECT_TRUE(TakeSent().empty());
}

// A pip a point: a worn room shows fewer lit pips than it has, as its number and its bar on the map say.
TEST_F(RogueRoomBoxScreen, TheDurabilityPipsCountTheRoomsPoints) {
  SetState(near, RogueMapGrid::Room_Build);
  const int most = map.GetRoomData(near)->RoomHP_Max();
  ASSERT_GT(most, 10);
  Record().UserRoguelikeRooms.at(near)->DurabilityValue = most - 3;
  map.UpdateMapData(true, false);
  const Roguelike_RoomBox& box = Open(near, false);
  const auto lit = [](const std::vector<Ref<Node>>& pips) {
    return std::ranges::count_if(pips, [](const auto& pip) { return pip->IsActive(); });
  };
  EXPECT_EQ(box.HP_Text->GetText(), fmt::format("{}/{}", most - 3, most));
  EXPECT_EQ(lit(box.HP_Max), most);
  EXPECT_EQ(lit(box.HP_Cur), most - 3);
}

// The garrison layout narrows the mask to the room's half of the screen: the panel, with every part it shows, must
// still lie wholly inside it, and in the normal layout the menu sits beside the panel, not over it.
TEST_F(RogueRoomBoxScreen, ThePanelFitsInsideItsMaskInBothLayouts) {
  SetState(near, RogueMapGrid::Room_Build);
  auto& lines = model.RoguelikeData()->UserRoguelikeTrainLineDic;
  for (const int id : {1, 2, 3, 4}) {
    auto line = std::make_shared<UserRoguelikeTrainLine>();
    line->TrainLineid = id + 10;
    line->State = 1;
    line->AddHP = 1;
    line->RoomIndexArray = {map.m_StartIndex, near};
    lines.Set(id, line);
  }
  Roguelike_RoomBox& box = Open(near, true);
  StepFor(1);
  const auto inside = [](const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
           inner.Max().y <= outer.Max().y + slack;
  };
  const auto everyShownPartInside = [&](const std::string& layout) {
    const Rect mask = box.BoxMask->WorldRect();
    const Rect panel = box.BackGround->GetNode()->WorldRect();
    EXPECT_TRUE(inside(panel, mask)) << layout;
    std::vector<Node*> pending{box.BackGround->GetNode()};
    while (!pending.empty()) {
      Node* node = pending.back();
      pending.pop_back();
      for (Node* child : node->Children()) {
        if (!child->IsActive()) continue;
        EXPECT_TRUE(inside(child->WorldRect(), panel)) << layout << ": " << child->Path();
        pending.push_back(child);
      }
    }
  };
  everyShownPartInside("normal");
  const Rect buttons = box.ButtonGroup->GetNode()->WorldRect();
  EXPECT_TRUE(inside(buttons, box.BoxMask->WorldRect()));
  EXPECT_FALSE(buttons.Overlaps(box.BackGround->GetNode()->WorldRect()));
  EXPECT_FALSE(box.EnemyInfo->GetNode()->WorldRect().Overlaps(box.BackGround->GetNode()->WorldRect()));

  box.ChangeMode(true, false);
  Step();
  everyShownPartInside("garrison");
  lines.clear();
}

TEST(RoguelikeLoot, AddsUpAmountsAndItemsAndNamesEachDollOnce) {
  RoguelikeSettlement first;
  first.Gradeid = 1;
  first.Part = 3;
  first.ItemInnerDic.Add("x", 2);
  first.CharInnerList = {"A", "B", "A"};
  RoguelikeSettlement second;
  second.Gradeid = 2;
  second.Part = 4;
  second.ItemInnerDic.Add("x", 1);
  second.ItemInnerDic.Add("y", 5);
  second.CharInnerList = {"C", "B"};
  const RoguelikeSettlement sum = first + second;
  EXPECT_EQ(sum.Gradeid, 2);
  EXPECT_EQ(sum.Part, 7);
  EXPECT_EQ(sum.ItemInnerDic.Keys(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(sum.ItemInnerDic.at("x"), 3);
  EXPECT_EQ(sum.CharInnerList, (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace velkars
