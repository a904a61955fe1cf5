#pragma once

#include <memory>
#include <string>

namespace velkars {

// Offers a self-signed certificate for 127.0.0.1 on a port of loopback, and relays the bytes of each connection to a
// plain port there, until either side ends; then the TLS side hears a close_notify.
class TlsRelay {
 public:
  explicit TlsRelay(int plainPort);
  ~TlsRelay();
  TlsRelay(const TlsRelay&) = delete;
  TlsRelay& operator=(const TlsRelay&) = delete;

  // "127.0.0.1:PORT".
  const std::string& Authority() const;
  // The certificate in PEM, for a client that is to trust it.
  const std::string& CertificateFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velkars
