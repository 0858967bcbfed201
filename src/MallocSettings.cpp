// The programs' allocator settings.
//
// Loading books builds millions of small records at once. On virtual machines a first touch of a
// fresh 4 KiB page is costly (several microseconds), and a large book touches tens of thousands
// of them: backing the heap with transparent huge pages cuts that by a factor of 512 and loading
// time by about half. jemalloc reads these settings from this symbol when the program starts.
//
// Blocks of 8 MiB and more (the books file's text) come from the same huge-page arenas
// rather than from an arena of their own (`oversize_threshold:0`), which jemalloc would
// otherwise make on the first such block, with its own metadata, and back by small pages, so
// the text of 10,000 entries took some 2,500 page faults. Metadata takes huge pages only once
// there is much of it (`metadata_thp:auto`): each huge page is zeroed whole on its first touch,
// and a command that reads small books and quits would zero several for a few kilobytes.
// Together they cut the trial balance of 10,000 entries from the command line by about a sixth.
#if defined(KELVO_JEMALLOC)
extern "C" {
// NOLINTNEXTLINE: the name and type are jemalloc's
const char* malloc_conf = "thp:always,metadata_thp:auto,oversize_threshold:0";
}
#endif
