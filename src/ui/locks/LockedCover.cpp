/*
 * Switches a list entry between its locked and open looks.
 */
#include "ui/locks/LockedCover.h"

#include "engine/ui/Ui.h"
#include "resources/ResMgr.h"

namespace velkars {

namespace {

constexpr char kUnknownName[] = "?????";

}  // namespace

void LockedCover::Bind(Binder& bind) { BIND(bind, TrfLockIcon, ImageCoverIcon, TextName); }

void LockedCover::ShowCover(bool open, const std::string& name, const std::string& cover) {
  TrfLockIcon->SetActive(!open);
  ImageCoverIcon->SetVisible(open);
  TextName->SetText(open ? name : kUnknownName);
  // A locked entry never requests its cover; an earlier sprite stays set but hidden.
  if (open) ImageCoverIcon->SetSprite(ResMgr::GetRes_AVG(cover));
}

}  // namespace velkars
