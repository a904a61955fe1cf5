/*
 * Wraps OpenSSL for encodings, digests, password hashing, DES and signatures. Owning ties each
 * library object to its release function, so that the many early throws and returns leak nothing,
 * and In, Out and ByteLength adapt strings to the library's pointer and length types. Digests are
 * computed as raw bytes and leave as hexadecimal text, whereas ciphers, signatures and random
 * bytes stay raw. Functions that produce data throw on failure; the two that verify answer false
 * instead.
 */
#include "engine/core/Crypto.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/core/Error.h"

namespace velkars::Crypto {
namespace {

// The release function's result type is a parameter because some of them return int and others
// void. A null object may be wrapped: unique_ptr does not call the release function for it.
template <class Type, class Result>
auto Owning(Type* object, Result (*release)(Type*)) {
  return std::unique_ptr<Type, Result (*)(Type*)>(object, release);
}

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
// Many of the library's calls count in int, so what passes through here must stay below 2 GiB.
int ByteLength(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// The buffer's size follows the kind of digest: MD5 makes 16 bytes, returned as 32 hexadecimal
// digits.
std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) Fail("the digest is unavailable");
  return HexEncode(digest);
}

enum class Direction { Decrypt, Encrypt };

std::string Des(std::string_view bytes, std::string_view key, std::string_view vector, Direction direction) {
  // The library takes both as bare pointers and reads a fixed number of bytes, so a shorter one
  // would be read past its end.
  if (key.size() != 8 || vector.size() != 8) Fail("the cipher needs a key and a vector of 8 bytes each");
  // Triple DES with three equal keys is single DES, and needs no legacy provider.
  const std::string tripled = fmt::format("{0}{0}{0}", key);
  const auto context = Owning(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes, so 16 spare bytes are enough: 12 bytes encrypt to 16, and 16 bytes
  // encrypt to 24.
  std::string out(bytes.size() + 16, '\0');
  int body = 0, tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, In(tripled), In(vector),
                         direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(out), &body, In(bytes), ByteLength(bytes)) ||
      !EVP_CipherFinal_ex(context.get(), Out(out) + body, &tail)) {
    Fail("the cipher failed");
  }
  // The update wrote `body` bytes and the final step `tail` more behind them. When decrypting, the
  // padding is already taken off, so the result is shorter than the input.
  out.resize(body + tail);
  return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Three bytes become four characters, and the library also writes a closing NUL, hence the extra
  // one. Five bytes take (5 + 2) / 3 * 4 = 8 characters in a buffer of 9, and the resize drops the
  // NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), ByteLength(bytes)));
  return text;
}

std::string Base64Decode(std::string_view text) {
  const auto context = Owning(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
  // Four characters decode to at most three bytes, so a buffer as long as the text is large
  // enough. The final step fails when the characters do not fill up their last group of four.
  std::string bytes(text.size(), '\0');
  int body = 0, tail = 0;
  EVP_DecodeInit(context.get());
  // The library would take "-" as the end of the text.
  if (text.find('-') != text.npos ||
      EVP_DecodeUpdate(context.get(), Out(bytes), &body, In(text), ByteLength(text)) < 0 ||
      EVP_DecodeFinal(context.get(), Out(bytes) + body, &tail) < 0) {
    Fail("bad Base64 text");
  }
  bytes.resize(body + tail);
  return bytes;
}

std::string HexEncode(std::string_view bytes) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The byte has to be unsigned, or the shift could give a negative index. 0xAF gives 10 and 15,
  // written "af".
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string HexDecode(std::string_view text) {
  if (text.size() % 2 != 0) Fail("bad hexadecimal text");
  std::string bytes(text.size() / 2, '\0');
  for (size_t index = 0; index < bytes.size(); ++index) {
    const char* pair = text.data() + index * 2;
    // Both characters must be consumed: "4g" stops after the 4 and fails. Upper-case digits are
    // accepted as well.
    if (std::from_chars(pair, pair + 2, Out(bytes)[index], 16).ptr != pair + 2) Fail("bad hexadecimal text");
  }
  return bytes;
}

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha1(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string Md5OfFile(const std::string& path) {
  const auto file = Owning(std::fopen(path.c_str(), "rb"), std::fclose);
  const auto context = Owning(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!file || !EVP_DigestInit(context.get(), EVP_md5())) Fail("cannot read {}", path);
  std::array<char, 65536> buffer;
  // fread answers 0 at the end of the file and on an error alike; ferror below tells them apart,
  // so a file read in part gives no digest.
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    EVP_DigestUpdate(context.get(), buffer.data(), count);
  }
  std::string digest(16, '\0');
  if (std::ferror(file.get()) || !EVP_DigestFinal(context.get(), Out(digest), nullptr)) Fail("cannot read {}", path);
  return HexEncode(digest);
}

// The 32 derived bytes come back as 64 hexadecimal digits, without the salt or the rounds. A
// caller has to keep both, since checking a password means deriving the hash again with the same
// values.
std::string HashPassword(std::string_view password, std::string_view salt, int rounds) {
  if (rounds < 1) Fail("a password hash takes at least one round, not {}", rounds);
  std::string hash(32, '\0');
  if (!PKCS5_PBKDF2_HMAC(password.data(), ByteLength(password), In(salt), ByteLength(salt), rounds, EVP_sha256(),
                         ByteLength(hash), Out(hash))) {
    Fail("the password hash failed");
  }
  return HexEncode(hash);
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // A failure throws, because the buffer would otherwise go out with its initial zeros.
  if (RAND_bytes(Out(bytes), ByteLength(bytes)) != 1) Fail("the system has no entropy");
  return bytes;
}

std::string DesEncrypt(std::string_view bytes, std::string_view key, std::string_view vector) {
  return Des(bytes, key, vector, Direction::Encrypt);
}
std::string DesDecrypt(std::string_view bytes, std::string_view key, std::string_view vector) {
  return Des(bytes, key, vector, Direction::Decrypt);
}

// Ed25519 takes the whole message in one call and does its own hashing, which is why no digest is
// named at initialisation. The first EVP_DigestSign has no output buffer and just reports the
// signature's length; the second one signs.
std::string SignEd25519(std::string_view privateKeyPem, std::string_view bytes) {
  // The BIO reads the caller's text in place without copying it, so the view has to stay valid
  // until the key is parsed.
  const auto source = Owning(BIO_new_mem_buf(privateKeyPem.data(), ByteLength(privateKeyPem)), BIO_free);
  const auto key =
      Owning(source ? PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
  const auto context = Owning(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  size_t length = 0;
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519 ||
      EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &length, In(bytes), bytes.size()) != 1) {
    Fail("the signing key is not an Ed25519 key");
  }
  std::string signature(length, '\0');
  if (EVP_DigestSign(context.get(), Out(signature), &length, In(bytes), bytes.size()) != 1) Fail("signing failed");
  return signature;
}

bool VerifyEd25519(std::string_view publicKeyPem, std::string_view bytes, std::string_view signature) {
  const auto source = Owning(BIO_new_mem_buf(publicKeyPem.data(), ByteLength(publicKeyPem)), BIO_free);
  if (!source) return false;
  const auto key = Owning(PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  const auto context = Owning(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // The key's type is tested first, since the calls below would take a key of another kind and use
  // that kind's algorithm. A signature that is malformed or does not match gives false, like a key
  // that cannot be read.
  return key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519 &&
         EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(bytes), bytes.size()) == 1;
}

bool VerifyRsaSha256(std::string_view publicKeyPem, std::string_view bytes, std::string_view signature) {
  const auto source = Owning(BIO_new_mem_buf(publicKeyPem.data(), ByteLength(publicKeyPem)), BIO_free);
  if (!source) return false;
  const auto key = Owning(PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  const auto context = Owning(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // SHA-256 is named here, unlike for Ed25519, because RSA signs a digest of the message. The
  // padding is left at the library's default for RSA keys, PKCS #1 v1.5.
  return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(bytes), bytes.size()) == 1;
}

}  // namespace velkars::Crypto
