#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/dates/LocalDate.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

class TextMeasurer;

/// One small chip of a return row: its text (in the interface language), colours and symbol.
struct TaxChip {
    QString text;
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgActive;
    /// The share of the background role's opacity the chip is filled with.
    double backgroundOpacity = 1;
    std::optional<QString> symbol;
    /// What a screen reader says of it where a narrow list shows it short ("523 days late" for
    /// "523 d"); empty: its text.
    QString spoken;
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

/// How the rows of a list are measured: the interface's measurer and the rows' date column
/// (`KitLayout::dateColumnWidth` in the interface language), found once per list.
struct RowMeasures {
    const TextMeasurer* measurer = nullptr;
    double dateColumn = 0;
};

/// Lays `row` out for a list `listWidth` wide where the record row painter places its parts
/// (date column, icon, amount, chips): the chips share the title's line where title and chips
/// fit on it, else they go to the subtitle's line; where the subtitle then does not fit its line
/// and `shorterSubtitle` (the same parts but one the title already says) does, that one is
/// shown. What still does not fit is cut by the painter after its last part that fits whole.
void fitRow(TaxRow& row, double listWidth, const RowMeasures& measures, const QString& shorterSubtitle);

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
/// What a screen reader says for `row`: its date, number, title, chips, subtitle and amounts,
/// each shown text once, joined by ", ".
[[nodiscard]] QString spokenText(const TaxRow& row);
/// The same for a group's heading: its title, count and total.
[[nodiscard]] QString spokenText(const TaxGroupHeader& header);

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
