#pragma once

#include "app/views/reports/model/ReportPage.h"
#include "core/base/Uuid.h"

namespace kelvo {

class AppStore;

/// Where a click on a report leads: another screen, set up through the store's navigation
/// state. Neither changes the books. Each shows the new screen last, as that deletes the report's
/// page the click came from.
namespace ReportNavigation {

/// Opens a business document on its list screen; nothing for an unknown id.
void openDocument(AppStore& store, const Uuid& id);
/// Opens the general ledger of an account over a column's dates: from the column's start, or
/// the start of the fiscal year holding its end.
void openLedger(AppStore& store, const Uuid& accountID, const ReportColumn& column);

} // namespace ReportNavigation

} // namespace kelvo
