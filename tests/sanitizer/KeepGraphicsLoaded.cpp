// Sanitizer builds of the tests only. SDL's video loads the system's GL stack (glvnd's EGL, Mesa,
// LLVM) and unloads it when it quits, before the leak check at exit; what those libraries keep
// for the life of the process is then reported from a module that is gone and cannot be named by
// a suppression. Keeping EGL loaded keeps the stack mapped, so lsan.supp can name it.
#include <dlfcn.h>

#include <initializer_list>

namespace {
const bool kKept = [] {
  for (const char* lib : {"libEGL.so.1", "libGL.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_NODELETE);
  return true;
}();
}  // namespace
