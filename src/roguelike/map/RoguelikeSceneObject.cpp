/*
 * Fills the close-up with a copy of a monster model or with the look of a map room. Init prepares
 * the hidden models and the rail pictures, and the two ShowSceneObject overloads switch between
 * Root_Enemy and Root_Room. The room view reads its state from the live RogueMapRoom, so
 * UpdateStatus simply shows CurRoom again. CurRoom is -1 while no room is on show.
 */
#include "roguelike/map/RoguelikeSceneObject.h"

#include "app/Game.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeEnemy.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_SceneObject);

void Roguelike_SceneObject::Bind(Binder& bind) {
  BIND(bind, Root_Room, Root_Enemy, BuildObject, CubeSprite, RailroadBuild, RailroadSprite, ZhuShouList, WaitTime,
       CloseUpCamera);
}

bool Roguelike_SceneObject::IsShown() const { return GetNode()->IsActive(); }

void Roguelike_SceneObject::Init(RogueRes& ResData) {
  // Counts down because DestroyNow shortens the child list, which would make a rising index skip
  // children.
  for (int i = Root_Enemy->ChildCount() - 1; i >= 0; --i) Root_Enemy->Child(i)->DestroyNow();
  for (const auto& [skin, model] : ResData.EnemyTemplates()) {
    if (model) CreateEnemyRes(model, skin);
  }
  // As on the map: the rails up, down, left and right are the bundle's pictures 3, 1, 2 and 4.
  constexpr int kRailPictures[] = {3, 1, 2, 4};
  for (size_t i = 0; i < RailroadSprite.size() && i < 4; ++i) {
    if (auto rail = RoguelikeSceneController::GetTypeRes(fmt::format("Railroad_{}", kRailPictures[i]))) {
      RailroadSprite[i]->SetSprite(rail);
    }
  }
  GetNode()->SetActive(false);
}

void Roguelike_SceneObject::CreateEnemyRes(const Template& SetObject, const std::string& name) {
  Node* copy = SetObject.Instantiate(Root_Enemy.Get());
  copy->SetName(name);
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalScale(Vec3(1));
  // Drawn by the close-up's camera alone.
  copy->SetLayer(GetNode()->Layer());
  for (int i = 0; i < copy->ChildCount(); ++i) copy->Child(i)->SetLayer(GetNode()->Layer());
  // The copy belongs to no monster on the map, so its events get no owner. Standing has to be set
  // before the copy is next activated, since OnEnable applies StartStatus.
  if (auto* events = copy->GetInChildren<Roguelike_EnemyAnimEvent>()) {
    events->MyEnemyScript = nullptr;
    events->StartStatus = Roguelike_EnemyAnimEvent::Standing;
  }
  copy->SetActive(false);
}

void Roguelike_SceneObject::ShowSceneObject(const std::string& EnemySkin) {
  GetNode()->SetActive(true);
  Root_Room->SetActive(false);
  Root_Enemy->SetActive(true);
  // A skin that Init did not prepare is fetched from the map's resources on first use and then
  // kept as a child under its name, so later calls find it.
  if (!Root_Enemy->Find(EnemySkin) && RogueMapControl::Instance) {
    if (const Template model = RogueMapControl::Instance->ResRoot->GetEnemyRes(EnemySkin)) {
      CreateEnemyRes(model, EnemySkin);
    }
  }
  for (int i = 0; i < Root_Enemy->ChildCount(); ++i) {
    Node* child = Root_Enemy->Child(i);
    child->SetActive(child->Name() == EnemySkin);
  }
  // Keeps UpdateStatus from replacing the monster with the room shown before it.
  CurRoom = -1;
}

void Roguelike_SceneObject::ShowSceneObject(int RoomIndex) {
  GetNode()->SetActive(true);
  Root_Room->SetActive(true);
  Root_Enemy->SetActive(false);
  // Set to the room's index only at the end, so a room that can't be found leaves -1 and
  // UpdateStatus does nothing.
  CurRoom = -1;
  Ref<RogueMapRoom> room = RogueMapControl::Instance ? RogueMapControl::Instance->GetRoomData(RoomIndex) : nullptr;
  if (!room) return;
  SetRenderSprite(*CubeSprite, *room->CubeSprite);
  const Node& picture = *room->BuildObject;
  BuildObject->SetActive(picture.IsActive());
  if (picture.IsActive()) {
    // Layers are paired by child index. If the map's picture has three children and the close-up
    // five, layers 3 and 4 are hidden, which also clears what a previous room left there.
    for (int i = 0; i < BuildObject->ChildCount(); ++i) {
      Node* layer = BuildObject->Child(i);
      const bool drawn = i < picture.ChildCount() && picture.Child(i)->IsActive();
      layer->SetActive(drawn);
      if (!drawn) continue;
      const auto* source = picture.Child(i)->Get<SpriteRenderer>();
      auto* target = layer->Get<SpriteRenderer>();
      if (!source || !target) continue;
      layer->SetLocalPosition(picture.Child(i)->LocalPosition());
      SetRenderSprite(*target, *source);
      target->SetColor(source->GetColor());
    }
  }
  const bool station = room->RailroadBuild->GetNode()->IsActive();
  RailroadBuild->GetNode()->SetActive(station);
  if (station) {
    RailroadBuild->SetEnabled(room->RailroadBuild->IsEnabled());
    if (room->RailroadBuild->IsEnabled()) {
      SetRenderSprite(*RailroadBuild, *room->RailroadBuild);
      RailroadBuild->flipX = room->RailroadBuild->flipX;
    }
    for (size_t i = 0; i < RailroadSprite.size() && i < room->RailroadSprite.size(); ++i) {
      RailroadSprite[i]->SetEnabled(room->RailroadSprite[i]->IsEnabled());
    }
  }
  // Slots beyond the room's own list get team -1, so no team of an earlier room stays in them.
  for (size_t i = 0; i < ZhuShouList.size(); ++i) {
    ZhuShouList[i]->SetTeam(i < room->ZhuShouList.size() ? room->ZhuShouList[i]->TeamID : -1);
  }
  WaitTime->GetNode()->Parent()->SetActive(room->Text_WaitTime->GetNode()->Parent()->IsActive());
  WaitTime->SetText(room->Text_WaitTime->GetText());
  CurRoom = RoomIndex;
}

void Roguelike_SceneObject::UpdateStatus() {
  if (IsShown() && CurRoom >= 0) ShowSceneObject(CurRoom);
}

void Roguelike_SceneObject::Close() { GetNode()->SetActive(false); }

// The sorting order is copied along with the picture, so that overlapping parts stack as they do
// on the map.
void Roguelike_SceneObject::SetRenderSprite(SpriteRenderer& MyRender, const SpriteRenderer& SetSprite) {
  MyRender.SetSprite(SetSprite.GetSprite());
  SetSprite.CopySizeTo(MyRender);
  MyRender.materials = SetSprite.materials;
  MyRender.SetSortingOrder(SetSprite.SortingOrder());
}

}  // namespace velkars
