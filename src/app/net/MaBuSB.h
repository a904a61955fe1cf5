#pragma once

#include <string>
#include <string_view>

namespace velkars {

// The request cipher and its companions. Keys are the settings "requestKey" and "requestIv"; failures throw.
class MaBuSB {
 public:
  static std::string strEncryptDES(std::string_view text);
  // Deciphers the hot-fix file, the name notwithstanding.
  static std::string DESEncrypt(std::string_view bytes);
  static std::string byteToHexStr(std::string_view bytes);
  static std::string strToToHexByte(std::string_view text);
  static std::string Sha1(std::string_view text);
};

// Digests as upper-case hexadecimal, and Base64.
class EncodeTools {
 public:
  static std::string ChangeToMD5(std::string_view text);
  static std::string ChangeToMD5_16(std::string_view text);
  // Throws for an unknown encoding name.
  static std::string EncodeBase64(const std::string& encodingName, std::string_view text);
};

}  // namespace velkars
