// The programs' allocator settings.
//
// Loading books builds millions of small records at once. On virtual machines a first touch of a
// fresh 4 KiB page is costly (several microseconds), and a large book touches tens of thousands
// of them: backing the heap with transparent huge pages cuts that by a factor of 512 and loading
// time by about half. jemalloc reads these settings from this symbol when the program starts.
#if defined(KELVO_JEMALLOC)
extern "C" {
// NOLINTNEXTLINE: the name and type are jemalloc's
const char* malloc_conf = "thp:always,metadata_thp:always";
}
#endif
