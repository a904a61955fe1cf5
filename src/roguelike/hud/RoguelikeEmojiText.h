#pragma once

#include "ui/text/EmojiText.h"

namespace velkars {

// The run's texts with inline icons: the run's own table and sheet while a run map has them, else the built-in ones.
class EmojiText_Roguelike : public EmojiText {
 protected:
  const Table& Codes() const override;
  std::shared_ptr<Sprite> Atlas() const override;
};

}  // namespace velkars
