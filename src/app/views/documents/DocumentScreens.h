#pragma once

#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/DocumentPaperParts.h"
#include "app/store/state/DocumentsState.h"
#include "app/views/documents/DocumentEditor.h"
#include "app/views/documents/DocumentsPage.h"
#include "app/views/documents/PaymentSheet.h"

namespace kelvo {

/// Fills the window's entries for the invoices and bills: their pages, the document editor and
/// the payment sheet, each given `parts` (the printed page and the attachments of other areas).
/// `Page` and `Editor` are the shell's factory types, taken as templates so this area needs
/// nothing of the shell.
template <typename Page, typename Editor>
void registerDocumentScreens(Page& invoices, Page& bills, Editor& editor, Editor& payment,
                             const DocumentPaperParts& parts) {
    const auto page = [parts](const auto& route, AppStore& store, ViewContext& context) -> QWidget* {
        const DocumentKind kind = route.documentKind.value_or(DocumentKind::invoice);
        const std::string tab = store.template state<DocumentsState>().openTab.value_or(std::string(route.tab));
        return new DocumentsPage(store, context, kind, tab, route.selectedID, parts);
    };
    invoices = page;
    bills = page;
    editor = [parts](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return makeDocumentEditor(route.sheet, route.document, route.today, store, context, parts, std::move(close));
    };
    payment = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        if (!route.document) return nullptr;
        return new PaymentSheet(store, context, *route.document, route.today, route.refund, std::move(close));
    };
}

} // namespace kelvo
