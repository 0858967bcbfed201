#pragma once

// The sheets the sweeps walk: every editor sheet of every area, as the window opens it over the
// demo books, with what to type into a fresh one to save it.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "app/snapshot/FormsFit.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/banking/BankingFixture.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/RecentWorkspace.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/documents/DraftPreview.h"
#include "app/views/entry/VoidEntrySheet.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/reconciliation/AddMissingSheet.h"
#include "app/views/recurring/RecurringDuePreview.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/settings/AdjustLogoSheet.h"
#include "app/views/settings/AppIconSheet.h"
#include "app/views/settings/BrandSheet.h"
#include "app/views/shell/AgentRequestSheets.h"
#include "app/views/shell/NewWorkspaceSheet.h"
#include "app/views/shell/SheetHost.h"
#include "app/views/shell/TrashWorkspaceSheet.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/RoleSwitchPreview.h"
#include "core/documents/DocumentFigures.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/ChoiceWords.h"
#include "support/KeyReach.h"
#include "support/OnScreen.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::sheet_sweep_test {

using namespace test;

/// The save panel of a sweep: it answers as a cancel until a walk asks it to name a file in the
/// sweep's own folder, for a sheet that saves books of their own (a new workspace).
class SweepPanels : public FilePanels {
public:
    std::optional<std::filesystem::path> answer;
    std::optional<std::filesystem::path> saveBooks(const QString&, const QString&) override { return answer; }
    std::optional<std::filesystem::path> openBooks(const QString&) override { return std::nullopt; }
};

/// The demo books in a store of the test's own, with the window the sheets open over and the
/// sheet host that opens the store's editor kinds.
class Sweep {
public:
    explicit Sweep(WindowSize size)
        : preferences_(folder_.path() / "preferences.json"), panels_(std::make_shared<SweepPanels>()),
          store(Snapshot::formsFitAgentBooks(SampleData::demo(), proposalID), std::nullopt, options(preferences_, panels_)),
          records(Snapshot::formsFitRecords(store.workspace(), SampleData::demoToday())), window(size),
          host_(store, context, Snapshot::programServices(), &window) {
        store.setToday(SampleData::demoToday());
    }
    /// Opens the store's editor for `sheet`, as a click in a page does.
    void edit(EditorSheet sheet) { store.setSheet(std::move(sheet)); }
    /// Opens a sheet of an area's own over the window; the close the sheet is given takes it away.
    void own(const std::function<QWidget*(const std::function<void()>& close)>& make) {
        auto opened = std::make_shared<QPointer<QWidget>>();
        OverlayLayer* layer = OverlayLayer::of(&window);
        const std::function<void()> close = [layer, opened] {
            if (*opened) layer->closeSheet(*opened);
        };
        QWidget* sheet = make(close);
        *opened = sheet;
        // Escape is the frame's: it runs the close the opener gives the layer.
        layer->openSheet(sheet, close);
    }
    /// The front sheet.
    [[nodiscard]] QWidget* sheet() { return OverlayLayer::of(&window)->sheet(); }
    /// From now on the save panel names a books file in the sweep's folder, as a user picks one.
    void answerSavePanels() { panels_->answer = folder_.path() / "Sweep books.kelvo"; }

private:
    static AppStoreOptions options(Preferences& preferences, std::shared_ptr<SweepPanels> panels) {
        AppStoreOptions made;
        made.preferences = &preferences;
        made.snapshotRun = true;
        made.panels = std::move(panels);
        return made;
    }
    TempFolder folder_;
    Preferences preferences_;
    std::shared_ptr<SweepPanels> panels_;

public:
    /// The coffee company's setup proposal, stored with twelve agent changes waiting.
    std::optional<Uuid> proposalID;
    AppStore store;
    Snapshot::FormsFitRecords records;
    ViewContext context;
    TestWindow window;

private:
    SheetHost host_;
};

/// A text typed into the field named `field` before the save, read back from the books.
struct Typed {
    const char* field;
    const char* text;
};

/// One sheet of the sweep.
/// How a fresh sheet is saved with a number typed into its field `field`, for the walk that
/// reads the figure back from the books: what else is typed and picked first, and the number
/// written out plainly ("1234.56"), typed in each style's writing and the others'.
struct AmountSave {
    const char* field;
    const char* figure = "1234.56";
    std::vector<Typed> also = {};
    std::vector<const char*> picks = {};
    Qt::KeyboardModifiers saveModifiers = Qt::NoModifier;
    /// What holds the figure once saved, as text: none, the books file; else what the sheet
    /// saves into instead (the provider list of the preferences).
    std::function<std::string(Sweep&)> stored = {};
    /// The sheet books the number's size, its direction chosen beside the field (a missing
    /// transaction's money in or out, as a statement line writes it with its sign).
    bool size = false;
    /// The field takes a count, which is tried in the digits of another script too.
    bool count = false;
};

struct SheetCase {
    const char* name;
    std::function<void(Sweep&)> open;
    /// Typed into a fresh sheet, which is then saved with its key; empty: the sheet saves
    /// nothing the user types (a preview, an export), and only the walk runs.
    std::vector<Typed> saves = {};
    /// Pickers chosen in before the save (their first option not chosen yet), where the
    /// sheet saves only with a choice.
    std::vector<const char*> picks = {};
    /// The save key: Return, or Ctrl+Return where Return breaks a line or picks.
    Qt::KeyboardModifiers saveModifiers = Qt::NoModifier;
    /// Why the row does not run yet: the fault of its sheet, named.
    const char* skip = nullptr;
    /// The control (by object name) a sheet opens on past its first control: the first thing
    /// left to fill where its opener chose already (a kind, a statement line's figures), or the
    /// field it names its first (a business's name under its logo). None: its first control.
    const char* opensOn = nullptr;
    /// A save with an amount typed in each style, read back from the books.
    std::optional<AmountSave> amount = std::nullopt;
};

inline std::ostream& operator<<(std::ostream& out, const SheetCase& c) { return out << c.name; }

template <typename T>
std::vector<QPointer<T>> shownIn(QWidget* sheet) {
    std::vector<QPointer<T>> found;
    for (T* widget : sheet->findChildren<T*>())
        if (widget->isVisible() && widget->isEnabled() && widget->window() == sheet->window()) found.emplace_back(widget);
    return found;
}

// The widget's class and name, and the names of the two nearest named parts it sits in.
inline std::string described(const QWidget* widget) {
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) text += " \"" + widget->objectName().toStdString() + "\"";
    int named = 0;
    for (const QWidget* up = widget->parentWidget(); up && named < 2 && !up->isWindow(); up = up->parentWidget())
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
            text += (named++ ? " in " : " of ") + std::string(up->metaObject()->className()) + " \"" +
                    up->objectName().toStdString() + "\"";
        }
    return text;
}

// Adds three lines (rows, steps) where the sheet has a button for one and ticks each box that
// adds a section.
inline void grow(QWidget* sheet) {
    static const QRegularExpression adds(QStringLiteral("[aA]dd\\w*(Line|Row|Step|Term|Rate|Split|Category)"));
    for (const QPointer<KitButton>& add : shownIn<KitButton>(sheet)) {
        if (!adds.match(add->objectName()).hasMatch()) continue;
        for (int n = 0; n < 3 && add && add->isVisible(); ++n) {
            bringIntoView(add);
            click(add);
        }
    }
    for (const QPointer<Toggle>& box : shownIn<Toggle>(sheet))
        if (box && !box->isChecked() && box->isVisible()) {
            bringIntoView(box);
            click(box);
        }
}

// The group of the books' first expense account that has one.
inline std::string expenseGroup(const Workspace& books) {
    for (const Account& account : books.accounts)
        if (account.type == AccountType::expense && account.group) return *account.group;
    return "Operating";
}

// The first issued document of `kind` with more than a thousand left to pay, as a payment of
// the walk's figures fits in: in the books' own currency, or in another where `foreign`.
inline Uuid owing(const Workspace& books, DocumentKind kind, bool foreign = false) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind || document.status != DocumentStatus::issued || document.isCreditNote() ||
            document.hasPlan() || (document.currency != books.reporting) != foreign)
            continue;
        if (document.billedTotal(codes) - document.amountPaid() - document.amountCredited() > Decimal(1000))
            return document.id;
    }
    ADD_FAILURE() << "no " << (foreign ? "foreign " : "") << enumName(kind) << " is owed more than a thousand";
    return Uuid::random();
}

// A small picture for the logo sheets: a PNG of an orange square on white.
inline QByteArray picture() {
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 8; y < 40; ++y)
        for (int x = 16; x < 48; ++x) image.setPixelColor(x, y, QColor(0xE8, 0x6A, 0x1C));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The sheets, as the window opens them: the store's editor kinds through the sheet host, an
// area's own sheets over the window's layer.
inline std::vector<SheetCase> sheetCases() {
    const auto edit = [](EditorSheet sheet) { return [sheet](Sweep& s) { s.edit(sheet); }; };
    // The statement import on an empty file (its first step) or on one of the shared kinds, at
    // its columns or its review.
    const auto importing = [](const char* statement, bool review) {
        return [statement, review](Sweep& s) {
            s.own([&](const std::function<void()>& close) {
                const Uuid bank = s.records.importBank->id;
                StatementFile file;
                file.id = Uuid::random();
                file.bankID = bank;
                if (statement) file = Snapshot::bankingStatement(statement, s.store.workspace(), bank);
                return new ImportStatementSheet(s.store, s.context, file, s.store.workspace(), review, std::nullopt,
                                                close);
            });
        };
    };
    return {
        // Entries.
        {.name = "EntryNewMoneyOut",
         .open = edit(sheets::NewEntry{TransactionKind::moneyOut, std::nullopt}),
         .saves = {{"memoField", "Sweep lunch"}, {"amountText", "12.5"}},
         .picks = {"categoryPicker"},
         .saveModifiers = Qt::ControlModifier,
         .opensOn = "amountText",
         .amount = AmountSave{.field = "amountText",
                              .also = {{"memoField", "Sweep lunch"}},
                              .picks = {"categoryPicker"},
                              .saveModifiers = Qt::ControlModifier}},
        {.name = "EntryNewTransfer",
         .open = edit(sheets::NewEntry{TransactionKind::transfer, std::nullopt}),
         .opensOn = "fromPicker"},
        {.name = "EntryNewJournal",
         .open = edit(sheets::NewEntry{TransactionKind::journal, std::nullopt}),
         .opensOn = "datePicker"},
        {"EntryPostedMoneyForeign", [](Sweep& s) { s.edit(sheets::Entry{s.records.foreignMoney}); }},
        {"EntryPostedJournalLong", [](Sweep& s) { s.edit(sheets::Entry{s.records.longJournal}); }},
        {"VoidEntry",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 return new VoidEntrySheet(s.store, *s.records.firstPosted, close);
             });
         }},
        // Accounts and groups.
        {"AccountNew",
         edit(sheets::NewAccount{AccountType::expense, std::nullopt, false}),
         {{"accountName", "Sweep costs"}}},
        {"AccountEdit",
         [](Sweep& s) { s.edit(sheets::EditAccount{s.store.workspace().accounts.front()}); },
         {{"accountName", "Sweep renamed"}}},
        {"BankAccountNew", edit(sheets::BankAccount{}), {{"accountName", "Sweep bank"}}},
        {"BankAccountEdit",
         [](Sweep& s) { s.edit(sheets::BankAccount{s.records.longestBank}); },
         {{"accountName", "Sweep wallet"}}},
        {"RenameGroup",
         [](Sweep& s) {
             s.edit(sheets::RenameGroup{AccountType::expense, expenseGroup(s.store.workspace())});
         },
         {{"groupName", "Sweep costs"}}},
        {"MergeGroup",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 return new MergeGroupSheet(s.store, AccountType::expense, expenseGroup(s.store.workspace()), close);
             });
         }},
        // Contacts and taxes.
        {"ContactNew", edit(sheets::EditContact{}), {{"contactEditorName", "Sweep Studio"}}},
        {"ContactEdit",
         [](Sweep& s) { s.edit(sheets::EditContact{s.store.workspace().contacts.front()}); },
         {{"contactEditorName", "Sweep Partners"}}},
        {.name = "TaxCodeNew",
         .open = edit(sheets::EditTaxCode{}),
         .saves = {{"taxCodeCode", "SWP"}, {"taxCodeName", "Sweep tax"}, {"taxCodeRate", "7"}},
         .picks = {"taxCodePostsTo"},
         .amount = AmountSave{.field = "taxCodeRate",
                              .figure = "7.25",
                              .also = {{"taxCodeCode", "SWP"}, {"taxCodeName", "Sweep tax"}},
                              .picks = {"taxCodePostsTo"}}},
        {"CustomerStatement",
         [](Sweep& s) {
             for (const Contact& contact : s.store.workspace().contacts)
                 if (contact.kind != Contact::Kind::vendor) {
                     s.edit(sheets::CustomerStatement{contact.id});
                     return;
                 }
         }},
        {.name = "TaxPayment",
         .open =
             [](Sweep& s) {
                 const TaxReturn& r = *s.records.firstTaxReturn;
                 s.edit(sheets::TaxPayment{r.account.id, r.period.start});
             },
         .amount = AmountSave{.field = "taxPaymentAmount", .figure = "123.45"}},
        {"TaxFiling",
         [](Sweep& s) {
             const TaxReturn& r = *s.records.firstTaxReturn;
             s.edit(sheets::TaxFilingSheet{r.account.id, r.period.start});
         }},
        // Documents and payments.
        {.name = "InvoiceNew",
         .open = edit(sheets::Document{DocumentKind::invoice, std::nullopt}),
         .amount = AmountSave{.field = "linePrice",
                              .also = {{"lineDescription", "Sweep design work"}},
                              .picks = {"editorContact", "lineAccount"},
                              .saveModifiers = Qt::ControlModifier}},
        {"BillNew", edit(sheets::Document{DocumentKind::bill, std::nullopt})},
        {"InvoiceLong",
         [](Sweep& s) {
             s.edit(sheets::Document{DocumentKind::invoice, s.records.longInvoice});
         }},
        {.name = "PaymentInvoice",
         .open = [](Sweep& s) { s.edit(sheets::Payment{owing(s.store.workspace(), DocumentKind::invoice)}); },
         .amount = AmountSave{.field = "amountText", .figure = "123.45", .picks = {"paymentAccount"}}},
        {.name = "PaymentBill",
         .open = [](Sweep& s) { s.edit(sheets::Payment{owing(s.store.workspace(), DocumentKind::bill)}); },
         .amount = AmountSave{.field = "amountText", .figure = "123.45", .picks = {"paymentAccount"}}},
        // Recurring.
        {.name = "RecurringNew",
         .open = edit(sheets::Recurring{}),
         .saves = {{"recurringName", "Sweep retainer"}, {"recurringAmount", "12"}},
         .picks = {"recurringDebit", "recurringCredit"},
         .saveModifiers = Qt::ControlModifier,
         .amount = AmountSave{.field = "recurringAmount",
                              .also = {{"recurringName", "Sweep retainer"}},
                              .picks = {"recurringDebit", "recurringCredit"},
                              .saveModifiers = Qt::ControlModifier}},
        {"RecurringInvoiceLines", [](Sweep& s) { s.edit(sheets::Recurring{s.records.recurringInvoice}); }},
        {"RecurringDuePreview",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 return new RecurringDuePreview(s.store, [](const RecurringRun&) {}, close);
             });
         }},
        // Banking.
        {"ImportStatementFile", importing(nullptr, false)},
        {"ImportStatementColumns", importing("standard", false)},
        {.name = "ImportStatementReview", .open = importing("standard", true), .opensOn = "importReviewList"},
        // Reconciliation.
        {.name = "AddMissing",
         .open =
             [](Sweep& s) {
                 // The month in progress: a finished one takes nothing more.
                 const RecordList<Reconciliation>& all = s.store.workspace().reconciliations;
                 const auto open = std::find_if(all.begin(), all.end(), [](const Reconciliation& r) { return !r.completedOn; });
                 ASSERT_NE(open, all.end()) << "no reconciliation is in progress";
                 const Reconciliation& reconciliation = *open;
                 const Suggestions::MissingRequest request{reconciliation.id, TransactionKind::moneyOut,
                                                           Decimal(12),       reconciliation.statementDate,
                                                           "Sweep fee",       std::nullopt};
                 s.own([&](const std::function<void()>& close) {
                     return new AddMissingSheet(
                         s.store, request, std::nullopt, [](const JournalEntry&) {}, close);
                 });
             },
         .opensOn = "addMissingCategory",
         .amount = AmountSave{.field = "addMissingAmount", .picks = {"addMissingCategory"}, .size = true}},
        // Planning and goals.
        {.name = "GoalNew",
         .open = edit(sheets::EditGoal{}),
         .amount = AmountSave{.field = "goalAmountMoney", .also = {{"goalName", "Sweep reserve"}}}},
        {.name = "BudgetNew",
         .open = edit(sheets::EditBudget{}),
         .amount = AmountSave{.field = "budgetAmount", .picks = {"budgetAccount"}}},
        {.name = "Adjustment",
         .open =
             [](Sweep& s) {
                 const Scenario& scenario = s.store.workspace().scenarios.front();
                 s.edit(sheets::EditAdjustment{scenario.id, scenario.adjustments.front()});
             },
         .amount = AmountSave{.field = "adjustmentMonthlyAmount"}},
        // Investments.
        {"HoldingNew", edit(sheets::NewHolding{})},
        {.name = "TradeBuy",
         .open =
             [](Sweep& s) {
                 s.edit(sheets::NewTrade{s.store.workspace().holdings.front().id, TradeKind::buy});
             },
         .amount = AmountSave{.field = "tradeQuantity", .figure = "1234.5", .also = {{"tradePrice", "10"}}}},
        {.name = "Prices", .open = edit(sheets::Prices{}), .amount = AmountSave{.field = "pricesNew"}},
        {.name = "CompanyValue",
         .open = edit(sheets::CompanyValue{}),
         .amount = AmountSave{.field = "companyValueMultiple", .figure = "3.75"}},
        {"InvestmentSettings", edit(sheets::InvestmentSettingsSheet{})},
        // The app's own settings.
        {"AppSettings", edit(sheets::AppSettings{})},
        {"ImportTrades", edit(sheets::ImportTrades{Uuid::random(), std::make_shared<const TradeFile>(
                                                                       Snapshot::InvestmentsShots::brokerFile())})},
        {"RenameHoldingName",
         [](Sweep& s) {
             const Holding& holding = s.store.workspace().holdings.front();
             s.edit(sheets::RenameHoldingName{HoldingNameKind::heldAt, holding.heldAt});
         },
         {{"renameName", "Sweep Broker"}}},
        // Agents, providers, export, brands and workspaces.
        {"AIProviderPick", edit(sheets::AIProvider{std::nullopt, std::nullopt, 0})},
        {"AIProviderLocal", edit(sheets::AIProvider{AIProviderKind::local, std::nullopt, 1})},
        {"PendingChanges", edit(sheets::Pending{})},
        {"Proposal", [](Sweep& s) { s.edit(sheets::Proposal{*s.proposalID}); }},
        {"DraftPreview",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 return new DraftPreview(s.store, s.context, DocumentPaperParts{}, *s.records.longInvoice, close);
             });
         }},
        {
            "ExportReport",
            [](Sweep& s) {
                s.own([&](const std::function<void()>& close) {
                    return new ExportSheet(s.store, ExportTarget{}, ExportParts{}, close);
                });
            },
        },
        {
            "BrandNew",
            [](Sweep& s) {
                s.own([&](const std::function<void()>& close) {
                    Brand brand;
                    brand.id = Uuid::random();
                    return new BrandSheet(s.store, brand, close);
                });
            },
        },
        {"AdjustLogo",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 return new AdjustLogoSheet(picture(), LogoCrop{}, std::nullopt, [](const LogoCrop&) {}, close);
             });
         }},
        {"AppIcon",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 return new AppIconSheet(picture(), std::nullopt, [](const QByteArray&) {}, close);
             });
         }},
        {"RoleSwitch",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 std::vector<Account> assets;
                 for (const Account& account : s.store.workspace().accounts)
                     if (account.type == AccountType::asset && assets.size() < 2) assets.push_back(account);
                 const RoleSwitchPreview preview{AccountRole::receivable, assets.at(0), assets.at(1), Decimal(12), Decimal(3)};
                 return new RoleSwitchSheet(s.store, preview, [] { return false; }, close);
             });
         }},
        // An outside agent's requests: the answer goes through the store, which takes the sheet away.
        {"AgentWorkspaceRequest",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 AgentWorkspaceRequest request;
                 request.id = Uuid::random();
                 request.agent = "Claude Code";
                 request.name = "Sweep Books";
                 request.currency = "EUR";
                 request.chartTemplate = "freelancer";
                 request.tax = "none";
                 request.taxRate = "0";
                 request.language = "en";
                 s.store.setAgentRequest(request);
                 auto* sheet = new AgentWorkspaceRequestSheet(s.store, request);
                 QObject::connect(&s.store, &AppStore::agentRequestChanged, sheet, [store = &s.store, close] {
                     if (!store->agentRequest()) close();
                 });
                 return sheet;
             });
         }},
        {"AgentConnection",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 const AgentConnection asking{"Sweep Agent", "sweep-agent", "/usr/bin/sweep-agent", std::nullopt, true,
                                              Clock::now()};
                 s.store.setConnectionRequest(asking);
                 auto* sheet = new AgentConnectionSheet(s.store, asking);
                 QObject::connect(&s.store, &AppStore::connectionRequestChanged, sheet, [store = &s.store, close] {
                     if (!store->connectionRequest()) close();
                 });
                 return sheet;
             });
         }},
        {"TrashWorkspace",
         [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 auto* sheet = new TrashWorkspaceSheet(s.store, RecentWorkspace{"/tmp/Sweep books.kelvo", {}});
                 sheet->onClose = close;
                 return sheet;
             });
         }},
        {.name = "NewWorkspace",
         .open =
             [](Sweep& s) {
             s.own([&](const std::function<void()>& close) {
                 auto* sheet = new NewWorkspaceSheet(s.store);
                 sheet->onClose = close;
                 return sheet;
             });
         },
         .opensOn = "businessName"},
    };
}

} // namespace kelvo::sheet_sweep_test
