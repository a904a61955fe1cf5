/*
 * Holds what a map editing session works on: the selected node, the placing mode and the template
 * named by the id field. The buttons switch between these, and cancelling returns to no selection
 * and the idle state.
 */
#include "app/Game.h"

namespace velkars {

// A development tool for campaign maps. No scene holds it, and it writes nothing.
class CampaignEditor : public Component {
 public:
  // Idle is -1, so Selected is 0 and the placing modes run from 1 to 3.
  enum class State { Idle = -1, Selected, PlacingMain, PlacingRandom, PlacingResource };

  void OnSelectEvent(Node* event) {
    CurrentHandlingObject = event;
    state = State::Selected;
  }
  // True while the name is free.
  static bool CheckExistance(const Node& root, std::string_view childName) { return !root.Find(childName); }

  State state = State::Idle;
  Ref<Node> CurrentHandlingObject, MapObj;
  Template LoadedMap;

 private:
  static constexpr char path[] = "Campaign/";

  void Bind(Binder& bind) override {
    BIND(bind, CampIDField, OnBtnReadMap, OnBtnNewMap, OnBtnSaveMap, OnBtnNewMain, OnBtnNewRandom, OnBtnNewRes,
         OnCancelSelect);
  }

  // With 12 in the field this looks for Campaign/12.
  void OnBtnReadMap() { LoadedMap = Template::Find(path + CampIDField->GetText()); }
  void OnBtnNewMain() { state = State::PlacingMain; }
  void OnBtnNewRandom() { state = State::PlacingRandom; }
  void OnBtnNewRes() { state = State::PlacingResource; }

  void OnBtnNewMap() {
    // A taken id ends here and leaves LoadedMap as it was. A free one starts from the TempCamp
    // template.
    if (Template::Find(path + CampIDField->GetText())) return Log::Error("地图已存在");
    LoadedMap = Template::Find(fmt::format("{}TempCamp", path));
  }

  void OnBtnSaveMap() {
    if (!MapObj) return;
    // The name is read before the node is destroyed below.
    Log::Debug("地图{}保存", MapObj->Name());
    // Its spots go with it.
    MapObj->DestroyNow();
    OnBtnReadMap();
  }

  void OnCancelSelect() {
    CurrentHandlingObject = nullptr;
    state = State::Idle;
  }

  Ref<InputField> CampIDField;
};
REGISTER_COMPONENT(CampaignEditor);

}  // namespace velkars
