// Preloaded into a program, this ends it as soon as its first frame is on screen.
#include <dlfcn.h>
#include <unistd.h>

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(void* window) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    _exit(0);
}
