/*
 * Enciphers request text to hexadecimal, deciphers bytes, and makes digests and Base64. The key
 * and the initialisation vector are read from the app settings on every call, and nothing is
 * cached here. Hexadecimal and digests come out in upper case, which matters when they are
 * compared.
 */
#include "app/net/MaBuSB.h"

#include <iconv.h>

#include "engine/core/Crypto.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/device/AppSettings.h"

namespace velkars {
namespace {

// DES takes a key of eight bytes, so just the first eight of the setting count.
std::string RequestKey() { return AppSettings::Require("requestKey").substr(0, 8); }

}  // namespace

std::string MaBuSB::strEncryptDES(std::string_view text) {
  return byteToHexStr(Crypto::DesEncrypt(text, RequestKey(), strToToHexByte(AppSettings::Require("requestIv"))));
}

// Takes raw bytes, not hexadecimal, and uses the key as the vector too, so it does not undo
// strEncryptDES.
std::string MaBuSB::DESEncrypt(std::string_view bytes) { return Crypto::DesDecrypt(bytes, RequestKey(), RequestKey()); }

std::string MaBuSB::byteToHexStr(std::string_view bytes) { return ToUpper(Crypto::HexEncode(bytes)); }

std::string MaBuSB::strToToHexByte(std::string_view text) { return Crypto::HexDecode(RemoveChars(text, " ")); }

std::string MaBuSB::Sha1(std::string_view text) { return ToUpper(Crypto::Sha1(text)); }

std::string EncodeTools::ChangeToMD5(std::string_view text) { return ToUpper(Crypto::Md5(text)); }

// Keeps the middle 16 of the 32 digits.
std::string EncodeTools::ChangeToMD5_16(std::string_view text) { return ChangeToMD5(text).substr(8, 16); }

std::string EncodeTools::EncodeBase64(const std::string& encodingName, std::string_view text) {
  // Plain "UTF-16" would begin with a byte-order mark, which is no part of the text.
  const std::string name = ToUpper(encodingName) == "UTF-16" ? "UTF-16LE" : encodingName;
  const iconv_t converter = iconv_open(name.c_str(), "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) Fail("Unknown encoding {}", encodingName);
  std::string input(text), output(text.size() * 8 + 8, '\0');
  char *from = input.data(), *to = output.data();
  size_t unread = input.size(), room = output.size();
  iconv(converter, &from, &unread, &to, &room);
  iconv_close(converter);
  // What iconv left unused is in room: "AB" to UTF-16LE gets 24 bytes, fills 4, leaves 20, and is
  // cut to 4.
  output.resize(output.size() - room);
  return unread == 0 ? Crypto::Base64Encode(output) : input;
}

}  // namespace velkars
