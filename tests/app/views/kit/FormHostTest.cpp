#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "support/ScopedNumberLocale.h"

namespace kelvo {
namespace {

// A form of a name, a code and lines, as the sheets hold theirs.
struct Sample {
    std::string name;
    std::string code;
    std::vector<int> lines;
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Lets every refresh an event queued run, as the event loop does between two keys.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(0);
    }
}

void typeInto(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(target, c.toLatin1());
        settle();
    }
}

// A window holding two bound fields side by side, the first with a name that follows the code
// (the shape of the money account sheet, where typing into one field re-laid out the form).
struct SampleWindow {
    QWidget window;
    FormHost<Sample>* host = new FormHost<Sample>({}, &window);
    TextField* name = nullptr;
    TextField* code = nullptr;
    SampleWindow() {
        auto* column = new QVBoxLayout(&window);
        name = host->bind(new TextField(&window), [](const Sample& f) {
            return TextField::Props{QString::fromStdString(f.name), QStringLiteral("Name")};
        });
        name->onEdited = host->editor([](Sample& f, const QString& text) { f.name = text.toStdString(); });
        code = host->bind(new TextField(&window), [](const Sample& f) {
            return TextField::Props{QString::fromStdString(f.code), QString(), !f.name.empty()};
        });
        code->onEdited = host->editor([](Sample& f, const QString& text) { f.code = text.toStdString(); });
        column->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, &window));
        column->addWidget(new FormRow(TextKey("Code"), code, std::nullopt, &window));
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(FormHostTest, FieldsTypedKeyByKeyShowAndHoldExactlyWhatWasTyped) {
    SampleWindow sample;
    sample.name->editor()->setFocus();
    typeInto(sample.name->editor(), QStringLiteral("Petty Cash"));
    EXPECT_EQ(sample.name->editor()->text(), QStringLiteral("Petty Cash"));
    EXPECT_EQ(sample.host->form().name, "Petty Cash");
    EXPECT_EQ(sample.name->editor()->cursorPosition(), 10);
    EXPECT_TRUE(sample.name->editor()->hasFocus());
    // The second field turned on after the first key, without taking the focus.
    EXPECT_TRUE(sample.code->editor()->isEnabled());

    sample.code->editor()->setFocus();
    typeInto(sample.code->editor(), QStringLiteral("98"));
    EXPECT_EQ(sample.code->editor()->text(), QStringLiteral("98"));
    EXPECT_EQ(sample.name->editor()->text(), QStringLiteral("Petty Cash"));
    EXPECT_EQ(sample.host->form().code, "98");
}

TEST(FormHostTest, AnEditTheFormRefusesIsTakenBackFromTheField) {
    SampleWindow sample;
    // The code takes digits only.
    sample.code->onEdited = sample.host->editor([](Sample& f, const QString& text) {
        bool digits = true;
        for (QChar c : text) digits = digits && c.isDigit();
        if (digits) f.code = text.toStdString();
    });
    sample.host->edit([](Sample& f) { f.name = "A"; });
    settle();
    sample.code->editor()->setFocus();
    typeInto(sample.code->editor(), QStringLiteral("4x2"));
    EXPECT_EQ(sample.code->editor()->text(), QStringLiteral("42"));
    EXPECT_EQ(sample.host->form().code, "42");
}

TEST(FormHostTest, RowsNameTheirFieldsForScreenReaders) {
    SampleWindow sample;
    EXPECT_EQ(sample.name->editor()->accessibleName(), QStringLiteral("Name"));
    EXPECT_EQ(sample.code->editor()->accessibleName(), QStringLiteral("Code"));
}

TEST(FormHostTest, ABindingEndsWithItsControl) {
    QWidget window;
    FormHost<Sample> host({});
    int refreshed = 0;
    auto* owner = new QWidget(&window);
    host.onRefresh(owner, [&] { ++refreshed; });
    EXPECT_EQ(refreshed, 1);
    host.edit([](Sample& f) { f.name = "x"; });
    host.edit([](Sample& f) { f.name = "y"; });
    settle();
    EXPECT_EQ(refreshed, 2) << "two edits in one turn refresh once";
    delete owner;
    host.edit([](Sample& f) { f.name = "z"; });
    settle();
    EXPECT_EQ(refreshed, 2);
}

TEST(KeyedWidgetsTest, ItemsKeepTheirWidgetsThroughEditsAndMoves) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    KeyedWidgets<int, QLineEdit> list;
    int made = 0;
    const auto make = [&](int key) {
        ++made;
        auto* field = new QLineEdit;
        field->setText(QString::number(key));
        return field;
    };
    const std::vector<QLineEdit*> first = list.sync(layout, 0, {1, 2, 3}, make);
    ASSERT_EQ(first.size(), 3u);
    QPointer<QLineEdit> two = first[1];
    const std::vector<QLineEdit*> second = list.sync(layout, 0, {3, 2, 4}, make);
    EXPECT_EQ(made, 4) << "only the new key makes a widget";
    EXPECT_EQ(second[1], two.data());
    EXPECT_EQ(layout->indexOf(second[0]), 0);
    EXPECT_EQ(second[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(layout->indexOf(second[2]), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.find(1), nullptr);
    EXPECT_EQ(layout->count(), 3);
}

// Items of one key (lines copied with their ids) keep a widget each through syncs: each used to
// be made again, and the one made before left behind, at every sync.
TEST(KeyedWidgetsTest, ARepeatedKeyKeepsAWidgetPerItem) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    KeyedWidgets<int, QLineEdit> list;
    int made = 0;
    const auto make = [&](int) {
        ++made;
        return new QLineEdit;
    };
    const std::vector<QLineEdit*> first = list.sync(layout, 0, {7, 7, 7}, make);
    const std::vector<QLineEdit*> second = list.sync(layout, 0, {7, 7, 7}, make);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(second, first);
    list.sync(layout, 0, {7, 7}, make);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(window.findChildren<QLineEdit*>().size(), 2u);
    EXPECT_EQ(list.find(7), first[0]);
}

// Rows made by an edit, after their form, are visited by Tab where the form shows them: a row
// added to the lines of a shown sheet used to stand at the end of the window's order, so Tab
// from its last control left the form and the sheet, keeping the keyboard, handed it back.
TEST(KeyedWidgetsTest, TabVisitsTheRowsWhereTheFormShowsThem) {
    struct Row : QWidget {
        QLineEdit* field = new QLineEdit(this);
        QPushButton* remove = new QPushButton(QStringLiteral("Remove"), this);
        explicit Row(int key) {
            auto* row = new QHBoxLayout(this);
            row->addWidget(field);
            row->addWidget(remove);
            field->setObjectName(QStringLiteral("field%1").arg(key));
            remove->setObjectName(QStringLiteral("remove%1").arg(key));
            remove->setFocusPolicy(Qt::StrongFocus);
        }
    };
    const auto tabs = [](QWidget* from, int count) {
        from->setFocus();
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            visited << QApplication::focusWidget()->objectName();
        }
        return visited.join(QLatin1Char(' ')).toStdString();
    };
    for (const bool somethingAfter : {true, false}) {
        SCOPED_TRACE(somethingAfter ? "a control after the list" : "the list last");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        before->setObjectName(QStringLiteral("before"));
        layout->addWidget(before);
        auto* add = new QPushButton(QStringLiteral("Add"), &window);
        add->setObjectName(QStringLiteral("add"));
        add->setFocusPolicy(Qt::StrongFocus);
        if (somethingAfter) layout->addWidget(add);
        auto* last = new QLineEdit(&window);
        last->setObjectName(QStringLiteral("last"));
        if (!somethingAfter) {
            add->hide();
            last->hide();
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        KeyedWidgets<int, Row> list;
        const auto make = [](int key) { return new Row(key); };
        const std::string after = somethingAfter ? " add" : "";
        list.sync(layout, 1, {1, 2}, make);
        EXPECT_EQ(tabs(before, somethingAfter ? 5 : 4), "field1 remove1 field2 remove2" + after);
        // A row added at the end, then the rows put in another order.
        list.sync(layout, 1, {1, 2, 3}, make);
        EXPECT_EQ(tabs(list.find(2)->remove, 2), "field3 remove3");
        list.sync(layout, 1, {3, 1, 2}, make);
        EXPECT_EQ(tabs(before, somethingAfter ? 7 : 6), "field3 remove3 field1 remove1 field2 remove2" + after);
    }
    // The rows alone in a frame of their own, between the controls before and after it: the
    // first row made with the form, as a form makes its lines, the next one by an edit.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    before->setObjectName(QStringLiteral("before"));
    layout->addWidget(before);
    auto* frame = new QWidget(&window);
    auto* rows = new QVBoxLayout(frame);
    layout->addWidget(frame);
    KeyedWidgets<int, Row> list;
    const auto make = [](int key) { return new Row(key); };
    list.sync(rows, 0, {1}, make);
    auto* add = new QPushButton(QStringLiteral("Add"), &window);
    add->setObjectName(QStringLiteral("add"));
    add->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(add);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    list.sync(rows, 0, {1, 2}, make);
    EXPECT_EQ(tabs(before, 5), "field1 remove1 field2 remove2 add");
    list.sync(rows, 0, {1, 3, 2}, make);
    EXPECT_EQ(tabs(before, 7), "field1 remove1 field3 remove3 field2 remove2 add");
}

TEST(SheetFooterTest, ButtonsAreMadeOnceAndFollowTheirProps) {
    QWidget window;
    int saved = 0;
    auto* footer = new SheetFooter({{QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, [] {}},
                                    {QStringLiteral("sheetSave"), SheetFooter::Side::trailing, [&] { ++saved; }}},
                                   &window);
    StyledButton* save = footer->button(QStringLiteral("sheetSave"));
    ASSERT_NE(save, nullptr);
    footer->setProps({{{TextKey("Cancel")}, {TextKey("Save"), SheetFooter::Look::primary, false}},
                      QStringLiteral("Add a name to save."),
                      SheetFooter::Tone::quiet});
    EXPECT_FALSE(footer->press(QStringLiteral("sheetSave")));
    EXPECT_EQ(saved, 0);
    footer->setProps({{{TextKey("Cancel")}, {TextKey("Save"), SheetFooter::Look::primary, true}}, QString(), {}});
    EXPECT_EQ(footer->button(QStringLiteral("sheetSave")), save);
    EXPECT_EQ(save->accessibleName(), QStringLiteral("Save"));
    EXPECT_TRUE(footer->press(QStringLiteral("sheetSave")));
    EXPECT_EQ(saved, 1);
}

// While a field of the sheet holds a number its reader refuses, every action that takes the form
// is off and the status says how to type it; Cancel stays on. Return settles the field the keys
// are in first: an edit inside the number saves what leaving makes of it.
TEST(SheetFooterTest, AFieldThatRefusesItsTextKeepsTheFormsActionsOff) {
    const test::ScopedNumberLocale american(Locale("en_US"), false);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* amount = new MoneyField;
    layout->addWidget(amount);
    auto* hidden = new NumberField;
    layout->addWidget(hidden);
    std::vector<std::string> saved;
    int cancelled = 0;
    auto* footer = new SheetFooter({{QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, [&] { ++cancelled; }, false},
                                    {QStringLiteral("sheetSave"), SheetFooter::Side::trailing,
                                     [&] { saved.push_back(amount->moneyProps().text); }}});
    layout->addWidget(footer);
    amount->onChange = [amount](const std::string& text) {
        MoneyField::Props props = amount->moneyProps();
        props.text = text;
        amount->setProps(props);
    };
    footer->setProps({{{TextKey("Cancel")}, {TextKey("Save"), SheetFooter::Look::primary}}, QStringLiteral("Ready."), {}});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    StyledButton* save = footer->button(QStringLiteral("sheetSave"));
    StyledButton* cancel = footer->button(QStringLiteral("sheetCancel"));
    auto* status = footer->findChild<TextLabel*>(QStringLiteral("sheetStatus"));
    ASSERT_NE(status, nullptr);

    amount->editor()->setFocus();
    typeInto(amount->editor(), QStringLiteral("1.234,56"));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(status->text(), QStringLiteral("Type 1,234.56"));
    EXPECT_FALSE(footer->press(QStringLiteral("sheetSave")));
    EXPECT_TRUE(saved.empty()) << "a refused amount was saved";
    EXPECT_TRUE(footer->press(QStringLiteral("sheetCancel")));
    EXPECT_EQ(cancelled, 1);

    // A field the form does not show refuses nothing the save takes.
    hidden->setProps({QStringLiteral("12e")});
    hidden->hide();
    amount->editor()->selectAll();
    typeInto(amount->editor(), QStringLiteral("1234"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(status->text(), QStringLiteral("Ready."));
    hidden->show();
    settle();
    EXPECT_FALSE(save->isEnabled()) << "a field shown again that refuses its text";
    hidden->setProps({QStringLiteral("12")});
    EXPECT_TRUE(save->isEnabled());

    // A digit put inside the number: Return saves what leaving makes of it.
    amount->editor()->setFocus();
    amount->editor()->setCursorPosition(1);
    typeInto(amount->editor(), QStringLiteral("5"));
    EXPECT_EQ(amount->editor()->text(), QStringLiteral("15,234"));
    EXPECT_TRUE(footer->press(QStringLiteral("sheetSave")));
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved.back(), "15,234");
}

} // namespace
} // namespace kelvo
