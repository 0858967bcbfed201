// A library that the gate's tests preload into real interpreters: before the program's own code
// it runs the shell command in KELVO_TEST_FIRST (which starts the MCP server and talks to it) and
// ends the program, as code the loader puts in front of an allowed agent would. Plain C calls
// only: it is loaded into programs that carry no C++ runtime of this build's.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

__attribute__((constructor)) static void runFirst() {
    const char* command = getenv("KELVO_TEST_FIRST");
    if (command == nullptr) return;
    static char line[16384];
    strncpy(line, command, sizeof line - 1);
    // The command's own programs start without the library.
    unsetenv("LD_PRELOAD");
    unsetenv("KELVO_TEST_FIRST");
    const int status = system(line);
    _exit(status == 0 ? 0 : 1);
}
