/*
 * Turns one money account and the figures of the open books into the finished texts, colours and
 * rows its detail panel shows. The section builders are independent: each reads what it needs from
 * `BankingBooks` or the workspace behind it and returns a value, so no state is shared and no
 * order of calls is needed. Amounts are added up as `Decimal` and become text only when a row or
 * sentence is built. Holdings without a value in the reporting currency are kept out of the sums
 * and reported beside them. Signs are the delicate part: a card counts what is owed as positive,
 * so its gains and losses are turned before a colour or word is chosen.
 */
#include "app/views/banking/model/BankPanelModel.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/AccountRows.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/banking/BankAccounts.h"
#include "core/books/AccountRole.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/history/UndoStates.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/money/Format.h"
#include "core/records/Holding.h"

namespace kelvo::BankPanelModel {

namespace {

using BankingText::date;
using BankingText::money;
using BankingText::named;

// The sign rules below hang on this test: a value above zero is money held on other accounts but
// money owed on a card.
bool isCard(const Account& account) { return account.type == AccountType::liability; }

QString codes(std::span<const CurrencyAmount> amounts) {
    QStringList list;
    for (const auto& [currency, amount] : amounts) list.push_back(QString::fromStdString(currency.rawValue()));
    return ListText::joined(list);
}

QString joinCodes(const std::vector<CurrencyCode>& currencies) {
    QStringList list;
    for (const CurrencyCode& code : currencies) list.push_back(QString::fromStdString(code.rawValue()));
    return ListText::joined(list);
}

// The characters a reader counts: grapheme clusters.
qsizetype perceived(const QString& text) {
    // The finder starts at position 0 and each successful step ends one cluster, so an "e"
    // followed by a combining accent counts once. Empty text gives 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

// The books may have no exchange account yet; the translated fallback keeps the sentences that
// name it complete.
QString fxName(const Workspace& books) {
    const Account* fx = fxAccount(booksView(books));
    return fx ? named(QString::fromStdString(fx->displayName())) : tr("Exchange gain/loss");
}

LocalDate monthStartOf(LocalDate day) { return LocalDate(day.year(), day.month(), 1); }

// The amount of a change or booked line as a gain (positive) or a loss: a card owes more when
// its change is above zero, which is a loss.
Decimal asGain(const Account& account, const Decimal& change) { return isCard(account) ? -change : change; }

// Expects an amount already turned by `asGain`; passing a card's raw change would swap the two
// colours.
ColorRole gainColor(const Decimal& gain) {
    if (gain > Decimal()) return ColorRole::positive;
    if (gain.isNegative()) return ColorRole::negative;
    return ColorRole::textSecondary;
}

} // namespace

// The neighbours follow `order` as given by the caller. With A, B, C in it, B gets A and C, while
// A has no previous and C has no next.
Header header(const Account& account, std::span<const Uuid> order) {
    Header result;
    result.codeAndKind = BidiText::joined({QString::fromStdString(account.code), BankingText::kindTitle(moneyAccountKind(account))});
    const auto at = std::find(order.begin(), order.end(), account.id);
    // An account that is not in `order` gets no neighbours. The checks against both ends must come
    // before the iterator moves, since stepping before `begin` or reading `end` is undefined.
    if (at != order.end()) {
        if (at != order.begin()) result.previous = *(at - 1);
        if (at + 1 != order.end()) result.next = *(at + 1);
    }
    return result;
}

TitleBlock titleBlock(const BankingBooks& figures, const Account& account) {
    const std::vector<BankHolding> holdings = figures.holdings(account);
    const std::vector<CurrencyAmount> missing = notConverted(holdings);
    // Sums only the holdings that have a value; the others reach the reader through `missing`, in
    // the total or the status line.
    Decimal value;
    for (const BankHolding& holding : holdings) {
        if (holding.value) value += *holding.value;
    }
    const CurrencyCode& reporting = figures.reporting();
    const QString lastEntry = AccountRows::lastEntryText(figures.lastEntryDate(account.id));
    TitleBlock result;
    result.name = QString::fromStdString(account.name);
    if (isCard(account)) {
        // A card's figure is shown without a sign because the word after it tells the direction:
        // −40 reads as 40 "in credit". A zero balance gets no word.
        result.total = money(value.magnitude(), reporting);
        if (!value.isZero()) result.totalWord = value > Decimal() ? tr("owed") : tr("in credit");
        if (value.isNegative()) result.totalColor = ColorRole::positive;
    } else {
        result.total = money(value, reporting);
        // Unconverted money is appended in its own currency, so the total does not silently leave
        // it out.
        if (!missing.empty()) result.total += QStringLiteral(" + ") + amountsText(missing);
    }
    const QString today = date(figures.today(), "MMMd");
    const MoneyAccountKind kind = moneyAccountKind(account);
    // The first case that fits wins, so the order matters: a card in credit comes before missing
    // rates, and missing rates before the plain descriptions. The last branch can therefore rely
    // on two or more holdings that are all converted.
    if (isCard(account) && value.isNegative()) {
        result.status = {QStringLiteral("checkmark.circle"),
                         BidiText::joined({tr("In credit: you paid more than you spent"), lastEntry}),
                         ColorRole::positive};
    } else if (missing.size() == 1) {
        result.status = {QStringLiteral("exclamationmark.triangle"),
                         tr("%@ has no rate for %@, so it isn’t converted", codes(missing), today), ColorRole::warning};
    } else if (missing.size() > 1) {
        result.status = {QStringLiteral("exclamationmark.triangle"),
                         tr("%@ have no rate for %@, so they aren’t converted", codes(missing), today),
                         ColorRole::warning};
    } else if (holdings.size() < 2) {
        // `fromUtf8` gets a pointer without a length here, so the symbol's text must end in a NUL.
        // This branch also serves an account with no holdings, which is why the currencies come
        // from `heldCurrencies` and not from the list of holdings.
        result.status = {QString::fromUtf8(symbol(kind).data()),
                         BidiText::joined({BankingText::kindTitle(kind), joinCodes(heldCurrencies(account, reporting)), lastEntry}),
                         ColorRole::textSecondary};
    } else {
        result.status = {QStringLiteral("dollarsign.arrow.circlepath"),
                         BidiText::joined({tr("%ld currencies · in %@ at %@ rates", static_cast<long>(holdings.size()),
                                              reporting.rawValue(), today),
                                           lastEntry}),
                         ColorRole::textSecondary};
    }
    return result;
}

// Walks the rates from the back and stops at the first match, so the result is the latest only
// while the list is in date order. With rates dated December 20 and January 5 and today December
// 31, the January rate is skipped and December 20 is returned. A rate dated today counts.
std::optional<LocalDate> rateDate(const Workspace& books, const CurrencyCode& currency, LocalDate today) {
    const std::vector<ExchangeRate>& rates = books.rates.rates();
    for (auto it = rates.rbegin(); it != rates.rend(); ++it) {
        if (it->currency == currency && !(today < it->date) && it->unitsPerReporting > Decimal()) return it->date;
    }
    return std::nullopt;
}

std::optional<Balances> balances(const BankingBooks& figures, const Account& account) {
    const std::vector<BankHolding> holdings = figures.holdings(account);
    if (isCard(account) || holdings.size() < 2) return std::nullopt;
    const CurrencyCode& reporting = figures.reporting();
    // The total needs its own pass because each row's share is divided by it. It covers converted
    // holdings only: 750 and 250 give 75% and 25%, whatever a third holding without a rate
    // contains.
    Decimal total;
    for (const BankHolding& holding : holdings) {
        if (holding.value) total += *holding.value;
    }
    Balances result;
    for (const BankHolding& holding : holdings) {
        const ColorRole color = holdingColor(holding.currency, reporting);
        // A holding without a value gets a row below but no part in the share bar.
        if (holding.value) result.parts.push_back({color, *holding.value});
        const bool foreign = holding.currency != reporting;
        BalanceRow row;
        row.currency = holding.currency;
        row.color = color;
        row.native = money(holding.native, holding.currency);
        if (!holding.value) {
            row.trailing = tr("not counted");
            row.trailingColor = ColorRole::warning;
        } else {
            // Holdings of 100 and −100 cancel to a zero total, and dividing by it has no meaning,
            // so the share is left empty then.
            row.trailing = total.isZero() ? QString() : QString::fromStdString(Format::percent(*holding.value / total));
            if (foreign) row.trailing = BidiText::joined({row.trailing, money(*holding.value, reporting)});
        }
        if (foreign && !holding.value) {
            row.second = BalanceRow::Second::noRate;
            row.secondText = tr("No rate for %@", date(figures.today(), "MMMd"));
        } else if (foreign && holding.rate) {
            row.second = BalanceRow::Second::rate;
            // The row's rate comes with the holding, but its date has to be looked up. Today
            // stands in when no stored rate qualifies.
            const LocalDate dated = rateDate(figures.books(), holding.currency, figures.today()).value_or(figures.today());
            row.secondText = BankingText::rate(*holding.rate, holding.currency, reporting) + BidiText::separator() +
                             date(dated, "MMMd");
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

std::optional<MissingNotice> missingNotice(const BankingBooks& figures, const Account& account) {
    if (isCard(account)) return std::nullopt;
    const std::vector<BankHolding> holdings = figures.holdings(account);
    const std::vector<CurrencyAmount> missing = notConverted(holdings);
    if (missing.empty()) return std::nullopt;
    MissingNotice result;
    result.text = tr("Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.",
                     date(figures.today(), "MMMd"), codes(missing), amountsText(missing));
    // Foreign holdings that have a value and are not zero can be revalued without waiting for the
    // missing rates; the notice names them so the reader knows the rest is not blocked.
    std::vector<CurrencyCode> bookable;
    for (const BankHolding& holding : holdings) {
        if (holding.value && holding.currency != figures.reporting() && !holding.native.isZero())
            bookable.push_back(holding.currency);
    }
    if (!bookable.empty())
        result.text = ListText::sentences({result.text, tr("%@ can still be booked on its own.", joinCodes(bookable))});
    // One missing currency can be named in the link; several share a general one.
    result.link = missing.size() == 1 ? tr("Set %@ rate…", missing.front().first.rawValue()) : tr("Set rates…");
    return result;
}

// The sign of the value picks the layout. A negative value returns early, without looking up the
// spending since the last payment.
CardBalance cardBalance(const BankingBooks& figures, const Account& account) {
    const CurrencyCode& reporting = figures.reporting();
    const Decimal value = figures.value(account);
    CardBalance result;
    if (value.isNegative()) {
        // The label already says "in credit", so the value is negated to print as a positive
        // amount. The second row then states that nothing is owed.
        result.rows.push_back({tr("In credit on the card"), tr("Paid to the card beyond what was spent"),
                               money(-value, reporting), ColorRole::positive});
        result.rows.push_back({tr("Owed on the card"), tr("Nothing to pay"), money(Decimal(), reporting),
                               ColorRole::textPrimary});
        result.notice = tr("A card in credit stays under Cards: this amount isn’t added to Cash.");
        return result;
    }
    // A value of zero comes here too and shows as zero owed.
    result.rows.push_back({tr("Owed on the card"), tr("What you will pay to the card issuer"), money(value, reporting),
                           ColorRole::textPrimary});
    const CardSpending spending = cardSpending(figures.books(), account.id, figures.today());
    if (spending.entries >= 1) {
        QStringList parts;
        // The start date may be absent, and then the subtitle holds only the count of entries. The
        // year is added only when it differs from today's, as for a December payment read in
        // January.
        if (spending.since) {
            parts.push_back(tr("since %@", date(*spending.since,
                                                 spending.since->year() == figures.today().year() ? "MMMd" : "yMMMd")));
        }
        parts.push_back(trn("%ld entries", "1 entry", spending.entries));
        result.rows.push_back({tr("Spent since last payment"), BidiText::joined(parts),
                               money(spending.amount, reporting), ColorRole::textPrimary});
    }
    result.notice = tr("Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and "
                       "isn’t taken off Cash.");
    return result;
}

// Open differences take precedence over a booked entry: if a value moves again after this month's
// revaluation was booked, the open card comes back. The booked card is built only when `open` is
// empty.
Revaluation revaluation(const BankingBooks& figures, const Account& account) {
    const Workspace& books = figures.books();
    const CurrencyCode& reporting = figures.reporting();
    const LocalDate today = figures.today();
    const std::vector<CurrencyAmount> missing = notConverted(figures.holdings(account));
    std::vector<CurrencyPosition> open;
    for (CurrencyPosition& position : figures.positions(account)) {
        // A position without a current value can't be compared, and one equal to its booked value
        // has nothing to book; both are left out.
        if (position.current && *position.current != position.booked) open.push_back(std::move(position));
    }
    const QString month = date(monthStartOf(today), "LLLL", true);
    Revaluation result;
    result.heading = tr("%@ revaluation", month);
    if (!open.empty()) {
        result.kind = Revaluation::Kind::open;
        std::vector<CurrencyCode> openCodes;
        Decimal total;
        for (const CurrencyPosition& position : open) {
            openCodes.push_back(position.currency);
            // Booked at 1,000 and now worth 1,050 gives +50. On a card the same +50 is printed but
            // coloured as a loss, because more is owed.
            const Decimal change = *position.current - position.booked;
            total += change;
            // A position that carries no rate is shown at a rate of 1.
            result.rows.push_back({BidiText::joined({QString::fromStdString(position.currency.rawValue()),
                                                     tr("on the books at %@", money(position.booked, reporting))}),
                                   tr("now worth %@ at %@", money(*position.current, reporting),
                                      BankingText::rate(position.rate.value_or(Decimal(1)), position.currency, reporting)),
                                   money(change, reporting, true), gainColor(asGain(account, change))});
        }
        // While a rate is missing, the note and button name the currencies that can be booked now,
        // and the summary names those that wait instead of giving a net result.
        result.note = missing.empty() ? tr("at %@ rates", date(today, "MMMd")) : tr("%@ only", joinCodes(openCodes));
        if (!missing.empty()) {
            result.summary = tr("%@ waits for a rate.", codes(missing));
            result.button = tr("Book %@ revaluation", joinCodes(openCodes));
        } else {
            result.button = tr("Book revaluation");
            // The word follows the gain, not the printed sign: a total of +50 is a net gain on a
            // bank account and a net loss on a card.
            const bool gain = asGain(account, total) > Decimal();
            result.summary = gain ? tr("Net gain %@ → %@", money(total, reporting, true), fxName(books))
                                  : tr("Net loss %@ → %@", money(total, reporting, true), fxName(books));
        }
        // Counted in grapheme clusters, so accents built from several code points don't tip the
        // layout. A summary of 55 and a button of 25 make 80 and stay side by side; one more
        // stacks them.
        result.stacks = perceived(result.summary) + perceived(result.button) > 80;
        return result;
    }
    const std::optional<JournalEntry> booked = revaluationEntry(books, account.id, today);
    // The heading is already set at this point, so callers must go by `kind` to tell that there is
    // nothing to show.
    if (!booked) return result;
    result.kind = Revaluation::Kind::booked;
    result.badge = tr("Booked · %@", booked->number);
    Decimal total;
    for (const JournalLine& line : booked->lines) {
        // The entry can also have lines on other accounts or lines without an adjustment; only
        // this account's adjustments make rows and count in the total.
        if (line.accountID != account.id || !line.valueAdjustment) continue;
        // Brings the booked line to the sign of the open card's rows. An adjustment of −50 on a
        // card becomes +50 owed, which `asGain` turns back to −50 for the loss colour.
        const Decimal amount = isCard(account) ? -*line.valueAdjustment : *line.valueAdjustment;
        total += amount;
        // Looked up for the entry's date, not today's, so later rates don't change the row.
        // Without a rate the detail stays empty.
        const std::optional<Decimal> rate = books.rates.rate(line.currency, booked->date);
        result.rows.push_back({tr("%@ · revalued", line.currency.rawValue()),
                               rate ? tr("at %@", BankingText::rate(*rate, line.currency, reporting)) : QString(),
                               money(amount, reporting, true), gainColor(asGain(account, amount))});
    }
    result.footer = tr("Booked %@ to %@ on %@.", money(total, reporting, true), fxName(books), date(booked->date, "MMMd"));
    result.booked = booked;
    return result;
}

// Adds up the same lines as the booked card's footer and turns the sum once at the end, so both
// show the same amount for the same entry.
QString bookedToast(const BankingBooks& figures, const Account& account, const JournalEntry& entry) {
    Decimal sum;
    for (const JournalLine& line : entry.lines) {
        if (line.accountID == account.id && line.valueAdjustment) sum += *line.valueAdjustment;
    }
    if (isCard(account)) sum = -sum;
    return tr("Booked the %@ revaluation · %@ · %@", date(monthStartOf(figures.today()), "LLLL", false), entry.number,
              money(sum, figures.reporting(), true));
}

std::optional<Uuid> lastChangeOf(const RecordList<ChangeSet>& history, const Uuid& recordID) {
    const std::shared_ptr<const UndoStates> states = undoStates(history);
    // The newest change is last, so the search runs backwards. The index counts from the size down
    // to 1 and reads `i - 1`, which keeps the unsigned value from wrapping and skips the loop for
    // an empty history.
    for (std::size_t i = history.size(); i > 0; --i) {
        const ChangeSet& set = history[i - 1];
        if (set.touches(recordID) && !states->isUndone(set)) return set.id;
    }
    return std::nullopt;
}

Statements statements(const BankingBooks& figures, const Account& account) {
    Statements result;
    // The two facts are looked up separately, so an account can be reconciled without an import or
    // have an import without ever being reconciled.
    const std::optional<LocalDate> through = reconciledThrough(figures.books(), account.id);
    result.reconciled = through ? tr("Reconciled through %@", date(*through, "MMMd")) : tr("Never reconciled");
    const std::optional<StatementImportFacts> facts = lastImport(figures.books(), account.id);
    if (!facts) {
        result.lastImport = tr("No statement imported yet");
    } else {
        result.lastImport = BidiText::joined({tr("Last import %@", date(facts->through, "MMMd")),
                                              QString::fromStdString(facts->file),
                                              trn("%ld rows", "1 row", facts->rows)});
    }
    return result;
}

MoreItems moreItems(const BankingBooks& figures, const Account& account) {
    const bool free = !accountRole(figures.books(), account.id).has_value();
    // Deleting is offered only where archiving is, since both need `free`; the entries are looked
    // up only when there is no role.
    return {free, free && !figures.hasEntries(account.id)};
}

} // namespace kelvo::BankPanelModel
