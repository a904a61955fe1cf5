/*
 * Turns a talk's choice lines into options keyed by line number. A single pass settles each
 * option's branch, the line it leads to and whether it shows at once, and links a hidden option to
 * its owner.
 */
#include "story/player/StoryOptions.h"

#include <charconv>

#include "story/player/StoryText.h"

namespace velkars {
namespace {

int LeadingNumber(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

StoryOptions IndexOptions(const std::vector<TalkData>& lines) {
  StoryOptions options;
  const int count = std::ssize(lines);
  const auto isLine = [count](int talkId) { return talkId >= 1 && talkId <= count; };
  for (int index = 0; index < count; ++index) {
    const TalkData& line = lines[index];
    if (KindOf(line) != ShowType::Choice) continue;
    OptionData option{.Index = index + 1, .FinishTo = LeadingNumber(line.FinishTo), .Value = line.Option};
    if (!isLine(option.FinishTo) && option.FinishTo != count + 1) {
      option.FinishTo = option.Index;
      while (isLine(option.FinishTo) && KindOf(lines[option.FinishTo - 1]) == ShowType::Choice) ++option.FinishTo;
    }
    const int first = LeadingNumber(line.Relation);
    // "4_6" gives 4 and 6. Without an underscore, npos + 1 wraps to 0, so "4" gives 4 twice.
    const int last = LeadingNumber(line.Relation.substr(line.Relation.rfind('_') + 1));
    if (isLine(first) && isLine(last)) {
      option.StartIndex = first;
      option.EndIndex = last;
    }
    option.isShow = line.Belong.empty();
    // An empty Belong reads as 0, which is never a key.
    if (const auto owner = options.find(LeadingNumber(line.Belong)); owner != options.end()) {
      owner->second.LockOption = option.Index;
    }
    options[option.Index] = option;
  }
  return options;
}

}  // namespace velkars
