#pragma once

#include "app/scene/SceneRoot.h"

namespace velkars {

class BookShelfView;
class MyRoomView;
class PlayBackView;

// The root of the my-room hub: the room itself, and the bookshelf and the story playback above it.
class MyRoomSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "MyRoomScene";

  void InitializeScene() override;
  // "PlayBackView" takes one value: whether it opens on its music page.
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  // Each is made on first use and kept while its object lives.
  MyRoomView* GetMyRoomView();
  BookShelfView* GetBookShelfView();
  PlayBackView* GetPlayBackView();

  void Bind(Binder& bind) override;

 private:
  // The bookshelf and the playback sit above the blur of the room.
  template <class View>
  View* PopPanel(const char* name);

  Ref<Node> TrfPopCanvasRoot;
};

}  // namespace velkars
