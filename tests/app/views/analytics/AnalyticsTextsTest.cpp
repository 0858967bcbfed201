// The analytics screen's texts as the user reads them: every sentence, note, caption and heading
// drawn whole, on as many lines as it takes, in the longer languages and at both window sizes;
// only a name in a row too narrow for it loses its end, and then its tooltip and what a screen
// reader says hold it whole.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/views/analytics/CardParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/EnumCases.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "support/CutFigures.h"
#include "support/DemoWindow.h"
#include "support/PaintedText.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::analytics_texts_test {
namespace {

// The sample books with every customer, account and recurring item named at length, as some
// businesses name them: the names run past their rows, and the notes that quote them past a line.
Workspace booksWithLongNames() {
    Workspace books = test::demoSample();
    const std::string longer = " International Holdings and Subsidiaries of Northern Europe";
    for (std::size_t i = 0; i < books.contacts.size(); ++i) {
        Contact contact = books.contacts[i];
        contact.name += longer;
        books.contacts.replace(i, contact);
    }
    for (std::size_t i = 0; i < books.accounts.size(); ++i) {
        Account account = books.accounts[i];
        if (account.type != AccountType::income && account.type != AccountType::expense) continue;
        account.name += ", licences and hosted services for the whole design team";
        books.accounts.replace(i, account);
    }
    for (std::size_t i = 0; i < books.recurring.size(); ++i) {
        RecurringItem item = books.recurring[i];
        item.name += " retainer for brand, web and print design across all regions";
        books.recurring.replace(i, item);
    }
    return books;
}

// The names of the books' records, which a row may cut where it is too narrow for them.
std::set<QString> namesIn(const Workspace& books) {
    std::set<QString> names;
    for (const Contact& contact : books.contacts) names.insert(QString::fromStdString(contact.name));
    for (const Account& account : books.accounts) names.insert(QString::fromStdString(account.name));
    for (const RecurringItem& item : books.recurring) names.insert(QString::fromStdString(item.name));
    return names;
}

bool holdsIsolates(const QString& text) { return text.contains(QChar(0x2068)) || text.contains(QChar(0x2069)); }

// What a screen reader says for `label`: the row's button over it where it stands in a row with
// an action, else the label itself.
QString saidFor(const TextLabel* label, QString& tooltip) {
    tooltip = label->toolTip();
    for (const QWidget* up = label->parentWidget(); up; up = up->parentWidget())
        if (const auto* row = qobject_cast<const analytics::LinkRow*>(up)) {
            if (const QAbstractButton* button = row->button()) {
                if (tooltip.isEmpty()) tooltip = button->toolTip();
                return QAccessible::queryAccessibleInterface(const_cast<QAbstractButton*>(button))->text(QAccessible::Name);
            }
            break;
        }
    return QAccessible::queryAccessibleInterface(const_cast<TextLabel*>(label))->text(QAccessible::Name);
}

// Where `widget` lies out of a widget it sits in, up to `page` or the content of the scroll area
// it scrolls in: a label of two lines in a row of a fixed height runs out of it.
std::optional<std::string> outOfItsBox(const QWidget* widget, const QWidget* page) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        const QRectF here = QRectF(widget->rect()).translated(QPointF(widget->mapTo(up, QPoint(0, 0))));
        if (!QRectF(up->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(here))
            return std::string(up->metaObject()->className()) + " \"" + up->objectName().toStdString() + "\" is " +
                   std::to_string(up->width()) + "×" + std::to_string(up->height()) + ", it lies at " +
                   std::to_string(here.left()) + "," + std::to_string(here.top()) + " " +
                   std::to_string(here.width()) + "×" + std::to_string(here.height());
        const QWidget* port = up->parentWidget();
        if (up == page || (port && qobject_cast<const QAbstractScrollArea*>(port->parentWidget()))) break;
    }
    return std::nullopt;
}

// The letters of `text` without spaces and direction marks, to find its words among runs drawn
// whatever lines they broke onto.
QString letters(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace() && c.category() != QChar::Other_Format && c != QChar(0x2026)) kept += c;
    return kept;
}

// Every text on `page` drawn cut, one line each: a label cut to its "…" that is not a name of the
// books, or a name so cut without its whole text in its tooltip and in what a screen reader says
// (without the isolates that steer its direction); a wrapped label given fewer lines than its
// text needs; a label lying out of the box it stands in; a card that paints a text cut to its
// "…" or leaves out words it says; and any figure cut.
std::vector<std::string> cutTextsOn(QWidget* page, const std::set<QString>& names) {
    std::vector<std::string> found;
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(page) || widget->size().isEmpty()) continue;
        const std::string where = test::cutFigures::describe(widget);
        if (auto* label = qobject_cast<TextLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            const std::string text = label->text().toStdString();
            if (const auto out = outOfItsBox(label, page)) found.push_back(where + " \"" + text + "\" out of its box: " + *out);
            if (label->wordWrap()) {
                // Narrower than its least width, it breaks inside a word ("Mon" over ".").
                if (label->width() < label->minimumSizeHint().width())
                    found.push_back(where + " \"" + text + "\" given " + std::to_string(label->width()) + " of its least " +
                                    std::to_string(label->minimumSizeHint().width()));
                if (label->heightForWidth(label->width()) > label->height())
                    found.push_back(where + " \"" + text + "\" needs " +
                                    std::to_string(label->heightForWidth(label->width())) + " of its " +
                                    std::to_string(label->height()));
                continue;
            }
            const QString plain = SpokenText::plain(label->text());
            if (label->shownText() != label->text()) {
                if (!names.contains(BidiText::unwrapped(plain))) {
                    found.push_back(where + " \"" + text + "\" cut to \"" + label->shownText().toStdString() + "\"");
                    continue;
                }
                QString tooltip;
                const QString said = saidFor(label, tooltip);
                if (!SpokenText::plain(tooltip).split(u'\n').contains(plain))
                    found.push_back(where + " name \"" + text + "\" cut with the tooltip \"" + tooltip.toStdString() + "\"");
                if (!said.contains(plain) || holdsIsolates(said))
                    found.push_back(where + " name \"" + text + "\" cut, said as \"" + said.toStdString() + "\"");
            } else if (!Painting::holdsAmount(label->text()) &&
                       Painting::textWidth(label->font(), label->text()) > label->contentsRect().width() + 1) {
                found.push_back(where + " \"" + text + "\" needs " +
                                std::to_string(Painting::textWidth(label->font(), label->text())) + " of its " +
                                std::to_string(label->contentsRect().width()));
            }
            continue;
        }
        const std::vector<QString> painted = test::textsPaintedBy(widget);
        if (!painted.empty())
            if (const auto out = outOfItsBox(widget, page))
                found.push_back(where + " painting \"" + painted.front().toStdString() + "\" out of its box: " + *out);
        for (const QString& text : painted)
            if (text.endsWith(QChar(0x2026)) && !widget->accessibleName().contains(text))
                found.push_back(where + " paints \"" + text.toStdString() + "\" cut");
        // A card that paints its words says them, plainly: each word it says is drawn (each run of
        // letters and each of other marks, which a right-to-left line may draw apart).
        if (qobject_cast<StatCard*>(widget)) {
            QString drawn;
            for (const QString& text : painted) drawn += letters(text);
            const QString said = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            if (holdsIsolates(said)) found.push_back(where + " says \"" + said.toStdString() + "\" with isolates");
            static const QRegularExpression pieces(QStringLiteral("\\p{L}[\\p{L}\\p{M}]*|\\p{N}+|[^\\p{L}\\p{N}\\s,]+"));
            for (const QString& word : said.split(u' ', Qt::SkipEmptyParts))
                for (const QRegularExpressionMatch& piece : pieces.globalMatch(letters(word)))
                    if (!drawn.contains(piece.captured())) {
                        found.push_back(where + " says \"" + said.toStdString() + "\" but draws no \"" +
                                        piece.captured().toStdString() + "\"");
                        break;
                    }
        }
    }
    for (const std::string& cut : test::cutFiguresIn(page)) found.push_back(cut);
    return found;
}

// The analytics page over the sample, over the sample with long names and over books with
// nothing booked yet (its blank page), in English and the languages whose words run longest, at
// the default and the least window, with the chat open beside it and without: no sentence, note, caption or heading is cut; a name cut in
// a narrow row is whole in its tooltip and in what a screen reader says.
TEST(AnalyticsTextsTest, NotesAndSentencesShowWholeAndNamesCutKeepTheirWholeText) {
    const Workspace sample = test::demoSample();
    const Workspace longNames = booksWithLongNames();
    const Workspace blank =
        starter("Atelier Dupont et Associés", CurrencyCode("EUR"), ChartTemplate::services, TaxStyle::none, Decimal(0));
    const struct {
        const char* name;
        const Workspace& books;
    } booksCases[] = {{"sample", sample}, {"long names", longNames}, {"blank", blank}};
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::id, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language);
        for (const auto& books : booksCases) {
            const std::set<QString> names = namesIn(books.books);
            for (const test::WindowSize& size : test::windowSizes) {
                test::DemoWindow w(size.size, books.books);
                w.store->setScreen(Screen::analytics);
                // The page as wide as the window leaves it, and narrower beside the chat.
                for (const bool chat : {false, true}) {
                    SCOPED_TRACE(std::string(enumName(language)) + " " + size.name + " " + books.name +
                                 (chat ? " beside the chat" : ""));
                    w.store->setChatOpen(chat);
                    test::letEventsRun();
                    QWidget* cards = w.page()->findChild<QWidget*>(QStringLiteral("analyticsCards"));
                    ASSERT_NE(cards, nullptr);
                    for (const std::string& cut : cutTextsOn(w.page(), names)) ADD_FAILURE() << cut;
                }
            }
        }
    }
}

// A row that takes a click is read as the words it draws: its labels' and those of the parts that
// paint their own (the "Over budget" chip, a "New" badge, a fitted figure), not a hidden label's.
TEST(AnalyticsTextsTest, ARowIsReadAsTheWordsItDraws) {
    QWidget window;
    window.resize(500, 100);
    auto* row = new analytics::LinkRow(44, [] {}, &window);
    row->line()->addWidget(TextLabel::made(Theme::ui(), ColorRole::textPrimary, QStringLiteral("Software"), row));
    row->line()->addWidget(new analytics::ChipLabel({QStringLiteral("Over budget"), CardChip::Tone::warning, {}}, row));
    auto* hidden = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QStringLiteral("never drawn"), row);
    row->line()->addWidget(hidden);
    hidden->hide();
    row->line()->addWidget(new analytics::FittedLabel(QStringLiteral("$1,200.00"), Theme::amount(12),
                                                      ColorRole::textPrimary, row));
    row->setGeometry(0, 0, 480, 44);
    window.show();
    QApplication::processEvents();
    ASSERT_NE(row->button(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row->button())->text(QAccessible::Name).toStdString(),
              "Software, Over budget, $1,200.00");
}

} // namespace
} // namespace kelvo::analytics_texts_test
