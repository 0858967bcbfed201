/*
 * Backs the form for valuation per investment type and for the cost method. Choices are made on a
 * copy of the settings, and save then carries the differences from the opened copy into the books.
 * The example texts compare both cost methods on a holding from the books.
 */
#include "app/views/investments/model/InvestmentSettingsForm.h"

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/EnumCases.h"
#include "core/investments/CostMethodExample.h"
#include "core/investments/HoldingFacts.h"

namespace kelvo::InvestmentSettingsForm {

namespace T = InvestmentTexts;

InvestmentValuation shown(const InvestmentSettings& settings, InvestmentType type) { return valuationOf(settings, type); }

void choose(InvestmentSettings& settings, InvestmentType type, InvestmentValuation valuation) {
    // The key is the enum's name as text, so renaming a type would detach the choices stored under
    // the old name.
    settings.valuation[std::string(enumName(type))] = valuation;
}

void save(Workspace& books, const InvestmentSettings& opened, const InvestmentSettings& edited) {
    InvestmentSettings& now = books.investmentSettings;
    for (const auto& [type, valuation] : edited.valuation) {
        const auto before = opened.valuation.find(type);
        // Only entries that differ from the opened copy are written, so a setting changed in the
        // books while the form was open survives unless the user changed the same one.
        if (before == opened.valuation.end() || before->second != valuation) now.valuation[type] = valuation;
    }
    if (edited.costMethod != opened.costMethod) now.costMethod = edited.costMethod;
}

std::optional<CostExampleTexts> example(const Workspace& books, LocalDate today) {
    const std::optional<CostMethodExample> found = costMethodExample(books, today);
    if (!found) return std::nullopt;
    const CurrencyCode& hc = found->holding.currency;
    const CurrencyCode& rep = books.reporting;
    QStringList lots;
    for (std::size_t i = 0; i < found->lots.size(); ++i) {
        const CostMethodExample::Lot& lot = found->lots[i];
        // Only the first lot carries the word bought; later lots follow after "then" in the
        // shorter form.
        lots << (i == 0 ? kelvo::tr("%@ bought at %@", T::exactNumber(lot.quantity), T::money(lot.price, hc))
                        : kelvo::trc("%@ at %@", "price", T::exactNumber(lot.quantity), T::money(lot.price, hc)));
    }
    CostExampleTexts texts;
    texts.header = kelvo::tr("Example: %@, %@; sell %@", T::sentenceName(found->holding.name),
                             lots.join(QStringLiteral(" ") + kelvo::tr("then") + QStringLiteral(" ")),
                             T::exactNumber(found->sell));
    // The sign test keeps a zero sale from dividing by zero. A cost of 100 for 3 units gives 33.33
    // in a currency with two decimals.
    const Decimal each = found->sell.signum() > 0
                             ? (found->average.cost / found->sell).rounded(rep.minorUnits(), RoundingMode::plain)
                             : Decimal(0);
    texts.averageTitle = kelvo::tr("Average · cost %@ each", T::money(each, rep));
    const auto figures = [&rep](const CostMethodExample::Result& result) {
        return T::money(result.cost, rep) + BidiText::separator() + kelvo::tr("gain %@", T::money(result.gain, rep, true));
    };
    texts.averageFigures = figures(found->average);
    texts.fifoFigures = figures(found->fifo);
    return texts;
}

} // namespace kelvo::InvestmentSettingsForm
