/*
 * Turns a return's state into chips, fits a finished row to its list's width, and words rows and
 * headers for a screen reader. taxReturnChips() picks the chips and their short or long texts;
 * fitRow() then estimates widths and decides where the chips go and which subtitle is shown. It
 * works on the texts already in the row, so title, icon, chips, subtitle and amounts must be set
 * before it runs. spokenText() does not depend on the layout, apart from the subtitle fitRow() may
 * have swapped.
 */
#include "app/views/taxes/model/TaxRows.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/TextMeasurer.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/tax/TaxActionGroups.h"

namespace kelvo {

namespace {

TaxChip neutralChip(QString text, std::optional<QString> symbol = std::nullopt) {
    return TaxChip{std::move(text), ColorRole::textSecondary, ColorRole::bgActive, 1, std::move(symbol)};
}

TaxChip positiveChip(QString text) {
    return TaxChip{std::move(text), ColorRole::positive, ColorRole::positiveSubtle, 1, QStringLiteral("checkmark")};
}

std::optional<TaxChip> statusChip(const TaxReturn& taxReturn, TaxReturn::Status status) {
    using S = TaxReturn::Status;
    switch (status) {
    case S::collecting: return neutralChip(tr("Collecting"));
    // An open deadline gets no status chip, because taxReturnChips() adds one that counts the days
    // and the two would say the same thing.
    case S::due:
    case S::overdue: return std::nullopt;
    case S::paid: return positiveChip(tr("Paid"));
    case S::filed: {
        if (!taxReturn.filing) return std::nullopt;
        const TaxFiling& filing = *taxReturn.filing;
        // A filing without a filing day shows the day it was paid instead.
        return neutralChip(tr("Filed %@", TaxTexts::monthDay(filing.filedOn.value_or(filing.paidOn))),
                           QStringLiteral("doc.badge.checkmark"));
    }
    case S::partPaid: return neutralChip(tr("Part paid"));
    case S::refunded: return positiveChip(tr("Refunded"));
    case S::nothingToPay: return neutralChip(tr("Nothing to pay"));
    case S::changed:
        return TaxChip{tr("Changed since filing"), ColorRole::warning, ColorRole::warningSubtle, 1,
                       QStringLiteral("exclamationmark.triangle")};
    }
    return std::nullopt;
}

// The record row's measures (kit/lists/TwoLineRow): its padding on both sides, the gap between
// its columns, its icon's side, the chips' padding, symbol and spacing, and the room kept between
// the title and its chips and between the chips and the subtitle.
constexpr double rowPadding = 24;
constexpr double rowGap = 12;
constexpr double iconSide = 17;
constexpr double chipPadding = 14;
constexpr double chipSymbol = 16;
constexpr double chipSpacing = 4;
constexpr double titleToChips = 8;
constexpr double chipsToSubtitle = 6;
// Measured in the regular face; the title and chips are set a little heavier.
constexpr double heavier = 1.06;

double measured(const TextMeasurer& measurer, const QString& text, double pixels) {
    return measurer.width(text.toStdString(), pixels);
}

double chipsWidth(const std::vector<TaxChip>& chips, const TextMeasurer& measurer) {
    double width = 0;
    for (const TaxChip& chip : chips) {
        // The spacing goes between chips, not before the first. Texts measuring 40 and 30, the
        // second with a symbol, give 14 + 42.4, then 4, then 14 + 31.8 + 16: 122.2 in all.
        if (width > 0) width += chipSpacing;
        width += chipPadding + measured(measurer, chip.text, 11) * heavier + (chip.symbol ? chipSymbol : 0);
    }
    return width;
}

} // namespace

void fitRow(TaxRow& row, double listWidth, const RowMeasures& measures, const QString& shorterSubtitle) {
    // Without a measurer the row is left exactly as the caller built it, chipsBelow included.
    if (!measures.measurer) return;
    const TextMeasurer& measurer = *measures.measurer;
    // The room is what title and chips can share. A list 600 wide with a date column of 60 leaves
    // 600 - 48 - 60 - 12 = 480; an amount 80 wide takes 92 more, leaving 388.
    double room = listWidth - 2 * rowPadding - measures.dateColumn - rowGap;
    if (!row.icon.isEmpty()) room -= iconSide + rowGap;
    if (!row.amount.isEmpty())
        room -= std::max(measurer.amountWidth(row.amount.toStdString(), 12),
                         row.amountDetail.isEmpty() ? 0.0 : measured(measurer, row.amountDetail, 12)) +
                rowGap;
    const double chips = chipsWidth(row.chips, measurer);
    // With that room of 388, a title measuring 250 counts as 265; with the gap of 8 and chips of
    // 122.2 it needs 395.2, so the chips move down. The subtitle then has 388 - 122.2 - 6 = 259.8.
    row.chipsBelow = !row.chips.empty() && measured(measurer, row.title, 13) * heavier + titleToChips + chips > room;
    const double subtitleRoom = row.chipsBelow ? room - chips - chipsToSubtitle : room;
    // The shorter subtitle replaces the full one only if it really fits. When neither does, the
    // full one stays and the painter cuts it.
    if (!shorterSubtitle.isEmpty() && measured(measurer, row.subtitle, 12) > subtitleRoom &&
        measured(measurer, shorterSubtitle, 12) <= subtitleRoom)
        row.subtitle = shorterSubtitle;
}

std::vector<TaxChip> taxReturnChips(const TaxReturn& taxReturn, LocalDate today, bool compact) {
    std::vector<TaxChip> chips;
    const TaxReturn::Status status = taxReturn.status(today);
    const bool open = taxReturn.isOpen(today);
    // The match is shown once the return is no longer open, or while it is part paid. Text and
    // fill share one colour role, so the fill is kept faint at 0.12 for the text to stand out.
    if (taxReturn.filing && taxReturn.filing->matchedAutomatically == true && (!open || taxReturn.isPartPaid()))
        chips.push_back(TaxChip{compact ? tr("Matched") : tr("Matched automatically"), ColorRole::info,
                                ColorRole::info, 0.12, QStringLiteral("link"),
                                compact ? tr("Matched automatically") : QString()});
    if (std::optional<TaxChip> chip = statusChip(taxReturn, status)) chips.push_back(std::move(*chip));
    // Lateness is tested first and the coming deadline only otherwise, so a row never carries both
    // chips.
    if (const std::optional<std::int64_t> late = daysLate(taxReturn, today)) {
        TaxChip chip{{}, ColorRole::negative, ColorRole::negativeSubtle, 1, std::nullopt};
        if (compact) {
            chip.text = tr("%ld d", *late);
            chip.symbol = QStringLiteral("exclamationmark");
            // The short text drops the word "late", so the whole phrase is kept for spokenText().
            chip.spoken = trn("%ld days late", "1 day late", *late);
        } else {
            chip.text = trn("%ld days late", "1 day late", *late);
        }
        chips.push_back(std::move(chip));
    } else if (open && status != TaxReturn::Status::collecting && taxReturn.remaining().signum() > 0 &&
               taxReturn.period.due) {
        // Counts from today to the due day: 0 reads "Due today" without the calendar symbol, 3
        // reads "Due in 3 days". A negative count adds no chip.
        const std::int64_t days = today.daysUntil(*taxReturn.period.due);
        if (days >= 0) {
            TaxChip chip{{}, ColorRole::warning, ColorRole::warningSubtle, 1, QStringLiteral("calendar")};
            if (days == 0) {
                chip.text = tr("Due today");
                chip.symbol.reset();
            } else {
                chip.text = days == 1 ? tr("Due in 1 day") : trn("Due in %ld days", "Due in 1 day", days);
            }
            chips.push_back(std::move(chip));
        }
    }
    return chips;
}

QString spokenText(const TaxRow& row) {
    QStringList words{row.date, row.number, row.title};
    // A chip shown short is said in its whole words, whatever the list's width.
    for (const TaxChip& chip : row.chips) words << (chip.spoken.isEmpty() ? chip.text : chip.spoken);
    words << row.subtitle << row.amount << row.amountDetail;
    // In Qt a null string equals an empty one, so this drops each unset part and no doubled
    // separators are read out.
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

QString spokenText(const TaxGroupHeader& header) {
    QStringList words{header.title, QString::fromStdString(L10n::number(header.count)), header.total};
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

} // namespace kelvo
