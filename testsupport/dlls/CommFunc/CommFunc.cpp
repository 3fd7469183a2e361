// Test stand-in for the input-injection library's companion: only resolved, never called.
#include <windows.h>

extern "C" {
int WINAPI UniFunc() { return 0; }
int WINAPI UniFunc2() { return 0; }
}
