/*
 * Gathers the currency settings from the books and checks a rate before it is stored. model picks
 * the month end, counts usage and groups rates per currency, then makes a row for each other
 * currency and a warning where its latest rate is too old. perForeign decides the direction a rate
 * is typed in, and addition uses such a direction to bring the number to the one stored form,
 * units of the currency per 1 reporting unit. Nothing here changes the books.
 */
#include "app/views/settings/model/CurrencyPage.h"

#include <algorithm>
#include <map>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RateText.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo::CurrencyPage {

namespace {

QString dateText(LocalDate date, std::string_view dateTemplate) {
    return QString::fromStdString(Format::date(date, dateTemplate));
}

// A missing rate counts as dated long ago.
constexpr LocalDate longAgo = *LocalDate::make(1900, 1, 1);

} // namespace

// On 2026-03-31 this gives that same day; on 2026-03-30 it gives 2026-02-28, since March has not
// ended yet.
LocalDate referenceMonthEnd(LocalDate today) {
    if (today == today.endOfMonth()) return today;
    return today.startOfMonth().addingDays(-1);
}

std::vector<CurrencyCode> otherCurrencies(const Workspace& books) {
    std::vector<CurrencyCode> others = currenciesInUse(books);
    std::erase(others, books.reporting);
    return others;
}

std::optional<ExchangeRate> latestRate(const Workspace& books, const CurrencyCode& currency) {
    const std::vector<ExchangeRate>& rates = books.rates.rates();
    // The walk starts at the back because the table runs from old to new; among rates of one
    // currency with the same date, the one stored last wins.
    for (auto it = rates.rbegin(); it != rates.rend(); ++it)
        if (it->currency == currency) return *it;
    return std::nullopt;
}

bool perForeign(std::optional<bool> typed, const std::optional<ExchangeRate>& latest, const CurrencyCode& currency,
                const CurrencyCode& reporting) {
    if (typed) return *typed;
    // A stored 0.8 per reporting unit means the foreign currency is the stronger, so the rate is
    // typed per 1 of it. A stored 150 gives the other direction, and so does exactly 1.
    if (latest && latest->unitsPerReporting > Decimal(0)) return latest->unitsPerReporting < Decimal(1);
    // Without a usable rate, decimals stand in for strength. JPY (no decimals) against USD gives
    // false, so JPY per 1 USD; EUR against USD gives true. When neither currency has decimals the
    // answer is true.
    if (currency.minorUnits() != 0) return true;
    return reporting.minorUnits() < 1;
}

QString directionText(bool perForeign, const CurrencyCode& currency, const CurrencyCode& reporting) {
    return perForeign ? trc("%@ per %@", "rate", reporting.rawValue(), RateText::oneUnit(currency))
                      : trc("%@ per %@", "rate", currency.rawValue(), RateText::oneUnit(reporting));
}

QString reportingNote() {
    return tr("Set when the books were created. Rates read as the weaker currency per 1 of the stronger.");
}

QString usage(std::int64_t accounts, std::int64_t documents) {
    const QString accountText = trn("%ld accounts", "1 account", accounts);
    const QString documentText = trn("%ld documents", "1 document", documents);
    return accountText + BidiText::separator() + documentText;
}

Model model(const Workspace& books, LocalDate today) {
    Model shown;
    shown.reporting = books.reporting;
    shown.monthEnd = referenceMonthEnd(today);
    const std::vector<CurrencyCode> others = otherCurrencies(books);
    // Counts and histories of every currency in one walk each.
    std::map<CurrencyCode, std::int64_t> accountCounts;
    for (const Account& account : books.accounts) {
        // An account that lists a currency twice still counts once.
        std::vector<CurrencyCode> listed = account.currencies;
        // Sorting has to come first, as std::unique drops only equal neighbours.
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        for (const CurrencyCode& code : listed) ++accountCounts[code];
    }
    std::map<CurrencyCode, std::int64_t> documentCounts;
    // Documents of every kind and state count here, with no filter.
    for (const BusinessDocument& document : books.documents) ++documentCounts[document.currency];
    std::map<CurrencyCode, std::vector<ExchangeRate>> histories;
    for (const ExchangeRate& rate : books.rates.rates()) histories[rate.currency].push_back(rate);

    const std::string language = Format::state().language;
    for (const CurrencyCode& code : others) {
        Row row;
        row.code = code;
        row.name = QString::fromStdString(code.name(language));
        // Indexing the map gives an empty list for a currency without rates, which the code below
        // reads as "no rate yet"; the count maps give 0 in the same way.
        std::vector<ExchangeRate> history = histories[code];
        // The table is in date order, so after reversing, the front is the rate latestRate would
        // find, without walking the table again for each currency.
        std::reverse(history.begin(), history.end());
        const std::optional<ExchangeRate> latest =
            history.empty() ? std::nullopt : std::optional<ExchangeRate>(history.front());
        row.hasRate = latest.has_value();
        row.rate = latest ? RateText::rateText(latest->unitsPerReporting, code, books.reporting) : tr("No rate yet");
        if (latest) row.date = dateText(latest->date, "MMMd");
        row.usage = usage(accountCounts[code], documentCounts[code]);
        // The history can be moved away at this point because latest holds its own copy of the
        // front rate, which the warning below still needs.
        row.history = std::move(history);
        // A rate dated on the month end or later is enough. On 2026-03-15 the month end is
        // 2026-02-28: a latest rate of 27 February warns, one of 3 March does not, and a currency
        // without a rate always does through longAgo.
        if ((latest ? latest->date : longAgo) < shown.monthEnd) {
            Warning warning;
            warning.code = code;
            warning.title = tr("No %@ rate for %@ yet", code.rawValue(), dateText(shown.monthEnd, "MMMd"));
            warning.detail = latest ? tr("Month-end revaluation and reports use the %@ rate (%@) until you add one. "
                                         "Rates come from you; Kelvo never fetches them.",
                                         dateText(latest->date, "MMMd"), row.rate)
                                    : tr("Add a rate so amounts in %@ can be shown in %@.", code.rawValue(),
                                         books.reporting.rawValue());
            warning.button = tr("Add %@ rate", dateText(shown.monthEnd, "MMMd"));
            shown.warnings.push_back(std::move(warning));
        }
        shown.rows.push_back(std::move(row));
    }
    return shown;
}

Addition addition(const CurrencyCode& reporting, const CurrencyCode& currency, LocalDate date,
                  const std::string& typed, bool perForeign, const Locale& locale) {
    // The currency is checked before the number, so this problem is the one reported when both are
    // wrong.
    if (currency == reporting) return {std::nullopt, tr("Pick a currency other than %@.", reporting.rawValue())};
    const std::string_view blanks = " \t\n\r";
    const std::size_t first = typed.find_first_not_of(blanks);
    // Text of blanks alone has no first position, and substr would throw on npos, so it becomes
    // the empty text instead.
    const std::string trimmed =
        first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
    const std::optional<Decimal> number = NumberInput::parse(trimmed, locale);
    // Zero must be turned away before the next step, which may divide by the number.
    if (!number || !(*number > Decimal(0))) return {std::nullopt, tr("Enter a rate above zero.")};
    // With EUR reporting, 1.25 typed as EUR per 1 USD is stored as 1 / 1.25 = 0.8 USD per 1 EUR;
    // typed as USD per 1 EUR it is stored as 1.25.
    const Decimal units = perForeign ? Decimal(1) / *number : *number;
    return {ExchangeRate{currency, date, units}, std::nullopt};
}

} // namespace kelvo::CurrencyPage
