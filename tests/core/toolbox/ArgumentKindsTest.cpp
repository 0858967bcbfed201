#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/toolbox/PendingChanges.h"
#include "support/EveryToolCalls.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

const Contact& acmeOf(const Workspace& books) {
    for (const Contact& contact : books.contacts) {
        if (contact.name == "Acme") return contact;
    }
    ADD_FAILURE() << "no Acme";
    return books.contacts[0];
}

// A value no reader of its argument's kind can take is refused in the words of the argument and
// its kind, at once and under ask as well, and the books stay as they were: a changing tool that
// passed over it would answer that it was done while the books kept what they had.
TEST(ArgumentKindsTest, AValueOfAnotherKindIsRefusedAndChangesNothing) {
    WorkShop shop;
    const struct {
        const char* tool;
        const char* arguments;
        const char* sentence;
    } cases[] = {
        {"save_contact", R"({"name":"Acme","payment_terms_days":"thirty"})",
         R"(payment_terms_days takes a whole number, not "thirty", so nothing was done.)"},
        {"save_contact", R"({"name":"Acme","payment_terms_days":1.5})",
         "payment_terms_days takes a whole number, not 1.5, so nothing was done."},
        {"save_contact", R"({"name":"Acme","phone":["555"]})", R"(phone takes text, not ["555"], so nothing was done.)"},
        {"save_contact", R"({"name":"Acme","archive":"yes"})",
         R"(archive takes true or false, not "yes", so nothing was done.)"},
        {"save_contact", R"({"name":"Acme","kind":7})", "kind takes customer, vendor or both, not 7, so nothing was done."},
        {"save_contact", R"({"name":"Acme","kind":"supplier"})",
         R"(kind takes customer, vendor or both, not "supplier", so nothing was done.)"},
        {"save_contact", R"({"name":"Acme","tax_id":{"number":"X1"}})",
         R"(tax_id takes text, not {"number":"X1"}, so nothing was done.)"},
        {"save_contact", R"({"name":"Acme","archive":"yes","payment_terms_days":"thirty"})",
         R"(archive takes true or false, not "yes"; payment_terms_days takes a whole number, not "thirty", so nothing was done.)"},
        {"save_contact", R"({"name":"Acme","tax_id":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]})",
         "tax_id takes text, not [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,\u2026, so nothing was done."},
        {"save_account", R"({"code":"1010","is_bank":1})", "is_bank takes true or false, not 1, so nothing was done."},
        {"save_recurring", R"({"name":"Rent","frequency":"monthly","day":"the 15th"})",
         R"(day takes a whole number, not "the 15th", so nothing was done.)"},
        {"save_holding", R"({"name":"Bond","type":"bonds","payment_every_months":0.5})",
         "payment_every_months takes a whole number, not 0.5, so nothing was done."},
        {"reconcile_account", R"({"bank_account_code":"1010","tick":"JE-1051"})",
         R"(tick takes a list, not "JE-1051", so nothing was done.)"},
        {"reconcile_account", R"({"bank_account_code":"1010","tick":["JE-1051",true]})",
         "tick[1] takes text, not true, so nothing was done."},
        {"propose_setup", R"({"contacts":[{"name":"Beta","payment_terms_days":"thirty"}]})",
         R"(contacts[0].payment_terms_days takes a whole number, not "thirty", so nothing was done.)"},
        {"draft_document", R"({"kind":"invoice","payment_plan":"monthly"})",
         R"(payment_plan takes an object, not "monthly", so nothing was done.)"},
        {"import_trades", R"({"csv":"a,b","skip_rows":[2,true]})",
         "skip_rows[1] takes a whole number, not true, so nothing was done."},
        {"import_trades", R"({"csv":"a,b","columns":{"Date":true}})",
         "columns.Date takes text, not true, so nothing was done."},
        {"save_brand", R"({"name":"Fit","bank_details":true})",
         "bank_details takes text or a list, not true, so nothing was done."},
        {"void_entry", R"({"number":"JE-1051","reason":["twice"]})",
         R"(reason takes text, not ["twice"], so nothing was done.)"},
        {"pay_tax_return", R"({"period_start":"2026-01-01","amount":true})",
         "amount takes a number, not true, so nothing was done."},
    };
    const Workspace before = shop.books;
    for (const auto& c : cases) {
        for (const AgentPermission permission : {AgentPermission::allow, AgentPermission::ask}) {
            EXPECT_EQ(shop.refusal(c.tool, args(c.arguments), permission), c.sentence) << c.tool << " " << c.arguments;
            EXPECT_EQ(shop.books, before) << c.tool << " " << c.arguments;
        }
    }
}

// Every argument of every reading tool, sent as a value of another kind in a call that otherwise
// answers: refused in the argument's words, where it was read as absent and the tool answered for
// the whole books (a search "text" sent as a list listed every entry) as though it had been
// applied. (export_pdf, which only the window program answers, is walked there.)
TEST(ArgumentKindsTest, EveryArgumentOfEveryReadingToolOfAnotherKindIsRefused) {
    const std::map<std::string, JSONValue> calls = EveryToolBooks().calls();
    // A value of another kind for each kind a schema names.
    const std::map<std::string, JSONValue> otherKind{
        {"string", JSONValue::makeArray({"x"})}, {"integer", JSONValue("lots")}, {"number", JSONValue(true)},
        {"boolean", JSONValue("maybe")},         {"array", JSONValue("x")},      {"object", JSONValue("x")},
    };
    int walked = 0;
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (AgentToolbox::changesBooks(spec.name) || spec.name == "export_pdf") continue;
        for (const auto& [argument, schema] : *spec.schema["properties"]->object()) {
            const JSONValue* type = schema["type"];
            if (type == nullptr || !otherKind.contains(*type->string())) continue;
            SCOPED_TRACE(spec.name + "." + argument);
            EveryToolBooks shop;
            JSONValue::Object input = *calls.at(spec.name).object();
            input.insert_or_assign(argument, otherKind.at(*type->string()));
            const Workspace before = shop.books;
            const std::string refused = shop.callRefusal(spec.name, JSONValue(std::move(input)), AgentPermission::allow);
            EXPECT_TRUE(refused.starts_with(argument + " takes ")) << refused;
            EXPECT_TRUE(refused.ends_with(", so nothing was done.")) << refused;
            EXPECT_EQ(shop.books, before);
            ++walked;
        }
    }
    EXPECT_GT(walked, 30);
}

// Every option word of every tool (the words of an argument's "enum", a plan's billing and
// interval too), sent as a word that is none of them in a call that otherwise succeeds: refused
// in a sentence naming the argument, and the books stay as they were, where a filter answered
// for every record and a schedule word saved the default as though it had been asked for.
TEST(ArgumentKindsTest, EveryOptionWordThatIsNoneOfItsWordsIsRefused) {
    const std::map<std::string, JSONValue> calls = EveryToolBooks().calls();
    int walked = 0;
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (spec.name == "export_pdf") continue;
        // Each option argument, by the path of objects that holds it ("" for the call's own).
        std::vector<std::pair<std::string, std::string>> options;
        for (const auto& [argument, schema] : *spec.schema["properties"]->object()) {
            const JSONValue* words = schema["enum"];
            if (words != nullptr && words->array() != nullptr && words->array()->front().string()->find(' ') ==
                                                                     std::string::npos)
                options.emplace_back("", argument);
            if (const JSONValue* inner = schema["properties"]; inner != nullptr && inner->object() != nullptr) {
                for (const auto& [name, innerSchema] : *inner->object())
                    if (innerSchema["enum"] != nullptr) options.emplace_back(argument, name);
            }
        }
        for (const auto& [holder, argument] : options) {
            SCOPED_TRACE(spec.name + " " + holder + "." + argument);
            EveryToolBooks shop;
            JSONValue::Object input = *shop.calls().at(spec.name).object();
            if (holder.empty()) {
                input.insert_or_assign(argument, JSONValue("bogus"));
            } else {
                JSONValue::Object inner{{"count", JSONValue(2)}};
                inner.insert_or_assign(argument, JSONValue("bogus"));
                input.insert_or_assign(holder, JSONValue(std::move(inner)));
            }
            const Workspace before = shop.books;
            const std::string refused =
                shop.callRefusal(spec.name, JSONValue(std::move(input)), AgentPermission::allow);
            EXPECT_NE(refused.find(argument), std::string::npos) << refused;
            EXPECT_EQ(shop.books, before);
            ++walked;
        }
    }
    EXPECT_GT(walked, 20);
}

// A value that reads as its kind is taken as that kind, and absent, null and blank values still
// leave the field as it was: a call that only passes such values changes nothing and says so.
TEST(ArgumentKindsTest, AValueThatReadsAsItsKindIsTaken) {
    WorkShop shop;
    (void)shop.run("save_contact", args(R"({"name":"Acme","payment_terms_days":14,"phone":"555-0100"})"),
                   AgentPermission::allow);
    const struct {
        const char* arguments;
        std::function<bool(const Contact&)> holds;
        const char* status;
    } cases[] = {
        {R"({"name":"Acme","payment_terms_days":"30"})", [](const Contact& c) { return c.paymentTermsDays == 30; }, "saved"},
        {R"({"name":"Acme","payment_terms_days":" 45 "})", [](const Contact& c) { return c.paymentTermsDays == 45; },
         "saved"},
        {R"({"name":"Acme","payment_terms_days":60.0})", [](const Contact& c) { return c.paymentTermsDays == 60; }, "saved"},
        {R"({"name":"Acme","payment_terms_days":""})", [](const Contact& c) { return c.paymentTermsDays == 60; },
         "unchanged"},
        {R"({"name":"Acme","payment_terms_days":null})", [](const Contact& c) { return c.paymentTermsDays == 60; },
         "unchanged"},
        {R"({"name":"Acme","archive":"true"})", [](const Contact& c) { return c.isArchived; }, "saved"},
        {R"({"name":"Acme","archive":" FALSE "})", [](const Contact& c) { return !c.isArchived; }, "saved"},
        {R"({"name":"Acme","archive":true})", [](const Contact& c) { return c.isArchived; }, "saved"},
        {R"({"name":"Acme","archive":null})", [](const Contact& c) { return c.isArchived; }, "unchanged"},
        {R"({"name":"Acme","phone":5550100})", [](const Contact& c) { return c.phone == "5550100"; }, "saved"},
        {R"({"name":"Acme","phone":null})", [](const Contact& c) { return c.phone == "5550100"; }, "unchanged"},
        {R"({"name":"Acme","kind":"vendor"})", [](const Contact& c) { return c.kind == Contact::Kind::vendor; }, "saved"},
    };
    for (const auto& c : cases) {
        const ToolOutcome saved = shop.run("save_contact", args(c.arguments), AgentPermission::allow);
        EXPECT_EQ(statusOf(saved), c.status) << c.arguments;
        EXPECT_EQ(saved.changed, std::string_view(c.status) == "saved") << c.arguments;
        EXPECT_TRUE(c.holds(acmeOf(shop.books))) << c.arguments;
    }
}

// What waits for the user is the call with its values in their kinds, so approving it makes the
// change the agent was told waits.
TEST(ArgumentKindsTest, AChangeThatWaitsKeepsItsValuesInTheirKinds) {
    WorkShop shop;
    const ToolOutcome waiting = shop.run("save_contact", args(R"({"name":"Acme","archive":"true","payment_terms_days":"21"})"),
                                         AgentPermission::ask);
    ASSERT_EQ(statusOf(waiting), "waiting_for_approval");
    ASSERT_EQ(shop.books.pending.size(), 1u);
    EXPECT_FALSE(acmeOf(shop.books).isArchived);
    (void)approve(shop.books, shop.books.pending[0].id, shop.today);
    EXPECT_TRUE(acmeOf(shop.books).isArchived);
    EXPECT_EQ(acmeOf(shop.books).paymentTermsDays, 21);
}

// Posting or importing for good is the one thing an agent's flag does without the user's review,
// so only the JSON boolean true does it: any other value, a text "true" included, leaves drafts
// (or the statement's preview) for the user, as the answer says.
TEST(ArgumentKindsTest, OnlyTheJSONTruePostsOrCommits) {
    struct Flag {
        const char* tool;
        const char* flag;
        const char* done;     ///< the status when the flag is the JSON true
        const char* left;     ///< the status any other value leaves
    };
    const Flag flags[] = {
        {"draft_journal_entry", "post", "posted", "draft"},
        {"record_transactions", "post", "posted", "draft"},
        {"record_journal_entries", "post", "posted", "draft"},
        {"import_statement", "post", "posted", "draft"},
        {"import_statement", "commit", "posted", "preview"},
        {"import_trades", "commit", "imported", "preview"},
    };
    for (const Flag& flag : flags) {
        for (const JSONValue& value : {JSONValue(true), JSONValue("true"), JSONValue("TRUE"), JSONValue(" true "),
                                       JSONValue("yes"), JSONValue(1), JSONValue(false), JSONValue()}) {
            SCOPED_TRACE(std::string(flag.tool) + " " + flag.flag + " " + value.text());
            EveryToolBooks shop;
            JSONValue::Object input = *shop.calls().at(flag.tool).object();
            input.insert_or_assign(flag.flag, value);
            const auto posted = [&shop] {
                return std::count_if(shop.books.entries.begin(), shop.books.entries.end(),
                                     [](const JournalEntry& entry) { return entry.status == EntryStatus::posted; });
            };
            const auto before = posted();
            const ToolOutcome outcome = shop.call(flag.tool, JSONValue(std::move(input)), AgentPermission::allow);
            const bool isTrue = value.kind() == JSONValue::Kind::boolean && value.flag() == true;
            EXPECT_EQ(statusOf(outcome), isTrue ? flag.done : flag.left) << outcome.result.text();
            EXPECT_EQ(posted() > before, isTrue);
        }
    }
}

} // namespace
} // namespace kelvo
