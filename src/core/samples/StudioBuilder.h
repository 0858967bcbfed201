#pragma once

#include <array>
#include <optional>

#include "core/books/Workspace.h"

namespace kelvo {

/// The 26 accounts of the demo books, made with fresh ids, in chart order.
struct StudioAccounts {
    Account mercury, wise, receivable, equipment, accumDepreciation, payable, salesTax, withholding, amex,
        commonStock, retained, services, templates, prints, workshops, hosting, contractors, payroll, software,
        utilities, marketing, travel, legal, depreciation, bankFees, exchange;

    StudioAccounts();

    /// The accounts in field order, which is the chart's order.
    [[nodiscard]] std::vector<Account> all() const;
};

/// The demo books ("Kelvo Studio") while they are built: the books and the records later
/// stages refer to by field. This holds the skeleton the stages start from: the books with
/// their fixed id, chart, tax codes, rates, settings and sixteen contacts, and the records
/// kept out of the books until the story needs them (three recurring items, the contact
/// "Lumen Analytics" and the brand "Kelvo Labs").
struct StudioBuilder {
    StudioAccounts a;
    Workspace w;
    TaxCode sales, exempt, wht;
    Contact acme, halcyon, juniper, harbor, kestrel, orbit, brightline, northgate, lumen, bluebird, jakarta,
        contractors, aws, figma, apple, pge, cooley;
    RecurringItem stripeItem, usPayroll, jakartaPayroll;
    Uuid acmeItemID;
    std::optional<Uuid> kestrelCampaign, northgateDeck, orbitInvoice;
    Brand labs;

    StudioBuilder();

    /// The first day of each month from January 2025 to December 2026.
    [[nodiscard]] static const std::array<LocalDate, 24>& monthStarts();
    /// Rupiah per dollar from each of those days.
    [[nodiscard]] static const std::array<Decimal, 24>& idrRates();
};

} // namespace kelvo
