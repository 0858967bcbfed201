#pragma once

#include <QString>

#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"

namespace kelvo {

/// How the page writes an account's reconciliation state: the status line of the filter bar
/// and the picker, the picker's subtitles, options and symbol.
namespace AccountState {

/// A status: its text, colour and symbol.
struct Status {
    QString text;
    ColorRole color = ColorRole::textTertiary;
    QString symbol;
    friend bool operator==(const Status&, const Status&) = default;
};

/// The currency an account's state is told in: the page's for the account on show, else the
/// account's first, else the books' reporting currency.
[[nodiscard]] CurrencyCode currencyOf(const Workspace& books, const Account& account, const Account* shown,
                                      const CurrencyCode& pageCurrency);

/// The state of `account` in `currency`: in progress with its ticks; never reconciled; due when
/// its last statement ends before the last month end before `today`; else reconciled to it.
[[nodiscard]] Status status(const Workspace& books, const Account& account, const CurrencyCode& currency,
                            LocalDate today);

/// The account's balance in `currency`'s own amounts through `asOf`, posted lines only, in the
/// account's natural sign (a card's is positive while money is owed).
[[nodiscard]] Decimal nativeBalance(const Workspace& books, const Account& account, const CurrencyCode& currency,
                                    LocalDate asOf);

/// The account's subtitle in the picker: code · currencies (a card: the kind word and what is
/// owed or in credit) · state.
[[nodiscard]] QString line(const Workspace& books, const Account& account, const CurrencyCode& currency, LocalDate today);

/// The picker's options: one per offered account, cards under "Cards", the others under "Bank
/// and cash", each labelled by its name and shown by its display name.
[[nodiscard]] std::vector<SelectOption<Uuid>> options(const Workspace& books, const std::vector<const Account*>& banks,
                                                      const Account* shown, const CurrencyCode& pageCurrency,
                                                      LocalDate today);

/// The picker's symbol: by the kind of the account shown, the bank's without one.
[[nodiscard]] QString pickerSymbol(const Account* shown);

} // namespace AccountState
} // namespace kelvo
