/*
 * Builds the texts around exchange rates for the money form and the journal table. line combines
 * two sources: the stored rate that bookRate finds for the editor's currency and date, and the
 * rate that EntryDraft::parsedRate reads from the editor. The stored rate decides which controls
 * show, while the parsed one is used for the arithmetic.
 */
#include "app/views/entry/model/RateLine.h"

#include <set>

#include "app/l10n/Tr.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo::RateLine {

std::optional<ExchangeRate> bookRate(const EntryEditor& editor, const EntryBooks& books) {
    const std::vector<ExchangeRate>& rates = books.books().rates.rates();
    // Scans from the back and stops at the first fit, so the result is the latest rate only while
    // rates() is ordered by ascending date.
    for (auto it = rates.rbegin(); it != rates.rend(); ++it) {
        if (it->currency == editor.currency && it->date <= editor.date) return *it;
    }
    return std::nullopt;
}

Line line(const EntryEditor& editor, const EntryBooks& books) {
    Line shown;
    const std::optional<ExchangeRate> stored = bookRate(editor, books);
    // The two flags are exact opposites, so either the button or the editable row shows, never
    // both and never neither.
    shown.offersChange = stored && !editor.editingRate;
    shown.showsRow = editor.editingRate || !stored;
    const CurrencyCode& reporting = books.reporting();
    shown.rowLabel = kelvo::tr("Rate · %@ per %@", FigureText::isolated(RateText::moneySign(editor.currency)),
                               FigureText::isolated(RateText::moneySign(reporting)));
    const std::optional<Decimal> rate = EntryDraft::parsedRate(editor, books);
    // The flags and the row label are set before this return, so the row can still be drawn while
    // no rate reads.
    if (!rate) {
        shown.missing = kelvo::tr("Enter the exchange rate.");
        return shown;
    }
    const Decimal amount = EntryEditor::amountOrZero(editor.amount);
    if (amount > Decimal(0)) {
        // The rate is units of the foreign currency per reporting unit: 50 at 0.92 gives 54.35.
        // Rounding follows the reporting currency's own decimals.
        const Decimal value = (amount / *rate).rounded(reporting.minorUnits(), RoundingMode::plain);
        shown.value = FigureText::isolated(QStringLiteral("= ") + QString::fromStdString(Format::money(value, reporting)));
    }
    const QString at = kelvo::tr("at %@", RateText::rateText(*rate, editor.currency, reporting));
    // The source is judged by value, so typing exactly the stored rate is also described as coming
    // from the user's rates.
    const QString source = stored && stored->unitsPerReporting == *rate
                               ? kelvo::tr("rate of %@ from your rates", Format::date(stored->date, "MMMd"))
                               : kelvo::tr("rate you entered");
    shown.detail = BidiText::joined({at, source});
    return shown;
}

QString rateHeader(const EntryEditor& editor, const EntryBooks& books) {
    // A set counts currencies rather than rows: two rows in EUR still name EUR in the title, while
    // one in EUR and one in GBP fall back to the plain word.
    std::set<CurrencyCode> foreign;
    for (const EntryEditor::Line& row : editor.lines) {
        if (row.currency != books.reporting()) foreign.insert(row.currency);
    }
    if (foreign.size() == 1)
        return kelvo::tr("Rate · %@ per %@", FigureText::isolated(RateText::moneySign(*foreign.begin())),
                         FigureText::isolated(RateText::moneySign(books.reporting())));
    return kelvo::trc("Rate", "exchange");
}

} // namespace kelvo::RateLine
