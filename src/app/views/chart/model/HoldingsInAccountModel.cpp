/*
 * Decides whether an account shows its holdings, then builds one row for each matching position,
 * sums the book values and compares the sum with the balance the caller passes in. The outcome of
 * that comparison sets the status text, symbol and colour together.
 */
#include "app/views/chart/model/HoldingsInAccountModel.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/HoldingTexts.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/money/Format.h"

namespace kelvo::HoldingsInAccountModel {

bool shows(const Workspace& books, const Account& account) {
    return account.type == AccountType::asset && investmentAccountIDs(books).contains(account.id);
}

Block block(const Workspace& books, const Account& account, LocalDate asOf, const Decimal& balance) {
    Block result;
    result.balance = balance;
    for (const HoldingPosition& position : positions(books, asOf, std::nullopt, false)) {
        if (position.holding.accountID != account.id) continue;
        const Decimal booked = position.booked();
        // The sum takes the Decimal itself, not the row's formatted text, so rounding for display
        // can't affect the comparison.
        result.total += booked;
        result.rows.push_back(Row{position.holding.id, QString::fromStdString(displayName(position.holding)),
                                  HoldingTexts::quantityText(position.holding, position.quantity),
                                  QString::fromStdString(Format::money(booked, books.reporting))});
    }
    // With no rows the total stays zero, so an account with a zero balance matches.
    result.matches = result.total == balance;
    if (result.matches) {
        result.status = kelvo::tr("Matches the account balance");
        result.symbol = QStringLiteral("checkmark.circle");
        result.tone = ColorRole::positive;
    } else {
        // Balance less holdings: 1,000 against 950 passes 50 to the formatter, 900 against 950
        // passes -50.
        result.status = kelvo::tr("Differs from the account balance by %@",
                                  FigureText::money(balance - result.total, books.reporting));
        result.symbol = QStringLiteral("exclamationmark.triangle");
        result.tone = ColorRole::warning;
    }
    return result;
}

} // namespace kelvo::HoldingsInAccountModel
