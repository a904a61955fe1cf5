#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace velkars {

class Json;
class TopBarController;

// What the top bar shows, and which music plays, for one panel of one scene.
struct TopBarConfig {
  struct Slot {
    std::string key;  // A resource index, or an item id.
    bool hasAddButton = false;
  };

  void ReadDataFromJson(const Json& row);

  std::string SceneName, PanelName, DisplayName, HelpStr, BGM;
  bool ShowTopBar = false, ShowResModule = false, ShowHelp = false;
  std::vector<Slot> ResSlots;
};

// Holds the table "TopBarConfiguration" and the bar that it configures.
class TopBarManager {
 public:
  static TopBarManager& Instance();

  void SetTopBarConfigsFromJson(const Json& rows);
  void SetTopBar(TopBarController* bar);
  void LoadTopBar(const std::string& scene, const std::string& panel);
  void UpdateTopBar();
  // The counters again, and the bar shown when `show`; nothing before the first bar is made, as a reply may come then.
  void UpdateTopBarIfMade(bool show = false);
  void ShowTopBar();
  void HideTopBar();
  void RetrunHome();
  void OnChangeName();
  // The bar and music of a panel; a panel without a row of its own gets the default.
  const TopBarConfig& ConfigFor(const std::string& scene, const std::string& panel) const;

  Ref<TopBarController> TopBar;

 private:
  TopBarConfig defaultConfig_;
  OrderedMap<std::string, OrderedMap<std::string, TopBarConfig>> configs_;
};

}  // namespace velkars
