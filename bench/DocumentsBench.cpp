// The documents engine on large books: 100,000 journal entries and 5,000 documents (a tenth in
// euros, a tenth with a twelve-term plan billed each term), against books a tenth that size.
// Issuing and paying invoices one after another must cost the same per invoice in both
// (found by id, numbered and posted through indexes, never by a walk of the journal); billing
// a year of terms and listing the control accounts are one walk over the documents each; the
// whole books' unpaid lists cost what they list, over books with most invoices paid.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "BenchBooks.h"

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/ControlChecks.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentLists.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/PaymentPreview.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/TermBilling.h"
#include "core/platform/Clock.h"

namespace {

using namespace kelvo;

using bench::named;

BusinessDocument invoice(const Workspace& books, LocalDate date, int i, bool foreign, bool plan) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = DocumentKind::invoice;
    document.issueDate = date;
    document.dueDate = date.addingDays(30);
    document.currency = foreign ? CurrencyCode::eur() : CurrencyCode::usd();
    document.rate = foreign ? Decimal::fromParts(false, 9, -1) : Decimal(1);
    DocumentLine line;
    line.id = Uuid::random();
    line.description = "Work";
    line.quantity = Decimal(1);
    line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(1200 + i % 977), 0);
    line.accountID = named(books, "Sales").id;
    document.lines.push_back(line);
    if (plan) {
        PaymentPlan terms{PlanBilling::eachTerm, {}};
        const Decimal share = line.unitPrice / Decimal(12);
        Decimal left = line.unitPrice;
        for (int k = 0; k < 12; ++k) {
            const Decimal amount = k == 11 ? left : share.rounded(2, RoundingMode::down);
            left -= amount;
            terms.terms.push_back(PaymentTerm{Uuid::random(), date.addingMonths(k), amount});
        }
        document.plan = terms;
    }
    return document;
}

/// Books of `entries` sales and `entries / 20` issued documents, built once per size.
const Workspace& books(int entries) {
    static std::map<int, Workspace> made;
    if (auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(788'011'200.0); // 2025-12-21
    std::mt19937 random(7);
    Workspace result = emptyBooks("Bench", CurrencyCode::usd());
    const Account bank = named(result, "Bank account");
    const Account sales = named(result, "Sales");
    for (int i = 0; i < entries; ++i) {
        result.entries.append(
            bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
    }
    const int documents = entries / 20;
    for (int i = 0; i < documents; ++i) {
        const BusinessDocument draft =
            invoice(result, LocalDate(2025, 1, 1).addingDays(i % 365), i, i % 10 == 3, i % 10 == 7);
        saveDocument(result, draft);
        issue(result, draft.id);
    }
    return made.emplace(entries, std::move(result)).first->second;
}

void BM_IssueAndPay(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const FixedClock clock(788'011'200.0);
    const Uuid bank = named(base, "Bank account").id;
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base;
        std::vector<BusinessDocument> drafts;
        for (int i = 0; i < state.range(1); ++i)
            drafts.push_back(invoice(copy, LocalDate(2026, 1, 5), i, i % 10 == 3, false));
        state.ResumeTiming();
        for (const BusinessDocument& draft : drafts) {
            saveDocument(copy, draft);
            issue(copy, draft.id);
            (void)recordPayment(copy, draft.id, LocalDate(2026, 1, 20), draft.lines[0].unitPrice,
                                Decimal::fromParts(false, 85, -2), bank);
        }
        benchmark::DoNotOptimize(copy.entries.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
// Books of 10,000 and 100,000 entries, 500 and 2,000 invoices issued and paid: the difference
// between the two counts is the cost of 1,500 operations without the one pass each run makes
// over the copied books.
BENCHMARK(BM_IssueAndPay)
    ->Args({10'000, 500})
    ->Args({10'000, 2'000})
    ->Args({100'000, 500})
    ->Args({100'000, 2'000})
    ->Unit(benchmark::kMillisecond);

void BM_BillDueTermsOverAYear(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const FixedClock clock(788'011'200.0);
    for (auto _ : state) {
        Workspace copy = base;
        benchmark::DoNotOptimize(billDueTerms(copy, LocalDate(2026, 12, 31)).billed.size());
    }
}
BENCHMARK(BM_BillDueTermsOverAYear)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The books of `entries` with nine in ten of their invoices paid in full on their due date (a
/// plan's terms billed as the payment needs them), as books a few years old are: a tenth of the
/// documents stays open.
const Workspace& paidBooks(int entries) {
    static std::map<int, Workspace> made;
    if (auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(788'011'200.0);
    Workspace result = books(entries);
    const Uuid bank = named(result, "Bank account").id;
    const std::vector<BusinessDocument> documents = result.documents.toVector();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const BusinessDocument& document = documents[i];
        if (i % 10 == 0) continue;
        (void)recordPayment(result, document.id, document.dueDate, leftToPay(document, taxCodesOf(result)),
                            document.rate, bank);
    }
    return made.emplace(entries, std::move(result)).first->second;
}

// The whole books' unpaid lists, answered from the open documents their index keeps.
void BM_UnpaidDocuments(benchmark::State& state) {
    const Workspace& base = paidBooks(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(unpaidDocuments(base, LocalDate(2025, 6, 1), 7).open().size());
    }
}
BENCHMARK(BM_UnpaidDocuments)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The same lists of a list of documents given (a screen's filtered ones): one walk over them.
void BM_UnpaidDocumentsOfAList(benchmark::State& state) {
    const Workspace& base = paidBooks(static_cast<int>(state.range(0)));
    const std::vector<BusinessDocument> documents = base.documents.toVector();
    for (auto _ : state) {
        benchmark::DoNotOptimize(unpaidDocuments(base, documents, LocalDate(2025, 6, 1), 7).open().size());
    }
}
BENCHMARK(BM_UnpaidDocumentsOfAList)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ControlAccountsForInvoices(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(controlAccounts(base, DocumentKind::invoice).size());
}
BENCHMARK(BM_ControlAccountsForInvoices)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// MARK: One edit or question on a fresh state of the books
//
// The window app edits a copy of the books and keeps the copy: each row below works on a state
// the books have not been asked about before, as the next keystroke or click finds it. Each
// must cost the same at 10,000 and 100,000 entries.

/// The books of `entries` with one more draft invoice, saved on a copy.
struct BooksWithDraft {
    Workspace books;
    BusinessDocument draft;
};

const BooksWithDraft& booksWithDraft(int entries) {
    static std::map<int, BooksWithDraft> made;
    if (auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(788'011'200.0);
    BooksWithDraft result{books(entries), {}};
    result.draft = invoice(result.books, LocalDate(2026, 1, 5), 1, false, false);
    saveDocument(result.books, result.draft);
    return made.emplace(entries, std::move(result)).first->second;
}

void BM_IssueOneInvoiceOnACopy(benchmark::State& state) {
    const BooksWithDraft& base = booksWithDraft(static_cast<int>(state.range(0)));
    const FixedClock clock(788'011'200.0);
    for (auto _ : state) {
        Workspace copy = base.books;
        issue(copy, base.draft.id);
        benchmark::DoNotOptimize(copy.entries.size());
    }
}
BENCHMARK(BM_IssueOneInvoiceOnACopy)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The unpaid lists of the paid books' state after issuing, the books before having been asked
// once: the open documents follow the edit instead of being found again.
void BM_UnpaidDocumentsAfterIssuingOnACopy(benchmark::State& state) {
    static std::map<int, BooksWithDraft> made;
    const int entries = static_cast<int>(state.range(0));
    const FixedClock clock(788'011'200.0);
    if (!made.contains(entries)) {
        BooksWithDraft paid{paidBooks(entries), {}};
        paid.draft = invoice(paid.books, LocalDate(2026, 1, 5), 1, false, false);
        saveDocument(paid.books, paid.draft);
        made.emplace(entries, std::move(paid));
    }
    const BooksWithDraft& base = made.at(entries);
    benchmark::DoNotOptimize(unpaidDocuments(base.books, LocalDate(2025, 6, 1), 7).open().size());
    for (auto _ : state) {
        Workspace copy = base.books;
        issue(copy, base.draft.id);
        benchmark::DoNotOptimize(unpaidDocuments(copy, LocalDate(2025, 6, 1), 7).open().size());
    }
}
BENCHMARK(BM_UnpaidDocumentsAfterIssuingOnACopy)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The same with the lists' rows shared rather than copied: the issued invoice's rows placed
// among the kept ones.
void BM_SharedUnpaidDocumentsAfterIssuingOnACopy(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const FixedClock clock(788'011'200.0);
    BooksWithDraft base{paidBooks(entries), {}};
    base.draft = invoice(base.books, LocalDate(2026, 1, 5), 1, false, false);
    saveDocument(base.books, base.draft);
    benchmark::DoNotOptimize(sharedUnpaidDocuments(base.books, LocalDate(2025, 6, 1), 7).later.size());
    for (auto _ : state) {
        Workspace copy = base.books;
        issue(copy, base.draft.id);
        benchmark::DoNotOptimize(sharedUnpaidDocuments(copy, LocalDate(2025, 6, 1), 7).later.size());
    }
}
BENCHMARK(BM_SharedUnpaidDocumentsAfterIssuingOnACopy)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_NewCreditNoteAndIssueIt(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const FixedClock clock(788'011'200.0);
    const Uuid credited = base.documents[base.documents.size() / 2].id;
    // The books the next click finds were asked for a credit note number when the last one was
    // made; the highest number then follows every edit instead of being found again.
    benchmark::DoNotOptimize(nextCreditNumber(base, DocumentKind::invoice, LocalDate(2026, 1, 5)));
    for (auto _ : state) {
        Workspace copy = base;
        const BusinessDocument note = newCreditNote(copy, credited, LocalDate(2026, 1, 5));
        saveDocument(copy, note);
        issue(copy, note.id);
        benchmark::DoNotOptimize(copy.entries.size());
    }
}
BENCHMARK(BM_NewCreditNoteAndIssueIt)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_PaymentPreviewForeignDocument(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    const FixedClock clock(788'011'200.0);
    // The fourth document of every ten is in euros.
    const BusinessDocument& foreign = base.documents[base.documents.size() / 2 + 3];
    const Decimal amount = foreign.lines[0].unitPrice / Decimal(2);
    int keystroke = 0;
    for (auto _ : state) {
        // Each keystroke previews on a copy of the same books: the trial payment's new state.
        const Decimal rate = Decimal::fromParts(false, static_cast<unsigned>(80 + keystroke++ % 20), -2);
        benchmark::DoNotOptimize(
            paymentPreview(base, foreign.id, LocalDate(2026, 1, 20), amount, rate, std::nullopt, false));
    }
}
BENCHMARK(BM_PaymentPreviewForeignDocument)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_NextDocumentNumberOnANewState(benchmark::State& state) {
    const BooksWithDraft& base = booksWithDraft(static_cast<int>(state.range(0)));
    const FixedClock clock(788'011'200.0);
    for (auto _ : state) {
        state.PauseTiming();
        Workspace copy = base.books;
        issue(copy, base.draft.id);
        state.ResumeTiming();
        benchmark::DoNotOptimize(nextDocumentNumber(copy, DocumentKind::invoice, std::nullopt, LocalDate(2026, 1, 5)));
    }
}
BENCHMARK(BM_NextDocumentNumberOnANewState)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_NumberInUse(benchmark::State& state) {
    const Workspace& base = books(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A number no invoice carries: the question cannot stop early.
        benchmark::DoNotOptimize(numberInUse(base, "INV-9999-X", DocumentKind::invoice, std::nullopt));
    }
}
BENCHMARK(BM_NumberInUse)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
