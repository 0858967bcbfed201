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
#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/snapshot/FormsFit.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/banking/BankingFixture.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/store/AppStoreCore.h"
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
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/AccessibleTree.h"
#include "support/ChoiceWords.h"
#include "support/KeyReach.h"
#include "support/OnScreen.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/SizesAndDirections.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

#include "SheetSweepCases.h"

// Every editor sheet of every area, opened in a real top-level window at the default and the
// least size and used as a user uses it: each field typed in key by key, each picker chosen in
// with a click on the control and one on its option, the form grown where it grows, the footer
// looked for on screen, every control's name for screen readers read, each group of one choice
// chosen by its arrows and back, Escape pressed; then a
// fresh sheet typed in and saved with its key, and what was typed read back from the books.
// The sheets are walked by the kit's control types, so a row says only how to open its sheet
// and what to type to read back.
namespace kelvo::sheet_sweep_test {
namespace {



// What a screen reader says the control is called.
QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// What a field of this kind is typed with: a number for number and amount fields, words else.
QString sample(const TextField* field, int n) {
    // Whole amounts: a currency of no decimals (the rupiah) takes no decimal mark.
    if (qobject_cast<const MoneyField*>(field)) return QString::number(40 + n);
    if (qobject_cast<const NumberField*>(field)) return QStringLiteral("%1.5").arg(n);
    // A field that stands its text at the trailing end holds a number (a count, a rate): it is
    // typed a whole number, which a field of digits only takes too.
    if (field->editor()->alignment() & (Qt::AlignRight | Qt::AlignTrailing)) return QString::number(n);
    return QStringLiteral("Sweep %1").arg(n);
}

// Every control of the sheet the user reaches with Tab has a name a screen reader reads.
void expectNamed(QWidget* sheet) {
    for (QWidget* widget : sheet->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) || widget->window() != sheet->window())
            continue;
        if (qobject_cast<QAbstractScrollArea*>(widget) && !qobject_cast<QPlainTextEdit*>(widget)) continue;
        EXPECT_FALSE(accessibleName(widget).isEmpty()) << described(widget) << " has no accessible name";
    }
}

// The footer's shown buttons lie whole inside the window and every part of the sheet they sit in.
void expectFooterOnScreen(QWidget* sheet, const char* when) {
    // The kit's footer, else (a footer of its own) every button of the sheet.
    const std::vector<QPointer<QWidget>> buttons = [&] {
        std::vector<QPointer<QWidget>> found;
        auto* footer = sheet->findChild<SheetFooter*>();
        for (const QPointer<StyledButton>& button : shownIn<StyledButton>(footer ? footer : sheet)) found.emplace_back(button);
        if (!footer)
            for (const QPointer<HeaderButton>& button : shownIn<HeaderButton>(sheet)) found.emplace_back(button);
        return found;
    }();
    EXPECT_FALSE(buttons.empty()) << "no footer button shows " << when;
    for (const QPointer<QWidget>& button : buttons) EXPECT_TRUE(isOnScreen(button)) << when;
}

// Is the focus in `sheet` (or a popover of it), where the sheet's keys reach it?
bool focusIn(QWidget* sheet) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == sheet || sheet->isAncestorOf(focus));
}

void choosePickers(QWidget* sheet) {
    for (const QPointer<ASelect>& select : shownIn<ASelect>(sheet)) {
        if (!select || !select->isVisible()) continue; // an earlier choice took it away
        const ASelect::Props props = select->props();
        const AnyOption* other = nullptr;
        for (const AnyOption& option : props.options)
            if (option.value != props.selection && !option.label.empty()) {
                other = &option;
                break;
            }
        if (!other) continue;
        const QVariant value = other->value;
        // What the closed control shows for it.
        const QString label = QString::fromStdString(other->fieldLabel.value_or(other->label));
        const std::optional<QString> code =
            other->code ? std::optional<QString>(QString::fromStdString(*other->code)) : std::nullopt;
        const bool adds = select->objectName().startsWith(QLatin1String("add"));
        SCOPED_TRACE(described(select));
        EXPECT_TRUE(chooseOption(select, value)) << "the option did not open or could not be clicked";
        if (!select) continue; // the choice rebuilt the part it stood in
        EXPECT_FALSE(select->isOpen());
        // A currency shows its code; a picker that adds to a list (of currencies) keeps reading Add.
        const bool shows = select->shownText().contains(label) || (code && select->shownText().contains(*code)) ||
                           (adds && select->showsPlaceholder());
        EXPECT_TRUE(shows) << "it shows \"" << select->shownText().toStdString() << "\" after choosing \""
                           << label.toStdString() << "\"";
        EXPECT_TRUE(focusIn(sheet)) << "the focus did not come back to the sheet after the popover";
    }
}


// Where `widget` stands in its window.
QPoint inWindow(const QWidget* widget) { return widget->mapTo(widget->window(), QPoint(0, 0)); }

// The sheet stands where the layer puts it: hanging from the top margin, inside the bottom one.
void expectPlacedByTheLayer(QWidget* sheet, const char* when) {
    const int window = sheet->window()->height();
    EXPECT_EQ(sheet->y(), OverlayLayer::sheetMargin) << when;
    EXPECT_LE(sheet->geometry().bottom() + 1, window - OverlayLayer::sheetMargin) << when;
}

// Whether `widget` is a push button: what it does happens at a key (Save, Discard), unlike a
// field, a choice or a check box.
bool isPushButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* kit = qobject_cast<const KitButton*>(widget);
    return button && !button->isCheckable() && !(kit && kit->isFieldLike()) && !isGroupedChoice(widget);
}

// The sheet opens with the focus on a control, never on the sheet itself or the frame that
// scrolls its form: on its first control in reading order (its first Tab stop) that is no push
// button, where a key typed at once would press it, or on the first thing left to fill where its
// opener chose what comes before (`opensOn`); a sheet of buttons alone on a button that does not
// destroy.
void expectFocusedInAControl(QWidget* sheet, const char* opensOn) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && sheet->isAncestorOf(focus)) << "the focus is not on a control of the sheet";
    // A list of rows (an item view) is a control of its own, not the frame that scrolls one.
    const bool scrollFrame = qobject_cast<QAbstractScrollArea*>(focus) && !qobject_cast<QPlainTextEdit*>(focus) &&
                             !qobject_cast<QAbstractItemView*>(focus);
    EXPECT_FALSE(scrollFrame) << "the focus is on " << described(focus);
    EXPECT_TRUE(focus->focusPolicy() & Qt::TabFocus) << "the focus is on " << described(focus);
    if (opensOn) {
        bool within = false;
        for (QWidget* up = focus; up && up != sheet && !within; up = up->parentWidget())
            within = up->objectName() == QLatin1String(opensOn);
        EXPECT_TRUE(within) << "the sheet opens on " << described(focus) << ", not on " << opensOn;
        return;
    }
    QWidget* first = nullptr;
    for (QWidget* w = sheet->nextInFocusChain(); w && w != sheet && !first; w = w->nextInFocusChain())
        if (sheet->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !qobject_cast<QScrollArea*>(w) && !isPushButton(w))
            first = w;
    if (!first) {
        EXPECT_FALSE(qobject_cast<StyledButton*>(focus) && static_cast<StyledButton*>(focus)->props().destructive)
            << "the sheet opens on the destructive " << described(focus);
        return;
    }
    // The first of like choices side by side is the chosen one, as Tab comes to them.
    const auto* chosen = qobject_cast<QAbstractButton*>(focus);
    const bool likeChoice = chosen && first->parentWidget() == focus->parentWidget() && chosen->isChecked() &&
                            first->metaObject() == focus->metaObject();
    EXPECT_TRUE(focus == first || likeChoice)
        << "the sheet opens on " << described(focus) << ", not on its first control " << described(first);
}

void typeEveryField(QWidget* sheet) {
    int n = 0;
    for (const QPointer<TextField>& field : shownIn<TextField>(sheet)) {
        // A field shown but off (a holding's account, made from its type) takes no typing.
        if (!field || !field->isVisible() || field->editor()->isReadOnly() || !field->editor()->isEnabled()) continue;
        SCOPED_TRACE(described(field));
        bringIntoView(field);
        letEventsRun();
        // While the keys go in, the sheet's top and the field under the caret stay where they are.
        const int top = sheet->y();
        const QPoint at = inWindow(field->editor());
        EXPECT_TRUE(typesAndKeeps(field, sample(field, ++n)));
        if (!field) continue;
        EXPECT_EQ(sheet->y(), top) << "the sheet moved while keys were typed";
        EXPECT_EQ(inWindow(field->editor()), at) << "the field moved while keys were typed into it";
    }
    for (const QPointer<GrowingTextField>& field : shownIn<GrowingTextField>(sheet)) {
        auto* editor = field ? field->findChild<QPlainTextEdit*>() : nullptr;
        if (!editor || editor->isReadOnly() || !editor->isEnabled()) continue;
        SCOPED_TRACE(described(field));
        const QString text = QStringLiteral("Sweep note %1").arg(++n);
        typeKeyByKey(editor, text);
        EXPECT_EQ(editor->toPlainText().toStdString(), text.toStdString());
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(editor->textCursor().position(), editor->toPlainText().size()) << "caret at the end";
    }
}

// Tab round the sheet, from its form scrolled to its end as the user left it: each control
// that takes the keys is in sight, round from the footer to the first as well.
void expectEveryStopInSight(QWidget* window, QWidget* sheet) {
    for (QScrollArea* area : sheet->findChildren<QScrollArea*>())
        if (area->isVisible()) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    letEventsRun();
    int stops = 0;
    for (QWidget* w : sheet->findChildren<QWidget*>())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) ++stops;
    for (int press = 0; press <= stops; ++press) {
        pressKey(window, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !sheet->isAncestorOf(focus) || !OverlayLayer::of(sheet)->popovers().empty()) return;
        EXPECT_EQ(scrolledOutOfSight(focus), "") << "Tab took the keys out of sight";
    }
}

// Escape takes the sheet away (a sheet of steps goes back a step first), also after popovers; a
// sheet holding what was typed asks first, and goes when the user answers Discard.
void expectEscapeCloses(Sweep& sweep, QWidget* opened) {
    const QPointer<QWidget> sheet(opened);
    for (int press = 0; press < 4 && sheet && sweep.sheet() == sheet; ++press) {
        pressKey(&sweep.window, Qt::Key_Escape);
        if (const std::optional<Confirmation> asked = sweep.store.confirmation()) {
            EXPECT_EQ(sweep.sheet(), sheet) << "the sheet went before the user answered";
            sweep.store.setConfirmation(std::nullopt);
            if (asked->action) asked->action();
            letEventsRun();
        }
    }
    EXPECT_TRUE(!sheet || sweep.sheet() != sheet) << "Escape left the sheet open";
}

// The save key's modifiers where the keys are now: a sheet's own (`modifiers`), and Ctrl from a
// select just chosen in, where Return opens the list again rather than submit.
Qt::KeyboardModifiers saveKeyFromHere(Qt::KeyboardModifiers modifiers) {
    const auto* select = qobject_cast<const KitButton*>(QApplication::focusWidget());
    return select && select->isFieldLike() ? modifiers | Qt::ControlModifier : modifiers;
}

class SheetSweepTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetSweepTest, TypesChoosesGrowsKeepsItsFooterAndSavesWhatWasTyped) {
    const SheetCase& row = GetParam();
    if (row.skip) GTEST_SKIP() << row.skip;
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Sweep sweep(size);
        row.open(sweep);
        letEventsRun();
        QWidget* sheet = sweep.sheet();
        ASSERT_NE(sheet, nullptr) << "no sheet opened";
        ASSERT_NE(sheet->objectName(), QStringLiteral("placeholderEditor")) << "no area registers this editor";
        expectPlacedByTheLayer(sheet, "as it opens");
        expectFocusedInAControl(sheet, row.opensOn);
        if (QWidget* focus = QApplication::focusWidget())
            EXPECT_EQ(scrolledOutOfSight(focus), "") << "the sheet opens with the keys out of sight";
        expectFooterOnScreen(sheet, "as it opens");
        expectNamed(sheet);
        for (const std::string& fault : choiceStateFaults(sheet)) ADD_FAILURE() << fault;
        for (const std::string& fault : arrowChoiceFaults(&sweep.window, sheet)) ADD_FAILURE() << fault;
        if (sweep.sheet() != sheet) {
            ADD_FAILURE() << "the sheet went while its choices were made by the arrows";
            continue;
        }
        choosePickers(sheet);
        grow(sheet);
        typeEveryField(sheet);
        letEventsRun();
        if (sweep.sheet() != sheet) {
            ADD_FAILURE() << "the sheet went while it was used";
            continue;
        }
        if (QWidget* focus = QApplication::focusWidget(); focus && sheet->isAncestorOf(focus))
            EXPECT_EQ(scrolledOutOfSight(focus), "") << "the keys went out of sight as the form grew and was typed in";
        expectFooterOnScreen(sheet, "after the form grew and was typed in");
        expectPlacedByTheLayer(sheet, "after the form grew and was typed in");
        expectNamed(sheet);
        expectEveryStopInSight(&sweep.window, sheet);
        expectEscapeCloses(sweep, sheet);
        while (sweep.sheet()) OverlayLayer::of(&sweep.window)->closeSheet(sweep.sheet());
        letEventsRun();
        if (row.saves.empty()) continue;

        // A fresh sheet, typed in and saved with its key.
        row.open(sweep);
        letEventsRun();
        const QPointer<QWidget> fresh(sweep.sheet());
        ASSERT_TRUE(fresh);
        for (const Typed& typed : row.saves) {
            auto* control = fresh->findChild<QWidget*>(QString::fromLatin1(typed.field));
            ASSERT_NE(control, nullptr) << typed.field;
            const QString text = QString::fromUtf8(typed.text);
            if (auto* field = qobject_cast<TextField*>(control)) {
                EXPECT_TRUE(typesAndKeeps(field, text)) << typed.field;
            } else {
                auto* editor = control->findChild<QPlainTextEdit*>();
                ASSERT_NE(editor, nullptr) << typed.field << " is no field";
                typeKeyByKey(editor, text);
                EXPECT_EQ(editor->toPlainText().toStdString(), typed.text);
            }
        }
        // The n-th picker takes its n-th option not chosen, so two pickers of one list differ.
        for (std::size_t n = 0; n < row.picks.size(); ++n) {
            auto* select = fresh->findChild<ASelect*>(QString::fromLatin1(row.picks[n]));
            ASSERT_NE(select, nullptr) << row.picks[n];
            const QVariant before = select->props().selection;
            std::size_t passed = 0;
            EXPECT_TRUE(chooseOptionWhere(select, [&](const AnyOption& option) {
                return option.value != before && !option.label.empty() && passed++ == n;
            })) << row.picks[n];
        }
        const QString status = [&] {
            auto* footer = fresh->findChild<SheetFooter*>();
            return footer ? footer->props().status : QString();
        }();
        pressKey(&sweep.window, Qt::Key_Return, saveKeyFromHere(row.saveModifiers));
        EXPECT_TRUE(!fresh || sweep.sheet() != fresh) << "the save key left the sheet open; its footer said \""
                                                      << status.toStdString() << "\"";
        const std::string books = sweep.store.workspace().encoded();
        for (const Typed& typed : row.saves)
            EXPECT_NE(books.find(typed.text), std::string::npos) << typed.field << ": \"" << typed.text
                                                                 << "\" is not in the saved books";
    }
}

// Return on a select of a sheet (a list of options, a date, a name picker) opens its list, and
// never submits the sheet from a choice not made yet: Tab goes round the sheet from where it
// opens, and at each select Return opens the list over the sheet, the books and the sheet as
// they were, a screen reader hearing the list; Escape closes only the list, the keys back on the
// select, and Tab goes on.
TEST_P(SheetSweepTest, ReturnOnEverySelectOpensItsListAndNeverSubmits) {
    const SheetCase& row = GetParam();
    if (row.skip) GTEST_SKIP() << row.skip;
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Sweep sweep(size);
        row.open(sweep);
        letEventsRun();
        const QPointer<QWidget> sheet(sweep.sheet());
        ASSERT_TRUE(sheet) << "no sheet opened";
        OverlayLayer* layer = OverlayLayer::of(&sweep.window);
        const std::string books = sweep.store.workspace().encoded();
        std::vector<QWidget*> passed;
        for (int press = 0; press < 80; ++press) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && sheet->isAncestorOf(focus)) << "the keys left the sheet";
            if (std::find(passed.begin(), passed.end(), focus) != passed.end()) break; // round
            passed.push_back(focus);
            auto* select = qobject_cast<KitButton*>(focus);
            if (select && select->isFieldLike()) {
                SCOPED_TRACE(described(select));
                const QPointer<KitButton> guard(select);
                pressKey(&sweep.window, Qt::Key_Return);
                ASSERT_EQ(sweep.sheet(), sheet) << "Return on the select closed the sheet";
                EXPECT_EQ(sweep.store.workspace().encoded(), books) << "Return on the select saved the sheet";
                ASSERT_EQ(layer->popovers().size(), 1U) << "Return opened no list";
                EXPECT_TRUE(layer->popovers().front()->isAncestorOf(QApplication::focusWidget()))
                    << "the keys are not in the list";
                pressKey(&sweep.window, Qt::Key_Escape);
                ASSERT_EQ(sweep.sheet(), sheet) << "Escape in the list closed the sheet";
                EXPECT_TRUE(layer->popovers().empty()) << "Escape left the list open";
                ASSERT_TRUE(guard);
                EXPECT_EQ(QApplication::focusWidget(), guard.data()) << "the keys did not come back to the select";
            }
            pressKey(&sweep.window, Qt::Key_Tab);
        }
        EXPECT_EQ(sweep.store.workspace().encoded(), books);
        while (sweep.sheet()) layer->closeSheet(sweep.sheet());
        letEventsRun();
    }
}

// The new books' currency, as a Japanese business starts its books, in either direction at both
// sizes: Tab from the name to the currency, Return opens its list (the books are not made in
// the currency shown), "JPY" typed and Return picks the yen, and Return on the select again
// opens its list, never the books; the select tells the yen chosen.
TEST(SheetSweepNewBooksTest, ReturnOnTheCurrencyOpensItsListAndNeverMakesTheBooks) {
    const std::vector<SheetCase> cases = sheetCases();
    const auto newBooks = std::ranges::find_if(cases, [](const SheetCase& c) { return std::string(c.name) == "NewWorkspace"; });
    ASSERT_NE(newBooks, cases.end());
    for (const SizeAndLanguage& setting : sizesAndDirections) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        Sweep sweep(WindowSize{setting.name, setting.size});
        newBooks->open(sweep);
        letEventsRun();
        const QPointer<QWidget> sheet(sweep.sheet());
        ASSERT_TRUE(sheet);
        auto* currency = sheet->findChild<ASelect*>(QStringLiteral("reportingCurrency"));
        ASSERT_TRUE(currency);
        for (int press = 0; press < 10 && QApplication::focusWidget() != currency; ++press)
            pressKey(&sweep.window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), currency) << "Tab did not reach the currency";
        OverlayLayer* layer = OverlayLayer::of(&sweep.window);
        pressKey(&sweep.window, Qt::Key_Return);
        ASSERT_EQ(sweep.sheet(), sheet) << "Return on the currency closed the sheet";
        ASSERT_EQ(layer->popovers().size(), 1U) << "Return did not open the currencies";
        typeText(&sweep.window, QStringLiteral("JPY"));
        pressKey(&sweep.window, Qt::Key_Return);
        ASSERT_TRUE(layer->popovers().empty()) << "Return did not pick the yen";
        EXPECT_EQ(QApplication::focusWidget(), currency);
        EXPECT_TRUE(currency->shownText().contains(QStringLiteral("JPY"))) << currency->shownText().toStdString();
        ASSERT_TRUE(focusedElement());
        EXPECT_TRUE(focusedElement()->text(QAccessible::Value).contains(QStringLiteral("JPY")))
            << "the select tells " << focusedElement()->text(QAccessible::Value).toStdString();
        pressKey(&sweep.window, Qt::Key_Return);
        EXPECT_EQ(sweep.sheet(), sheet) << "Return on the chosen currency made the books";
        EXPECT_EQ(layer->popovers().size(), 1U);
        pressKey(&sweep.window, Qt::Key_Escape);
        EXPECT_EQ(sweep.sheet(), sheet);
        while (sweep.sheet()) layer->closeSheet(sweep.sheet());
        letEventsRun();
    }
}

// A number field of a new record opens empty, its placeholder showing the value it stands for;
// a click at its leading edge and the digits typed key by key give that number alone (no "0"
// held beside the caret), and Save stores what was typed.
struct NewNumberCase {
    const char* name;
    std::function<void(Sweep&)> open;
    const char* field;
    const char* placeholder;
    const char* typed;
    /// Typed and picked besides, where the record saves only with them; none: only the field is
    /// tried, not saved.
    std::vector<Typed> also = {};
    std::vector<const char*> picks = {};
    Qt::KeyboardModifiers saveModifiers = Qt::NoModifier;
    std::function<bool(const Workspace&)> stored = {};
};

TEST(SheetSweepNewNumbersTest, ANewRecordsNumberFieldsOpenEmptyAndStoreWhatIsTyped) {
    const NewNumberCase cases[] = {
        {"tax code rate", [](Sweep& s) { s.edit(sheets::EditTaxCode{}); }, "taxCodeRate", "0", "7",
         {{"taxCodeCode", "SWP"}, {"taxCodeName", "Sweep tax"}}, {"taxCodePostsTo"}, Qt::NoModifier,
         [](const Workspace& books) {
             for (const TaxCode& code : books.taxCodes)
                 if (code.code == "SWP") return code.rate == Decimal(7) / Decimal(100);
             return false;
         }},
        {"recurring interval", [](Sweep& s) { s.edit(sheets::Recurring{}); }, "recurringEvery", "1", "2",
         {{"recurringName", "Sweep retainer"}, {"recurringAmount", "12"}}, {"recurringDebit", "recurringCredit"},
         Qt::ControlModifier, [](const Workspace& books) {
             for (const RecurringItem& item : books.recurring)
                 if (item.name == "Sweep retainer") return item.every() == 2;
             return false;
         }},
    };
    for (const NewNumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(size.name);
            Sweep sweep(size);
            c.open(sweep);
            letEventsRun();
            const QPointer<QWidget> sheet(sweep.sheet());
            ASSERT_TRUE(sheet);
            auto* field = sheet->findChild<TextField*>(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr) << c.field;
            QLineEdit* editor = field->editor();
            EXPECT_EQ(editor->text().toStdString(), "") << "it opens holding a value";
            EXPECT_EQ(editor->placeholderText().toStdString(), c.placeholder);
            bringIntoView(editor);
            QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(2, editor->height() / 2));
            letEventsRun();
            for (const QChar key : QString::fromLatin1(c.typed)) {
                QTest::keyClicks(editor, QString(key));
                letEventsRun();
            }
            EXPECT_EQ(editor->text().toStdString(), c.typed);
            if (!c.stored) continue;
            for (const Typed& typed : c.also) {
                auto* control = sheet->findChild<QWidget*>(QString::fromLatin1(typed.field));
                ASSERT_NE(control, nullptr) << typed.field;
                if (auto* line = qobject_cast<TextField*>(control)) {
                    EXPECT_TRUE(typesAndKeeps(line, QString::fromUtf8(typed.text))) << typed.field;
                } else if (auto* plain = control->findChild<QPlainTextEdit*>()) {
                    typeKeyByKey(plain, QString::fromUtf8(typed.text));
                }
            }
            for (std::size_t n = 0; n < c.picks.size(); ++n) {
                auto* select = sheet->findChild<ASelect*>(QString::fromLatin1(c.picks[n]));
                ASSERT_NE(select, nullptr) << c.picks[n];
                const QVariant before = select->props().selection;
                std::size_t passed = 0;
                EXPECT_TRUE(chooseOptionWhere(select, [&](const AnyOption& option) {
                    return option.value != before && !option.label.empty() && passed++ == n;
                }));
            }
            pressKey(&sweep.window, Qt::Key_Return, saveKeyFromHere(c.saveModifiers));
            EXPECT_TRUE(!sheet || sweep.sheet() != sheet) << "the save key left the sheet open";
            EXPECT_TRUE(c.stored(sweep.store.workspace())) << "the books do not hold what was typed";
        }
    }
}

// Escape on an entry, an invoice, a contact or a repeating item being written: untouched, the sheet closes; with an amount or
// a line's description typed key by key, it asks and keeps the sheet and the typing until the
// user answers, Keep closing the question only and Discard closing the sheet with nothing written
// to the books. A stored invoice opened and left as it was closes at once.
TEST(SheetHostEscapeTest, AnEditorWithTypingAsksBeforeEscapeThrowsItAway) {
    const struct {
        const char* name;
        EditorSheet sheet;
        const char* field;
        const char* typed;
    } editors[] = {
        {"money out", sheets::NewEntry{TransactionKind::moneyOut, std::nullopt}, "amountText", "20"},
        {"new invoice", sheets::Document{DocumentKind::invoice, std::nullopt}, "lineDescription", "Sweep design work"},
        {"new contact", sheets::EditContact{std::nullopt}, "contactEditorName", "Harbour Cafe"},
        {"new repeating entry", sheets::Recurring{std::nullopt}, "recurringAmount", "20"},
    };
    for (const WindowSize& size : windowSizes) {
        Sweep sweep(size);
        const std::string before = sweep.store.workspace().encoded();
        const auto open = [&](EditorSheet sheet) {
            sweep.edit(std::move(sheet));
            letEventsRun();
            return QPointer<QWidget>(sweep.sheet());
        };
        for (const auto& c : editors) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            QPointer<QWidget> sheet = open(c.sheet);
            ASSERT_TRUE(sheet);
            pressKey(&sweep.window, Qt::Key_Escape);
            EXPECT_FALSE(sweep.store.confirmation()) << "an untouched sheet asked before closing";
            EXPECT_TRUE(!sheet || sweep.sheet() != sheet) << "an untouched sheet closes at once";

            sheet = open(c.sheet);
            ASSERT_TRUE(sheet);
            auto* field = sheet->findChild<TextField*>(QString::fromLatin1(c.field));
            ASSERT_TRUE(field && field->isVisible());
            const QString typed = QString::fromUtf8(c.typed);
            EXPECT_TRUE(typesAndKeeps(field, typed));
            pressKey(&sweep.window, Qt::Key_Escape);
            const std::optional<Confirmation> asked = sweep.store.confirmation();
            ASSERT_TRUE(asked) << "Escape threw what was typed away without asking";
            EXPECT_EQ(asked->title, QStringLiteral("Discard your changes?"));
            EXPECT_TRUE(asked->destructive);
            EXPECT_EQ(sweep.sheet(), sheet);
            // Keep: the question goes, the sheet and its typing stay.
            sweep.store.setConfirmation(std::nullopt);
            letEventsRun();
            ASSERT_EQ(sweep.sheet(), sheet);
            EXPECT_EQ(field->editor()->text(), typed);
            // Escape again, and Discard.
            pressKey(&sweep.window, Qt::Key_Escape);
            const std::optional<Confirmation> again = sweep.store.confirmation();
            ASSERT_TRUE(again && again->action);
            sweep.store.setConfirmation(std::nullopt);
            again->action();
            letEventsRun();
            EXPECT_TRUE(!sheet || sweep.sheet() != sheet);
            EXPECT_FALSE(sweep.store.sheet());
            EXPECT_EQ(sweep.store.workspace().encoded(), before) << "Discard wrote to the books";
        }
        SCOPED_TRACE(std::string(size.name) + " stored invoice");
        const QPointer<QWidget> stored = open(sheets::Document{DocumentKind::invoice, sweep.records.longInvoice});
        ASSERT_TRUE(stored);
        pressKey(&sweep.window, Qt::Key_Escape);
        EXPECT_FALSE(sweep.store.confirmation()) << "a stored invoice left as it was asked before closing";
        EXPECT_TRUE(!stored || sweep.sheet() != stored);
    }
}

// Escape on a posted entry opened for editing: untouched, or typed into and changed back, the
// sheet closes at once as its footer says "No changes yet"; with a change kept, it asks.
TEST(SheetHostEscapeTest, APostedEntryAsksOnlyWhenItHoldsAChange) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Sweep sweep(size);
        ASSERT_TRUE(sweep.records.firstPosted);
        const auto open = [&] {
            sweep.edit(sheets::Entry{sweep.records.firstPosted});
            letEventsRun();
            return QPointer<QWidget>(sweep.sheet());
        };
        QPointer<QWidget> sheet = open();
        ASSERT_TRUE(sheet);
        pressKey(&sweep.window, Qt::Key_Escape);
        EXPECT_FALSE(sweep.store.confirmation()) << "an untouched posted entry asked before closing";
        EXPECT_TRUE(!sheet || sweep.sheet() != sheet);

        sheet = open();
        ASSERT_TRUE(sheet);
        auto* memo = sheet->findChild<TextField*>(QStringLiteral("memoField"));
        ASSERT_TRUE(memo);
        const QString was = memo->editor()->text();
        EXPECT_TRUE(typesAndKeeps(memo, was + QStringLiteral(" x")));
        pressKey(&sweep.window, Qt::Key_Escape);
        const std::optional<Confirmation> asked = sweep.store.confirmation();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->title, QStringLiteral("Discard your changes?"));
        sweep.store.setConfirmation(std::nullopt);
        letEventsRun();
        ASSERT_EQ(sweep.sheet(), sheet);

        // Changed back key by key: nothing is left to lose.
        memo->editor()->setFocus(Qt::OtherFocusReason);
        for (int n = 0; n < 2; ++n) {
            pressKey(memo->editor(), Qt::Key_Backspace);
            letEventsRun();
        }
        EXPECT_EQ(memo->editor()->text(), was);
        pressKey(&sweep.window, Qt::Key_Escape);
        EXPECT_FALSE(sweep.store.confirmation()) << "a posted entry changed back asked before closing";
        EXPECT_TRUE(!sheet || sweep.sheet() != sheet);
    }
}

// Escape in an open dropdown of an editor the store opened closes only the dropdown; the next
// closes the untouched editor through the store, with nothing written to the books.
TEST(SheetHostEscapeTest, EscapeInADropdownClosesOnlyItThenTheEditorGoesSavingNothing) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Sweep sweep(size);
        const std::string before = sweep.store.workspace().encoded();
        sweep.edit(sheets::NewEntry{TransactionKind::moneyOut, std::nullopt});
        letEventsRun();
        const QPointer<QWidget> sheet(sweep.sheet());
        ASSERT_TRUE(sheet);
        ASelect* select = nullptr;
        for (ASelect* found : sheet->findChildren<ASelect*>())
            if (!select && found->isVisibleTo(sheet) && found->isEnabled()) select = found;
        ASSERT_NE(select, nullptr);
        SCOPED_TRACE(select->objectName().toStdString());
        EXPECT_TRUE(escapeClosesOnlyItsList(select));
        EXPECT_TRUE(sweep.store.sheet());
        pressKey(&sweep.window, Qt::Key_Escape);
        EXPECT_FALSE(sweep.store.confirmation());
        EXPECT_FALSE(sweep.store.sheet());
        EXPECT_TRUE(!sheet || sweep.sheet() != sheet) << "Escape left the editor open";
        EXPECT_EQ(sweep.store.workspace().encoded(), before) << "Escape wrote to the books";
    }
}


INSTANTIATE_TEST_SUITE_P(EverySheet, SheetSweepTest, ::testing::ValuesIn(sheetCases()),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvo::sheet_sweep_test
