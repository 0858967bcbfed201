/*
 * Flattens the ledger model into rows of text and joins them as CSV. After one heading row, each
 * section gives its opening, earlier earnings and entry lines in model order, then a closing row
 * built from the section's own totals. Each row fills the same nine cells, with empty ones as
 * placeholders, so a new column has to be added to every row written here.
 */
#include "app/views/ledger/model/LedgerExport.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/base/CSVText.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo::LedgerExport {

std::string number(const Decimal& value, int scale) {
    // `Format::csv` written directly: a file of 200,000 lines would otherwise make 600,000
    // number formatters.
    if (value.isNaN()) return Format::csv(value, scale);
    // Rounds first, then pads with zeros up to `scale`: at scale 2, 1200.5 becomes "1200.50" and 7
    // becomes "7.00", while scale 0 adds no point. This relies on `toString` writing plain digits
    // with "." as the separator.
    std::string text = value.rounded(std::max(0, scale), RoundingMode::plain).toString();
    const std::size_t point = text.find('.');
    std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    if (scale > 0 && point == std::string::npos) text += '.';
    for (; static_cast<int>(decimals) < scale; ++decimals) text += '0';
    return text;
}

std::vector<Row> rows(const Workspace& books, const LedgerNames& names, const LedgerModel& model, LocalDate start,
                      LocalDate end) {
    // The rows go to a file: a value in a right-to-left sentence is written as it is, without the
    // marks that keep it in place on screen.
    const L10n::WithoutIsolates withoutIsolates;
    const int scale = books.reporting.minorUnits();
    // The qualified name is needed because inside the lambda a bare `number` would mean the lambda
    // itself.
    const auto number = [scale](const Decimal& value) { return LedgerExport::number(value, scale); };
    // These texts are the same for all sections, so they are made once, and after
    // `withoutIsolates` so that it covers them.
    const std::string earlierText = tr("Earnings from earlier years · not posted").toStdString();
    const std::string endText = Format::date(end, "yMMMd");

    std::vector<Row> result;
    result.reserve(model.items().size() + 2 * model.sections().size() + 1);
    result.push_back({"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit",
                      "Balance"});
    for (const LedgerSection& section : model.sections()) {
        const std::string account = section.account.displayName();
        for (const LedgerItem& item : model.rows(section)) {
            switch (item.kind) {
            case LedgerItem::Kind::opening:
                result.push_back({account, start.toString(), {}, item.title.toStdString(), {}, {}, {}, {},
                                  number(item.amount)});
                break;
            case LedgerItem::Kind::earlier:
                // Nothing was posted for this row, so its date and entry number stay empty; the
                // amount goes in the credit column.
                result.push_back({account, {}, {}, earlierText, {}, {}, {}, number(item.amount), number(item.balance)});
                break;
            case LedgerItem::Kind::line: {
                const RegisterRow& row = *item.row;
                const JournalEntry& entry = row.entry();
                std::string contact;
                if (const std::string* name = names.contactOf(entry, row.line())) {
                    contact = *name;
                }
                std::string offsets;
                // Names the accounts on the entry's other lines in line order, such as "Rent +
                // Utilities". Lines on the section's own account are left out, an account without
                // a name adds no stray separator, and one used on two lines appears twice.
                for (const JournalLine& other : entry.lines) {
                    if (other.accountID == section.account.id) {
                        continue;
                    }
                    if (const std::string* name = names.account(other.accountID)) {
                        if (!offsets.empty()) {
                            offsets += " + ";
                        }
                        offsets += *name;
                    }
                }
                result.push_back({account, entry.date.toString(), entry.number, entry.memo, std::move(contact),
                                  std::move(offsets), number(row.debit()), number(row.credit()),
                                  number(item.balance)});
                break;
            }
            // These items add no row here; the closing item is skipped because the closing row is
            // written after the loop, and handling it here too would list it twice.
            case LedgerItem::Kind::header:
            case LedgerItem::Kind::divider:
            case LedgerItem::Kind::message:
            case LedgerItem::Kind::matchTotal:
            case LedgerItem::Kind::closing: break;
            }
        }
        result.push_back({account, end.toString(), {}, tr("Closing balance · %@", endText).toStdString(), {}, {},
                          number(section.debit), number(section.credit), number(section.closing)});
    }
    return result;
}

// The heading is simply the first of `rows`, so it is written like the others, and no rows give an
// empty text.
std::string csvText(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) appendCSVRow(text, row);
    return text;
}

} // namespace kelvo::LedgerExport
