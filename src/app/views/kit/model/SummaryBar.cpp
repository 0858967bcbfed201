/*
 * Turns summary figures into display texts and colours, and picks how many of them, and in which
 * forms, fit a given width. The choice runs through a list of arrangements from roomiest to
 * tightest: for each one the figures are built into views, the views are measured, and the first
 * width that fits wins. Nothing is kept between calls; translation and text measuring are handed
 * in by the caller.
 */
#include "app/views/kit/model/SummaryBar.h"

#include <algorithm>
#include <ostream>

#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"

namespace kelvo {

ColorRole toneColor(ListTone tone, const Decimal& amount) {
    // Tested before the tone, so a zero warning or net amount is primary too, and the net case
    // below has only positive or negative left to tell apart.
    if (amount.isZero()) return ColorRole::textPrimary;
    switch (tone) {
    case ListTone::neutral: return ColorRole::textPrimary;
    case ListTone::moneyIn: return ColorRole::positive;
    case ListTone::moneyOut: return ColorRole::negative;
    case ListTone::warning: return ColorRole::warning;
    case ListTone::net: return amount.signum() > 0 ? ColorRole::positive : ColorRole::negative;
    }
    return ColorRole::textPrimary;
}

// The constructor takes its string for a key, so the flag set afterwards is what keeps this text
// from being translated.
SummaryLabel SummaryLabel::asGiven(std::string shown) {
    SummaryLabel label(std::move(shown));
    label.asGiven_ = true;
    return label;
}

std::string SummaryLabel::shown(const SummaryBarModel::Translate& translate) const {
    return asGiven_ ? text_ : translate(text_);
}

std::ostream& operator<<(std::ostream& out, const SummaryLabel& label) {
    return out << (label.asGiven_ ? "as given: " : "key: ") << label.text_;
}

// The amount stays empty so that figureView shows the text, and the set textColor also gives it
// the interface font.
SummaryFigure SummaryFigure::verdict(std::string verdict, ColorRole color) {
    SummaryFigure figure;
    figure.text = std::move(verdict);
    figure.textColor = color;
    return figure;
}

namespace SummaryBarModel {

FigureView figureView(const SummaryFigure& figure, const CurrencyCode& currency, bool shortAmounts, bool shortLabels,
                      const Translate& translate) {
    FigureView view;
    const bool net = figure.tone == ListTone::net;
    // An empty label leaves view.label unset, so arrangementWidth adds neither a label nor the gap
    // after it. A figure without a short label keeps its full one even when short labels are asked
    // for.
    if (!figure.label.empty())
        view.label = shortLabels && figure.shortLabel ? translate(*figure.shortLabel) : figure.label.shown(translate);
    // An amount wins over a text when both are set.
    if (figure.amount)
        view.value = shortAmounts ? Format::compact(*figure.amount, currency, net)
                                  : Format::money(*figure.amount, currency, net);
    else
        view.value = figure.text.value_or("");
    if (!shortAmounts) view.prefix = figure.prefix.value_or("");
    // An explicit amountColor comes first, then a text figure's own colour; the tone counts only
    // for amounts.
    if (figure.amountColor)
        view.valueColor = *figure.amountColor;
    else if (!figure.amount)
        view.valueColor = figure.textColor.value_or(ColorRole::textPrimary);
    else
        view.valueColor = toneColor(figure.tone, *figure.amount);
    view.interfaceFont = figure.textColor.has_value();
    // The help gives back what the short forms drop, including an amount's prefix.
    if (shortAmounts || shortLabels) {
        const std::string full = figure.amount
                                     ? FigureText::piece(QString::fromStdString(figure.prefix.value_or("") +
                                                                                Format::money(*figure.amount, currency, net)))
                                           .toStdString()
                                     : figure.text.value_or("");
        view.help = figure.label.shown(translate) + " " + full;
    }
    return view;
}

// The list is never empty, so choose has a last arrangement to fall back on. Four figures at width
// 900 give counts 4, 4, 4, 3, 2, 1, or 4, 4, 4, 4 with everyFigure.
std::vector<Arrangement> arrangements(double contentWidth, std::size_t figureCount, bool everyFigure) {
    std::vector<Arrangement> all;
    if (contentWidth >= 800) all.push_back({figureCount, false, false, 24});
    all.push_back({figureCount, true, false, 20});
    all.push_back({figureCount, true, true, 20});
    // Figures none of which may go stand closer together before the trailing text or the badge
    // gives way (the Portuguese chart's four short figures beside its check).
    if (everyFigure) {
        all.push_back({figureCount, true, true, 14});
        return all;
    }
    // Without the test, 0 - 1 would wrap to a huge count, and choose indexes the figures by it.
    all.push_back({figureCount > 0 ? figureCount - 1 : 0, true, true, 20});
    all.push_back({std::min<std::size_t>(figureCount, 2), true, true, 20});
    all.push_back({std::min<std::size_t>(figureCount, 1), true, true, 20});
    return all;
}

// Two views with labels 40 wide and values 50 wide, 20 apart, take 96 + 20 + 96 = 212.
double arrangementWidth(const std::vector<FigureView>& views, const Arrangement& arrangement,
                        const TextMeasurer& measurer) {
    double width = 0;
    const std::size_t count = std::min(arrangement.count, views.size());
    for (std::size_t i = 0; i < count; ++i) {
        const FigureView& view = views[i];
        if (i > 0) width += arrangement.spacing;
        if (view.label) width += measurer.width(*view.label, 12) + 6;
        const std::string value = view.prefix + view.value;
        width += view.interfaceFont ? measurer.width(value, 12) : measurer.amountWidth(value, 13);
    }
    return width;
}

// With available 300, trailingRoom 80 and badgeRoom 30, everyFigure tries widths of 300, 380 and
// 410, then 410 again with fewer figures allowed.
Choice choose(const std::vector<SummaryFigure>& figures, const CurrencyCode& currency, double contentWidth,
              double available, const TextMeasurer& measurer, const Translate& translate, bool everyFigure,
              double trailingRoom, double badgeRoom) {
    Choice choice;
    // Writes each attempt into choice, so when none fits the last and tightest one remains there.
    const auto fits = [&](double room, const std::vector<Arrangement>& tried) {
        for (const Arrangement& arrangement : tried) {
            choice.arrangement = arrangement;
            choice.views.clear();
            for (std::size_t i = 0; i < arrangement.count; ++i)
                choice.views.push_back(
                    figureView(figures[i], currency, arrangement.shortAmounts, arrangement.shortLabels, translate));
            if (arrangementWidth(choice.views, arrangement, measurer) <= room) return true;
        }
        return false;
    };
    if (fits(available, arrangements(contentWidth, figures.size(), everyFigure)) || !everyFigure) return choice;
    // Every figure stays: the trailing text makes way for them, then the badge.
    const std::vector<Arrangement> whole = arrangements(contentWidth, figures.size(), true);
    // With no trailing room there is nothing to hide, and the flag stays true.
    choice.showsTrailing = trailingRoom <= 0;
    if (fits(available + trailingRoom, whole)) return choice;
    choice.showsBadge = false;
    if (fits(available + trailingRoom + badgeRoom, whole)) return choice;
    // Figures too long for the row even alone (twenty-digit books in the least window) are left
    // out from the last, as in any bar, rather than drawn past its end; the badge, which checks
    // them all, stays out with them.
    (void)fits(available + trailingRoom + badgeRoom, arrangements(contentWidth, figures.size(), false));
    return choice;
}

} // namespace SummaryBarModel
} // namespace kelvo
