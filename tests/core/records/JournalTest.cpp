/*
 * Tests the double-entry journal: line amounts, entry totals and validation, the source of an
 * entry, and the JSON form of all of these and of tax codes. Small helpers build lines from
 * decimal text and wrap them in an entry, and validationError turns the exception from validate
 * into a value to compare. Each line is converted and rounded to the given scale first, and only
 * then are the lines added up. Validation wants at least two lines, checks them in turn and then
 * compares the totals. The coding tests at the end go through encodeJson and decodeJson.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// The ids are random, so no test may depend on their order or text. Stranger is left out of chart,
// which makes it the unknown account. Cash and sales have to be defined before chart, because
// these constants are initialized in order of definition.
const Uuid cash = Uuid::random();
const Uuid sales = Uuid::random();
const Uuid stranger = Uuid::random();
const std::unordered_set<Uuid> chart{cash, sales};

// A line in the reporting currency (USD) unless `currency` and `rate` say otherwise.
JournalLine line(Uuid account, const char* debit, const char* credit, const char* rate = "1",
                 const char* currency = "USD") {
    JournalLine result;
    // Each line gets its own id, which lets a test tell which line an error names.
    result.id = Uuid::random();
    result.accountID = account;
    result.debit = dec(debit);
    result.credit = dec(credit);
    result.currency = CurrencyCode(currency);
    // The rate is the divisor on the way to the reporting currency: 100 EUR at 0.9 gives 111.11 at
    // scale 2.
    result.rate = dec(rate);
    return result;
}

// Builds a line that changes a value in the reporting currency. A valid one has no debit or
// credit; the debit parameter exists to build the refused mix of both.
JournalLine adjusted(Uuid account, const char* adjustment, const char* debit = "0") {
    JournalLine result = line(account, debit, "0");
    result.valueAdjustment = dec(adjustment);
    return result;
}

// Wraps lines in a posted entry. The lines keep the ids they came with, so an error can be
// compared with the line a test still holds.
JournalEntry entryOf(std::vector<JournalLine> lines, EntryStatus status = EntryStatus::posted) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "1";
    entry.date = day("2024-05-01");
    entry.memo = "Test";
    entry.lines = std::move(lines);
    entry.status = status;
    return entry;
}

// The error `validate` throws, or nullopt when the entry passes.
std::optional<LedgerError> validationError(const JournalEntry& entry, int scale = 2,
                                           const std::unordered_set<Uuid>& accounts = chart) {
    // Only LedgerError is caught. Another exception would leave the helper and fail the test
    // instead of being mistaken for a refusal.
    try {
        entry.validate(accounts, scale);
    } catch (const LedgerError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(JournalTest, ValidateRefusesInTheFixedOrder) {
    using Case = LedgerError::Case;
    const JournalLine good = line(cash, "10", "0");
    // With 50 on both sides this line balances itself, yet it must still be refused.
    const JournalLine bothSides = line(cash, "50", "50");
    // The line is wrong in two ways, with a negative debit and amounts on both sides, to show that
    // the negative amount is reported first.
    const JournalLine negative = line(cash, "-5", "5");
    const JournalLine empty = line(cash, "0", "0");
    const JournalLine zeroAdjustment = adjusted(cash, "0");
    const JournalLine adjustmentWithAmount = adjusted(cash, "12.34", "10");
    // The adjustment alone would be acceptable, so the rate of 0 is the only fault. An adjustment
    // does not use the rate, but the rate still has to be positive.
    JournalLine zeroRateAdjusted = adjusted(cash, "12.34");
    zeroRateAdjusted.rate = Decimal();
    const JournalLine negativeRate = line(cash, "10", "0", "-1");
    const JournalLine unknown = line(stranger, "10", "0");
    const struct {
        const char* name;
        std::vector<JournalLine> lines;
        Case expected;
        std::optional<Uuid> lineID;
    } cases[] = {
        {"no lines", {}, Case::tooFewLines, std::nullopt},
        {"one perfect line", {good}, Case::tooFewLines, std::nullopt},
        {"both sides before empty", {bothSides, good}, Case::lineHasBothSides, bothSides.id},
        {"negative before both sides", {negative, good}, Case::negativeAmount, negative.id},
        {"no amount and no adjustment", {good, empty}, Case::lineIsEmpty, empty.id},
        {"adjustment of zero", {zeroAdjustment, good}, Case::lineIsEmpty, zeroAdjustment.id},
        {"adjustment beside an amount", {adjustmentWithAmount, good}, Case::lineIsEmpty, adjustmentWithAmount.id},
        {"zero rate even with an adjustment", {zeroRateAdjusted, good}, Case::invalidRate, zeroRateAdjusted.id},
        {"negative rate", {negativeRate, good}, Case::invalidRate, negativeRate.id},
        {"all checks of a line before the next", {unknown, negative}, Case::unknownAccount, unknown.id},
    };
    for (const auto& c : cases) {
        const std::optional<LedgerError> error = validationError(entryOf(c.lines));
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->errorCase(), c.expected) << c.name;
        // An error about the entry as a whole carries the default Uuid, which is why the empty
        // expectation is replaced by Uuid().
        EXPECT_EQ(error->lineID(), c.lineID.value_or(Uuid())) << c.name;
    }
}

TEST(JournalTest, AdjustmentLinePassesTheEmptyCheck) {
    // A positive adjustment counts as a debit: 12.34 on cash balances the credit of 12.34 on
    // sales.
    EXPECT_FALSE(validationError(entryOf({adjusted(cash, "12.34"), line(sales, "0", "12.34")})));
}

TEST(JournalTest, EmptyAccountSetRefusesTheFirstLine) {
    const JournalEntry entry = entryOf({line(cash, "10", "0"), line(sales, "0", "10")});
    // An empty set means that no account is known, not that the account check is switched off.
    // Both lines fail it, and the first is the one named.
    const auto error = validationError(entry, 2, {});
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, LedgerError::lineError(LedgerError::Case::unknownAccount, entry.lines[0].id));
}

TEST(JournalTest, TotalsRoundEachLineBeforeAdding) {
    // At scale 2 each 0.005 becomes 0.01, so the debits are 0.02; adding first and rounding
    // afterwards would give 0.01. At scale 3 nothing is lost and the sum is 0.01. The euro line
    // shows the reverse: 111.111... equals 111.11 at scale 2 but becomes 111.111 at scale 3 and no
    // longer balances.
    const struct {
        const char* name;
        std::vector<JournalLine> lines;
        int scale;
        const char* debits;
        const char* credits;
    } cases[] = {
        {"halves at scale 2",
         {line(cash, "0.005", "0"), line(cash, "0.005", "0"), line(sales, "0", "0.01")},
         2,
         "0.02",
         "0.01"},
        {"halves at scale 3",
         {line(cash, "0.005", "0"), line(cash, "0.005", "0"), line(sales, "0", "0.01")},
         3,
         "0.01",
         "0.01"},
        {"euros at 0.9, scale 2",
         {line(cash, "100", "0", "0.9", "EUR"), line(sales, "0", "111.11")},
         2,
         "111.11",
         "111.11"},
        {"euros at 0.9, scale 3",
         {line(cash, "100", "0", "0.9", "EUR"), line(sales, "0", "111.11")},
         3,
         "111.111",
         "111.11"},
        {"no lines", {}, 2, "0", "0"},
    };
    for (const auto& c : cases) {
        const JournalEntry entry = entryOf(c.lines);
        EXPECT_EQ(entry.totalDebits(c.scale), dec(c.debits)) << c.name;
        EXPECT_EQ(entry.totalCredits(c.scale), dec(c.credits)) << c.name;
        EXPECT_EQ(entry.isBalanced(c.scale), dec(c.debits) == dec(c.credits)) << c.name;
        const auto error = validationError(entry, c.scale);
        // An entry without lines has equal totals of 0, so it is balanced, but validate refuses it
        // for its line count. Hence the balance error is expected only from two lines up.
        if (entry.lines.size() >= 2 && dec(c.debits) != dec(c.credits)) {
            ASSERT_TRUE(error) << c.name;
            EXPECT_EQ(*error, LedgerError::unbalanced(dec(c.debits), dec(c.credits))) << c.name;
        } else if (entry.lines.size() >= 2) {
            EXPECT_FALSE(error) << c.name;
        }
    }
}

TEST(JournalTest, ReportingAmountIsSignedAndRounded) {
    JournalLine adjustedLine = adjusted(cash, "-3.456");
    // With a rate of 2 a converted adjustment would be -1.73; the expected -3.46 shows that it is
    // rounded only.
    adjustedLine.rate = dec("2");
    const struct {
        const char* name;
        JournalLine line;
        int scale;
        const char* expected;
    } cases[] = {
        {"foreign debit", line(cash, "100", "0", "0.9", "EUR"), 2, "111.11"},
        {"credit half rounds away from zero", line(cash, "0", "0.005"), 2, "-0.01"},
        {"adjustment is rounded and ignores the rate", adjustedLine, 2, "-3.46"},
        {"no minor units", line(cash, "0", "1234.5", "1", "JPY"), 0, "-1235"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line.reportingAmount(c.scale), dec(c.expected)) << c.name;
}

TEST(JournalTest, DraftWithZeroRateCountsThatLineAsZero) {
    // Dividing 100 by a rate of 0 has no usable result. reportingAmount answers 0, which keeps the
    // draft's totals ordinary numbers, while checkedReportingAmount comes back empty so that a
    // caller can tell this from a real zero.
    JournalLine zeroRate = line(cash, "100", "0", "0", "EUR");
    const JournalEntry draft = entryOf({zeroRate, line(sales, "0", "40")}, EntryStatus::draft);
    EXPECT_EQ(zeroRate.reportingAmount(2), Decimal());
    EXPECT_FALSE(zeroRate.checkedReportingAmount(2));
    EXPECT_EQ(draft.totalDebits(), Decimal());
    EXPECT_EQ(draft.totalCredits(), dec("40"));
    EXPECT_FALSE(draft.totalDebits().isNaN());
    // Draft status does not relax validation: the same entry is refused for its rate.
    const auto error = validationError(draft);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, LedgerError::lineError(LedgerError::Case::invalidRate, zeroRate.id));
}

TEST(JournalTest, ValueBeyondTheDecimalRangeIsRefusedAsABadRate) {
    // The rate is positive and passes a sign check, but 1e100 divided by 1e-100 is 1e200, more
    // than a Decimal can hold. The line then counts as 0 in reportingAmount, so validation has to
    // refuse it instead of totalling a false zero.
    const JournalLine huge = line(cash, "1e100", "0", "1e-100", "EUR");
    const JournalEntry entry = entryOf({huge, line(sales, "0", "1")});
    EXPECT_EQ(huge.reportingAmount(2), Decimal());
    const auto error = validationError(entry);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, LedgerError::lineError(LedgerError::Case::invalidRate, huge.id));
}

TEST(JournalTest, OriginalIsTheAmountWithoutItsSide) {
    // The amount stays in the line's own currency, so the rate of 0.9 leaves 25 EUR unchanged, and
    // a credit gives no minus sign.
    EXPECT_EQ(line(cash, "0", "25", "0.9", "EUR").original(), Money(dec("25"), CurrencyCode::eur()));
    EXPECT_EQ(line(cash, "12.5", "0").original(), Money(dec("12.5"), CurrencyCode::usd()));
    EXPECT_EQ(line(cash, "0", "0").original(), Money(Decimal(), CurrencyCode::usd()));
}

TEST(JournalTest, FactoriesFillOneSideAndTheTaxCode) {
    Account account;
    account.id = cash;
    TaxCode vat;
    vat.id = Uuid::random();
    // The tax code is passed by pointer because it is optional; the credit below omits it and ends
    // up with no tax code id. Account and tax code are recorded by id.
    const JournalLine debit = JournalLine::makeDebit(account, dec("5"), CurrencyCode::eur(), dec("0.9"), "memo", &vat);
    EXPECT_EQ(debit.accountID, cash);
    EXPECT_EQ(debit.debit, dec("5"));
    EXPECT_TRUE(debit.credit.isZero());
    EXPECT_EQ(debit.taxCodeID, vat.id);
    EXPECT_EQ(debit.memo, "memo");
    const JournalLine credit = JournalLine::makeCredit(account, dec("5"), CurrencyCode::eur(), dec("0.9"));
    EXPECT_TRUE(credit.debit.isZero());
    EXPECT_EQ(credit.credit, dec("5"));
    EXPECT_FALSE(credit.taxCodeID);
    // The factories assign a fresh id on each call.
    EXPECT_NE(debit.id, credit.id);
}

TEST(JournalTest, LinesCompareDecimalsByValue) {
    JournalLine a = line(cash, "1.5", "0");
    JournalLine b = a;
    b.debit = dec("1.50");
    EXPECT_EQ(a, b);
    // Equal lines need equal hashes or unordered containers would hold both, so 1.5 and 1.50 must
    // hash alike.
    EXPECT_EQ(std::hash<JournalLine>{}(a), std::hash<JournalLine>{}(b));
    // The copied line had no memo at all. An empty memo is a value, so the lines now differ.
    b.memo = "";
    EXPECT_NE(a, b);
}

TEST(JournalTest, StatusReadsOnlyItsThreeRawTexts) {
    for (EntryStatus status : {EntryStatus::draft, EntryStatus::posted, EntryStatus::void_}) {
        // Each status must survive the trip to text and back. The enumerator void_ has its
        // underscore because void is a C++ keyword; the text is plain void.
        EXPECT_EQ(enumFromName<EntryStatus>(enumName(status)), status);
    }
    EXPECT_EQ(enumName(EntryStatus::void_), "void");
    EXPECT_FALSE(enumFromName<EntryStatus>("Posted"));
    // Unknown text gives an empty result, not a fallback status.
    EXPECT_FALSE(enumFromName<EntryStatus>(""));
}

TEST(JournalTest, SourcesCompareCaseAndPayload) {
    const Uuid item = Uuid::random();
    EXPECT_EQ(EntrySource::recurring(item), EntrySource::recurring(item));
    EXPECT_NE(EntrySource::recurring(item), EntrySource::recurring(Uuid::random()));
    EXPECT_NE(EntrySource::agent("x"), EntrySource::imported("x"));
    // The text is the same in both, so the hash has to take in the case as well as the payload.
    EXPECT_NE(std::hash<EntrySource>{}(EntrySource::agent("x")), std::hash<EntrySource>{}(EntrySource::imported("x")));
    EXPECT_EQ(EntrySource(), EntrySource::manual());
    // An empty name or a default id is still a payload: these sources keep their case and do not
    // collapse into manual.
    EXPECT_NE(EntrySource::agent(""), EntrySource::manual());
    EXPECT_NE(EntrySource::recurring(Uuid()), EntrySource::manual());
}

TEST(JournalTest, SourceCopiesShareThePayloadAndOutliveTheOriginal) {
    const Uuid item = Uuid::random();
    const std::string longName = "Import of a statement file with a long name.csv";
    // One source of each case, so the loop covers an entry with no payload, one with an id, a
    // short text and a long text.
    const EntrySource sources[] = {EntrySource::manual(), EntrySource::recurring(item), EntrySource::agent("Scribe"),
                                   EntrySource::imported(longName)};
    for (const EntrySource& source : sources) {
        // The optional lets the test destroy the source that was copied from while its copy lives
        // on.
        std::optional<EntrySource> original = source;
        const EntrySource copy = *original;
        // The target starts with a payload of its own, so the assignment has to replace one value
        // with another and not merely fill an empty source.
        EntrySource assigned = EntrySource::agent("replaced");
        assigned = copy;
        EXPECT_EQ(&copy.text(), &original->text()); // shared, not copied
        original.reset();
        EXPECT_EQ(copy, source);
        EXPECT_EQ(assigned, source);
        EXPECT_EQ(assigned.kind(), source.kind());

        EntrySource moved = std::move(assigned);
        EXPECT_EQ(moved, source);
        EXPECT_EQ(assigned, EntrySource::manual()); // NOLINT(bugprone-use-after-move): moved-from is manual
        // Assigning to a source that was moved from must make it usable again.
        assigned = moved;
        EntrySource& same = assigned; // through a reference: the compiler would flag the plain self-move
        assigned = std::move(same);   // self-move keeps the value
        EXPECT_EQ(assigned, source);
    }
    // Asking for the payload of another case is allowed: a recurring source has empty text, and an
    // agent source has the default id.
    EXPECT_EQ(sources[1].itemID(), item);
    EXPECT_EQ(sources[1].text(), "");
    EXPECT_EQ(sources[2].itemID(), Uuid());
    EXPECT_EQ(sources[2].text(), "Scribe");
    EXPECT_EQ(sources[3].text(), longName);
    EXPECT_EQ(sources[0].kind(), EntrySource::Kind::manual);
    EXPECT_EQ(sources[3].kind(), EntrySource::Kind::imported);
    // A source is one pointer wide, so the payload has to live outside the object. Adding a data
    // member would break this.
    EXPECT_EQ(sizeof(EntrySource), sizeof(void*));
}

// Without the open books the sentence writes the plain totals; the window words it from
// `sentence()` in the books' terms.
TEST(JournalTest, TheSentenceWithoutTheBooksWritesPlainTotals) {
    EXPECT_STREQ(LedgerError::unbalanced(dec("2"), dec("1")).what(), "Debits (2) and credits (1) must be equal.");
}

TEST(JournalTest, ErrorsCompareCaseAndPayload) {
    // Dates, line ids and totals take part in the comparison, and totals compare by value, so 1.5
    // equals 1.50.
    EXPECT_EQ(LedgerError::periodClosed(day("2024-01-01")), LedgerError::periodClosed(day("2024-01-01")));
    EXPECT_NE(LedgerError::periodClosed(day("2024-01-01")), LedgerError::periodClosed(day("2024-01-02")));
    EXPECT_NE(LedgerError::lineError(LedgerError::Case::lineIsEmpty, cash),
              LedgerError::lineError(LedgerError::Case::invalidRate, cash));
    EXPECT_EQ(LedgerError::unbalanced(dec("1.5"), dec("1")), LedgerError::unbalanced(dec("1.50"), dec("1.0")));
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

TEST(JournalCodingTest, EntryRoundTripsWithEveryFieldAndLeavesUnsetOnesOut) {
    // This local name hides the line() helper, so the fields are filled by hand inside this test.
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = Uuid::random();
    line.debit = dec("100.10");
    line.currency = CurrencyCode("eur");
    line.rate = dec("0.9");
    line.memo = "Hotel";
    line.contactID = Uuid::random();
    line.taxCodeID = Uuid::random();
    // The second line is a copy turned into an adjustment: the debit is zeroed and the optional
    // fields are cleared. Together the two lines show each of these fields both set and unset.
    JournalLine value = line;
    value.id = Uuid::random();
    value.debit = Decimal();
    value.memo.reset();
    value.contactID.reset();
    value.taxCodeID.reset();
    value.valueAdjustment = dec("-0.01");

    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "JE-0001";
    entry.date = LocalDate(2024, 2, 29);
    entry.memo = "Trip";
    entry.lines = {line, value};
    entry.status = EntryStatus::void_;
    entry.source = EntrySource::recurring(Uuid::random());
    entry.contactID = Uuid::random();
    entry.voidNote = "Duplicate";

    // The entry is only coded, never validated, so its totals do not have to balance.
    EXPECT_EQ(decodeJson<JournalEntry>(encodeJson(entry, JsonWriteOptions{})), entry);

    // The cleared fields must leave no key, not even a null, in the line's text.
    const std::string bare = encodeJson(value, JsonWriteOptions{});
    EXPECT_EQ(bare.find("memo"), std::string::npos);
    EXPECT_EQ(bare.find("contactID"), std::string::npos);
    EXPECT_NE(encodeJson(entry, JsonWriteOptions{}).find(R"("status":"void")"), std::string::npos);
}

TEST(JournalCodingTest, SourcesCodeAsOneKeyNamingTheCase) {
    const Uuid item = Uuid::random();
    struct Case {
        EntrySource source;
        std::string text;
    };
    const std::vector<Case> cases = {
        {EntrySource::manual(), R"({"manual":{}})"},
        {EntrySource::recurring(item), R"({"recurring":{"itemID":")" + item.toString() + R"("}})"},
        {EntrySource::agent("Ada"), R"({"agent":{"name":"Ada"}})"},
        {EntrySource::imported("may.csv"), R"({"imported":{"file":"may.csv"}})"},
    };
    // The exact text is compared as well as the value read back, so a renamed payload key such as
    // itemID would be noticed even if reading and writing agreed.
    for (const auto& [source, text] : cases) {
        EXPECT_EQ(encodeJson(source, JsonWriteOptions{}), text);
        EXPECT_EQ(decodeJson<EntrySource>(text), source) << text;
    }
    // Keys that name no case are not counted.
    EXPECT_EQ(decodeJson<EntrySource>(R"({"manual":{},"note":1})"), EntrySource::manual());
}

TEST(JournalCodingTest, RefusesSourcesAndLinesItCannotRead) {
    // No case key and two case keys break the same rule and share one message.
    const std::vector<std::string> badSources = {R"({})", R"({"manual":{},"agent":{"name":"x"}})"};
    for (const auto& text : badSources) {
        try {
            (void)decodeJson<EntrySource>(text);
            // Reached only when decoding succeeds; without it a source that was wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const DecodingError& e) {
            EXPECT_NE(std::string(e.what()).find("Invalid number of keys found, expected one"), std::string::npos)
                << e.what();
        }
    }
    // A known case still needs its payload: agent requires a name, and manual requires an object
    // even though it is empty.
    EXPECT_THROW((void)decodeJson<EntrySource>(R"({"agent":{}})"), DecodingError);
    EXPECT_THROW((void)decodeJson<EntrySource>(R"({"manual":1})"), DecodingError);

    const std::string lineWithoutRate =
        R"({"id":"6F1C2E7A-0B9D-4C3E-8A1F-2D3B4C5D6E7F","accountID":"6F1C2E7A-0B9D-4C3E-8A1F-2D3B4C5D6E70",)"
        R"("debit":1,"credit":0,"currency":"USD"})";
    EXPECT_THROW((void)decodeJson<JournalLine>(lineWithoutRate), DecodingError);
    // The closing brace is cut off and the rate appended to the same text. That this version is
    // read shows that the rate was the only thing lacking above. The null memo reads as no memo.
    const JournalLine read =
        decodeJson<JournalLine>(lineWithoutRate.substr(0, lineWithoutRate.size() - 1) + R"(,"rate":1,"memo":null})");
    EXPECT_FALSE(read.memo.has_value());
}

TEST(JournalCodingTest, TaxCodesRoundTripAndRefuseUnknownKinds) {
    TaxCode code;
    code.id = Uuid::random();
    code.code = "VAT20";
    code.name = "Standard rate";
    code.rate = dec("0.20");
    code.kind = TaxCode::Kind::withholding;
    EXPECT_EQ(decodeJson<TaxCode>(encodeJson(code, JsonWriteOptions{})), code);
    // Without a filing schedule the key is left out altogether.
    EXPECT_EQ(encodeJson(code, JsonWriteOptions{}).find("filing"), std::string::npos);

    code.payableAccountID = Uuid::random();
    code.filing = FilingSchedule{FilingSchedule::Every::quarterly, 20, 4};
    const std::string text = encodeJson(code, JsonWriteOptions{});
    // The schedule is built as quarterly, 20, 4 but written with its keys in alphabetical order:
    // day, every, month.
    EXPECT_NE(text.find(R"("filing":{"day":20,"every":"quarterly","month":4})"), std::string::npos) << text;
    EXPECT_EQ(decodeJson<TaxCode>(text), code);

    std::string unknown = text;
    // The 11 is the length of withholding, so the word is replaced as a whole and only its first
    // letter changes. Kinds are matched by exact case.
    unknown.replace(unknown.find("withholding"), 11, "Withholding");
    EXPECT_THROW((void)decodeJson<TaxCode>(unknown), DecodingError);
}

} // namespace
} // namespace kelvo
