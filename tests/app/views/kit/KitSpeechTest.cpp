// The kit's controls say to assistive technologies every word they paint: a screen reader
// user hears the figures, counts, placeholders and shown values a sighted user reads.

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KitTestSupport.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/money/Format.h"
#include "support/AccessibleTree.h"
#include "support/ScopedFormatLanguage.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

QString said(QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

SummaryFigure figure(const char* label, const char* amount, ListTone tone = ListTone::moneyIn) {
    SummaryFigure made;
    made.label = label;
    made.amount = *Decimal::parse(amount);
    made.tone = tone;
    return made;
}

// One control in a window of its own, at a width.
struct Shown {
    const char* name;
    int width;
    std::function<QWidget*(QWidget*)> make;
};

TEST(KitSpeechTest, EveryWordAControlPaintsIsSaid) {
    const test::ScopedFormatLanguage english{"en"};
    const Shown controls[] = {
        {"a summary bar with full amounts", 1100,
         [](QWidget* parent) {
             auto* bar = new ListSummaryBar(parent);
             bar->setProps({{figure("Money in", "10950"), figure("Net", "-2488.46", ListTone::net)},
                            CurrencyCode::usd(),
                            QStringLiteral("12 shown"),
                            ListSummaryBar::Badge{QStringLiteral("Late"), QStringLiteral("exclamationmark.triangle"),
                                                  ColorRole::warning, QString()},
                            1200});
             return bar;
         }},
        {"a summary bar run short", 300,
         [](QWidget* parent) {
             auto* bar = new ListSummaryBar(parent);
             bar->setProps({{figure("Money in", "10950"), figure("Net", "-2488.46", ListTone::net)}, CurrencyCode::usd(), {}, {}, 700});
             return bar;
         }},
        {"tabs with counts", 400,
         [](QWidget* parent) {
             auto* tabs = new Tabs(parent);
             tabs->setProps({{QStringLiteral("All"), QStringLiteral("Paused")},
                             QStringLiteral("All"),
                             {{QStringLiteral("All"), 7}, {QStringLiteral("Paused"), 0}},
                             {}});
             return tabs;
         }},
        {"a filter chip with a count", 200,
         [](QWidget* parent) {
             auto* chip = new FilterChip(parent);
             chip->setProps({QStringLiteral("Voided"), QStringLiteral("xmark.circle"), false, false, 3, true, {}});
             return chip;
         }},
        {"a badge", 120,
         [](QWidget* parent) {
             auto* badge = new Badge(parent);
             badge->setProps({QStringLiteral("Balanced")});
             return badge;
         }},
        {"a row its owner named, with labels in it", 300,
         [](QWidget* parent) {
             auto* row = new TappableRow(parent);
             auto* line = new QHBoxLayout(row);
             line->addWidget(TextLabel::made(Theme::ui(), ColorRole::textPrimary, QStringLiteral("Target"), row));
             line->addWidget(
                 TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QStringLiteral("Reach a number by a date"), row));
             row->setAccessibleName(QStringLiteral("Target"));
             return row;
         }},
        {"a text field of several lines showing its placeholder", 300,
         [](QWidget* parent) {
             auto* field = new GrowingTextField(parent);
             field->setProps({QString(), QStringLiteral("e.g. Value added tax")});
             return field;
         }},
        {"a name picker showing none", 240,
         [](QWidget* parent) {
             auto* picker = new NamePicker(parent);
             NamePicker::Props props;
             props.symbol = QStringLiteral("folder");
             props.none = QStringLiteral("No group");
             picker->setProps(std::move(props));
             picker->setAccessibleName(QStringLiteral("Group"));
             return picker;
         }},
        {"a dropdown called otherwise than its label's title", 200,
         [](QWidget* parent) {
             auto* dropdown = new ADropdown(new DropdownButtonLabel(QStringLiteral("eye.slash"), QStringLiteral("None")), parent);
             dropdown->setAccessibleName(QStringLiteral("Hidden from agents"));
             return dropdown;
         }},
        {"a month switcher whose title is cut short", 300,
         [](QWidget* parent) {
             auto* switcher = new MonthSwitcher(parent);
             switcher->setProps({LocalDate(2026, 10, 1), LocalDate(2026, 10, 1), {}, std::nullopt, 800});
             return switcher;
         }},
    };
    for (const Shown& control : controls) {
        SCOPED_TRACE(control.name);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(control.make(&window));
        window.resize(control.width, 200);
        window.show();
        test::letEventsRun();
        const std::set<std::string> unsaid = test::drawnButMissing(&window);
        EXPECT_TRUE(unsaid.empty()) << *unsaid.begin();
    }
}

// Where the summary bar runs short, the description gives the full amounts its help shows.
TEST(KitSpeechTest, ASummaryBarRunShortSaysItsFullAmounts) {
    const test::ScopedFormatLanguage english{"en"};
    QWidget window;
    auto* bar = new ListSummaryBar(&window);
    bar->setProps({{figure("Money in", "10950"), figure("Net", "-2488.46", ListTone::net)}, CurrencyCode::usd(), {}, {}, 700});
    bar->resize(600, 40);
    window.show();
    test::letEventsRun();
    ASSERT_TRUE(bar->choice().arrangement.shortAmounts);
    EXPECT_TRUE(said(bar, QAccessible::Name).startsWith(QStringLiteral("Money in $11K, Net"))) << said(bar, QAccessible::Name).toStdString();
    EXPECT_TRUE(said(bar, QAccessible::Description).contains(QStringLiteral("Money in $10,950.00")))
        << said(bar, QAccessible::Description).toStdString();
    bar->setProps({{figure("Money in", "10950")}, CurrencyCode::usd(), {}, {}, 1200});
    bar->resize(900, 40);
    test::letEventsRun();
    EXPECT_EQ(said(bar, QAccessible::Name), QStringLiteral("Money in $10,950.00"));
    EXPECT_EQ(said(bar, QAccessible::Description), QString());
}

// A choice control says the choice as a combo box's value and as the text a screen reader reads
// after its name, which says what it is for: a select by its option, a date by its day, a
// currency shown by its code alone by its name (the code its description), a wide one as shown;
// a currency picker no row or owner names is called Currency, never by the currency it holds.
TEST(KitSpeechTest, AChoiceSaysItsChoiceAsItsValueAndItsText) {
    const test::ScopedFormatLanguage english{"en"};
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* select = new ASelect(&window);
    select->setAccessibleName(QStringLiteral("Category"));
    select->setProps({.options = {{QVariant(1), "4100 · Templates & UI Kits"}, {QVariant(2), "6400 · Travel"}},
                      .selection = QVariant(1)});
    auto* date = new ADateField(&window);
    date->setAccessibleName(QStringLiteral("Date"));
    date->setProps({LocalDate(2026, 11, 5)});
    auto* narrow = new CurrencyPicker(&window);
    narrow->setProps({nullptr, CurrencyCode::usd(), false});
    auto* wide = new CurrencyPicker(&window);
    wide->setAccessibleName(QStringLiteral("Reporting currency"));
    wide->setProps({nullptr, CurrencyCode::usd(), true});
    for (QWidget* control : std::initializer_list<QWidget*>{select, date, narrow, wide}) column->addWidget(control);
    window.show();
    test::letEventsRun();
    const struct {
        QWidget* control;
        const char* name;
        const char* value;
    } cases[] = {{select, "Category", "4100 · Templates & UI Kits"},
                 {date, "Date", "Nov 5, 2026"},
                 {narrow, "Currency", "US Dollar"},
                 {wide, "Reporting currency", "USD · US Dollar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.control);
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(face->text(QAccessible::Value), QString::fromUtf8(c.value));
        QAccessibleTextInterface* read = face->textInterface();
        ASSERT_NE(read, nullptr) << "no text a screen reader reads";
        EXPECT_EQ(read->text(0, read->characterCount()), QString::fromUtf8(c.value));
    }
    EXPECT_EQ(said(narrow, QAccessible::Description), QStringLiteral("USD"));
    // Another currency chosen: its name is the value, the field still called Currency.
    narrow->setProps({nullptr, CurrencyCode("EUR"), false});
    EXPECT_EQ(said(narrow, QAccessible::Name), QStringLiteral("Currency"));
    EXPECT_EQ(said(narrow, QAccessible::Value), QStringLiteral("Euro"));
}

// A field of several lines (an address, the chat's message) is itself the element with the
// keys: a reader that looks for the focused element, walking the tree down from the window,
// ends on the named field, never on the nameless part inside it that draws its text.
TEST(KitSpeechTest, AFieldOfSeveralLinesIsTheElementWithTheKeys) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new StyledButton(&window)); // a form's kit controls, made first as in a sheet
    auto* address = new GrowingTextField(&window);
    address->setProps({QStringLiteral("1 Main St"), {}, 4, true});
    nameByText(QStringLiteral("Address"), address);
    auto* message = new QPlainTextEdit(&window);
    message->setAccessibleName(QStringLiteral("Message"));
    column->addWidget(address);
    column->addWidget(message);
    window.show();
    test::letEventsRun();
    // The deepest element that says it is focused, as a reader walking the tree finds it.
    const std::function<QAccessibleInterface*(QAccessibleInterface*, int)> deepestFocused =
        [&](QAccessibleInterface* face, int depth) -> QAccessibleInterface* {
        if (!face || !face->isValid() || depth > 32 || face->state().invisible) return nullptr;
        for (int child = 0; child < face->childCount(); ++child)
            if (QAccessibleInterface* found = deepestFocused(face->child(child), depth + 1)) return found;
        return face->state().focused ? face : nullptr;
    };
    for (QWidget* field : std::initializer_list<QWidget*>{address->editor(), message}) {
        field->setFocus(Qt::TabFocusReason);
        test::letEventsRun();
        QAccessibleInterface* found = deepestFocused(QAccessible::queryAccessibleInterface(&window), 0);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->object(), field) << test::accessibleTree::place(found);
        EXPECT_EQ(found->role(), QAccessible::EditableText);
        EXPECT_FALSE(found->text(QAccessible::Name).isEmpty()) << test::accessibleTree::place(found);
    }
}

} // namespace
} // namespace kelvo
