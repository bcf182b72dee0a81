#pragma once
// A Lua 5.4 state that a script found on a forum cannot escape: only the
// pure libraries (base without file access, string, table, math, utf8,
// coroutine), text chunks only, a cap on the memory it may take and a
// deadline or stop flag checked as it runs. What is withheld (os, io,
// package, require, debug, dofile, loadfile, a metatable with __gc) is
// there by name and refuses with a message saying so, so that a script's
// author learns why.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "container/error_message.h"

struct lua_State;
struct lua_Debug;

namespace scripting {

enum class StopCause { None, TimeLimit, StopAsked, MemoryCap };

struct SandboxLimits {
  std::size_t memoryBytes = 256u << 20;
  // No deadline when not given.
  std::optional<std::chrono::milliseconds> timeLimit;
  // Set from another thread (a 停止 button) to stop the script.
  const std::atomic<bool>* stop = nullptr;
  // Called now and then while the script runs, for a window that keeps
  // painting; it may set `stop`.
  std::function<void()> tick;
};

class LuaSandbox {
 public:
  explicit LuaSandbox(SandboxLimits limits);
  LuaSandbox(const LuaSandbox&) = delete;
  LuaSandbox& operator=(const LuaSandbox&) = delete;
  ~LuaSandbox();

  lua_State* state() const { return state_; }

  // Compiles and runs a chunk of Lua text (a binary chunk is refused) under
  // the limits. The error, when there is one, names the chunk's line:
  // "recipe.lua:3: attempt to index a nil value". A stop at a limit is an
  // error even where the script caught it with pcall.
  container::ErrorMessage run(std::string_view source, const std::string& chunkName);

  StopCause stopCause() const { return cause_; }
  std::size_t memoryInUse() const { return used_; }

  // The hook's view of the sandbox.
  struct Guard;

 private:
  static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
  static void onCount(lua_State* state, lua_Debug* where);
  void withholdLibraries();
  std::string stopMessage() const;

  SandboxLimits limits_;
  std::chrono::steady_clock::time_point start_{};
  std::chrono::steady_clock::time_point lastTick_{};
  std::size_t used_ = 0;
  bool memoryRefused_ = false;
  StopCause cause_ = StopCause::None;
  int stoppedLine_ = 0;
  lua_State* state_ = nullptr;
};

}  // namespace scripting
