/*
 * Shows the run's teams as a list of buttons, each with its leader, its remaining battles and a
 * mark for every doll's strength. The list refreshes its items in order and passes a flag from one
 * to the next, so that only the first empty team appears, as an invitation to add dolls, and later
 * empty ones are hidden. A tap on an item opens the team panel for that team.
 */
#include "roguelike/team/RoguelikeTeamList.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeTeamInfo.h"
#include "roguelike/team/RoguelikeTeamRules.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_TeamItem);
REGISTER_COMPONENT(Roguelike_TeamList);

namespace {

// Indexes into UseSprite, which also holds the strength marks that MarkSprite picks, so the bound
// order matters.
enum RoguelikeTeamListSprites { kEmptyMain, kMain, kEmptyOther, kOther, kEmptyPlace };
constexpr float kHintAlpha = 0.7f;
constexpr float kHintHalf = 0.5f;

// An id without a run doll gives no kind, which lets the layout report itself incomplete instead
// of failing.
std::optional<int> KindIn(const RogueMapControl& map, const std::string& charId) {
  const auto* doll = map.RogueDollDic.Find(charId);
  return doll ? std::optional<int>((*doll)->CharType) : std::nullopt;
}

}  // namespace

void Roguelike_TeamItem::Bind(Binder& bind) {
  BIND(bind, BackGround, Tip_Add, LeaderImage, SetObject, MemberStatus, GuardCount, UseSprite, TeamButtonClick);
}

void Roguelike_TeamItem::Init(int index) {
  TeamIndex = index;
  if (Add_Anim) return;
  Add_Anim = Tween::Sequence(this)
                 .Insert(0, Tween::Fade(Tip_Add, kHintAlpha, kHintHalf))
                 .Insert(kHintHalf, Tween::Fade(Tip_Add, 1, kHintHalf))
                 .Loops(-1)
                 .KeepAlive()
                 .Pause();
}

// isClose says that an earlier team was already empty, and the result is the flag for the next
// item. With team 1 filled and teams 2 and 3 empty, the calls get false, false and true: team 2
// shows the add hint and team 3 hides. A filled team passes the flag on unchanged and is shown
// even after an empty one.
bool Roguelike_TeamItem::UpdateTeam(bool isClose, bool UpRoomSkin) {
  const UserRoguelikeSingleTeam* team = Lookup(Model().RoguelikeData()->UserRoguelikeSingleTeamDic, TeamIndex);
  RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!team || team->DollPointDic.empty() || !map) {
    IsNullTeam = true;
    if (isClose) {
      GetNode()->SetActive(false);
      Add_Anim.Pause();
      return true;
    }
    GetNode()->SetActive(true);
    SetObject->SetActive(false);
    BackGround->SetSprite(UseSprite.at(TeamIndex == 1 ? kEmptyMain : kEmptyOther));
    Add_Anim.Restart();
    Tip_Add->GetNode()->SetActive(true);
    return true;
  }
  IsNullTeam = false;
  // All marks are reset first, since the loop below touches only places that hold a doll and a
  // removed doll would otherwise keep its mark.
  for (const Ref<Image>& mark : MemberStatus) mark->SetSprite(UseSprite.at(kEmptyPlace));
  GetNode()->SetActive(true);
  SetObject->SetActive(true);
  BackGround->SetSprite(UseSprite.at(TeamIndex == 1 ? kMain : kOther));
  Add_Anim.Pause();
  Tip_Add->GetNode()->SetActive(false);
  // A team in room 0 shows no badge, as the server counts 0 as no room.
  GuardCount->GetNode()->Parent()->SetActive(team->RoomIndex > 0);
  // -1 stands for no limit and is drawn as the infinity sign.
  const int most = team->BattleMax(RogueMapControl::ShownMap());
  GuardCount->SetText(most == -1 ? "∞" : std::to_string(most));
  // A doll's new skin reaches the garrison markers of the team's room, which draw its leader.
  if (UpRoomSkin && team->RoomIndex > 0) {
    if (Ref<RogueMapRoom> room = map->GetRoomData(team->RoomIndex)) {
      for (const Ref<RogueMapRoom_ZhuShouTeam>& marker : room->ZhuShouList) marker->UpdateSkin();
    }
  }
  const rogue_team::Layout layout =
      rogue_team::Places(team->DollPointDic, [map](const std::string& id) { return KindIn(*map, id); }, false);
  if (!layout.Complete) Log::Debug("角色字典中没有队伍中的这个角色！");
  for (size_t i = 0; i < layout.Dolls.size(); ++i) {
    const RoguelikeDollInfo& doll = *map->RogueDollDic.at(layout.Dolls[i].CharId);
    // The first doll of the layout is the leader, and its picture is set through OnLeader.
    if (i == 0)
      ResMgr::GetArmResource(doll.SkinID, ArmResourceType::Avatar_Battle, {this, &Roguelike_TeamItem::OnLeader});
    // The share of the doll's full strength that its arms still make up chooses the mark.
    const float fill = rogue_squad::Fill(doll.ArmsCount, rogue_squad::FullStrength(doll.CmdValue, doll.FoodNeed));
    MemberStatus.at(layout.Dolls[i].Place)->SetSprite(UseSprite.at(rogue_team::MarkSprite(fill)));
  }
  return isClose;
}

void Roguelike_TeamItem::OnLeader(std::shared_ptr<Sprite> sprite) {
  LeaderImage->SetSprite(std::move(sprite));
  LeaderImage->SetNativeSize();
}

void Roguelike_TeamItem::TeamButtonClick() {
  RoguelikeUIControl& ui = RogueUI();
  // An empty team opens too, which is how its first doll gets added. Closing the panel returns to
  // the main scene.
  ui.TeamInfo()->OpenView({&ui, &RoguelikeUIControl::SetMainScene}, TeamIndex);
}

void Roguelike_TeamList::Bind(Binder& bind) { BIND(bind, TeamList, Root); }

void Roguelike_TeamList::Init() {
  // Teams are numbered from 1, so item 0 stands for team 1.
  for (size_t i = 0; i < TeamList.size(); ++i) TeamList[i]->Init(static_cast<int>(i) + 1);
  Root->SetAnchoredPosition({0, -15});
}

void Roguelike_TeamList::UpdateTeamInfo(bool UpRoomSkin) {
  bool isClose = false;
  // The items must run in list order, as each one needs the flag of those before it.
  for (const Ref<Roguelike_TeamItem>& item : TeamList) isClose = item->UpdateTeam(isClose, UpRoomSkin);
}

Ref<Roguelike_TeamItem> Roguelike_TeamList::GetMainTeamUI(int TeamIndex) const {
  // Accepts team numbers 1 to 3 that the list really has; callers must expect null for others,
  // such as 0.
  if (TeamIndex < 1 || TeamIndex > 3 || TeamIndex > static_cast<int>(TeamList.size())) return nullptr;
  return TeamList[TeamIndex - 1];
}

}  // namespace velkars
