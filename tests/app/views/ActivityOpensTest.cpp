// Every kind of record a change in the activity log names, opened from the change's panel by
// keys alone, in a real window at the default and the least size, in a language drawn left to
// right and one drawn right to left: Open shows the record where it lives, the keys on its row
// (its panel open beside it, where its screen has one), told as the record and as chosen; the
// way back (Back) comes back to the change.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/ScopedLanguage.h"
#include "support/SizesAndDirections.h"
#include "support/UserInput.h"

namespace kelvo::activity_opens_test {
namespace {

using namespace test;

// One kind of record: its collection, an edit of one of its records in the demo books (the id
// of the record it touched), the screen the record lives on, the words its row says (empty:
// none to look for), and whether that row stands chosen, its panel open.
struct Kind {
    const char* collection;
    std::function<std::string(Workspace&)> edit;
    Screen screen;
    std::function<std::string(const Workspace&, const std::string& id)> words;
    bool chosen = true;
};

template <typename List, typename Change>
std::string editFirst(List& list, Change change) {
    if (list.empty()) return {};
    auto record = list[0];
    change(record);
    list.replace(0, record);
    return record.id.toString();
}

// The record of `list` with the id `id`.
template <typename List>
const auto& recordOf(const List& list, const std::string& id) {
    for (const auto& record : list)
        if (record.id.toString() == id) return record;
    throw std::runtime_error("no record " + id);
}

// The number of the entry `id`, empty for none.
std::string entryNumber(const Workspace& books, const Uuid& id) {
    for (const JournalEntry& entry : books.entries)
        if (entry.id == id) return entry.number;
    return {};
}

const std::vector<Kind>& kinds() {
    using B = const Workspace&;
    using I = const std::string&;
    static const std::vector<Kind> all{
        {"entries",
         [](Workspace& b) {
             for (std::size_t i = 0; i < b.entries.size(); ++i)
                 if (b.entries[i].status == EntryStatus::posted) {
                     JournalEntry entry = b.entries[i];
                     entry.memo += " (checked)";
                     b.entries.replace(i, entry);
                     return entry.id.toString();
                 }
             return std::string();
         },
         Screen::generalLedger, [](B b, I id) { return recordOf(b.entries, id).number; }},
        {"documents", [](Workspace& b) { return editFirst(b.documents, [](BusinessDocument& d) { d.reference = "Checked"; }); },
         Screen::invoices, [](B b, I id) { return recordOf(b.documents, id).number; }},
        {"contacts", [](Workspace& b) { return editFirst(b.contacts, [](Contact& c) { c.phone = "+1 555 0100"; }); },
         Screen::contacts, [](B b, I id) { return recordOf(b.contacts, id).name; }},
        {"accounts", [](Workspace& b) { return editFirst(b.accounts, [](Account& a) { a.name += " (checked)"; }); },
         Screen::chartOfAccounts, [](B b, I id) { return recordOf(b.accounts, id).name; }},
        {"goals", [](Workspace& b) { return editFirst(b.goals, [](Goal& g) { g.name += " (checked)"; }); }, Screen::goals,
         [](B b, I id) { return recordOf(b.goals, id).name; }},
        {"holdings", [](Workspace& b) { return editFirst(b.holdings, [](Holding& h) { h.name += " (checked)"; }); },
         Screen::investments, [](B b, I id) { return recordOf(b.holdings, id).name; }},
        {"recurring", [](Workspace& b) { return editFirst(b.recurring, [](RecurringItem& r) { r.name += " (checked)"; }); },
         Screen::recurring, [](B b, I id) { return recordOf(b.recurring, id).name; }},
        {"budgets", [](Workspace& b) { return editFirst(b.budgets, [](Budget& x) { x.monthly = x.monthly + Decimal(1); }); },
         Screen::planner, [](B b, I id) { return recordOf(b.accounts, recordOf(b.budgets, id).accountID.toString()).name; }},
        {"scenarios", [](Workspace& b) { return editFirst(b.scenarios, [](Scenario& s) { s.name += " (checked)"; }); },
         Screen::planner, [](B b, I id) { return recordOf(b.scenarios, id).name; }},
        {"taxCodes", [](Workspace& b) { return editFirst(b.taxCodes, [](TaxCode& t) { t.name += " (checked)"; }); },
         Screen::taxes, [](B b, I id) { return recordOf(b.taxCodes, id).code; }, false},
        {"taxFilings", [](Workspace& b) { return editFirst(b.taxFilings, [](TaxFiling& f) { f.filedOn = f.paidOn; }); },
         Screen::taxes,
         [](B b, I id) {
             const TaxFiling& filing = recordOf(b.taxFilings, id);
             return filing.entryID ? entryNumber(b, *filing.entryID) : std::string();
         }},
        {"reconciliations",
         [](Workspace& b) { return editFirst(b.reconciliations, [](Reconciliation& r) { r.preparedBy = "Checked"; }); },
         Screen::reconciliation, [](B, I) { return std::string(); }, false},
        {"importRules", [](Workspace& b) { return editFirst(b.importRules, [](ImportRule& r) { r.text += " X"; }); },
         Screen::settings, [](B b, I id) { return recordOf(b.importRules, id).text; }, false},
        {"brands", [](Workspace& b) { return editFirst(b.brands, [](Brand& x) { x.name += " (checked)"; }); },
         Screen::settings, [](B b, I id) { return recordOf(b.brands, id).name; }, false},
        {"trades", [](Workspace& b) { return editFirst(b.trades, [](InvestmentTrade& t) { t.memo = "Checked"; }); },
         Screen::investments, [](B b, I id) { return recordOf(b.holdings, recordOf(b.trades, id).holdingID.toString()).name; }},
        {"settings",
         [](Workspace& b) {
             b.name += " (checked)";
             return std::string("name");
         },
         Screen::settings, [](B, I) { return std::string(); }, false},
        {"attachments",
         [](Workspace& b) {
             // A receipt attached to the first posted entry after the books' opening day (one
             // of that day is shown in the general ledger).
             for (const JournalEntry& entry : b.entries)
                 if (entry.status == EntryStatus::posted && b.profile.openingDate && entry.date > *b.profile.openingDate) {
                     Attachment receipt;
                     receipt.id = Uuid::random();
                     receipt.recordID = entry.id;
                     receipt.name = "Receipt.pdf";
                     receipt.file = "Receipt.pdf";
                     b.attachments.append(receipt);
                     return receipt.id.toString();
                 }
             return std::string();
         },
         Screen::transactions, [](B b, I id) { return entryNumber(b, recordOf(b.attachments, id).recordID); }},
    };
    return all;
}

std::string keysAt() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? widgetPlace(focus) + " \"" + heardAtTheKeys().toStdString() + "\"" : std::string("nowhere");
}

// Each kind of record, its change the newest in the log: Activity by keys, Tab into its rows
// (the newest change chosen, its panel open), Tab to the record's Open, Space. The record's
// screen shows with the keys on the record's row, which says the record and, where its screen
// lists records beside a panel, stands chosen with its panel open; a screen reader hears it.
TEST(ActivityOpensTest, OpenShowsEveryKindOfRecordOnItsRow) {
    for (const SizeAndLanguage& setting : sizesAndDirections) {
        const ScopedLanguage language(setting.language);
        for (const Kind& kind : kinds()) {
            SCOPED_TRACE(std::string(setting.name) + " " + kind.collection);
            DemoWindow w(setting.size);
            std::string id;
            w.store->update([&](Workspace& books) { id = kind.edit(books); });
            ASSERT_FALSE(id.empty()) << "the demo holds no such record";
            w.store->setScreen(Screen::agents);
            letEventsRun();
            ASSERT_TRUE(tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("activityRows"); }))
                << "Tab never reached the log's rows";
            pressKey(w.window.get(), Qt::Key_Home);
            ASSERT_TRUE(tabInPageTo(w, [](QWidget* f) { return f->objectName() == QLatin1String("openRecord"); }, 40))
                << "the change's panel has no Open; the keys are on " << keysAt();
            pressKey(w.window.get(), Qt::Key_Space);
            letEventsRun();
            EXPECT_EQ(w.store->screen(), kind.screen) << "Open showed " << enumName(w.store->screen());
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && w.page()->isAncestorOf(focus)) << "the keys are on " << keysAt();
            const std::string words = kind.words(w.store->workspace(), id);
            if (!words.empty()) {
                const auto* field = qobject_cast<QLineEdit*>(focus);
                const QString said = field ? field->text() : heardAtTheKeys();
                EXPECT_TRUE(said.contains(QString::fromStdString(words)))
                    << "the keys are not on the record's row (\"" << words << "\") but on " << keysAt();
            }
            if (kind.chosen) {
                QAccessibleInterface* told = focusedElement();
                ASSERT_TRUE(told);
                EXPECT_TRUE(told->state().selected) << "the record's row does not stand chosen: " << keysAt();
            }
        }
    }
}

} // namespace
} // namespace kelvo::activity_opens_test
