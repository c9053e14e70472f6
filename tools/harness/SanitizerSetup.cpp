// What the programs of the harness and the tests need under AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
#include <cstdlib>

// Mesa unloads its driver before the leak check runs, which would make its allocations look lost and nameless.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// The software driver otherwise keeps threads of its own waiting for work until the process ends, and the leak check
// at exit, which stops every thread to read its memory, can crash on a busy machine when it finds them. Drawing on
// the calling thread leaves nothing else running.
const bool drawsOnOneThread = setenv("LP_NUM_THREADS", "0", 1) == 0;

}  // namespace
#endif
