#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/base/UnicodeText.h"
#include "core/json/JsonCoding.h"
#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using namespace test;

namespace hiddenmarks {

// Marks that do not show, put into a text where they change nothing the eye sees.
struct Mark {
    const char* name;
    std::string (*into)(const std::string& text);
};

std::string afterFirst(const std::string& text, const char* mark) {
    std::size_t first = 1;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
    return text.substr(0, first) + mark + text.substr(first);
}

const Mark marks[] = {
    {"zero-width space", [](const std::string& text) { return afterFirst(text, "\u200B"); }},
    {"word joiner", [](const std::string& text) { return afterFirst(text, "\u2060"); }},
    {"byte order mark", [](const std::string& text) { return "\uFEFF" + text; }},
    {"soft hyphen", [](const std::string& text) { return afterFirst(text, "\u00AD"); }},
    {"left-to-right mark", [](const std::string& text) { return afterFirst(text, "\u200E"); }},
    {"right-to-left mark", [](const std::string& text) { return text + "\u200F"; }},
    {"zero-width non-joiner", [](const std::string& text) { return afterFirst(text, "\u200C"); }},
};

// The arguments whose text names a file, a sheet or a statement exactly, as sent.
bool isVerbatim(const std::string& key) {
    return key == "path" || key == "csv" || key == "file" || key == "sheet" || key == "password";
}

// The paths of every text of `value` that a mark may go into, as a list of steps (member names
// and element positions).
using Path = std::vector<JSONValue>;
void textPaths(const JSONValue& value, Path& at, std::vector<Path>& found) {
    if (const std::optional<std::string_view> text = value.stringView()) {
        if (!text->empty()) found.push_back(at);
    } else if (const JSONValue::Array* elements = value.array()) {
        for (std::size_t i = 0; i < elements->size(); ++i) {
            at.emplace_back(static_cast<std::int64_t>(i));
            textPaths((*elements)[i], at, found);
            at.pop_back();
        }
    } else if (const JSONValue::Object* members = value.object()) {
        for (const auto& [name, member] : *members) {
            if (isVerbatim(name)) continue;
            at.emplace_back(name);
            textPaths(member, at, found);
            at.pop_back();
        }
    }
}

// `value` with the text at `path` changed by `change`.
JSONValue changed(const JSONValue& value, const Path& path, std::size_t step,
                  const std::function<std::string(const std::string&)>& change) {
    if (step == path.size()) return JSONValue(change(*value.string()));
    if (const std::optional<std::string_view> name = path[step].stringView()) {
        JSONValue::Object members = *value.object();
        members[std::string(*name)] = changed(members.at(std::string(*name)), path, step + 1, change);
        return JSONValue(std::move(members));
    }
    JSONValue::Array elements = *value.array();
    const auto i = static_cast<std::size_t>(*path[step].integer());
    elements[i] = changed(elements[i], path, step + 1, change);
    return JSONValue(std::move(elements));
}

std::string pathText(const Path& path) {
    std::string text;
    for (const JSONValue& step : path) {
        if (const std::optional<std::string_view> name = step.stringView()) {
            text += (text.empty() ? "" : ".") + std::string(*name);
        } else {
            text += "[" + std::to_string(*step.integer()) + "]";
        }
    }
    return text;
}

// A text with every record id, every moment of the clock and every temporary folder blanked, so two runs that made the
// same records compare equal.
std::string withoutIDs(const std::string& text) {
    static const std::regex id("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    static const std::regex moment(R"re("(created|decided|at|time)":[0-9.e+-]+)re");
    static const std::regex folder("kelvo-test-[A-Za-z0-9]{6}");
    return std::regex_replace(
        std::regex_replace(std::regex_replace(text, id, "<id>"), moment, "\"$1\":<time>"), folder, "<folder>");
}

// What the table's call of `tool` did, with `change` made to its text at `path` (when given):
// its answer, or its refusal, and the books after it.
std::pair<std::string, std::string> outcomeOf(const std::string& tool, const Path* path = nullptr,
                                              std::string (*change)(const std::string&) = nullptr) {
    EveryToolBooks shop;
    JSONValue input = shop.calls().at(tool);
    if (path != nullptr) input = changed(input, *path, 0, change);
    std::string answer;
    try {
        answer = shop.call(tool, input, AgentPermission::allow).result.text();
    } catch (const std::exception& error) {
        answer = std::string("refused: ") + error.what();
    }
    return {withoutIDs(answer), withoutIDs(encodeJson(shop.books))};
}

} // namespace hiddenmarks

using namespace hiddenmarks;

// Every text of every tool's call (names, codes, references, numbers, amounts and dates written as
// text, nested ones too), sent with a mark that does not show, does exactly what the clean call
// does: the same answer and the same books. Before, a contact or holding name with a zero-width
// space made a second record that looked like the first, an account code with one was no account,
// and an amount or a date with a direction mark was refused as unreadable. (export_pdf, which only the window program answers, is left out.)
TEST(HiddenMarksTest, EveryTextOfEveryToolWithAHiddenMarkDoesWhatTheCleanTextDoes) {
    const std::map<std::string, JSONValue> calls = EveryToolBooks().calls();
    int walked = 0;
    for (const auto& [tool, input] : calls) {
        const std::pair<std::string, std::string> clean = outcomeOf(tool);
        Path at;
        std::vector<Path> paths;
        textPaths(input, at, paths);
        for (const Path& path : paths) {
            for (const Mark& mark : marks) {
                SCOPED_TRACE(tool + "." + pathText(path) + " with a " + mark.name);
                const std::pair<std::string, std::string> marked = outcomeOf(tool, &path, mark.into);
                EXPECT_EQ(marked.first, clean.first);
                EXPECT_EQ(marked.second == clean.second, true) << "the books differ";
                ++walked;
            }
        }
    }
    EXPECT_GT(walked, 500) << walked;
}

// A name or code that only differs from a record's by a mark that does not show, an accent
// written as a combining mark or a no-break space at an end finds that record: no second record that looks
// like the first is made, and the record keeps the name it had.
TEST(HiddenMarksTest, ANameThatLooksLikeARecordsFindsThatRecord) {
    const struct {
        const char* tool;
        const char* first;   ///< the call that makes the record
        const char* second;  ///< the same record, with its name or code written with a mark
        std::size_t (*count)(const Workspace&);
    } cases[] = {
        {"save_contact", R"({"name":"Café Nord"})", "{\"name\":\"Cafe\u0301 Nord\",\"phone\":\"555\"}",
         [](const Workspace& books) { return books.contacts.size(); }},
        {"save_contact", R"({"name":"Café Nord"})", "{\"name\":\"Ca\u200Bfé Nord\",\"phone\":\"555\"}",
         [](const Workspace& books) { return books.contacts.size(); }},
        {"save_account", R"({"code":"1020","name":"Savings","type":"asset"})",
         "{\"code\":\"10\u200B20\",\"name\":\"Reserve\",\"type\":\"asset\"}",
         [](const Workspace& books) { return books.accounts.size(); }},
        {"save_holding", R"({"name":"Gold bars","type":"metals"})",
         "{\"name\":\"Gold\u200C bars\",\"type\":\"metals\",\"held_at\":\"Vault\"}",
         [](const Workspace& books) { return books.holdings.size(); }},
        {"save_recurring",
         R"({"name":"Rent","frequency":"monthly","amount":"900","debit_account_code":"6200","credit_account_code":"1010"})",
         "{\"name\":\"Re\u2060nt\",\"frequency\":\"monthly\",\"amount\":\"950\",\"debit_account_code\":\"6200\","
         "\"credit_account_code\":\"1010\"}",
         [](const Workspace& books) { return books.recurring.size(); }},
        {"save_import_rule", R"({"text":"LINEAR","account_code":"6100"})",
         "{\"text\":\"LINEAR\u200E\",\"account_code\":\"6200\"}",
         [](const Workspace& books) { return books.importRules.size(); }},
        {"save_goal", R"({"name":"Cash","metric":"cash","kind":"guardrail","target":"1000"})",
         "{\"name\":\"\uFEFFCash\",\"metric\":\"cash\",\"kind\":\"guardrail\",\"target\":\"2000\"}",
         [](const Workspace& books) { return books.goals.size(); }},
        {"save_brand", R"({"name":"Studio North"})", "{\"name\":\"Studio\u00AD North\",\"phone\":\"555\"}",
         [](const Workspace& books) { return books.brands.size(); }},
        {"save_contact", R"({"name":"Café Nord"})", "{\"name\":\"Café Nord\u00A0\",\"phone\":\"555\"}",
         [](const Workspace& books) { return books.contacts.size(); }},
        {"save_account", R"({"code":"1020","name":"Savings","type":"asset"})",
         "{\"code\":\"\u202F1020\",\"name\":\"Reserve\",\"type\":\"asset\"}",
         [](const Workspace& books) { return books.accounts.size(); }},
        {"save_goal", R"({"name":"Cash","metric":"cash","kind":"guardrail","target":"1000"})",
         "{\"name\":\"Cash\u00A0\",\"metric\":\"cash\",\"kind\":\"guardrail\",\"target\":\"2000\"}",
         [](const Workspace& books) { return books.goals.size(); }},
        {"save_scenario", R"({"name":"Hire","adjustments":[{"kind":"add_expense","value":"3000","start":"2026-04-01"}]})",
         "{\"name\":\"Hire\u00A0\",\"adjustments\":[{\"kind\":\"add_expense\",\"value\":\"2000\","
         "\"start\":\"2026-04-01\"}]}",
         [](const Workspace& books) { return books.scenarios.size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        EveryToolBooks shop;
        ASSERT_EQ(shop.callRefusal(c.tool, args(c.first), AgentPermission::allow), "");
        const std::size_t made = c.count(shop.books);
        EXPECT_EQ(shop.callRefusal(c.tool, args(c.second), AgentPermission::allow), "");
        EXPECT_EQ(c.count(shop.books), made);
    }
}

// A text is read as it shows: its blanks are its own, and the marks that change what shows or how
// it reads stay where they do, so a Persian word keeps its non-joiner, an emoji sequence its joiner and an Arabic name its
// direction mark, while the same marks among Latin letters, which show nothing there, go.
TEST(HiddenMarksTest, ATextIsReadAsItShows) {
    const struct {
        const char* sent;
        const char* read;
    } cases[] = {
        {"Ca\u200Bf\u00E9", "Caf\u00E9"},
        {"Cafe\u0301", "Caf\u00E9"},
        {"\uFEFF1010", "1010"},
        {"12\u200B34.56", "1234.56"},
        {"\u200E2026-03-08", "2026-03-08"},
        {" Acme\u00A0", " Acme\u00A0"},
        {"Ac\u00ADme", "Acme"},
        {"Ac\u2060me", "Acme"},
        {"Ac\u200Cme\u200D", "Acme"},
        {"Acme \u200B", "Acme "},
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"\u0634\u0631\u0643\u0629 ABC\u200F", "\u0634\u0631\u0643\u0629 ABC\u200F"},
        {"ABC\u200F", "ABC"},
        {"Line one\nline two", "Line one\nline two"},
        {"", ""},
        {"\u200B", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UnicodeText::asShown(c.sent), c.read) << c.sent;
}

} // namespace
} // namespace kelvo
