#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/story/StoryLibrary.h"

namespace velkars {

// One option of a choice. Its numbers are talk ids, which count lines from 1.
struct OptionData {
  int Index = 0;
  int LockOption = 0;  // The option that choosing this one reveals.
  int FinishTo = 0;
  std::string Value;
  int StartIndex = -1, EndIndex = -1;
  bool isShow = true;
  bool isRead = false;
};

using StoryOptions = std::map<int, OptionData>;

// A branch that names no line is dropped, and such a FinishTo leads to the line after the choice.
StoryOptions IndexOptions(const std::vector<TalkData>& lines);

}  // namespace velkars
