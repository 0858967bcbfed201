#pragma once

namespace kelvo::test {

// Paths of this build, compiled into one file of the support library only: a path on a test's
// command line would key every test compile to the folder of its checkout, and a second clone
// (CI's) would then hit none of them in the compiler cache.

/// The program built beside the tests ("kelvo"), for tests that run it.
[[nodiscard]] const char* programPath();
/// The root of the source tree the tests were built from.
[[nodiscard]] const char* sourceFolder();
/// The root of the build folder.
[[nodiscard]] const char* buildFolder();

} // namespace kelvo::test
