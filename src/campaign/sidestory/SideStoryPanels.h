/*
 * Declares the two panels of the side-story scene: one to choose a chapter and an episode, one to
 * show that episode's stages. They share the choice through ActiveStage() and hold no reference to
 * each other.
 */
#pragma once

#include <string>
#include <vector>

#include "campaign/map/MapPanel.h"

namespace velkars {

class ArchiveBinder;
class Button;
struct Episode;
class Image;
class MovieView;
class MultipleRoot;
class ScrollView;
struct StoryContent;
class Text;

// The chapters that are open now, and the episodes of the chosen one.
class SideStoryMainPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  void LoadChapter(const std::string& chapterId);
  void ShowBackground();
  void PlayMovie(ArchiveBinder* archive);
  void ShowEpisodes();
  void OpenEpisode(const Episode& episode);
  void OnBtnQuest();
  void OnBtnStore();

  Ref<Node> ChapterRoot, ChapterGrp, EffectRoot, CardRoot, ItemRoot, StoreRoot, TimeRoot, EmptyNote;
  Ref<Image> ImgBG, ImgItemIcon;
  Ref<MovieView> Movie;
  Ref<Text> TxtItemCount, TxtEndTime;
  Ref<MultipleRoot> MultRoot;
  // Not owned, and null while no chapter is shown.
  const StoryContent* ChapterData = nullptr;
  // Also set again on leaving for the quests or the store.
  bool firstload = true;
};

// One episode's stages, with the switches for difficulty and episode.
class SideStoryDetailPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  void LoadEpisodeData(const Episode& episode);
  void ShowStages();
  void ShowSwitches();
  void ShowEpisodeStrip();
  void OfferNewEpisode();
  void OnLevel(int level);

  Ref<Node> CardRoot, ArrRoot, EpisodeRoot, EpisodeArrows;
  Ref<ScrollView> SRect, EpisodeScroll;
  Ref<Image> ImgEvent;
  Ref<Text> TxtEpisode, TxtClear;
  // In order of level, with level 1 at index 0.
  std::vector<Ref<Button>> Switches;
  Ref<MultipleRoot> MultRoot;
  // Not owned. LoadEpisodeData sets it, and the Show methods and OnLevel dereference it without a
  // test.
  const Episode* EpisodeData = nullptr;
};

}  // namespace velkars
