// The searches that find a record by its amount, used as a user uses them: in a real window at
// the default and the least size, in every number style, an amount a list draws is typed into
// its search key by key as the user reads it (the gaps between its groups typed as plain
// spaces where the French style draws narrow ones, the Swiss style's apostrophe as the
// keyboard's) and as the style writes it without its groups, and the list then still shows
// that record. No search answers "No results" for a figure the user sees on its own rows.

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/lists/ListView.h"
#include "core/dates/PeriodChoice.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "support/AmountWritings.h"
#include "support/DemoWindow.h"
#include "support/ScopedNumberLocale.h"
#include "support/UserInput.h"

namespace kelvo::search_as_read_test {
namespace {

using namespace test;

// The rows of the first list of the page that shows some, as they are told.
std::vector<QString> rowTexts(ListView& list) {
    std::vector<QString> texts;
    QAbstractItemModel* model = list.model();
    for (int row = 0; row < model->rowCount(list.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, list.modelColumn(), list.rootIndex());
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        texts.push_back(spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken);
    }
    return texts;
}

ListView* shownList(QWidget* page) {
    for (ListView* list : page->findChildren<ListView*>())
        if (list->isVisible() && list->model() && list->model()->rowCount(list->rootIndex()) > 0) return list;
    return nullptr;
}

// An amount of four digits or more with its groups, as a row draws it: the first one found.
QString groupedFigure(const std::vector<QString>& rows) {
    static const QRegularExpression figure(
        QString::fromUtf8("\\d{1,3}(?:[.,'\u2019 \u00A0\u202F]\\d{3})+[.,]\\d{2}"));
    for (const QString& row : rows)
        if (const QRegularExpressionMatch found = figure.match(row); found.hasMatch()) return found.captured();
    return {};
}

// What a user types for `figure` as they read it: the gaps between its groups as plain spaces,
// the Swiss style's apostrophe as the keyboard's.
QString asRead(QString figure) {
    for (const QChar blank : {QChar(0x00A0), QChar(0x202F)}) figure.replace(blank, QLatin1Char(' '));
    return figure.replace(QChar(0x2019), QLatin1Char('\''));
}

// `figure` as the style writes it without groups ("2173,91" in a style with a decimal comma).
QString ungrouped(const QString& figure) {
    const QString decimal = QString::fromStdString(NumberInput::decimalMark(Format::state().locale));
    const qsizetype cut = figure.lastIndexOf(decimal);
    QString whole = figure.left(cut);
    whole.remove(QRegularExpression(QStringLiteral("\\D")));
    return whole + figure.mid(cut);
}

TEST(SearchAsReadTest, AnAmountARowDrawsIsFoundTypedAsTheUserReadsIt) {
    const struct {
        Screen screen;
        bool findsUngrouped; // it reads amounts, not only the texts that write them
    } searches[] = {{Screen::reconciliation, true}, {Screen::generalLedger, true}, {Screen::agents, false}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const NumberStyle& style : numberStyles)
            for (const auto& [screen, findsUngrouped] : searches) {
                SCOPED_TRACE(std::to_string(size.width()) + " " + style.name + " " + std::string(enumName(screen)));
                DemoWindow w(size);
                const ScopedNumberLocale numbers(Locale(style.locale), true);
                w.showLive();
                w.store->editState<LedgerState>([](LedgerState& state) {
                    state.ledgerPeriod = PeriodChoice::ofPreset(DatePreset::allTime);
                });
                w.store->setScreen(screen);
                letEventsRun();
                ListView* list = shownList(w.page());
                ASSERT_TRUE(list) << "the screen lists nothing";
                const QString figure = groupedFigure(rowTexts(*list));
                ASSERT_FALSE(figure.isEmpty()) << "no row draws an amount of four digits";
                std::vector<QString> writings{asRead(figure)};
                if (findsUngrouped) writings.push_back(ungrouped(figure));
                for (const QString& typed : writings) {
                    SCOPED_TRACE(typed.toStdString());
                    pressKey(w.window.get(), Qt::Key_F, Qt::ControlModifier);
                    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    ASSERT_TRUE(field) << "Ctrl+F gave the keys to no search";
                    // First a search that finds nothing, so the row shown after is the search's.
                    // The ledger applies its search once the typing pauses.
                    field->selectAll();
                    typeText(w.window.get(), QStringLiteral("zqxj"));
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownList(w.page()); }, 5000)) << "the search was never applied";
                    field->selectAll();
                    typeText(w.window.get(), typed);
                    EXPECT_EQ(field->text(), typed);
                    const bool found = QTest::qWaitFor(
                        [&] {
                            ListView* shown = shownList(w.page());
                            if (!shown) return false;
                            for (const QString& row : rowTexts(*shown))
                                if (row.contains(figure)) return true;
                            return false;
                        },
                        5000);
                    EXPECT_TRUE(found) << "the search hides the row that draws " << figure.toStdString();
                }
            }
}

} // namespace
} // namespace kelvo::search_as_read_test
