// The contacts screens on books of 100,000 posted entries and 5,000 issued invoices and bills
// over 500 contacts (a tenth of the entries naming a contact): the contacts' summaries worked out
// for a new state of the books (once per edit), a keystroke in the page's search and a change of
// tab (the list from the kept summaries), the contact panel's activity, since date and usual
// account for a contact with 10 documents, a customer statement of a quarter with its page, the
// tax code editor's count of the lines using a code, and the whole page built as a widget.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/contacts/ContactsView.h"
#include "app/views/contacts/model/ContactPanelModel.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/contacts/model/StatementModel.h"
#include "app/views/contacts/model/TaxCodeForm.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/reports/CustomerStatement.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
constexpr int documentCount = 5'000;
constexpr int contactCount = 500;
const LocalDate today(2026, 3, 20);

const Workspace& large() {
    static const Workspace made = [] {
        // Nothing below names the clock. It is held for as long as the books are being built, and
        // stands at the same day as `today`.
        const FixedClock clock(795'700'800.0); // 2026-03-20
        Workspace books = emptyBooks("Large", CurrencyCode::usd());
        const Account bank = bench::named(books, "Bank account");
        const Account sales = bench::named(books, "Sales");
        const Account software = bench::named(books, "Software");
        for (int c = 0; c < contactCount; ++c) {
            // Vendor is tested first, so a number divisible by both 3 and 7, such as 21, is a
            // vendor. The 500 contacts come to 167 vendors, 48 of both kinds and 285 customers.
            const auto kind = c % 3 == 0 ? Contact::Kind::vendor : c % 7 == 0 ? Contact::Kind::both : Contact::Kind::customer;
            Contact contact(Uuid::random(), "Contact " + std::to_string(c), kind, "c" + std::to_string(c) + "@example.com");
            contact.phone = "+1 555 " + std::to_string(1000 + c);
            books.contacts.append(contact);
        }
        for (int i = 0; i < entryCount; ++i) {
            JournalEntry entry =
                bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales);
            // Only multiples of ten get here, so the contacts named are 0, 10, 20 and so on to
            // 490: fifty contacts with 200 entries each. The others are known to the books through
            // their documents alone.
            if (i % 10 == 0) entry.contactID = books.contacts[static_cast<std::size_t>(i % contactCount)].id;
            books.entries.append(entry);
        }
        for (int i = 0; i < documentCount; ++i) {
            const Contact& contact = books.contacts[static_cast<std::size_t>(i % contactCount)];
            BusinessDocument document;
            document.id = Uuid::random();
            // A contact of both kinds gets invoices, as a customer does. With ten documents for
            // each contact that makes 1,670 bills and 3,330 invoices.
            document.kind = contact.kind == Contact::Kind::vendor ? DocumentKind::bill : DocumentKind::invoice;
            document.contactID = contact.id;
            // Issue dates run from 1 June 2025 to 17 March 2026, so every document is issued
            // before `today`, while due dates reach past it and leave some overdue and some not.
            document.issueDate = LocalDate(2025, 6, 1).addingDays(i % 290);
            document.dueDate = document.issueDate.addingDays(30);
            document.currency = CurrencyCode::usd();
            document.rate = Decimal(1);
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Work " + std::to_string(i);
            line.quantity = Decimal(1);
            line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(100 + i % 977), 0);
            line.accountID = document.kind == DocumentKind::bill ? software.id : sales.id;
            document.lines.push_back(line);
            // The order matters: issue and recordPayment find the document in the books by its id,
            // so it has to be saved first and issued before it is paid.
            saveDocument(books, document);
            issue(books, document.id);
            // Every third document is paid ten days after its issue, 1,667 in all. The single line
            // has quantity 1 and no tax code, so its unit price is the full amount.
            if (i % 3 == 0)
                (void)recordPayment(books, document.id, document.issueDate.addingDays(10), line.unitPrice, Decimal(1),
                                    bank.id);
        }
        return books;
    }();
    return made;
}

// Contact 1 is a customer with ten invoices and no sales entries naming it directly, since 1 is
// not a multiple of ten. Its invoices are numbers 1, 501, 1,001 up to 4,501, of which 501, 2,001
// and 3,501 are paid.
const Contact& busy() { return large().contacts[1]; }

// Builds the index anew on each call, so the benchmark of new books times the index and the
// summaries together. The page benchmarks call it once, before their loop.
ContactSummaries summariesOf(const Workspace& books) {
    const AnalyticsBooks indexed(books);
    return summaries(indexed, today);
}

void BM_SummariesForNewBooks(benchmark::State& state) {
    const Workspace& books = large();
    for (auto _ : state) benchmark::DoNotOptimize(summariesOf(books).size());
}
BENCHMARK(BM_SummariesForNewBooks)->Unit(benchmark::kMillisecond);

void BM_PageSearchKeystroke(benchmark::State& state) {
    const Workspace& books = large();
    const ContactSummaries summaries = summariesOf(books);
    ContactsFilters filters;
    int turn = 0;
    for (auto _ : state) {
        // Alternates a wide search and a narrower one, so the figure averages the two. Apart from
        // case, 111 names begin with the first text (1, 10 to 19, 100 to 199) and 11 with the
        // second (12, 120 to 129).
        filters.query = turn++ % 2 == 0 ? "contact 1" : "contact 12";
        benchmark::DoNotOptimize(ContactsPage::build(books, summaries, filters).visible.size());
    }
}
BENCHMARK(BM_PageSearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PageTab(benchmark::State& state) {
    const Workspace& books = large();
    const ContactSummaries summaries = summariesOf(books);
    ContactsFilters filters;
    int turn = 0;
    for (auto _ : state) {
        // Switches on every iteration, so each build follows one for the other tab. The summaries
        // stay the same throughout.
        filters.tab = turn++ % 2 == 0 ? "All" : "Vendors";
        benchmark::DoNotOptimize(ContactsPage::build(books, summaries, filters).visible.size());
    }
}
BENCHMARK(BM_PageTab)->Unit(benchmark::kMicrosecond);

void BM_PanelActivity(benchmark::State& state) {
    const Workspace& books = large();
    // Gives no cash effect for any entry, which keeps the cost of working one out away from the
    // panel's figures.
    const ContactPanelModel::CashEffect none = [](const JournalEntry&) { return std::optional<Decimal>(); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(ContactPanelModel::activity(books, busy(), none, false).size());
        benchmark::DoNotOptimize(ContactPanelModel::since(books, busy()));
        benchmark::DoNotOptimize(ContactPanelModel::usualAccount(books, busy()));
    }
}
BENCHMARK(BM_PanelActivity)->Unit(benchmark::kMillisecond);

void BM_StatementAndPage(benchmark::State& state) {
    const Workspace& books = large();
    for (auto _ : state) {
        // In this quarter the contact has invoices of 22 July (624) and 10 September (170), and
        // the payment on 2 July of its 22 June invoice (670). Its invoice of 2 June (101) stays
        // unpaid from before. The statement is dereferenced below, so the contact chosen has to be
        // one that gets a statement.
        const std::optional<CustomerStatement> statement =
            customerStatement(books, busy().id, std::nullopt, LocalDate(2025, 7, 1), LocalDate(2025, 9, 30));
        benchmark::DoNotOptimize(StatementPage::of(books, *statement).rows.size());
    }
}
BENCHMARK(BM_StatementAndPage)->Unit(benchmark::kMillisecond);

void BM_TaxCodeUsage(benchmark::State& state) {
    const Workspace& books = large();
    // A new id that no line carries, so the figure is the cost of looking through the books
    // without a match.
    const Uuid code = Uuid::random();
    for (auto _ : state) benchmark::DoNotOptimize(TaxCodeTexts::usage(books, code));
}
BENCHMARK(BM_TaxCodeUsage)->Unit(benchmark::kMillisecond);

void BM_PageWidget(benchmark::State& state) {
    Theme::setSnapshot(true);
    // Declared before the store, which is given a pointer to it through the options, so it is
    // destroyed after the store.
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-contacts-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(large(), std::nullopt, std::move(options));
    store.setScreen(Screen::contacts);
    ViewContext context;
    QWidget window;
    window.resize(1200, 900);
    window.show();
    for (auto _ : state) {
        auto* page = new ContactsView(store, context, busy().id, &window);
        page->setGeometry(window.rect());
        page->show();
        QApplication::processEvents();
        // The window owns the page as its parent and would keep every one until the benchmark
        // ends. Deleting it here holds the window to one page at a time, and puts tearing it down
        // into the measured time.
        delete page;
    }
}
BENCHMARK(BM_PageWidget)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which is when Qt picks its platform.
    // Offscreen lets the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need the application object, so it is made before any benchmark runs. It also takes
    // Qt's own arguments out of argv before the benchmark library reads its flags.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
