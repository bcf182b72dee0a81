#include "shell/frame/font_warm_up.h"

#ifdef CORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace shell {

FontWarmUp::FontWarmUp() {
#ifdef CORVANE_HAVE_FONTCONFIG
  // The configuration made here is the one every later caller shares, Qt's
  // font database among them. A failure is left for Qt to meet and report.
  worker_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace shell
