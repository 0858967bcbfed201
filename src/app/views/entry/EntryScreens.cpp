/*
 * Supplies the detail panel with factories for its four parts, each creating a widget for the
 * given store, record id and parent and returning it as an EntryPanelPart.
 */
#include "app/views/entry/EntryScreens.h"

#include "app/views/entry/AttachmentsSection.h"
#include "app/views/entry/EntryPanelViews.h"
#include "core/records/Attachment.h"

namespace kelvo {

EntryPanelParts entryPanelParts() {
    EntryPanelParts parts;
    // The factories capture nothing, so they can be called at any time and repeatedly; each call
    // makes a new widget, which a non-null parent owns.
    parts.stateNote = [](AppStore& store, ViewContext&, const Uuid& id, QWidget* parent) -> EntryPanelPart* {
        return new EntryStateNote(store, id, parent);
    };
    parts.attachments = [](AppStore& store, ViewContext&, const Uuid& id, QWidget* parent) -> EntryPanelPart* {
        return new AttachmentsSection(store, id, parent);
    };
    parts.history = [](AppStore& store, ViewContext&, const Uuid& id, QWidget* parent) -> EntryPanelPart* {
        return new EntryHistorySection(store, id, parent);
    };
    parts.footer = [](AppStore& store, ViewContext&, const Uuid& id, QWidget* parent) -> EntryPanelPart* {
        return new EntryFooterBar(store, id, parent);
    };
    return parts;
}

} // namespace kelvo
