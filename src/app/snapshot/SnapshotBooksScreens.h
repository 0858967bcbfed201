#pragma once

namespace kelvo {

struct DocumentPaperParts;
struct EntryPanelParts;
struct ShellServices;

namespace Snapshot {

/// Fills `services` with the pages and editors of the screen areas over the books' records, as
/// shots show them (the export sheet without the program's printed parts). `entryParts` and
/// `paperParts` must outlive `services`: pages keep references to them. Compiled apart from
/// the rest of the window's services, which would otherwise read the widgets of every area at
/// once.
void registerBooksScreens(ShellServices& services, const EntryPanelParts& entryParts,
                          const DocumentPaperParts& paperParts);

} // namespace Snapshot

} // namespace kelvo
