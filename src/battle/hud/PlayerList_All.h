#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Piece;
class PlayerList_Card_A;

// Every own unit's card in order of reaction, and the button that starts the round.
class PlayerList_All : public Component {
 public:
  struct RowItem {
    Ref<Node> node;
    // None for a title.
    Ref<PlayerList_Card_A> card;
    bool isSkyTitle = false;
    float x = 0;
  };

  void initialization();
  void ShowList();
  void OpenList();
  void CloseList();
  void SetInteractable(bool setValue, bool isAnim);
  void ChangeStartButtonImage();
  void UpdateListStatus();
  // The next unit that needs an order, never `curPiece` itself.
  Ref<Piece> GetNextPiece(const Piece* curPiece) const;
  bool CheckPieceUseSkill() const;
  bool interactable() const;
  const std::vector<RowItem>& SetList() const { return MySetList; }

 private:
  void Bind(Binder& bind) override;
  void CheckList();
  Tween Reveal(bool shown, float bracketsAt = 0);
  void ShowStartButton(bool isAnim, float delay);
  void OnStartButton();

  Ref<Node> CardListRoot, StartRoot;
  // The left bracket, the right one and the decoration.
  std::vector<Ref<Node>> SceneEffect;
  std::vector<Ref<PlayerList_Card_A>> CharCard;
  // The sky's, then the ground's.
  std::vector<Ref<Node>> TitleImage;
  Ref<Button> StartButton;
  Ref<CanvasGroup> MyCanvas;
  float Spacing = 7;
  float InputX = 0;
  Vec2 StartPost_StartButton{0, 0};
  std::vector<RowItem> MySetList;
  Tween AnimSequence_Show, AnimSequence_Change;
};

}  // namespace velkars
