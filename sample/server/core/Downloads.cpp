/*
 * Turns a download path into a WireReply that names a file in the pack directory, then bends it to
 * the requested fault. The path is checked first, so one that leads to no file gets 404 whatever
 * the fault. The range comes before the corruption, which therefore spoils the part that is sent.
 */
#include "sample/server/core/Downloads.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace velkars::standin {
namespace {

// Only the open-ended form "bytes=N-" is honoured; for any other, HTTP allows sending the whole file.
void ApplyRange(WireReply& reply, std::string_view range) {
  if (!range.starts_with("bytes=") || !range.ends_with('-')) return;
  // For "bytes=100-" on a 500-byte file, substr(6, 3) yields 100 and the header reads "bytes
  // 100-499/500".
  const int64_t offset = TryParseLong(range.substr(6, range.size() - 7)).value_or(-1);
  const int64_t size = Files::Size(reply.file);
  if (offset < 0 || offset >= size) {
    reply = {.status = 416};
    return;
  }
  reply.status = 206;
  reply.fileOffset = offset;
  reply.headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", offset, size - 1, size));
}

}  // namespace

WireReply AnswerDownload(const std::string& packDirectory, const WireRequest& request, const std::string& fault) {
  // The list is also asked for with its digest appended.
  const std::string path = request.path.starts_with(kFileList) ? std::string(kFileList) : request.path;
  WireReply reply{.file = Files::Join(packDirectory, path)};
  const bool isInside = path.starts_with(kDownloadFolder) && std::ranges::all_of(Split(path, '/'), Files::IsPlainName);
  if (!isInside || !Files::Exists(reply.file) || Files::IsDirectory(reply.file)) {
    Log::Error("The stand-in server has no file {}", request.path);
    return {.status = 404};
  }
  if (fault.starts_with("status ")) return {.status = ParseInt(fault.substr(7)), .body = "failed"};
  if (fault != "norange") ApplyRange(reply, request.range);
  if (fault == "drop") reply.delivery = WireReply::Delivery::Cut;
  if (fault == "timeout") reply.delivery = WireReply::Delivery::Never;
  if (fault == "corrupt" && !reply.file.empty()) {
    // Moves the bytes from the file into the body, where they can be altered. Flipping one bit of
    // the last byte keeps the length and the headers true, so that just the content differs.
    reply.body = Files::Read(std::exchange(reply.file, "")).substr(reply.fileOffset);
    if (!reply.body.empty()) reply.body.back() ^= 1;
  }
  return reply;
}

}  // namespace velkars::standin
