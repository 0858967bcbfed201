#include "app/views/banking/model/BankHoldings.h"

#include <algorithm>
#include <map>

#include <QStringList>

#include "app/l10n/L10n.h"
#include "core/base/BidiText.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "core/money/Money.h"

namespace kelvo {

namespace {

Decimal signedFor(AccountType type, const Decimal& netDebit) { return Ledger::naturalSign(type, netDebit); }

} // namespace

BankingBooks::BankingBooks(Workspace books, LocalDate today)
    : books_(std::move(books)), today_(today), lines_(AccountLines::of(books_.entries)) {
    accounts_.reserve(books_.accounts.size());
    for (const Account& account : books_.accounts) accounts_.try_emplace(account.id, &account);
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
    const int scale = books_.reporting.minorUnits();
    struct Sums {
        Decimal native;
        Decimal booked;
    };
    std::map<CurrencyCode, Sums> sums;
    for (const AccountLines::Line& ref : lines(account.id)) {
        const JournalEntry& entry = *ref.entry;
        if (entry.status != EntryStatus::posted || today_ < entry.date) continue;
        const JournalLine& line = ref.line();
        if (line.currency == books_.reporting) continue;
        Sums& s = sums[line.currency];
        s.native += line.debit - line.credit;
        s.booked += line.reportingAmount(scale);
    }
    for (const auto& [currency, s] : sums) {
        CurrencyPosition position{account, currency, signedFor(account.type, s.native),
                                  signedFor(account.type, s.booked), std::nullopt, std::nullopt};
        position.rate = books_.rates.rate(currency, today_);
        if (position.rate) position.current = (position.native / *position.rate).rounded(scale, RoundingMode::plain);
        result.push_back(std::move(position));
    }
    return result;
}

Decimal BankingBooks::nativeBalance(const Account& account, const CurrencyCode& currency) const {
    Decimal net;
    for (const AccountLines::Line& ref : lines(account.id)) {
        const JournalEntry& entry = *ref.entry;
        if (entry.status != EntryStatus::posted || today_ < entry.date) continue;
        const JournalLine& line = ref.line();
        if (line.currency == currency) net += line.debit - line.credit;
    }
    return signedFor(account.type, net);
}

std::vector<BankHolding> BankingBooks::holdings(const Account& account) const {
    const std::vector<CurrencyPosition> kept = positions(account);
    std::vector<CurrencyCode> currencies;
    for (const CurrencyCode& code : account.currencies) {
        if (std::find(currencies.begin(), currencies.end(), code) == currencies.end()) currencies.push_back(code);
    }
    for (const CurrencyPosition& position : kept) {
        if (std::find(currencies.begin(), currencies.end(), position.currency) == currencies.end())
            currencies.push_back(position.currency);
    }
    std::vector<BankHolding> result;
    result.reserve(currencies.size());
    for (const CurrencyCode& currency : currencies) {
        if (currency == books_.reporting) {
            const Decimal native = nativeBalance(account, currency);
            result.push_back({currency, native, native, std::nullopt});
            continue;
        }
        const auto position = std::find_if(kept.begin(), kept.end(), [&](const CurrencyPosition& p) {
            return p.currency == currency && !p.native.isZero();
        });
        if (position != kept.end()) {
            result.push_back({currency, position->native, position->current, position->rate});
        } else {
            result.push_back({currency, Decimal(), Decimal(), books_.rates.rate(currency, today_)});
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
    std::optional<LocalDate> latest;
    for (const AccountLines::Line& ref : lines(accountID)) {
        if (ref.entry->status != EntryStatus::posted) continue;
        if (!latest || *latest < ref.entry->date) latest = ref.entry->date;
    }
    return latest;
}

int BankingBooks::liveEntryCount(const Uuid& accountID) const {
    int count = 0;
    const JournalEntry* last = nullptr;
    for (const AccountLines::Line& ref : lines(accountID)) {
        if (ref.entry.get() == last) continue;
        last = ref.entry.get();
        if (ref.entry->status != EntryStatus::void_) ++count;
    }
    return count;
}

std::vector<CurrencyAmount> notConverted(std::span<const BankHolding> holdings) {
    std::map<CurrencyCode, Decimal> sums;
    for (const BankHolding& holding : holdings) {
        if (!holding.value) sums[holding.currency] += holding.native;
    }
    return {sums.begin(), sums.end()};
}

ColorRole holdingColor(const CurrencyCode& currency, const CurrencyCode& reporting) {
    if (currency == reporting) return ColorRole::chartLine;
    unsigned sum = 0;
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
        parts.push_back(QString::fromStdString(
            amount.isNegative() ? BidiText::signedNumber(Format::minusSign, text, rightToLeft) : text));
    }
    return parts.join(QStringLiteral(" + "));
}

} // namespace kelvo
