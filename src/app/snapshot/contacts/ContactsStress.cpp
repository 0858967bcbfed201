/*
 * Draws the contacts page and its forms over the stress books and prints how long the page shots
 * take. renderContactsStress picks out a few contacts by the start of their names, prints a line
 * for each contact in the books, then reuses contactsPage, contactsStore and the view builders of
 * the contacts states for its shots. A contact that is not found stays an empty optional, which
 * later steps pass on or skip. A narrow run ends after four page shots, before the driven stage
 * and the forms.
 */
#include <cstdio>
#include <functional>

#include <QLineEdit>

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/ContactSummaries.h"
#include "core/books/WorkspaceCore.h"
#include "core/reports/CustomerStatement.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The number of characters of `text` as the user sees them (grapheme clusters), and its first
// `count` of them.
std::pair<std::int32_t, std::string> charactersOf(const std::string& text, std::int32_t count) {
    // ICU strings are UTF-16, so the offsets below, the cut included, count UTF-16 units and not
    // bytes.
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without a cluster iterator the count falls back to code points and the text comes back
    // uncut.
    if (U_FAILURE(status) || !clusters) return {unicode.countChar32(), text};
    // The iterator refers to this string rather than owning it, so `unicode` has to stay alive and
    // unchanged through the loop.
    clusters->setText(unicode);
    std::int32_t length = 0;
    // Starts at the end, so a text shorter than `count` is kept whole. `count` has to be 1 or
    // more: 0 is not met in the loop and would keep the whole text too.
    std::int32_t cut = unicode.length();
    // A step goes to the end of the next cluster. An e followed by a combining acute accent is two
    // code points but one step, so "Cafe" plus that accent gives length 4. Empty text is DONE at
    // once and gives 0. The loop goes on past the cut because the full length is wanted as well.
    for (std::int32_t at = clusters->next(); at != icu::BreakIterator::DONE; at = clusters->next()) {
        ++length;
        if (length == count) cut = at;
    }
    std::string head;
    unicode.tempSubString(0, cut).toUTF8String(head);
    return {length, head};
}

// The separator is written before an item that is not the first: one code gives ["JPY"], none
// gives [].
std::string listOf(const std::vector<CurrencyCode>& codes) {
    std::string text = "[";
    for (std::size_t i = 0; i < codes.size(); ++i) text += (i ? ", \"" : "\"") + codes[i].rawValue() + "\"";
    return text + "]";
}

} // namespace

void renderContactsStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace books = SampleData::stress();
    printStressSummary(books);
    // Returns a copy of the first contact whose name starts with `begins`, matching case and
    // accents exactly. A miss is printed and the run goes on without that contact.
    const auto find = [&](std::string_view begins) -> std::optional<Contact> {
        for (const Contact& contact : books.contacts)
            if (contact.name.starts_with(begins)) return contact;
        say("no contact beginning " + std::string(begins));
        return std::nullopt;
    };
    // The awkward contacts of the stress books, by the beginning of their names.
    const std::optional<Contact> longName = find(SampleData::stressLongCustomer);
    const std::optional<Contact> singleRow = find("Studio Satu");
    const std::optional<Contact> noActivity = find("Kontak Baru");
    const std::optional<Contact> yen = find("Tōkai Kōgei");
    const std::optional<Contact> yenVendor = find("Ginza Print");
    const std::optional<Contact> longVendor = find("Kantor Hukum");
    const std::optional<Contact> archived = find("Café Senja");

    // A fixed day, so the overdue counts in the log do not depend on when the run is made.
    const LocalDate today(2026, 12, 31);
    const AnalyticsBooks indexed(books);
    // The qualifier is needed: inside its own initializer the name `summaries` already means this
    // variable, which hides the function.
    const std::unordered_map<Uuid, ContactSummary> summaries = kelvo::summaries(indexed, today);
    for (const Contact& contact : books.contacts) {
        const auto found = summaries.find(contact.id);
        // A contact without an entry in the map prints a default summary instead of being left
        // out.
        const ContactSummary summary = found == summaries.end() ? ContactSummary{} : found->second;
        // The length counts the whole name while the head stops at 34 characters, so a longer name
        // shows its real length beside a readable start.
        const auto [length, head] = charactersOf(contact.name, 34);
        // Receivable and payable are added, not set off against each other: 300 and 200 print as
        // open 500.
        say(std::to_string(length) + " chars · " + head + " [" + std::string(enumName(contact.kind)) +
            (contact.isArchived ? ", archived" : "") + "] open " + (summary.receivable + summary.payable).toString() +
            " overdue " + std::to_string(summary.overdueCount) + " · statement " +
            listOf(statementCurrencies(books, contact.id)));
    }

    // Turns a contact found above into the id that the store and the editors take; none stays
    // none.
    const auto id = [](const std::optional<Contact>& contact) {
        return contact ? std::optional<Uuid>(contact->id) : std::nullopt;
    };
    const auto page = [&](const std::string& name, const std::optional<Contact>& selected, const Workspace& shown,
                          bool chat = false, bool folded = false) {
        // The clock starts before contactsPage builds its store, so the seconds cover setup and
        // drawing together.
        const Clock::time_point shot = Clock::now();
        contactsPage(shown, id(selected), folder / (prefix + name + ".png"), chat, folded);
        say("  " + name + ": " + secondsSince(shot) + " s");
    };
    page("all", std::nullopt, books);
    page("all-selected-long-name", longName, books);
    page("all-selected-single-row", singleRow, books);
    if (narrow) {
        page("chat-folded", longName, books, true, true);
        return;
    }
    page("all-selected-no-activity", noActivity, books);
    page("all-selected-yen", yen, books);
    page("all-selected-yen-vendor", yenVendor, books);
    page("all-selected-archived", archived, books);
    page("all-chat-selected", longName, books, true);
    page("empty-books", std::nullopt, booksWithoutContacts("Studio Satu"));

    // The driven stage.
    const auto driven = [&](const std::string& file, const std::optional<Contact>& selected,
                            const std::function<void(Drive&)>& steps) {
        const std::unique_ptr<AppStore> shown = contactsStore(books, id(selected));
        Drive drive(rootView(*shown), windowPoints());
        steps(drive);
        drive.shot(folder / (file + ".png"));
        drive.close();
    };
    const auto tab = [](Drive& drive, const char* title) {
        // A missing control, or one of another type, makes the cast null and skips the click; the
        // shot is then taken of the page as it opened.
        if (auto* tabs = qobject_cast<Tabs*>(ChartDrive::control(drive, "contactsTabs")))
            ChartDrive::click(drive, tabs->tab(QString::fromUtf8(title)));
    };
    const auto search = [](Drive& drive, const QString& text) {
        if (auto* field = qobject_cast<SearchField*>(ChartDrive::control(drive, "contactsSearch"))) {
            // type is given no target, so the click comes first to put the keyboard focus in the
            // editor.
            ChartDrive::click(drive, field->editor(), std::nullopt, true);
            ChartDrive::type(drive, text);
        }
    };
    for (const auto& [name, title] : {std::pair<const char*, const char*>{"customers", "Customers"},
                                      {"vendors", "Vendors"},
                                      {"archived", "Archived"}})
        driven(std::string("tab-") + name, std::nullopt, [&, title](Drive& drive) { tab(drive, title); });
    // Begins with a contact selected before the search narrows the list, unlike the next two
    // stages, which begin with no selection.
    driven("search-selected-outside-list", longName, [&](Drive& drive) { search(drive, QStringLiteral("ginza")); });
    driven("search-no-match", std::nullopt, [&](Drive& drive) { search(drive, QStringLiteral("zzz")); });
    driven("filter-open-balance", std::nullopt, [](Drive& drive) {
        if (QWidget* chip = ChartDrive::control(drive, "contactsOpenBalance")) ChartDrive::click(drive, chip);
    });

    // The forms.
    const std::unique_ptr<AppStore> forms = contactsStore(books, std::nullopt);
    const auto form = [&](const std::string& name, const SnapshotView& view) {
        render(view, std::nullopt, folder / ("form-" + name + ".png"));
    };
    form("edit-long-name", contactEditor(*forms, longName));
    form("edit-single-row", contactEditor(*forms, singleRow));
    form("edit-yen-vendor", contactEditor(*forms, yenVendor));
    form("new", contactEditor(*forms, std::nullopt));
    const PeriodChoice quarter = PeriodChoice::ofPreset(DatePreset::thisQuarter);
    // The table holds pointers to the optionals, which avoids copying the contacts. `*contact` is
    // therefore the optional being tested, and `(*contact)->id` reaches the contact itself.
    for (const auto& [name, contact] : {std::pair<const char*, const std::optional<Contact>*>{"statement-long-name", &longName},
                                        {"statement-yen", &yen},
                                        {"statement-single-row", &singleRow}})
        if (*contact) form(name, statementSheet(*forms, (*contact)->id, quarter));
    for (const auto& [name, contact] : {std::pair<const char*, const std::optional<Contact>*>{"long-name", &longName},
                                        {"yen", &yen}})
        if (*contact) statementPage(*forms, (*contact)->id, folder / (std::string("form-export-pdf-") + name + ".png"));
    // No test here, unlike the statements: `id` passes a missing contact on as an empty optional.
    for (const auto& [name, kind, contact] :
         {std::tuple<const char*, DocumentKind, const std::optional<Contact>*>{"new-invoice-from-long-name",
                                                                               DocumentKind::invoice, &longName},
          {"new-bill-from-single-row", DocumentKind::bill, &singleRow},
          {"new-bill-from-long-vendor", DocumentKind::bill, &longVendor}})
        editorShot(*forms, kind, std::nullopt, id(*contact), folder / (std::string("form-") + name + ".png"));
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
