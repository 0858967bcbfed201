// Every form list that grows a row by a button, and every button that shows a field in the rows
// a form has ("Add discount") or opens one for typing ("Edit" a number, "Change" a rate), used as a user uses it in the window over the demo books, at the
// default and the least size: the add control reached with Tab and pressed with Space, or
// clicked; the keys that follow go into the new row's first field (the shown field) and nowhere
// else, a screen reader told its name, what they type shows in that row, and no other row of the
// form or of the books changes.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/snapshot/FormsFit.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/ImportRule.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/FocusNews.h"
#include "support/OnScreen.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::added_row_test {
namespace {

using namespace test;

// The widget named `name` under `root` that is shown, the last made first: a list's new row
// stands after the rows before it.
template <typename T = QWidget>
T* shownNamed(QWidget* root, const QString& name) {
    if (!root) return nullptr;
    const QList<T*> found = root->findChildren<T*>(name);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

// The shown texts of the text fields named `name` under `root` (any name: all), in reading order.
std::vector<std::string> fieldTexts(QWidget* root, const QString& name) {
    std::vector<std::tuple<int, int, std::string>> placed;
    for (TextField* field : root->findChildren<TextField*>(name))
        if (field->isVisible()) {
            const QPoint at = field->mapTo(root->window(), QPoint());
            placed.emplace_back(at.y(), at.x(), field->editor()->text().toStdString());
        }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> texts;
    for (const auto& [y, x, text] : placed) texts.push_back(text);
    return texts;
}

// Picks in the select that has the keys by keys alone: Space opens its list, the typed words
// filter it and Return takes the first option left.
void pickByKeys(QWidget* window, const QString& words) {
    pressKey(window, Qt::Key_Space);
    typeText(window, words);
    pressKey(window, Qt::Key_Return);
}

// What one case does, in the form it opens (a page of the window or a sheet over it).
struct Case {
    const char* name;
    /// Opens the form as a user would and returns the widget that holds it.
    std::function<QWidget*(DemoWindow&)> open;
    /// The control that adds a row.
    const char* add;
    /// The control of the new row that should have the keys once it is added.
    std::function<QWidget*(QWidget* form)> newField;
    /// Types into the new row by keys, from its first field, and checks what the form and the
    /// books show; `before` is the books as they stood before the row was added.
    std::function<void(DemoWindow&, QWidget* form, const Workspace& before)> enter;
};

QWidget* settingsPage(DemoWindow& w, SettingsSection section, const char* page) {
    w.store->openSettings(section);
    letEventsRun();
    return shownNamed(w.pageArea(), QString::fromLatin1(page));
}

QWidget* sheetOpened(DemoWindow& w, EditorSheet sheet) {
    w.store->setSheet(std::move(sheet));
    letEventsRun();
    return w.layer().sheet();
}

// Presses Tab until the control named `name` under `form` has the keys (a settings page's list of
// sections, logo symbols and colours come first, as laid out).
QWidget* tabToNamed(DemoWindow& w, QWidget* form, const char* name) {
    for (int press = 0; press < 160; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->objectName() == QLatin1String(name) && form->isAncestorOf(focus)) return focus;
        pressKey(w.window.get(), Qt::Key_Tab);
    }
    return nullptr;
}

// From a block of bank details' currency, Tab on to its first text, the bank.
void tabToBankField(DemoWindow& w) {
    QWidget* card = QApplication::focusWidget();
    while (card && card->objectName() != QLatin1String("paymentDetails")) card = card->parentWidget();
    ASSERT_TRUE(card);
    for (int press = 0; press < 4 && !qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++press)
        pressKey(w.window.get(), Qt::Key_Tab);
    ASSERT_TRUE(card->isAncestorOf(QApplication::focusWidget()));
}

// The shown widget named `name` under `root` that stands lowest.
QWidget* lastShown(QWidget* root, const QString& name) {
    QWidget* last = nullptr;
    for (QWidget* each : root->findChildren<QWidget*>(name))
        if (each->isVisible() && (!last || each->mapTo(root, QPoint()).y() > last->mapTo(root, QPoint()).y())) last = each;
    return last;
}

std::vector<std::string> ruleTexts(const Workspace& books) {
    std::vector<std::string> texts;
    for (const ImportRule& rule : books.importRules) texts.push_back(rule.text);
    return texts;
}

const Account& accountCoded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return account;
    throw std::runtime_error("no account " + std::string(code));
}

// Picks an account by keys in the select that has them, the last of `rows` selects named
// `prefix` and their place; the others still show what they showed.
void picksInTheLastOnly(DemoWindow& w, QWidget* form, const char* prefix, int rows) {
    const auto select = [&](int at) { return shownNamed<ASelect>(form, QString::fromLatin1(prefix) + QString::number(at)); };
    std::vector<QString> others;
    for (int at = 0; at + 1 < rows; ++at) others.push_back(select(at)->shownText());
    pickByKeys(w.window.get(), QStringLiteral("Software"));
    EXPECT_EQ(select(rows - 1)->shownText().toStdString(), accountCoded(w.store->workspace(), "6100").displayName());
    for (int at = 0; at + 1 < rows; ++at) EXPECT_EQ(select(at)->shownText(), others[at]) << prefix << at;
}

// A case for a field a button shows or opens ("Add discount" shows each line's discount):
// the keys go to the topmost shown field named `field`, what they type (`typed`) shows there,
// nothing is saved; then `after` runs.
Case fieldCase(const char* name, std::function<QWidget*(DemoWindow&)> open, const char* add, const char* field,
               const char* typed, std::function<void(DemoWindow&, QWidget* form)> after = {}) {
    const QString fieldName = QString::fromLatin1(field);
    const auto topmost = [fieldName](QWidget* form) -> QWidget* {
        auto* first = shownNamed<TextField>(form, fieldName);
        for (TextField* each : form->findChildren<TextField*>(fieldName))
            if (each->isVisible() && each->mapTo(form, QPoint()).y() < first->mapTo(form, QPoint()).y()) first = each;
        return first ? static_cast<QWidget*>(first->editor()) : nullptr;
    };
    const QString text = QString::fromLatin1(typed);
    return {name, std::move(open), add, topmost,
            [topmost, text, after](DemoWindow& w, QWidget* form, const Workspace& before) {
                typeText(w.window.get(), text);
                EXPECT_EQ(qobject_cast<QLineEdit*>(topmost(form))->text(), text);
                EXPECT_EQ(w.store->workspace().encoded(), before.encoded()) << "nothing is saved before Save";
                if (after) after(w, form);
            }};
}

// A trade of a holding in another currency than the books', whose rate the books have for the
// trade's day: its rate line shows the rate with "Change" beside it.
QWidget* foreignTrade(DemoWindow& w) {
    const Workspace& books = w.store->workspace();
    std::optional<Holding> foreign;
    for (const Holding& holding : books.holdings)
        if (holding.currency != books.reporting) foreign = holding;
    if (!foreign) {
        foreign = books.holdings.front();
        foreign->id = Uuid::random();
        foreign->currency = CurrencyCode(books.reporting == CurrencyCode("EUR") ? "USD" : "EUR");
        w.store->update([&](Workspace& edited) { edited.holdings.append(*foreign); });
    }
    const LocalDate today = w.store->today();
    if (!books.rates.rate(foreign->currency, today))
        w.store->update([&](Workspace& edited) { edited.rates.set({foreign->currency, today, Decimal::parse("1.25").value()}); });
    return sheetOpened(w, sheets::NewTrade{foreign->id, TradeKind::buy});
}

std::vector<Case> cases() {
    return {
        fieldCase(
            "invoice number",
            [](DemoWindow& w) { return sheetOpened(w, sheets::Document{DocumentKind::invoice, std::nullopt}); },
            "numberEdit", "editorNumber", "INV-9001",
            [](DemoWindow& w, QWidget* form) {
                // "Automatic" gives the number back to the books, and the keys to "Edit".
                ASSERT_TRUE(tabToNamed(w, form, "numberAutomatic"));
                pressKey(w.window.get(), Qt::Key_Space);
                QWidget* focus = QApplication::focusWidget();
                EXPECT_EQ(focus ? focus->objectName().toStdString() : "", "numberEdit");
            }),
        fieldCase("trade rate", foreignTrade, "tradeRateChange", "tradeRate", "1.5"),
        fieldCase(
            "entry rate",
            [](DemoWindow& w) {
                const Snapshot::FormsFitRecords records = Snapshot::formsFitRecords(w.store->workspace(), w.store->today());
                return records.foreignMoney ? sheetOpened(w, sheets::Entry{*records.foreignMoney}) : nullptr;
            },
            "changeRate", "rateField", "1.5"),
        fieldCase(
            "invoice discount",
            [](DemoWindow& w) { return sheetOpened(w, sheets::Document{DocumentKind::invoice, std::nullopt}); },
            "editorAddDiscount", "lineDiscount", "10%"),
        fieldCase(
            "bill discount",
            [](DemoWindow& w) { return sheetOpened(w, sheets::Document{DocumentKind::bill, std::nullopt}); },
            "editorAddDiscount", "lineDiscount", "10%"),
        fieldCase(
            "recurring invoice discount",
            [](DemoWindow& w) -> QWidget* {
                QWidget* sheet = sheetOpened(w, sheets::Recurring{std::nullopt});
                // It makes an invoice, chosen by keys, which shows its lines.
                if (!sheet || !tabToNamed(w, sheet, "recurringKindEntry")) return nullptr;
                pressKey(w.window.get(), Qt::Key_Right);
                pressKey(w.window.get(), Qt::Key_Space);
                return sheet;
            },
            "recurringAddDiscount", "recurringLineDiscount", "10%"),
        {"import rule",
         [](DemoWindow& w) { return settingsPage(w, SettingsSection::bankImport, "bankImportSettings"); },
         "addRule",
         [](QWidget* form) {
             auto* text = shownNamed<TextField>(shownNamed(form, QStringLiteral("ruleDraft")), QStringLiteral("draftText"));
             return text ? static_cast<QWidget*>(text->editor()) : nullptr;
         },
         [](DemoWindow& w, QWidget* form, const Workspace& before) {
             typeText(w.window.get(), QStringLiteral("ZZZ"));
             EXPECT_EQ(ruleTexts(w.store->workspace()), ruleTexts(before)) << "typing in the new row changed a rule";
             std::vector<std::string> shown = ruleTexts(before);
             shown.push_back("ZZZ");
             EXPECT_EQ(fieldTexts(form, QStringLiteral("ruleText")).size(), before.importRules.size());
             EXPECT_EQ(shownNamed<TextField>(form, QStringLiteral("draftText"))->editor()->text(), QStringLiteral("ZZZ"));
             pressKey(w.window.get(), Qt::Key_Tab);
             pickByKeys(w.window.get(), QStringLiteral("Software"));
             ASSERT_TRUE(tabToNamed(w, form, "draftSave"));
             pressKey(w.window.get(), Qt::Key_Space);
             EXPECT_EQ(ruleTexts(w.store->workspace()), shown);
             EXPECT_EQ(w.store->workspace().importRules.back().accountID, accountCoded(before, "6100").id);
             // The editor row gone, the keys are back on "Add rule", not in a rule's field.
             QWidget* focus = QApplication::focusWidget();
             ASSERT_TRUE(focus);
             EXPECT_EQ(focus->objectName().toStdString(), "addRule");
             typeText(w.window.get(), QStringLiteral("Q"));
             EXPECT_EQ(ruleTexts(w.store->workspace()), shown);
         }},
        {"invoice line",
         [](DemoWindow& w) {
             QWidget* sheet = sheetOpened(w, sheets::Document{DocumentKind::invoice, std::nullopt});
             // The first line is written before another is added.
             if (auto* first = shownNamed<TextField>(sheet, QStringLiteral("lineDescription"))) {
                 first->editor()->setFocus(Qt::TabFocusReason);
                 typeText(w.window.get(), QStringLiteral("Design work"));
             }
             return sheet;
         },
         "editorAddLine",
         [](QWidget* form) {
             auto* description = shownNamed<TextField>(form, QStringLiteral("lineDescription"));
             return description ? static_cast<QWidget*>(description->editor()) : nullptr;
         },
         [](DemoWindow& w, QWidget* form, const Workspace& before) {
             typeText(w.window.get(), QStringLiteral("Extra work"));
             EXPECT_EQ(fieldTexts(form, QStringLiteral("lineDescription")),
                       (std::vector<std::string>{"Design work", "Extra work"}));
             EXPECT_EQ(w.store->workspace().documents.size(), before.documents.size());
         }},
        {"payment plan term",
         [](DemoWindow& w) -> QWidget* {
             QWidget* sheet = sheetOpened(w, sheets::Document{DocumentKind::invoice, std::nullopt});
             // A customer, a line with an account and a price (picked as the invoice test does),
             // then the plan turned on by keys.
             if (!sheet || !chooseOptionLabelled(shownNamed<ASelect>(sheet, QStringLiteral("editorContact")), "Acme Robotics") ||
                 !chooseOptionLabelled(shownNamed<ASelect>(sheet, QStringLiteral("lineAccount")), "4000 · Design Services"))
                 return nullptr;
             auto* price = shownNamed<MoneyField>(sheet, QStringLiteral("linePrice"));
             if (!price) return nullptr;
             price->editor()->setFocus(Qt::TabFocusReason);
             typeText(w.window.get(), QStringLiteral("900"));
             if (!tabToNamed(w, sheet, "planToggle")) return nullptr;
             pressKey(w.window.get(), Qt::Key_Space);
             return sheet;
         },
         "planAddTerm",
         [](QWidget* form) { return lastShown(form, QStringLiteral("termDate")); },
         [](DemoWindow& w, QWidget* form, const Workspace&) {
             const std::vector<std::string> before = fieldTexts(form, QStringLiteral("termLabel"));
             for (int press = 0; press < 3 && !qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++press)
                 pressKey(w.window.get(), Qt::Key_Tab);
             typeText(w.window.get(), QStringLiteral(" (deposit)"));
             std::vector<std::string> expected = before;
             ASSERT_FALSE(expected.empty());
             expected.back() += " (deposit)";
             EXPECT_EQ(fieldTexts(form, QStringLiteral("termLabel")), expected);
         }},
        {"journal line",
         [](DemoWindow& w) { return sheetOpened(w, sheets::NewEntry{TransactionKind::journal, std::nullopt}); },
         "addLine",
         [](QWidget* form) { return shownNamed(form, QStringLiteral("lineAccount2")); },
         [](DemoWindow& w, QWidget* form, const Workspace&) { picksInTheLastOnly(w, form, "lineAccount", 3); }},
        {"split category",
         [](DemoWindow& w) {
             QWidget* sheet = sheetOpened(w, sheets::NewEntry{TransactionKind::moneyOut, std::nullopt});
             // Split by keys first: the two rows it makes, the new one with the keys.
             if (tabToNamed(w, sheet, "splitButton")) pressKey(w.window.get(), Qt::Key_Space);
             return sheet;
         },
         "addCategory",
         [](QWidget* form) { return shownNamed(form, QStringLiteral("splitCategory2")); },
         [](DemoWindow& w, QWidget* form, const Workspace&) { picksInTheLastOnly(w, form, "splitCategory", 3); }},
        {"brand bank details",
         [](DemoWindow& w) -> QWidget* {
             QWidget* page = settingsPage(w, SettingsSection::brands, "brandsSettings");
             if (!page || !tabToNamed(w, page, "addBrand")) return nullptr;
             pressKey(w.window.get(), Qt::Key_Space);
             QWidget* sheet = w.layer().sheet();
             // Its own bank details: one block to start with.
             if (!sheet || !tabToNamed(w, sheet, "brandOwnBank")) return nullptr;
             pressKey(w.window.get(), Qt::Key_Space);
             return sheet;
         },
         "brandAddPayment",
         [](QWidget* form) {
             const QList<QWidget*> cards = form->findChildren<QWidget*>(QStringLiteral("paymentDetails"));
             return cards.size() == 2 ? shownNamed(cards.back(), QStringLiteral("paymentCurrency")) : nullptr;
         },
         [](DemoWindow& w, QWidget* form, const Workspace& before) {
             tabToBankField(w);
             typeText(w.window.get(), QStringLiteral("Wise"));
             const QList<QWidget*> cards = form->findChildren<QWidget*>(QStringLiteral("paymentDetails"));
             ASSERT_EQ(cards.size(), 2);
             EXPECT_EQ(fieldTexts(cards.front(), QString()).front(), "");
             EXPECT_EQ(fieldTexts(cards.back(), QString()).front(), "Wise");
             EXPECT_EQ(w.store->workspace().brands.size(), before.brands.size()) << "nothing is saved before Save";
         }},
        {"business bank details",
         [](DemoWindow& w) { return settingsPage(w, SettingsSection::business, "businessSettings"); },
         "addPaymentDetails",
         [](QWidget* form) {
             const QList<QWidget*> cards = form->findChildren<QWidget*>(QStringLiteral("paymentDetails"));
             return cards.isEmpty() ? nullptr : shownNamed(cards.back(), QStringLiteral("paymentCurrency"));
         },
         [](DemoWindow& w, QWidget*, const Workspace& before) {
             tabToBankField(w);
             typeText(w.window.get(), QStringLiteral("Wise"));
             const std::vector<PaymentDetails> was = before.profile.paymentDetails.value_or(std::vector<PaymentDetails>{});
             const std::vector<PaymentDetails> now =
                 w.store->workspace().profile.paymentDetails.value_or(std::vector<PaymentDetails>{});
             ASSERT_EQ(now.size(), was.size() + 1);
             EXPECT_TRUE(std::equal(was.begin(), was.end(), now.begin())) << "a block shown before changed";
             EXPECT_EQ(now.back().bank, std::optional<std::string>("Wise"));
         }},
        {"month-end rate",
         [](DemoWindow& w) {
             // On the demo's last day of the year, which has no rates of its own yet.
             w.store->setToday(SampleData::demoToday());
             return settingsPage(w, SettingsSection::currencies, "currencySettings");
         },
         "prepareRate-IDR",
         [](QWidget* form) {
             auto* value = shownNamed<TextField>(form, QStringLiteral("rateValue"));
             return value ? static_cast<QWidget*>(value->editor()) : nullptr;
         },
         [](DemoWindow& w, QWidget*, const Workspace& before) {
             typeText(w.window.get(), QStringLiteral("16400"));
             pressKey(w.window.get(), Qt::Key_Return);
             std::vector<ExchangeRate> rates = before.rates.rates();
             const ExchangeRate added{CurrencyCode("IDR"), SampleData::demoToday(), Decimal::parse("16400").value()};
             EXPECT_EQ(std::count(rates.begin(), rates.end(), added), 0);
             rates.push_back(added);
             std::vector<ExchangeRate> now = w.store->workspace().rates.rates();
             const auto order = [](const ExchangeRate& a, const ExchangeRate& b) {
                 return std::pair(a.currency.rawValue(), a.date) < std::pair(b.currency.rawValue(), b.date);
             };
             std::sort(rates.begin(), rates.end(), order);
             std::sort(now.begin(), now.end(), order);
             EXPECT_EQ(now, rates) << "only the typed rate is new";
         }},
    };
}

TEST(AddedRowTest, TheKeysGoToTheNewRowsFirstFieldAndChangeNothingElse) {
    for (const WindowSize& size : windowSizes) {
        for (const bool byKeys : {true, false}) {
            for (const Case& each : cases()) {
                SCOPED_TRACE(std::string(size.name) + (byKeys ? " keys " : " click ") + each.name);
                DemoWindow w(size.size);
                QPointer<QWidget> form = each.open(w);
                ASSERT_TRUE(form) << "the form did not open";
                const Workspace before = w.store->workspace();
                FocusNews news;
                if (byKeys) {
                    ASSERT_TRUE(tabToNamed(w, form, each.add)) << "Tab did not reach " << each.add;
                    news.clear();
                    pressKey(w.window.get(), Qt::Key_Space);
                } else {
                    auto* add = shownNamed(form, QString::fromLatin1(each.add));
                    ASSERT_TRUE(add);
                    bringIntoView(add);
                    click(add);
                }
                ASSERT_TRUE(form);
                QWidget* field = each.newField(form);
                ASSERT_TRUE(field) << "no new row";
                QWidget* focus = QApplication::focusWidget();
                EXPECT_EQ(focus, field) << "the keys are in " << (focus ? onScreen::describe(focus) : "nothing");
                EXPECT_TRUE(isOnScreen(field));
                // Said by its name as the keys reach it: the row is named before it takes them.
                if (QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr)
                    EXPECT_EQ(news.last(), face->text(QAccessible::Name).toStdString())
                        << "a screen reader was told another name than the field's";
                each.enter(w, form, before);
                w.escape();
            }
        }
    }
}

} // namespace
} // namespace kelvo::added_row_test
