#include "scripting/lua_sandbox.h"

#include <cstdlib>
#include <cstring>

// Lua built as C++: its declarations without extern "C".
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

namespace scripting {

namespace {

// How many virtual machine instructions pass between two looks at the
// clock: often enough to stop within a few milliseconds, rare enough to
// cost nothing measurable.
constexpr int kInstructionsPerLook = 10000;
constexpr auto kTickEvery = std::chrono::milliseconds(50);

std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

std::string seconds(std::chrono::milliseconds time) {
  const auto whole = time.count() / 1000, tenths = (time.count() % 1000) / 100;
  return std::to_string(whole) + (tenths ? "." + std::to_string(tenths) : "") + " s";
}

// What a withheld library or function says when a script reaches for it.
constexpr const char* kWithheldWhy = "scripts may not run programs, open files, load modules or look inside Lua";

int refuseFunction(lua_State* state) {
  const char* name = lua_tostring(state, lua_upvalueindex(1));
  return luaL_error(state, "%s is withheld from scripts: %s", name, kWithheldWhy);
}

int refuseLibraryField(lua_State* state) {
  const char* library = lua_tostring(state, lua_upvalueindex(1));
  const char* field = lua_type(state, 2) == LUA_TSTRING ? lua_tostring(state, 2) : "?";
  return luaL_error(state, "%s.%s is withheld from scripts: %s", library, field, kWithheldWhy);
}

void withholdFunction(lua_State* state, const char* name) {
  lua_pushstring(state, name);
  lua_pushcclosure(state, refuseFunction, 1);
  lua_setglobal(state, name);
}

// A table whose every field, read or written, refuses: `os.execute(...)`
// then says "os.execute is withheld" rather than "attempt to index a nil
// value".
void withholdLibrary(lua_State* state, const char* name) {
  lua_newtable(state);
  lua_newtable(state);
  lua_pushstring(state, name);
  lua_pushcclosure(state, refuseLibraryField, 1);
  lua_setfield(state, -2, "__index");
  lua_pushstring(state, name);
  lua_pushcclosure(state, refuseLibraryField, 1);
  lua_setfield(state, -2, "__newindex");
  lua_pushboolean(state, 0);
  lua_setfield(state, -2, "__metatable");
  lua_setmetatable(state, -2);
  lua_setglobal(state, name);
}

// load() for text only: a binary chunk could run code the compiler never
// made, the one way out of the virtual machine's checks.
int loadText(lua_State* state) {
  if (lua_type(state, 1) == LUA_TSTRING) {
    std::size_t size = 0;
    const char* chunk = lua_tolstring(state, 1, &size);
    if (size > 0 && chunk[0] == LUA_SIGNATURE[0])
      return luaL_error(state, "load of a binary chunk is withheld from scripts: only Lua text runs");
  }
  // An env given, even nil, is the chunk's environment; one not given
  // must stay absent.
  const int arguments = lua_gettop(state) >= 4 ? 4 : 3;
  lua_settop(state, 4);
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_pushvalue(state, 1);
  lua_pushvalue(state, 2);
  lua_pushliteral(state, "t");
  if (arguments == 4) lua_pushvalue(state, 4);
  lua_call(state, arguments, LUA_MULTRET);
  return lua_gettop(state) - 4;
}

// setmetatable without finalizers: Lua runs a __gc with the hooks off, so
// that neither the time limit nor the stop flag could end one that loops.
// A metatable holding the field at all marks the table for finalization.
int setMetatableWithoutFinalizer(lua_State* state) {
  if (lua_type(state, 2) == LUA_TTABLE) {
    lua_pushliteral(state, "__gc");
    if (lua_rawget(state, 2) != LUA_TNIL)
      return luaL_error(state, "__gc is withheld from scripts: a finalizer runs where no limit can stop it");
    lua_pop(state, 1);
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

int describeError(lua_State* state) {
  if (lua_type(state, 1) != LUA_TSTRING && lua_type(state, 1) != LUA_TNUMBER) {
    if (luaL_callmeta(state, 1, "__tostring") && lua_type(state, -1) == LUA_TSTRING) return 1;
    lua_pushfstring(state, "(error object is a %s value)", luaL_typename(state, 1));
  }
  return 1;
}

}  // namespace

LuaSandbox::LuaSandbox(SandboxLimits limits) : limits_(std::move(limits)) {
  state_ = lua_newstate(&LuaSandbox::allocate, this);
  if (!state_) return;
  withholdLibraries();
}

LuaSandbox::~LuaSandbox() {
  if (state_) lua_close(state_);
}

void* LuaSandbox::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* sandbox = static_cast<LuaSandbox*>(self);
  const std::size_t held = block ? oldSize : 0;
  if (newSize == 0) {
    sandbox->used_ -= held;
    std::free(block);
    return nullptr;
  }
  if (newSize > held && sandbox->used_ + (newSize - held) > sandbox->limits_.memoryBytes) {
    sandbox->memoryRefused_ = true;
    return nullptr;
  }
  void* grown = std::realloc(block, newSize);
  if (!grown) return nullptr;
  sandbox->used_ = sandbox->used_ - held + newSize;
  return grown;
}

void LuaSandbox::withholdLibraries() {
  static const luaL_Reg kOpen[] = {{LUA_GNAME, luaopen_base},       {LUA_STRLIBNAME, luaopen_string},
                                   {LUA_TABLIBNAME, luaopen_table}, {LUA_MATHLIBNAME, luaopen_math},
                                   {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine}};
  for (const luaL_Reg& library : kOpen) {
    luaL_requiref(state_, library.name, library.func, 1);
    lua_pop(state_, 1);
  }
  for (const char* name : {"dofile", "loadfile", "require"}) withholdFunction(state_, name);
  for (const char* name : {"os", "io", "package", "debug"}) withholdLibrary(state_, name);
  // string.dump makes the binary chunks that load refuses anyway.
  lua_getglobal(state_, LUA_STRLIBNAME);
  lua_pushnil(state_);
  lua_setfield(state_, -2, "dump");
  lua_pop(state_, 1);
  lua_getglobal(state_, "load");
  lua_pushcclosure(state_, loadText, 1);
  lua_setglobal(state_, "load");
  lua_getglobal(state_, "setmetatable");
  lua_pushcclosure(state_, setMetatableWithoutFinalizer, 1);
  lua_setglobal(state_, "setmetatable");
}

void LuaSandbox::onCount(lua_State* state, lua_Debug* where) {
  void* self = nullptr;
  lua_getallocf(state, &self);
  auto* sandbox = static_cast<LuaSandbox*>(self);
  if (sandbox->cause_ == StopCause::None) {
    const auto now = std::chrono::steady_clock::now();
    if (sandbox->limits_.tick && now - sandbox->lastTick_ >= kTickEvery) {
      sandbox->lastTick_ = now;
      sandbox->limits_.tick();
    }
    if (sandbox->limits_.stop && sandbox->limits_.stop->load())
      sandbox->cause_ = StopCause::StopAsked;
    else if (sandbox->limits_.timeLimit && now - sandbox->start_ >= *sandbox->limits_.timeLimit)
      sandbox->cause_ = StopCause::TimeLimit;
    else
      return;
    if (lua_getinfo(state, "l", where) && where->currentline > 0) sandbox->stoppedLine_ = where->currentline;
    // From now on every instruction stops the script again, so that a
    // pcall that caught the first stop cannot carry on.
    lua_sethook(state, &LuaSandbox::onCount, LUA_MASKCOUNT, 1);
  }
  lua_pushliteral(state, "stopped");
  lua_error(state);
}

std::string LuaSandbox::stopMessage() const {
  switch (cause_) {
    case StopCause::TimeLimit:
      return "stopped: the script ran past its time limit of " + seconds(*limits_.timeLimit);
    case StopCause::StopAsked:
      return "stopped at the user's request";
    case StopCause::MemoryCap:
      return "stopped: the script needs more than " + megabytes(limits_.memoryBytes) + " of memory";
    case StopCause::None:
      break;
  }
  return {};
}

container::ErrorMessage LuaSandbox::run(std::string_view source, const std::string& chunkName) {
  if (!state_) return chunkName + ": no memory for a script";
  start_ = lastTick_ = std::chrono::steady_clock::now();
  lua_sethook(state_, &LuaSandbox::onCount, LUA_MASKCOUNT, kInstructionsPerLook);
  const int base = lua_gettop(state_);
  lua_pushcfunction(state_, describeError);
  const std::string name = "@" + chunkName;
  int status = luaL_loadbufferx(state_, source.data(), source.size(), name.c_str(), "t");
  if (status == LUA_OK) status = lua_pcall(state_, 0, 0, base + 1);
  container::ErrorMessage error;
  if (status != LUA_OK) {
    const char* message = lua_tostring(state_, -1);
    error = message ? message : "the script failed";
  }
  lua_settop(state_, base);
  lua_sethook(state_, nullptr, 0, 0);
  if (memoryRefused_ && cause_ == StopCause::None) cause_ = StopCause::MemoryCap;
  if (cause_ == StopCause::None) return error;
  const std::string line = stoppedLine_ > 0 ? ":" + std::to_string(stoppedLine_) : "";
  return chunkName + line + ": " + stopMessage();
}

}  // namespace scripting
