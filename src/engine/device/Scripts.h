#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velkars {

// A script was refused, did not compile or failed while running.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Lua state without access to files, processes or native libraries. Its only way to more code is `require`, which
// runs only signed text: 128 bytes of RSA PKCS #1 v1.5 signature over the SHA-256 of the source, then the source.
class ScriptEnvironment {
 public:
  // Answers a module's signed bytes, or none.
  using Loader = std::function<std::optional<std::string>(const std::string& module)>;
  // Takes its arguments as texts and answers a text or nil.
  using HostFunction = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;

  // The key is the Base64 of a public-key blob.
  explicit ScriptEnvironment(std::string publicKey);
  ~ScriptEnvironment();

  void SetLoader(Loader loader);
  // Offers a global function to scripts.
  void Expose(const std::string& name, HostFunction function);

  // Runs source that is part of the program, such as a `require`. Throws ScriptError.
  void DoString(std::string_view source, const std::string& chunkName);
  // Runs downloaded code, such as a code patch. Throws ScriptError.
  void DoSigned(std::string_view signedBytes, const std::string& chunkName);

  // A global as text; none when it is nil.
  std::optional<std::string> FindGlobal(const std::string& name) const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace velkars
