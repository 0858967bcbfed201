/*
 * Checks how an AgentProposal is written, read and judged empty. Small builders make parts that
 * hold just their required fields, and two proposals mark the extremes: one with its optional
 * parts unset and its lists empty, one with those parts filled. The tests encode these and compare
 * exact text or decode them back, so they pin which keys may be absent, which are written even
 * when empty, and that decimals lose no digits.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/AgentProposal.h"
#include "core/records/Contact.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

using test::dec;

// The parts with only their required fields set.
AgentProposal::AccountChange accountChange(std::string code) {
    // Fields not named here keep their defaults, so a comparison with a decoded part also proves
    // that the reader left those fields unset.
    AgentProposal::AccountChange change;
    change.code = std::move(code);
    return change;
}

AgentProposal::ContactChange contactChange(std::string name) {
    AgentProposal::ContactChange change;
    change.name = std::move(name);
    return change;
}

AgentProposal::TaxCodeChange taxCodeChange(std::string code) {
    AgentProposal::TaxCodeChange change;
    change.code = std::move(code);
    return change;
}

// The line's currency and rate stay unset; fullProposal sets them on its other line, so both
// shapes go through the round trip.
AgentProposal::OpeningLine openingLine(std::string accountCode, Decimal balance) {
    AgentProposal::OpeningLine line;
    line.accountCode = std::move(accountCode);
    line.balance = balance;
    return line;
}

AgentProposal emptyProposal() {
    AgentProposal p;
    p.id = id(1);
    p.agent = "Scribe";
    // The fraction makes the tests notice if created is cut to a whole number when written.
    p.created = 725846400.5;
    return p;
}

// The parts are filled by position, so the values must follow the order in which each struct
// declares its fields. Two neighbouring fields of the same type that change places would still
// compile.
AgentProposal fullProposal() {
    AgentProposal p = emptyProposal();
    p.note = "Chart for a café";
    // The first change sets each field. The second sets an empty text among absent values, so the
    // round trip fails if empty and absent are merged.
    p.accounts = {{"1000", "1010", "Bank", AccountType::asset, "Cash", true,
                   std::vector<CurrencyCode>{CurrencyCode("USD"), CurrencyCode("EUR")}, false},
                  {"4000", std::nullopt, std::nullopt, std::nullopt, "", std::nullopt, std::nullopt, std::nullopt}};
    p.openingBalances = AgentProposal::OpeningBalances{
        LocalDate(2023, 12, 31),
        {{"1000", dec("12345.678901234567890123"), CurrencyCode("EUR"), dec("0.91")}, openingLine("3000", dec("-5"))},
        "3900"};
    p.contacts = {
        {"Acme Ltd", "both", "a@acme.test", "+1 555", "1 Road", "TX-1", "Jo", CurrencyCode("USD"), 30, "de", true}};
    p.taxCodes = {{"VAT20", "VAT 20 %", dec("0.2"), TaxCode::Kind::withholding, "2200"}};
    p.profile =
        AgentProposal::ProfileChange{"Acme", "1 Road", "a@acme.test", "+1", "acme.test", "TX-1", "R-9", true, "en"};
    p.settings = AgentProposal::SettingsChange{4, dec("0.25")};
    p.rates = {ExchangeRate{CurrencyCode("EUR"), LocalDate(2024, 1, 1), dec("0.9123")}};
    return p;
}

TEST(AgentProposalTest, FullProposalRoundTripsWithExactDecimals) {
    const AgentProposal p = fullProposal();
    const std::string text = encodeJson(p);
    // The balance has 23 significant digits, more than a double can hold, and is written as a bare
    // JSON number. Passing it through a double on the way out or back would change the last
    // digits.
    EXPECT_NE(text.find(R"("balance":12345.678901234567890123)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("kind":"withholding")"), std::string::npos);
    EXPECT_NE(text.find(R"("type":"asset")"), std::string::npos);
    EXPECT_NE(text.find(R"({"currency":"EUR","date":"2024-01-01","unitsPerReporting":0.9123})"), std::string::npos);
    EXPECT_EQ(decodeJson<AgentProposal>(text), p);
}

TEST(AgentProposalTest, AbsentPartsAreLeftOutButListsAreAlwaysWritten) {
    // Note, opening balances, profile and settings vanish when unset, but the four lists appear as
    // empty arrays. The reader relies on that, as it refuses a proposal without its rates key.
    EXPECT_EQ(encodeJson(emptyProposal()), R"({"accounts":[],"agent":"Scribe","contacts":[],"created":725846400.5,)"
                                           R"("id":"00000000-0000-0000-0000-000000000001","rates":[],"taxCodes":[]})");
    EXPECT_EQ(encodeJson(accountChange("4000")), R"({"code":"4000"})");
    EXPECT_EQ(encodeJson(AgentProposal::ProfileChange{}), "{}");
    // The same rule holds one level down: lines is written even when there are none.
    EXPECT_EQ(encodeJson(AgentProposal::OpeningBalances{}), R"({"lines":[]})");
}

TEST(AgentProposalTest, MinimalObjectsReadWithEveryOptionalAbsent) {
    // A null note reads as absent and the unknown key extra is ignored. The empty objects for
    // profile and settings are present values, not absent ones.
    const AgentProposal p = decodeJson<AgentProposal>(
        R"({"id":"00000000-0000-0000-0000-000000000001","agent":"Scribe","created":725846400.5,"note":null,)"
        R"("accounts":[{"code":"4000"}],"contacts":[{"name":"Acme"}],"taxCodes":[{"code":"VAT"}],"rates":[],)"
        R"("openingBalances":{"lines":[{"accountCode":"1000","balance":0}]},"profile":{},"settings":{},"extra":1})");
    EXPECT_EQ(p.accounts, std::vector{accountChange("4000")});
    EXPECT_EQ(p.contacts, std::vector{contactChange("Acme")});
    EXPECT_EQ(p.taxCodes, std::vector{taxCodeChange("VAT")});
    EXPECT_FALSE(p.note);
    EXPECT_EQ(p.openingBalances->lines.at(0), openingLine("1000", Decimal(0)));
    // An unset optional never equals a value, so this passes only if the empty object produced a
    // change that is set but has nothing in it.
    EXPECT_EQ(p.profile, AgentProposal::ProfileChange{});
    EXPECT_EQ(p.settings, AgentProposal::SettingsChange{});
}

TEST(AgentProposalTest, RefusesMissingRequiredKeysAndUnknownCases) {
    // Leaves the object open after a comma; each entry below adds the remaining members and the
    // closing brace.
    const std::string head = R"({"id":"00000000-0000-0000-0000-000000000001","agent":"S","created":1,)";
    // Each text has a single fault, so a refusal can be traced to it: after the first come an
    // account without code, a type in the wrong case, an unknown kind, opening balances without
    // lines, a line without balance, a rate without its value and a contact without name.
    const std::string bad[] = {
        head + R"("accounts":[],"contacts":[],"taxCodes":[]})", // no rates
        head + R"("accounts":[{"name":"Bank"}],"contacts":[],"taxCodes":[],"rates":[]})",
        head + R"("accounts":[{"code":"1","type":"Asset"}],"contacts":[],"taxCodes":[],"rates":[]})",
        head + R"("accounts":[],"contacts":[],"taxCodes":[{"code":"V","kind":"vat"}],"rates":[]})",
        head + R"("accounts":[],"contacts":[],"taxCodes":[],"rates":[],"openingBalances":{}})",
        head +
            R"("accounts":[],"contacts":[],"taxCodes":[],"rates":[],"openingBalances":{"lines":[{"accountCode":"1"}]}})",
        head + R"("accounts":[],"contacts":[],"taxCodes":[],"rates":[{"currency":"EUR","date":"2024-01-01"}]})",
        head + R"("accounts":[],"contacts":[{"email":"x"}],"taxCodes":[],"rates":[]})",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW((void)decodeJson<AgentProposal>(text), DecodingError) << text;
    }
}

TEST(AgentProposalTest, EmptyMeansNothingToChange) {
    AgentProposal p = emptyProposal();
    // A note alone asks for no change, so it does not count.
    p.note = "only a note";
    EXPECT_TRUE(p.isEmpty());
    p.openingBalances = AgentProposal::OpeningBalances{};
    EXPECT_FALSE(p.isEmpty()) << "opening balances without lines still count";
    // Starting again from the empty proposal makes each check depend on one part only. Settings
    // count as soon as they are set, even with no field chosen.
    p = emptyProposal();
    p.settings = AgentProposal::SettingsChange{};
    EXPECT_FALSE(p.isEmpty());
    p = emptyProposal();
    p.rates = fullProposal().rates;
    EXPECT_FALSE(p.isEmpty());
}

} // namespace
} // namespace kelvo
