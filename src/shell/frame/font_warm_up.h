#pragma once
// Fontconfig reads its configuration and its font caches the first time
// anything in the process asks for a font: a few milliseconds of reading
// and parsing files, which the window's first measured text would wait
// for. A FontWarmUp does that reading on a thread of its own while Qt
// starts. It needs nothing of Qt, so it may run before QApplication exists.
// Where fonts are not found through fontconfig (Windows) it does nothing.
#include <thread>

namespace shell {

class FontWarmUp {
 public:
  FontWarmUp();
  // Waits for the reading, as wait() does.
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Returns once fontconfig is ready. Called before the first text is
  // measured, so that Qt's font database does not start the same reading
  // a second time alongside.
  void wait();

 private:
  std::thread worker_;
};

}  // namespace shell
