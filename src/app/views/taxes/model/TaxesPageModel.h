#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/store/state/TaxesState.h"
#include "app/views/kit/model/SummaryBar.h"
#include "core/base/TextKey.h"
#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/IncomeTaxReserve.h"
#include "core/tax/TaxActionGroups.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// What the Taxes page derives from the books and today on every change, and the rules of its
/// frame: the header, the summary bar, the export pick, where a panel goes and the room the
/// page asks for. Pure, apart from the formats' state the texts are written in.
namespace TaxesPageModel {

/// The tab values, which are also their English titles.
inline constexpr std::string_view summaryTab = textKey("Summary");
inline constexpr std::string_view historyTab = textKey("History");
inline constexpr std::string_view codesTab = textKey("Tax codes");
inline constexpr std::array<std::string_view, 3> tabs{summaryTab, historyTab, codesTab};
/// The selection key of the income tax reserve.
inline constexpr std::string_view reserveKey = "income-tax-reserve";

/// The width of a panel beside the list, the least width of the list beside it, and what the
/// page asks of the window with a panel open.
inline constexpr double panelWidth = 400;
inline constexpr double minListWidth = 560;
inline constexpr double wantsWithPanel = 960;

/// The tab a state's tab text shows: "Tax codes", "History", or else "Summary".
[[nodiscard]] std::string_view shownTab(std::string_view tab) noexcept;
/// `state` on `tab`: every change of tab closes the open panel.
[[nodiscard]] TaxesState withTab(TaxesState state, std::string tab);

/// The figures of the page on one day, computed once per state of the books: the returns (as
/// `taxReturns` orders them), the current fiscal year's start and income tax reserve, the
/// summary figures, the cash on hand, and whether the books have a tax code.
struct Figures {
    std::vector<TaxReturn> returns;
    LocalDate fiscalStart;
    IncomeTaxReserve reserve;
    TaxSummaryFigures summary;
    Decimal cash;
    bool hasCodes = false;

    /// At least one return or one tax code.
    [[nodiscard]] bool hasReturns() const { return !returns.empty() || hasCodes; }
};
/// One walk of the posted lines for the returns, one for the reserve and the cash.
[[nodiscard]] Figures figures(const Workspace& books, LocalDate today);

/// The return whose id is `id`; null when none is.
[[nodiscard]] const TaxReturn* findReturn(const std::vector<TaxReturn>& returns, std::string_view id);

/// The summary bar: "To pay", "Overdue" (with its count), "Next due" and "Set aside", and the
/// trailing text ("No returns yet", the share of cash to set aside, or nothing).
struct SummaryBar {
    std::vector<SummaryFigure> figures;
    QString trailing;
};
[[nodiscard]] SummaryBar summaryBar(const Figures& figures, LocalDate today);

/// The header's button: "New tax code" on the Tax codes tab, else the export button, which is
/// compact below 900 and disabled (faded, with a note) while there is no return.
struct Header {
    bool showsTitle = true;
    bool newCode = false;
    bool exportEnabled = false;
    bool exportCompact = false;
    QString exportHelp;
};
[[nodiscard]] Header header(const Figures& figures, std::string_view tab, double width);

/// The return "Export for accountant" opens: the selected one, else the first open return
/// whose period ended before today, else the first open return, else the first; null when
/// there is no return.
[[nodiscard]] const TaxReturn* exportReturn(const std::vector<TaxReturn>& returns,
                                            const std::optional<std::string>& selected, LocalDate today);
/// The text identity of the export target of a return: "tax-", the tax account's id and the
/// period start.
[[nodiscard]] std::string exportTargetID(const TaxReturn& taxReturn);

/// A panel stands in place of the list: something is selected, the tab is not Tax codes, and
/// the list beside a 400-wide panel would be narrower than 560.
[[nodiscard]] bool panelReplacesList(const TaxesState& state, double width);
/// The width the list has: the page's, less the panel's while one stands beside it.
[[nodiscard]] double listWidth(const TaxesState& state, double width);
/// The room the page asks of the window: 560 at least, 960 wanted while a panel is open.
[[nodiscard]] PageRoom room(bool selected);

/// The date through which the window may offer to close the books after something was settled
/// through `day`: none when `day` is after today or the books are already closed through it.
[[nodiscard]] std::optional<LocalDate> closeOffer(const std::optional<LocalDate>& closedThrough, LocalDate day,
                                                  LocalDate today);

} // namespace TaxesPageModel
} // namespace kelvo
