/*
 * Connects the registry's routes to the document widgets. Registering only hands over factories; a
 * widget is built when one of them is called with a route, the store and a view context. The
 * factories that need the parts capture their own copy, so the reference passed in need not
 * outlive this call.
 */
#pragma once

#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/DocumentPaperParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/DocumentsState.h"
#include "app/views/documents/DocumentEditor.h"
#include "app/views/documents/DocumentsPage.h"
#include "app/views/documents/PaymentSheet.h"

namespace kelvo {

/// Registers the invoices and bills: their pages, the document editor and the payment sheet,
/// each given `parts` (the printed page and the attachments of other areas).
inline void registerDocumentScreens(ScreenRegistry& screens, const DocumentPaperParts& parts) {
    // One factory serves both screens, so the route's kind alone decides what the page lists; a
    // route without a kind shows invoices, even on the bills screen.
    const PageFactory page = [parts](const PageRoute& route, AppStore& store, ViewContext& context) -> QWidget* {
        const DocumentKind kind = route.documentKind.value_or(DocumentKind::invoice);
        // A tab held in the store's state wins over the route's; it is only read here, not
        // cleared.
        const std::string tab = store.state<DocumentsState>().openTab.value_or(std::string(route.tab));
        return new DocumentsPage(store, context, kind, tab, route.selectedID, parts);
    };
    screens.page(Screen::invoices, page);
    screens.page(Screen::bills, page);
    screens.editor(EditorKind::document,
                   [parts](const SheetRoute& route, AppStore& store, ViewContext& context,
                           std::function<void()> close) -> QWidget* {
                       return makeDocumentEditor(route.sheet, route.document, route.today, store, context, parts,
                                                 std::move(close));
                   });
    screens.editor(
        EditorKind::payment,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // Must come before the dereference below: a payment route without a document yields no
            // widget.
            if (!route.document) return nullptr;
            return new PaymentSheet(store, context, *route.document, route.today, route.refund, std::move(close));
        });
}

} // namespace kelvo
