/*
 * Turns one journal entry into the texts, colours and table rows of its detail panel, keeping
 * nothing between calls. An empty `cashEffect` stands for an entry that moves no cash; the title,
 * its sub line and the facts all branch on it, so one panel needs the same value passed to each.
 * In the lines table `shown` picks indexes into the entry's lines, and `row` and `total` write the
 * amounts through `amountText`. `columnWidth` measures that same text, so a change of format
 * reaches the cells and their width together.
 */
#include "app/views/ledger/model/EntryDetailModel.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/TextMeasurer.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/base/TextKey.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/RecurringItem.h"

namespace kelvo::EntryDetailModel {

namespace {

QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false) {
    return QString::fromStdString(Format::money(amount, currency, showPlus));
}

// The amount in the line's own currency, from whichever side is filled: debit 0 and credit 50 give
// 50. The side itself is lost, so callers get no sign.
Decimal ownAmount(const JournalLine& line) { return line.debit.signum() > 0 ? line.debit : line.credit; }

// A line's rate as stored, units of its currency per one of the books' ("0.9200 € per $"):
// the same figure the journal lines below show.
QString rateText(const JournalLine& line, const CurrencyCode& reporting) {
    return tr("%@ %@ per %@", FigureText::isolated(QString::fromStdString(Format::exchangeRate(line.rate))),
              line.currency.symbolText(), reporting.symbolText());
}

} // namespace

// An entry that is not in the list leaves all three fields empty. At either end only the neighbour
// that exists is set: in a list of three, the last entry has index 2, the second entry as
// `previous` and no `next`.
Position position(const Uuid& entryID, const std::vector<Uuid>& list) {
    Position result;
    const auto found = std::find(list.begin(), list.end(), entryID);
    if (found == list.end()) return result;
    const auto index = static_cast<std::size_t>(found - list.begin());
    result.index = index;
    if (index > 0) result.previous = list[index - 1];
    if (index + 1 < list.size()) result.next = list[index + 1];
    return result;
}

std::optional<QString> subLine(const JournalEntry& entry, const std::optional<Decimal>& cashEffect,
                               const CurrencyCode& reporting) {
    // The first line in another currency decides the text, even when the entry moves no cash; the
    // journal entry note is reached only when every line is in the reporting currency.
    for (const JournalLine& line : entry.lines) {
        if (line.currency == reporting) continue;
        return tr("Includes %@ at %@", FigureText::money(ownAmount(line), line.currency), rateText(line, reporting));
    }
    if (!cashEffect) return tr("Journal entry · moves money between accounts, no cash");
    return std::nullopt;
}

Title title(const JournalEntry& entry, const std::optional<Decimal>& cashEffect, const CurrencyCode& reporting) {
    Title result;
    result.memo = BidiText::lineOfParts(QString::fromStdString(entry.memo));
    result.voided = entry.status == EntryStatus::void_;
    // A cash effect is written with its sign, plus included. Without one there is no direction to
    // show, so the amount is the debit total, unsigned.
    result.amount = cashEffect ? money(*cashEffect, reporting, true) : money(entry.totalDebits(2), reporting);
    // The order of the tests matters: a voided entry is grey whatever its sign, and the empty case
    // has to be ruled out before `cashEffect` is dereferenced.
    result.amountRole = result.voided   ? ColorRole::textTertiary
                        : !cashEffect   ? ColorRole::textPrimary
                        : cashEffect->signum() > 0 ? ColorRole::positive
                                                   : ColorRole::negative;
    result.subLine = subLine(entry, cashEffect, reporting);
    return result;
}

std::vector<Fact> facts(const JournalEntry& entry, const Workspace& books, const AccountIndex& accounts,
                        const LedgerNames& names, const std::optional<Decimal>& cashEffect) {
    std::vector<Fact> result;
    result.push_back({textKey("Date"), QString::fromStdString(Format::date(entry.date, "yMMMd"))});
    if (!cashEffect) {
        result.push_back({textKey("Type"), tr("Journal entry"), QStringLiteral("book")});
    } else if (cashEffect->signum() > 0) {
        result.push_back({textKey("Type"), tr("Bank deposit"), QStringLiteral("arrow.down.left")});
    } else {
        result.push_back({textKey("Type"), tr("Bank withdrawal"), QStringLiteral("arrow.up.right")});
    }
    // Posted and void entries get no status fact; the title carries the void state in its own
    // flag.
    if (entry.status == EntryStatus::draft)
        result.push_back({textKey("Status"), tr("Draft"), QStringLiteral("circle.dashed"), ColorRole::warning});
    // An entry without a contact and one whose contact has no name in `names` both come out as a
    // dash, so the fact is present either way.
    const std::string* contact = entry.contactID ? names.contact(*entry.contactID) : nullptr;
    result.push_back({textKey("Contact"), contact ? QString::fromStdString(*contact) : QStringLiteral("—")});
    const Account* bank = nullptr;
    // The first line on a bank account names the bank, so a transfer between two banks shows the
    // one listed first. Lines whose account is not in the index are passed over.
    for (const JournalLine& line : entry.lines) {
        const Account* account = accounts.account(line.accountID);
        if (account && account->isBank) {
            bank = account;
            break;
        }
    }
    if (bank) {
        result.push_back({textKey("Bank account"), QString::fromStdString(bank->displayName()),
                          QStringLiteral("building.columns")});
        // A draft or void entry still names its bank account but says nothing about
        // reconciliation, not even "Not yet".
        if (entry.status == EntryStatus::posted) {
            if (const std::optional<LocalDate> reconciled = reconciledOn(books, entry)) {
                result.push_back({textKey("Reconciled"),
                                  tr("Yes · statement %@", QString::fromStdString(Format::date(*reconciled, "MMMd"))),
                                  QStringLiteral("checkmark.circle"), ColorRole::positive});
            } else {
                result.push_back({textKey("Reconciled"), tr("Not yet"), QStringLiteral("circle.dashed")});
            }
        }
    }
    QString source;
    switch (entry.source.kind()) {
    case EntrySource::Kind::manual: source = tr("Entered by hand"); break;
    // Names from outside the interface (a file, an agent, a recurring item) in isolates of their
    // own, so an Arabic sentence keeps them whole.
    case EntrySource::Kind::imported:
        source = tr("Imported · %@", BidiText::firstStrong(QString::fromStdString(entry.source.text())));
        break;
    case EntrySource::Kind::agent:
        source = tr("Drafted by %@", BidiText::firstStrong(agentName(entry.source.text())));
        break;
    case EntrySource::Kind::recurring: {
        // The dash stays when no recurring item in the books has the entry's source id.
        QString name = QStringLiteral("—");
        for (const RecurringItem& item : books.recurring) {
            if (item.id == entry.source.itemID()) {
                name = QString::fromStdString(item.name);
                break;
            }
        }
        source = tr("Recurring · %@", BidiText::firstStrong(name));
        break;
    }
    }
    result.push_back({textKey("Source"), source});
    return result;
}

QString lineCount(std::size_t lines) { return trn("%ld lines", "1 line", static_cast<int>(lines)); }

bool balanced(const JournalEntry& entry) { return entry.totalDebits(2) == entry.totalCredits(2); }

namespace Lines {

std::vector<std::size_t> shown(const JournalEntry& entry, const AccountIndex& accounts, bool collapsible,
                               bool expanded) {
    std::vector<std::size_t> result;
    const std::size_t count = entry.lines.size();
    // An entry of six lines is listed whole even when folding is on. Past this test there are at
    // least `foldFrom` lines, which is what keeps the fixed first four indexes below in range.
    if (!collapsible || expanded || count < foldFrom) {
        for (std::size_t i = 0; i < count; ++i) result.push_back(i);
        return result;
    }
    for (std::size_t i = 0; i < 4; ++i) result.push_back(i);
    bool extras = false;
    // Starting after the first four keeps the indexes ascending and free of repeats.
    for (std::size_t i = 4; i < count; ++i) {
        const Account* account = accounts.account(entry.lines[i].accountID);
        if (account && account->isBank) {
            result.push_back(i);
            extras = true;
        }
    }
    if (extras) return result;
    std::size_t largest = 0;
    Decimal size;
    // Reached only when no later line is on a bank account. Credits are negative here, so sizes
    // are compared by magnitude, and the strict comparison keeps the earliest of equal lines. With
    // sizes 10, 20, 5, 5, 40, 5, 5 the fifth line is largest and the result is 0, 1, 2, 3, 4; were
    // it among the first four, nothing would be added.
    for (std::size_t i = 0; i < count; ++i) {
        const Decimal value = entry.lines[i].reportingAmount(2).magnitude();
        if (i == 0 || value > size) {
            largest = i;
            size = value;
        }
    }
    if (largest >= 4) result.push_back(largest);
    return result;
}

QString amountText(const Decimal& value, int reportingScale) {
    return QString::fromStdString(Format::accounting(value, reportingScale));
}

double columnWidth(const JournalEntry& entry, int reportingScale, const TextMeasurer& measurer) {
    const auto amount = [&](const Decimal& value) {
        return measurer.amountWidth(amountText(value, reportingScale).toStdString(), 12);
    };
    // Every line, shown or folded away, so unfolding a long entry does not move the columns.
    double widest = amount(entry.totalDebits(2));
    // Magnitudes, because `row` writes credits without their sign.
    for (const JournalLine& line : entry.lines) widest = std::max(widest, amount(line.reportingAmount(2).magnitude()));
    // The total is set a weight heavier than the lines.
    widest *= 1.05;
    // Compared after the weight factor, so the headings count at their measured width.
    for (const QString& heading : {tr("Debit"), tr("Credit")}) widest = std::max(widest, measurer.width(heading.toStdString(), 11));
    // A widest text of 52.7 gives 53 + 16 = 69, while one of 42 gives 58 and is raised to 64.
    return std::max(64.0, std::ceil(widest) + 16);
}

// The sign of the reporting amount picks the column: 120 fills the debit, -120 fills the credit as
// 120, and zero leaves both cells empty. An account missing from the index reads "Unknown", yet
// the row still carries its id.
Row row(const JournalLine& line, const AccountIndex& accounts, const CurrencyCode& reporting, int reportingScale) {
    Row result;
    const Decimal value = line.reportingAmount(2);
    const Account* account = accounts.account(line.accountID);
    result.account = account ? QString::fromStdString(account->displayName()) : tr("Unknown");
    if (value.signum() > 0) result.debit = amountText(value, reportingScale);
    if (value.signum() < 0) result.credit = amountText(-value, reportingScale);
    if (line.currency != reporting) {
        result.sub = tr("%@ at %@", FigureText::money(ownAmount(line), line.currency),
                        FigureText::isolated(QString::fromStdString(Format::exchangeRate(line.rate))));
    }
    result.accountID = line.accountID;
    return result;
}

Row total(const JournalEntry& entry, int reportingScale) {
    return {tr("Total"), amountText(entry.totalDebits(2), reportingScale), amountText(entry.totalCredits(2), reportingScale),
            std::nullopt, std::nullopt};
}

QString spokenText(const Row& row, const Row& header) {
    QStringList words{row.account, row.sub.value_or(QString())};
    // The heading row is recognised by being equal to `header`; without this case it would say
    // each heading twice, as "Debit Debit".
    if (row == header) {
        words << row.debit << row.credit;
    } else {
        if (!row.debit.isEmpty()) words << header.debit + QLatin1Char(' ') + row.debit;
        if (!row.credit.isEmpty()) words << header.credit + QLatin1Char(' ') + row.credit;
    }
    // Drops the empty note and amounts, which would otherwise leave bare commas in the spoken
    // text.
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

// `hidden` counts only while the entry is folded; the unfolded text ignores it.
QString foldLabel(bool expanded, std::size_t hidden) {
    if (expanded) return tr("Show fewer lines");
    return hidden == 1 ? tr("Show 1 more line")
                       : trn("Show %ld more lines", "Show 1 more line", static_cast<int>(hidden));
}

QString linkHelp(LocalDate date) {
    return tr("Open in General ledger · %@", QString::fromStdString(Format::date(date, "yMMM")));
}

} // namespace Lines

} // namespace kelvo::EntryDetailModel
