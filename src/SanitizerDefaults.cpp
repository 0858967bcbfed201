// The sanitizer runtimes' settings, built into every program of the sanitizer build
// (cmake/SanitizerDefaults.cmake), so that they hold in the programs the tests start with an
// environment of their own (the MCP server, the window program painting an agent's PDF, a
// snapshot run) as much as in the tests themselves.
//
// The symbolizer is named outright: the runtime did not find it on its own, and without it a
// report shows addresses only and the suppressions below, which name functions, match nothing
// (a leak they are meant for then fails the run rather than pass it unseen).
//
// The leaks let through are the libraries' own, allocated inside these functions of Qt and
// never let go by it: Qt PDF's loading of a document, and the render thread and the scroller's
// gesture recogniser of Qt's PDF view (nothing of ours makes either: the view does); and
// fontconfig's, which only Qt's font database calls (nothing of ours does) and which Qt never
// asks to let go of its cache. Nothing of ours is on their stacks. Never add a function of ours
// here; a leak of ours is mended.

#if !defined(KELVO_SYMBOLIZER)
#error "KELVO_SYMBOLIZER names the symbolizer program (cmake/SanitizerDefaults.cmake)"
#endif

extern "C" {

// NOLINTBEGIN: the names and types are the runtimes'
__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "external_symbolizer_path=" KELVO_SYMBOLIZER;
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "external_symbolizer_path=" KELVO_SYMBOLIZER ":print_stacktrace=1";
}

__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n"
           "leak:QPdfDocumentPrivate::tryLoadDocument\n"
           "leak:QPdfPageRenderer::setRenderMode\n"
           "leak:QScroller::grabGesture\n"
           "leak:libfontconfig.so\n";
}
// NOLINTEND

} // extern "C"
