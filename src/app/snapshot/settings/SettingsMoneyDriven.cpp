#include "app/snapshot/settings/SettingsMoneyDriven.h"

#include <QApplication>
#include <QLineEdit>
#include <QSizeF>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/settings/model/CurrencyPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/records/ImportRule.h"

namespace kelvo::Snapshot {

namespace {

using InvestmentsShots::clickControl;
using InvestmentsShots::control;

std::string optionalDay(const std::optional<LocalDate>& day) {
    return day ? "Optional(" + day->toString() + ")" : "nil";
}

// One settings window over its own store of a copy of the books, open on one section; the
// store lives as long as the window, which is taken off when this goes.
struct Page {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;

    Page(const Workspace& books, SettingsSection section, std::optional<WorkspaceFile> file, int settleTurns) {
        store = Snapshot::store(books, std::move(file));
        if (store->isSidebarCollapsed()) store->toggleSidebar(false);
        store->openSettings(section);
        store->setChatOpen(false);
        store->setSelectedEntryID(std::nullopt);
        const SnapshotSize size = windowSize();
        drive = std::make_unique<Drive>(rootView(*store), QSizeF(size.width, size.height));
        drive->settle(settleTurns);
    }
    ~Page() { drive->close(); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
};

// The steps of the stage over one set of books, writing into one folder.
class Stage {
public:
    Stage(const std::filesystem::path& folder, const Workspace& books, bool stress)
        : folder_(folder), books_(books), openTurns_(stress ? 30 : 8) {}

    void run() {
        language();
        currencies();
        fiscal();
        numbering();
        bankImport();
        backup();
    }

private:
    [[nodiscard]] std::unique_ptr<Page> page(SettingsSection section, const Workspace* books = nullptr,
                                             std::optional<WorkspaceFile> file = std::nullopt) const {
        return std::make_unique<Page>(books ? *books : books_, section, std::move(file), openTurns_);
    }

    [[nodiscard]] std::filesystem::path file(const std::string& shot) const { return folder_ / (shot + ".png"); }

    // Clicks the `index`th visible control `name`; false, with a line, when there is none.
    static bool press(Page& page, const char* name, int index = 0, bool textField = false) {
        QWidget* target = control(*page.drive, QString::fromLatin1(name), index);
        if (!target) {
            say("no control named " + std::string(name));
            return false;
        }
        clickControl(*page.drive, target, textField);
        return true;
    }

    // Clicks the field `name` and types `text` where the click left the caret, in the field's
    // own editor: the one the click focused, else (an off-screen window is never active, so
    // it may hold no focus) the editor the field is made of. A control that has no editor,
    // or whose editor is switched off or read-only, takes nothing, as it would from a person.
    static void type(Page& page, const char* name, const QString& text, int index = 0) {
        QWidget* field = control(*page.drive, QString::fromLatin1(name), index);
        if (!field) {
            say("no control named " + std::string(name));
            return;
        }
        clickControl(*page.drive, field, true);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || (editor != field && !field->isAncestorOf(editor))) editor = qobject_cast<QLineEdit*>(field);
        if (!editor) editor = field->findChild<QLineEdit*>();
        if (editor && editor->isEnabled() && !editor->isReadOnly()) editor->insert(text);
        page.drive->settle(8);
    }

    // Clicks row `index` of the option list in the open popover; nothing when none is open.
    static void pickRow(Page& page, std::size_t index) {
        PopoverSurface* surface = page.drive->popover();
        if (!surface) return;
        auto* list = surface->findChild<OptionListView*>(QStringLiteral("options"));
        if (!list || index >= list->rows().size()) {
            say("no row " + std::to_string(index) + " in the open list");
            return;
        }
        const QPoint point = list->mapTo(list->window(), list->rowRect(index).center());
        page.drive->click(point.x(), point.y(), list);
    }

    // Presses the confirming button, the last one, of the question standing over the page;
    // false, with a line, when none is asked.
    static bool confirm(Page& page) {
        QWidget* card = control(*page.drive, QStringLiteral("confirmation"));
        QWidget* last = nullptr;
        for (int i = 0; card && i < 4; ++i)
            if (auto* button = card->findChild<QWidget*>(QStringLiteral("alertButton%1").arg(i))) last = button;
        if (!last) {
            say("no question to confirm");
            return false;
        }
        clickControl(*page.drive, last);
        page.drive->settle(8);
        return true;
    }

    void popover(SettingsSection section, const char* opener, const std::string& shot) const {
        const auto shown = page(section);
        press(*shown, opener);
        shown->drive->shotPopover(file("popover-" + shot));
    }

    // Clicks `opener` and shoots the question it asks, which stands over the page as a sheet.
    void question(SettingsSection section, const char* opener, const std::string& shot,
                  std::optional<WorkspaceFile> books = std::nullopt) const {
        const auto shown = page(section, nullptr, std::move(books));
        press(*shown, opener);
        shown->drive->shotSheet(file(shot));
    }

    void language() const {
        using S = SettingsSection;
        // The number style follows the region's own format until a fixed style is chosen, so
        // the region's list is the numbers list.
        const struct {
            const char* name;
            const char* opener;
        } lists[] = {{"region", "numberStyle"},
                     {"numbers", "numberStyle"},
                     {"week", "weekStart"},
                     {"doc-language", "documentLanguage"},
                     {"ai-replies", "agentLanguage"}};
        for (const auto& list : lists) popover(S::language, list.opener, std::string("language-") + list.name);
        {
            // Bahasa Indonesia, after the app's language and English.
            const auto shown = page(S::language);
            press(*shown, "documentLanguage");
            pickRow(*shown, 2);
            shown->drive->shot(file("language-doc-language-chosen"));
        }
        {
            // The reply language lives in the user's preferences: the one they had is put back.
            const auto shown = page(S::language);
            Preferences& preferences = shown->store->preferences();
            const JSONValue noted = preferences.value("agentLanguage");
            press(*shown, "agentLanguage");
            pickRow(*shown, 3);
            shown->drive->shot(file("language-ai-replies-chosen"));
            try {
                preferences.set("agentLanguage", noted);
            } catch (const std::exception& error) {
                say(std::string("couldn't put the reply language back: ") + error.what());
            }
        }
    }

    // The first currency whose rate history can be opened, by its code.
    [[nodiscard]] static std::string historyCurrency(const AppStore& store) {
        for (const CurrencyPage::Row& row : CurrencyPage::model(store.workspace(), store.today()).rows)
            if (!row.history.empty()) return row.code.rawValue();
        return {};
    }

    // The first currency the page warns has no rate for the month end, by its code.
    [[nodiscard]] static std::string missingCurrency(const AppStore& store) {
        const CurrencyPage::Model shown = CurrencyPage::model(store.workspace(), store.today());
        return shown.warnings.empty() ? std::string() : shown.warnings.front().code.rawValue();
    }

    void currencies() const {
        using S = SettingsSection;
        popover(S::currencies, "rateCurrency", "currencies-currency");
        popover(S::currencies, "rateDate", "currencies-date");
        {
            const auto shown = page(S::currencies);
            const std::string code = historyCurrency(*shown->store);
            press(*shown, ("rateHistory-" + code).c_str());
            shown->drive->shot(file("currencies-history-open"));
            // The newest rate's bin asks before it removes.
            press(*shown, ("removeRate-" + code).c_str());
            shown->drive->shot(file("currencies-rate-removed"));
        }
        {
            const auto shown = page(S::currencies);
            press(*shown, ("prepareRate-" + missingCurrency(*shown->store)).c_str());
            shown->drive->shot(file("currencies-add-rate-prefilled"));
            type(*shown, "rateValue", QStringLiteral("16420"));
            shown->drive->shot(file("currencies-rate-typed"));
            press(*shown, "addRate");
            shown->drive->shot(file("currencies-rate-added"));
            say("rate added: " + lastRatesText(shown->store->workspace().rates));
        }
        {
            const auto shown = page(S::currencies);
            type(*shown, "rateValue", QStringLiteral("abc"));
            press(*shown, "addRate");
            shown->drive->shot(file("currencies-rate-not-a-number"));
        }
    }

    void fiscal() const {
        using S = SettingsSection;
        popover(S::fiscal, "fiscalStartMonth", "fiscal-start-month");
        popover(S::fiscal, "closingDate", "fiscal-close-date");
        question(S::fiscal, "closingReopen", "alert-fiscal-reopen");
        question(S::fiscal, "closingClose", "alert-fiscal-close");
        {
            // Close books asks first; the shot is of the page after its confirming button.
            const auto shown = page(S::fiscal);
            press(*shown, "closingClose");
            confirm(*shown);
            shown->drive->shot(file("fiscal-after-close"));
            say("closed through after Close books: " + optionalDay(shown->store->workspace().closedThrough));
        }
        {
            // Revaluing needs holdings, which the investments fixture has. It posts entries and
            // leaves the lock date where it was.
            const Workspace holdings = investmentsFixture().w;
            const auto shown = page(S::fiscal, &holdings);
            press(*shown, "closingRevalueButton");
            shown->drive->shot(file("fiscal-after-revalue"));
            say("closed through after revalue: " + optionalDay(shown->store->workspace().closedThrough));
        }
    }

    void numbering() const {
        using S = SettingsSection;
        popover(S::numbering, "digits-0", "numbering-digits");
        const auto shown = page(S::numbering);
        type(*shown, "next-0", QStringLiteral("5"));
        shown->drive->shot(file("numbering-next-typed"));
        press(*shown, "yearlyNumbering");
        shown->drive->shot(file("numbering-yearly-on"));
    }

    void bankImport() const {
        using S = SettingsSection;
        popover(S::bankImport, "ruleCategory", "bank-category");
        popover(S::bankImport, "ruleContact", "bank-contact");
        {
            const auto shown = page(S::bankImport);
            press(*shown, "addRule");
            shown->drive->shot(file("bank-rule-added"));
            // A new rule is typed into the editor row that Add rule opens below the rules; the
            // last rule's text takes it when no row opened.
            if (control(*shown->drive, QStringLiteral("draftText"))) {
                type(*shown, "draftText", QStringLiteral("GRABFOOD"));
            } else {
                const auto rules = static_cast<int>(shown->store->workspace().importRules.size());
                type(*shown, "ruleText", QStringLiteral("GRABFOOD"), rules - 1);
            }
            shown->drive->shot(file("bank-rule-typed"));
        }
        question(S::bankImport, "ruleDelete", "alert-bank-delete-rule");
    }

    void backup() const {
        using S = SettingsSection;
        const BackupScratch scratch;
        const std::optional<WorkspaceFile> books = scratch.file(books_, 8);
        question(S::backup, "restoreBackup", "alert-backup-restore", books);
        {
            const auto shown = page(S::backup, nullptr, books);
            press(*shown, "backUpNow");
            shown->drive->shot(file("backup-after-back-up-now"));
            const std::optional<WorkspaceFile>& kept = shown->store->file();
            say("backups after Back up now: " + (kept ? std::to_string(kept->backups().size()) : std::string("-1")));
        }
        // The export cards are only clicked: what they open belongs to other screens.
        for (const char* card : {"month-end-pack", "ledger"}) {
            const auto shown = page(S::backup, nullptr, books);
            press(*shown, card);
            const std::optional<EditorSheet>& sheet = shown->store->sheet();
            say(std::string("backup card ") + card + ": screen " + std::string(enumName(shown->store->screen())) +
                ", sheet " + (sheet ? "Optional(" + sheetID(*sheet) + ")" : std::string("nil")));
        }
    }

    std::filesystem::path folder_;
    const Workspace& books_;
    int openTurns_;
};

} // namespace

std::string lastRatesText(const RateTable& rates) {
    const std::vector<ExchangeRate>& all = rates.rates();
    std::string text = "[";
    for (std::size_t at = all.size() > 2 ? all.size() - 2 : 0; at < all.size(); ++at) {
        if (text.size() > 1) text += ", ";
        text += "\"" + all[at].currency.rawValue() + " " + all[at].date.toString() + " " +
                all[at].unitsPerReporting.toString() + "\"";
    }
    return text + "]";
}

void renderSettingsMoneyDriven(const std::filesystem::path& folder, const Workspace& books, bool stress) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Stage(folder, books, stress).run();
}

} // namespace kelvo::Snapshot
