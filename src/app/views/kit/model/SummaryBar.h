#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/TextMeasurer.h"
#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// The tone of a list figure or group: what colour its amount takes.
enum class ListTone { neutral, moneyIn, moneyOut, warning, net };
constexpr auto enumCases(ListTone) {
    return std::to_array<EnumCase<ListTone>>({{ListTone::neutral, "neutral"},
                                              {ListTone::moneyIn, "moneyIn"},
                                              {ListTone::moneyOut, "moneyOut"},
                                              {ListTone::warning, "warning"},
                                              {ListTone::net, "net"}});
}

/// The colour an amount of `tone` is shown in: zero is always the primary text colour; the
/// tone, not the sign, decides, except for a net amount (positive above zero, else negative).
[[nodiscard]] ColorRole toneColor(ListTone tone, const Decimal& amount);

namespace SummaryBarModel {
/// Translates an English key for display.
using Translate = std::function<std::string(std::string_view)>;
} // namespace SummaryBarModel

/// The label of a summary figure: an English key the bar shows through the translation tables
/// (what a string makes, the usual case), or a text already in the interface language that it
/// shows exactly as given (`asGiven`), such as a name the books' owner wrote. The two never
/// compare equal, so a caller's test tells which it handed over.
class SummaryLabel {
public:
    SummaryLabel() = default;
    /// The English key `key`.
    SummaryLabel(std::string key) : text_(std::move(key)) {}
    SummaryLabel(const char* key) : text_(key) {}
    /// `shown`, already in the interface language, shown as it is.
    [[nodiscard]] static SummaryLabel asGiven(std::string shown);

    [[nodiscard]] bool empty() const noexcept { return text_.empty(); }
    [[nodiscard]] bool isAsGiven() const noexcept { return asGiven_; }
    /// The key, or the text as given.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The label as the bar shows it: the key through `translate`, a text as given unchanged.
    [[nodiscard]] std::string shown(const SummaryBarModel::Translate& translate) const;

    friend bool operator==(const SummaryLabel&, const SummaryLabel&) = default;
    /// The text, marked when shown as given; for test failure messages.
    friend std::ostream& operator<<(std::ostream& out, const SummaryLabel& label);

private:
    std::string text_;
    bool asGiven_ = false;
};

/// One figure of a list's summary bar: a label and an amount or a text.
struct SummaryFigure {
    SummaryLabel label;                    ///< may be empty
    std::optional<std::string> shortLabel; ///< English key used when the bar runs short
    std::optional<Decimal> amount;
    std::optional<std::string> text; ///< shown instead of an amount, verbatim
    std::optional<std::string> prefix;
    ListTone tone = ListTone::neutral;
    std::optional<ColorRole> textColor;   ///< a text figure's colour; also picks the interface font
    std::optional<ColorRole> amountColor; ///< overrides every other colour rule

    /// A figure showing only `verdict` in `color`.
    [[nodiscard]] static SummaryFigure verdict(std::string verdict, ColorRole color);
};

/// What the summary bar decides, apart from drawing.
namespace SummaryBarModel {

/// One figure as shown: its texts, colour, font and hover help.
struct FigureView {
    std::optional<std::string> label; ///< translated; none for an empty label
    std::string prefix;
    std::string value;
    ColorRole valueColor = ColorRole::textPrimary;
    bool interfaceFont = false; ///< the value in the small interface font rather than the amount font
    std::string help;           ///< empty: no help
    friend bool operator==(const FigureView&, const FigureView&) = default;
};
[[nodiscard]] FigureView figureView(const SummaryFigure& figure, const CurrencyCode& currency, bool shortAmounts,
                                    bool shortLabels, const Translate& translate);

/// One arrangement of the figures: how many, which forms, how far apart.
struct Arrangement {
    std::size_t count = 0;
    bool shortAmounts = false;
    bool shortLabels = false;
    double spacing = 20;
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};
/// The arrangements tried, in order: full amounts only from a content width of 800 on, then
/// shorter forms and, unless `everyFigure`, fewer figures; with `everyFigure`, the shortest
/// forms closer together instead.
[[nodiscard]] std::vector<Arrangement> arrangements(double contentWidth, std::size_t figureCount,
                                                    bool everyFigure = false);

/// The ideal width of the figures in `arrangement`.
[[nodiscard]] double arrangementWidth(const std::vector<FigureView>& views, const Arrangement& arrangement,
                                      const TextMeasurer& measurer);

/// The views of the first arrangement whose width fits `available` (the last when none fits).
/// With `everyFigure` (figures that add up to what the bar checks, none to be left out) no
/// arrangement leaves a figure out: where even the shortest forms do not fit, the trailing
/// text gives its room (`trailingRoom`) to them and is not shown, then the badge (`badgeRoom`);
/// only figures too long for the row without either are left out, the badge with them.
struct Choice {
    Arrangement arrangement;
    std::vector<FigureView> views;
    bool showsTrailing = true;
    bool showsBadge = true;
};
[[nodiscard]] Choice choose(const std::vector<SummaryFigure>& figures, const CurrencyCode& currency,
                            double contentWidth, double available, const TextMeasurer& measurer,
                            const Translate& translate, bool everyFigure = false, double trailingRoom = 0,
                            double badgeRoom = 0);

} // namespace SummaryBarModel
} // namespace kelvo
