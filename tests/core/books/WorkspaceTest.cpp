/*
 * Pins down the text form of a Workspace: what encoded() writes, what decode() accepts, and which
 * error names the fault when it refuses. Most tests start from test::fullBooks() or from the small
 * minimalDocument(), change the text at one place, decode it and look at the books or at the
 * error's case, path and sentence. The last tests leave the text form and check the ledger's
 * account order, restore() and the default chart. Each test builds its own books, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceError.h"
#include "core/json/DecodingError.h"
#include "core/json/JsonError.h"
#include "core/json/JsonReader.h"
#include "core/ledger/Ledger.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"
#include "support/FullBooks.h"
#include "support/RepeatedKeys.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Gives the keys in the reader's index order and does not sort them, so callers can check the
// order as well as the set.
std::vector<std::string> topLevelKeys(const std::string& text) {
    const JsonDocument document = JsonReader::parse(text);
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < document.root().size(); ++i) {
        keys.emplace_back(document.root().keyAt(i));
    }
    return keys;
}

// Writes `node` again with every object's members in reverse order and no white space, so a
// reader that depended on sorted keys or on the writer's layout would be caught.
void writeReversed(JsonNode node, std::string& out) {
    // Keys and string values both go through this, so quotes and control characters are escaped
    // again after the reader has decoded them.
    const auto quote = [&](std::string_view text) { test::detail::writeQuoted(text, out); };
    switch (node.kind()) {
    case JsonKind::null: out += "null"; break;
    case JsonKind::boolean: out += node.boolValue() ? "true" : "false"; break;
    case JsonKind::number: out += node.numberText(); break;
    case JsonKind::string: quote(node.stringValue()); break;
    case JsonKind::array:
        out += '[';
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (i > 0) out += ',';
            writeReversed(node.child(i), out);
        }
        out += ']';
        break;
    case JsonKind::object:
        out += "{ ";
        // The test comes before the decrement, so the body sees size - 1 down to 0. An empty
        // object skips the loop, and the unsigned index never wraps inside the body.
        for (std::size_t i = node.size(); i-- > 0;) {
            quote(node.keyAt(i));
            // JSON allows any white space around a colon; the line break and tab differ from the
            // writer's single space.
            out += " :\n\t";
            writeReversed(node.child(i), out);
            // Index 0 is written last in this reversed order, so it is the one member without a
            // comma after it.
            if (i > 0) out += " ,";
        }
        out += '}';
        break;
    }
}

// `version` is spliced in as bare text and so becomes a JSON number. Callers add members with
// insert(1, ...), directly behind the opening brace, so what they insert must end in a comma.
std::string minimalDocument(const std::string& version = "1") {
    return R"({"version":)" + version +
           R"(,"id":"5EED0000-0000-4000-8000-000000000001","name":"Shop","reporting":"EUR"})";
}

TEST(WorkspaceTest, FullBooksRoundTripWithEveryPartAndRecordKind) {
    const Workspace books = test::fullBooks();
    const std::string text = books.encoded();
    const Workspace read = Workspace::decode(text);
    EXPECT_TRUE(read == books);
    EXPECT_EQ(read.encoded(), text) << "writing what was read gives the same bytes";
    EXPECT_EQ(books.encoded(), text) << "saving twice gives the same bytes";

    const std::vector<std::string> keys = topLevelKeys(text);
    // The count holds only while fullBooks() fills every part: a part left at its initial value
    // may be left out of the text, and then the tests that walk all keys would miss it.
    EXPECT_EQ(keys.size(), 40u) << "every part is filled, so every key is written";
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_NE(text.find("\n  \"accounts\" : ["), std::string::npos) << "pretty output, one member per line";
}

TEST(WorkspaceTest, ReadsAnyLayoutKeyOrderAndLowerCaseIds) {
    const Workspace books = test::fullBooks();
    const JsonDocument document = JsonReader::parse(books.encoded());
    std::string reordered;
    writeReversed(document.root(), reordered);
    // The fixed ids of the test books end in upper-case hexadecimal digits: write them in lower case.
    std::string lowered = reordered;
    const std::regex fixedId("00000000-0000-0000-0000-[0-9A-F]{12}");
    // The matches point into `reordered`, which must therefore stay unchanged while they are
    // walked. The edits go to `lowered`, a copy of equal length, so the same positions apply to
    // both.
    for (auto match = std::sregex_iterator(reordered.begin(), reordered.end(), fixedId);
         match != std::sregex_iterator(); ++match) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(match->length()); ++i) {
            char& c = lowered[static_cast<std::size_t>(match->position()) + i];
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF, which a plain char can hold.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // Guards the test itself: without a letter A to F in some fixed id, nothing would have been
    // lowered and the read below would prove nothing about case.
    ASSERT_NE(lowered, reordered);
    const Workspace read = Workspace::decode(lowered);
    EXPECT_TRUE(read == books);
    // Ids read in lower case are written in upper case again, so the bytes match those of the
    // untouched books.
    EXPECT_EQ(read.encoded(), books.encoded());
}

// The comparison is exact in both directions: a new optional part that is written even when
// initial fails here, as does one of the sixteen going missing.
TEST(WorkspaceTest, NewBooksWriteExactlyTheSixteenAlwaysWrittenKeys) {
    const std::string text = emptyBooks("Shop", CurrencyCode::eur()).encoded();
    EXPECT_EQ(topLevelKeys(text),
              (std::vector<std::string>{"accounts", "agentSettingsData", "contacts", "entries", "forecastSettingsData",
                                        "id", "name", "numberingData", "profileData", "rates", "recurring", "reporting",
                                        "setupData", "taxCodes", "taxSettings", "version"}));
}

TEST(WorkspaceTest, MinimalDocumentReadsAsInitialBooks) {
    const Workspace read = Workspace::decode(minimalDocument());
    // Every part the document leaves out must equal what this constructor sets, so the comparison
    // covers parts the lines below don't name.
    const Workspace expected(*Uuid::parse("5EED0000-0000-4000-8000-000000000001"), "Shop", CurrencyCode::eur(), {}, {},
                             {}, {}, {}, std::nullopt, std::nullopt);
    EXPECT_TRUE(read == expected);
    EXPECT_EQ(read.rates, RateTable(CurrencyCode::eur(), {}));
    EXPECT_EQ(read.tax.incomeTaxRate, dec("0.25"));
    EXPECT_EQ(read.tax.fiscalYearStartMonth, 1);
    EXPECT_EQ(read.numbering.invoices.prefix, "INV-");
    EXPECT_EQ(read.numbering.bills.prefix, "BILL-");
    EXPECT_EQ(read.numbering.entries.prefix, "JE-");
    EXPECT_EQ(read.forecastSettings, ForecastSettings{});
    EXPECT_FALSE(read.controlAccounts);
    EXPECT_FALSE(read.valuation);
    EXPECT_FALSE(read.closedThrough);
}

TEST(WorkspaceTest, NewerVersionIsRefusedEvenWhenTheRestNoLongerReads) {
    // In the second text `id` is a number and `entries` an object, each a decoding error by
    // itself. The version must therefore be checked before any other member is read, or the user
    // would see a type error instead of the advice to update.
    for (const std::string& text :
         {minimalDocument("2"), std::string(R"({"version":7,"id":42,"entries":{"changed":"shape"}})")}) {
        SCOPED_TRACE(text);
        try {
            (void)Workspace::decode(text);
            // Reached only when decode returns; without it, a document read by mistake would pass
            // the test in silence.
            ADD_FAILURE() << "read a newer file";
        } catch (const WorkspaceError& error) {
            EXPECT_EQ(error.errorCase(), WorkspaceError::Case::newerVersion);
            EXPECT_STREQ(error.what(), "These books were saved by a newer version of Kelvo. Update Kelvo to open "
                                       "them; nothing in the file was changed.");
        }
    }
    // The loop has already shown that this document throws, so only the error's value is compared
    // here, including the version number it carries.
    try {
        (void)Workspace::decode(minimalDocument("2"));
    } catch (const WorkspaceError& error) {
        EXPECT_EQ(error, WorkspaceError::newerVersion(2));
    }
}

TEST(WorkspaceTest, OlderVersionReadsAndIsWrittenAsVersionOne) {
    // The version read stays in memory as 0, and just the written text says 1. Encoding must not
    // store the new number in the books.
    const Workspace read = Workspace::decode(minimalDocument("0"));
    EXPECT_EQ(read.version, 0);
    EXPECT_NE(read.encoded().find("\"version\" : 1"), std::string::npos);
    EXPECT_EQ(read.version, 0) << "encoding leaves the books alone";
}

TEST(WorkspaceTest, BrokenDocumentsNameTheKeyPathAndTheProblem) {
    const std::string full = test::fullBooks().encoded();
    // Changes the first occurrence only, which is why the paths expected below point at index 0. A
    // pattern that no longer occurs is reported by name before replace, given npos, throws
    // std::out_of_range. `full` itself stays intact for the next case.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = full;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
        std::string path;
        DecodingErrorCase errorCase;
        // Cases that leave this out get an empty string, which find meets at position 0, so the
        // check then passes for any sentence.
        std::string mentions; // the sentence also names this (a missing key)
    };
    // Each text has one fault, so the path and the error case can be compared exactly. The faults
    // cover the top object, records in lists, a nested line and the settings objects.
    const std::vector<Case> cases{
        {"not an object", "[1,2]", "", DecodingErrorCase::wrongType},
        {"missing name", R"({"version":1,"id":"5EED0000-0000-4000-8000-000000000001","reporting":"EUR"})", "",
         DecodingErrorCase::missingKey, "\"name\""},
        {"missing version", R"({"id":"5EED0000-0000-4000-8000-000000000001","name":"S","reporting":"EUR"})", "",
         DecodingErrorCase::missingKey, "\"version\""},
        {"ill-typed id", R"({"version":1,"id":12,"name":"S","reporting":"EUR"})", "id", DecodingErrorCase::wrongType},
        {"bad id text", R"({"version":1,"id":"5EED","name":"S","reporting":"EUR"})", "id",
         DecodingErrorCase::invalidValue},
        {"amount as text", replaced(R"("debit" : 100.123456789012345678901234567)", R"("debit" : "100")"),
         "entries[0].lines[0].debit", DecodingErrorCase::wrongType},
        {"unknown status", replaced(R"("status" : "posted")", R"("status" : "booked")"), "entries[0].status",
         DecodingErrorCase::unknownCase},
        {"ill-typed settings", replaced(R"("fiscalYearStartMonth" : 7)", R"("fiscalYearStartMonth" : "April")"),
         "taxSettings.fiscalYearStartMonth", DecodingErrorCase::wrongType},
        {"month out of range", replaced(R"("fiscalYearStartMonth" : 7)", R"("fiscalYearStartMonth" : 13)"),
         "taxSettings.fiscalYearStartMonth", DecodingErrorCase::invalidValue},
        {"unknown starting point", replaced(R"("startingPoint" : "fullHistory")", R"("startingPoint" : "later")"),
         "setupData.startingPoint", DecodingErrorCase::unknownCase},
        {"attachment without record", replaced(R"("recordID" : ")", R"("recordKey" : ")"), "attachmentList[0]",
         DecodingErrorCase::missingKey, "\"recordID\""},
        {"a field's name in other letters", replaced(R"("recordID" : ")", R"("recordId" : ")"),
         "attachmentList[0].recordId", DecodingErrorCase::respelledKey, "\"recordID\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)Workspace::decode(c.text);
            ADD_FAILURE() << "read without error";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.path(), c.path) << error.what();
            EXPECT_EQ(error.errorCase(), c.errorCase) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
    // Nothing at all, a text that ends after a comma and books cut in half are no JSON, so the
    // reader fails with JsonError before any field is looked at and there is no key path to give.
    for (const std::string& text : {std::string(), std::string("{\"version\":1,"), full.substr(0, full.size() / 2)}) {
        EXPECT_THROW((void)Workspace::decode(text), JsonError);
    }
}

TEST(WorkspaceTest, InitialInvestmentSettingsAndEmptyListsAreLeftOut) {
    Workspace books = test::fullBooks();
    books.investmentSettings.costMethod = CostMethod::fifo;
    // Takes back the fifo set just above. What counts is that the settings equal their initial
    // value at the time of writing, not whether they were ever changed.
    books.investmentSettings = InvestmentSettings{};
    books.documents = {};
    books.statementMappings.clear();
    books.valuation.reset();
    const std::vector<std::string> keys = topLevelKeys(books.encoded());
    for (const char* key : {"investmentSettingsData", "documentList", "statementMappingData", "valuationData"}) {
        EXPECT_EQ(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

TEST(WorkspaceTest, StatementMappingKeysReadInEitherCaseAndWriteUpperCase) {
    // insert returns a reference to the temporary string, and `text` copies it before the
    // temporary ends, so this must not become a reference.
    const std::string text = minimalDocument().insert(
        1, R"("statementMappingData":{"5eed0000-0000-4000-8000-0000000000aa":{"roles":["date"],"hasHeader":true,)"
           R"("dateOrder":"ymd","signs":"minusIsOut"},"not an id":{"roles":[]}},)");
    const Workspace books = Workspace::decode(text);
    ASSERT_EQ(books.statementMappings.size(), 1u) << "a key that is no id is dropped";
    // The map is keyed by the parsed id, so the lower-case key from the text is found under its
    // upper-case spelling.
    EXPECT_EQ(books.statementMappings.begin()->first, *Uuid::parse("5EED0000-0000-4000-8000-0000000000AA"));
    EXPECT_NE(books.encoded().find("\"5EED0000-0000-4000-8000-0000000000AA\" :"), std::string::npos);
}

// The error a books text gives, which must be a repeated key's naming `key`.
void expectRepeatedKey(const std::string& text, std::string_view key) {
    try {
        (void)Workspace::decode(text);
        ADD_FAILURE() << "read without error";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.errorCase(), DecodingErrorCase::repeatedKey) << error.what();
        EXPECT_NE(std::string(error.what()).find("the key \"" + std::string(key) + "\" is given twice"),
                  std::string::npos)
            << error.what();
        // The path must end at the repeated key itself, either as a member name or, for a map's
        // key, in the quoted form that closes with a bracket.
        EXPECT_TRUE(error.path().ends_with(std::string(key)) || error.path().ends_with(std::string(key) + "\"]"))
            << error.path();
    }
}

// A key given twice would lose one of its values (a second "entries": [] the first one's
// entries), so the books are refused, naming the key: every key of the top object, and a key of
// every kind of object inside, records, maps and cases alike.
TEST(WorkspaceTest, AKeyGivenTwiceAnywhereIsRefusedAndNamed) {
    const std::string text = test::fullBooks().encoded();
    const std::vector<std::string> keys = test::topKeys(text);
    ASSERT_EQ(keys.size(), 40u) << "every key of the books file";
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // Object 0 is the top object. The key is repeated first as it is, then with an emptied
        // value, so refusal must not depend on whether the two values agree.
        expectRepeatedKey(test::withKeyRepeated(text, 0, key), key);
        expectRepeatedKey(test::withKeyRepeated(text, 0, key, test::emptiedValue(text, key)), key);
    }
    // One object of each path, whatever its index in a list.
    const std::vector<test::JsonObjectAt> objects = test::objectsOf(text);
    std::set<std::string> shapes;
    // Starts at 1 because the loop above has tried every key of object 0.
    for (std::size_t object = 1; object < objects.size(); ++object) {
        const auto& [path, key] = objects[object];
        // Indexes are stripped, so entries[0].lines[1] and entries[2].lines[0] both become
        // entries[].lines[] and only the first is tried. The empty key is tested before the
        // insert: an object without members has nothing to repeat, and it must not use up the
        // shape for a filled one that comes later.
        if (key.empty() || !shapes.insert(std::regex_replace(path, std::regex(R"(\[[0-9]+\])"), "[]")).second) continue;
        SCOPED_TRACE(path);
        expectRepeatedKey(test::withKeyRepeated(text, object), key);
    }
    // Guards against a walk that finds few objects and so passes without testing much.
    EXPECT_GT(shapes.size(), 50u);
}

// Two spellings of one id name the same record twice.
TEST(WorkspaceTest, AnIdGivenTwiceInEitherCaseIsRefused) {
    const std::string mapping = R"({"roles":["date"],"hasHeader":true,"dateOrder":"ymd","signs":"minusIsOut"})";
    // The two keys differ as text, so comparing key strings alone would let both through and one
    // mapping would replace the other. Only the parsed ids show the repeat.
    const std::string text = minimalDocument().insert(1, R"("statementMappingData":{"5eed0000-0000-4000-8000-0000000000aa":)" +
                                                             mapping + R"(,"5EED0000-0000-4000-8000-0000000000AA":)" +
                                                             mapping + "},");
    expectRepeatedKey(text, "5EED0000-0000-4000-8000-0000000000AA");
}

// A key that is a field's name in other letter case or with a mark that shows nothing is the name
// of no field of any version, yet an editor shows it as the field's: read as an unknown key, its
// value ("entrieS": the entries) would be dropped at the next write without a word. The books are
// refused, naming it with its hidden marks written out, whether or not the field stands beside it;
// every key of the top object, and of records inside, in each spelling.
std::string otherCase(char letter) {
    // A character without case comes back unchanged, so the first and last characters of a tried
    // key must be letters; otherwise the spelling would be the field's own name.
    return std::string(1, static_cast<char>(std::isupper(static_cast<unsigned char>(letter)) ? std::tolower(letter)
                                                                                               : std::toupper(letter)));
}

TEST(WorkspaceTest, AFieldsNameInOtherLettersIsRefusedAndNamed) {
    const std::string text = test::fullBooks().encoded();
    // `of` makes the key that goes into the text, and `shown` gives it as the error sentence
    // prints it. `shown` is null where the spelling has no hidden mark and both are the same. The
    // lambdas below capture nothing, which lets them convert to these plain function pointers.
    struct Spelling {
        const char* name;
        std::string (*of)(const std::string& key);
        std::string (*shown)(const std::string& key);
    };
    const std::vector<Spelling> spellings = {
        {"last letter in the other case", [](const std::string& key) { return key.substr(0, key.size() - 1) + otherCase(key.back()); },
         nullptr},
        {"first letter in the other case", [](const std::string& key) { return otherCase(key.front()) + key.substr(1); },
         nullptr},
        {"a zero-width space inside", [](const std::string& key) { return key.substr(0, 1) + "\u200B" + key.substr(1); },
         [](const std::string& key) { return key.substr(0, 1) + "\\u200B" + key.substr(1); }},
        {"a byte order mark before", [](const std::string& key) { return "\uFEFF" + key; },
         [](const std::string& key) { return "\\uFEFF" + key; }},
        {"a soft hyphen after", [](const std::string& key) { return key + "\u00AD"; },
         [](const std::string& key) { return key + "\\u00AD"; }},
    };
    const auto expectRespelled = [](const std::string& books, const std::string& shown, const std::string& field) {
        try {
            (void)Workspace::decode(books);
            ADD_FAILURE() << "read without error";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.errorCase(), DecodingErrorCase::respelledKey) << error.what();
            EXPECT_NE(std::string(error.what()).find("the key \"" + shown + "\" is \"" + field + "\""), std::string::npos)
                << error.what();
        }
    };
    const std::vector<test::JsonObjectAt> objects = test::objectsOf(text);
    // The top object, and records of lists and of records inside.
    std::set<std::string> paths{"", "entries[0]", "entries[0].lines[0]", "contacts[0]", "documentList[0]", "accounts[0]",
                                "profileData"};
    std::size_t walked = 0;
    for (std::size_t object = 0; object < objects.size(); ++object) {
        if (!paths.contains(objects[object].path)) continue;
        ++walked;
        // Every key is tried for the top object, but only the first one for the nested records.
        const std::vector<std::string> keys =
            object == 0 ? test::topKeys(text) : std::vector<std::string>{objects[object].firstKey};
        for (const std::string& key : keys) {
            for (const Spelling& spelling : spellings) {
                SCOPED_TRACE(objects[object].path + " " + key + ": " + spelling.name);
                // The spelling as JSON writes it, and as the sentence shows it.
                const std::string written = spelling.of(key);
                const std::string shown = spelling.shown ? spelling.shown(key) : written;
                const JSONValue spelled = JSONValue::parse("\"" + written + "\"");
                expectRespelled(test::withKeyRespelled(text, object, key, *spelled.stringView()), shown, key);
            }
        }
    }
    // A path that the full books no longer hold would be skipped without notice in the loop; the
    // count brings it to light.
    EXPECT_EQ(walked, paths.size()) << "each path names an object of the books";
    // Alone, in place of the field: the list it held would be read as none.
    std::string alone = text;
    const std::size_t at = alone.find("\"holdingList\"");
    ASSERT_NE(at, std::string::npos);
    // 13 is the length of the name with its two quotes, 11 letters and 2. The proper field is now
    // absent, so the refusal can't come from the two names standing side by side.
    alone.replace(at, 13, "\"holdingLisT\"");
    expectRespelled(alone, "holdingLisT", "holdingList");
}

// A figure of more digits than the books keep would be read rounded, shown so and saved so at
// the next write over what another program wrote: it is refused, naming where it stands, for
// every number the books hold as a decimal (amounts, rates, quantities, prices, percentages).
// The books' moments and a design's measures are binary numbers, read as near as a double holds
// them, like any program's.
TEST(WorkspaceTest, AFigureOfMoreDigitsThanTheBooksKeepIsRefusedAndNamed) {
    const std::string text = test::fullBooks().encoded();
    // The raw string needs the delimiter x because the pattern itself contains a closing
    // parenthesis followed by a quote. It matches the pretty output, one space on each side of the
    // colon, and only keys made of letters, so map keys such as "2023-04-01" are passed over.
    const std::regex number(R"x("([A-Za-z]+)" : (-?[0-9][0-9.eE+-]*))x");
    // These keys hold doubles, for which the long figure is rounded and accepted. A new number
    // field of that kind must be added here, or the test reports it as read rounded.
    const std::set<std::string> binary{"added", "created", "date", "firstSeen", "height", "lastSeen", "padding", "width", "x", "y"};
    std::set<std::string> keys;
    std::set<std::string> refused;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1];
        // Only the first place of each key is tried, so a name used for both a decimal and a
        // double would be judged by its first use.
        if (!keys.insert(key).second) continue;
        // The edit goes into a fresh copy, since the iterator keeps pointing into `text`. Each
        // decode thus meets one overlong figure, 39 digits against the 30 of the debit amount in
        // the full books.
        std::string changed = text;
        changed.replace(static_cast<std::size_t>((*it).position(2)), static_cast<std::size_t>((*it).length(2)),
                        "1234567890123456789012345678901234567.89");
        try {
            (void)Workspace::decode(changed);
            EXPECT_TRUE(binary.contains(key)) << key << " read rounded";
        } catch (const DecodingError& error) {
            refused.insert(key);
            EXPECT_TRUE(error.path().ends_with(key)) << error.path();
            EXPECT_TRUE(std::string(error.what()).find("1234567890123456789012345678901234567.89") != std::string::npos)
                << error.what();
        }
    }
    EXPECT_GT(refused.size(), 20u) << "the books' decimal fields";
    // Whatever is not refused must be in `binary`, as checked above, so this sum can hold only if
    // every name in `binary` was also met in the books. A stale name there fails the test.
    EXPECT_EQ(keys.size(), refused.size() + binary.size()) << "every number's key met";
    for (const char* key : {"debit", "credit", "rate", "quantity", "unitPrice", "amount"}) {
        EXPECT_TRUE(refused.contains(key)) << key;
    }
}

TEST(WorkspaceTest, OlderTaxPaidThisYearLandsInTheYearOfTheSavedDay) {
    const std::string text = minimalDocument().insert(
        1, R"("taxSettings":{"incomeTaxRate":0.3,"fiscalYearStartMonth":4,"paidThisYear":1200},)");
    // The second argument stands for the day the books were saved. With a year starting in April,
    // 2024-02-10 still belongs to the year begun on 2023-04-01, so the 1200 is filed under that
    // date.
    const Workspace books = Workspace::decode(text, day("2024-02-10"));
    EXPECT_EQ(books.tax.paidByYear, (std::map<std::string, Decimal>{{"2023-04-01", dec("1200")}}));
    EXPECT_EQ(books.encoded().find("paidThisYear"), std::string::npos);

    // When `paidByYear` is present it wins, and the older figure is neither added to it nor filed
    // beside it.
    const std::string both = minimalDocument().insert(
        1, R"("taxSettings":{"incomeTaxRate":0.3,"paidByYear":{"2020-01-01":5},"paidThisYear":1200},)");
    EXPECT_EQ(Workspace::decode(both, day("2024-02-10")).tax.paidByYear,
              (std::map<std::string, Decimal>{{"2020-01-01", dec("5")}}));
}

TEST(WorkspaceTest, LedgerOrdersAccountsByCodeAsText) {
    Workspace books = emptyBooks("Shop", CurrencyCode::usd());
    books.accounts = {};
    // As text "100" comes before "1000" and both before "20", where numbers would put 20 first.
    // The code 100 occurs twice to show that equal codes keep their order in the books, which
    // gives the indexes 1, 3, 2, 0.
    for (const char* code : {"20", "100", "1000", "100"}) {
        Account account;
        account.id = Uuid::random();
        account.code = code;
        account.name = std::string("Account ") + code;
        books.accounts.append(account);
    }
    const Ledger ledger = ledgerOf(books);
    std::vector<Uuid> order;
    for (const Account& account : ledger.accounts()) {
        order.push_back(account.id);
    }
    EXPECT_EQ(order, (std::vector<Uuid>{books.accounts[1].id, books.accounts[3].id, books.accounts[2].id,
                                        books.accounts[0].id}));
}

TEST(WorkspaceTest, RestoreTakesEveryPartButTheHistory) {
    Workspace mine = test::fullBooks();
    Workspace other = emptyBooks("Backup", CurrencyCode::eur());
    // A version unlike that of the full books shows that restore takes this field over too.
    other.version = 0;
    const RecordList<ChangeSet> myHistory = mine.history;
    mine.restore(other);
    // Stronger than equal content: the history must still be the same storage, neither copied nor
    // rebuilt.
    EXPECT_TRUE(mine.history.sharesStorageWith(myHistory));
    // Evens out the one part that restore leaves alone, so the whole comparison below covers all
    // the others.
    mine.history = other.history;
    EXPECT_TRUE(mine == other);
    EXPECT_EQ(mine.version, 0);
}

TEST(WorkspaceTest, EmptyBooksHaveTheDefaultChart) {
    const Workspace a = emptyBooks("Shop", CurrencyCode::eur());
    // A second set made from the same arguments shows which parts are new on each call, the ids,
    // and which are fixed, the codes and the order.
    const Workspace b = emptyBooks("Shop", CurrencyCode::eur());
    EXPECT_NE(a.id, b.id);
    ASSERT_EQ(a.accounts.size(), 24u);
    std::set<Uuid> ids;
    std::vector<std::string> money;
    for (std::size_t i = 0; i < a.accounts.size(); ++i) {
        const Account& x = a.accounts[i];
        const Account& y = b.accounts[i];
        ids.insert(x.id);
        EXPECT_NE(x.id, y.id);
        EXPECT_EQ(x.code, y.code);
        EXPECT_FALSE(x.isArchived);
        // Holds in both directions: each asset account has a group, and no account of another type
        // has one.
        EXPECT_EQ(x.group.has_value(), x.type == AccountType::asset) << x.name;
        if (x.isBank) {
            money.push_back(x.name);
            EXPECT_EQ(x.currencies, std::vector<CurrencyCode>{CurrencyCode::eur()});
        } else {
            EXPECT_TRUE(x.currencies.empty());
        }
    }
    // A set drops repeats, so 24 ids mean that no two accounts of the chart share one.
    EXPECT_EQ(ids.size(), 24u);
    EXPECT_EQ(money, (std::vector<std::string>{"Bank account", "Cash on hand", "Credit Card"}));
    EXPECT_EQ(a.accounts[10].name, "Owner\u2019s Equity");
    EXPECT_EQ(a.accounts[23].type, AccountType::income);
    EXPECT_EQ(a.rates, RateTable(CurrencyCode::eur(), {}));
    EXPECT_FALSE(a.controlAccounts);
    EXPECT_TRUE(a.entries.empty() && a.contacts.empty() && a.taxCodes.empty() && a.recurring.empty());
    const Ledger ledger = ledgerOf(a);
    // The ledger sorts by code, so equal ids at every index mean that sorting moved nothing. An
    // account added to the chart must go in at the place of its code.
    for (std::size_t i = 0; i < a.accounts.size(); ++i) {
        EXPECT_EQ(ledger.accounts()[i].id, a.accounts[i].id) << "the chart is already in code order";
    }
    // The books' own id and those inside the accounts are the random parts. Taking both from `a`
    // leaves any other difference to show up in the comparison.
    Workspace sameIds = b;
    sameIds.id = a.id;
    sameIds.accounts = a.accounts;
    EXPECT_TRUE(sameIds == a) << "equal in everything but the ids";
}

} // namespace
} // namespace kelvo
