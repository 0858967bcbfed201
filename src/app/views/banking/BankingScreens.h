#pragma once

#include <variant>

#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/views/banking/BankAccountSheet.h"
#include "app/views/banking/BankingView.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// Fills the window's entries for Banking: its page, the money account sheet and the statement
/// import sheet. `Page` and `Editor` are the shell's factory types, taken as templates so this
/// area needs nothing of the shell.
template <typename Page, typename Editor>
void registerBankingScreens(Page& page, Editor& bankAccount, Editor& importStatement) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* { return new BankingView(store, context); };
    bankAccount = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* sheet = std::get_if<sheets::BankAccount>(&route.sheet);
        return new BankAccountSheet(store, context, sheet ? sheet->account : std::nullopt, std::move(close));
    };
    importStatement = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* sheet = std::get_if<sheets::ImportStatement>(&route.sheet);
        StatementFile file{sheet ? sheet->fileID : Uuid::random(), {}, std::nullopt,
                           sheet ? sheet->bankID : std::nullopt};
        return new ImportStatementSheet(store, context, std::move(file), store.workspace(), false, std::nullopt,
                                        std::move(close));
    };
}

} // namespace kelvo
