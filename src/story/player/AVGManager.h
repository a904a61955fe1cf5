/*
 * Declares the story player, whose lines run as routines on a shared stage of pictures, dolls,
 * text and masks. One command runs at a time: command_ holds its handle and IsFinish tells whether
 * it has ended. The position in the story, the chosen branch and the saved stages live beside the
 * scene parts, and are cleared or set anew between stories.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "model/story/StoryLibrary.h"
#include "story/player/StoryOptions.h"

namespace velkars {

class ArchiveBinder;
class AvgOptionChoice;
class Button;
class CanvasGroup;
class Image;
class MovieView;
class StoryBlur;
class StoryDoll;
class StoryHistory;
class Text;

// Plays one story over whatever scene is open. The commands themselves are in StoryCommands.cpp.
class AVGManager : public Component {
 public:
  using Finished = std::function<void(const std::string& eventId)>;

  static inline Ref<AVGManager> Instance;

  // An unknown story calls back at once.
  void LoadAVG(const std::string& eventId, Finished onFinish);
  // True lets FinishCallBack run after the fade-out; false discards it. Both end the story, and it
  // also serves as the normal end.
  void OnBtnSkipClick(bool actionCallBack);
  void OnBtnNextClick();

  // Until its fade-out has ended.
  bool IsShowing() const { return TrfRoot->IsActive(); }

 private:
  // The stage as it was when a choice was first reached.
  struct SavaData {
    // Order matters: SaveOrRestoreStage fills this by position with id, visibility and colour.
    struct Doll {
      std::string id;
      bool isShown = false;
      Color color;
    };
    std::string BgId;
    std::array<Doll, 2> dolls;
  };

  void Bind(Binder& bind) override;
  void OnWake() override;

  void ResetStage();
  void NextCommand();
  void Run(Routine command);
  Routine RunToEnd(Routine command);
  void StartTalk(const TalkData& line);
  // False when the tap is used up.
  bool CheckUpLastDataFinish();
  void SkipBackgroundChange();
  void StopCommands();

  void OpenChoice();
  void SaveOrRestoreStage(int lineIndex);
  Routine ShowChoice();
  // talkId is the option's line number counted from 1, the key in OptionDataDic.
  void OnBtnChoiceClick(int talkId);

  // The commands take their line by value, because a routine outlives the call that started it and
  // currTalkData may change meanwhile.
  Routine ShowBg(TalkData line);
  Routine FadeThrough(std::string pictureId);
  Routine ShowBgEffect(TalkData line);
  Routine PlaySound(TalkData line);
  Routine ShowDoll(TalkData line);
  Routine ShowTalk(TalkData line);
  Routine ShowAsideTalk(TalkData line);
  Routine ShowShake(TalkData line);
  Routine ChangeBgMaskAla(TalkData line);
  void SetBackground(const std::string& pictureId);
  bool IsPairedWithNext(const TalkData& line) const;
  void HighlightSpeaker(const std::string& side);
  void FinishTyping(const std::string& text);
  void CloseTalkBox();
  void ClearAsidePage();
  std::array<StoryDoll*, 2> Dolls() const;

  void OnMovieBound(ArchiveBinder* binder);
  Routine WaitMovieEffect();
  void StopMovie();

  Ref<Node> TrfRoot, TrfTalkBox, TrfAsideBox, TrfTip, TrfAsideTip, TrfPopChoice, TrfMovieRoot;
  Ref<CanvasGroup> CGRoot;
  Ref<Image> ImageBg, ImageMask, ImageHaveBgMask, ImageNotHaveBgMask, ImageDownMask, ImgNameMark;
  Ref<StoryDoll> ImageDollLeft, ImageDollRight;
  Ref<StoryBlur> Blur_Movie;
  Ref<Text> TextName, TextValue;
  std::vector<Ref<Text>> AsideTextList;
  std::vector<Ref<AvgOptionChoice>> AvgOptionChoiceList;
  Ref<Button> BtnSkip, BtnOpenHis;
  Ref<StoryHistory> TrfHisPop;
  Template MovieControllerPre;

  std::string avgId;
  Finished FinishCallBack;
  std::vector<TalkData> talkDatas;
  // Index of the next line to run, not of the current one.
  int talkDatasIndex = 0;
  std::optional<TalkData> currTalkData;
  bool IsFinish = true;
  // True from the request for a movie until it ends, fails or is skipped. Taps on the story are
  // ignored meanwhile.
  bool LoadMovie = false;
  // True while the choice buttons are still coming in and must not react.
  bool BtnChoiceArrayIsShow = false;
  Ref<Node> MovieController;
  StoryOptions OptionDataDic;
  // Keyed by the index of the choice line, and emptied when the story ends.
  std::map<int, SavaData> SavaDataDic;
  // A copy of the option whose branch is running; empty on the main line.
  std::optional<OptionData> currOptionData;
  // The next free slot of AsideTextList. At the list's size the page is full.
  size_t CurrAsideIndex = 0;
  Tween FataToTweener, SharkTweener, HaveBgMaskTweener, NotHaveBgMaskTweener, MaskTweener, AsideTalkTweener,
      AsideTalkScaleTweener;

  // Turns false as soon as the fade-out begins, while IsShowing stays true until it has ended.
  bool isPlaying_ = false;
  // Empty for a blank background.
  std::string backgroundId_;
  RoutineHandle command_;
  Tween rootFade_;
  BackKeyHold backKey_{this};
};

}  // namespace velkars
