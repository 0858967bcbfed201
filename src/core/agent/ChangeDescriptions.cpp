/*
 * Turns a tool call into a summary with placeholders and the list of values that fill them,
 * without changing the books. AgentToolbox::describe picks the summary by tool name and reads the
 * values through a Reader. describedValues and oneForm later take such a summary and look it up in
 * `phrasings` to tell what its values are and how it reads for a count of one. That lookup
 * compares the whole text, so a summary worded in `describe` and its row in the table must match
 * character for character, and the values must follow the order of the placeholders.
 */
#include <algorithm>
#include <array>
#include <span>

#include "core/agent/AgentToolbox.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/chart/AccountGroups.h"
#include "core/records/Brand.h"
#include "core/records/Holding.h"

// The summaries are fixed English texts with "%@" placeholders: the screens translate them as
// keys and fill in the values, so no value is ever written into a summary here. Each text is
// marked with `textKey` so that the translation tables hold it.

namespace kelvo {

namespace {

// Reads the arguments of a call leniently: a key that is missing gives an empty text, no amount or
// false instead of an error, so an incomplete call can still be described. It holds references
// only and must not outlive the input or the books.
class Reader {
public:
    Reader(const JSONValue& input, const Workspace& books) : input_(input), books_(books) {}

    /// The text of a key, or "" when it gives none.
    [[nodiscard]] std::string text(std::string_view key) const {
        return AgentToolbox::string(input_[key]).value_or("");
    }
    /// Whether the key gives a text.
    [[nodiscard]] bool hasText(std::string_view key) const { return AgentToolbox::string(input_[key]).has_value(); }
    /// The code and name of the account the key names, else its text.
    [[nodiscard]] std::string account(std::string_view key) const {
        const std::optional<std::string> code = AgentToolbox::string(input_[key]);
        if (!code) return "";
        // The code has to match exactly. One that no account has is shown as the call gave it, so
        // the reader of the summary still sees what was asked for.
        for (const Account& each : books_.accounts) {
            if (each.code == *code) return each.displayName();
        }
        return *code;
    }
    /// The plain decimal text of an amount; none when it reads as no number.
    [[nodiscard]] std::optional<std::string> amount(std::string_view key) const {
        const JSONValue* value = input_[key];
        if (value == nullptr) return std::nullopt;
        const std::optional<Decimal> decimal = value->decimal();
        if (!decimal) return std::nullopt;
        // Written from the parsed number, so the summary shows the value that was read and not the
        // spelling in the call.
        return decimal->toString();
    }
    [[nodiscard]] bool isTrue(std::string_view key) const {
        const JSONValue* value = input_[key];
        // A value that is no flag compares unequal to true and so counts as false.
        return value != nullptr && value->flag() == true;
    }
    [[nodiscard]] const JSONValue* operator[](std::string_view key) const { return input_[key]; }

private:
    const JSONValue& input_;
    const Workspace& books_;
};

/// The file name of a path: after the last "/", trailing "/" ignored.
std::string lastComponent(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // "/home/trades.csv/" gives "trades.csv", and a text without a slash is returned whole. A lone
    // "/" survives the loop above and gives an empty name.
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

template <typename Records>
bool hasName(const Records& records, const std::string& name) {
    // Case is ignored, so a brand saved as "north" is described as a change when "North" is
    // already in the books.
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& each) { return UnicodeText::equalIgnoringCase(each.name, name); });
}

using Value = DescribedValue;

/// The summaries with a value other than a text, and what each of their values is. A summary
/// that counts has its count as its first value and its English form for one in `one`.
struct Phrasing {
    std::string_view summary;
    // One kind for each placeholder, in the order they appear in `summary`. The span doesn't own
    // its items, so it must point at arrays that live as long as the table, as the constants below
    // do.
    std::span<const Value> values;
    // Stays null for a summary that doesn't count anything.
    const char* one = nullptr;
};

constexpr std::array amountAndText{Value::amount, Value::text};
constexpr std::array returnFrom{Value::text, Value::date};
constexpr std::array returnFromBy{Value::text, Value::date, Value::text};
constexpr std::array amountOnReturnFromBy{Value::amount, Value::text, Value::date, Value::text};
constexpr std::array rateToday{Value::text, Value::number, Value::text};
constexpr std::array rateOn{Value::text, Value::number, Value::text, Value::date};
// Quantity, holding and price, as in "Buy 10 of something at 25": a plain number, a text and an
// amount of money.
constexpr std::array trade{Value::number, Value::text, Value::amount};
constexpr std::array oneNumber{Value::number};
constexpr std::array oneDate{Value::date};

// Both the table and `describe` take the wording from this one constant, so the two can't drift
// apart.
constexpr CountKey setPrices = countKey("Set prices for %@ holdings", "Set prices for 1 holding");

// A summary with an amount, number or date among its values needs a row here; without one,
// describedValues returns an empty span for it. Summaries filled with texts alone, such as "Post
// %@", are left out on purpose of that rule.
constexpr std::array phrasings{
    Phrasing{"Record a payment of %@ on %@", amountAndText},
    Phrasing{"Record a refund of %@ on %@", amountAndText},
    Phrasing{"Mark the %@ return from %@ filed, paid by %@", returnFromBy},
    Phrasing{"Mark the %@ return from %@ filed, not paid yet", returnFrom},
    Phrasing{"Mark the %@ return from %@ filed with nothing to pay", returnFrom},
    Phrasing{"Pay the %@ return from %@ from %@", returnFromBy},
    Phrasing{"Pay %@ on the %@ return from %@ from %@", amountOnReturnFromBy},
    Phrasing{"Set the %@ rate to %@ per %@ today", rateToday},
    Phrasing{"Set the %@ rate to %@ per %@ on %@", rateOn},
    Phrasing{"Budget %@ a month for %@", amountAndText},
    Phrasing{"Buy %@ %@ at %@", trade},
    Phrasing{"Sell %@ %@ at %@", trade},
    Phrasing{"Record a fee of %@ on %@", amountAndText},
    Phrasing{"Record income of %@ from %@", amountAndText},
    Phrasing{setPrices.many.view(), oneNumber, setPrices.one},
    Phrasing{"Revalue investments at %@ prices", oneDate},
};

} // namespace

std::span<const DescribedValue> AgentToolbox::describedValues(std::string_view summary) {
    for (const Phrasing& phrasing : phrasings)
        if (phrasing.summary == summary) return phrasing.values;
    // Empty means that no row matched: the values are plain texts, or the summary takes none.
    return {};
}

const char* AgentToolbox::oneForm(std::string_view summary) {
    for (const Phrasing& phrasing : phrasings)
        if (phrasing.summary == summary) return phrasing.one;
    // Null covers both a summary that isn't in the table and, through the return above, one that
    // is but has no count.
    return nullptr;
}

std::pair<std::string, std::vector<std::string>> AgentToolbox::describe(std::string_view name, const JSONValue& input,
                                                                        const Workspace& books) {
    using Result = std::pair<std::string, std::vector<std::string>>;
    const Reader in(input, books);
    // Read once for the many tools that name their record this way; it is empty for calls without
    // the key, whose branches don't use it.
    const std::string number = in.text("number");
    const auto said = [](std::string summary, std::vector<std::string> arguments = {}) {
        return Result{std::move(summary), std::move(arguments)};
    };

    if (name == "post_entry") return said(textKey("Post %@"), {number});
    if (name == "void_entry" || name == "void_document") return said(textKey("Void %@"), {number});
    if (name == "recategorize_entry") {
        return said(textKey("Move %@ from %@ to %@"),
                    {number, in.account("from_account_code"), in.account("to_account_code")});
    }
    if (name == "issue_document") return said(textKey("Issue %@"), {number});
    if (name == "invoice_from_sale")
        return said(textKey("Make a paid invoice for %@ and void the sale"), {in.text("entry_number")});
    if (name == "record_payment") {
        if (const auto amount = in.amount("amount"))
            return said(textKey("Record a payment of %@ on %@"), {*amount, number});
        // No readable amount leads to this wording. It fits recordPaymentTool, which takes what is
        // left to pay when it gets no amount.
        return said(textKey("Record the payment of %@ in full"), {number});
    }
    if (name == "record_refund") {
        if (const auto amount = in.amount("amount"))
            return said(textKey("Record a refund of %@ on %@"), {*amount, number});
        return said(textKey("Record the refund due on %@"), {number});
    }
    if (name == "remove_payment") return said(textKey("Remove a payment from %@"), {number});
    if (name == "file_tax_return") {
        const std::string payment = in.text("payment");
        if (payment == "entry") {
            return said(textKey("Mark the %@ return from %@ filed, paid by %@"),
                        {in.account("account_code"), in.text("period_start"), in.text("entry_number")});
        }
        if (payment == "not_paid") {
            return said(textKey("Mark the %@ return from %@ filed, not paid yet"),
                        {in.account("account_code"), in.text("period_start")});
        }
        // Reached for any `payment` other than "entry" and "not_paid", a missing one included.
        return said(textKey("Mark the %@ return from %@ filed with nothing to pay"),
                    {in.account("account_code"), in.text("period_start")});
    }
    if (name == "pay_tax_return") {
        // An amount given is what approving pays, so the change shows it, as a payment's does.
        if (const auto amount = in.amount("amount")) {
            // Four values in placeholder order: the amount, the tax account, the start of the
            // period and the account the money comes from.
            return said(textKey("Pay %@ on the %@ return from %@ from %@"),
                        {*amount, in.account("account_code"), in.text("period_start"), in.account("from_account_code")});
        }
        return said(textKey("Pay the %@ return from %@ from %@"),
                    {in.account("account_code"), in.text("period_start"), in.account("from_account_code")});
    }
    if (name == "save_contact") return said(textKey("Save the contact “%@”"), {in.text("name")});
    if (name == "set_exchange_rate") {
        std::string currency = in.text("currency");
        // Changes the letters a to z only and leaves every other byte alone, whatever the locale,
        // so "usd" is shown as "USD".
        std::transform(currency.begin(), currency.end(), currency.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        // Currency, rate and reporting currency, the order both wordings below share. With "usd",
        // 1.1 and books in EUR the summary reads "Set the USD rate to 1.1 per EUR today".
        std::vector<std::string> values{currency, in.amount("units_per_reporting").value_or(""),
                                        books.reporting.rawValue()};
        // Without a date the rate is set for today: a wording of its own, so no English word
        // is filled into a translated sentence.
        if (!in.hasText("date")) return said(textKey("Set the %@ rate to %@ per %@ today"), std::move(values));
        // The date has to come last, as the fourth value that `rateOn` describes.
        values.push_back(in.text("date"));
        return said(textKey("Set the %@ rate to %@ per %@ on %@"), std::move(values));
    }
    if (name == "save_import_rule") {
        // A removal needs only the text of the rule, so the account isn't read for it.
        if (in.isTrue("remove")) return said(textKey("Remove the import rule “%@”"), {in.text("text")});
        return said(textKey("Import rule: “%@” goes to %@"), {in.text("text"), in.account("account_code")});
    }
    if (name == "save_recurring") return said(textKey("Save the recurring item “%@”"), {in.text("name")});
    if (name == "save_budget") {
        return said(textKey("Budget %@ a month for %@"),
                    {in.amount("monthly").value_or(""), in.account("account_code")});
    }
    if (name == "save_goal") {
        if (in.isTrue("remove")) return said(textKey("Remove the goal “%@”"), {in.text("name")});
        return said(textKey("Save the goal “%@”"), {in.text("name")});
    }
    if (name == "save_scenario") return said(textKey("Save the scenario “%@”"), {in.text("name")});
    if (name == "save_brand") {
        const std::string brand = in.text("name");
        // Decided by the books as they are at the time of describing, so the same call can read as
        // an addition before the brand exists and as a change afterwards.
        return said(hasName(books.brands, brand) ? textKey("Change the brand “%@”") : textKey("Add the brand “%@”"),
                    {brand});
    }
    if (name == "delete_brand") return said(textKey("Delete the brand “%@”"), {in.text("name")});
    if (name == "save_holding") {
        const std::string holding = in.text("name");
        return said(hasName(books.holdings, holding) ? textKey("Change the holding “%@”")
                                                     : textKey("Add the holding “%@”"),
                    {holding});
    }
    if (name == "record_trade") {
        const std::string kind = in.text("kind");
        if (kind == "buy" || kind == "sell") {
            // Both wordings take the same three values, so only the summary depends on the kind.
            // The quantity is passed on as text, while the price goes through the decimal reading
            // and becomes empty when it is no number.
            return said(kind == "buy" ? textKey("Buy %@ %@ at %@") : textKey("Sell %@ %@ at %@"),
                        {in.text("quantity"), in.text("holding"), in.amount("price").value_or("")});
        }
        if (kind == "fee")
            return said(textKey("Record a fee of %@ on %@"), {in.amount("amount").value_or(""), in.text("holding")});
        // Every kind other than "buy", "sell" and "fee" ends here, a missing one too.
        return said(textKey("Record income of %@ from %@"), {in.amount("amount").value_or(""), in.text("holding")});
    }
    if (name == "rename_holding_name" || name == "rename_account_group") {
        // The new name is cleaned before it is tested, so one that has nothing left after cleaning
        // is described as a removal and not as a rename to an empty name.
        const std::string renamed = cleanGroupName(in.text("new_name"));
        if (!renamed.empty()) return said(textKey("Rename “%@” to “%@”"), {in.text("name"), renamed});
        return said(textKey("Remove the name “%@”"), {in.text("name")});
    }
    if (name == "import_trades") {
        // A file comes before `held_at` when the call gives both. The two share one summary, and
        // only the last part of the path is shown.
        if (in.hasText("file")) return said(textKey("Import trades from %@"), {lastComponent(in.text("file"))});
        if (in.hasText("held_at")) return said(textKey("Import trades from %@"), {in.text("held_at")});
        return said(textKey("Import trades from a CSV file"));
    }
    if (name == "set_prices") {
        const JSONValue* prices = in["prices"];
        // Missing prices, or a value that isn't an array, count as 0.
        const std::size_t count = prices != nullptr && prices->array() != nullptr ? prices->array()->size() : 0;
        // The summary is the plural form even for a single price, with "1" as its value; oneForm
        // supplies the English text for that case.
        return said(setPrices.many.key(), {std::to_string(count)});
    }
    if (name == "revalue_holdings") {
        // With a date the summary has a date value and a row in `phrasings`; the wording for today
        // takes no value and needs none.
        if (in.hasText("date")) return said(textKey("Revalue investments at %@ prices"), {in.text("date")});
        return said(textKey("Revalue investments at today’s prices"));
    }
    if (name == "edit_draft_entry" || name == "edit_draft_document") return said(textKey("Change draft %@"), {number});
    if (name == "delete_draft_entry" || name == "delete_draft_document")
        return said(textKey("Delete draft %@"), {number});
    if (name == "update_quote") {
        const std::string status = in.text("status");
        if (status == "accepted") return said(textKey("Turn quote %@ into an invoice"), {number});
        if (status == "declined") return said(textKey("Mark quote %@ declined"), {number});
        // Any status but "accepted" and "declined" is described as reopening the quote.
        return said(textKey("Reopen quote %@"), {number});
    }
    // A tool without a wording of its own is shown by its bare name, with no values to fill in.
    return said(std::string(name));
}

} // namespace kelvo
