/*
 * Maps a report kind to its screen; the way back is not one to one, since two kinds share the
 * aging screen.
 */
#include "app/store/ReportScreens.h"

namespace kelvo {

Screen reportScreen(ReportKind kind) noexcept {
    switch (kind) {
    case ReportKind::profitAndLoss: return Screen::profitAndLoss;
    case ReportKind::balanceSheet: return Screen::balanceSheet;
    case ReportKind::cashFlow: return Screen::cashFlow;
    case ReportKind::trialBalance: return Screen::trialBalance;
    case ReportKind::receivablesAging:
    case ReportKind::payablesAging: return Screen::aging;
    case ReportKind::realizedGains: return Screen::investmentGains;
    }
    // Reached only by a value outside the cases above.
    return Screen::profitAndLoss;
}

} // namespace kelvo
