#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

class Camera;
class RogueMapRoom_ZhuShouTeam;
class RogueRes;
class SpriteRenderer;
class Text;

// The close-up of the run: one room as the map shows it, or one monster, drawn on a layer of its own by its own
// camera into the texture kTexture, which the panels that show it put on a picture.
class Roguelike_SceneObject : public Component {
 public:
  static constexpr char kTexture[] = "RogueCloseUp";

  // Each map opening: a hidden copy of every monster of the run's bundle, and the rails' pictures.
  void Init(RogueRes& ResData);
  void ShowSceneObject(const std::string& EnemySkin);
  void ShowSceneObject(int RoomIndex);
  // The room on show again, after a reply changed it.
  void UpdateStatus();
  void Close();
  bool IsShown() const;

  void Bind(Binder& bind) override;

  Ref<Node> Root_Room, Root_Enemy, BuildObject;
  Ref<SpriteRenderer> CubeSprite, RailroadBuild;
  std::vector<Ref<SpriteRenderer>> RailroadSprite;
  std::vector<Ref<RogueMapRoom_ZhuShouTeam>> ZhuShouList;
  Ref<Text> WaitTime;
  Ref<Camera> CloseUpCamera;
  int CurRoom = -1;

 private:
  void CreateEnemyRes(const Template& SetObject, const std::string& name);
  static void SetRenderSprite(SpriteRenderer& MyRender, const SpriteRenderer& SetSprite);
};

}  // namespace velkars
