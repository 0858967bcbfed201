/*
 * Works out money account balances per currency as of one day and values them in the reporting
 * currency. The constructor takes indexes and totals over the whole journal and sets aside the
 * posted entries dated after that day. `throughToday` subtracts those from the totals, `positions`
 * adds rates and values, and `holdings` merges the positions with the account's own currency list
 * for `value` to sum. The free functions at the end group, colour and word these figures.
 */
#include "app/views/banking/model/BankHoldings.h"

#include <algorithm>
#include <map>

#include <QStringList>

#include "app/l10n/L10n.h"
#include "core/banking/BankAccounts.h"
#include "core/base/BidiText.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "core/money/Money.h"

namespace kelvo {

namespace {

Decimal signedFor(AccountType type, const Decimal& netDebit) { return Ledger::naturalSign(type, netDebit); }

} // namespace

BankingBooks::BankingBooks(SharedBooks books, LocalDate today)
    : books_(std::move(books)), today_(today), lines_(AccountLines::of(books_->entries)),
      totals_(AccountTotals::of(books_->entries, books_->reporting.minorUnits())),
      byDate_(EntriesByDate::of(books_->entries)) {
    accounts_.reserve(books_->accounts.size());
    // The pointers lead into the accounts of `books_`, which this object holds; for a repeated id
    // the first account is kept.
    for (const Account& account : books_->accounts) accounts_.try_emplace(account.id, &account);
    // Only posted entries may be taken off again, as the per-currency totals hold posted lines
    // alone.
    for (const JournalEntry* entry : byDate_->since(today_.addingDays(1)))
        if (entry->status == EntryStatus::posted) later_.push_back(entry);
}

std::map<CurrencyCode, AccountTotals::InCurrency> BankingBooks::throughToday(const Uuid& accountID) const {
    std::map<CurrencyCode, AccountTotals::InCurrency> result = totals_->totals(accountID).byCurrency;
    for (const JournalEntry* entry : later_) {
        for (const JournalLine& line : entry->lines) {
            if (line.accountID != accountID) continue;
            // Each later posted line is already in the totals, so its currency is found here until
            // its last line has been taken off.
            const auto in = result.find(line.currency);
            in->second.native -= line.debit - line.credit;
            in->second.booked -= line.reportingAmount(totals_->scale());
            // A currency goes once it has no line through today, while one whose lines cancel out
            // stays with a zero balance. With a total of 100 over two lines and a later line of
            // 30, 70 over one line remains.
            if (--in->second.lines == 0) result.erase(in);
        }
    }
    return result;
}

const AccountLines::Lines& BankingBooks::lines(const Uuid& accountID) const {
    return lines_->lines(accountID);
}

const Account* BankingBooks::account(const Uuid& id) const {
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : found->second;
}

std::vector<CurrencyPosition> BankingBooks::positions(const Account& account) const {
    std::vector<CurrencyPosition> result;
    if (!account.isBank || account.isArchived) return result;
    const int scale = books_->reporting.minorUnits();
    for (const auto& [currency, s] : throughToday(account.id)) {
        if (currency == books_->reporting) continue;
        CurrencyPosition position{account, currency, signedFor(account.type, s.native),
                                  signedFor(account.type, s.booked), std::nullopt, std::nullopt};
        position.rate = books_->rates.rate(currency, today_);
        // The rate counts foreign units per reporting unit, hence the division: 110 at a rate of
        // 1.1 gives 100, rounded to the reporting currency's minor units.
        if (position.rate) position.current = (position.native / *position.rate).rounded(scale, RoundingMode::plain);
        result.push_back(std::move(position));
    }
    return result;
}

Decimal BankingBooks::nativeBalance(const Account& account, const CurrencyCode& currency) const {
    const std::map<CurrencyCode, AccountTotals::InCurrency> sums = throughToday(account.id);
    const auto found = sums.find(currency);
    return signedFor(account.type, found == sums.end() ? Decimal() : found->second.native);
}

std::vector<BankHolding> BankingBooks::holdings(const Account& account) const {
    const std::vector<CurrencyPosition> kept = positions(account);
    std::vector<CurrencyCode> currencies;
    for (const CurrencyCode& code : heldCurrencies(account, books_->reporting)) {
        if (std::find(currencies.begin(), currencies.end(), code) == currencies.end()) currencies.push_back(code);
    }
    for (const CurrencyPosition& position : kept) {
        if (std::find(currencies.begin(), currencies.end(), position.currency) == currencies.end())
            currencies.push_back(position.currency);
    }
    std::vector<BankHolding> result;
    result.reserve(currencies.size());
    for (const CurrencyCode& currency : currencies) {
        if (currency == books_->reporting) {
            // `positions` leaves the reporting currency out, so its balance is read separately and
            // is its own value.
            const Decimal native = nativeBalance(account, currency);
            result.push_back({currency, native, native, std::nullopt});
            continue;
        }
        // A zero position counts as not found and takes the branch below, where its value is zero
        // even without a rate; taken from the position, it would have no value and be listed as
        // not converted.
        const auto position = std::find_if(kept.begin(), kept.end(), [&](const CurrencyPosition& p) {
            return p.currency == currency && !p.native.isZero();
        });
        if (position != kept.end()) {
            result.push_back({currency, position->native, position->current, position->rate});
        } else {
            result.push_back({currency, Decimal(), Decimal(), books_->rates.rate(currency, today_)});
        }
    }
    return result;
}

Decimal BankingBooks::value(const Account& account) const {
    Decimal total;
    for (const BankHolding& holding : holdings(account)) {
        if (holding.value) total += *holding.value;
    }
    return total;
}

std::optional<LocalDate> BankingBooks::lastEntryDate(const Uuid& accountID) const {
    return totals_->totals(accountID).latestPosted;
}

int BankingBooks::liveEntryCount(const Uuid& accountID) const {
    return static_cast<int>(totals_->totals(accountID).liveEntries);
}

bool BankingBooks::hasForeignLines(const Uuid& accountID) const {
    const auto& byCurrency = totals_->totals(accountID).byCurrency;
    return std::any_of(byCurrency.begin(), byCurrency.end(),
                       [&](const auto& each) { return each.first != books_->reporting; });
}

std::vector<CurrencyAmount> notConverted(std::span<const BankHolding> holdings) {
    std::map<CurrencyCode, Decimal> sums;
    for (const BankHolding& holding : holdings) {
        // Amounts of one currency add up with their signs, so 30 and -30 leave an entry of zero.
        if (!holding.value) sums[holding.currency] += holding.native;
    }
    return {sums.begin(), sums.end()};
}

ColorRole holdingColor(const CurrencyCode& currency, const CurrencyCode& reporting) {
    if (currency == reporting) return ColorRole::chartLine;
    unsigned sum = 0;
    // For "USD" the sum is 85 + 83 + 68 = 236, and 236 modulo 3 is 2, which picks the third
    // colour. Reordering the array would recolour currencies.
    for (const unsigned char c : currency.rawValue()) sum += c;
    static constexpr ColorRole colors[] = {ColorRole::warning, ColorRole::info, ColorRole::positive};
    return colors[sum % 3];
}

QString amountsText(std::span<const CurrencyAmount> amounts) {
    const Format::State format = Format::state();
    const bool rightToLeft = Format::isRightToLeft(format.language);
    QStringList parts;
    for (const auto& [currency, amount] : amounts) {
        const std::string text = Money(amount.magnitude(), currency).formatted(format.locale);
        // The sign is put on after the magnitude is formatted, so that its place can follow the
        // text direction.
        parts.push_back(QString::fromStdString(
            amount.isNegative() ? BidiText::signedNumber(Format::minusSign, text, rightToLeft) : text));
    }
    return parts.join(QStringLiteral(" + "));
}

} // namespace kelvo
