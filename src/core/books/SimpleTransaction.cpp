/*
 * Turns the simple form of a transaction into journal lines and reads such a form back out of an
 * entry. Building goes from `entry` through `lines` to either the category or the transfer
 * builder; when a reporting currency is given, a second pass adjusts one rate where rounding would
 * leave the converted lines unequal. Reading sorts an entry's lines into money accounts and
 * others, then matches them against the shapes the builders write and gives none for what the form
 * cannot hold. The two directions depend on each other: the order of built lines and the rounding
 * of tax must stay in step with the readers.
 */
#include "core/books/SimpleTransaction.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/base/HashCombine.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/ConvertedEntries.h"

namespace kelvo {

namespace {

std::string_view buildErrorSentence(TransactionBuildError::Case errorCase) noexcept {
    using Case = TransactionBuildError::Case;
    switch (errorCase) {
    case Case::noAmount: return "Enter an amount greater than zero.";
    case Case::noCategory: return "Choose at least one category.";
    case Case::sameAccount: return "Choose a destination other than the account the money leaves.";
    case Case::noDestination: return "Choose the account the money goes to.";
    case Case::noFeeAccount: return "Choose the account that pays the fee.";
    }
    // Reached only by a value outside the enumerators; leaving `default` out of the switch lets a
    // compiler warn when a new case has no sentence.
    return "The transaction cannot be built.";
}

// A new line of the form: its own id, no memo, no value adjustment.
JournalLine formLine(const Uuid& account, Decimal debit, Decimal credit, const CurrencyCode& currency,
                     const Decimal& rate, const std::optional<Uuid>& contact, std::optional<Uuid> taxCode) {
    // Fields not set here keep the defaults of `JournalLine`. Each call draws a new random id, so
    // building the same form twice gives lines that differ in their ids.
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = account;
    line.debit = std::move(debit);
    line.credit = std::move(credit);
    line.currency = currency;
    line.rate = rate;
    line.contactID = contact;
    line.taxCodeID = taxCode;
    return line;
}

// The result points into `codes` and is valid only as long as that storage. Null means either no
// id or an id that is not in the list; the first match wins.
const TaxCode* findCode(std::span<const TaxCode> codes, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    const auto found = std::ranges::find(codes, *id, &TaxCode::id);
    return found == codes.end() ? nullptr : &*found;
}

// The guard for every use of `*code->payableAccountID` in the builder and of `taxedSplits` in the
// reader: a true result proves that the pointer is set and the account present. A code with a rate
// of 0 or without a payable account stays on the category line but moves no money to a tax line.
bool splitsOutTax(const TaxCode* code) {
    return code != nullptr && code->rate > Decimal(0) && code->payableAccountID.has_value();
}

// The net part of `gross` under a tax of `rate`, rounded to `scale` decimals.
Decimal netOf(const Decimal& gross, const Decimal& rate, int scale) {
    // The rate is a fraction, so 0.2 stands for 20 %: a gross of 10.00 gives 10.00 / 1.2 = 8.333…,
    // rounded to 8.33 at two decimals.
    return (gross / (Decimal(1) + rate)).rounded(scale, RoundingMode::plain);
}

// Both helpers count on `fromEntry` having refused lines where both sides or neither are above
// zero. With the other side at zero, the sum in `sideAmount` is the line's amount whichever side
// it stands on.
bool isDebit(const JournalLine& line) { return line.debit > Decimal(0); }
Decimal sideAmount(const JournalLine& line) { return line.debit + line.credit; }

// Expects the two or more money-account lines that `fromEntry` collected. The accepted shape is
// one debit for the destination and one or two credits on a single account, the second credit
// being there for a fee.
std::optional<SimpleTransaction> transferFromLines(const JournalEntry& entry,
                                                   const std::vector<const JournalLine*>& bank,
                                                   const std::vector<const JournalLine*>& others) {
    if (others.size() > 1) return std::nullopt;
    const JournalLine* feeLine = others.empty() ? nullptr : others.front();
    if (feeLine != nullptr && !isDebit(*feeLine)) return std::nullopt;
    const JournalLine* destination = nullptr;
    std::vector<const JournalLine*> credits;
    // The only debit among the money accounts is the destination; a second one would need two
    // destinations, which the form cannot hold.
    for (const JournalLine* line : bank) {
        if (!isDebit(*line)) {
            credits.push_back(line);
        } else if (destination != nullptr) {
            return std::nullopt;
        } else {
            destination = line;
        }
    }
    if (destination == nullptr || credits.empty() || credits.size() > 2) return std::nullopt;
    for (const JournalLine* line : credits) {
        if (line->accountID != credits.front()->accountID || line->currency != credits.front()->currency) {
            return std::nullopt;
        }
    }
    // A second credit and a fee line must come together: two credits without a fee line, or a fee
    // line with a single credit, have no place in the form.
    if ((credits.size() == 2) != (feeLine != nullptr)) return std::nullopt;
    const JournalLine* own = credits.front();
    // The builder writes the transfer's credit before the fee's, so the first is taken unless the
    // amounts show the reverse order. With credits of 2 and 100 and a fee of 2, the 100 is what
    // was transferred; when both credits equal the fee, the first stays.
    if (credits.size() == 2 && credits.front()->credit == feeLine->debit && credits.back()->credit != feeLine->debit) {
        own = credits.back();
    }
    // The destination line's own rate is not carried over; `toRate` works it out again from the
    // two amounts and this rate.
    SimpleTransaction form(TransactionKind::transfer, entry.date, entry.memo, entry.contactID, own->accountID,
                           own->currency, own->rate);
    form.amount = own->credit;
    form.toAccountID = destination->accountID;
    form.toAmount = destination->debit;
    form.toCurrency = destination->currency;
    if (feeLine != nullptr) {
        form.fee = feeLine->debit;
        form.feeAccountID = feeLine->accountID;
    }
    return form;
}

// Pairs category and tax lines into gross splits. Lines built by the form stand as category
// line then its tax line, and a tax line whose tax rounds to zero is left out; entries written
// otherwise pair the i-th category line with the i-th tax line when the counts agree.
std::optional<std::vector<CategorySplit>> taxedSplits(const std::vector<const JournalLine*>& others,
                                                      const TaxCode& code) {
    std::vector<const JournalLine*> categories;
    std::vector<const JournalLine*> taxes;
    for (const JournalLine* line : others) {
        (line->accountID == *code.payableAccountID ? taxes : categories).push_back(line);
    }
    // A category line with another code or none would silently gain this code when the form is
    // built again, so the whole entry is refused.
    for (const JournalLine* line : categories) {
        if (line->taxCodeID != code.id) return std::nullopt;
    }
    std::vector<CategorySplit> splits;
    // Pairing goes by position within each list, so the tax lines may also stand together at the
    // end: categories 100 and 50 followed by taxes 20 and 10 give splits of 120 and 60.
    if (categories.size() == taxes.size()) {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            splits.push_back({categories[i]->accountID, sideAmount(*categories[i]) + sideAmount(*taxes[i])});
        }
        return splits;
    }
    // With unequal counts only the builder's own order tells which category lacks a tax line, so
    // from here on a tax line must directly follow its category.
    for (std::size_t i = 0; i < others.size(); ++i) {
        const JournalLine& line = *others[i];
        if (line.accountID == *code.payableAccountID) return std::nullopt; // a tax line without its category
        const Decimal net = sideAmount(line);
        if (i + 1 < others.size() && others[i + 1]->accountID == *code.payableAccountID) {
            splits.push_back({line.accountID, net + sideAmount(*others[i + 1])});
            // The tax line is already used up; without this step the next round would take it for
            // one without a category.
            ++i;
        } else if (netOf(net, code.rate, line.currency.minorUnits()) == net) {
            splits.push_back({line.accountID, net});
        } else {
            return std::nullopt;
        }
    }
    return splits;
}

} // namespace

std::string_view defaultMemo(TransactionKind kind) noexcept {
    switch (kind) {
    case TransactionKind::moneyOut: return "Money out";
    case TransactionKind::moneyIn: return "Money in";
    case TransactionKind::transfer:
    case TransactionKind::journal: return "Transfer";
    }
    return "Transfer";
}

TransactionBuildError::TransactionBuildError(Case errorCase)
    : WrittenError(std::string(buildErrorSentence(errorCase))), case_(errorCase) {}

// Members are initialised in the order the struct declares them, so the `currency` parameter is
// copied into its member before the `toCurrency` initialiser may move from it. Declaring
// `toCurrency` ahead of `currency` would leave the latter with a moved-from value.
SimpleTransaction::SimpleTransaction(TransactionKind kind, LocalDate date, std::string memo,
                                     std::optional<Uuid> contactID, Uuid bankAccountID, CurrencyCode currency,
                                     Decimal rate, std::vector<CategorySplit> splits, std::optional<Uuid> taxCodeID,
                                     Decimal amount, std::optional<Uuid> toAccountID, Decimal toAmount,
                                     std::optional<CurrencyCode> toCurrency, Decimal fee,
                                     std::optional<Uuid> feeAccountID)
    : kind(kind),
      date(date),
      memo(std::move(memo)),
      contactID(contactID),
      bankAccountID(bankAccountID),
      currency(currency),
      rate(std::move(rate)),
      splits(std::move(splits)),
      taxCodeID(taxCodeID),
      amount(std::move(amount)),
      toAccountID(toAccountID),
      toAmount(std::move(toAmount)),
      toCurrency(toCurrency ? std::move(*toCurrency) : std::move(currency)),
      fee(std::move(fee)),
      feeAccountID(feeAccountID) {}

Decimal SimpleTransaction::total() const {
    // The fee is not included, although it leaves the same account: an amount of 100 with a fee of
    // 2 gives 100.
    if (kind == TransactionKind::transfer) return amount;
    Decimal sum;
    for (const CategorySplit& split : splits) sum += split.amount;
    return sum;
}

Decimal SimpleTransaction::toRate() const {
    // Keeps both sides worth the same in the reporting currency. 100 leaving at a rate of 0.8 is
    // worth 125; if 90 arrives, the rate is 90 × 0.8 / 100 = 0.72, and 90 / 0.72 is 125 again. The
    // test on `amount` also keeps the division from meeting a zero.
    if (toCurrency != currency && amount > Decimal(0) && rate > Decimal(0)) return toAmount * rate / amount;
    return rate;
}

std::vector<JournalLine> SimpleTransaction::categoryLines(std::span<const TaxCode> codes) const {
    if (splits.empty()) throw TransactionBuildError(TransactionBuildError::Case::noCategory);
    // Each split is tested, not the sum, because a single empty split would become a line without
    // an amount.
    if (std::ranges::any_of(splits, [](const CategorySplit& s) { return !(s.amount > Decimal(0)); })) {
        throw TransactionBuildError(TransactionBuildError::Case::noAmount);
    }
    const bool out = kind == TransactionKind::moneyOut;
    const TaxCode* code = findCode(codes, taxCodeID);
    // Taken from the code that was found, not from the form: an id missing from `codes` is
    // dropped, and the amounts then go to the categories whole.
    const std::optional<Uuid> codeID = code ? std::optional<Uuid>(code->id) : std::nullopt;
    const int scale = currency.minorUnits();
    // Puts category and tax lines on the side opposite the bank line: debits for money out,
    // credits for money in.
    auto sided = [&](const Uuid& account, const Decimal& value, std::optional<Uuid> tax) {
        return out ? formLine(account, value, Decimal(), currency, rate, contactID, tax)
                   : formLine(account, Decimal(), value, currency, rate, contactID, tax);
    };
    std::vector<JournalLine> result;
    result.reserve(splits.size() * 2 + 1);
    // Money in starts with the bank line and money out ends with it, which keeps debits ahead of
    // credits in both.
    if (!out) result.push_back(formLine(bankAccountID, total(), Decimal(), currency, rate, contactID, std::nullopt));
    for (const CategorySplit& split : splits) {
        if (!splitsOutTax(code)) {
            result.push_back(sided(split.accountID, split.amount, codeID));
            continue;
        }
        const Decimal net = netOf(split.amount, code->rate, scale);
        // Tax is the remainder, not a rounding of its own, so net and tax add up to the split
        // exactly and the lines balance against the gross bank line: 10.00 gives 8.33 and 1.67.
        const Decimal tax = split.amount - net;
        result.push_back(sided(split.accountID, net, codeID));
        // A tax of zero (a split of a cent or two) gets no line: posting refuses empty lines.
        if (!tax.isZero()) result.push_back(sided(*code->payableAccountID, tax, std::nullopt));
    }
    if (out) result.push_back(formLine(bankAccountID, Decimal(), total(), currency, rate, contactID, std::nullopt));
    return result;
}

std::vector<JournalLine> SimpleTransaction::transferLines() const {
    if (!(amount > Decimal(0))) throw TransactionBuildError(TransactionBuildError::Case::noAmount);
    if (!toAccountID) throw TransactionBuildError(TransactionBuildError::Case::noDestination);
    // The same account is allowed when the currencies differ, which makes the transfer an exchange
    // within one account.
    if (*toAccountID == bankAccountID && toCurrency == currency)
        throw TransactionBuildError(TransactionBuildError::Case::sameAccount);
    // Within one currency `toAmount` is ignored, so the check below can only fail for a transfer
    // into another currency.
    const Decimal received = toCurrency == currency ? amount : toAmount;
    if (!(received > Decimal(0))) throw TransactionBuildError(TransactionBuildError::Case::noAmount);
    const bool hasFee = fee > Decimal(0);
    if (hasFee && !feeAccountID) throw TransactionBuildError(TransactionBuildError::Case::noFeeAccount);
    std::vector<JournalLine> result;
    // The order matters to others: `evenedDestination` takes the first line as the destination and
    // the second as the money leaving, and `transferFromLines` prefers the first credit as the
    // transferred amount.
    result.push_back(formLine(*toAccountID, received, Decimal(), toCurrency, toRate(), contactID, std::nullopt));
    result.push_back(formLine(bankAccountID, Decimal(), amount, currency, rate, contactID, std::nullopt));
    if (hasFee) {
        // The fee is a balanced pair of its own in the same currency and rate, so it does not
        // disturb the balance of the two lines before it.
        result.push_back(formLine(*feeAccountID, fee, Decimal(), currency, rate, contactID, std::nullopt));
        result.push_back(formLine(bankAccountID, Decimal(), fee, currency, rate, contactID, std::nullopt));
    }
    return result;
}

void SimpleTransaction::evenedDestination(std::vector<JournalLine>& built, int scale) const {
    // The destination's rate is the quotient toAmount × rate ÷ amount, cut to the digits a
    // Decimal holds; when the money leaving is worth exactly half a unit at `scale`, that cut can
    // round the destination to the other side of the half and the transfer would not post.
    // Then the destination takes the rate that values it at what leaves, rounded.
    if (toCurrency == currency || built.size() < 2) return;
    JournalLine& destination = built[0];
    const std::optional<Decimal> arriving = destination.checkedReportingAmount(scale);
    const std::optional<Decimal> leaving = built[1].checkedReportingAmount(scale);
    // Amounts leaving count as negative, hence the sign change. Nothing is touched when either
    // value cannot be worked out, when both already agree, or when what leaves rounds to zero,
    // which would otherwise be the divisor below.
    if (!arriving || !leaving || !(*leaving < Decimal(0)) || *arriving == -*leaving) return;
    // A line is worth its amount divided by its rate, so this rate gives exactly the rounded
    // value: 90 arriving against -125 leaving gives 0.72.
    destination.rate = destination.debit / -*leaving;
}

std::vector<JournalLine> SimpleTransaction::lines(std::span<const TaxCode> codes) const {
    switch (kind) {
    case TransactionKind::moneyOut:
    case TransactionKind::moneyIn: return categoryLines(codes);
    case TransactionKind::transfer: return transferLines();
    case TransactionKind::journal: return {};
    }
    return {};
}

std::vector<JournalLine> SimpleTransaction::lines(std::span<const TaxCode> codes, const CurrencyCode& reporting) const {
    std::vector<JournalLine> built = lines(codes);
    if (kind == TransactionKind::transfer) {
        evenedDestination(built, reporting.minorUnits());
        return built;
    }
    const bool categories = kind == TransactionKind::moneyOut || kind == TransactionKind::moneyIn;
    // Only converted lines can round apart. At a rate of 3, three splits of 1.00 are worth 0.33
    // each, 0.99 together, while the bank line of 3.00 is worth 1.00.
    if (!categories || currency == reporting) return built;
    std::optional<Uuid> anchor;
    if (const auto bank = std::ranges::find(built, bankAccountID, &JournalLine::accountID); bank != built.end()) {
        anchor = bank->id;
    }
    // A throwaway entry, needed because the balancing works on whole entries; its id is discarded
    // and only its lines are returned.
    JournalEntry scratch;
    scratch.id = Uuid::random();
    scratch.date = date;
    scratch.status = EntryStatus::posted;
    scratch.lines = std::move(built);
    return balancedAtScale(scratch, reporting.minorUnits(), reporting, anchor).lines;
}

JournalEntry SimpleTransaction::entry(Uuid id, std::string number, EntryStatus status, EntrySource source,
                                      std::span<const TaxCode> codes,
                                      const std::optional<CurrencyCode>& reporting) const {
    JournalEntry result;
    // Without a reporting currency the lines keep the form's rates unrepaired, so foreign amounts
    // may still round apart once converted. A form that cannot be built throws here, before the
    // other fields are filled.
    result.lines = reporting ? lines(codes, *reporting) : lines(codes);
    result.id = id;
    result.number = std::move(number);
    result.date = date;
    result.memo = memo.empty() ? std::string(defaultMemo(kind)) : memo;
    result.status = status;
    result.source = std::move(source);
    result.contactID = contactID;
    return result;
}

std::optional<SimpleTransaction> SimpleTransaction::fromEntry(const JournalEntry& entry, const Workspace& books) {
    if (entry.lines.empty()) return std::nullopt;
    for (const JournalLine& line : entry.lines) {
        const bool debit = line.debit > Decimal(0);
        const bool credit = line.credit > Decimal(0);
        // Each line must have exactly one side above zero. Value adjustments are refused because
        // the form has no field for them and would lose them on rebuilding.
        if (line.valueAdjustment || debit == credit) return std::nullopt;
    }
    std::unordered_map<Uuid, const Account*> accounts;
    for (const Account& account : books.accounts) accounts.try_emplace(account.id, &account);
    std::vector<const JournalLine*> bank;
    std::vector<const JournalLine*> others;
    for (const JournalLine& line : entry.lines) {
        // A line on an account the books do not hold counts as a category, not as a money account.
        const auto found = accounts.find(line.accountID);
        (found != accounts.end() && found->second->isBank ? bank : others).push_back(&line);
    }
    if (bank.empty()) return std::nullopt;
    if (bank.size() >= 2) return transferFromLines(entry, bank, others);

    const JournalLine& bankLine = *bank.front();
    const bool out = bankLine.credit > Decimal(0);
    // The form has one currency for the bank line and all categories, so a mixed entry cannot be
    // represented.
    for (const JournalLine& line : entry.lines) {
        if (line.currency != bankLine.currency) return std::nullopt;
    }
    for (const JournalLine* line : others) {
        // Every other line must stand opposite the bank line; a category on the bank's own side
        // would need a negative split.
        if (isDebit(*line) != out) return std::nullopt;
    }
    std::optional<Uuid> codeID;
    bool severalCodes = false;
    for (const JournalLine* line : others) {
        // Lines without a code are passed over for now, since built tax lines carry none; whether
        // a category may lack one is decided further down.
        if (!line->taxCodeID) continue;
        if (codeID && *codeID != *line->taxCodeID) severalCodes = true;
        codeID = line->taxCodeID;
    }
    const TaxCode* code = nullptr;
    if (codeID && !severalCodes) {
        for (const TaxCode& candidate : books.taxCodes) {
            if (candidate.id == *codeID) {
                code = &candidate;
                break;
            }
        }
    }
    std::vector<CategorySplit> splits;
    if (splitsOutTax(code)) {
        auto paired = taxedSplits(others, *code);
        if (!paired) return std::nullopt;
        splits = std::move(*paired);
    } else {
        // `code` is also null when no line carries a code, and that case goes on as a plain entry;
        // hence the test on `codeID`.
        if (codeID && code == nullptr) return std::nullopt; // several codes, or one the books lack
        for (const JournalLine* line : others) {
            // Reached with a code that splits out no tax, such as one with a rate of 0. The form
            // applies its code to every split, so each line must carry it.
            if (codeID && line->taxCodeID != codeID) return std::nullopt;
            splits.push_back({line->accountID, sideAmount(*line)});
        }
    }
    // The rate comes from the bank line, the one the rounding repair leaves alone. A repaired rate
    // on a category line is dropped and worked out again when lines are built for a reporting
    // currency.
    return SimpleTransaction(out ? TransactionKind::moneyOut : TransactionKind::moneyIn, entry.date, entry.memo,
                             entry.contactID, bankLine.accountID, bankLine.currency, bankLine.rate, std::move(splits),
                             code ? std::optional<Uuid>(code->id) : std::nullopt);
}

} // namespace kelvo

std::size_t std::hash<kelvo::CategorySplit>::operator()(const kelvo::CategorySplit& split) const noexcept {
    std::size_t seed = std::hash<kelvo::Uuid>{}(split.accountID);
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(split.amount));
    return seed;
}

// Must mix in nothing that `operator==` ignores, or equal forms could hash apart. The defaulted
// comparison picks up a new field by itself, while this list does not; a field left out here only
// causes more collisions. Splits are hashed in sequence, matching the comparison, where their
// order counts.
std::size_t std::hash<kelvo::SimpleTransaction>::operator()(const kelvo::SimpleTransaction& form) const noexcept {
    using namespace kelvo;
    std::size_t seed = std::hash<std::string_view>{}(enumName(form.kind));
    hashCombine(seed, std::hash<LocalDate>{}(form.date));
    hashCombine(seed, std::hash<std::string>{}(form.memo));
    hashOptional(seed, form.contactID);
    hashCombine(seed, std::hash<Uuid>{}(form.bankAccountID));
    hashCombine(seed, std::hash<CurrencyCode>{}(form.currency));
    hashCombine(seed, std::hash<Decimal>{}(form.rate));
    for (const CategorySplit& split : form.splits) hashCombine(seed, std::hash<CategorySplit>{}(split));
    hashOptional(seed, form.taxCodeID);
    hashCombine(seed, std::hash<Decimal>{}(form.amount));
    hashOptional(seed, form.toAccountID);
    hashCombine(seed, std::hash<Decimal>{}(form.toAmount));
    hashCombine(seed, std::hash<CurrencyCode>{}(form.toCurrency));
    hashCombine(seed, std::hash<Decimal>{}(form.fee));
    hashOptional(seed, form.feeAccountID);
    return seed;
}
