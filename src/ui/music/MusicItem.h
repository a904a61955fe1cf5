#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "model/archive/Music.h"

namespace velkars {

class Image;
class Text;

// One track in a music list. The archive's player and the dorm's room music both list their tracks with it; a row
// of a list that plays differently overrides the two virtual operations.
class MusicItem : public Component {
 public:
  enum State { kNormal = 0, kChosen = 1, kPlaying = 2 };

  // Track 7 shows "007".
  static std::string Number(int index);

  void SetData(const MusicData& track);
  virtual void SetState(int state);
  // Tells whoever listed the row.
  virtual void OnItemClick();

  const MusicData& data() const { return data_; }
  int state() const { return state_; }

  void Bind(Binder& bind) override;

  // Set by the list that made the row.
  Callback<MusicItem&> Chosen;

 protected:
  Ref<Image> ImageChoiceState, ImageCd, ImageBar, ImageState, ImageSelected;
  Ref<Text> TextIndex, TextName;
  Ref<Node> TrfArrow;
  // Markers of the three states, then the selection and state images of a still and of a playing row.
  std::vector<SpritePtr> SpriteArray;

 private:
  MusicData data_;
  int state_ = kNormal;
};

}  // namespace velkars
