#pragma once

#include <functional>

#include "app/store/AppStoreCore.h"
#include "app/store/DocumentPaperParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/SettingsParts.h"
#include "app/views/contacts/ClosingBooksControl.h"
#include "app/views/contacts/ContactEditor.h"
#include "app/views/contacts/ContactsView.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/contacts/TaxCodeEditor.h"

namespace kelvo {

/// Registers the contacts: their page, the contact editor, the tax code editor and the customer
/// statement sheet; `parts` give the look of a contact's documents.
inline void registerContactsScreens(ScreenRegistry& screens, const DocumentPaperParts& parts) {
    screens.page(Screen::contacts, [](const PageRoute& route, AppStore& store, ViewContext& context) -> QWidget* {
        return new ContactsView(store, context, route.selectedID);
    });
    screens.editor(EditorKind::contact,
                   [parts](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close)
                       -> QWidget* { return makeContactEditor(route.sheet, store, context, parts, std::move(close)); });
    screens.editor(
        EditorKind::taxCode,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return makeTaxCodeEditor(route.sheet, store, context, std::move(close));
        });
    screens.editor(
        EditorKind::customerStatement,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return makeStatementSheet(route.sheet, store, context, std::move(close));
        });
}

/// Fills the parts of the settings screens this area builds: the control that closes the books.
inline void registerClosingControl(SettingsParts& parts) {
    parts.closingControl = [](AppStore& store, ViewContext& context, QWidget* parent) -> QWidget* {
        return new ClosingBooksControl(store, context, parent);
    };
}

} // namespace kelvo
