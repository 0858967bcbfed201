/*
 * Converts a draft's journal lines into display rows, one row per line and in the same order. The
 * accounts are looked up in the books, and amounts go through reportingNumber, which the journal
 * form's totals also use.
 */
#include "app/views/entry/model/PostingPreview.h"

#include "app/l10n/Tr.h"
#include "app/views/entry/model/DataText.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"
#include "core/records/Account.h"

namespace kelvo::PostingPreview {

QString reportingNumber(const Decimal& value, const EntryBooks& books) {
    // The sign is dropped here; in the preview the Dr or Cr label tells the direction instead.
    const std::string text = Format::accounting(value.magnitude(), books.reporting().minorUnits());
    return QString::fromStdString(text);
}

std::vector<Row> rows(const std::optional<JournalEntry>& draft, const EntryBooks& books) {
    std::vector<Row> shown;
    if (!draft) return shown;
    shown.reserve(draft->lines.size());
    for (const JournalLine& line : draft->lines) {
        Row row;
        row.id = line.id;
        // This one test decides both the side label and which of the two amounts the conversion
        // text shows. A line whose debit is 0 counts as a credit.
        const bool debit = line.debit > Decimal(0);
        row.side = debit ? kelvo::tr("Dr") : kelvo::tr("Cr");
        const Account* account = books.account(line.accountID);
        row.account = account ? dataText(QString::fromStdString(account->displayName())) : QStringLiteral("—");
        // Lines in the reporting currency leave conversion empty, as there is no rate to explain.
        if (line.currency != books.reporting()) {
            row.conversion =
                // The separator without its leading space: it follows the account in a label of its own.
                dataText(BidiText::separator().mid(1) +
                         kelvo::tr("%@ at %@",
                                   FigureText::money(debit ? line.debit : line.credit, line.currency),
                                   FigureText::isolated(QString::fromStdString(Format::exchangeRate(line.rate)))));
        }
        row.amount = reportingNumber(line.reportingAmount(2), books);
        shown.push_back(std::move(row));
    }
    return shown;
}

} // namespace kelvo::PostingPreview
