#pragma once

// The books with every record of their lists and the lists' coding. New code includes
// "core/books/WorkspaceCore.h" and the headers of the records it reads instead.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceError.h"
#include "core/dates/LocalDate.h"
#include "core/json/RecordListCoding.h"
#include "core/json/UuidMapCoding.h"
#include "core/money/CurrencyCode.h"
#include "core/money/ExchangeRates.h"
#include "core/records/Account.h"
#include "core/records/AgentProposal.h"
#include "core/records/AgentSettings.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Budget.h"
#include "core/records/BusinessDocument.h"
#include "core/records/BusinessProfile.h"
#include "core/records/ChangeSet.h"
#include "core/records/CompanyValuation.h"
#include "core/records/Contact.h"
#include "core/records/ControlAccounts.h"
#include "core/records/ForecastSettings.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentSettings.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/records/NumberingSettings.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "core/records/Setup.h"
#include "core/records/StatementMapping.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"
#include "core/records/TaxSettings.h"
#include "core/records/TradeMapping.h"
