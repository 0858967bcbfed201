#include <QApplication>
#include <QHBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/views/kit/Icons.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

// Which way `button`'s chevron is drawn on screen now, "left" or "right": the way of its icon
// file, turned where the button mirrors it.
std::string drawnWay(const SymbolButton& button) {
    const std::string file = Symbols::resolve(Icons::table(), button.symbol().toStdString()).entry.file;
    const bool fileRight = file.ends_with("-right.svg");
    EXPECT_TRUE(fileRight || file.ends_with("-left.svg")) << file;
    return fileRight != Icons::mirrors(button.symbol(), button.layoutDirection()) ? "right" : "left";
}

// The application's direction, as the interface language sets it, given back at the end.
class AppDirection {
public:
    AppDirection() : saved_(QGuiApplication::layoutDirection()) {}
    ~AppDirection() { QGuiApplication::setLayoutDirection(saved_); }
    AppDirection(const AppDirection&) = delete;
    AppDirection& operator=(const AppDirection&) = delete;

private:
    Qt::LayoutDirection saved_;
};

// One control with a step back and a step on, built inside `host`.
struct Stepper {
    const char* name;
    const char* previous;
    const char* next;
    std::function<void(QWidget* host, ViewContext& context)> build;
};

const Stepper steppers[] = {
    {"period picker", "previousPeriod", "nextPeriod",
     [](QWidget* host, ViewContext&) {
         auto* picker = new PeriodPicker(host);
         PeriodPicker::Props props;
         props.title = QStringLiteral("January 2026");
         props.period = {std::nullopt, LocalDate(2026, 1, 1), LocalDate(2026, 3, 10), true,
                         DateRange{LocalDate(2026, 1, 1), LocalDate(2026, 1, 31)}};
         picker->setProps(props);
     }},
    {"month switcher", "previousPeriod", "nextPeriod",
     [](QWidget* host, ViewContext&) {
         auto* switcher = new MonthSwitcher(host);
         switcher->setProps({LocalDate(2026, 1, 1), LocalDate(2026, 3, 1), {}});
     }},
    {"month switcher's years", "previousYear", "nextYear",
     [](QWidget* host, ViewContext&) {
         auto* menu = new MonthSwitcherMenu({LocalDate(2026, 1, 1), LocalDate(2026, 3, 1), {}});
         menu->setParent(host);
     }},
    {"as-of picker", "previousPeriod", "nextPeriod",
     [](QWidget* host, ViewContext&) {
         auto* picker = new AsOfPicker(host);
         picker->setProps({LocalDate(2026, 3, 31), LocalDate(2026, 4, 10), {}, false, std::nullopt});
     }},
    {"screen header", "back", "forward",
     [](QWidget* host, ViewContext& context) {
         auto* header = new ScreenHeader(context, host);
         header->setProps({QStringLiteral("Invoices"), true, true, true, false});
         header->resize(900, 48);
     }},
};

// The step back sits on the side reading starts from and the step on at the other end, each
// chevron pointing away from the middle: in `direction`, as the layout stands now.
void expectOutward(QWidget& host, const Stepper& stepper, Qt::LayoutDirection direction) {
    host.layout()->activate();
    QApplication::processEvents();
    auto* previous = host.findChild<SymbolButton*>(QString::fromLatin1(stepper.previous));
    auto* next = host.findChild<SymbolButton*>(QString::fromLatin1(stepper.next));
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(previous->layoutDirection(), direction);
    const int previousX = previous->mapTo(&host, QPoint()).x();
    const int nextX = next->mapTo(&host, QPoint()).x();
    if (direction == Qt::RightToLeft) {
        EXPECT_GT(previousX, nextX);
        EXPECT_EQ(drawnWay(*previous), "right");
        EXPECT_EQ(drawnWay(*next), "left");
    } else {
        EXPECT_LT(previousX, nextX);
        EXPECT_EQ(drawnWay(*previous), "left");
        EXPECT_EQ(drawnWay(*next), "right");
    }
}

struct Hosted {
    ViewContext context;
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    explicit Hosted(const Stepper& stepper) {
        auto* layout = new QHBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        stepper.build(host.get(), context);
        for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) layout->addWidget(child);
        host->resize(960, 320);
        host->show();
    }
};

TEST(ReadingWayArrowsTest, StepArrowsPointOutwardWhicheverWayTheLanguageReads) {
    const test::ScopedFormatLanguage formatsInEnglish("en");
    const AppDirection restore;
    for (const Stepper& stepper : steppers) {
        SCOPED_TRACE(stepper.name);
        {
            SCOPED_TRACE("right to left before the control is built");
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            Hosted hosted(stepper);
            expectOutward(*hosted.host, stepper, Qt::RightToLeft);
        }
        {
            SCOPED_TRACE("the language turns after the control is built, and back");
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            Hosted hosted(stepper);
            expectOutward(*hosted.host, stepper, Qt::LeftToRight);
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            expectOutward(*hosted.host, stepper, Qt::RightToLeft);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            expectOutward(*hosted.host, stepper, Qt::LeftToRight);
        }
    }
}

} // namespace
} // namespace kelvo
