#include <QApplication>
#include <QHBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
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

// Which half of `button`, as drawn on screen, holds more of its icon's ink: "left" or "right".
std::string heavierHalf(SymbolButton& button) {
    const QImage image = button.grab().toImage();
    // Ink is how far a pixel is from the button's own background, at its corner.
    const QColor background = image.pixelColor(0, 0);
    long left = 0;
    long right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const long ink = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                             std::abs(c.blue() - background.blue());
            (2 * x < image.width() ? left : right) += ink;
        }
    return left > right ? "left" : "right";
}

// The sidebar toggle pictures a window with its sidebar, so the sidebar in the picture stands
// where the window's stands: at the left in a left-to-right interface, at the right in a
// right-to-left one, also where the language turns after the header was built.
TEST(ReadingWayArrowsTest, TheSidebarTogglePicturesTheSidebarOnItsOwnSide) {
    const test::ScopedFormatLanguage formatsInEnglish("en");
    const AppDirection restore;
    const Stepper& header = steppers[std::size(steppers) - 1];
    ASSERT_STREQ(header.name, "screen header");
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Hosted hosted(header);
    auto* toggle = hosted.host->findChild<SymbolButton*>(QStringLiteral("sidebarToggle"));
    ASSERT_NE(toggle, nullptr);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        QGuiApplication::setLayoutDirection(direction);
        QApplication::processEvents();
        EXPECT_EQ(heavierHalf(*toggle), direction == Qt::RightToLeft ? "right" : "left") << direction;
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    Hosted built(header);
    auto* rightToLeft = built.host->findChild<SymbolButton*>(QStringLiteral("sidebarToggle"));
    ASSERT_NE(rightToLeft, nullptr);
    EXPECT_EQ(heavierHalf(*rightToLeft), "right");
}

} // namespace
} // namespace kelvo
