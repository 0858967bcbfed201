/*
 * Builds the record of a finished import and words it for the result step. outcome() runs once,
 * after the posting, and sorts the reviewed lines into added, repeated, closed and left over. The
 * other functions read that StatementImportResult and change nothing, some of them looking up
 * names, entries or history in the books again. An entry or account that has since gone from the
 * books therefore leaves a gap in the text and is not an error.
 */
#include "app/views/banking/model/ImportResult.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankPanelModel.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/banking/model/ImportSheetModel.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportError.h"
#include "core/import/StatementFile.h"

namespace kelvo::ImportResult {

// The books passed in must already hold the posting, because the balance check compares the file
// with them. The added entries are moved into the result, so the caller gives its list up.
StatementImportResult outcome(const Workspace& books, std::span<const ImportChoice> choices,
                              std::span<const ImportCandidate> candidates, const Uuid& bankID, const std::string& file,
                              std::vector<JournalEntry> added, std::span<const BankLine> lines) {
    StatementImportResult result;
    result.bankID = bankID;
    result.file = file;
    result.added = std::move(added);
    for (const ImportCandidate& candidate : candidates) {
        // A repeat is tested first, so a line that is both a repeat and in a closed period lands
        // in duplicates alone and is subtracted only once below.
        if (candidate.duplicateOf) {
            result.duplicates.push_back(candidate);
        } else if (candidate.inClosedPeriod) {
            result.closed.push_back(candidate);
        }
    }
    // What remains after the chosen, repeated and closed lines: 10 candidates with 6 choices, 2
    // repeats and 1 closed leave 1. A repeat the user chose anyway counts both as a choice and as
    // a repeat, so the sum can fall below zero (3 candidates, all chosen, 1 of them a repeat: -1),
    // and it is held at 0.
    const long left = static_cast<long>(candidates.size()) - static_cast<long>(choices.size()) -
                      static_cast<long>(result.duplicates.size()) - static_cast<long>(result.closed.size());
    result.leftForLater = static_cast<int>(std::max(left, 0L));
    for (const ImportChoice& choice : choices) {
        // The sums come from the chosen lines, not from the entries made of them. The sign decides
        // the side, money out stays negative, and an amount of zero goes to neither.
        if (choice.line.amount > Decimal()) result.moneyIn += choice.line.amount;
        if (choice.line.amount.isNegative()) result.moneyOut += choice.line.amount;
    }
    result.currency = ImportSheetModel::currency(books, bankID);
    result.balanceCheck = statementBalanceCheck(books, lines, bankID);
    return result;
}

QString headline(const StatementImportResult& result, const QString& bankName) {
    return trn("%ld transactions added to %@", "1 transaction added to %2$@", static_cast<long>(result.added.size()),
               BankingText::named(bankName));
}

QString summary(const StatementImportResult& result) {
    QStringList parts;
    // Two or more entries show as a range from the first number to the last in posting order, a
    // single one as its number alone. With none added the summary starts with the amounts.
    if (result.added.size() >= 2) {
        parts.push_back(QString::fromStdString(result.added.front().number) + QStringLiteral(" – ") +
                        QString::fromStdString(result.added.back().number));
    } else if (result.added.size() == 1) {
        parts.push_back(QString::fromStdString(result.added.front().number));
    }
    if (!result.moneyIn.isZero()) parts.push_back(tr("In %@", BankingText::money(result.moneyIn, result.currency, true)));
    if (!result.moneyOut.isZero())
        parts.push_back(tr("Out %@", BankingText::money(result.moneyOut, result.currency, true)));
    return BidiText::joined(parts);
}

std::vector<Skipped> skippedParts(const StatementImportResult& result, const Workspace& books) {
    std::vector<Skipped> parts;
    if (!result.duplicates.empty()) {
        std::unordered_map<Uuid, const JournalEntry*> byID;
        // An index by id, so that many repeats do not each walk all the entries. It holds pointers
        // into books.entries and lives only inside this block.
        for (const JournalEntry& entry : books.entries) byID.try_emplace(entry.id, &entry);
        QStringList numbers;
        for (const ImportCandidate& candidate : result.duplicates) {
            if (!candidate.duplicateOf) continue;
            const auto found = byID.find(*candidate.duplicateOf);
            // A repeated entry that the books no longer hold is left out of the numbers, but the
            // line still counts below. The detail can thus name fewer entries than the title
            // counts.
            if (found != byID.end()) numbers.push_back(QString::fromStdString(found->second->number));
        }
        const int count = static_cast<int>(result.duplicates.size());
        parts.push_back({tr("%ld skipped · already in your books", count), ListText::joined(numbers), count});
    }
    if (!result.closed.empty()) {
        QStringList lines;
        // The first three lines are named as examples, while the count in the title covers them
        // all: 5 closed lines give "5 skipped" with three descriptions.
        for (std::size_t i = 0; i < std::min<std::size_t>(result.closed.size(), 3); ++i) {
            const BankLine& line = result.closed[i].line;
            lines.push_back(BidiText::joined({BankingText::date(line.date, "MMMd"), QString::fromStdString(line.text)}));
        }
        const int count = static_cast<int>(result.closed.size());
        parts.push_back({tr("%ld skipped · in a closed period", count), ListText::joined(lines), count});
    }
    // The count is never negative, so this simply leaves the part out when nothing remains.
    if (result.leftForLater > 0) {
        parts.push_back({tr("%ld left for later · no category or unticked", result.leftForLater),
                         tr("They can be imported again; the rows already added are recognised."), result.leftForLater});
    }
    return parts;
}

std::optional<BalanceCard> balanceCard(const StatementImportResult& result, const QString& bankName) {
    if (!result.balanceCheck) return std::nullopt;
    const StatementBalanceCheck& check = *result.balanceCheck;
    // A long sentence that wraps: each amount keeps its sign on its line.
    const QString statement = FigureText::unbroken(BankingText::money(check.statement, result.currency));
    // With its year: a statement imported late may end years before today.
    const QString on = BankingText::date(check.date, "yMMMd");
    // Both cards name the file's closing balance and its day. The books' own figure is formatted
    // for the mismatch alone, as in a match it would repeat the same amount.
    if (check.matches()) {
        return BalanceCard{QStringLiteral("checkmark.circle"), ColorRole::positive,
                           tr("Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.",
                              statement, on, bankName)};
    }
    return BalanceCard{QStringLiteral("exclamationmark.triangle"), ColorRole::warning,
                       tr("Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the "
                          "difference.",
                          statement, on, bankName,
                          FigureText::unbroken(BankingText::money(check.books, result.currency)))};
}

QString bankName(const StatementImportResult& result, const Workspace& books) {
    for (const Account& account : books.accounts) {
        if (account.id == result.bankID) return QString::fromStdString(account.name);
    }
    return {};
}

std::optional<Uuid> importChange(const StatementImportResult& result, const Workspace& books) {
    // The first entry stands for the whole import when its change set is looked up. front() on an
    // empty list would be undefined, so an import that added nothing ends here.
    if (result.added.empty()) return std::nullopt;
    return BankPanelModel::lastChangeOf(books.history, result.added.front().id);
}

} // namespace kelvo::ImportResult
