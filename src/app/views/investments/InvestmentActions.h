#pragma once

#include <optional>

#include "app/views/investments/model/InvestmentsPage.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

class AppStore;

/// What the investments page and the holding panel do to the books and the window, through the
/// store: each edit is one undoable step of its edit path; a refusal becomes the store's alert.
namespace InvestmentActions {

/// Archives the holding; true when the books took it.
bool archive(AppStore& store, const Holding& holding);
/// Asks before deleting the trade; the confirmed deletion takes its entry with it and posts the
/// holding's later sales again.
void confirmDeleteTrade(AppStore& store, const InvestmentTrade& trade);
/// Takes the name off every holding that bears it.
bool removeName(AppStore& store, const HoldingNameRemoval& removal);
/// Shows the transactions of the account the holding books to.
void openTransactions(AppStore& store, const Uuid& accountID);
/// Shows the journal entry in the transactions screen.
void openEntry(AppStore& store, const Uuid& entryID);
/// Shows the currencies section of the settings.
void openCurrencies(AppStore& store);
/// Opens the trade editor on a new trade of `kind`, preset to the holding when given.
void newTrade(AppStore& store, std::optional<Uuid> holdingID, TradeKind kind);

} // namespace InvestmentActions

} // namespace kelvo
