#include "app/views/taxes/model/TaxRows.h"

#include "app/l10n/Tr.h"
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
    case S::due:
    case S::overdue: return std::nullopt;
    case S::paid: return positiveChip(tr("Paid"));
    case S::filed: {
        if (!taxReturn.filing) return std::nullopt;
        const TaxFiling& filing = *taxReturn.filing;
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

} // namespace

std::vector<TaxChip> taxReturnChips(const TaxReturn& taxReturn, LocalDate today, bool compact) {
    std::vector<TaxChip> chips;
    const TaxReturn::Status status = taxReturn.status(today);
    const bool open = taxReturn.isOpen(today);
    if (taxReturn.filing && taxReturn.filing->matchedAutomatically == true && (!open || taxReturn.isPartPaid()))
        chips.push_back(TaxChip{compact ? tr("Matched") : tr("Matched automatically"), ColorRole::info,
                                ColorRole::info, 0.12, QStringLiteral("link")});
    if (std::optional<TaxChip> chip = statusChip(taxReturn, status)) chips.push_back(std::move(*chip));
    if (const std::optional<std::int64_t> late = daysLate(taxReturn, today)) {
        TaxChip chip{{}, ColorRole::negative, ColorRole::negativeSubtle, 1, std::nullopt};
        if (compact) {
            chip.text = tr("%ld d", *late);
            chip.symbol = QStringLiteral("exclamationmark");
        } else {
            chip.text = trn("%ld days late", "1 day late", *late);
        }
        chips.push_back(std::move(chip));
    } else if (open && status != TaxReturn::Status::collecting && taxReturn.remaining().signum() > 0 &&
               taxReturn.period.due) {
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

} // namespace kelvo
