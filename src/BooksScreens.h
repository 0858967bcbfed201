#pragma once

namespace kelvo {

struct DocumentPaperParts;
struct EntryPanelParts;
struct ShellServices;

/// Fills `services` with the pages and editors of the screen areas over the books' records
/// (the ledger, documents, contacts, banking, investments, taxes, reports and the like): those
/// that need none of the program's run-time services (the chat, notifications, the launcher).
/// `entryParts` and `paperParts` must outlive `services`: pages keep references to them.
/// Compiled apart from main.cpp, which would otherwise read the widgets of every area at once.
void registerBooksScreens(ShellServices& services, const EntryPanelParts& entryParts,
                          const DocumentPaperParts& paperParts);

} // namespace kelvo
