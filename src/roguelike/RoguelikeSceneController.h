#pragma once

#include <memory>
#include <string>

#include "app/scene/SceneRoot.h"

namespace velkars {

class RogueMapControl;
struct Sprite;

// The root of "RoguelikeScene". The map is an object of the scene, made ready when the scene starts and opened with
// the panel "Roguelike_Map".
class RoguelikeSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "RoguelikeScene";
  static constexpr char kMapPanel[] = "Roguelike_Map";
  static inline Ref<RoguelikeSceneController> Instance;

  // A sprite of the run's art bundle, "rogue_res_" and ResType; none outside the scene or when it is missing.
  static std::shared_ptr<Sprite> GetTypeRes(const std::string& name);

  // Which map the next visit opens, and in which mode; the scene takes it when it opens the map.
  static void Aim(std::string mapId, int mode);

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnDestroy() override;
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  Ref<RogueMapControl> MapScript;
  std::string SelectedMapId;
  int ResType = 1;
  int SelectModeIndex = 0;

 private:
  static inline std::string aimedMap_;
  static inline int aimedMode_ = 0;
};

}  // namespace velkars
