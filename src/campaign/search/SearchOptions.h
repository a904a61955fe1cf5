#pragma once

#include "app/Shortcuts.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/campaign/SearchDataProxy.h"

namespace velkars {

inline SearchDataProxy& Searches() { return *Model().SearchData(); }
// Also while it waits to be collected.
inline bool IsSearching() { return Searches().State == SearchDataProxy::kRunning; }
inline const SearchOrder& SearchOption(int id) { return *BaseDataLibrary::Instance().SearchDataDic.at(id); }
// Negative once tickets have been spent.
inline int FreeSearchesLeft(const SearchOrder& option) {
  return option.freeSearch - Searches().GetSearchDetail(option.searchid);
}

}  // namespace velkars
