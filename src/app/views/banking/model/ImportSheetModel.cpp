/*
 * Derives what the statement import sheet's frame and file step show from the table, books or
 * figures passed in, and keeps no state of its own. Steps are compared and printed through their
 * enum numbers, so those numbers also set the order of the marks. The mapping joins what the books
 * remember for an account with what the table itself suggests. Amounts follow the account's first
 * currency, with the reporting currency standing in when it lists none.
 */
#include "app/views/banking/model/ImportSheetModel.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/banking/BankAccounts.h"
#include "core/base/TextKey.h"
#include "core/import/StatementColumns.h"
#include "core/money/ShortDateOrder.h"

namespace kelvo::ImportSheetModel {

namespace {

// The problems of reading a file that the file step shows in the interface language; the
// others (they name a size) stay as the reader writes them.
[[maybe_unused]] constexpr const char* problemKeys[] = {
    textKey("Couldn’t read the file"),
    textKey("Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again."),
    textKey("This file looks empty"),
    textKey("Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel."),
    textKey("This file is too large"),
    textKey("This file holds more than Kelvo can read at once"),
    textKey("This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again."),
};

} // namespace

std::optional<Step> stepFrom(int number) {
    // The range is checked before the cast because the enum would accept any int, and a 7 would
    // become a step that no switch here names.
    if (number < 1 || number > 4) return std::nullopt;
    return static_cast<Step>(number);
}

std::optional<QString> stepLabel(Step step) {
    switch (step) {
    case Step::file: return tr("File");
    case Step::columns: return tr("Columns");
    case Step::review: return tr("Review");
    case Step::result: return std::nullopt;
    }
    return std::nullopt;
}

QString stepNumber(Step step) { return QString::fromStdString(L10n::number(static_cast<int>(step))); }

Mark mark(Step markStep, Step current) {
    // With review (3) current, file and columns are done and result is ahead.
    if (static_cast<int>(markStep) < static_cast<int>(current)) return Mark::done;
    return markStep == current ? Mark::current : Mark::ahead;
}

double width(Step step) {
    switch (step) {
    case Step::review: return 980;
    case Step::result: return 560;
    default: return 880;
    }
}

std::pair<StatementMapping, bool> mapping(const CSVTable& table, const std::optional<Uuid>& bankID,
                                          const Workspace& books) {
    // Without an account the end iterator stands for "nothing remembered", so both cases reach
    // chosenMapping as a null pointer. Otherwise the pointer refers into the books' own map, with
    // no copy made here.
    const auto remembered = bankID ? books.statementMappings.find(*bankID) : books.statementMappings.end();
    return chosenMapping(remembered != books.statementMappings.end() ? &remembered->second : nullptr,
                         detect(table, Format::shortDatesMonthFirst()), table);
}

QString write(LocalDate date, DateOrder order) {
    char text[32];
    const int y = static_cast<int>(date.year());
    switch (order) {
    // The fields are zero-padded ASCII digits in every interface language, so fromLatin1 loses
    // nothing.
    case DateOrder::ymd: std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, date.month(), date.day()); break;
    case DateOrder::mdy: std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month(), date.day(), y); break;
    case DateOrder::dmy: std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day(), date.month(), y); break;
    }
    return QString::fromLatin1(text);
}

QString pattern(DateOrder order) {
    // Each language names the parts of a date with its own letters (German TT.MM.JJJJ).
    switch (order) {
    case DateOrder::ymd: return tr("YYYY-MM-DD");
    case DateOrder::mdy: return tr("MM/DD/YYYY");
    case DateOrder::dmy: return tr("DD/MM/YYYY");
    }
    return {};
}

int fileRows(const std::optional<CSVTable>& table, const StatementMapping& mapping) {
    if (!table) return 0;
    // The size becomes an int before the header is taken off; unsigned, an empty table would wrap
    // to a huge count. Here it gives -1, which the next line lifts to 0.
    const int rows = static_cast<int>(table->rows.size()) - (mapping.hasHeader ? 1 : 0);
    return std::max(rows, 0);
}

CurrencyCode currency(const Workspace& books, const std::optional<Uuid>& bankID) {
    if (bankID) {
        for (const Account& account : books.accounts) {
            // The first account with the id decides; an id that matches none falls through to the
            // reporting currency, like no id at all.
            if (account.id == *bankID) return account.currencies.empty() ? books.reporting : account.currencies.front();
        }
    }
    return books.reporting;
}

QString intoHint(const BankingBooks& figures, const Account& account) {
    // The same choice as in currency(), so the balance is in the currency the import assumes. An
    // account with USD and EUR shows its balance in USD but lists both codes.
    const CurrencyCode shown = account.currencies.empty() ? figures.reporting() : account.currencies.front();
    QStringList codes;
    for (const CurrencyCode& code : account.currencies) codes.push_back(QString::fromStdString(code.rawValue()));
    const std::optional<StatementImportFacts> facts = lastImport(figures.books(), account.id);
    const QString imported = facts ? tr("last import %@ (%@)", BankingText::date(facts->through, "MMMd"), facts->file)
                                   : tr("no import yet");
    return BidiText::joined({BankingText::money(figures.nativeBalance(account, shown), shown), ListText::joined(codes),
                             imported});
}

QString problemText(const StatementProblem& problem) {
    // Title and message reach tr as runtime values, so a text in problemKeys has to match the
    // reader's wording exactly for its translation to be found.
    return tr(problem.title) + QStringLiteral(". ") + tr(problem.message);
}

} // namespace kelvo::ImportSheetModel
