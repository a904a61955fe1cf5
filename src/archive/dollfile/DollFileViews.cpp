/*
 * Runs the doll file screens: a card list filtered by nationality and unit type, the filter panel,
 * and the step into one arms' file. The scene controller holds the two filter strings; the filter
 * panel copies them into its toggles when it opens and writes them back on confirm, after which
 * the loader rebuilds the list from them. Opening a file passes the arms and skin ids through
 * GameDataCache, so they are stored before the detail panel loads. The list and the filter panel
 * switch their root off only when their fade-out ends.
 */
#include "archive/dollfile/DollFileViews.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "archive/dollfile/CharFileView.h"
#include "archive/dollfile/DollFileCache.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "ui/dolls/CharacterCard.h"

namespace velkars {

namespace {

constexpr float kDollFileFade = 0.3f;
constexpr const char* kNationTexts[] = {"382", "383", "384", "385", "386"};

DollFileSceneController* DollFileViewsRoot() { return GameMediator::Shown<DollFileSceneController>(); }

void OpenDetail(const std::string& armsId) {
  GameDataCache& cache = GameDataCache::Instance();
  cache.DollFileArmsID = armsId;
  cache.DollFileSkinID = Model().DollData()->RequireArms(armsId).InitialSkinid;
  if (auto* root = DollFileViewsRoot()) root->LoadPanel(DollFileSceneController::kDetail);
}

class FileSceneMed : public GameMediator {
 public:
  FileSceneMed() : GameMediator("FileSceneMed") {
    OnReply("InFileScene", [](const Notification& note) { RootOf<DollFileSceneController>(note)->OnEnterScene(); });
    On("OpenDollFileView", [](const Notification&) {});
  }
};
REGISTER_MEDIATOR(FileSceneMed);

}  // namespace

REGISTER_COMPONENT(DollFileSceneController);
REGISTER_COMPONENT(DollFileLoader);
REGISTER_COMPONENT(DollFileSelectViewController);
REGISTER_COMPONENT(DollFileSortPanel);

void DollFileSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, DollSelectView, DollFileView, SortPanel);
}

void DollFileSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  NationSort = kAllNations;
  TypeSort = kAllTypes;
}

void DollFileSceneController::OnEnterScene() {
  // Taken also when the scene comes back to its own panels, so that a later entry does not act on it.
  const std::string armsId = std::exchange(GameDataCache::Instance().JmpDollFileArmsID, {});
  // A stack that still holds panels of this scene is being returned to, so neither the jump nor
  // the list opens on top of it.
  if (!PanelManager::Instance().isStackEmpty(SceneName)) return;
  if (!armsId.empty()) return OpenDetail(armsId);
  LoadPanel(kSelect);
}

void DollFileSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kSelect) DollSelectView->LoadPanel();
  if (name == kDetail) DollFileView->LoadPanel();
}

// The list.

void DollFileLoader::Bind(Binder& bind) { BIND(bind, Srect, ImgEmpty); }

void DollFileLoader::DestroyAllCards() {
  shown_.clear();
  Srect->SetCount(0);
}

void DollFileLoader::LoadDollFileCard() {
  const DollFileSceneController* root = DollFileViewsRoot();
  if (!root) return;
  DestroyAllCards();
  const std::string& types = root->TypeSort;
  DollsDataProxy& dolls = *Model().DollData();
  for (const std::string& id : DollFileCache::Instance().GetSortedDolls(root->NationSort)) {
    // Unit types count from 1 and the string from 0: with "0010000" only CharClass 3 passes, at
    // position 2. A CharClass of 0 gives -1, which the cast turns into a huge value that the size
    // check rejects.
    const size_t type = static_cast<size_t>(dolls.GetArmsData(id)->CharClass - 1);
    if (type < types.size() && types[type] == '1') shown_.push_back(id);
  }
  // Cards find their id by index in shown_, so it is filled before this call. The click handler
  // keeps its own copy of the id and does not depend on shown_, which the next reload clears.
  Srect->Show<CharacterCard>(static_cast<int>(shown_.size()), [this](CharacterCard& card, int index) {
    const std::string& id = shown_.at(index);
    card.GetNode()->SetName("File" + id);
    card.Init_Dollfile(id);
    card.BtnCard->Clicked.Set(this, [id] { OpenDetail(id); });
  });
  ImgEmpty->SetActive(shown_.empty());
}

void DollFileSelectViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, RootCG, Loader, OnBtnSort);
}

void DollFileSelectViewController::OpenView() {
  Root->SetActive(true);
  // Stops a fade-out that CloseView may have left running, which would otherwise compete with the
  // fade-in and switch Root off at its end.
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 1, kDollFileFade);
  Loader->LoadDollFileCard();
  ReportLoaded();
}

void DollFileSelectViewController::CloseView() {
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 0, kDollFileFade).OnComplete(this, [this] { Root->SetActive(false); });
}

void DollFileSelectViewController::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

void DollFileSelectViewController::OnBtnSort() {
  if (auto* root = DollFileViewsRoot()) root->SortPanel->OpenView();
}

// The filters.

void DollFileSortPanel::Bind(Binder& bind) {
  BIND(bind, Root, RootCG, NationToggles, TypeToggles, TxtToggles, OnBtnReset, OnBtnConfirm, CloseView);
}

// The characters follow the order of the toggles, so toggle 0 has to stand for nationality or unit
// type 1. On, off, on gives "101".
std::string DollFileSortPanel::ToggleStateToBinString(const std::vector<Ref<Toggle>>& toggles) {
  std::string bits;
  for (const Ref<Toggle>& toggle : toggles) bits += toggle->IsOn() ? '1' : '0';
  return bits;
}

void DollFileSortPanel::OpenView() {
  const DollFileSceneController* shown = DollFileViewsRoot();
  if (!shown) return;
  const DollFileSceneController& root = *shown;
  for (size_t i = 0; i < NationToggles.size(); ++i) NationToggles[i]->SetOnWithoutNotify(root.NationSort.at(i) == '1');
  for (size_t i = 0; i < TypeToggles.size(); ++i) TypeToggles[i]->SetOnWithoutNotify(root.TypeSort.at(i) == '1');
  for (size_t i = 0; i < TxtToggles.size(); ++i) TxtToggles[i]->SetText(CodeText(kNationTexts[i]));
  for (size_t i = 0; i < TypeToggles.size(); ++i) {
    if (Image* icon = TypeToggles[i]->Icon()) icon->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(int(i) + 1)));
  }
  GameManager::Instance->StartBlurEffect();
  key_.Take({this, &DollFileSortPanel::CloseView});
  Root->SetActive(true);
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 1, kDollFileFade);
}

// Only the toggles change here. The stored filters and the list stay as they are until
// OnBtnConfirm, so closing without confirming drops the reset.
void DollFileSortPanel::OnBtnReset() {
  for (const auto* toggles : {&NationToggles, &TypeToggles}) {
    for (const Ref<Toggle>& toggle : *toggles) toggle->SetOnWithoutNotify(true);
  }
}

void DollFileSortPanel::OnBtnConfirm() {
  if (DollFileSceneController* root = DollFileViewsRoot()) {
    // Both strings are stored before the reload, because LoadDollFileCard reads them from the
    // scene controller.
    root->NationSort = ToggleStateToBinString(NationToggles);
    root->TypeSort = ToggleStateToBinString(TypeToggles);
    root->DollSelectView->Loader->LoadDollFileCard();
  }
  CloseView();
}

void DollFileSortPanel::CloseView() {
  key_.GiveBack();
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 0, kDollFileFade).OnComplete(this, [this] {
    Root->SetActive(false);
    GameManager::Instance->EndBlurEffect();
  });
}

}  // namespace velkars
