#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "KitTestSupport.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::over;
using test::pixelIs;

void focus(QWidget* editor, bool in) {
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(editor, &event);
}

TEST(FieldChromeTest, LooksFollowFocusAndDisabledInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        const struct {
            bool focused;
            bool disabled;
            ColorRole fill;
            ColorRole border;
        } cases[] = {
            {false, false, ColorRole::bgSurface, ColorRole::border},
            {true, false, ColorRole::bgSurface, ColorRole::accentMark},
            {false, true, ColorRole::bgApp, ColorRole::border},
            {true, true, ColorRole::bgApp, ColorRole::accentMark},
        };
        for (const auto& c : cases) {
            FieldChrome field;
            field.resize(200, 30);
            field.setProps({c.focused, c.disabled});
            const QImage image = test::grabIn(&field, appearance);
            EXPECT_TRUE(pixelIs(image, QPoint(100, 15), Theme::color(c.fill))) << c.focused << c.disabled;
            // The border's middle row: at 1.5 wide the accent covers the first pixel fully.
            EXPECT_TRUE(pixelIs(image, QPoint(100, 0), Theme::color(c.border), c.focused ? 6 : 40))
                << c.focused << c.disabled;
        }
    }
}

TEST(FieldChromeTest, KeepsItsMinimumHeightAndTakesTheRowsWidth) {
    QWidget row;
    auto* layout = new QVBoxLayout(&row);
    auto* field = new TextField;
    layout->addWidget(field);
    row.resize(340, 100);
    row.show();
    QApplication::processEvents();
    EXPECT_GE(field->height(), 30);
    EXPECT_EQ(field->width(), 340 - layout->contentsMargins().left() - layout->contentsMargins().right());
}

// A text field is as tall as the other one-line controls in every script; its editor takes
// the whole height, so the taller Arabic letters and marks are not cut.
TEST(FieldChromeTest, ATextFieldIsThirtyHighInEveryScript) {
    for (const char* language : {"en", "ar", "ja"}) {
        const test::ScopedFormatLanguage formatsInLanguage(language);
        QWidget row;
        auto* layout = new QVBoxLayout(&row);
        auto* field = new TextField;
        field->setProps({QString::fromUtf8("لم يعد هذا السجل في الدفاتر، لذا أُغلق محرّره"), QString()});
        layout->addWidget(field);
        layout->addStretch(1);
        row.resize(340, 100);
        row.show();
        QApplication::processEvents();
        EXPECT_EQ(field->height(), 30) << language;
        EXPECT_EQ(field->editor()->geometry().top(), 0) << language;
        EXPECT_EQ(field->editor()->height(), 30) << language;
        // A money field beside it (an invoice line's price) is as tall.
        auto* money = new MoneyField;
        money->setProps({"45,000,000", CurrencyCode::usd()});
        layout->insertWidget(1, money);
        QApplication::processEvents();
        EXPECT_EQ(money->height(), 30) << language;
    }
}

TEST(TextFieldTest, TheBorderFollowsTheEditorsFocus) {
    TextField field;
    field.resize(200, 30);
    focus(field.editor(), true);
    EXPECT_TRUE(field.props().focused);
    focus(field.editor(), false);
    EXPECT_FALSE(field.props().focused);
}

// Selected text (a sheet's first field opens all selected, Ctrl+A) stays readable in both looks:
// its letters are drawn in the primary text colour over the light accent tint, as unselected
// letters are over the field.
TEST(TextFieldTest, SelectedTextReadsInTheTextColourInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        TextField field;
        field.resize(300, 30);
        field.setProps({QStringLiteral("MMMMMMMMMMMM")});
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
        field.editor()->setFocus();
        field.editor()->selectAll();
        const QImage image = test::grabIn(&field, appearance);
        // The pixel of the row through the letters that stands farthest from the tint is a letter's.
        const QColor tint = test::over(ColorRole::accentSubtle, ColorRole::bgSurface);
        const auto distance = [&tint](QColor c) {
            return std::abs(c.red() - tint.red()) + std::abs(c.green() - tint.green()) + std::abs(c.blue() - tint.blue());
        };
        QColor letter = tint;
        for (int x = 14; x < 110; ++x) {
            const QColor pixel = image.pixelColor(x, 15);
            if (distance(pixel) > distance(letter)) letter = pixel;
        }
        QImage one(1, 1, QImage::Format_ARGB32);
        one.setPixelColor(0, 0, letter);
        EXPECT_TRUE(pixelIs(one, QPoint(0, 0), Theme::color(ColorRole::textPrimary), 40))
            << "the letters are " << letter.name().toStdString() << " over " << tint.name().toStdString();
    }
}

TEST(TextFieldTest, AGivenTextShowsItsStartUnlessTheUserIsTyping) {
    TextField field;
    field.resize(120, 30);
    const QString longText = QStringLiteral("TRSF E-BANKING DB 2611/FTSCY/WS95051 PEMBAYARAN VENDOR CETAK BROSUR PROMOSI");
    field.setProps({longText, QString()});
    EXPECT_EQ(field.editor()->cursorPosition(), 0);
    field.setProps({QStringLiteral("GOJEK"), QString()});
    EXPECT_EQ(field.editor()->cursorPosition(), 0);
}

// A leading or trailing field places its text and its caret at its own ends in either
// direction, whatever the direction of the text: digits and Latin names in an Arabic form sit
// under their headers, and an empty field's caret waits where typing starts.
// Right to left the caret of an empty search box stands beside its prompt's first letter, not
// on it; left to right the prompt stays as it is.
TEST(TextFieldTest, ASearchPromptLeavesTheCaretRoomRightToLeft) {
    struct Case {
        const char* prompt;
        Qt::LayoutDirection direction;
        const char* shown;
    };
    const Case cases[] = {
        {"بحث", Qt::RightToLeft, "\u2009بحث"},
        {"Search", Qt::LeftToRight, "Search"},
        {"Rechercher", Qt::LeftToRight, "Rechercher"},
        {"", Qt::RightToLeft, ""},
        // Read back from a field and given again, a prompt keeps its one space.
        {"\u2009بحث", Qt::RightToLeft, "\u2009بحث"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TextField::shownPlaceholder(QString::fromUtf8(c.prompt), c.direction), QString::fromUtf8(c.shown));
    }
}

// Every field shows its prompt as the search box does: right to left with the caret's room
// ahead of it, one-line, growing and amount fields alike, and again when the direction changes.
TEST(TextFieldTest, EveryFieldLeavesTheCaretRoomBesideItsPromptRightToLeft) {
    const QString arabic = QString::fromUtf8("اكتب ملاحظة");
    const QString thin = QString(QChar(0x2009));
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        const bool rtl = direction == Qt::RightToLeft;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        QWidget window;
        window.setLayoutDirection(direction);
        auto* line = new TextField(&window);
        line->setProps({QString(), arabic});
        auto* growing = new GrowingTextField(&window);
        growing->setProps({QString(), arabic});
        auto* money = new MoneyField(&window);
        money->setProps({"", CurrencyCode::usd(), QStringLiteral("0.00")});
        const auto shown = [&] {
            return std::vector<QString>{line->editor()->placeholderText(),
                                        growing->findChild<QPlainTextEdit*>()->placeholderText(),
                                        money->editor()->placeholderText()};
        };
        const auto expected = [&](bool spaced) {
            const QString mark = spaced ? thin : QString();
            return std::vector<QString>{mark + arabic, mark + arabic, mark + QStringLiteral("0.00")};
        };
        EXPECT_EQ(shown(), expected(rtl));
        line->setProps({QString(), arabic});
        EXPECT_EQ(shown(), expected(rtl)) << "set again, the prompt is the same";
        window.setLayoutDirection(rtl ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_EQ(shown(), expected(!rtl)) << "after the direction changed";
    }
}

TEST(TextFieldTest, TextAndCaretKeepToTheFieldsEndsInEitherDirection) {
    const struct {
        Qt::LayoutDirection direction;
        Qt::Alignment alignment;
        QString text;
        bool right;
    } cases[] = {
        {Qt::LeftToRight, Qt::AlignLeading, QString(), false},
        {Qt::RightToLeft, Qt::AlignLeading, QString(), true},
        {Qt::RightToLeft, Qt::AlignLeading, QStringLiteral("Jakarta team"), true},
        {Qt::RightToLeft, Qt::AlignTrailing, QStringLiteral("16350"), false},
        {Qt::LeftToRight, Qt::AlignTrailing, QStringLiteral("16350"), true},
        {Qt::RightToLeft, Qt::AlignTrailing, QString::fromUtf8("وحدة"), false},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setLayoutDirection(c.direction);
        auto* field = new TextField(&window);
        field->setGeometry(10, 10, 240, 30);
        field->setProps({c.text, QString(), true, c.alignment});
        window.resize(260, 50);
        window.show();
        QApplication::processEvents();
        QLineEdit* editor = field->editor();
        editor->setFocus();
        editor->setCursorPosition(c.text.isRightToLeft() ? 0 : static_cast<int>(c.text.size()));
        const int middle = editor->width() / 2;
        const std::string trace = (c.direction == Qt::RightToLeft ? "rtl " : "ltr ") + c.text.toStdString();
        // The caret stands at the text's reading end, which is at the field's chosen end.
        if (c.text.isEmpty() || c.right == !c.text.isRightToLeft()) {
            EXPECT_EQ(editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() > middle, c.right) << trace;
        }
        field->setLayoutDirection(c.direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_EQ(bool(editor->alignment() & Qt::AlignRight), !c.right) << trace << " after the direction changed";
    }
}

// In a right-to-left form an identifier reads as typed, whether set or typed key by key: a
// prefix "2026-", a tax number, a phone or an account keeps its first character at its left
// ("-2026" is the prefix turned round); Arabic still reads from the right.
TEST(TextFieldTest, AnIdentifierReadsAsTypedInARightToLeftForm) {
    const struct {
        QString text;
        bool leftToRight;
    } cases[] = {
        {QStringLiteral("2026-"), true},
        {QStringLiteral("47-3816205"), true},
        {QStringLiteral("+1 415 555 0136"), true},
        {QStringLiteral("8420 1937"), true},
        {QStringLiteral("INV-"), true},
        {QString::fromUtf8("فرع ٢"), false},
    };
    // The form made right to left, or turned so when the language changes with it open.
    for (const bool turned : {false, true})
        for (const bool typed : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(turned ? "turned, " : "") + (typed ? "typed " : "set ") +
                             c.text.toStdString());
                QWidget window;
                window.setLayoutDirection(turned ? Qt::LeftToRight : Qt::RightToLeft);
                auto* field = new TextField(&window);
                field->setGeometry(10, 10, 240, 30);
                window.resize(260, 50);
                window.show();
                QApplication::processEvents();
                if (turned) window.setLayoutDirection(Qt::RightToLeft);
                QLineEdit* editor = field->editor();
                editor->setFocus();
                if (typed) {
                    test::typeText(&window, c.text);
                } else {
                    field->setProps({c.text});
                }
                ASSERT_EQ(editor->text(), c.text);
                const auto caretX = [&](int at) {
                    editor->setCursorPosition(at);
                    return editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                };
                const int start = caretX(0);
                const int end = caretX(static_cast<int>(c.text.size()));
                EXPECT_EQ(start < end, c.leftToRight) << start << " " << end;
                EXPECT_TRUE(bool(editor->alignment() & Qt::AlignRight)) << "the text stays at the form's leading end";
            }
        }
}

// A rate, a percentage or a quantity stands where an amount does: at the right of a
// left-to-right form and the left of a right-to-left one (the mirror), typed or shown as its
// sample, and it moves with the amount when the direction changes.
TEST(NumberFieldTest, ANumberStandsAtTheEndOfAnAmountInEitherDirection) {
    const struct {
        Qt::LayoutDirection direction;
        QString text;
        bool right;
    } cases[] = {
        {Qt::LeftToRight, QStringLiteral("21.25"), true},
        {Qt::LeftToRight, QString(), true},
        {Qt::RightToLeft, QStringLiteral("21.25"), false},
        {Qt::RightToLeft, QString(), false},
    };
    for (const auto& c : cases) {
        const std::string trace = (c.direction == Qt::RightToLeft ? "rtl " : "ltr ") + c.text.toStdString();
        QWidget window;
        window.setLayoutDirection(c.direction);
        auto* number = new NumberField(&window);
        number->setGeometry(10, 10, 120, 30);
        number->setProps({c.text, QStringLiteral("25")});
        auto* amount = new MoneyField(&window);
        amount->setGeometry(140, 10, 200, 30);
        amount->setProps({c.text.toStdString()});
        window.resize(360, 50);
        window.show();
        QApplication::processEvents();
        QLineEdit* editor = number->editor();
        editor->setFocus();
        editor->setCursorPosition(static_cast<int>(c.text.size()));
        EXPECT_EQ(editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() > editor->width() / 2, c.right)
            << trace;
        EXPECT_EQ(editor->alignment(), amount->editor()->alignment()) << trace;
        window.setLayoutDirection(c.direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_EQ(bool(editor->alignment() & Qt::AlignRight), !c.right) << trace << " after the direction changed";
        EXPECT_EQ(editor->alignment(), amount->editor()->alignment()) << trace << " after the direction changed";
    }
}

class MoneyFieldTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    void SetUp() override {
        Format::setNumberLocale(Locale("en_US"), false);
        window.resize(400, 200);
        field = new MoneyField(&window);
        field->setGeometry(20, 20, 200, 30);
        field->onChange = [this](const std::string& text) {
            changes.push_back(text);
            MoneyField::Props props = field->moneyProps();
            props.text = text;
            field->setProps(props);
        };
        window.show();
        QApplication::processEvents();
    }
    // Declared before the window: the window dies first, and the field's focus leaving as it
    // closes may still hand over a last change.
    std::vector<std::string> changes;
    QWidget window;
    MoneyField* field = nullptr;
};

TEST_F(MoneyFieldTest, RegroupsAsTheUserTypesAndOnLeaving) {
    QTest::keyClicks(field->editor(), QStringLiteral("1234.5"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("1,234.5"));
    EXPECT_EQ(changes.back(), "1,234.5");
    EXPECT_EQ(field->editor()->cursorPosition(), 7);

    // A digit typed in the middle stays as typed until the field is left.
    field->editor()->setCursorPosition(1);
    QTest::keyClicks(field->editor(), QStringLiteral("9"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("19,234.5"));
    QTest::keyClicks(field->editor(), QStringLiteral("9"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("199,234.5"));
    field->editor()->setText(QStringLiteral("1,99234.5")); // as if pasted
    focus(field->editor(), false);
    EXPECT_EQ(changes.back(), "199,234.5");
}

// The other style's mark typed as the separator stays the separator, key by key with the event
// loop running between keys, in both directions; the keypad's decimal key types the style's own
// mark, whatever the layout puts on it; and what the field hands its owner reads as typed.
TEST_F(MoneyFieldTest, AMarkOfTheOtherStyleTypedKeyByKeyKeepsTheAmount) {
    const struct {
        const char* locale;
        const char* typed;
        const char* shown;
        const char* value;
    } cases[] = {
        {"fr_FR", "22.50", "22,50", "22.5"},
        {"de_DE", "22.50", "22,50", "22.5"},
        {"en_US", "1240,00", "1,240.00", "1240"},
        {"en_US", "1,000", "1,000", "1000"},
    };
    window.activateWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        const test::ScopedNumberLocale style(Locale(c.locale), false);
        field->editor()->clear();
        field->editor()->setFocus();
        test::typeText(&window, QString::fromUtf8(c.typed));
        EXPECT_EQ(field->editor()->text(), QString::fromUtf8(c.shown));
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(NumberInput::parse(changes.back(), Format::state().locale), Decimal::parse(c.value));
    }

    const test::ScopedNumberLocale french(Locale("fr_FR"), false);
    field->editor()->clear();
    field->editor()->setFocus();
    test::typeText(&window, QStringLiteral("12"));
    // The keypad's key sends "." on this layout.
    test::userInput::sendKey(&window, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    test::typeText(&window, QStringLiteral("500"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12,50"));
    EXPECT_EQ(NumberInput::parse(changes.back(), Format::state().locale), Decimal::parse("12.5"));
}

// Arabic writes its own marks (٫ and ٬) beside its own digits; the field holds ASCII digits, so
// it groups with the marks that go with them, and what it shows reads back as the amount typed:
// 1500 is not refused, a ٫ typed on an Arabic keyboard separates the fraction, and an amount the
// form writes back, 150.00, does not turn into 15,000.
TEST_F(MoneyFieldTest, AnAmountTypedInArabicReadsBackAsTyped) {
    const test::ScopedNumberLocale arabic(Locale("ar_EG"), false);
    field->editor()->setFocus();
    for (const auto& [typed, shown, value] :
         {std::tuple{"1500", "1,500", "1500"}, std::tuple{"12\u066B5", "12.5", "12.5"}}) {
        SCOPED_TRACE(typed);
        field->editor()->clear();
        test::typeText(&window, QString::fromUtf8(typed));
        EXPECT_EQ(field->editor()->text(), QString::fromUtf8(shown));
        ASSERT_FALSE(changes.empty());
        const std::optional<Decimal> read = NumberInput::parse(changes.back(), Format::state().locale);
        ASSERT_TRUE(read.has_value()) << changes.back();
        EXPECT_EQ(*read, *Decimal::parse(value));
    }
    focus(field->editor(), false);
    MoneyField::Props props = field->moneyProps();
    props.text = NumberInput::exactAmount(Decimal(150), 2, Format::state().locale);
    field->setProps(props);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("150.00"));
}

// A currency change regroups the amount in the new currency's decimals; cents the new currency
// has none of are kept and marked rather than dropped unseen, and read again when it has them.
TEST_F(MoneyFieldTest, ACurrencyChangeRegroupsAndThePlaceholderShowsZero) {
    EXPECT_EQ(field->editor()->placeholderText(), QStringLiteral("0.00"));
    MoneyField::Props props = field->moneyProps();
    props.text = "1234";
    field->setProps(props);
    props.currency = CurrencyCode("JPY");
    field->setProps(props);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("1,234"));
    EXPECT_EQ(field->editor()->placeholderText(), QStringLiteral("0"));
    EXPECT_FALSE(field->refuses());

    props.text = "12.50";
    field->setProps(props);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12.50"));
    EXPECT_TRUE(field->refuses());
    EXPECT_EQ(field->refusal(), QStringLiteral("Type 1,234"));
    props.currency = CurrencyCode::usd();
    field->setProps(props);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12.50"));
    EXPECT_FALSE(field->refuses());
    EXPECT_TRUE(field->refusal().isEmpty());
}

// Keys in a real window, the event loop run between them.
void typeInto(QWidget* window, QLineEdit* editor, const QString& text) {
    editor->setFocus();
    test::letEventsRun();
    test::typeText(window, text);
}

// Pasted with the keys the user pastes with.
void pasteInto(QWidget* window, QLineEdit* editor, const QString& text) {
    editor->setFocus();
    test::letEventsRun();
    QApplication::clipboard()->setText(text);
    test::pressKey(window, Qt::Key_V, Qt::ControlModifier);
}

// What a field tells a screen reader it says, and what it draws.
struct Marked {
    bool refuses;
    QString refusal;
    bool frame;
    bool negativeText;
    QString described;
};

Marked markOf(TextField* field) {
    const QColor text = field->editor()->palette().color(QPalette::Text);
    return {field->refuses(), field->refusal(), field->props().refused, text == Theme::color(ColorRole::negative),
            field->editor()->accessibleDescription()};
}

// An amount holding both marks the style's way round the other way, or a sign, a code or an
// exponent, is no amount the number reader reads: the field keeps it as the keys typed it, a
// thousand times nothing, marked in its text and frame, and the pill under it and its
// description tell how the style writes an amount; taken back key by key, the field reads again.
TEST_F(MoneyFieldTest, ATextTheReaderRefusesStaysAsTypedAndTellsHowToTypeIt) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* locale;
        const char* text;
        bool pasted;
        const char* told;
    } cases[] = {
        {"en_US", "1.234,56", false, "Type 1,234.56"},
        {"en_US", "1e3", false, "Type 1,234.56"},
        {"en_US", "-45", false, "Type 1,234.56"},
        {"en_US", "USD 1,234.56", true, "Type 1,234.56"},
        {"de_DE", "1,234.56", true, "Type 1.234,56"},
        {"fr_FR", "$1,234.56", true, "Type 1\u202F234,56"},
        {"fr_FR", "1,234.56", false, "Type 1\u202F234,56"},
        {"de_CH", "1.234,56", false, "Type 1\u2019234.56"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text + (c.pasted ? " pasted" : " typed"));
        const test::ScopedNumberLocale style(Locale(c.locale), false);
        field->editor()->clear();
        const QString text = QString::fromUtf8(c.text);
        if (c.pasted)
            pasteInto(&window, field->editor(), text);
        else
            typeInto(&window, field->editor(), text);
        EXPECT_EQ(field->editor()->text(), text);
        EXPECT_EQ(changes.back(), c.text) << "the owner holds another text than the field shows";
        const QString told = QString::fromUtf8(c.told);
        const Marked marked = markOf(field);
        EXPECT_TRUE(marked.refuses);
        EXPECT_EQ(marked.refusal, told);
        EXPECT_TRUE(marked.frame);
        EXPECT_TRUE(marked.negativeText);
        EXPECT_EQ(marked.described, SpokenText::plain(told));
        EXPECT_EQ(field->editor()->toolTip(), told);
        SizeHint* pill = field->sizeHintPill();
        ASSERT_NE(pill, nullptr);
        EXPECT_TRUE(pill->isVisible());
        EXPECT_TRUE(pill->showsRefusal());
        EXPECT_EQ(pill->shownText(), told);
        // Left, it stays as typed and marked; the pill goes with the keys.
        field->editor()->clearFocus();
        test::letEventsRun();
        EXPECT_EQ(field->editor()->text(), text);
        EXPECT_TRUE(field->refuses());
        EXPECT_EQ(field->refusal(), told);
        EXPECT_FALSE(pill->isVisible());
    }

    // Taken back key by key to what the reader reads, the field takes it and says nothing more.
    const test::ScopedNumberLocale american(Locale("en_US"), false);
    field->editor()->clear();
    typeInto(&window, field->editor(), QStringLiteral("1.234,56"));
    for (int k = 0; k < 4; ++k) test::pressKey(&window, Qt::Key_Backspace);
    EXPECT_EQ(field->editor()->text(), QStringLiteral("1.23"));
    const Marked taken = markOf(field);
    EXPECT_FALSE(taken.refuses);
    EXPECT_TRUE(taken.refusal.isEmpty());
    EXPECT_FALSE(taken.frame);
    EXPECT_FALSE(taken.negativeText);
    EXPECT_EQ(taken.described, QStringLiteral("0.00"));
    EXPECT_EQ(NumberInput::parse(changes.back(), Format::state().locale), Decimal::parse("1.23"));
}

// A text still being typed ("12.", "-") holds no amount yet, so the owner's save stays off, but
// the field marks it only once it is left as it is.
TEST_F(MoneyFieldTest, ATextStillBeingTypedIsMarkedOnlyOnceLeft) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    typeInto(&window, field->editor(), QStringLiteral("12."));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12."));
    EXPECT_TRUE(field->refuses());
    EXPECT_TRUE(field->refusal().isEmpty());
    field->editor()->clearFocus();
    test::letEventsRun();
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12."));
    EXPECT_EQ(field->refusal(), QStringLiteral("Type 1,234.56"));

    // An edit inside the number holds what leaving makes of it: 12,534, not 1.2534.
    field->editor()->clear();
    typeInto(&window, field->editor(), QStringLiteral("1234"));
    field->editor()->setCursorPosition(1);
    test::typeText(&window, QStringLiteral("2"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12,234"));
    field->editor()->setCursorPosition(4);
    test::typeText(&window, QStringLiteral("5"));
    EXPECT_EQ(field->editor()->text(), QStringLiteral("12,2534"));
    EXPECT_FALSE(field->refuses());
    field->settle();
    EXPECT_EQ(field->editor()->text(), QStringLiteral("122,534"));
}

// A number field keeps what is typed; one its reader refuses is marked as an amount field marks
// it, at once where no key mends it, else once left; a discount field reads a percent sign.
TEST(NumberFieldTest, ANumberTheReaderRefusesIsMarkedAndTold) {
    const test::ScopedFormatLanguage english{"en"};
    const test::ScopedNumberLocale american(Locale("en_US"), false);
    QWidget window;
    window.resize(300, 120);
    auto* rate = new NumberField(&window);
    rate->setGeometry(10, 10, 200, 30);
    rate->onEdited = [rate](const QString& text) { rate->setProps({text, QStringLiteral("0.5")}); };
    auto* discount = new NumberField(&window);
    discount->setGeometry(10, 50, 200, 30);
    discount->onEdited = [discount](const QString& text) {
        NumberField::Props props;
        props.text = text;
        props.percent = true;
        discount->setProps(props);
    };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    typeInto(&window, rate->editor(), QStringLiteral("1.234,5"));
    EXPECT_EQ(rate->editor()->text(), QStringLiteral("1.234,5"));
    EXPECT_TRUE(rate->refuses());
    EXPECT_EQ(rate->refusal(), QStringLiteral("Type 1,234.56"));
    EXPECT_EQ(rate->editor()->accessibleDescription(), QStringLiteral("Type 1,234.56"));
    for (int k = 0; k < 2; ++k) test::pressKey(&window, Qt::Key_Backspace);
    EXPECT_FALSE(rate->refuses());
    EXPECT_EQ(rate->editor()->accessibleDescription(), QStringLiteral("0.5"));
    test::typeText(&window, QStringLiteral("."));
    EXPECT_TRUE(rate->refuses());
    EXPECT_TRUE(rate->refusal().isEmpty()) << "marked while still being typed";

    typeInto(&window, discount->editor(), QStringLiteral("10%"));
    EXPECT_FALSE(discount->refuses());
    EXPECT_EQ(rate->refusal(), QStringLiteral("Type 1,234.56")) << "left as it was";
    test::typeText(&window, QStringLiteral("%"));
    EXPECT_TRUE(discount->refuses());
    EXPECT_FALSE(discount->refusal().isEmpty());
}

// A field for a number never below zero (a price, a limit) refuses a minus, marked and told at
// once as no key mends it, and takes the number once the minus is gone; kept as typed throughout.
TEST(NumberFieldTest, AFieldWithoutAMinusRefusesOne) {
    const test::ScopedFormatLanguage english{"en"};
    const test::ScopedNumberLocale german(Locale("de_DE"), true);
    QWidget window;
    window.resize(300, 80);
    auto* price = new NumberField(&window);
    price->setGeometry(10, 10, 200, 30);
    price->onEdited = [price](const QString& text) { price->setProps({.text = text, .negative = false}); };
    price->setProps({.negative = false});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(price->numberTakes());
    EXPECT_FALSE(price->numberTakes()->negative);

    typeInto(&window, price->editor(), QStringLiteral("-2,50"));
    EXPECT_EQ(price->editor()->text(), QStringLiteral("-2,50"));
    EXPECT_TRUE(price->refuses());
    EXPECT_EQ(price->refusal(), QStringLiteral("Type 1.234,56"));
    test::pressKey(&window, Qt::Key_Home);
    test::pressKey(&window, Qt::Key_Delete);
    EXPECT_EQ(price->editor()->text(), QStringLiteral("2,50"));
    EXPECT_FALSE(price->refuses());
    EXPECT_TRUE(price->refusal().isEmpty());
}

TEST_F(MoneyFieldTest, TheSizeHintHangsUnderTheFocusedFieldForLargeAmounts) {
    focus(field->editor(), true);
    QTest::keyClicks(field->editor(), QStringLiteral("2500000"));
    SizeHint* hint = field->sizeHintPill();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->shownText(), QStringLiteral("2.5 million"));
    EXPECT_TRUE(hint->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(hint->geometry().right(), field->geometry().right());
    EXPECT_EQ(hint->geometry().top(), field->geometry().bottom() + 1 + 3);
    EXPECT_EQ(hint->height(), 18);

    field->editor()->clear();
    QTest::keyClicks(field->editor(), QStringLiteral("999999"));
    EXPECT_FALSE(hint->isVisible());
    focus(field->editor(), false);
    EXPECT_FALSE(hint->isVisible());
}

// A field showing its currency's sign writes it where the number style writes money: before the
// digits in English ("$1,234"), after them in German ("1.234 €"), beside them as the user types,
// with the amount at the field's trailing end. Money reads left to right in Arabic too, so the
// dollar stays at the digits' left there.
TEST(MoneyFieldSignTest, TheSignStandsBesideTheDigitsWhereTheNumberStyleWritesIt) {
    const test::ScopedFormatLanguage english{"en"};
    const struct {
        const char* locale;
        CurrencyCode currency;
        Qt::LayoutDirection direction;
        QString sign;
        bool signLeft;
    } cases[] = {
        {"en_US", CurrencyCode::usd(), Qt::LeftToRight, QStringLiteral("$"), true},
        {"de_DE", CurrencyCode::eur(), Qt::LeftToRight, QStringLiteral("€"), false},
        {"en_US", CurrencyCode::usd(), Qt::RightToLeft, QStringLiteral("$"), true},
        {"de_DE", CurrencyCode::eur(), Qt::RightToLeft, QStringLiteral("€"), false},
    };
    for (const auto& c : cases) {
        const std::string trace = std::string(c.locale) + (c.direction == Qt::RightToLeft ? " rtl" : " ltr");
        Format::setNumberLocale(Locale(c.locale), true);
        QWidget window;
        window.setLayoutDirection(c.direction);
        auto* field = new MoneyField(&window);
        field->setGeometry(10, 10, 300, 30);
        MoneyField::Props props;
        props.currency = c.currency;
        props.sign = true;
        field->setProps(props);
        field->onChange = [field](const std::string& text) {
            MoneyField::Props changed = field->moneyProps();
            changed.text = text;
            field->setProps(changed);
        };
        window.resize(320, 50);
        window.show();
        QApplication::processEvents();
        QLabel* sign = field->signLabel();
        ASSERT_NE(sign, nullptr) << trace;
        EXPECT_EQ(sign->text(), c.sign) << trace;
        QLineEdit* editor = field->editor();
        editor->setFocus();
        const QPoint editorAt = editor->mapTo(&window, QPoint(0, 0));
        for (const QString& key : {QStringLiteral(""), QStringLiteral("1"), QStringLiteral("234")}) {
            QTest::keyClicks(editor, key);
            QApplication::processEvents();
            const std::string step = trace + " after \"" + editor->text().toStdString() + "\"";
            EXPECT_TRUE(sign->isVisible()) << step;
            EXPECT_EQ(editor->mapTo(&window, QPoint(0, 0)), editorAt) << step << ": the editor moved";
            // The digits' ends, where the caret stands before the first and after the last.
            const int end = static_cast<int>(editor->text().size());
            const auto caretX = [editor](int at) {
                editor->setCursorPosition(at);
                return editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            };
            const int first = caretX(0);
            const int last = caretX(end);
            const int left = std::min(first, last);
            const int right = std::max(first, last);
            const QRect mark = sign->geometry(); // in the editor, as the caret
            if (!editor->text().isEmpty()) {
                if (c.signLeft) {
                    EXPECT_LE(mark.right(), left) << step;
                    EXPECT_LE(left - mark.right(), 8) << step << ": the sign stands apart from the digits";
                } else {
                    EXPECT_GE(mark.left(), right) << step;
                    EXPECT_LE(mark.left() - right, 8) << step << ": the sign stands apart from the digits";
                }
            }
            // The amount with its sign keeps to the field's trailing end.
            const int trailingGap = c.direction == Qt::LeftToRight ? editor->width() - 1 - std::max(mark.right(), right)
                                                                   : std::min(mark.left(), left);
            EXPECT_LE(trailingGap, 8) << step;
        }
        EXPECT_EQ(editor->text(), c.signLeft ? QStringLiteral("1,234") : QStringLiteral("1.234")) << trace;
        // A click on the sign reaches the editor.
        window.setFocus();
        const QPoint onSign = sign->mapTo(&window, sign->rect().center());
        QWidget* under = window.childAt(onSign);
        ASSERT_NE(under, nullptr) << trace;
        EXPECT_NE(under, sign) << trace << ": the sign takes the click";
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window, onSign));
        EXPECT_TRUE(editor->hasFocus()) << trace;
    }
    Format::setNumberLocale(Locale("en_US"), false);
}

TEST(MoneyFieldScrollTest, TheSizeHintFollowsTheFieldAsItsSheetScrolls) {
    const test::ScopedFormatLanguage english{"en"};
    Format::setNumberLocale(Locale("en_US"), false);
    QWidget window;
    window.resize(400, 300);
    auto* area = new QScrollArea(&window);
    area->setGeometry(0, 0, 400, 300);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new MoneyField;
    field->onChange = [field](const std::string& text) {
        MoneyField::Props props = field->moneyProps();
        props.text = text;
        field->setProps(props);
    };
    layout->addWidget(field);
    layout->addSpacing(900);
    area->setWidget(content);
    area->setWidgetResizable(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    focus(field->editor(), true);
    QTest::keyClicks(field->editor(), QStringLiteral("2500000"));
    SizeHint* hint = field->sizeHintPill();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->isVisible());

    const auto fieldBottom = [&] { return field->mapTo(&window, QPoint(0, field->height())).y(); };
    area->verticalScrollBar()->setValue(10);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->geometry().top(), fieldBottom() + 3);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_FALSE(hint->isVisible());
    area->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->geometry().top(), fieldBottom() + 3);
}

} // namespace
} // namespace kelvo
