/*
 * Converts journal lines to the reporting currency, checks whether an entry may stand, and codes
 * and hashes the records. Lines are built by makeDebit and makeCredit; checkedReportingAmount is
 * the one conversion that the totals, isBalanced and validate all rest on. validate throws a
 * LedgerError for the first fault it meets, and the error's wording starts from
 * ledgerErrorTemplate. An entry's source is a null pointer when manual, otherwise a counted
 * payload that its copies share and that does not change apart from the count.
 */
#include "core/records/Journal.h"

#include <atomic>
#include <memory>
#include <ostream>
#include <string>

#include "core/base/HashCombine.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"

namespace kelvo {

// The amounts, currency and rate are required, so a line without a rate is refused rather than
// taken to be in the reporting currency.
constexpr auto JournalLine::jsonFields() {
    return jsonFieldList(jsonRequired<&JournalLine::id>("id"), jsonRequired<&JournalLine::accountID>("accountID"),
                         jsonRequired<&JournalLine::debit>("debit"), jsonRequired<&JournalLine::credit>("credit"),
                         jsonRequired<&JournalLine::currency>("currency"), jsonRequired<&JournalLine::rate>("rate"),
                         jsonDefaulted<&JournalLine::memo>("memo"), jsonDefaulted<&JournalLine::contactID>("contactID"),
                         jsonDefaulted<&JournalLine::taxCodeID>("taxCodeID"),
                         jsonDefaulted<&JournalLine::valueAdjustment>("valueAdjustment"));
}

constexpr auto JournalEntry::jsonFields() {
    return jsonFieldList(jsonRequired<&JournalEntry::id>("id"), jsonRequired<&JournalEntry::number>("number"),
                         jsonRequired<&JournalEntry::date>("date"), jsonRequired<&JournalEntry::memo>("memo"),
                         jsonRequired<&JournalEntry::lines>("lines"), jsonRequired<&JournalEntry::status>("status"),
                         jsonRequired<&JournalEntry::source>("source"),
                         jsonDefaulted<&JournalEntry::contactID>("contactID"),
                         jsonDefaulted<&JournalEntry::voidNote>("voidNote"));
}

// MARK: EntrySource

// One allocation for a source that is not manual; the count is the only part that changes.
struct EntrySource::Payload {
    // Starts at 1 for the source that creates the payload; each further copy adds one and each
    // destructor takes one away.
    std::atomic<std::uint32_t> holders{1};
    // The contents are const, so sources on different threads can read a shared payload without a
    // lock.
    const Kind kind;
    const Uuid itemID;
    const std::string text;
};

namespace {

// itemID() returns a reference, so a source without a payload needs a lasting object to refer to.
// constinit has it ready before any dynamic initialisation runs.
constinit const Uuid kNilID{};
// Same purpose for text(). The string is made on the first call, so it also works while other
// globals are still being initialised.
const std::string& noText() noexcept {
    static const std::string none;
    return none;
}

} // namespace

// The payload is born with a count of 1, which stands for the returned source, so none of these
// three factories raises it.
EntrySource EntrySource::recurring(Uuid itemID) {
    return EntrySource(new Payload{.kind = Kind::recurring, .itemID = itemID, .text = {}});
}

EntrySource EntrySource::agent(std::string name) {
    return EntrySource(new Payload{.kind = Kind::agent, .itemID = {}, .text = std::move(name)});
}

EntrySource EntrySource::imported(std::string file) {
    return EntrySource(new Payload{.kind = Kind::imported, .itemID = {}, .text = std::move(file)});
}

EntrySource::EntrySource(const EntrySource& other) noexcept : payload_(other.payload_) {
    // Relaxed order is enough here: `other` already holds a count, so the payload cannot be freed
    // meanwhile, and adding a holder publishes no data.
    if (payload_ != nullptr) payload_->holders.fetch_add(1, std::memory_order_relaxed);
}

// Copies first, then swaps, so the old payload is released by `copy` only after the new one is
// held. Assigning a source to itself takes a count of 1 to 2 and back to 1, and nothing is freed.
EntrySource& EntrySource::operator=(const EntrySource& other) noexcept {
    EntrySource copy(other);
    std::swap(payload_, copy.payload_);
    return *this;
}

// The payload held before ends up in `taken` and is released when that goes out of scope.
EntrySource& EntrySource::operator=(EntrySource&& other) noexcept {
    EntrySource taken(std::move(other));
    std::swap(payload_, taken.payload_);
    return *this;
}

// fetch_sub returns the count before the subtraction, so 1 means that this was the last holder.
EntrySource::~EntrySource() {
    // The last holder frees; acquire-release so its reads of the payload come before the free.
    if (payload_ != nullptr && payload_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete payload_;
}

EntrySource::Kind EntrySource::kind() const noexcept { return payload_ == nullptr ? Kind::manual : payload_->kind; }

// The nil id for manual sources, and also for agent and imported ones, whose payload leaves it at
// its initial value.
const Uuid& EntrySource::itemID() const noexcept { return payload_ == nullptr ? kNilID : payload_->itemID; }

const std::string& EntrySource::text() const noexcept { return payload_ == nullptr ? noText() : payload_->text; }

bool operator==(const EntrySource& a, const EntrySource& b) noexcept {
    // Settles copies that share a payload, and two manual sources (both null), without comparing
    // text. Sources made separately have different payloads and are compared by content below.
    if (a.payload_ == b.payload_) return true;
    return a.kind() == b.kind() && a.itemID() == b.itemID() && a.text() == b.text();
}

// These names are also the JSON keys that encode writes, so changing one changes the stored form.
std::string_view EntrySource::caseName(Kind kind) noexcept {
    switch (kind) {
    case Kind::manual: return "manual";
    case Kind::recurring: return "recurring";
    case Kind::agent: return "agent";
    case Kind::imported: return "imported";
    }
    return "manual";
}

// MARK: JournalLine

namespace {

// Common part of makeDebit and makeCredit, which pass zero for the other side. The random id is
// what a LedgerError later uses to point at the line. The contact and the value adjustment are
// left for the caller to set.
JournalLine makeLine(const Account& account, Decimal debit, Decimal credit, CurrencyCode currency, Decimal rate,
                     std::optional<std::string> memo, const TaxCode* tax) {
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = account.id;
    line.debit = debit;
    line.credit = credit;
    line.currency = std::move(currency);
    line.rate = rate;
    line.memo = std::move(memo);
    if (tax != nullptr) line.taxCodeID = tax->id;
    return line;
}

const Decimal kOne{1};

} // namespace

JournalLine JournalLine::makeDebit(const Account& account, Decimal amount, CurrencyCode currency, Decimal rate,
                                   std::optional<std::string> memo, const TaxCode* tax) {
    return makeLine(account, amount, Decimal(), std::move(currency), rate, std::move(memo), tax);
}

JournalLine JournalLine::makeCredit(const Account& account, Decimal amount, CurrencyCode currency, Decimal rate,
                                    std::optional<std::string> memo, const TaxCode* tax) {
    return makeLine(account, Decimal(), amount, std::move(currency), rate, std::move(memo), tax);
}

// The line's signed value in the reporting currency: positive for a debit, negative for a credit.
// The rate counts line currency per reporting unit, so the amount is divided by it: a credit of
// 110 at rate 1.1 gives (0 - 110) / 1.1 = -100. A value adjustment replaces this computation
// altogether. The result is empty when the rate is zero or the value is not a number.
std::optional<Decimal> JournalLine::checkedReportingAmount(int scale) const {
    Decimal value;
    if (valueAdjustment) {
        value = *valueAdjustment;
    } else if (rate == kOne) {
        // Most lines are in the reporting currency: no division needed.
        value = debit - credit;
    } else if (rate.isZero()) {
        return std::nullopt;
    } else {
        value = (debit - credit) / rate;
    }
    // Each line is rounded by itself, before anything is added up, and adjustments are rounded
    // too. At scale 2, three credits of 1 at rate 3 give 0.33 each, 0.99 in total, and so do not
    // balance a debit of 1 at rate 1.
    value = value.rounded(scale, RoundingMode::plain);
    if (value.isNaN()) return std::nullopt;
    return value;
}

// A line that cannot be converted counts as zero here, which would hide it in a total. That is why
// validate asks checkedReportingAmount about each line before it adds them up.
Decimal JournalLine::reportingAmount(int scale) const { return checkedReportingAmount(scale).value_or(Decimal()); }

// The unsigned amount in the line's own currency, whichever side it is on. A line that only
// adjusts a value has zero on both sides and gives zero.
Money JournalLine::original() const { return Money(debit > Decimal() ? debit : credit, currency); }

// MARK: JournalEntry

Decimal JournalEntry::totalDebits(int scale) const {
    // The sign of the reporting amount picks the side, not the column the amount was entered in:
    // an adjustment of -5 is left out here and adds 5 to the credits.
    Decimal total;
    for (const JournalLine& line : lines) {
        const Decimal value = line.reportingAmount(scale);
        if (value.signum() > 0) total += value;
    }
    return total;
}

// Adds magnitudes, so the result is zero or positive and compares directly with totalDebits.
Decimal JournalEntry::totalCredits(int scale) const {
    Decimal total;
    for (const JournalLine& line : lines) {
        const Decimal value = line.reportingAmount(scale);
        if (value.signum() < 0) total += value.magnitude();
    }
    return total;
}

// Compares totals only. An entry without lines balances, as 0 equals 0; the minimum of two lines
// is checked by validate.
bool JournalEntry::isBalanced(int scale) const { return totalDebits(scale) == totalCredits(scale); }

// Throws at the first fault, line by line in entry order, and returns normally when there is none.
// Within a line the checks run in a fixed order, so a line with several faults reports the
// earliest: sign, both sides, empty, rate, account. The totals come last because they mean
// something only once each line is known to convert.
void JournalEntry::validate(const std::unordered_set<Uuid>& accounts, int scale) const {
    using Case = LedgerError::Case;
    if (lines.size() < 2) throw LedgerError::tooFewLines();
    const Decimal zero;
    for (const JournalLine& line : lines) {
        // A NaN amount can only come from a failed computation; it is neither a debit nor a
        // credit and is caught by the value check below.
        if (line.debit < zero || line.credit < zero) throw LedgerError::lineError(Case::negativeAmount, line.id);
        if (line.debit > zero && line.credit > zero) throw LedgerError::lineError(Case::lineHasBothSides, line.id);
        const bool hasAmount = !line.debit.isZero() || !line.credit.isZero();
        // A line either carries an amount or adjusts a value, not both. With an adjustment, the
        // line is refused when it also has a debit or credit or when the adjustment is zero;
        // without one, it needs an amount. So a debit of 50 with an adjustment of 3 fails with
        // lineIsEmpty.
        const bool empty = line.valueAdjustment ? hasAmount || line.valueAdjustment->isZero() : !hasAmount;
        if (empty) throw LedgerError::lineError(Case::lineIsEmpty, line.id);
        // The rate must be positive even on an adjustment line, whose value does not use it. The
        // last test catches amounts that come out as not a number.
        if (line.rate.isNaN() || line.rate <= zero || !line.checkedReportingAmount(scale)) {
            throw LedgerError::lineError(Case::invalidRate, line.id);
        }
        if (!accounts.contains(line.accountID)) throw LedgerError::lineError(Case::unknownAccount, line.id);
    }
    // Computed here rather than through isBalanced, because the error carries both totals.
    const Decimal debits = totalDebits(scale);
    const Decimal credits = totalCredits(scale);
    if (debits != credits) throw LedgerError::unbalanced(debits, credits);
}

// MARK: LedgerError

namespace {

// Puts `first` in place of the first "%@" and `second` in place of each later one. With 120 and
// 100, "Debits (%@) and credits (%@) must be equal." becomes "Debits (120) and credits (100) must
// be equal." Inserted text is not searched again, and a single "%" is copied as it stands.
std::string replacingPlaceholders(std::string_view pattern, std::string_view first, std::string_view second = {}) {
    std::string result;
    bool usedFirst = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "%@") {
            result += usedFirst ? second : first;
            usedFirst = true;
            // Steps over the "@"; the loop's own increment passes the "%".
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

// The sentence `what()` gives without the open books: plain totals and the refused date.
std::string bookFreeSentence(LedgerError::Case errorCase, const Decimal& debits, const Decimal& credits,
                             const std::optional<LocalDate>& date) {
    switch (errorCase) {
    case LedgerError::Case::unbalanced:
        return replacingPlaceholders(ledgerErrorTemplate(errorCase).view(), debits.toString(), credits.toString());
    // The template for this case asks for the closing date, but the error knows only the refused
    // one, so the sentence is worded separately.
    case LedgerError::Case::periodClosed:
        return "The books are closed for " + (date ? date->toString() : std::string("this date")) +
               ". Pick a later date.";
    default: return std::string(ledgerErrorTemplate(errorCase).view());
    }
}

} // namespace

// The base class is initialised first, so its message is built from the parameters; the members do
// not hold their values yet at that point.
LedgerError::LedgerError(Case errorCase, Uuid lineID, Decimal debits, Decimal credits, std::optional<LocalDate> date)
    : Error(bookFreeSentence(errorCase, debits, credits, date)),
      case_(errorCase),
      lineID_(lineID),
      debits_(debits),
      credits_(credits),
      date_(date) {}

LedgerError LedgerError::tooFewLines() {
    return LedgerError(Case::tooFewLines, Uuid(), Decimal(), Decimal(), std::nullopt);
}

// Serves the cases that concern a single line; the totals stay zero and the date unset.
LedgerError LedgerError::lineError(Case errorCase, Uuid lineID) {
    return LedgerError(errorCase, lineID, Decimal(), Decimal(), std::nullopt);
}

LedgerError LedgerError::unbalanced(Decimal debits, Decimal credits) {
    return LedgerError(Case::unbalanced, Uuid(), debits, credits, std::nullopt);
}

// `date` is the refused date, not the date the books are closed through.
LedgerError LedgerError::periodClosed(LocalDate date) {
    return LedgerError(Case::periodClosed, Uuid(), Decimal(), Decimal(), date);
}

std::string closedPeriodSentence(LocalDate date) { return date.toString() + " is in a closed period."; }

std::string closedPeriodSentence(LocalDate date, LocalDate closedThrough) {
    return date.toString() + " is in a closed period (closed through " + closedThrough.toString() + ").";
}

// Prints the case name with the details that belong to it, such as "tooFewLines" alone or
// "unbalanced" followed by the two totals in brackets.
std::ostream& operator<<(std::ostream& out, const LedgerError& error) {
    // Indexed by the numeric value of the case, so the order must follow LedgerError::Case, and a
    // new case needs its name here.
    static constexpr const char* names[] = {"tooFewLines", "negativeAmount", "lineHasBothSides", "lineIsEmpty",
                                            "invalidRate", "unknownAccount", "unbalanced",       "periodClosed"};
    out << names[static_cast<std::size_t>(error.errorCase())];
    switch (error.errorCase()) {
    case LedgerError::Case::tooFewLines: break;
    case LedgerError::Case::unbalanced: out << "(" << error.debits() << ", " << error.credits() << ")"; break;
    case LedgerError::Case::periodClosed: out << "(" << error.date().value_or(LocalDate()) << ")"; break;
    default: out << "(" << error.lineID().toString() << ")"; break;
    }
    return out;
}

// "%@" marks a value to be filled in, by bookFreeSentence for plain text or by whoever renders the
// arguments that sentence() supplies. For unbalanced, the order is debits, then credits.
TextKey ledgerErrorTemplate(LedgerError::Case errorCase) noexcept {
    switch (errorCase) {
    case LedgerError::Case::tooFewLines: return TextKey("An entry needs at least two lines.");
    case LedgerError::Case::negativeAmount: return TextKey("Amounts can’t be negative. Use the other column instead.");
    case LedgerError::Case::lineHasBothSides: return TextKey("A line can have a debit or a credit, not both.");
    case LedgerError::Case::lineIsEmpty: return TextKey("Every line needs a debit or a credit amount.");
    case LedgerError::Case::invalidRate: return TextKey("Exchange rates must be greater than zero.");
    case LedgerError::Case::unknownAccount: return TextKey("Pick an account for every line.");
    case LedgerError::Case::unbalanced: return TextKey("Debits (%@) and credits (%@) must be equal.");
    case LedgerError::Case::periodClosed: return TextKey("The books are closed through %@. Pick a later date.");
    }
    // A value outside the cases has no text (and no key in the tables).
    constexpr const char* none = "";
    return TextKey(none);
}

// MARK: Coding of the source

namespace {

// The payload objects of the sources that carry one.
struct RecurringPayload {
    Uuid itemID;
    static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&RecurringPayload::itemID>("itemID")); }
};
struct AgentPayload {
    std::string name;
    static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&AgentPayload::name>("name")); }
};
struct ImportedPayload {
    std::string file;
    static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&ImportedPayload::file>("file")); }
};

// The position in this array is the index that decode switches on, and the texts must match
// caseName, or written sources could not be read back.
constexpr std::string_view sourceCaseNames[] = {"manual", "recurring", "agent", "imported"};

} // namespace

// Writes an object with one member, named after the case, that holds the case's own object:
// {"agent":{"name":"Ada"}}, or {"manual":{}} for a manual source.
void JsonCoding<EntrySource>::encode(JsonWriter& writer, const EntrySource& source) {
    writer.beginObject();
    writer.writeKey(EntrySource::caseName(source.kind()));
    writer.beginObject();
    switch (source.kind()) {
    case EntrySource::Kind::manual: break;
    case EntrySource::Kind::recurring:
        writer.writeKey("itemID");
        JsonCoding<Uuid>::encode(writer, source.itemID());
        break;
    case EntrySource::Kind::agent:
        writer.writeKey("name");
        writer.writeString(source.text());
        break;
    case EntrySource::Kind::imported:
        writer.writeKey("file");
        writer.writeString(source.text());
        break;
    }
    writer.endObject();
    writer.endObject();
}

// The inverse of encode. The callback gets the index of the case name found and must consume the
// value that belongs to it.
EntrySource JsonCoding<EntrySource>::decode(JsonPullReader& reader, DecodeContext& context) {
    return detail::decodeOneCase<EntrySource>(
        reader, sourceCaseNames, std::size(sourceCaseNames), [&](std::size_t index) -> EntrySource {
            switch (index) {
            case 0:
                if (reader.peek() != JsonKind::object) {
                    reader.expectKind(JsonKind::object); // refuses the other kinds
                }
                // Passes over the whole object, so members inside a manual source are ignored.
                reader.skipValue();
                return EntrySource::manual();
            case 1: return EntrySource::recurring(JsonCoding<RecurringPayload>::decode(reader, context).itemID);
            case 2: return EntrySource::agent(JsonCoding<AgentPayload>::decode(reader, context).name);
            // Index 3, the last name in the array; written as default so that each path returns a
            // source.
            default: return EntrySource::imported(JsonCoding<ImportedPayload>::decode(reader, context).file);
            }
        });
}

// These stand below both jsonFields() bodies because their deduced return types must be known
// here.
template struct RecordCoding<JournalLine>;
template struct RecordCoding<JournalEntry>;

// Hands over the template key with typed arguments instead of finished text, so amounts and the
// closing date can be put in when the sentence is shown.
ErrorSentence LedgerError::sentence() const {
    using Kind = ErrorSentence::Kind;
    const TextKey key = ledgerErrorTemplate(case_);
    switch (case_) {
    case Case::unbalanced:
        return ErrorSentence::keyed(key, {{Kind::money, debits_.toString()}, {Kind::money, credits_.toString()}});
    case Case::periodClosed:
        // The error carries the refused date; the sentence names the books' closing date.
        return ErrorSentence::keyed(key, {{Kind::closedThrough, date_ ? date_->toString() : std::string()}});
    default: return ErrorSentence::keyed(key);
    }
}

} // namespace kelvo

// MARK: Hashing

std::size_t std::hash<kelvo::EntrySource>::operator()(const kelvo::EntrySource& source) const noexcept {
    // The kind goes in first, so an agent and an imported file with the same text start from
    // different seeds. Contents are hashed, not the payload pointer, because equal sources may
    // have separate payloads.
    std::size_t seed = static_cast<std::size_t>(source.kind());
    switch (source.kind()) {
    case kelvo::EntrySource::Kind::manual: break;
    case kelvo::EntrySource::Kind::recurring:
        kelvo::hashCombine(seed, std::hash<kelvo::Uuid>{}(source.itemID()));
        break;
    case kelvo::EntrySource::Kind::agent:
    case kelvo::EntrySource::Kind::imported: kelvo::hashCombine(seed, std::hash<std::string>{}(source.text())); break;
    }
    return seed;
}

// Whatever is hashed must also count in equality, or equal lines could land in different buckets.
// Leaving a field out would merely cause more collisions.
std::size_t std::hash<kelvo::JournalLine>::operator()(const kelvo::JournalLine& line) const noexcept {
    std::size_t seed = std::hash<kelvo::Uuid>{}(line.id);
    kelvo::hashCombine(seed, std::hash<kelvo::Uuid>{}(line.accountID));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(line.debit));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(line.credit));
    kelvo::hashCombine(seed, std::hash<kelvo::CurrencyCode>{}(line.currency));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(line.rate));
    kelvo::hashOptional(seed, line.memo);
    kelvo::hashOptional(seed, line.contactID);
    kelvo::hashOptional(seed, line.taxCodeID);
    kelvo::hashOptional(seed, line.valueAdjustment);
    return seed;
}

std::size_t std::hash<kelvo::JournalEntry>::operator()(const kelvo::JournalEntry& entry) const noexcept {
    std::size_t seed = std::hash<kelvo::Uuid>{}(entry.id);
    kelvo::hashCombine(seed, std::hash<std::string>{}(entry.number));
    kelvo::hashCombine(seed, std::hash<kelvo::LocalDate>{}(entry.date));
    kelvo::hashCombine(seed, std::hash<std::string>{}(entry.memo));
    // Lines are fed in one after the other in entry order, each with its full hash, so the cost
    // grows with the number of lines.
    for (const kelvo::JournalLine& line : entry.lines) kelvo::hashCombine(seed, std::hash<kelvo::JournalLine>{}(line));
    kelvo::hashCombine(seed, std::hash<std::string_view>{}(kelvo::enumName(entry.status)));
    kelvo::hashCombine(seed, std::hash<kelvo::EntrySource>{}(entry.source));
    kelvo::hashOptional(seed, entry.contactID);
    kelvo::hashOptional(seed, entry.voidNote);
    return seed;
}
