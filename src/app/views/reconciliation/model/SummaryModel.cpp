/*
 * Words the figures of the summary beside the statement list: the header lines, the difference,
 * the progress meter, the balance sums and the footer of the finish button. Most functions read
 * the status and return finished texts. Whether finishing is possible comes in as block, where an
 * empty one means ready; difference, reason and footer should get the same block for one render,
 * or colour, sentence and button would disagree. balanceText and committed are the two ends of the
 * statement balance field: one fills it, the other reads it back.
 */
#include "app/views/reconciliation/model/SummaryModel.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/reconciliation/model/ReconciliationPage.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/banking/Reconciling.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo::SummaryModel {

using ReconciliationText::date;
using ReconciliationText::money;

QString topStrip(const Account& account, const Reconciliation& reconciliation) {
    return BidiText::joined({QString::fromStdString(account.code), ReconciliationText::kindWord(account),
                                       QString::fromStdString(reconciliation.currency.rawValue())});
}

std::optional<QString> preparedBadge(const Reconciliation& reconciliation) {
    if (!reconciliation.preparedBy) return std::nullopt;
    return kelvo::tr("Prepared by %@", agentName(*reconciliation.preparedBy));
}

QString statementLine(const Workspace& books, const Reconciliation& reconciliation) {
    const QString period = ReconciliationText::periodText(books, reconciliation);
    // The last finished statement is looked up by account and currency together, so "First
    // statement" is meant per currency of the account.
    const bool first = !ReconciliationPage::lastFinishedOf(books, reconciliation.accountID, reconciliation.currency);
    const QString head = first ? kelvo::tr("First statement · %@", period) : kelvo::tr("Statement %@", period);
    if (!reconciliation.statementFile) return head;
    return BidiText::joined({head, QString::fromStdString(*reconciliation.statementFile)});
}

Difference difference(const ReconciliationStatus& status, const Block& block, bool confirmed, bool card,
                      const CurrencyCode& currency) {
    const Decimal d = status.difference();
    Difference made;
    made.ready = !block;
    made.figure = money(d, currency, !d.isZero());
    // A zero difference alone doesn't turn the figure green: while finishing is blocked, as with
    // nothing ticked and no confirmation, it stays in the plain text colour. The warning colour is
    // for a blocked difference other than zero.
    made.color = made.ready ? ColorRole::positive : d.isZero() ? ColorRole::textPrimary : ColorRole::warning;
    // The size goes without its sign, because the sentences below say the direction in words: -25
    // reads as 25 below, or as 25 less owed on a card.
    const QString size = money(d.magnitude(), currency);
    const std::size_t ticked = status.tickedCount();
    const std::size_t items = status.items.size();
    if (d.isZero()) {
        // Zero counts as a match only when something is ticked. With no ticks it may just mean
        // that the work hasn't begun, so the sentence depends on whether there are items and
        // whether the user confirmed an empty statement.
        if (ticked > 0) {
            made.sentence = kelvo::tr("Everything matches the statement.");
        } else if (items > 0) {
            made.sentence =
                confirmed
                    ? kelvo::tr("You confirmed the statement shows no transactions; the entries in the period stay unticked.")
                    : kelvo::trn("Nothing ticked: %ld entries are dated in the period but none is marked as on the "
                                 "statement.",
                                 "Nothing ticked: 1 entry is dated in the period but it isn’t marked as on the "
                                 "statement.",
                                 static_cast<long>(items));
        } else {
            made.sentence = confirmed ? kelvo::tr("The statement and the books both show no activity.")
                                      : kelvo::tr("Nothing is ticked, so a zero difference doesn’t prove anything yet.");
        }
    } else if (d.signum() > 0) {
        made.sentence = card ? kelvo::tr("The statement shows %@ more owed than you’ve ticked.", size)
                             : kelvo::tr("The statement is %@ above what you’ve ticked.", size);
    } else {
        made.sentence = card ? kelvo::tr("The statement shows %@ less owed than you’ve ticked.", size)
                             : kelvo::tr("The statement is %@ below what you’ve ticked.", size);
    }
    return made;
}

std::optional<Meter> meter(const ReconciliationStatus& status, bool ready) {
    const std::size_t items = status.items.size();
    // Without items the share below would be 0 / 0, so there is no meter at all.
    if (items == 0) return std::nullopt;
    const std::size_t ticked = status.tickedCount();
    // Both counts are unsigned, so this relies on ticked never exceeding items; otherwise it would
    // wrap to a huge number. With 3 of 12 ticked the meter stands at 0.25 with 9 left.
    const std::size_t left = items - ticked;
    return Meter{static_cast<double>(ticked) / static_cast<double>(items), ready ? ColorRole::positive : ColorRole::chartLine,
                 kelvo::tr("%ld of %ld ticked", static_cast<long>(ticked), static_cast<long>(items)),
                 kelvo::trn("%ld left", "1 left", static_cast<long>(left))};
}

Balance balance(const Workspace& books, const Reconciliation& reconciliation, const ReconciliationStatus& status,
                const Account& account, LocalDate today) {
    const bool card = ReconciliationText::isCard(account);
    const CurrencyCode& currency = reconciliation.currency;
    Balance made;
    // The label and the hint are kept as English keys, unlike the row labels, which go through tr
    // here.
    made.statementLabel = QString::fromUtf8(card ? textKey("Owed on the statement") : textKey("Statement balance"));
    if (card)
        made.cardHint =
            QString::fromUtf8(textKey("What the card says you owe. If it shows you in credit, type a minus sign."));
    const Reconciliation* last = ReconciliationPage::lastFinishedOf(books, reconciliation.accountID, currency);
    QString startLabel;
    if (!card) {
        startLabel = last ? kelvo::tr("Start · %@", date(last->statementDate, "yMMMd")) : kelvo::tr("Start · opening balance");
    } else {
        // A card's start date falls back in steps: the last finished statement, then the profile's
        // opening date, then the day the books are closed through. With none of them the label
        // goes without a date.
        const std::optional<LocalDate> from =
            last ? std::optional<LocalDate>(last->statementDate)
                 : books.profile.openingDate ? books.profile.openingDate : books.closedThrough;
        startLabel = from ? kelvo::tr("Owed at the start · %@", date(*from, "yMMMd")) : kelvo::tr("Owed at the start");
    }
    made.rows.push_back({QString(), startLabel, money(status.beginningBalance, currency), false});
    // The rows form a sum read from top to bottom, so their order matters. Without items the two
    // middle rows are dropped, and the start is followed directly by the ticked balance.
    if (!status.items.empty()) {
        long in = 0;
        long out = 0;
        for (const ReconciliationStatus::Item& item : status.items) {
            // Only ticked items are counted, to fit the cleared totals shown beside the counts. A
            // ticked item of exactly zero is in neither count.
            if (!item.isCleared) continue;
            in += item.amount.signum() > 0 ? 1 : 0;
            out += item.amount.signum() < 0 ? 1 : 0;
        }
        made.rows.push_back({QStringLiteral("+"),
                             card ? kelvo::tr("Charges ticked · %ld", in) : kelvo::tr("Money in ticked · %ld", in),
                             money(status.clearedDeposits(), currency), false});
        made.rows.push_back({QString(QChar(0x2212)),
                             card ? kelvo::tr("Payments ticked · %ld", out) : kelvo::tr("Money out ticked · %ld", out),
                             money(status.clearedWithdrawals(), currency), false});
    }
    made.rows.push_back({QStringLiteral("="), card ? kelvo::tr("Ticked, owed") : kelvo::tr("Ticked balance"),
                         money(status.clearedBalance(), currency), true});
    if (currency != books.reporting) {
        const std::optional<Decimal> rate = books.rates.rate(currency, today);
        // The rate is divided by, so a missing, zero or negative one leaves worth unset. It counts
        // units of the account's currency for one of the reporting currency: a statement balance
        // of 500 at 1.25 is worth 400.
        if (rate && rate->signum() > 0) {
            made.worth = kelvo::tr("Worth %@ at today’s rate (%@)", money(status.statementBalance / *rate, books.reporting),
                                   RateText::rateText(*rate, currency, books.reporting));
        }
    }
    return made;
}

// Goes from ready to blocked. A blocking difference is explained first, with the amount still to
// go; what is left is a zero difference with nothing ticked, worded by whether there are items
// that could be ticked.
QString reason(const ReconciliationStatus& status, const Block& block, const CurrencyCode& currency) {
    const std::size_t ticked = status.tickedCount();
    if (!block) {
        if (ticked == 1) return kelvo::tr("Ready. Finishing locks this tick.");
        if (ticked >= 2) return kelvo::tr("Ready. Finishing locks these %ld ticks.", static_cast<long>(ticked));
        // Neither one nor more ticks, so this is the confirmed empty statement.
        return kelvo::tr("Ready. Finishing records an empty statement; nothing is ticked.");
    }
    if (block->reason == ReconciliationStatus::FinishBlock::Reason::difference) {
        return kelvo::tr("Finish unlocks when the difference is %@. %@ to go.", money(Decimal(), currency),
                         money(block->difference.magnitude(), currency));
    }
    if (!status.items.empty()) {
        return kelvo::tr("A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the "
                         "statement, or confirm it’s empty.");
    }
    return kelvo::tr("With nothing to tick, Finish needs your word that the statement is empty too.");
}

Footer footer(const ReconciliationStatus& status, const Block& block, bool confirmed, const CurrencyCode& currency) {
    Footer made;
    made.ready = !block;
    made.confirmed = confirmed;
    // The confirmation is offered only while nothing is ticked and the difference is zero. The
    // first tick takes its text away again, though confirmed is still passed on as given.
    if (status.tickedCount() == 0 && status.difference().isZero()) {
        made.confirmation = kelvo::tr("My statement shows no transactions for this period and ends at %@.",
                                      money(status.statementBalance, currency));
    }
    made.explanation = reason(status, block, currency);
    return made;
}

QString balanceText(const Reconciliation& reconciliation) {
    return ReconciliationText::groupedNumber(reconciliation.statementBalance, reconciliation.currency.minorUnits());
}

std::optional<Decimal> committed(const std::string& text, const Reconciliation& reconciliation) {
    // What the field holds: a text it refuses (an amount with both marks the other way round,
    // a fraction its currency has no decimals for) changes nothing.
    const std::optional<Decimal> value = NumberTakes::amount(reconciliation.currency, true).held(text, Format::state().locale);
    // The caller gets nothing both for a refused text and for the balance already stored, so a
    // value returned is always a real change. Leaving the field untouched therefore causes no
    // edit.
    if (!value || *value == reconciliation.statementBalance) return std::nullopt;
    return value;
}

} // namespace kelvo::SummaryModel
