#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/views/kit/KeysInSight.h"
#include "app/views/kit/lists/ListView.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using namespace test;

// A list of records whose open one is chosen, as a screen's list with its panel.
class ChosenList : public ListView {
public:
    int chosen = -1;

protected:
    [[nodiscard]] bool pressable(const QModelIndex&) const override { return true; }
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override { return index.row() == chosen; }
};

// Whether `part` of `widget` (its coordinates) is seen whole in the window: inside every view
// that shows it.
bool seen(const QWidget* widget, const QRect& part) {
    const QRect inWindow(widget->mapTo(widget->window(), part.topLeft()), part.size());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        const QRect shown(up->mapTo(up->window(), QPoint(0, 0)), up->size());
        if (!shown.contains(inWindow)) return false;
        if (up->isWindow()) break;
    }
    return true;
}

QRect currentRow(const ListView& list) {
    const QRect row = list.visualRect(list.currentIndex());
    return QRect(list.viewport()->mapTo(&list, row.topLeft()), row.size());
}

// The keys given by the program to a list whose chosen row lies off screen (a record just made,
// far down), in a page that scrolls and in a list that scrolls its own rows: the row comes into
// sight. A field near the page's foot keeps the keys while the window shrinks and stays in
// sight, in either direction of the interface.
TEST(KeysInSightTest, WhatTakesTheKeysIsScrolledIntoSightAtEverySizeAndDirection) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStringList names;
        for (int i = 0; i < 60; ++i) names << QStringLiteral("INV-%1").arg(i, 4, 10, QLatin1Char('0'));
        QStringListModel rows(names);

        QWidget window;
        window.setLayoutDirection(direction);
        auto* column = new QVBoxLayout(&window);
        auto* page = new QScrollArea(&window);
        page->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* pageColumn = new QVBoxLayout(content);
        auto* tall = new ChosenList;
        tall->setModel(&rows);
        tall->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tall->setMinimumHeight(60 * tall->sizeHintForRow(0) + 4);
        pageColumn->addWidget(tall);
        auto* foot = new QLineEdit(content);
        pageColumn->addWidget(foot);
        page->setWidget(content);
        column->addWidget(page, 1);
        auto* own = new ChosenList;
        own->setModel(&rows);
        own->setFixedHeight(120);
        column->addWidget(own);
        KeysInSight::watch(&window);
        window.resize(600, 540);
        window.show();
        window.activateWindow();
        letEventsRun();

        tall->chosen = 52;
        tall->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(tall->currentIndex().row(), 52);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen(tall, currentRow(*tall)); }, 2000))
            << "the row the keys went to is off screen in the page";

        own->chosen = 40;
        own->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(own->currentIndex().row(), 40);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen(own, currentRow(*own)); }, 2000))
            << "the row the keys went to is off screen in its list";

        foot->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen(foot, foot->rect()); }, 2000));
        page->verticalScrollBar()->setValue(0);
        window.resize(600, 300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen(foot, foot->rect()); }, 2000))
            << "the field with the keys went out of sight as the window shrank";
    }
}

} // namespace
} // namespace kelvo
