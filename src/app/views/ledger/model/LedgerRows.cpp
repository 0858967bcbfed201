/*
 * Turns one item of the ledger table into the strings its line row paints, and fixes the height of
 * each kind of row. lineView reads the entry and line behind the item, asks LedgerNames for
 * contact and account names, and collects the second line as separate parts, so that the foreign
 * amount can take its own font. joined makes one string of those parts. Nothing is kept between
 * calls.
 */
#include "app/views/ledger/model/LedgerRows.h"

#include <unordered_set>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::LedgerRows {

// item.row is dereferenced unchecked, so the item must carry a register row. Lines on account
// itself are left out when the other side is named.
LineView lineView(const LedgerItem& item, const Account& account, const LedgerNames& names,
                  const CurrencyCode& reporting, bool crossesYear) {
    LineView view;
    const RegisterRow& row = *item.row;
    const JournalEntry& entry = row.entry();
    const JournalLine& line = row.line();
    view.date = QString::fromStdString(Format::date(entry.date, crossesYear ? "yMMMd" : "MMMd"));
    view.number = QString::fromStdString(entry.number);
    view.title = BidiText::lineOfParts(QString::fromStdString(entry.memo.empty() ? entry.number : entry.memo));
    view.debit = row.debit().signum() > 0;

    if (const std::string* contact = names.contactOf(entry, line)) view.subtitle.push_back({QString::fromStdString(*contact)});

    // The other side: the entry's lines on other accounts, by distinct account.
    std::unordered_set<Uuid> others;
    // Points into entry.lines. It is set whenever others is not empty, which is why the split
    // branch below uses it unchecked.
    const JournalLine* largest = nullptr;
    Decimal largestSize;
    for (const JournalLine& other : entry.lines) {
        if (other.accountID == account.id) continue;
        others.insert(other.accountID);
        // Sizes are compared without sign, line by line and not summed by account: with 40 and 40
        // on one account and 50 on another, the second is named, followed by +1. On a tie the
        // earlier line stays.
        const Decimal size = other.reportingAmount(2).magnitude();
        if (!largest || size > largestSize) {
            largest = &other;
            largestSize = size;
        }
    }
    if (others.size() == 1) {
        if (const std::string* name = names.account(*others.begin()))
            view.subtitle.push_back({BidiText::firstStrong(QString::fromStdString(*name))});
    } else if (others.size() > 1) {
        // The code and name stay one piece, and "+2" keeps its sign in front of the count.
        const std::string* name = names.account(largest->accountID);
        const QString more = QLatin1Char('+') + QString::fromStdString(L10n::number(static_cast<int>(others.size()) - 1));
        view.subtitle.push_back({tr("Split · %@ %@", name ? BidiText::firstStrong(QString::fromStdString(*name)) : QString(),
                                    BidiText::leftToRight(more))});
    }

    if (line.currency != reporting) {
        const Decimal own = line.debit.signum() > 0 ? line.debit : line.credit;
        view.subtitle.push_back(
            {tr("%@ at %@", FigureText::money(own, line.currency),
                RateText::rateText(line.rate, line.currency, reporting)),
             true});
    }
    return view;
}

QString joined(const std::vector<Part>& parts) {
    QString text;
    for (const Part& part : parts) {
        // Tested on the text so far, so the first part gets no separator in front.
        if (!text.isEmpty()) text += separator;
        text += part.text;
    }
    return text;
}

int height(const LedgerItem& item, LedgerTier tier) {
    const bool wide = tier == LedgerTier::wide;
    switch (item.kind) {
    case LedgerItem::Kind::header: return 32;
    case LedgerItem::Kind::opening: return item.sub ? (wide ? 52 : 66) : 40;
    case LedgerItem::Kind::earlier: return wide ? 52 : 66;
    case LedgerItem::Kind::line: return wide ? 48 : 66;
    case LedgerItem::Kind::divider: return wide ? 30 : 44;
    case LedgerItem::Kind::message: return wide ? 48 : 62;
    case LedgerItem::Kind::matchTotal: return wide ? 52 : 66;
    case LedgerItem::Kind::closing: return 40;
    }
    // Reached only by a kind value outside the cases above, which each return.
    return 48;
}

QString sideLabel(bool debit) { return lookedUp(debit ? textKey("Dr") : textKey("Cr")); }

} // namespace kelvo::LedgerRows
