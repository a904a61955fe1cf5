/*
 * Packs and unpacks gzip data through zlib and reads zip archives through libzip. The gzip calls
 * prepare a stream and give it to Pump, the one loop that drives zlib, checks its status and
 * enforces the size limit; Pumped gathers the pieces into one string. ZipArchive keeps the
 * library's handle in State, next to the bytes it may be reading from, and turns failures to open
 * or read into Error.
 */
#include "engine/core/Compression.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <array>

#include "engine/core/Error.h"

namespace velkars {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer in place of
// its own.
constexpr int kGzipWindow = 16 + MAX_WBITS;

// Runs an initialised stream over `bytes`, handing on its output a buffer at a time, and ends it.
void Pump(z_stream& stream, std::string_view bytes, int (*step)(z_stream*, int), int (*end)(z_stream*),
          const std::function<void(std::string_view)>& take) {
  // Ends the stream on every way out, also when Fail or `take` throws.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, end);
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  size_t total = 0;
  std::array<char, 65536> buffer;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    // The whole input is already in place, so each step may ask zlib to finish; a full buffer then
    // just calls for another round.
    status = step(&stream, Z_FINISH);
    // With room left in the buffer and no end reached, the input has run out early. Failing here
    // also keeps a truncated stream from looping for ever.
    const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
    if (status != Z_STREAM_END && !wantsRoom) Fail("bad gzip stream: {}", stream.msg ? stream.msg : "cut short");
    const size_t made = buffer.size() - stream.avail_out;
    total += made;
    // Tested before the piece is handed on, so `take` gets no bytes past the limit.
    if (total > kMaxInflatedSize) Fail("bad gzip stream: too large");
    if (made > 0) take({buffer.data(), made});
  }
}

std::string Pumped(z_stream& stream, std::string_view bytes, int (*step)(z_stream*, int), int (*end)(z_stream*)) {
  std::string out;
  Pump(stream, bytes, step, end, [&](std::string_view piece) { out.append(piece); });
  return out;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
  return Pumped(stream, bytes, deflate, deflateEnd);
}

std::string Gunzip(std::string_view bytes) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  return Pumped(stream, bytes, inflate, inflateEnd);
}

void GunzipInPieces(std::string_view bytes, const std::function<void(std::string_view)>& take) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  Pump(stream, bytes, inflate, inflateEnd, take);
}

struct ZipArchive::State {
  ~State() {
    // Closes the archive without writing anything back.
    if (archive) zip_discard(archive);
  }

  // An archive opened from memory reads from this buffer for as long as it is open. State sits
  // behind a pointer so that moving a ZipArchive leaves the buffer where it is: a short string is
  // stored inline and would move along.
  std::string bytes;
  zip_t* archive = nullptr;
};

ZipArchive::ZipArchive(std::unique_ptr<State> state) : state_(std::move(state)) {}
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

ZipArchive ZipArchive::OpenFile(const std::string& path) {
  auto state = std::make_unique<State>();
  state->archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  if (!state->archive) Fail("{} is missing or no zip archive", path);
  return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromBytes(std::string bytes) {
  auto state = std::make_unique<State>();
  state->bytes = std::move(bytes);
  // The 0 tells the library not to free the buffer, which stays with State.
  zip_source_t* source = zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, nullptr);
  if (source && !state->bytes.empty()) state->archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (!state->archive) {
    // The archive takes over the source only when it opens, so after a failure the source is still
    // ours to free.
    zip_source_free(source);
    Fail("not a zip archive");
  }
  return ZipArchive(std::move(state));
}

void ZipArchive::SetPassword(const std::string& password) {
  zip_set_default_password(state_->archive, password.c_str());
}

std::vector<std::string> ZipArchive::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t index = 0; index < zip_get_num_entries(state_->archive, 0); ++index) {
    if (const char* name = zip_get_name(state_->archive, index, 0)) names.emplace_back(name);
  }
  return names;
}

bool ZipArchive::Has(const std::string& name) const { return zip_name_locate(state_->archive, name.c_str(), 0) >= 0; }

std::string ZipArchive::Read(const std::string& name) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(state_->archive, name.c_str(), 0), zip_fclose);
  if (!file) Fail("cannot open zip entry {}: {}", name, zip_strerror(state_->archive));
  std::string out;
  std::array<char, 65536> buffer;
  // Reading on to the end makes the library verify the checksum.
  for (zip_int64_t count; (count = zip_fread(file.get(), buffer.data(), buffer.size())) != 0;) {
    // A negative count is a read error, which includes a checksum that does not match at the end.
    if (count < 0 || out.size() > kMaxInflatedSize) Fail("zip entry {} is corrupt", name);
    out.append(buffer.data(), count);
  }
  return out;
}

}  // namespace velkars
