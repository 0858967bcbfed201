/*
 * Works out the small texts around the journal lines table from what the editor holds, without
 * changing it. Typed numbers are read through EntryEditor::number, and text that does not read
 * simply yields no hint. The totals share PostingPreview's number format, so both places write a
 * value alike.
 */
#include "app/views/entry/model/JournalForm.h"

#include "app/l10n/Tr.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/entry/model/PostingPreview.h"
#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"

namespace kelvo::JournalForm {

std::optional<QString> amountHint(const std::string& amount, const std::string& rate, const CurrencyCode& currency,
                                  const EntryBooks& books) {
    if (currency == books.reporting()) return std::nullopt;
    const std::optional<Decimal> value = EntryEditor::number(amount);
    if (!value || !(*value > Decimal(0))) return std::nullopt;
    const std::optional<Decimal> perReporting = EntryEditor::number(rate);
    // Besides hiding the hint for an unreadable rate, this keeps a zero out of the division below.
    if (!perReporting || !(*perReporting > Decimal(0))) return std::nullopt;
    // The rate counts units of the row's currency per one reporting unit, hence the division: 100
    // at 1.25 gives 80.00.
    const Decimal converted = (*value / *perReporting).rounded(books.reporting().minorUnits(), RoundingMode::plain);
    return FigureText::isolated(QStringLiteral("= ") + QString::fromStdString(Format::money(converted, books.reporting())));
}

bool showsRateDash(const CurrencyCode& currency, const EntryBooks& books) { return currency == books.reporting(); }

// Starting from three lines, a removal always leaves at least two.
bool removesLines(const EntryEditor& editor) { return editor.lines.size() >= 3; }

Totals totals(const std::optional<JournalEntry>& journal, const EntryBooks& books) {
    Totals shown;
    shown.label = kelvo::tr("Total in %@", books.reporting().rawValue());
    // A zero total and a missing draft look the same in the row, both as a dash.
    const auto total = [&](const Decimal& value) {
        return value.isZero() ? QStringLiteral("—") : PostingPreview::reportingNumber(value, books);
    };
    shown.debit = journal ? total(journal->totalDebits(2)) : QStringLiteral("—");
    shown.credit = journal ? total(journal->totalCredits(2)) : QStringLiteral("—");
    return shown;
}

} // namespace kelvo::JournalForm
