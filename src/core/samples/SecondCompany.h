#pragma once

#include <string_view>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/records/TaxCode.h"
#include "core/samples/SampleLog.h"

namespace kelvo {

/// The 22 accounts of the second sample company, made with fresh ids. The builders refer to
/// accounts through these fields, never by searching the chart.
struct SecondCompanyAccounts {
    Account mercury, wise, receivable, prepaid, equipment, accumDepreciation, payable, salesTaxPayable,
        customerDeposits, withholdingPayable, amex, commonStock, retained, sales, hosting, payroll, software, rent,
        marketing, depreciation, bankFees, fxGain;

    SecondCompanyAccounts();

    /// The accounts in chart order (withholding payable before customer deposits).
    [[nodiscard]] std::vector<Account> all() const;
};

/// The builders of the second company's books, "Rovovidav Studio": a US-dollar studio one
/// month old in its books (opening balances on 2026-09-30, activity of October 2026). Every
/// date, amount and text is fixed; only record ids differ from build to build. The builders
/// never fail: what the books refuse is reported to the log (under the stage that asked) and
/// building goes on. The log must outlive the call.
class SecondCompany {
public:
    SecondCompany() = delete;

    /// The plain books.
    [[nodiscard]] static Workspace books(SampleLog& log);
    /// The plain books extended backwards by five months of trading, May to September 2026.
    [[nodiscard]] static Workspace withHistory(SampleLog& log);
    /// The plain books with a treasury of eight investments.
    [[nodiscard]] static Workspace withInvestments(SampleLog& log);
    /// The books with investments plus a second brand, a quote, an instalment invoice, a
    /// repeating electricity bill, an investments goal and a valuation rule.
    [[nodiscard]] static Workspace demo(SampleLog& log);

    /// The logo as standard Base64 text of a 256 by 256 RGBA PNG.
    [[nodiscard]] static std::string_view logoBase64();
    /// The logo's PNG bytes, decoded once.
    [[nodiscard]] static const BinaryData& logo();

    // The steps of the plain books, run in this order by `books`.
    static void addDocuments(Workspace& w, const SecondCompanyAccounts& a, const TaxCode& exempt,
                             const Contact& halcyon);
    static void addPlans(Workspace& w, const SecondCompanyAccounts& a);
    static void finishBooks(Workspace& w, const SecondCompanyAccounts& a);
    static void addHistory(Workspace& w, const SecondCompanyAccounts& a);
};

} // namespace kelvo
