/*
 * Carries a holding through its editor: into text and choice fields, back into a record, and from
 * there into the books. `open` fills the form, the reading methods derive the hints and titles
 * shown beside the fields, `record` builds a cleaned holding, and `save` stores it. For an
 * existing holding, `save` also needs the form as it was opened, builds a record from that too,
 * and copies just the fields in which the two differ onto the holding now in the books. The
 * valuation, account and trade checks depend on the books passed in, so their answers can change
 * between calls.
 */
#include "app/views/investments/model/HoldingEditorForm.h"

#include <algorithm>
#include <cctype>

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RecordGone.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/Holdings.h"
#include "core/money/NumberInput.h"
#include "core/records/Account.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

namespace {

// Without spaces and tabs at either end.
std::string trimmed(std::string_view text) {
    // Just spaces and tabs count as blank; a line break at either end stays. The view is narrowed
    // first and copied once at the end.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// For the optional fields: a text of blanks becomes none, so an emptied field is not stored as an
// empty string.
std::optional<std::string> cleaned(std::string_view text) {
    std::string kept = trimmed(text);
    return kept.empty() ? std::nullopt : std::optional<std::string>(std::move(kept));
}

std::string capitals(std::string text) {
    // `std::toupper` is undefined for negative values, which bytes beyond ASCII have where `char`
    // is signed; hence the `unsigned char`. It works byte by byte: "btc" becomes "BTC".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

HoldingEditorForm HoldingEditorForm::open(const std::optional<Holding>& holding, const CurrencyCode& reporting,
                                          LocalDate today, std::optional<std::string> heldAt,
                                          std::optional<std::string> group, const Locale& locale) {
    HoldingEditorForm form;
    // The values set before the early return are those of a new holding; for an existing one they
    // are the fallbacks that its own fields then replace.
    form.original = holding;
    form.currency = reporting;
    form.maturity = today.addingMonths(12);
    form.heldAt = heldAt.value_or("");
    form.group = group.value_or("");
    if (!holding) return form;
    form.type = holding->type;
    form.name = holding->name;
    form.symbol = holding->symbol.value_or("");
    form.unit = holding->unit.value_or("");
    form.heldAt = holding->heldAt;
    form.currency = holding->currency;
    form.group = holding->group.value_or(group.value_or(""));
    // The choice is kept as text: "market" and "cost" are explicit, and anything else means the
    // type's default, as `shownValuation` reads it.
    if (holding->valuation) form.valuation = *holding->valuation == InvestmentValuation::market ? "market" : "cost";
    if (holding->rate) form.rate = NumberInput::exact(*holding->rate, locale, 0);
    // Without a maturity the date stays at a year from today, so the date field has a sensible
    // start if the user turns it on.
    form.hasMaturity = holding->maturity.has_value();
    if (holding->maturity) form.maturity = *holding->maturity;
    // 0 stands for no regular payment; `record` turns it back into none.
    form.every = holding->paymentEveryMonths.value_or(0);
    return form;
}

std::int64_t HoldingEditorForm::tradeCount(const Workspace& books) const {
    if (!original) return 0;
    return std::count_if(books.trades.begin(), books.trades.end(),
                         [this](const InvestmentTrade& trade) { return trade.holdingID == original->id; });
}

InvestmentValuation HoldingEditorForm::defaultValuation(const Workspace& books) const {
    return valuationOf(books.investmentSettings, type);
}

InvestmentValuation HoldingEditorForm::shownValuation(const Workspace& books) const {
    if (valuation == "market") return InvestmentValuation::market;
    if (valuation == "cost") return InvestmentValuation::cost;
    // Without an explicit choice the answer follows the type, so picking another type in the form
    // can change it.
    return defaultValuation(books);
}

QString HoldingEditorForm::valuationHint(const Workspace& books) const {
    const QString title = InvestmentTexts::typeTitle(type);
    // The type's title is the sentence's subject: "Crypto", "Real estate" and "Other" take a
    // verb in the singular, the other titles name several things.
    const bool singular =
        type == InvestmentType::crypto || type == InvestmentType::realEstate || type == InvestmentType::other;
    // The hint tells the type's default even while the user has chosen the other valuation.
    if (defaultValuation(books) == InvestmentValuation::cost)
        return singular ? kelvo::tr("%@ uses cost by default, set in Investment settings. Cost stays at what you paid "
                                    "until it’s sold.",
                                    title)
                        : kelvo::tr("%@ use cost by default, set in Investment settings. Cost stays at what you paid "
                                    "until it’s sold.",
                                    title);
    return singular ? kelvo::tr("%@ uses market value by default, set in Investment settings. Market value is revalued "
                                "at each month end.",
                                title)
                    : kelvo::tr("%@ use market value by default, set in Investment settings. Market value is revalued "
                                "at each month end.",
                                title);
}

QString HoldingEditorForm::accountText(const Workspace& books) const {
    const auto named = [](const Account& account) {
        return BidiText::joined({QString::fromStdString(account.code), QString::fromStdString(account.name)});
    };
    // Each sheet names the account as the chart holds it; a holding whose type changes books to
    // its new type's account on saving.
    if (original && original->type == type)
        for (const Account& account : books.accounts)
            if (account.id == original->accountID) return named(account);
    // Reached for a new holding, for one whose type was changed, and for one whose account id
    // matches no account in the books.
    return named(plannedInvestmentAccount(books, type));
}

QString HoldingEditorForm::unitPlaceholder() const {
    // A crypto holding counts in its own symbol: " eth " gives "ETH". With a blank symbol it falls
    // back to the type's unit like the others.
    if (type == InvestmentType::crypto)
        if (const std::optional<std::string> sym = cleaned(symbol)) return QString::fromStdString(capitals(*sym));
    return kelvo::tr(properties(type).unit);
}

QString HoldingEditorForm::title() const {
    if (!original) return kelvo::tr("New holding");
    // The name is one piece of the title: "12-month deposit · 4.6%" holds its own dot and figure.
    return kelvo::tr("Edit holding · %@", InvestmentTexts::sentenceName(original->name));
}

// Only the name is required. A rate that can't be read does not hold up saving; `record` leaves it
// out.
bool HoldingEditorForm::canSave() const { return !trimmed(name).empty(); }

Holding HoldingEditorForm::record(const Workspace& books, const Locale& locale) const {
    Holding made;
    if (original) {
        // Starting from the original keeps the fields the form does not edit, such as
        // `isArchived`.
        made = *original;
    } else {
        // Each call on a new form makes other ids, so the record that is to be stored should be
        // built once and passed on to `save`.
        made.id = Uuid::random();
        made.type = type;
        made.accountID = Uuid::random();
    }
    // A fresh account id names no account, so saving books the holding to its type's account.
    if (made.type != type) {
        made.type = type;
        made.accountID = Uuid::random();
    }
    made.name = trimmed(name);
    const std::optional<std::string> sym = cleaned(symbol);
    made.symbol = sym ? std::optional<std::string>(capitals(*sym)) : std::nullopt;
    const bool countsMoney = properties(type).countsMoney;
    // Types that count money have no unit, so one typed before the type was changed is dropped.
    made.unit = countsMoney ? std::nullopt : cleaned(unit);
    made.heldAt = trimmed(heldAt);
    made.currency = currency;
    made.group = cleaned(group);
    // A choice equal to the default is stored as none, so the holding keeps following the
    // settings. With a default of cost, "cost" stores nothing and "market" stores market.
    made.valuation.reset();
    if (valuation == "market" || valuation == "cost") {
        const InvestmentValuation chosen = valuation == "market" ? InvestmentValuation::market : InvestmentValuation::cost;
        if (chosen != defaultValuation(books)) made.valuation = chosen;
    }
    // Cleared first, so that a holding changed to a type that does not count money loses all
    // three.
    made.rate.reset();
    made.maturity.reset();
    made.paymentEveryMonths.reset();
    if (countsMoney) {
        // An unreadable, zero or negative rate is stored as none.
        if (const std::optional<Decimal> typed = NumberInput::parse(rate, locale); typed && typed->signum() > 0)
            made.rate = typed;
        if (hasMaturity) made.maturity = maturity;
        if (every >= 1) made.paymentEveryMonths = every;
    }
    return made;
}

void HoldingEditorForm::save(Workspace& books, const HoldingEditorForm& opened, const Holding& made,
                             const Locale& locale) const {
    if (!original) {
        // Qualified because inside this class plain `save` finds the member function, not the free
        // one that writes to the books.
        kelvo::save(books, made);
        return;
    }
    const Holding* stored = holding(books, original->id);
    // The holding was removed while the editor was open; storing it would bring it back.
    if (stored == nullptr) throw RecordGone();
    // Comparing two results of `record` keeps its tidying from counting as an edit: a stored "btc"
    // reads "BTC" in both, so an untouched symbol stays as it is in the books.
    const Holding before = opened.record(books, locale);
    Holding changed = *stored;
    // If the user changed the name and the stored `heldAt` changed meanwhile, the new name is
    // written and the newer `heldAt` stays.
    const auto take = [&](auto Holding::*field) {
        if (made.*field != before.*field) changed.*field = made.*field;
    };
    take(&Holding::name);
    take(&Holding::symbol);
    take(&Holding::unit);
    take(&Holding::heldAt);
    take(&Holding::group);
    take(&Holding::valuation);
    take(&Holding::rate);
    take(&Holding::maturity);
    take(&Holding::paymentEveryMonths);
    take(&Holding::currency);
    // Type and account move together, since `record` gives a changed type a fresh account id; one
    // without the other would leave the holding on its old type's account.
    if (made.type != before.type) {
        changed.type = made.type;
        changed.accountID = made.accountID;
    }
    // Checked on the merged holding and the trades now in the books, so a trade added since
    // opening counts. It comes before the store, so a refusal leaves the books untouched; a new
    // name alone passes.
    const bool traded = std::ranges::any_of(books.trades, [&](const InvestmentTrade& t) { return t.holdingID == changed.id; });
    if (traded && (changed.type != stored->type || changed.currency != stored->currency))
        throw WrittenError(
            kelvo::tr("%@ has trades, so its type and currency can’t change.", changed.name).toStdString());
    kelvo::save(books, std::move(changed));
}

void HoldingEditorForm::setArchived(Workspace& books, const Uuid& id, bool archived) {
    const Holding* stored = holding(books, id);
    if (stored == nullptr) throw RecordGone();
    // Works from the stored holding and not from a form, so archiving writes none of the editor's
    // unsaved fields.
    Holding changed = *stored;
    changed.isArchived = archived;
    kelvo::save(books, std::move(changed));
}

} // namespace kelvo
