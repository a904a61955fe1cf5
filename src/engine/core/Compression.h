#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velkars {

// Corrupt input throws Error, as does output beyond this size.
inline constexpr size_t kMaxInflatedSize = size_t{512} << 20;

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view bytes);
// The same text handed on in pieces as it is inflated, so that the whole of it is never held.
void GunzipInPieces(std::string_view bytes, const std::function<void(std::string_view)>& take);

// Reads a zip archive. Not for use by two threads at once.
class ZipArchive {
 public:
  static ZipArchive OpenFile(const std::string& path);
  static ZipArchive FromBytes(std::string bytes);
  ZipArchive(ZipArchive&&) noexcept;
  ZipArchive& operator=(ZipArchive&&) noexcept;
  ~ZipArchive();

  void SetPassword(const std::string& password);
  std::vector<std::string> Names() const;
  bool Has(const std::string& name) const;
  std::string Read(const std::string& name) const;

 private:
  struct State;
  explicit ZipArchive(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace velkars
