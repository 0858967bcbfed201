/*
 * Turns what is typed in the company value form into a valuation rule, previews the value that
 * rule gives and merges the rule into the books. `open` fills the fields, and `built` is the one
 * place where they are read back and checked, so `result`, `lines` and `save` all do nothing
 * useful while it gives none. `result` works on a copy of the books, and `lines` words the outcome
 * for display. `save` compares the form with the one that was opened and writes only the
 * differences when both the stored rule and the opened one are there.
 */
#include "app/views/investments/model/CompanyValueForm.h"

#include <array>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RecordGone.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace T = InvestmentTexts;

namespace {

// The bases' titles, as keys of the tables.
[[maybe_unused]] constexpr std::array basisKeys{textKey("Revenue, last 12 months"), textKey("Profit, last 12 months"),
                                                textKey("ARR (MRR × 12)"), textKey("MRR"), textKey("A fixed amount")};

// A multiple without decimals when whole, else with one.
int multipleDecimals(const Decimal& multiple) { return multiple.rounded(0, RoundingMode::plain) == multiple ? 0 : 1; }

// Used only for the label in `lines`. The switch has no default, and the empty text after it
// serves a value outside the enumerators.
const char* shortTitle(CompanyValuation::Basis basis) {
    switch (basis) {
    case CompanyValuation::Basis::revenueTTM: return textKey("Revenue (12 mo)");
    case CompanyValuation::Basis::profitTTM: return textKey("Profit (12 mo)");
    case CompanyValuation::Basis::arr: return textKey("ARR");
    case CompanyValuation::Basis::mrr: return textKey("MRR");
    case CompanyValuation::Basis::fixed: return textKey("Fixed amount");
    }
    return "";
}

} // namespace

CompanyValueForm CompanyValueForm::open(const std::optional<CompanyValuation>& rule, const Locale& locale) {
    CompanyValueForm form;
    // Every stored digit is shown, so a plain Save stores the rule unchanged.
    form.multiple = NumberInput::exact(rule ? rule->multiple : Decimal(3), locale, 0);
    if (!rule) return form;
    form.original = rule;
    form.basis = rule->basis;
    // A zero amount leaves the field empty rather than showing a 0 the user would have to delete.
    if (!rule->amount.isZero()) form.amount = NumberInput::exact(rule->amount, locale, 0);
    form.cashLessOwed = rule->cashLessOwed;
    form.includeInvestments = rule->includeInvestments;
    return form;
}

std::optional<CompanyValuation> CompanyValueForm::built(const Locale& locale) const {
    CompanyValuation rule;
    rule.basis = basis;
    rule.cashLessOwed = cashLessOwed;
    rule.includeInvestments = includeInvestments;
    // Only the field that belongs to the basis is parsed, so an unreadable multiple does not block
    // a fixed amount, nor the other way round. A fixed amount may be 0 but not negative, and its
    // multiple is set to 1.
    if (basis == CompanyValuation::Basis::fixed) {
        const std::optional<Decimal> typed = NumberInput::parse(amount, locale);
        if (!typed || typed->signum() < 0) return std::nullopt;
        rule.multiple = Decimal(1);
        rule.amount = *typed;
        return rule;
    }
    const std::optional<Decimal> typed = NumberInput::parse(multiple, locale);
    // Unlike a fixed amount, a multiple of 0 is refused. The typed amount is not carried over
    // here, so `rule.amount` keeps the value a new rule starts with.
    if (!typed || typed->signum() <= 0) return std::nullopt;
    rule.multiple = *typed;
    return rule;
}

std::optional<ValuationResult> CompanyValueForm::result(const Workspace& books, LocalDate today,
                                                        const Locale& locale) const {
    const std::optional<CompanyValuation> rule = built(locale);
    if (!rule) return std::nullopt;
    // `companyValue` is not handed the rule, so it has to be in the books it works on; the copy
    // keeps an unsaved rule out of the real ones. The copy is declared before `analytics` and
    // therefore outlives it.
    Workspace copy = books;
    copy.valuation = rule;
    const AnalyticsBooks analytics(copy);
    return companyValue(analytics, today);
}

std::vector<std::pair<QString, QString>> CompanyValueForm::lines(const ValuationResult& result,
                                                                 const CurrencyCode& reporting,
                                                                 const Locale& locale) const {
    std::vector<std::pair<QString, QString>> shown;
    // The rule gives the labels and `result` the amounts, so `result` must come from this form in
    // its present state or the two will not match.
    const std::optional<CompanyValuation> rule = built(locale);
    if (!rule) return shown;
    if (rule->basis == CompanyValuation::Basis::fixed) {
        shown.emplace_back(kelvo::tr("Fixed amount"), T::money(result.base, reporting));
    } else {
        shown.emplace_back(kelvo::tr("%@ × %@", kelvo::tr(shortTitle(rule->basis)),
                                     T::number(rule->multiple, multipleDecimals(rule->multiple))),
                           T::money(result.base, reporting));
    }
    if (rule->cashLessOwed) {
        shown.emplace_back(kelvo::tr("+ Cash"), T::money(result.cash, reporting));
        shown.emplace_back(kelvo::tr("− What the company owes"), T::money(result.owed, reporting));
    }
    // Decided by the amount, not by the switch: with investments included but worth nothing, there
    // is no line.
    if (!result.investments.isZero())
        shown.emplace_back(kelvo::tr("+ Investments at market"), T::money(result.investments, reporting));
    return shown;
}

QString CompanyValueForm::basisTitle(CompanyValuation::Basis basis) {
    return BidiText::firstStrong(kelvo::tr(valuationBasisTitle(basis)));
}

QString CompanyValueForm::chipText(const std::string& offered) {
    return BidiText::leftToRight(QString::fromStdString(offered) + QStringLiteral("\u00D7"));
}

bool CompanyValueForm::chipChosen(const std::string& offered, const Locale& locale) const {
    // Numbers are compared, not texts, as the typed one follows the locale and the chip's does
    // not: a typed "2,5" can match the chip "2.5" where the comma is the decimal sign.
    const std::optional<Decimal> typed = NumberInput::parse(multiple, locale);
    return typed && Decimal::parse(offered) == *typed;
}

void CompanyValueForm::save(Workspace& books, const CompanyValueForm& opened, const Locale& locale) const {
    const std::optional<CompanyValuation> made = built(locale);
    // An invalid form returns without an error, so a caller that needs to know has to ask `built`
    // first.
    if (!made) return;
    // Has to come before the next test, which would otherwise take a removed rule for one not yet
    // made and store it again.
    if (original && !books.valuation) throw RecordGone();
    const std::optional<CompanyValuation> before = opened.built(locale);
    // With no rule in the books, or an opened form that describes none, there is nothing to
    // compare with, so the whole rule is stored.
    if (!books.valuation || !before) {
        books.valuation = made;
        return;
    }
    CompanyValuation changed = *books.valuation;
    // If the form opened at 4 times MRR and the user made it 5 while the books' rule stopped
    // including investments, only the multiple is written and the investments stay out. Each part
    // of the rule needs its own call below; one left out would lose the user's change.
    const auto take = [&](auto CompanyValuation::*part) {
        if ((*made).*part != (*before).*part) changed.*part = (*made).*part;
    };
    take(&CompanyValuation::basis);
    take(&CompanyValuation::multiple);
    take(&CompanyValuation::amount);
    take(&CompanyValuation::cashLessOwed);
    take(&CompanyValuation::includeInvestments);
    books.valuation = changed;
}

} // namespace kelvo
