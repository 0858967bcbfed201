/*
 * Checks recurring items, their frequencies and the invoice template they may carry, mainly
 * through their JSON form. A frequency is an object with one key naming its case, and unset
 * optional fields leave no key at all. Several values have a stored form and a read form: every(),
 * varies() and documentKind() supply a usable answer when the stored field is unset. The tests
 * hold both sides, since a round trip must keep unset apart from a stored default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/json/DecodingError.h"
#include "core/records/RecurringItem.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

// Sets the required fields that need a value and leaves the optional ones alone, so each test can
// add just what it examines.
RecurringItem minimalItem() {
    RecurringItem item;
    item.id = id(1);
    item.name = "Rent";
    item.frequency = frequency::Monthly{31};
    item.start = day("2026-01-31");
    item.amount = Money(dec("1200.50"), CurrencyCode::usd());
    item.rate = dec("1");
    item.debitAccountID = id(2);
    item.creditAccountID = id(3);
    return item;
}

DocumentLine documentLine() {
    return DocumentLine{id(9), "Hosting", dec("1"), std::nullopt, dec("10"), std::nullopt, id(10), std::nullopt};
}

TEST(RecurringItemTest, FullItemRoundTrips) {
    RecurringItem item = minimalItem();
    // Start month 4 and day 15; the two differ so that swapped fields would show up.
    item.frequency = frequency::Quarterly{4, 15};
    item.shift = ShiftRule::previousBusinessDay;
    item.end = day("2027-12-31");
    item.dueAction = DueAction::record;
    item.isPaused = true;
    item.generatedThrough = day("2026-06-30");
    item.invoice = RepeatingInvoice{DocumentKind::bill, id(4), {documentLine()}, 30, "m", "de", "BILL-1", id(5), "r"};
    item.interval = 2;
    item.times = 12;
    // False is stored explicitly here, because an optional that is present must be written even
    // when its value equals the meaning of unset.
    item.amountVaries = false;
    const std::string text = expectRoundTrip(item);
    EXPECT_TRUE(hasKey(text, "amountVaries")) << "a present false is written";
    EXPECT_NE(text.find(R"("amount":{"amount":1200.5,"currency":"USD"})"), std::string::npos) << text;
}

TEST(RecurringItemTest, NewItemLeavesOutUnsetFieldsAndNeedsItsRequiredKeys) {
    const std::string text = expectRoundTrip(minimalItem());
    EXPECT_EQ(
        text,
        R"({"amount":{"amount":1200.5,"currency":"USD"},"creditAccountID":"00000000-0000-0000-0000-000000000003",)"
        R"("debitAccountID":"00000000-0000-0000-0000-000000000002","dueAction":"createDraft",)"
        R"("frequency":{"monthly":{"day":31}},"id":"00000000-0000-0000-0000-000000000001","isPaused":false,)"
        R"("name":"Rent","rate":1,"shift":"none","start":"2026-01-31"})");
    for (const char* key : {"id", "name", "frequency", "shift", "start", "amount", "rate", "debitAccountID",
                            "creditAccountID", "dueAction", "isPaused"}) {
        SCOPED_TRACE(key);
        // Renaming the key leaves the object valid JSON without it.
        std::string broken = text;
        // The replaced length covers the opening quote, the key and the closing quote, for example
        // 1 + 4 + 1 for "name", and leaves the colon in place. For amount, the first match is the
        // outer key, not the one inside the money value.
        broken.replace(broken.find(std::string("\"") + key + "\":"), 1 + std::string(key).size() + 1,
                       std::string("\"_") + key + "\"");
        try {
            (void)decodeJson<RecurringItem>(broken);
            // Reached only if decoding succeeds, which would mean that the key is not required
            // after all.
            ADD_FAILURE() << broken;
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.errorCase(), DecodingErrorCase::missingKey) << error.what();
        }
    }
}

TEST(RecurringItemTest, EveryAndVaries) {
    // Pairs of stored interval and effective step. Unset, 0 and -3 all read as 1, so the step
    // never falls below one period; 2 and 4 are kept.
    const std::pair<std::optional<std::int64_t>, std::int64_t> intervals[] = {{std::nullopt, 1}, {0, 1}, {1, 1},
                                                                              {-3, 1},           {2, 2}, {4, 4}};
    for (const auto& [interval, every] : intervals) {
        RecurringItem item = minimalItem();
        item.interval = interval;
        // The -99 merely labels the unset case in a failure message.
        EXPECT_EQ(item.every(), every) << interval.value_or(-99);
    }
    RecurringItem item = minimalItem();
    // Unset and false both mean that the amount does not vary, yet the two items stay unequal
    // because their stored forms differ.
    EXPECT_FALSE(item.varies());
    item.amountVaries = false;
    EXPECT_FALSE(item.varies());
    EXPECT_NE(item, minimalItem()) << "false differs from unset";
    item.amountVaries = true;
    EXPECT_TRUE(item.varies());
}

TEST(RecurringItemTest, FrequencyCodesAsOneCaseKey) {
    // Keys inside a case are written in alphabetical order, so day precedes startMonth although
    // the struct takes the month first. A case without fields still writes an empty object.
    const std::pair<Frequency, const char*> cases[] = {
        {frequency::Weekly{2}, R"({"weekly":{"weekday":2}})"},
        {frequency::Monthly{31}, R"({"monthly":{"day":31}})"},
        {frequency::Quarterly{1, 15}, R"({"quarterly":{"day":15,"startMonth":1}})"},
        {frequency::Yearly{2, 29}, R"({"yearly":{"day":29,"month":2}})"},
        {frequency::Daily{}, R"({"daily":{}})"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(encodeJson(value), text);
        EXPECT_EQ(decodeJson<Frequency>(text), value) << text;
    }
    // Day 40 is kept as read, so code that turns a frequency into dates cannot rely on decoding to
    // have limited the day.
    EXPECT_EQ(decodeJson<Frequency>(R"({"monthly":{"day":40,"x":1},"every":3})"), Frequency(frequency::Monthly{40}))
        << "keys that name no case are ignored; ranges are not checked here";
    // The first input names two cases and the second names no known one; both break the rule of
    // exactly one and give the same message.
    for (const char* text : {R"({"weekly":{"weekday":1},"monthly":{"day":1}})", R"({"fortnightly":{}})"}) {
        try {
            (void)decodeJson<Frequency>(text);
            ADD_FAILURE() << text;
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.problem(), "Invalid number of keys found, expected one");
        }
    }
    // The case is known but its day is missing, and no default fills it in.
    EXPECT_THROW((void)decodeJson<Frequency>(R"({"yearly":{"month":2}})"), DecodingError);
}

TEST(RecurringItemTest, RepeatingInvoiceStoresOnlyTheBillKind) {
    // Passing the invoice kind to make() leaves the stored kind unset, and documentKind() reads
    // unset as an invoice. The key therefore appears in the text for a bill but not for an invoice
    // made this way.
    const RepeatingInvoice invoice = RepeatingInvoice::make(DocumentKind::invoice, id(4), {documentLine()}, 14,
                                                            std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(invoice.kind, std::nullopt);
    EXPECT_EQ(invoice.documentKind(), DocumentKind::invoice);
    EXPECT_FALSE(hasKey(expectRoundTrip(invoice), "kind"));

    // A bill may have no contact id, no lines and zero due days and still round trip.
    const RepeatingInvoice bill = RepeatingInvoice::make(DocumentKind::bill, std::nullopt, {}, 0, "m", "fr", "B-1");
    EXPECT_TRUE(bill.isBill());
    EXPECT_NE(expectRoundTrip(bill).find(R"("kind":"bill")"), std::string::npos);

    // An explicit invoice kind is accepted on reading, even though make() would not store it.
    const RepeatingInvoice stored = decodeJson<RepeatingInvoice>(R"({"kind":"invoice","lines":[],"dueDays":7})");
    EXPECT_EQ(stored.documentKind(), DocumentKind::invoice);
    EXPECT_FALSE(stored.isBill());
    // Both lines and dueDays must be present; leaving out kind is not what makes these two inputs
    // fail.
    EXPECT_THROW((void)decodeJson<RepeatingInvoice>(R"({"lines":[]})"), DecodingError);
    EXPECT_THROW((void)decodeJson<RepeatingInvoice>(R"({"dueDays":7})"), DecodingError);
}

TEST(RecurringItemTest, EnumerationTexts) {
    // These texts are the stored form, so renaming an enumerator must not change them, or saved
    // items would no longer decode.
    EXPECT_EQ(
        encodeJson(std::vector<ShiftRule>{ShiftRule::none, ShiftRule::previousBusinessDay, ShiftRule::nextBusinessDay}),
        R"(["none","previousBusinessDay","nextBusinessDay"])");
    EXPECT_EQ(encodeJson(std::vector<DueAction>{DueAction::createDraft, DueAction::remind, DueAction::record}),
              R"(["createDraft","remind","record"])");
    // Matching is case sensitive: record is a valid action, Record is not.
    EXPECT_THROW((void)decodeJson<DueAction>(R"("Record")"), DecodingError);
}

} // namespace
} // namespace kelvo
