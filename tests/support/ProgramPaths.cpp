/*
 * Gives tests the program, source and build paths as compile-time macro values.
 */
#include "support/ProgramPaths.h"

namespace kelvo::test {

const char* programPath() { return KELVO_EXECUTABLE; }

const char* sourceFolder() { return KELVO_SOURCE_DIR; }

const char* buildFolder() { return KELVO_BUILD_DIR; }

} // namespace kelvo::test
