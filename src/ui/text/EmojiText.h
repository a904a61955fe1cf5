#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace velkars {

struct Sprite;

// A text that draws a picture for every code of an emoji table, such as "[smile]": the code's two placeholder
// glyphs give way to one picture quad of the text's own layout.
class EmojiText : public Text {
 public:
  struct Placed {
    Rect rect;  // In the text's space.
    Rect uv;    // In the atlas.
  };
  // A code's square in the atlas, in its texture coordinates, inset by a 64th of its side.
  using Table = std::map<std::string, Rect, std::less<>>;

  // Reads a table: a header line, then lines of tab-separated columns, of which 1 is the code and 3, 4 and 5 the
  // square's x, y and side. Empty and short lines are passed over.
  static Table ReadTable(std::string_view text);

  const std::vector<Placed>& Emoji();

 protected:
  // The table and the atlas; the built-in "emoji" ones unless a kind of text has its own.
  virtual const Table& Codes() const;
  virtual std::shared_ptr<Sprite> Atlas() const;

 private:
  std::string DisplayText() const override;
  void OnLayoutBuilt(TextLayout& layout) override;

  std::vector<Placed> emoji_;
};

}  // namespace velkars
