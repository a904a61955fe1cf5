#pragma once

#include <string>
#include <string_view>

// Encodings, digests and ciphers. Malformed input throws Error.
namespace velkars::Crypto {

std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);  // White space is skipped.
std::string HexEncode(std::string_view bytes);    // Lower case.
std::string HexDecode(std::string_view text);

// Digests as lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Md5OfFile(const std::string& path);  // Streams the file.
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HashPassword(std::string_view password, std::string_view salt, int rounds);  // PBKDF2-HMAC-SHA256.
std::string RandomBytes(size_t count);  // From the system, for secrets.

// DES in CBC mode with PKCS #7 padding; key and vector have 8 bytes each.
std::string DesEncrypt(std::string_view bytes, std::string_view key, std::string_view vector);
std::string DesDecrypt(std::string_view bytes, std::string_view key, std::string_view vector);

// Keys in PEM; a signature is 64 bytes. An unreadable key throws when signing and answers false when verifying.
std::string SignEd25519(std::string_view privateKeyPem, std::string_view bytes);
bool VerifyEd25519(std::string_view publicKeyPem, std::string_view bytes, std::string_view signature);

// PKCS #1 v1.5, as made by `openssl dgst -sha256 -sign`. An unreadable key answers false.
bool VerifyRsaSha256(std::string_view publicKeyPem, std::string_view bytes, std::string_view signature);

}  // namespace velkars::Crypto
