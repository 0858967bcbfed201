#pragma once

#include <functional>
#include <variant>

#include "app/store/EntryPanelParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/entry/EntryEditorSheet.h"
#include "app/views/entry/VoidEntrySheet.h"

namespace kelvo {

/// The parts of an entry's detail panel this area builds: the state note, the attachments (of
/// any record id: entries, invoices and bills alike), the history and the footer.
[[nodiscard]] EntryPanelParts entryPanelParts();

/// Registers the entry editor and the void sheet; the route carries the entry, the day the
/// editor treats as today, and a new entry's kind and bank account.
inline void registerEntryEditors(ScreenRegistry& screens) {
    screens.editor(
        EditorKind::entry,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return new EntryEditorSheet(store, context, {route.entry, route.today, route.kind, route.bankID},
                                        std::move(close));
        });
    screens.editor(EditorKind::voidEntry,
                   [](const SheetRoute& route, AppStore& store, ViewContext&, std::function<void()> close) -> QWidget* {
                       return route.entry ? new VoidEntrySheet(store, *route.entry, std::move(close)) : nullptr;
                   });
}

} // namespace kelvo
