#pragma once

#include <QString>

#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// The holdings block of an investment account's panel, as plain values: the holdings booked
/// to the account with their book values, and whether they agree with the account's balance.
/// Worked out afresh from the books each time the panel is built; nothing is kept.
namespace HoldingsInAccountModel {

/// One open position booked to the account.
struct Row {
    Uuid holdingID;
    /// The name, then " · " and the symbol when there is one.
    QString name;
    /// What is held, with the unit word (money for bonds and deposits).
    QString quantity;
    /// Cost plus the revaluations posted so far, in the reporting currency, unsigned.
    QString bookValue;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The block's content.
struct Block {
    /// In the order the books list the holdings.
    std::vector<Row> rows;
    /// The sum of the rows' book values.
    Decimal total;
    /// The account's balance on the date.
    Decimal balance;
    /// `total` equals `balance` exactly.
    bool matches = false;
    /// The status line, its symbol and its colour.
    QString status;
    QString symbol;
    ColorRole tone = ColorRole::positive;
};

/// Whether the panel of `account` shows the block: an asset account that holdings book to
/// (archived holdings count: their account stays managed by the investments engine).
[[nodiscard]] bool shows(const Workspace& books, const Account& account);

/// The block of `account` on `asOf`, whose ledger balance on that day is `balance`: the open,
/// unarchived positions booked to it, their total, and the agreement of the two.
[[nodiscard]] Block block(const Workspace& books, const Account& account, LocalDate asOf, const Decimal& balance);

} // namespace HoldingsInAccountModel
} // namespace kelvo
