/*
 * Connects the banking screens to the registry as factories that make a new widget on each call.
 * The page needs only the store and context, while the two sheets also read their starting values
 * from the route and take the callback that closes them. The widgets are made without a parent, so
 * whoever calls a factory must take ownership.
 */
#pragma once

#include <variant>

#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/banking/BankAccountSheet.h"
#include "app/views/banking/BankingView.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// Registers Banking: its page, the money account sheet and the statement import sheet.
inline void registerBankingScreens(ScreenRegistry& screens) {
    screens.page(Screen::banking, [](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new BankingView(store, context);
    });
    screens.editor(
        EditorKind::bankAccount,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // The result is null when the route holds another kind of sheet; the account sheet
            // then opens with no account.
            const auto* sheet = std::get_if<sheets::BankAccount>(&route.sheet);
            return new BankAccountSheet(store, context, sheet ? sheet->account : std::nullopt, std::move(close));
        });
    screens.editor(
        EditorKind::importStatement,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            const auto* sheet = std::get_if<sheets::ImportStatement>(&route.sheet);
            // Without a matching sheet in the route, the file gets a fresh random id and no bank,
            // so the import can still open.
            StatementFile file{
                sheet ? sheet->fileID : Uuid::random(), {}, std::nullopt, sheet ? sheet->bankID : std::nullopt};
            return new ImportStatementSheet(store, context, std::move(file), store.workspace(), false, std::nullopt,
                                            std::move(close));
        });
}

} // namespace kelvo
