/*
 * Turns tax codes into display rows for the codes tab. The caller counts the lines of all codes
 * once with lineCounts, then passes each count to row, which adds the account and the wording from
 * filingText.
 */
#include "app/views/taxes/model/CodesTab.h"

#include <algorithm>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/Account.h"

namespace kelvo::CodesTab {

// Counts lines, not entries: a posted entry with two lines of one code adds 2. Codes never used
// get no key.
std::unordered_map<Uuid, int> lineCounts(const Workspace& books) {
    std::unordered_map<Uuid, int> counts;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines)
            if (line.taxCodeID) ++counts[*line.taxCodeID];
    }
    return counts;
}

QString filingText(const TaxCode& code, bool hasAccount) {
    if (!code.filing) {
        if (code.kind == TaxCode::Kind::exempt || !hasAccount) return tr("no return");
        return tr("no deadline tracked");
    }
    const FilingSchedule& filing = *code.filing;
    switch (filing.every) {
    case FilingSchedule::Every::monthly:
        return tr("return monthly, due the %@ after the month", CountText::dayOfMonth(filing.day));
    case FilingSchedule::Every::quarterly:
        return tr("return quarterly, due the %@ after the quarter", CountText::dayOfMonth(filing.day));
    case FilingSchedule::Every::yearly: {
        // The year only names the day and month; a stored month or day out of range reads as
        // the nearest one that exists, as the schedule itself takes it.
        const int month = std::clamp(filing.month, 1, 12);
        // 2026 is not a leap year, so February 31 or 29 both read as February 28, and month 13
        // reads as December.
        const int day = std::clamp(filing.day, 1, LocalDate::daysInMonth(2026, month));
        return tr("return yearly, due %@", TaxTexts::monthDay(LocalDate(2026, month, day)));
    }
    }
    // Reached only if the stored value is outside the enum.
    return {};
}

Row row(const TaxCode& code, int lines, const std::function<const Account*(const Uuid&)>& account) {
    // Null when the code names no account, no lookup was given or the lookup finds nothing; the
    // row then says it posts nowhere, and filingText gets hasAccount as false.
    const Account* payable = code.payableAccountID && account ? account(*code.payableAccountID) : nullptr;
    const QString posts =
        payable ? tr("Posts to %@", payable->displayName()) : tr("Posts nowhere");
    Row row;
    row.code = QString::fromStdString(code.code);
    row.name = QString::fromStdString(code.name);
    row.kind = TaxTexts::kindName(code.kind);
    row.summary = TaxTexts::joined({posts, filingText(code, payable != nullptr)});
    row.rate = TaxTexts::exactRate(code.rate);
    row.count = trn("%ld lines", "1 line", lines);
    return row;
}

} // namespace kelvo::CodesTab
