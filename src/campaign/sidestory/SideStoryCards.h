#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
struct CampaignCombatEvent;
struct Episode;
class Image;
class RewardPager;
struct Sprite;
struct StoryContent;
class Text;

// A picture that is not found leaves the image as it was.
void ShowStoryArt(const Ref<Image>& image, const std::string& name);
// False, with a toast, outside the chapter's period.
bool PassesStoryPeriod(const StoryContent& chapter);

// A chapter of the main panel's strip.
class StoryCard : public Component {
 public:
  void SetData(const std::string& chapterId);
  void SetSelect(bool isSelected);
  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;

 private:
  Ref<Image> ImgIcon, ImgIconText;
  Ref<Node> SelectIcon;
};

// An episode, on the main panel or in the detail panel's strip.
class EpisodeCard : public Component {
 public:
  void SetData(const Episode& episode, bool isSelected = false);
  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;

 private:
  Ref<Image> ImgEpisode;
  Ref<Text> TxtName;
  Ref<Node> LockRoot, SelectRoot;
};

// A side-story stage with its drops.
class StoryEventCard : public Component {
 public:
  void SetData(const CampaignCombatEvent& stage, const StoryContent& chapter);
  void Bind(Binder& bind) override;

 private:
  void OnBtnCard();

  Ref<Image> ImgBG, ImgLeader, ImgCake, ImgRank;
  Ref<Text> TxtEvent, TxtDesc;
  Ref<Button> BtnCard;
  Ref<Node> LockRoot;
  Ref<RewardPager> Pager;
  std::vector<std::shared_ptr<Sprite>> RankSprites;
  const CampaignCombatEvent* EventData = nullptr;
  const StoryContent* sc = nullptr;
};

}  // namespace velkars
