#pragma once

#include <optional>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "model/roguelike/OutDollInfo.h"

namespace velkars {

class CanvasGroup;
class SkeletonView;
struct SkeletonData;
class Image;
class RoguelikeOutCharInfo;
class Roguelike_CharacterInfo_SkillInfo;
class Text;
struct Skill;

class RoguelikeOutCharInfo_JobCard : public Component {
 public:
  void SetJobCard(int jobid);
  void SelectCard(int jobid);
  void ClickButton();

  void Bind(Binder& bind) override;

  int MyJob = 0;
  std::function<void(int)> Chosen;

 private:
  Ref<Image> JobIcon, CardBG, SelectEffect;
  Ref<Text> JobName;
  std::vector<std::shared_ptr<struct Sprite>> UseSprite;
  Tween Anim_Select;
};

// What a doll is in the roguelike mode before a run: picture, arms, squad, today's mark, jobs and their skills.
class RoguelikeOutCharInfo : public UIPanel {
 public:
  void Init();
  // With a return action it stands over the run and its back key runs InMapClose; else the lobby's panel stack has it.
  void OpenView(const std::string& charid, std::function<void()> Before);
  void ChangeJob(int JobID);
  void SelectJob(int JobID);
  void OnPanelClose() override;
  void InMapClose();
  void Change_ShowDollImage(bool ShowClose);
  void Close_ShowDollImage() { Change_ShowDollImage(false); }
  void ShowDollImage() { Change_ShowDollImage(true); }

  void Bind(Binder& bind) override;

  const OutDollInfo* ShowChar = nullptr;

 private:
  void OnSkeleton(std::shared_ptr<SkeletonData> data);

  Ref<Image> DollImage, DollImage_Show, DollType, DollWeight, BackGround, ShowDollImage_BG;
  Ref<Text> DollName, DollCV, Text_TeamCount, TitleName;
  Ref<Node> UpTip, ShowDollImageBlock, DollRoot, JobRoot, TitleRoot;
  Ref<CanvasGroup> Group_C, Group_R, Group_L;
  std::vector<std::shared_ptr<struct Sprite>> UseDollType;
  Ref<Roguelike_CharacterInfo_SkillInfo> MySkillInfo;
  Ref<SkeletonView> DollSpine;  // The doll's figure, marching.
  std::vector<Ref<RoguelikeOutCharInfo_JobCard>> CardList;
  std::vector<std::unique_ptr<OutDollInfo>> RogueDollDic;
  std::function<void()> CB;
  Tween Anim_UpTip, Anim_OpenView, Anim_ShowDollImage;
  bool barWasShown_ = false;
  std::optional<Vec2> restR_, restL_, restDoll_;  // Where the side columns and the picture settle.
  BackKeyHold key_{this}, pictureKey_{this};
};

}  // namespace velkars
