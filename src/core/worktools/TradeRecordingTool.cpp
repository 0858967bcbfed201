#include "core/agent/AgentToolbox.h"
#include "core/books/InvestmentError.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/TradeRecording.h"
#include "core/worktools/InvestmentTools.h"

namespace kelvo {

namespace {

using AT = AgentToolbox;

/// The bank account a trade of `currency` goes through when the call names none: the first
/// open bank asset account holding that currency, else the only open bank asset account.
std::optional<Uuid> defaultCashAccount(const Workspace& books, const CurrencyCode& currency) {
    std::optional<Uuid> only;
    std::size_t count = 0;
    for (const Account& account : books.accounts) {
        if (!account.isBank || account.type != AccountType::asset || account.isArchived) continue;
        if (std::find(account.currencies.begin(), account.currencies.end(), currency) != account.currencies.end()) {
            return account.id;
        }
        only = account.id;
        ++count;
    }
    return count == 1 ? only : std::nullopt;
}

/// What the sale gained, in the reporting currency: the negated sum of its lines on the
/// realized-gains account.
std::optional<Decimal> realizedGain(const Workspace& books, const JournalEntry& entry) {
    const std::optional<Uuid>& account = books.investmentSettings.realizedAccountID;
    if (!account) return std::nullopt;
    Decimal sum;
    for (const JournalLine& line : entry.lines) {
        if (line.accountID == *account) sum = sum + line.reportingAmount(books.reporting.minorUnits());
    }
    return -sum;
}

} // namespace

ToolOutcome recordTrade(const ToolCall& call) {
    const JSONValue& input = call.input;
    Workspace& books = call.books;
    const Holding holding = findHolding(input["holding"], books);

    const std::optional<std::string> kindText = AT::string(input["kind"]);
    std::optional<TradeKind> kind;
    if (kindText)
        kind = *kindText == "already_held" ? std::optional(TradeKind::opening) : enumFromName<TradeKind>(*kindText);
    if (!kind) throw ToolError("kind must be buy, sell, income, fee, already_held or split");

    std::optional<Uuid> cashAccount;
    if (input["cash_account_code"] != nullptr) {
        const Account& account = AT::account(input, "cash_account_code", books);
        if (!account.isBank)
            throw ToolError(account.code + " \u00b7 " + account.name + " isn't a bank or cash account");
        cashAccount = account.id;
    } else {
        cashAccount = defaultCashAccount(books, holding.currency);
    }
    const JSONValue* reinvestedValue = input["reinvested"];
    const bool reinvested = reinvestedValue != nullptr && reinvestedValue->flag() == true;
    const bool movesMoney = *kind == TradeKind::buy || *kind == TradeKind::sell || *kind == TradeKind::fee ||
                            (*kind == TradeKind::income && !reinvested);
    if (!cashAccount && movesMoney) {
        throw ToolError(std::string(cashAccountRequired));
    }

    InvestmentTrade trade;
    trade.id = Uuid::random();
    trade.holdingID = holding.id;
    trade.kind = *kind;
    trade.date = AT::date(input["date"]).value_or(call.today);
    trade.quantity = AT::decimal(input["quantity"], "quantity").value_or(Decimal());
    trade.price = AT::decimal(input["price"], "price").value_or(Decimal());
    // Money is in the holding's currency, kept to its smallest unit; prices and quantities may
    // be finer.
    const auto money = [&](std::string_view key) { return AT::money(input[key], holding.currency, key); };
    trade.fees = money("fees").value_or(Decimal());
    // Fees are what a trade cost on top of its price: a negative one would book a smaller cost
    // and cash than the trade had, so it is refused rather than read as a refund.
    if (trade.fees.isNegative()) {
        throw ToolError("fees must be 0 or more: they are what the trade cost on top of its price.");
    }
    trade.amount = money("amount").value_or(Decimal());
    if (const std::optional<std::string> text = AT::optionWord(input, "record_trade", "income_kind")) {
        trade.incomeKind = enumFromName<InvestmentIncomeKind>(*text);
    }
    trade.reinvested = reinvested;
    trade.cashAccountID = cashAccount;
    trade.memo = AT::string(input["memo"]);
    trade.agent = std::string(call.agent);
    if (*kind == TradeKind::opening && input["date"] == nullptr && books.profile.openingDate) {
        trade.date = *books.profile.openingDate;
    }

    // A foreign holding needs the day's rate; a rate given must be a real one, since the entry's
    // amounts are divided by it. A holding in the reporting currency always books at 1.
    if (holding.currency != books.reporting) {
        const std::string missing =
            holding.name + " is in " + holding.currency.rawValue() + ": pass rate, or set the exchange rate first.";
        std::optional<Decimal> rate;
        if (input["rate"] != nullptr) {
            rate = AT::decimal(input["rate"], "rate");
            if (!rate || *rate <= Decimal()) throw ToolError(missing);
        } else {
            rate = books.rates.rate(holding.currency, trade.date);
            if (!rate) throw ToolError(missing);
        }
        trade.rate = *rate;
    }
    trade.taxWithheld = money("tax_withheld").value_or(Decimal());
    trade.splitRatio = AT::decimal(input["split_ratio"], "split_ratio");
    trade.openingValue = money("opening_value");
    if (trade.openingValue && trade.openingValue->isNegative()) {
        throw ToolError("opening_value must be 0 or more: it is what the position cost when the books began.");
    }
    // The engine asks only for an amount, which reads as a missing one when the tax is the fault.
    if (*kind == TradeKind::income && trade.amount > Decimal() &&
        (trade.taxWithheld.isNegative() || trade.taxWithheld >= trade.amount)) {
        throw ToolError("tax_withheld must be 0 or more and less than amount, which is the income before the tax "
                        "was kept back.");
    }

    std::optional<JournalEntry> entry;
    try {
        entry = record(books, trade, EntrySource::agent(std::string(call.agent)));
    } catch (const InvestmentError& error) {
        throw ToolError(error.what());
    }

    JSONValue::Object answer{{"status", JSONValue(entry ? "posted" : "recorded")},
                             {"holding", JSONValue(displayName(holding))},
                             {"quantity_held", AT::number(position(books, holding, trade.date).quantity)},
                             {"message", JSONValue("Posted and marked as made by " + std::string(call.agent) +
                                                   ". The user can undo it in Activity.")}};
    if (entry) {
        answer.emplace("number", JSONValue(entry->number));
        if (*kind == TradeKind::sell) {
            if (const std::optional<Decimal> gain = realizedGain(books, *entry)) {
                answer.emplace("realized_gain", AT::amount(*gain, books.reporting));
            }
        }
    }
    return ToolOutcome{JSONValue(std::move(answer)), true};
}

} // namespace kelvo
