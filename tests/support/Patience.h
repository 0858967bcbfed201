#pragma once

// How many times its usual deadline a test waits for a program it starts (a snapshot run, the
// window program) in this build: under AddressSanitizer the same work runs several times
// slower, and a deadline is only there to end a run that hangs. CTest's own time limit for
// the snapshot tests follows it (tests/app/CMakeLists.txt).

namespace kelvo::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int patience = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int patience = 4;
#else
inline constexpr int patience = 1;
#endif
#else
inline constexpr int patience = 1;
#endif

} // namespace kelvo::test
