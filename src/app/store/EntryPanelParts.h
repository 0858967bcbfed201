#pragma once

#include <functional>

#include "core/base/Uuid.h"

class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;

/// A part of an entry's detail panel, shown for one entry at a time. The panel keeps its parts
/// from one entry to the next (a step through the list, the entry just posted) and moves them
/// to the new entry instead of building them again.
class EntryPanelPart {
public:
    virtual ~EntryPanelPart() = default;
    /// The part's widget, owned by the parent it was made with.
    [[nodiscard]] virtual QWidget* widget() = 0;
    /// Shows the entry `entryID` of the store's books instead; nothing when it is the one shown.
    virtual void showEntry(const Uuid& entryID) = 0;
};

/// The parts of an entry's detail panel that belong to the entry editor's area: its state note,
/// its attachments, its history and the footer with the actions its state allows. The ledger and
/// transactions screens show them without including that area: the program fills this once at
/// start and hands it to the screens that show entries. A part left empty shows nothing.
///
/// Each part builds a new part for the entry `entryID` of the store's open books, its widget
/// parented to `parent` (which owns it); the widget reads the store and the context, which
/// outlive it, and follows the store's changes itself (it hides while it has nothing to show).
struct EntryPanelParts {
    using Part =
        std::function<EntryPanelPart*(AppStore& store, ViewContext& context, const Uuid& entryID, QWidget* parent)>;

    Part stateNote;   ///< the note on the entry's state or lock
    /// The attachments of a record, which take dropped files: it takes any record id, so the
    /// document panels of invoices and bills show the same part for a document.
    Part attachments;
    Part history;     ///< the entry's recorded changes, with undo
    Part footer;      ///< the row of actions the entry's state allows
};

} // namespace kelvo
