#include "ui/story/StoryReplayEntry.h"

#include "app/StoryHooks.h"
#include "engine/ui/Ui.h"
#include "resources/ResMgr.h"

namespace velkars {

namespace {

constexpr char kUnknownName[] = "?????";

}  // namespace

void StoryReplayEntry::Bind(Binder& bind) { BIND(bind, TrfLockIcon, ImageCoverIcon, TextName, OnBtnClick); }

void StoryReplayEntry::SetUI(const PlayBackData& story) {
  const bool replayable = Story().CanReplay(story.EventId);
  TrfLockIcon->SetActive(!replayable);
  ImageCoverIcon->SetVisible(replayable);
  TextName->SetText(replayable ? story.Name : kUnknownName);
  Data.reset();
  if (!replayable) return;
  Data = story;
  ImageCoverIcon->SetSprite(ResMgr::GetRes_AVG(story.CoverIcon));
}

void StoryReplayEntry::OnBtnClick() {
  if (Data) Story().PlayStory(Data->EventId, nullptr);
}

}  // namespace velkars
