/*
 * Chooses the one card offered against a difference and builds the request for a missing
 * transaction. The card takes the first case that applies: statement notes without an entry, then
 * items that explain the difference, then a general hint. It only carries data: ticks holds lines
 * for the button to tick, adds a note to be turned into a transaction, and missing makes the
 * request from such a note or from the bare difference. Both functions read signs by whether the
 * account is a card.
 */
#include "app/views/reconciliation/model/Suggestions.h"

#include "app/l10n/Tr.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/StatementNotes.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"

namespace kelvo::Suggestions {

namespace {

QString rowAmount(const Decimal& amount, const Reconciliation& reconciliation, bool card) {
    return ReconciliationText::listMoney(amount, reconciliation.currency, card);
}

// A note has no entry number, so its date fills the label that itemRow gives to the number.
CardRow noteRow(const StatementLineNote& note, const Reconciliation& reconciliation, bool card) {
    return {ReconciliationText::date(note.date, "MMMd"), QString::fromStdString(note.text),
            rowAmount(note.amount, reconciliation, card)};
}

CardRow itemRow(const ReconciliationStatus::Item& item, const Reconciliation& reconciliation, bool card) {
    return {QString::fromStdString(item.entry.number), QString::fromStdString(item.entry.memo),
            rowAmount(item.amount, reconciliation, card)};
}

} // namespace

std::optional<Card> card(const Workspace& books, const Reconciliation& reconciliation, const Account& account,
                         const ReconciliationStatus& status) {
    const Decimal difference = status.difference();
    if (difference.isZero()) return std::nullopt;
    const bool isCard = ReconciliationText::isCard(account);
    const std::vector<StatementLineNote> left = notesLeft(reconciliation, status);
    Card made;
    if (!left.empty()) {
        made.symbol = QStringLiteral("sparkles");
        made.tint = ColorRole::info;
        // A near match is tried only for a lone note. When none is found, or with two or more
        // notes, control goes on to the agentLines card, which keeps the symbol and tint set
        // above.
        if (left.size() == 1) {
            if (const ReconciliationStatus::Item* found = StatementNotes::nearMatch(left.front(), status)) {
                made.kind = Kind::nearMatch;
                made.title = kelvo::tr("1 statement line looks like %@", found->entry.number);
                made.text = kelvo::tr("Same amount, different date. If it’s the same, tick it.");
                made.rows = {noteRow(left.front(), reconciliation, isCard)};
                made.actionTitle = kelvo::tr("Tick %@", found->entry.number);
                made.actionSymbol = QStringLiteral("checkmark");
                made.ticks = {found->line.id};
                return made;
            }
        }
        made.kind = Kind::agentLines;
        made.title = kelvo::trn("%ld statement lines have no entry",
                                "1 statement line has no entry", static_cast<long>(left.size()));
        // The date is clamped just as missing does it, so the day named here is the day the
        // request for this note will carry.
        made.text = kelvo::tr("Add it and it comes back dated %@, ticked.",
                              ReconciliationText::date(clampToStatement(books, left.front().date, reconciliation), "MMMd"));
        // At most three notes are listed while the title counts all: five notes give a title with
        // 5 and three rows. The button takes the first note only.
        for (std::size_t i = 0; i < left.size() && i < 3; ++i) made.rows.push_back(noteRow(left[i], reconciliation, isCard));
        made.actionTitle = kelvo::tr("Add this line…");
        made.actionSymbol = QStringLiteral("plus");
        made.adds = left.front();
        return made;
    }
    const auto groups = reconciliationMatches(status);
    if (!groups.empty()) {
        const std::vector<ReconciliationStatus::Item>& group = groups.front();
        made.kind = Kind::match;
        made.symbol = QStringLiteral("sparkle");
        made.tint = ColorRole::accentMark;
        // The title, text and button are worded for one or two items, so they rely on the group
        // being no larger than that.
        const bool one = group.size() == 1;
        made.title = one ? (isCard ? kelvo::tr("One charge matches the difference")
                                   : kelvo::tr("One entry matches the difference"))
                         : kelvo::tr("Two entries add up to the difference");
        made.text = one ? kelvo::tr("If it’s on your statement, tick it.") : kelvo::tr("If both are on your statement, tick them.");
        for (const ReconciliationStatus::Item& item : group) {
            made.rows.push_back(itemRow(item, reconciliation, isCard));
            made.ticks.push_back(item.line.id);
        }
        made.actionTitle = one ? kelvo::tr("Tick it") : kelvo::tr("Tick both");
        made.actionSymbol = QStringLiteral("checkmark");
        made.addMissing = true;
        return made;
    }
    // Reached with a difference but neither notes nor a matching group. rows, ticks and adds stay
    // empty, so the button has no line of its own to act on.
    made.kind = Kind::fallback;
    made.symbol = QStringLiteral("magnifyingglass");
    made.tint = ColorRole::textSecondary;
    made.title = kelvo::tr("Nothing in the list adds up to %@",
                           ReconciliationText::money(difference.magnitude(), reconciliation.currency));
    made.text = kelvo::tr("If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the "
                          "statement balance for a typo too.");
    made.actionTitle = kelvo::tr("Add missing transaction…");
    made.actionSymbol = QStringLiteral("plus");
    return made;
}

MissingRequest missing(const Workspace& books, const Reconciliation& reconciliation, const Account& account,
                       const ReconciliationStatus& status, const std::optional<StatementLineNote>& line,
                       const std::optional<std::string>& agent) {
    const bool isCard = ReconciliationText::isCard(account);
    MissingRequest made;
    made.reconciliationID = reconciliation.id;
    Decimal figure;
    // A note brings its amount, memo and agent along. Without one the agent argument is ignored,
    // and a zero difference leaves the amount unset.
    if (line) {
        figure = line->amount;
        made.amount = line->amount.magnitude();
        made.memo = line->text;
        made.fromAgent = agent;
    } else {
        figure = status.difference();
        if (!figure.isZero()) made.amount = figure.magnitude();
    }
    // Above zero means money in on a bank account but a charge on a card. So +20 gives moneyIn for
    // a bank and moneyOut for a card, and -20 the reverse; figure keeps the sign for this test,
    // since made.amount has lost it.
    made.kind = (figure.signum() > 0) != isCard ? TransactionKind::moneyIn : TransactionKind::moneyOut;
    // A note dated outside the statement period is moved into it, so the new entry can belong to
    // this statement.
    made.date = clampToStatement(books, line ? line->date : reconciliation.statementDate, reconciliation);
    return made;
}

} // namespace kelvo::Suggestions
