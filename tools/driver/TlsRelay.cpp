/*
 * Accepts TLS connections on a loopback port that the system picks and passes their decrypted
 * bytes to a plain loopback port, and the answers back encrypted. The constructor makes a key and
 * a self-signed certificate, writes the certificate out as PEM, and starts the accepting thread
 * last. That thread gives each connection a thread of its own, which shakes hands, connects to the
 * plain port and copies until one side ends. The mutex guards the list of open sockets, through
 * which the destructor wakes the threads before it waits for them.
 */
#include "tools/driver/TlsRelay.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace velkars {
namespace {

constexpr long kValidSeconds = 24 * 3600;

// Signed with its own key, so no client trusts it unless told to.
X509* SelfSignedCertificate(EVP_PKEY* key) {
  X509* certificate = X509_new();
  // The field counts from zero, so 2 means X.509 version 3, which extensions require.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  // Clients that check the host match an IP address against this extension, not against the common
  // name.
  X509_EXTENSION* host = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, host, -1);
  X509_EXTENSION_free(host);
  // Ed25519 takes no separate digest, so the digest is null; naming one would make the signing
  // fail.
  if (X509_sign(certificate, key, nullptr) == 0) Fail("The relay's certificate cannot be signed");
  return certificate;
}

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

struct TlsRelay::State {
  int plainPort = 0;
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  // The order matters: certificateFile is built from folder, which has to be initialised before
  // it.
  std::string authority, folder = Files::MakeTemporaryDirectory(), certificateFile = folder + "/certificate.pem";
  std::mutex mutex;
  // Sockets that a relay still uses; shutting them down ends it.
  std::vector<int> open;
  std::vector<std::jthread> relays;
  std::jthread acceptor;

  // Runs until accept fails, as it does once the destructor shuts the listener down.
  void Accept() {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
      const int plain = socket(AF_INET, SOCK_STREAM, 0);
      const std::lock_guard lock(mutex);
      // Listed before the thread starts, so that a relay that ends at once finds its sockets here
      // to remove.
      open.insert(open.end(), {connection, plain});
      relays.emplace_back([this, connection, plain] { Relay(connection, plain); });
    }
  }

  void Relay(int connection, int plain) {
    SSL* tls = SSL_new(context);
    SSL_set_fd(tls, connection);
    const sockaddr_in address = Loopback(plainPort);
    if (SSL_accept(tls) == 1 && connect(plain, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      Pass(tls, connection, plain);
      SSL_shutdown(tls);
    }
    SSL_free(tls);
    // Removing and closing share one lock, or the destructor could shut down a number that the
    // system has already given to another socket.
    const std::lock_guard lock(mutex);
    std::erase_if(open, [&](int socket) { return socket == connection || socket == plain; });
    close(connection);
    close(plain);
  }

  static void Pass(SSL* tls, int connection, int plain) {
    for (char bytes[4096];;) {
      pollfd sides[] = {{connection, POLLIN, 0}, {plain, POLLIN, 0}};
      // Bytes already decrypted do not wake poll: of a 16384-byte record, the first read takes
      // 4096 and leaves 12288 waiting inside the TLS object.
      if (SSL_pending(tls) == 0) poll(sides, 2, -1);
      if (SSL_pending(tls) > 0 || sides[0].revents != 0) {
        const int count = SSL_read(tls, bytes, sizeof bytes);
        if (count <= 0 || send(plain, bytes, count, MSG_NOSIGNAL) != count) return;
      } else {
        const ssize_t count = read(plain, bytes, sizeof bytes);
        if (count <= 0 || SSL_write(tls, bytes, static_cast<int>(count)) != count) return;
      }
    }
  }
};

TlsRelay::TlsRelay(int plainPort) : state_(std::make_unique<State>()) {
  // A client that hangs up must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  State& state = *state_;
  state.plainPort = plainPort;
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  X509* certificate = key ? SelfSignedCertificate(key) : nullptr;
  if (!certificate || SSL_CTX_use_certificate(state.context, certificate) != 1 ||
      SSL_CTX_use_PrivateKey(state.context, key) != 1) {
    Fail("The relay has no certificate");
  }
  FILE* file = std::fopen(state.certificateFile.c_str(), "w");
  if (!file || PEM_write_X509(file, certificate) != 1) Fail("The relay's certificate cannot be written");
  std::fclose(file);
  // The context holds its own references to the certificate and key.
  X509_free(certificate);
  EVP_PKEY_free(key);

  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (bind(state.listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(state.listener, 16) != 0) {
    Fail("The relay cannot listen");
  }
  // Port 0 was bound, so the real port has to be read back.
  getsockname(state.listener, reinterpret_cast<sockaddr*>(&address), &size);
  state.authority = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  state.acceptor = std::jthread([&state] { state.Accept(); });
}

TlsRelay::~TlsRelay() {
  State& state = *state_;
  shutdown(state.listener, SHUT_RDWR);
  // Once the acceptor has ended, nothing adds to the relays or the open sockets.
  state.acceptor.join();
  close(state.listener);
  {
    const std::lock_guard lock(state.mutex);
    for (const int socket : state.open) shutdown(socket, SHUT_RDWR);
  }
  // Joins each relay, outside the lock, since a relay takes the mutex to finish; the context must
  // outlive them.
  state.relays.clear();
  SSL_CTX_free(state.context);
  Files::Remove(state.folder);
}

const std::string& TlsRelay::Authority() const { return state_->authority; }

const std::string& TlsRelay::CertificateFile() const { return state_->certificateFile; }

}  // namespace velkars
