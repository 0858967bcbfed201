#pragma once

#include <functional>

#include "core/base/Uuid.h"

class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;

/// The parts of an entry's detail panel that belong to the entry editor's area: its state note,
/// its attachments, its history and the footer with the actions its state allows. The ledger and
/// transactions screens show them without including that area: the program fills this once at
/// start and hands it to the screens that show entries. A part left empty shows nothing.
///
/// Each part builds a new widget for the entry `entryID` of the store's open books, parented to
/// `parent` (which owns it); the widget reads the store and the context, which outlive it, and
/// follows the store's changes itself. A part may return nullptr when it has nothing to show.
struct EntryPanelParts {
    using Part = std::function<QWidget*(AppStore& store, ViewContext& context, const Uuid& entryID, QWidget* parent)>;

    Part stateNote;   ///< the note on the entry's state or lock
    /// The attachments of a record, which take dropped files: it takes any record id, so the
    /// document panels of invoices and bills show the same part for a document.
    Part attachments;
    Part history;     ///< the entry's recorded changes, with undo
    Part footer;      ///< the row of actions the entry's state allows
};

} // namespace kelvo
