#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/samples/SampleLog.h"
#include "core/samples/SampleRecords.h"
#include "core/samples/SeededRandom.h"

namespace kelvo {

/// The stress books while they are built: their accounts, tax codes and contacts as made
/// (the books hold the same records, same ids), the books themselves and the random source.
/// Lives for one build; the steps run once each, in the order `SampleData::stress` gives.
/// Reports refusals to the log it is given, which must outlive it.
struct StressBuilder {
    Account mandiri, wise, reserve, receivable, equipment, accumDepreciation, payable, salesTax, withholding, card,
        commonStock, retained;
    Account services, templates, prints, workshops, hosting, contractors, payroll, software, utilities, marketing,
        travel, legal, depreciation, insurance, training, supplies, telecom, meals, repairs, licences, donations,
        bankFees, exchange;
    Workspace w;
    TaxCode vat, exempt, pph;
    SeededRandom random;
    std::vector<Contact> customers;
    std::vector<Contact> vendors;
    Contact lone;
    Contact nobody;
    Contact longestCustomer;

    /// The set-up: accounts, tax codes, contacts, rates and the books; no entry, no draw.
    explicit StressBuilder(SampleLog& log);

    /// The 35 accounts of the set-up in code order, `mandiri` first and `exchange` last.
    [[nodiscard]] std::vector<Account> all() const;

    // The building steps, in the order they run.
    void opening();
    void treasury();
    void documents();
    void months();
    void bulk(int year, int month);
    void oneOffEntries();
    void planning();
    void finish();

    /// `amount` of `currency` in whole rupiah at the books' rate of `date` (1 without one).
    [[nodiscard]] Decimal idr(const Decimal& amount, const CurrencyCode& currency, LocalDate date) const;
    /// The books' rate of `currency` on `date`: 1 for rupiah or when the books have none.
    [[nodiscard]] Decimal rateOn(const CurrencyCode& currency, LocalDate date) const;
    /// Pays the document `documentID` on `date`: `amount`, or without one what is still open.
    void pay(const Uuid& documentID, LocalDate date, const std::optional<Decimal>& amount = std::nullopt);
    /// Pays on `date` what the return of the tax `account` for the period from `start` owes.
    void payTax(const Account& account, LocalDate start, LocalDate date);
    /// The date, moved back to the Friday before when it falls on a weekend.
    [[nodiscard]] static LocalDate day(int year, int month, int day);

    /// Runs `edit` on a copy of the books and keeps the copy when it succeeds; a refusal is
    /// reported (the current stage, `action` and the error's sentence) and the books stay.
    template <typename Edit>
    bool attempt(std::string_view action, Edit&& edit) {
        return attemptOn(w, log_, stage_, action, std::forward<Edit>(edit));
    }

    /// A draft document to `contact` with the builder's defaults: due after the contact's
    /// terms (30 days without), the books' rate of the issue date; bills carry no tax codes.
    [[nodiscard]] BusinessDocument newDocument(DocumentKind kind, const Contact& contact, LocalDate issued,
                                               const CurrencyCode& currency, std::vector<DocumentLine> lines) const;
    /// Numbers `document` in its series, saves it and, when `issuing`, issues it; its id.
    Uuid place(BusinessDocument document, bool issuing);
    /// The credit note against the first issued invoice of the fifth customer.
    void creditNote();

    /// The ids of the rupiah lines of `mandiri` in posted entries dated `from` to `to`.
    [[nodiscard]] std::set<Uuid> bankLines(LocalDate from, LocalDate to) const;

    /// Records `entry` in the books, reporting a refusal under `action`.
    bool recordEntry(JournalEntry entry, std::string_view action);

private:
    SampleLog& log_;
    std::string_view stage_ = "set-up";

    friend struct StressStage;
};

/// Names the step the builder reports refusals under while it is alive.
struct StressStage {
    StressStage(StressBuilder& builder, std::string_view stage) : builder_(builder) { builder.stage_ = stage; }
    ~StressStage() { builder_.stage_ = "set-up"; }
    StressStage(const StressStage&) = delete;
    StressStage& operator=(const StressStage&) = delete;

private:
    StressBuilder& builder_;
};

} // namespace kelvo
