/*
 * Fades the character panel in and out, and runs side panels that other code registers by left
 * mode. OpenView stores both states and starts a routine that reveals the columns first and, on
 * the main page, the picture and bottom bar after them. Side panel callbacks sit in one table
 * shared by all views, while the nodes they make are cached per view in sides_. ClosePanelAll
 * undoes all of this: it stops the routine, closes the four parts and destroys the cached nodes.
 */
#include "character/info/CharacterInfoView.h"

#include "app/Game.h"
#include "character/info/CharacterInfoParts.h"
#include "character/info/CustomNationPanel.h"

namespace velkars {

namespace {

struct SideEntry {
  CharacterInfoView::SideOpener open, close, reset;
};

// Being a local static, the map is built on the first call, so registrations that run during
// static initialization find it ready in whatever order the files start up.
std::map<int, SideEntry>& Sides() {
  static std::map<int, SideEntry> sides;
  return sides;
}

constexpr char kCharacterInfoTween[] = "CharacterInfoView";

}  // namespace

REGISTER_COMPONENT(CharacterInfoView);

// The first registration of a mode wins: a second one leaves the entry alone and returns false.
bool CharacterInfoView::RegisterSidePanel(int leftState, SideOpener open, SideOpener close, SideOpener reset) {
  return Sides().emplace(leftState, SideEntry{std::move(open), std::move(close), std::move(reset)}).second;
}

bool CharacterInfoView::HasSidePanel(int leftState) { return Sides().contains(leftState); }

// An unregistered mode does nothing. A registered open callback is called unchecked and so must
// not be empty, while close and reset may be.
void CharacterInfoView::OpenSidePanel(int leftState) {
  if (auto side = Sides().find(leftState); side != Sides().end()) side->second.open(*this);
}

void CharacterInfoView::CloseSidePanel(int leftState) {
  if (auto side = Sides().find(leftState); side != Sides().end() && side->second.close) side->second.close(*this);
}

void CharacterInfoView::ResetSidePanel(int leftState) {
  if (auto side = Sides().find(leftState); side != Sides().end() && side->second.reset) side->second.reset(*this);
}

void CharacterInfoView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CharacterBgPanelCGRoot, ImgCtrl, InfoCtrl, LeftCtrl, DownCtrl, ImageBg, TrfSideRoot);
}

void CharacterInfoView::Init() {
  InfoCtrl->Init(*this);
  LeftCtrl->Init(*this);
  DownCtrl->Init(*this);
  ImgCtrl->Init(*this);
}

void CharacterInfoView::OpenView(int rightState, int leftState) {
  InfoCtrl->NationPanel->SetVisible(false);
  CurrRightState = rightState;
  CurrLeftState = leftState;
  SetVisible(true);
  opening_ = StartRoutine(OpenTwieen(), "OpenTwieen");
}

Routine CharacterInfoView::OpenTwieen() {
  Tween::CompleteId(kCharacterInfoTween);
  Tween::KillId(kCharacterInfoTween);
  CharacterBgPanelCGRoot->SetAlpha(0);
  CharacterBgPanelCGRoot->SetVisible(true);
  Tween::Fade(CharacterBgPanelCGRoot, 1, 0.2f).Id(kCharacterInfoTween);
  co_await Seconds(0.2f);
  InfoCtrl->OpenTwieen();
  LeftCtrl->OpenTwieen();
  co_await Seconds(0.3f);
  // Read after both waits, half a second into the opening, so a mode chosen meanwhile decides.
  if (CurrLeftState == kMain) {
    ImgCtrl->OpenTwieen();
    DownCtrl->OpenTwieen();
  }
  ReportLoaded();
}

void CharacterInfoView::ReLoadDoll(bool changeChar, int changeType) {
  InfoCtrl->OpenView(true);
  LeftCtrl->OpenView();
  if (CurrLeftState != kMain) return;
  ImgCtrl->OpenView(changeChar, changeType);
  DownCtrl->OpenView();
}

void CharacterInfoView::ClosePanelAll() {
  // Comes first so that the routine can't resume after the close and reveal the parts again.
  opening_.Stop();
  SetVisible(false);
  InfoCtrl->CloseView();
  LeftCtrl->CloseView();
  ImgCtrl->CloseView();
  DownCtrl->CloseView();
  CharacterBgPanelCGRoot->SetAlpha(0);
  LeftCtrl->ReMake();
  for (auto& [path, node] : sides_) {
    if (node) node->DestroyNow();
  }
  sides_.clear();
  isClosing = false;
}

void CharacterInfoView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CurrRightState = 1;
  CurrLeftState = kMain;
  ClosePanelAll();
}

Ref<Node> CharacterInfoView::SideNode(const std::string& path) {
  // A cached reference whose node is gone counts as missing, and the new node replaces it under
  // the same path.
  if (auto made = sides_.find(path); made != sides_.end() && made->second) return made->second;
  Node* node = Instantiate("Prefabs/CharacterScene/" + path, TrfSideRoot.Get());
  sides_[path] = node;
  return node;
}

}  // namespace velkars
