/*
 * Lays out the numbering table and decides what a typed prefix or next number does to a series.
 * The rows and checks read the books and the day passed in, and a commit only reports its outcome:
 * both fields empty for no change, a value to save, or a problem to show. Saving is left to the
 * caller. The non-const `series` is the one function that hands out settings that can be written.
 */
#include "app/views/settings/model/NumberingPage.h"

#include <cmath>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/NumberTakes.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::NumberingPage {

namespace {

// Works on a QString because a space such as the no-break space is one character there but several
// bytes in UTF-8. A text of blanks alone comes out empty.
std::string trimmedSpacesAndTabs(const std::string& text) {
    // Spaces are any space character (category Zs) and the tab; line breaks stay.
    const QString shown = QString::fromStdString(text);
    qsizetype first = 0;
    qsizetype last = shown.size();
    const auto blank = [](QChar c) { return c == QChar('\t') || c.category() == QChar::Separator_Space; };
    while (first < last && blank(shown[first])) ++first;
    while (last > first && blank(shown[last - 1])) --last;
    return shown.mid(first, last - first).toStdString();
}

} // namespace

Columns columns(double pageWidth) {
    constexpr double digitsLeast = 62;
    // The fixed parts take 210, and 440 is the sum of the four full widths, so a page of 650 or
    // more gives factor 1.
    const double room = pageWidth - 32 - 48 - 130;
    double factor = room / 440;
    // Where the digits would fall below their least width they keep it, and the other three
    // columns share what is left, so the row never grows wider than the page.
    if (factor * 80 < digitsLeast) factor = (room - digitsLeast) / (440 - 80);
    // NaN needs its own test, since comparing it with 0.6 is false and it would pass into the
    // widths.
    if (std::isnan(factor) || factor < 0.6) factor = 0.6;
    if (factor > 1) factor = 1;
    const auto scaled = [factor](double width) { return std::floor(width * factor); };
    return {scaled(120), std::max(digitsLeast, scaled(80)), scaled(110), scaled(130)};
}

NumberingSettings::Series& series(NumberingSettings& numbering, NumberSeries which) {
    switch (which) {
    case NumberSeries::invoices: return numbering.invoices;
    case NumberSeries::bills: return numbering.bills;
    // Journal entries leave the switch and share the last return with any value outside the
    // enumerators, so a reference comes back on every path.
    case NumberSeries::entries: break;
    }
    return numbering.entries;
}

const NumberingSettings::Series& series(const NumberingSettings& numbering, NumberSeries which) {
    // The cast lets both overloads share one switch. It holds only while the other overload picks
    // a member and writes nothing; the result is const again on return.
    return series(const_cast<NumberingSettings&>(numbering), which);
}

std::vector<Row> rows(const Workspace& books, LocalDate today) {
    const auto shown = [](const std::optional<std::string>& number) {
        return number ? QString::fromStdString(*number) : QStringLiteral("—");
    };
    const auto last = [](const std::optional<std::string>& number) -> std::optional<QString> {
        if (!number) return std::nullopt;
        return QString::fromStdString(*number);
    };
    std::optional<std::string> nextEntry;
    // Turns an exception into an empty number, so a failure in the entries series does not take
    // the invoice and bill rows with it.
    try {
        nextEntry = nextEntryNumber(books, today);
    } catch (const std::exception&) {
        // A series with no number left shows a dash; the user then types one.
    }
    return {
        {NumberSeries::invoices, textKey("Invoices"), "doc.text",
         shown(nextDocumentNumber(books, DocumentKind::invoice, std::nullopt, today)),
         last(lastDocumentNumber(books, DocumentKind::invoice, today)), static_cast<int>(books.numbering.invoices.digits)},
        {NumberSeries::bills, textKey("Bills"), "doc.plaintext",
         shown(nextDocumentNumber(books, DocumentKind::bill, std::nullopt, today)),
         last(lastDocumentNumber(books, DocumentKind::bill, today)), static_cast<int>(books.numbering.bills.digits)},
        {NumberSeries::entries, textKey("Journal entries"), "book", shown(nextEntry), last(lastEntryNumber(books, today)),
         static_cast<int>(books.numbering.entries.digits)},
    };
}

QString yearlyHint(const NumberingSettings& numbering, LocalDate today) {
    // Both the year and its first day must exist for the dated hint; otherwise the general one
    // below is used.
    if (const std::optional<std::int64_t> year = numbering.yearlyStarts(today)) {
        if (const std::optional<LocalDate> first = LocalDate::make(*year, 1, 1))
            return tr("Starts on %@. Until then numbers continue as they are.", Format::date(*first, "yMMMd"));
    }
    return tr("Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.");
}

Commit<std::string> commitPrefix(const Workspace& books, NumberSeries which, const std::string& typed) {
    const std::string trimmed = trimmedSpacesAndTabs(typed);
    // Comes before the other checks, so leaving the field unchanged shows no problem, whatever the
    // stored prefix is.
    if (trimmed == series(books.numbering, which).prefix) return {};
    if (trimmed.empty()) return {std::nullopt, tr("Give it a prefix, like INV-.")};
    if (prefixInUse(books, trimmed, PrefixSeries(which)))
        return {std::nullopt,
                tr("%@ is already used by another series. Pick another prefix so numbers never clash.", trimmed)};
    // The trimmed text is what gets saved: " INV- " becomes "INV-".
    return {trimmed, std::nullopt};
}

std::optional<std::int64_t> nextValue(const Workspace& books, NumberSeries which, LocalDate today) {
    try {
        return nextNumberValue(books, which, today);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString nextText(std::int64_t next) { return QString::fromStdString(L10n::number(next)); }

Commit<std::int64_t> commitNext(const Workspace& books, NumberSeries which, LocalDate today, const std::string& typed) {
    const std::optional<std::int64_t> number =
        NumberTakes::wholeNumber(true).heldWhole(trimmedSpacesAndTabs(typed), Format::state().locale);
    const std::optional<std::int64_t> current = nextValue(books, which, today);
    // `current` must hold a value first: unreadable text and a series with no next value are both
    // empty, would compare equal and pass as no change.
    if (current && number == current) return {};
    if (!number || *number <= 0)
        return {std::nullopt, tr("Enter a whole number, %ld or higher.", lowestNextNumber(books, which, today))};
    // The checks of setting the next number, without copying the books.
    const std::int64_t lowest = lowestNextNumber(books, which, today);
    // With a lowest of 8, typing 7 is refused and 8 is saved.
    if (*number < lowest) return {std::nullopt, tr("Numbers only move forward. The lowest it takes is %ld.", lowest)};
    return {*number, std::nullopt};
}

} // namespace kelvo::NumberingPage
