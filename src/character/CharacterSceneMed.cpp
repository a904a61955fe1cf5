#include "character/CharacterSceneMed.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "app/panel/UIPanel.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/feeding/DogFoodView.h"
#include "character/info/CharacterInfoParts.h"
#include "character/info/CharacterInfoView.h"
#include "character/info/CustomNationPanel.h"
#include "character/list/CharacterSelectView.h"
#include "character/suits/CharacterSuitPanels.h"
#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/BuildResult.h"
#include "model/recruit/DrawResult.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

namespace {

using State = CharacterSceneState;
using Root = CharacterSceneController;

Root* CharacterRoot() { return GameMediator::Shown<Root>(); }

constexpr char kCharacterSceneScene[] = "CharacterScene";

// Entered anew from the cache: the panels shown before wait for a later entry, and the panel asked for opens.
[[maybe_unused]] const bool kReentered = Hooks().SceneReentered.Add([](const std::string& scene) {
  auto root = CharacterRoot();
  if (scene != kCharacterSceneScene || !root) return;
  if (auto panel = root->ActivePanel()) panel->OnPanelClose();
  State::LastCharId = State::CharId;
  PanelManager& panels = PanelManager::Instance();
  const std::vector<std::string>* stack = panels.PanelStack.Find(kCharacterSceneScene);
  State::tempStackArray = stack ? *stack : std::vector<std::string>{};
  panels.ClearStack(kCharacterSceneScene);
});

// The upgrade panel's arms and node are kept across a visit to the campaign map.
[[maybe_unused]] const bool kRequested = Hooks().SceneRequested.Add([](const std::string& next) {
  if (next != "MapViewScene" || OrvSceneManager::NowScene() != kCharacterSceneScene) return;
  GameDataCache::Instance().LastArmsId = State::CurArmsID;
  GameDataCache::Instance().LastUpgradeID = State::TmpUpgradeID;
});

CharacterInfoView* ShownInfoView() {
  auto root = CharacterRoot();
  auto* view = root ? root->FindPanel<CharacterInfoView>("CharacterInfoView") : nullptr;
  return view && view->IsVisibleInHierarchy() ? view : nullptr;
}

CharacterSuitLeftCtrl* ShownSuits() {
  auto* view = ShownInfoView();
  return view ? ShownSuitPanel(*view) : nullptr;
}

void RefreshDollList(const std::string& newDoll = {}) {
  auto root = CharacterRoot();
  auto* list = root ? root->FindPanel<CharacterSelectView>("CharacterSelectView") : nullptr;
  if (!list) return;
  list->NewCharId = newDoll;
  list->UpdateShowCard();
}

// Opens the first panel of the character scene and answers the replies of its requests.
class CharacterSceneMed : public GameMediator {
 public:
  CharacterSceneMed() : GameMediator("CharacterSceneMed") {
    On("ChangeCharacterScene", PrepareEntry);
    // A fresh load has opened its first panel already; an entry from the cache has an empty stack.
    OnReply("InCharacterScene", [](const Notification&) {
      auto root = CharacterRoot();
      if (!root) return;
      if (PanelManager::Instance().isStackEmpty(kCharacterSceneScene)) return root->OpenFirstPanel();
      if (root->CharId.empty()) root->CharId = State::CharId;
    });
    OnReply("UpdateEquipCallBack", &CharacterSceneMed::OnEquipped);
    OnReply("UpdateImproveCallBack", &CharacterSceneMed::OnImproved);
    OnReply("ChangeArmsJobCallBack", &CharacterSceneMed::OnJobChanged);
    OnReply("ChangeArmsSkinCallBack", &CharacterSceneMed::OnSkinChanged);
    OnReply("ChangeArmsCallBack", &CharacterSceneMed::OnArmsChanged);
    // Refusals show nothing here. The fee and the forge costs change the top bar's counts.
    OnReply("ClassSuitEquipCallBack", [](const Notification& note) {
      if (note.Succeeded()) TopBarManager::Instance().UpdateTopBar();
      if (CharacterSuitLeftCtrl* suits = note.Succeeded() ? ShownSuits() : nullptr) {
        suits->RefreshView();
        suits->EquipReturnShow(note.Text(1));
      }
    });
    OnReply("ClassSuitForgeCallBack", [](const Notification& note) {
      if (note.Succeeded()) TopBarManager::Instance().UpdateTopBar();
      if (CharacterSuitLeftCtrl* suits = note.Succeeded() ? ShownSuits() : nullptr) {
        suits->RefreshView();
        suits->ForgeReturnShow();
      }
    });
    OnReply("SynthesizeCharCallBack", &CharacterSceneMed::OnSynthesized);
    OnReply("UpdateNationalityBack", OnNationChosen);
    OnReply("UseIntenItemCallBack", &CharacterSceneMed::OnFed);
  }

 private:
  static void PrepareEntry(const Notification& note) {
    State::OpenRightState = 1;
    State::OpenLeftState = 0;
    if (note.Count() != 2 && note.Count() != 4) {
      State::OpenPanel.clear();
      return;
    }
    State::OpenPanel = note.Text(0);
    State::CharId = note.Text(1);
    if (note.Count() == 4) {
      State::OpenRightState = note.Int(2);
      State::OpenLeftState = note.Int(3);
    }
  }

  // Refused: the CT columns open again on the slot that was being changed.
  void OnEquipped(const Notification& note) {
    if (note.Succeeded()) return;
    ShowRefusal(note.Code(), [] {
      if (auto* view = ShownInfoView()) view->OpenSidePanel(CharacterInfoView::kCtSlots);
    });
  }

  // The queue is released before anything else, also when the scene has gone, so that it never waits for its
  // time-out.
  void OnImproved(const Notification& note) {
    auto root = CharacterRoot();
    if (!root || !root->IsVisibleInHierarchy()) return;
    const auto reset = [] {
      if (auto* view = ShownInfoView()) view->ResetSidePanel(CharacterInfoView::kEquipment);
    };
    static const std::map<std::string, std::pair<const char*, const char*>> kTexts{{"101", {"2", "3"}},
                                                                                   {"102", {"4", "5"}}};
    if (auto text = kTexts.find(note.Code()); text != kTexts.end()) {
      ShowMessage(CodeText(text->second.first), CodeText(text->second.second));
    } else if (!note.Succeeded()) {
      // Any other refusal is told too: the part the player chose has not been fitted.
      if (note.Code() != "501") Log::Info("ChangeEquipFailedWithErrorCode: {}", note.Code());
      ShowRefusal(note.Code());
    }
    reset();
  }

  // The growth panels draw themselves again in UpdatePanel.
  static void UpdatePanel(const std::string& name) {
    auto root = CharacterRoot();
    if (auto* panel = root ? root->FindPanel<UIPanel>(name) : nullptr) panel->UpdatePanel();
  }

  void OnSkinChanged(const Notification& note) {
    const auto refresh = [] { UpdatePanel("SkinPanel"); };
    if (note.Succeeded()) return refresh();
    if (note.Code() == "101") return ShowMessage(CodeText("tarmeln_0068"), CodeText("tarmeln_0059"), refresh);
    if (note.Code() == "501") ShowRefusal(note.Code(), refresh);
  }

  void OnArmsChanged(const Notification& note) {
    State::IsRemodelCardChange = note.Succeeded();
    const auto refresh = [] { UpdatePanel("RemodelPanel"); };
    if (note.Succeeded()) {
      const Doll* doll = Model().DollData()->GetDollData(State::CharId);
      if (doll && CVManager::Instance) CVManager::Instance->PlaySelectCV(doll->NowArmsID);
      return refresh();
    }
    if (note.Code() == "101") return ShowMessage(CodeText("tarmeln_0069"), CodeText("tarmeln_0059"), refresh);
    ShowRefusal(note.Code(), refresh);
  }

  void OnJobChanged(const Notification& note) {
    const auto reopen = [] {
      if (auto* view = ShownInfoView()) view->InfoCtrl->OpenView(false);
    };
    // The column shows the stored job again at once, under the error.
    if (note.Code() == "501") ShowRefusal(note.Code());
    reopen();
  }

  static void OnNationChosen(const Notification& note) {
    if (!note.Succeeded()) {
      Log::Info("ERRORCODE:{}", note.Code());
      return ShowMessage(CodeText("1") + note.Code(), note.Code());
    }
    if (auto* view = ShownInfoView()) view->InfoCtrl->NationPanel->UpdateNation();
  }

  // The panel draws itself again from the stored doll either way; a refusal first shows its error.
  void OnFed(const Notification& note) {
    auto root = CharacterRoot();
    auto* view = root ? root->FindPanel<DogFoodView>(DogFoodView::kName) : nullptr;
    if (!view) return;
    if (!note.Succeeded()) {
      // The confirm popup stays under the error until the player has read it.
      const auto reset = [] {
        auto root = CharacterRoot();
        auto* view = root ? root->FindPanel<DogFoodView>(DogFoodView::kName) : nullptr;
        if (!view) return;
        view->TakeRate(0);
        if (PopDogFood* pop = view->Pop()) pop->CloseView();
        root->UpdateAllArmsRedIcon();
        view->Reset2Show(view->charid);
      };
      TopBarManager::Instance().UpdateTopBar();
      static const std::map<std::string, const char*> kTexts{
          {"101", "tarmeln_0059"}, {"102", "tarmeln_0060"}, {"107", "tarmeln_0065"}};
      if (const auto text = kTexts.find(note.Code()); text != kTexts.end()) {
        return ShowMessage(CodeText("tarmeln_0071"), CodeText(text->second), reset);
      }
      if (note.Code() == "501") return ShowRefusal(note.Code(), reset);
      return reset();
    }
    if (CVManager::Instance) CVManager::Instance->PlayUpgradeCV(view->armsID);
    if (PopDogFood* pop = view->Pop()) pop->CloseView();
    view->TakeRate(note.Count() > 2 ? note.Float(2) : 0);
    TopBarManager::Instance().UpdateTopBar();
    TopBarManager::Instance().ShowTopBar();
    root->UpdateAllArmsRedIcon();
    view->OpenViewUpgradeReturn();
  }

  void OnSynthesized(const Notification& note) {
    Log::Info("SynthesizeCharCallBack {}", note.Code());
    if (!note.Succeeded()) {
      static const std::map<std::string, std::pair<const char*, const char*>> kTexts{
          {"101", {"102", "238"}}, {"102", {"103", "239"}}, {"103", {"104", "240"}}, {"104", {"105", "241"}}};
      if (auto text = kTexts.find(note.Code()); text != kTexts.end()) {
        ShowMessage(CodeText(text->second.first), CodeText(text->second.second));
      } else if (note.Code() == "501") {
        ShowRefusal(note.Code());
      }
      return RefreshDollList();
    }
    const std::string dollId = note.Text(1);
    RefreshDollList(dollId);
    BuildResult result;
    result.IsNewDoll = true;
    result.DollID = dollId;
    GetViewController::Shared()->OpenView(BuildResultEx(result), {});
  }
};

}  // namespace

REGISTER_MEDIATOR(CharacterSceneMed);

}  // namespace velkars
