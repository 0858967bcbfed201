/*
 * Draws the transaction editor, the void sheet and the transactions screen into PNG files. Fixed
 * forms go through editorView and renderFitted, while driven stages open a Drive, click controls
 * by name and shoot the window, a popover or a sheet. shotGrown is the last step for forms shot
 * whole, as it fits the window to the content first. The views refer to their store, so a store is
 * declared before the Drive that shows it. An entry or account that is not found costs a shot, a
 * click or a selection and does not end the run.
 */
#include "app/snapshot/entry/EntryStates.h"

#include <QScrollArea>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/ledger/LedgerStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/entry/EntryEditorSheet.h"
#include "app/views/entry/VoidEntrySheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "core/books/EntryEditing.h"
#include "core/books/SimpleTransaction.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Matches the whole code and returns the first hit as a pointer into books.accounts, valid while
// that list is unchanged; null when there is none.
const Account* accountCoded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

std::filesystem::path png(const std::filesystem::path& folder, const std::string& name) { return folder / (name + ".png"); }

// Copies `opening` into the view and refers to the store. In the calls below an opening holds
// either an entry to edit or the kind of a new one, with today beside it, and the part that does
// not apply is left empty.
SnapshotView editorView(AppStore& store, EntryEditorSheet::Opening opening) {
    return [&store, opening](ViewContext& context) -> QWidget* {
        return new EntryEditorSheet(store, context, opening, {});
    };
}

// Clicks the option labelled `label` (its start, the code and name of an account) in the list
// `select` opened; nothing when it is not open or has no such option.
void pickOption(Drive& drive, ASelect* select, std::string_view label) {
    if (!select || !drive.popover()) return;
    auto* list = drive.popover()->findChild<OptionListView*>();
    if (!list) return;
    const std::vector<AnyOption>& options = select->props().options;
    // Walks the rows of the list, not the options: a row carries the index of its option, so the
    // two orders need not agree. The option gives the label to test and the row number gives the
    // place to click.
    for (std::size_t i = 0; i < list->rows().size(); ++i) {
        const AnyOption& option = options.at(list->rows()[i].option);
        // rfind from position 0 tests the start of the label, so "1200" finds an account whose
        // label begins with 1200. The first match wins, so `label` has to be long enough to tell
        // the options apart.
        if (option.label.rfind(label, 0) != 0) continue;
        // The row's rectangle is in the list's coordinates and the click wants the window's.
        const QPoint middle = list->mapTo(&drive.window(), list->rowRect(i).center());
        drive.click(middle.x(), middle.y());
        return;
    }
}

// The drive window grown to the editor's size after its clicks (a rate line or a line added makes
// the form taller than the window it opened in), then shot.
void shotGrown(Drive& drive, const std::filesystem::path& file) {
    // Settling comes before measuring, since the size hint can be out of date until the layout has
    // taken in the last click.
    drive.settle(2);
    QWidget* view = drive.host();
    // Grows in either direction and does not shrink: a 520 x 600 view with a hint of 500 x 660
    // becomes 520 x 660, and a hint of 500 x 560 leaves it as it is.
    const QSize wanted = view->sizeHint().expandedTo(view->size());
    if (wanted != view->size()) {
        // Window and view are both set, so that the view fills the new window from its top left
        // corner.
        drive.window().resize(wanted);
        view->setGeometry(QRect(QPoint(0, 0), wanted));
    }
    drive.shot(file);
}

// A form at its own size: drawn in a drive window that grows to the form once it is laid out,
// since texts that wrap learn their lines only then.
void renderFitted(const SnapshotView& view, const std::filesystem::path& file) {
    Drive drive(view);
    shotGrown(drive, file);
    drive.close();
}

// Clicks the first shown control named `name` (the first attachment's menu, the newest change's
// undo) after scrolling it into view in the scroll area that holds it: a detail panel can be
// taller than the window, as in a language of taller lines. Says so when there is none.
void clickFirst(Drive& drive, const char* name) {
    QWidget* control = nullptr;
    // Hidden widgets of the same name are passed over, since a click at their position would land
    // on something else.
    for (QWidget* widget : drive.window().findChildren<QWidget*>(QString::fromLatin1(name)))
        if (widget->isVisible()) {
            control = widget;
            break;
        }
    if (!control) {
        say("no control named " + std::string(name));
        return;
    }
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        // Goes up to the nearest scroll area and stops there. The margin of 24 keeps the control
        // clear of the top and bottom edges; a control outside a scroll area is clicked where it
        // stands.
        if (auto* scroll = qobject_cast<QScrollArea*>(parent)) {
            scroll->ensureWidgetVisible(control, 0, 24);
            drive.settle(2);
            break;
        }
    }
    // Worked out after the scrolling has settled, because the control's place in the window may
    // have moved.
    const QPoint middle = control->mapTo(&drive.window(), control->rect().center());
    drive.click(middle.x(), middle.y());
}

// Gives null when there is no such select, which pickOption takes as nothing to click.
ASelect* selectNamed(Drive& drive, const char* name) {
    return drive.window().findChild<ASelect*>(QString::fromLatin1(name));
}

} // namespace

// Draws the forms for new transactions, the forms on stored entries, a split draft made on the
// spot and two void sheets. `base` serves the new forms and the void sheets; a stored entry gets a
// store over the books it came from.
void renderTransactionsEditors(const std::filesystem::path& folder, const Workspace& books, const Workspace& open) {
    // The forms are drawn at their own size, never held to a window's height.
    const std::unique_ptr<AppStore> base = store(books);
    const LocalDate today = base->today();
    for (const TransactionKind kind : {TransactionKind::moneyOut, TransactionKind::moneyIn, TransactionKind::transfer,
                                       TransactionKind::journal}) {
        renderFitted(editorView(*base, {std::nullopt, today, kind, std::nullopt}),
                     png(folder, "form-new-" + std::string(enumName(kind))));
    }
    // The workspace is part of the row because JE-0109 is looked up in `open` and the other
    // entries in `books`.
    struct Row {
        const char* name;
        const Workspace* books;
        const char* number;
    };
    const std::vector<Row> rows{
        {"money-in", &books, "JE-0118"},      {"money-out", &books, "JE-0125"},
        {"split", &books, "JE-0126"},         {"transfer", &books, "JE-0085"},
        {"journal", &books, "JE-0124"},       {"journal-foreign", &books, "JE-0122"},
        {"draft-journal", &books, "JE-0123"}, {"draft-money-in-open-invoice", &books, "JE-0127"},
        {"reconciled", &open, "JE-0109"},
    };
    for (const Row& row : rows) {
        const JournalEntry* entry = entryNumbered(*row.books, row.number);
        if (!entry) {
            say(std::string("missing ") + row.name);
            continue;
        }
        // Built from the row's own workspace, so that the entry being edited exists in the books
        // of its editor.
        const std::unique_ptr<AppStore> shown = store(*row.books);
        renderFitted(editorView(*shown, {*entry, today, std::nullopt, std::nullopt}),
                     png(folder, std::string("form-edit-") + row.name));
    }

    // A draft in rupiah split over three categories, on a copy of the books with the rate of its day.
    Workspace copy = books;
    // The rate goes into the copy, so `books` stays as the caller passed it.
    copy.rates.set(ExchangeRate{CurrencyCode::idr(), LocalDate(2026, 12, 24), Decimal(16350)});
    const Account* wise = accountCoded(copy, "1020");
    const Account* payroll = accountCoded(copy, "6000");
    const Account* withholding = accountCoded(copy, "2150");
    const Account* software = accountCoded(copy, "6100");
    // The draft needs the four accounts; if one is missing, the shot is left out without a
    // message.
    if (wise && payroll && withholding && software) {
        // Money out of account 1020, split three ways: 52,000,000 + 8,000,000 + 4,000,000 =
        // 64,000,000 rupiah. The rate and the day repeat those set on the copy above, so they
        // belong together when either is changed.
        const SimpleTransaction form(TransactionKind::moneyOut, LocalDate(2026, 12, 24), "Payroll · Jakarta team · Dec 2026",
                                     std::nullopt, wise->id, CurrencyCode::idr(), Decimal(16350),
                                     {CategorySplit{payroll->id, Decimal(52'000'000)},
                                      CategorySplit{withholding->id, Decimal(8'000'000)},
                                      CategorySplit{software->id, Decimal(4'000'000)}});
        try {
            const std::vector<TaxCode> codes(copy.taxCodes.begin(), copy.taxCodes.end());
            // The number is the next one in the copy, but the draft itself is not saved there; it
            // goes straight to the editor as the entry to open.
            const JournalEntry draft = form.entry(Uuid::random(), nextEntryNumber(copy, form.date),
                                                  EntryStatus::draft, EntrySource::manual(), codes, copy.reporting);
            const std::unique_ptr<AppStore> shown = store(copy);
            renderFitted(editorView(*shown, {draft, today, std::nullopt, std::nullopt}),
                         png(folder, "form-draft-split-rupiah"));
        } catch (const std::exception&) {
            // Left out without a line, as the run says.
        }
    }

    // These are the money-in and money-out entries of the table above. A missing one is skipped
    // quietly here, since the loop over that table has already printed it.
    for (const auto& [number, name] : {std::pair{"JE-0118", "form-void"}, std::pair{"JE-0125", "form-void-money-out"}}) {
        const JournalEntry* entry = entryNumbered(books, number);
        if (!entry) continue;
        // Copied out so that the view holds the entry itself and not a pointer into the books.
        const JournalEntry shownEntry = *entry;
        AppStore* owner = base.get();
        renderFitted([owner, shownEntry](ViewContext&) -> QWidget* { return new VoidEntrySheet(*owner, shownEntry, {}); },
                     png(folder, name));
    }
}

// Draws a smaller set of forms over the stress books with one store throughout. Entries are found
// by memo rather than by number, and one that is not found drops its shots.
void renderTransactionsStressEditors(const std::filesystem::path& folder, const Workspace& books) {
    const std::unique_ptr<AppStore> shown = store(books);
    shown->setScreen(Screen::transactions);
    const LocalDate today = shown->today();
    const JournalEntry* split = entryWithMemo(books, "Pembayaran kolektif bulan November");
    const JournalEntry* foreign = entryWithMemo(books, "Kōgyō printing deposit");
    const JournalEntry* reclass = entryWithMemo(books, "Reclass");
    const auto editing = [&](const JournalEntry* entry, const char* name) {
        if (entry) renderFitted(editorView(*shown, {*entry, today, std::nullopt, std::nullopt}), png(folder, name));
    };
    editing(split, "form-edit-split-15");
    editing(foreign, "form-edit-foreign");
    renderFitted(editorView(*shown, {std::nullopt, today, TransactionKind::moneyOut, std::nullopt}),
                 png(folder, "form-new-money-out"));
    // The void sheet takes the same entry as the first edit form, so both shots are absent when
    // that memo is not found.
    if (split) {
        const JournalEntry voided = *split;
        AppStore* owner = shown.get();
        renderFitted([owner, voided](ViewContext&) -> QWidget* { return new VoidEntrySheet(*owner, voided, {}); },
                     png(folder, "form-void-long-memo"));
    }
    editing(reclass, "form-edit-journal");
}

// Clicks through the transactions screen and then the editor. `page` and `editor` open and close
// the window, and the steps passed to them do the clicking and shooting in between.
void renderTransactionsDriven(const std::filesystem::path& folder, const Workspace& books, const Workspace&) {
    const SnapshotSize window = windowSize();
    const QSizeF full(window.width, window.height);
    // A page window of the transactions screen with the entry `number` selected, the sidebar
    // shown and (when given) the month shown; a new store each, so no step carries over.
    const auto page = [&](const char* number, std::optional<LocalDate> month, const std::function<void(Drive&)>& steps) {
        const std::unique_ptr<AppStore> shown = store(books);
        if (shown->isSidebarCollapsed()) shown->toggleSidebar(false);
        shown->setScreen(Screen::transactions);
        // With an unknown number nothing is selected and the steps still run on the screen as it
        // is.
        if (const JournalEntry* entry = entryNumbered(books, number)) shown->setSelectedEntryID(entry->id);
        // Written in both cases, so a month that is not given empties the setting instead of
        // leaving the store's own start value.
        shown->editState<LedgerState>([&](LedgerState& state) { state.transactionsMonth = month; });
        // Opened once the store is set up, so the first layout already has the screen, the
        // selection and the month.
        Drive drive(rootView(*shown), full);
        steps(drive);
        drive.close();
    };
    const LocalDate november(2026, 11, 1);
    const LocalDate december(2026, 12, 1);
    for (const auto& [name, text] : {std::pair{"all-search-results", "stripe"}, std::pair{"all-search-none", "zzzz"}}) {
        // `name = name` makes plain copies of the loop's structured bindings, which a C++17 lambda
        // cannot capture directly.
        page("JE-0122", std::nullopt, [&, name = name, text = text](Drive& drive) {
            typeInto(drive, "transactionsSearch", QString::fromLatin1(text));
            // Gives the list time to follow the typing; a shot taken at once could still show the
            // earlier rows.
            drive.settle(8);
            drive.shot(png(folder, name));
        });
    }
    page("JE-0122", std::nullopt, [&](Drive& drive) {
        drive.click("transactionsPeriod");
        drive.shotPopover(png(folder, "popover-period"));
        // This quarter: the sixth of the period menu's presets.
        if (PopoverSurface* popover = drive.popover()) {
            const QList<PeriodMenuRow*> rows = popover->findChildren<PeriodMenuRow*>();
            // Index 5 is the sixth row, so six rows are needed. With fewer the click is left out
            // and the next shot shows the period unchanged.
            if (rows.size() > 5) {
                const QPoint middle = rows[5]->mapTo(&drive.window(), rows[5]->rect().center());
                drive.click(middle.x(), middle.y());
            }
        }
        drive.shot(png(folder, "all-period-this-quarter"));
    });
    page("JE-0122", std::nullopt, [&](Drive& drive) {
        drive.click("transactionsAccount");
        // Shot before the choice is made, while the list is open. pickOption needs it open as
        // well, so the click on the control has to come first.
        drive.shotPopover(png(folder, "popover-account"));
        pickOption(drive, selectNamed(drive, "transactionsAccount"), "1200");
        drive.shot(png(folder, "all-account-filter"));
    });
    page("JE-0118", december, [&](Drive& drive) {
        // clickFirst rather than drive.click, since the control can lie below the visible part of
        // the detail panel.
        clickFirst(drive, "attachmentMenu");
        drive.shotPopover(png(folder, "popover-attachment-menu"));
    });
    page("JE-0123", december, [&](Drive& drive) {
        drive.click("footerDeleteDraft");
        // The same alert is shot as a sheet and then with the whole window around it. No step
        // answers it, so the draft is not deleted.
        drive.shotSheet(png(folder, "alert-delete-draft"));
        drive.shot(png(folder, "all-alert-delete-draft"));
    });
    page("JE-0115", november, [&](Drive& drive) {
        // The alert is shot and left unanswered here too, so the change is not undone.
        clickFirst(drive, "historyUndo");
        drive.shotSheet(png(folder, "alert-undo-change"));
    });

    // The editor windows share one store, which no step changes; their sheets fit their forms.
    const std::unique_ptr<AppStore> editors = store(books);
    const LocalDate today = editors->today();
    const auto editor = [&](TransactionKind kind, const std::function<void(Drive&)>& steps) {
        // Opens a blank form of `kind` for this stage, so choices made in one stage are gone in
        // the next.
        Drive drive(editorView(*editors, {std::nullopt, today, kind, std::nullopt}));
        steps(drive);
        drive.close();
    };
    // Pairs a file name with the control that opens the popover; the four controls are clicked on
    // a money-out form.
    for (const auto& [name, control] : {std::pair{"popover-bank", "bankPicker"}, std::pair{"popover-category", "categoryPicker"},
                                        std::pair{"popover-date", "datePicker"}, std::pair{"popover-contact", "contactPicker"}}) {
        editor(TransactionKind::moneyOut, [&, name = name, control = control](Drive& drive) {
            drive.click(control);
            drive.shotPopover(png(folder, name));
        });
    }
    editor(TransactionKind::moneyOut, [&](Drive& drive) {
        drive.click("includesTax");
        shotGrown(drive, png(folder, "form-state-includes-tax"));
    });
    editor(TransactionKind::moneyOut, [&](Drive& drive) {
        drive.click("splitButton");
        shotGrown(drive, png(folder, "form-state-split"));
    });
    editor(TransactionKind::moneyOut, [&](Drive& drive) {
        // The steps build on each other in one form: account 1020 is chosen first, then the
        // currency. The currency list is shot before IDR is picked from it, and the last shot
        // shows the form with both choices made.
        drive.click("bankPicker");
        pickOption(drive, selectNamed(drive, "bankPicker"), "1020");
        drive.click("currencyMenu");
        drive.shotPopover(png(folder, "popover-currency"));
        pickOption(drive, selectNamed(drive, "currencyMenu"), "IDR");
        shotGrown(drive, png(folder, "form-state-foreign-currency"));
    });
    editor(TransactionKind::transfer, [&](Drive& drive) {
        // The same order for a transfer: open the list, shoot it, pick from it, then shoot the
        // form with the choice in place.
        drive.click("toPicker");
        drive.shotPopover(png(folder, "popover-transfer-to"));
        pickOption(drive, selectNamed(drive, "toPicker"), "1020");
        shotGrown(drive, png(folder, "form-state-transfer-to-wise"));
    });
    editor(TransactionKind::journal, [&](Drive& drive) {
        // The control's name ends in the index of its journal line, 0 being the first.
        drive.click("lineAccount0");
        drive.shotPopover(png(folder, "popover-journal-account"));
    });
    editor(TransactionKind::journal, [&](Drive& drive) {
        drive.click("lineCurrency0");
        drive.shotPopover(png(folder, "popover-journal-currency"));
    });
    editor(TransactionKind::journal, [&](Drive& drive) {
        drive.click("addLine");
        shotGrown(drive, png(folder, "form-state-journal-add-line"));
    });
}

} // namespace kelvo::Snapshot
