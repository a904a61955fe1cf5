#pragma once

#include <string>

#include "sample/server/core/Transport.h"

namespace velkars::standin {

inline constexpr std::string_view kDownloadFolder = "download/";
inline constexpr std::string_view kFileList = "download/android/DownLoadList.txt";

// Answers a GET or HEAD below the download folder, spoilt by the fault if there is one.
WireReply AnswerDownload(const std::string& packDirectory, const WireRequest& request, const std::string& fault);

}  // namespace velkars::standin
