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
#include "app/views/kit/layout/FormParts.h"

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

} // namespace
} // namespace kelvo
