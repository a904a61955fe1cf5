/*
 * Keeps the table of bar configurations by scene and panel, and applies the one that matches when
 * a panel loads, together with its music. The other calls pass straight to the bar, which
 * SetTopBar must have set before; only UpdateTopBarIfMade accepts that there is none yet.
 */
#include "app/topbar/TopBarManager.h"

#include "app/topbar/TopBarController.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/ui/Ui.h"
#include "model/RowReading.h"
#include "resources/audio/AudioManager.h"

namespace velkars {

namespace {
// Used at two levels: as a scene name it marks the row for everything without a match, as a panel
// name the row for the rest of its scene.
constexpr char kDefault[] = "Default";
}

// Expects a fresh config, since the slots are appended. A row that hides the bar reads neither a
// name nor slots.
void TopBarConfig::ReadDataFromJson(const Json& row) {
  SceneName = row.Text("SceneName");
  PanelName = row.Text("PanelName");
  ShowTopBar = row.Int("ShowTopBar") == 1;
  if (ShowTopBar) DisplayName = row.Text("DisplayName");
  ShowResModule = ShowTopBar && row.Int("ShowResModule") == 1;
  if (ShowResModule) {
    for (const char* key : {"ResSlot1", "ResSlot2", "ResSlot3"}) {
      const std::vector<std::string> fields = Split(row.Text(key), ',');
      // A slot reads "used,key,add": "1,0,1" shows resource 0 with an add button. The later fields
      // are read only when the first is 1, so "0" alone is enough for an unused slot.
      if (ParseInt(fields.at(0)) == 1) ResSlots.push_back({fields.at(1), ParseInt(fields.at(2)) == 1});
    }
  }
  ShowHelp = row.Text("HelpPPT") != "NONE";
  if (ShowHelp) HelpStr = row.Text("HelpPPT");
  BGM = row.Text("BGM");
}

TopBarManager& TopBarManager::Instance() {
  static TopBarManager instance;
  return instance;
}

void TopBarManager::SetTopBarConfigsFromJson(const Json& rows) {
  configs_.clear();
  ForEachRow(rows, [this](const Json& row) {
    TopBarConfig config;
    config.ReadDataFromJson(row);
    if (config.SceneName == kDefault) {
      defaultConfig_ = config;
    } else {
      configs_[config.SceneName].Add(config.PanelName, config);
    }
  });
}

const TopBarConfig& TopBarManager::ConfigFor(const std::string& scene, const std::string& panel) const {
  const auto* panels = configs_.Find(scene);
  // The panel's own row wins, then the scene's "Default" row, then the default of the whole table.
  const TopBarConfig* config = panels ? panels->Find(panels->contains(panel) ? panel : kDefault) : nullptr;
  return config ? *config : defaultConfig_;
}

void TopBarManager::LoadTopBar(const std::string& scene, const std::string& panel) {
  // Drops the back action that the previous panel may have left behind, on the login scene too.
  TopBar->SetCoustomBack(nullptr);
  if (scene == "LoginScene") return HideTopBar();
  const TopBarConfig& config = ConfigFor(scene, panel);
  TopBar->GetConfig(config);
  AudioManager::PlayerMusic(config.BGM);
  if (scene == "MainScene") {
    // Must follow GetConfig, which hides the home module and shows the page title.
    TopBar->SetMainScene();
    AudioManager::PlayerMusic("101_MainScreen");
  }
}

void TopBarManager::SetTopBar(TopBarController* bar) { TopBar = bar; }
void TopBarManager::UpdateTopBar() { TopBar->UpdateData(); }
void TopBarManager::UpdateTopBarIfMade(bool show) {
  if (!TopBar) return;
  UpdateTopBar();
  if (show) ShowTopBar();
}
void TopBarManager::ShowTopBar() { TopBar->Show(); }
void TopBarManager::HideTopBar() { TopBar->Hide(); }
void TopBarManager::RetrunHome() { TopBar->OnBtnHome(); }
void TopBarManager::OnChangeName() { TopBar->UpdateMainScene(); }

}  // namespace velkars
