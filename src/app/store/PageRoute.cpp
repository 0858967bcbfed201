#include "app/store/PageRoute.h"

namespace kelvo {
namespace {

// "goals-" and the id in its standard upper-case form, or the prefix alone.
std::string identityOf(std::string_view prefix, const std::optional<Uuid>& id) {
    std::string identity(prefix);
    if (id) identity += id->toString();
    return identity;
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
        route.selectedID = focus.record;
        route.tab = "Active";
        route.identity = identityOf("goals-", focus.record);
        break;
    case S::transactions: route.tab = "All"; break;
    case S::journal:
        route.tab = "Journals";
        route.identity = "journal";
        break;
    case S::invoices:
    case S::bills: {
        const bool bills = screen == S::bills;
        route.documentKind = bills ? DocumentKind::bill : DocumentKind::invoice;
        route.selectedID = focus.document;
        route.tab = "Unpaid";
        route.identity = identityOf(bills ? "bills-" : "invoices-", focus.document);
        break;
    }
    case S::recurring:
        route.selectedID = focus.recurring;
        route.tab = "Active";
        route.identity = identityOf("recurring-", focus.recurring);
        break;
    case S::investments:
        route.selectedID = focus.record;
        route.tab = "Type";
        route.identity = identityOf("investments-", focus.record);
        break;
    case S::contacts:
        route.selectedID = focus.record;
        route.identity = identityOf("contacts-", focus.record);
        break;
    case S::chartOfAccounts:
        route.selectedID = focus.record;
        route.tab = "All";
        route.preference = "chartStarterNoticeDismissed";
        route.identity = identityOf("accounts-", focus.record);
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
    case S::aging: route.reportKind = ReportKind::receivablesAging; break;
    case S::investmentGains: route.reportKind = ReportKind::realizedGains; break;
    case S::agents: route.tab = "All"; break;
    }
    return route;
}

} // namespace kelvo
