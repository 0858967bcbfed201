/*
 * Turns a screen and the focused ids into the route its page is built from. One switch sets the
 * fields a screen needs and leaves the others at their defaults. Screens that open on a record
 * share a helper that sets selection and identity together, so a new focus also means a new page.
 */
#include "app/store/PageRoute.h"

namespace kelvo {
namespace {

// A page that opens with `id` selected, known by `prefix` ("goals-") and the id in its standard
// upper-case form, or by the prefix alone.
void focusOn(PageRoute& route, std::string_view prefix, const std::optional<Uuid>& id) {
    route.selectedID = id;
    // Without an id the identity is the bare prefix, so clearing the focus changes it too: from
    // "goals-" plus an id to "goals-".
    route.identity = std::string(prefix);
    if (id) route.identity += id->toString();
}

} // namespace

PageRoute pageRoute(Screen screen, const PageFocus& focus) {
    PageRoute route;
    route.screen = screen;
    using S = Screen;
    switch (screen) {
    case S::overview:
    case S::generalLedger:
    case S::banking:
    case S::settings: break;
    case S::calendar: route.tab = "Month"; break;
    case S::analytics: route.preference = "analyticsRange"; break;
    case S::planner: route.tab = "Forecast"; break;
    case S::goals:
        focusOn(route, "goals-", focus.record);
        route.tab = "Active";
        break;
    case S::transactions: route.tab = "All"; break;
    case S::journal:
        route.tab = "Journals";
        // A fixed identity: no focused id reaches this route.
        route.identity = "journal";
        break;
    case S::invoices:
    case S::bills: {
        // Both screens read `focus.document`, so a focused record or recurring id leaves them
        // unchanged. The kind and the prefix are what tell their routes apart.
        const bool bills = screen == S::bills;
        route.documentKind = bills ? DocumentKind::bill : DocumentKind::invoice;
        focusOn(route, bills ? "bills-" : "invoices-", focus.document);
        route.tab = "Unpaid";
        break;
    }
    case S::recurring:
        focusOn(route, "recurring-", focus.recurring);
        route.tab = "Active";
        break;
    case S::investments:
        focusOn(route, "investments-", focus.record);
        route.tab = "Type";
        break;
    case S::contacts: focusOn(route, "contacts-", focus.record); break;
    case S::chartOfAccounts:
        focusOn(route, "accounts-", focus.record);
        route.tab = "All";
        route.preference = "chartStarterNoticeDismissed";
        break;
    case S::reconciliation: route.tab = "All"; break;
    case S::taxes:
        route.tab = "Summary";
        route.preference = "taxMatchNoticesSeen";
        break;
    case S::profitAndLoss: route.reportKind = ReportKind::profitAndLoss; break;
    case S::balanceSheet: route.reportKind = ReportKind::balanceSheet; break;
    case S::cashFlow: route.reportKind = ReportKind::cashFlow; break;
    case S::trialBalance: route.reportKind = ReportKind::trialBalance; break;
    // The aging screen starts on receivables; `reportScreen` leads here for payables as well.
    case S::aging: route.reportKind = ReportKind::receivablesAging; break;
    case S::investmentGains: route.reportKind = ReportKind::realizedGains; break;
    case S::agents: route.tab = "All"; break;
    }
    return route;
}

} // namespace kelvo
