/*
 * Runs a story as a list of lines, one command at a time. LoadAVG resets the stage and calls
 * NextCommand, which picks the next line and hands its routine to Run; when that ends, RunToEnd
 * goes on by itself, except after spoken text, which waits for a tap. A tap first settles the
 * running command through CheckUpLastDataFinish. Choices move talkDatasIndex to a branch and back.
 * Every ending passes through OnBtnSkipClick, which clears the state and reports to the caller
 * once the fade-out completes.
 */
#include "story/player/AVGManager.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "model/player/PlayerDataProxy.h"
#include "story/player/StoryText.h"
#include "story/player/StoryWidgets.h"

namespace velkars {

void AVGManager::Bind(Binder& bind) {
  BIND(bind, TrfRoot, TrfTalkBox, TrfAsideBox, TrfTip, TrfAsideTip, TrfPopChoice, TrfMovieRoot, CGRoot);
  BIND(bind, ImageBg, ImageMask, ImageHaveBgMask, ImageNotHaveBgMask, ImageDownMask, ImageDollLeft, ImageDollRight);
  BIND(bind, ImgNameMark);
  BIND(bind, Blur_Movie, TextName, TextValue, AsideTextList, AvgOptionChoiceList, BtnSkip, BtnOpenHis, TrfHisPop);
  BIND(bind, MovieControllerPre, OnBtnNextClick, OnBtnSkipClick);
}

void AVGManager::OnWake() {
  Instance = this;
  TrfRoot->SetActive(false);
}

// Left is 0 and right is 1, the order that the saved stage and the commands rely on.
std::array<StoryDoll*, 2> AVGManager::Dolls() const { return {ImageDollLeft.Get(), ImageDollRight.Get()}; }

void AVGManager::LoadAVG(const std::string& eventId, Finished onFinish) {
  const auto& events = StoryLibrary::Instance().AVGDateDic;
  if (!events.contains(eventId)) {
    if (onFinish) onFinish(eventId);
    return;
  }
  // Whoever waits for an earlier story is answered first, and may start yet another.
  while (IsShowing()) {
    OnBtnSkipClick(true);
    // Completing the fade runs the earlier story's callback now. That callback may start another
    // story and replace rootFade_, so a copy of the handle is completed, and the loop checks
    // again.
    Tween(rootFade_).Complete();
  }
  backKey_.Take({GameManager::Instance.Get(), &GameManager::CallMainExit});
  AudioManager::LoadOtherAcb(MyAcb::AVG);
  avgId = eventId;
  // Set after the loop, because ending the earlier story uses up the same field.
  FinishCallBack = std::move(onFinish);
  ResetStage();
  talkDatas = events.at(eventId);
  talkDatasIndex = 0;
  OptionDataDic = IndexOptions(talkDatas);
  isPlaying_ = true;
  rootFade_ = Tween::Fade(CGRoot, 1, 0.5f).OnComplete(this, [this] { BtnSkip->SetVisible(true); });
  NextCommand();
}

void AVGManager::ResetStage() {
  TrfRoot->SetActive(true);
  for (const NodeArg part : std::initializer_list<NodeArg>{BtnSkip, ImageBg, ImageNotHaveBgMask, ImageDownMask,
                                                           TrfAsideBox, TrfPopChoice, TrfHisPop, TrfTip}) {
    part->SetActive(false);
  }
  CloseTalkBox();
  ImageBg->SetAlpha(0);
  ImageMask->SetAlpha(1);
  ImageHaveBgMask->SetAlpha(0);
  for (StoryDoll* doll : Dolls()) doll->Reset();
}

void AVGManager::NextCommand() {
  Blur_Movie->SwitchOff();
  if (!isPlaying_ || TrfPopChoice->IsActive()) return;
  // A chosen branch has run out, so the story jumps to where it joins again. FinishTo counts lines
  // from 1: 12 becomes index 11.
  if (currOptionData && talkDatasIndex >= currOptionData->EndIndex) {
    talkDatasIndex = currOptionData->FinishTo - 1;
    currOptionData.reset();
  }
  TrfTip->SetActive(false);
  TrfAsideTip->SetActive(false);
  if (talkDatasIndex >= std::ssize(talkDatas)) return OnBtnSkipClick(true);
  // From here on talkDatasIndex points at the following line, which is also the current line's
  // number counted from 1.
  currTalkData = talkDatas.at(talkDatasIndex++);
  const TalkData line = *currTalkData;
  switch (KindOf(line)) {
    case ShowType::Background:
      return Run(ShowBg(line));
    case ShowType::BlurPulse:
      return Run(ShowBgEffect(line));
    case ShowType::Effect:
    case ShowType::Music:
    case ShowType::Voice:
      return Run(PlaySound(line));
    case ShowType::Doll:
      return Run(ShowDoll(line));
    case ShowType::Talk:
      return StartTalk(line);
    case ShowType::Choice:
      return OpenChoice();
    case ShowType::Shake:
      return Run(ShowShake(line));
    case ShowType::Mask:
      return Run(ChangeBgMaskAla(line));
    case ShowType::Unknown:
      // IsFinish is still true, so the next tap moves on.
      return;
  }
}

// Every command waits at least a frame, so its handle is stored before the next command starts.
void AVGManager::Run(Routine command) {
  IsFinish = false;
  command_ = StartRoutine(RunToEnd(std::move(command)));
}

Routine AVGManager::RunToEnd(Routine command) {
  co_await command;
  IsFinish = true;
  // Spoken text stays until a tap. A marker has nothing to read and goes on like the other
  // commands.
  if (KindOf(*currTalkData) != ShowType::Talk || IsMarker(*currTalkData)) NextCommand();
}

void AVGManager::StartTalk(const TalkData& written) {
  TalkData line = written;
  line.TalkValue = KeltoHelper::ReplaceSpace(line.TalkValue);
  line.TalkName = KeltoHelper::ReplaceSpace(line.TalkName);
  // The adjusted text is stored too, so a tap that cuts the typing short shows the same spaces.
  currTalkData = line;
  if (!IsMarker(line)) TrfHisPop->HisItemList.push_back({HistoryText(line, Model().PlayerData()->Nick), line.ShowId});
  Run(line.WhichSide == "0" ? ShowAsideTalk(line) : ShowTalk(line));
}

void AVGManager::OnBtnNextClick() {
  // A movie can't be tapped away here; WaitMovieEffect offers its own way to skip it.
  if (!LoadMovie && CheckUpLastDataFinish()) NextCommand();
}

bool AVGManager::CheckUpLastDataFinish() {
  AudioManager::StopCVSound();
  if (!currTalkData || IsFinish) return true;
  // Stopped before anything is completed, or RunToEnd could also call NextCommand and pass over a
  // line.
  command_.Stop();
  IsFinish = true;
  switch (KindOf(*currTalkData)) {
    case ShowType::Background:
      SkipBackgroundChange();
      // Changing the background also sends the dolls away, so their movement has to be completed
      // as well.
      [[fallthrough]];
    case ShowType::Doll:
      for (StoryDoll* doll : Dolls()) doll->CompleteTweens();
      break;
    case ShowType::Effect:
      AudioManager::StopSound();
      break;
    case ShowType::Talk:
      // An inactive TrfTip means that the text is still being typed. The tap then shows the whole
      // line and is used up, leaving it to be read. Narration has no open talk box, so its fades
      // are completed and the story moves on at once.
      if (TrfTalkBox->IsActive() && !TrfTip->IsActive()) {
        FinishTyping(WithNickname(currTalkData->TalkValue, Model().PlayerData()->Nick));
        for (StoryDoll* doll : Dolls()) doll->FateTweener.Complete();
        return false;
      }
      AsideTalkTweener.Complete();
      AsideTalkScaleTweener.Complete();
      break;
    case ShowType::Shake:
      SharkTweener.Complete();
      break;
    case ShowType::Mask:
      HaveBgMaskTweener.Complete();
      NotHaveBgMaskTweener.Complete();
      break;
    default:
      break;
  }
  return true;
}

void AVGManager::SkipBackgroundChange() {
  FataToTweener.Complete();
  // The stopped routine may not have reached the new picture yet. An id with "CRI_" names a movie
  // and has no picture to set.
  if (!Contains(currTalkData->ShowId, "CRI_")) SetBackground(currTalkData->ShowId);
}

void AVGManager::OpenChoice() {
  SaveOrRestoreStage(talkDatasIndex - 1);
  // The number of the choice line, counted from 1, is the key of its first option. With the choice
  // at index 4, the buttons take the options 5, 6 and 7. At the first missing key talkId stops
  // growing, so the remaining buttons stay hidden.
  int talkId = talkDatasIndex;
  bool isAnyOffered = false;
  for (const Ref<AvgOptionChoice>& button : AvgOptionChoiceList) {
    button->SetVisible(false);
    if (!OptionDataDic.contains(talkId)) continue;
    button->Init(OptionDataDic.at(talkId));
    button->btnClick->Clicked.Set(this, [this, talkId] { OnBtnChoiceClick(talkId); });
    isAnyOffered |= OptionDataDic.at(talkId++).isShow;
  }
  if (!isAnyOffered) return;  // A tap moves on.
  // Holds back clicks until ShowChoice has brought in the buttons.
  BtnChoiceArrayIsShow = true;
  TrfPopChoice->SetActive(true);
  command_ = StartRoutine(ShowChoice());
}

void AVGManager::SaveOrRestoreStage(int lineIndex) {
  // Inserts just on the first visit. When a branch leads back to this choice, the stage is put
  // back as it was then.
  const auto [place, isNew] = SavaDataDic.try_emplace(lineIndex);
  SavaData& saved = place->second;
  if (isNew) {
    saved.BgId = backgroundId_;
  } else {
    // A blank background is saved as an empty id, while SetBackground knows it as "NONE".
    SetBackground(saved.BgId.empty() ? "NONE" : saved.BgId);
  }
  for (size_t side = 0; side < saved.dolls.size(); ++side) {
    StoryDoll& doll = *Dolls()[side];
    SavaData::Doll& state = saved.dolls[side];
    // Completed first, so the saved or restored colour is not one from the middle of a fade.
    doll.CompleteTweens();
    if (isNew) {
      state = {doll.dollId, doll.IsVisible(), doll.Picture->GetColor()};
      continue;
    }
    doll.SetVisible(state.isShown);
    doll.SetPicture(state.id);
    doll.Picture->SetColor(state.color);
  }
}

Routine AVGManager::ShowChoice() {
  for (const Ref<AvgOptionChoice>& button : AvgOptionChoiceList) {
    if (!button->IsVisible()) continue;
    button->Show();
    co_await Seconds(0.05f);
  }
  // Three visible buttons take 3 x 0.05 + 0.2 = 0.35 seconds before a click counts.
  co_await Seconds(0.2f);
  BtnChoiceArrayIsShow = false;
}

void AVGManager::OnBtnChoiceClick(int talkId) {
  if (BtnChoiceArrayIsShow) return;
  OptionData& option = OptionDataDic.at(talkId);
  option.isRead = true;
  currOptionData = option;
  TrfHisPop->HisItemList.push_back(
      {fmt::format("<color=#ffba00>{} {}</color>", ResMgr::GetCodeTxt("167"), option.Value), ""});
  // A StartIndex of 8 continues at index 7. With -1 the option has no lines of its own and goes
  // straight to FinishTo.
  talkDatasIndex = (option.StartIndex == -1 ? option.FinishTo : option.StartIndex) - 1;
  // Choosing this option unlocks another, which is offered when its choice is next opened.
  if (option.LockOption != 0) OptionDataDic.at(option.LockOption).isShow = true;
  // Must close before NextCommand, which does nothing while the choice is open.
  TrfPopChoice->SetActive(false);
  NextCommand();
}

void AVGManager::StopCommands() {
  command_.Stop();
  // Needs currTalkData for the movie's id, so callers must reset that line afterwards.
  StopMovie();
  Blur_Movie->SwitchOff();
  for (StoryDoll* doll : Dolls()) doll->KillTweens();
  for (const Tween& tween : {FataToTweener, SharkTweener, HaveBgMaskTweener, NotHaveBgMaskTweener, MaskTweener}) {
    tween.Kill();
  }
  IsFinish = true;
}

void AVGManager::OnBtnSkipClick(bool actionCallBack) {
  // Comes before the playing check, so the callback can still be dropped during the fade-out.
  if (!actionCallBack) FinishCallBack = nullptr;
  // A second call during the fade-out ends here, and the clean-up runs once for each story.
  if (!std::exchange(isPlaying_, false)) return;
  backKey_.GiveBack();
  StopCommands();
  currOptionData.reset();
  currTalkData.reset();
  SavaDataDic.clear();
  TrfPopChoice->SetActive(false);
  TrfHisPop->SetVisible(false);
  TrfHisPop->HisItemList.clear();
  ClearAsidePage();
  BtnSkip->SetVisible(false);
  rootFade_.Kill();
  rootFade_ = Tween::Fade(CGRoot, 0, 0.3f).OnComplete(this, [this] {
    AudioManager::LoadOtherAcb_PreviousType(true);
    TrfRoot->SetActive(false);
    ImageBg->SetSprite(std::shared_ptr<Sprite>());
    backgroundId_.clear();
    for (StoryDoll* doll : Dolls()) doll->Reset();
    // The root is already inactive and FinishCallBack empty, so the callback can start the next
    // story directly. It gets its own copy of the id, because LoadAVG overwrites avgId.
    if (const Finished finish = std::exchange(FinishCallBack, nullptr)) finish(std::string(avgId));
  });
}

REGISTER_COMPONENT(AVGManager);

}  // namespace velkars
