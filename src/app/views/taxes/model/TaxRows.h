#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/dates/LocalDate.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

/// One small chip of a return row: its text (in the interface language), colours and symbol.
struct TaxChip {
    QString text;
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgActive;
    /// The share of the background role's opacity the chip is filled with.
    double backgroundOpacity = 1;
    std::optional<QString> symbol;
    friend bool operator==(const TaxChip&, const TaxChip&) = default;
};

/// The chips of a return row on one day: whether a payment was matched to it automatically,
/// its status, and how its deadline stands; at most three, in that order. `compact` gives the
/// short texts narrow lists use.
[[nodiscard]] std::vector<TaxChip> taxReturnChips(const TaxReturn& taxReturn, LocalDate today, bool compact);

/// One row of the Summary or History list, as the row painter shows it.
struct TaxRow {
    /// The selection key of the row: a return's id or "income-tax-reserve".
    std::string key;
    QString date;
    QString number;
    QString title;
    bool selected = false;
    bool chipsBelow = false;
    QString icon;
    std::vector<TaxChip> chips;
    QString subtitle;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    /// A second line under the amount; empty for none.
    QString amountDetail;
    friend bool operator==(const TaxRow&, const TaxRow&) = default;
};

/// The header line of a group of rows.
struct TaxGroupHeader {
    QString title;
    QString symbol;
    ColorRole color = ColorRole::textTertiary;
    int count = 0;
    QString total;
    friend bool operator==(const TaxGroupHeader&, const TaxGroupHeader&) = default;
};

/// One painted line of a return list: a group header or a row.
struct TaxListItem {
    std::optional<TaxGroupHeader> header;
    std::optional<TaxRow> row;
    friend bool operator==(const TaxListItem&, const TaxListItem&) = default;
};

/// One footer line under a list: a symbol, a sentence and a link.
struct TaxFooterLine {
    /// What the link does.
    enum class Link { historyNothingToPay, history, reserve };
    QString symbol;
    QString text;
    QString link;
    Link action = Link::history;
    friend bool operator==(const TaxFooterLine&, const TaxFooterLine&) = default;
};

} // namespace kelvo
