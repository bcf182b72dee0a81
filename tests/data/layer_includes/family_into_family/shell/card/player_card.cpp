#include "shell/compare/compare_lists.h"
#include "shell/frame/window_context.h"
