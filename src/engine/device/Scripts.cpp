/*
 * Runs Lua source in a state that has only the libraries listed below, and lets the program offer
 * its own functions to it. The constructor must expose verifiedSource before it runs kSandbox,
 * because that chunk moves load and verifiedSource into locals and clears the globals. From then
 * on a script's require goes through CallHost and TryHost to the loader and the signature check,
 * and only then is the text compiled. Failures change form at two borders: TryHost turns
 * exceptions into Lua errors, and DoString turns Lua errors into ScriptError.
 */
#include "engine/device/Scripts.h"

#include <openssl/pem.h>

#include <deque>
#include <lua.hpp>

#include "engine/core/Crypto.h"

namespace velkars {
namespace {

// The signature length of a 1024-bit RSA key. It also marks where the source begins, so a key of
// another size does not fit this layout.
constexpr size_t kSignatureBytes = 128;
// Scripts run on the main thread, so one that never ends is cut off.
constexpr int kInstructionLimit = 200'000'000;

// The base library still brings load, loadfile and dofile with it, so kSandbox has to run before
// any other script does.
constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                   {LUA_TABLIBNAME, luaopen_table},
                                   {LUA_STRLIBNAME, luaopen_string},
                                   {LUA_MATHLIBNAME, luaopen_math},
                                   {LUA_UTF8LIBNAME, luaopen_utf8}};

// Keeps `load` and the source of verified text to itself.
constexpr char kSandbox[] = R"lua(
  local load, verifiedSource, loaded = load, verifiedSource, {}
  _G.load, _G.verifiedSource, dofile, loadfile, string.dump = nil
  function require(name)
    if loaded[name] == nil then
      local result = assert(load(verifiedSource(name), "=" .. name, "t"))(name)
      loaded[name] = result == nil or result
    end
    return loaded[name]
  end
)lua";

std::string PemOfKeyBlob(const std::string& base64) {
  std::string blob;
  try {
    blob = Crypto::Base64Decode(base64);
  } catch (const std::exception&) {
    throw ScriptError("the public key is not Base64");
  }
  // b2i_PublicKey moves the pointer it is given, so it gets a variable of its own.
  const auto* bytes = reinterpret_cast<const unsigned char*>(blob.data());
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(b2i_PublicKey(&bytes, std::ssize(blob)), EVP_PKEY_free);
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  if (!key || !PEM_write_bio_PUBKEY(memory.get(), key.get())) throw ScriptError("the public key cannot be read");
  char* text = nullptr;
  // The text stays inside the BIO and has no terminating zero, so it is copied by length before
  // the BIO is freed.
  const size_t length = BIO_get_mem_data(memory.get(), &text);
  return {text, length};
}

void OnLimitReached(lua_State* lua, lua_Debug*) {
  // From now on every instruction fails, so that a pcall cannot carry on.
  lua_sethook(lua, OnLimitReached, LUA_MASKCOUNT, 1);
  luaL_error(lua, "the script ran too long");
}

// Nil gives no text. Booleans need a case of their own because lua_tolstring answers null for
// them; other values without a text form, such as tables, give their type name.
std::optional<std::string> TextAt(lua_State* lua, int index) {
  if (lua_isnil(lua, index)) return std::nullopt;
  if (lua_isboolean(lua, index)) return lua_toboolean(lua, index) ? "true" : "false";
  size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return text ? std::string(text, length) : luaL_typename(lua, index);
}

// Leaves the result or the error on the stack. Apart from CallHost because a Lua error skips destructors.
bool TryHost(lua_State* lua) {
  try {
    std::vector<std::string> arguments;
    // A nil argument arrives as an empty text, so a host function cannot tell the two apart.
    for (int index = 1; index <= lua_gettop(lua); ++index) arguments.push_back(TextAt(lua, index).value_or(""));
    const auto& function = *static_cast<ScriptEnvironment::HostFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
    if (const auto result = function(arguments)) {
      lua_pushlstring(lua, result->data(), result->size());
    } else {
      lua_pushnil(lua);
    }
    return true;
  } catch (const std::exception& error) {
    lua_pushstring(lua, error.what());
    return false;
  }
}

int CallHost(lua_State* lua) { return TryHost(lua) ? 1 : lua_error(lua); }

}  // namespace

class ScriptEnvironment::State {
 public:
  // Splits 300 bytes into 128 of signature and 172 of source. The result is a view into the
  // caller's bytes and lives no longer than they do. The key is decoded here and not in the
  // constructor, so a bad one shows only when a script is verified.
  std::string_view Verified(std::string_view signedBytes, const std::string& name) const {
    if (signedBytes.size() < kSignatureBytes ||
        !Crypto::VerifyRsaSha256(PemOfKeyBlob(publicKey), signedBytes.substr(kSignatureBytes),
                                 signedBytes.substr(0, kSignatureBytes))) {
      throw ScriptError("the signature of '" + name + "' does not verify");
    }
    return signedBytes.substr(kSignatureBytes);
  }

  std::string publicKey;
  Loader loader;
  // A deque, because the Lua closures hold plain pointers to these functions and emplace_back must
  // not move the earlier ones.
  std::deque<HostFunction> functions;
  // Declared last and so destroyed first: the state closes while the functions its closures point
  // to still exist.
  std::unique_ptr<lua_State, decltype(&lua_close)> lua{luaL_newstate(), &lua_close};
};

ScriptEnvironment::ScriptEnvironment(std::string publicKey) : state_(std::make_unique<State>()) {
  state_->publicKey = std::move(publicKey);
  for (const luaL_Reg& library : kLibraries) {
    // This sets the global and also leaves the library on the stack, hence the pop.
    luaL_requiref(state_->lua.get(), library.name, library.func, 1);
    lua_pop(state_->lua.get(), 1);
  }
  Expose("verifiedSource", [this](const std::vector<std::string>& arguments) {
    const std::string& module = arguments.at(0);
    // The loader is looked up at each call, so SetLoader may come after construction. Without one,
    // every module counts as not found.
    const auto bytes = state_->loader ? state_->loader(module) : std::nullopt;
    if (!bytes) throw ScriptError("module '" + module + "' not found");
    // Copied, because the view points into the local bytes.
    return std::string(state_->Verified(*bytes, module));
  });
  // In the sandbox a module that returns nil is remembered as true, and one that returns false as
  // false, so neither runs again at the next require.
  DoString(kSandbox, "sandbox");
}

ScriptEnvironment::~ScriptEnvironment() = default;

void ScriptEnvironment::SetLoader(Loader loader) { state_->loader = std::move(loader); }

void ScriptEnvironment::Expose(const std::string& name, HostFunction function) {
  lua_State* lua = state_->lua.get();
  lua_pushglobaltable(lua);
  lua_pushstring(lua, name.c_str());
  lua_pushlightuserdata(lua, &state_->functions.emplace_back(std::move(function)));
  lua_pushcclosure(lua, CallHost, 1);
  // A raw set passes by any metatable that a script gave the globals, whose code would otherwise
  // run outside a protected call. FindGlobal reads raw for the same reason.
  lua_rawset(lua, -3);
  lua_pop(lua, 1);
}

void ScriptEnvironment::DoString(std::string_view source, const std::string& chunkName) {
  lua_State* lua = state_->lua.get();
  // Set anew for each chunk, which restores the full budget after a script that was cut off.
  lua_sethook(lua, OnLimitReached, LUA_MASKCOUNT, kInstructionLimit);
  // Mode "t" refuses precompiled chunks. Whether compiling or running fails, exactly one error
  // value is left to pop.
  if (luaL_loadbufferx(lua, source.data(), source.size(), ("=" + chunkName).c_str(), "t") == LUA_OK &&
      lua_pcall(lua, 0, 0, 0) == LUA_OK) {
    return;
  }
  const std::string reason = TextAt(lua, -1).value_or("unknown error");
  lua_pop(lua, 1);
  throw ScriptError(reason);
}

void ScriptEnvironment::DoSigned(std::string_view signedBytes, const std::string& chunkName) {
  DoString(state_->Verified(signedBytes, chunkName), chunkName);
}

std::optional<std::string> ScriptEnvironment::FindGlobal(const std::string& name) const {
  lua_State* lua = state_->lua.get();
  lua_pushglobaltable(lua);
  lua_pushstring(lua, name.c_str());
  lua_rawget(lua, -2);
  auto text = TextAt(lua, -1);
  lua_pop(lua, 2);
  return text;
}

}  // namespace velkars
