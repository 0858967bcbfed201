// The calendar's parts that only a pointer shows, grabbed offscreen: a day's popover, a week's
// breakdown, the coming-up popover of narrow windows, the create-drafts question, a list row's
// action and the cash card's hovered day.
//
// With KELVO_CALENDAR_SHOTS set to a folder, the grabs are written there as PNG files in dark,
// light and Arabic, for review.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/views/calendar/CalendarBars.h"
#include "app/views/calendar/CalendarGridView.h"
#include "app/views/calendar/CalendarList.h"
#include "app/views/calendar/CalendarView.h"
#include "app/views/calendar/ComingUpPanel.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo::calendar_render_test {
namespace {

using Mode = CalendarPage::Mode;

// Handling one event can post others, such as layout and paint requests after a show or resize, so
// the queue is drained several times. It does not wait for timers that are not yet due.
void settle() {
    for (int i = 0; i < 6; ++i) QApplication::processEvents();
}

// One calendar view with its own store, preferences and temporary folder, built afresh for each
// shot so that no open popover or hover carries over to the next.
struct Window {
    Window(Workspace books, double width, Mode mode)
        : preferences(folder / "preferences.json"), store(std::move(books), std::nullopt, options()) {
        // Pins the date before the view is built, so the picture does not depend on the day the
        // test runs.
        store.setToday(SampleData::demoToday());
        context.setContentWidth(width);
        context.setSnapshot(true);
        view = std::make_unique<CalendarView>(store, context, 0, mode);
        view->resize(static_cast<int>(width), 900);
        view->show();
        settle();
    }
    // Runs while the members are still being initialised. It takes only the address of
    // preferences, which is declared, and so constructed, before store.
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    void hover(QWidget* widget, QPoint at) {
        QTest::mouseMove(widget, at);
        // Delivers the enter event by hand, as no real pointer crosses the widget. The same point
        // is given in widget, view and screen coordinates; mapTo needs the widget to be a
        // descendant of view.
        QEnterEvent enter(QPointF(at), widget->mapTo(view.get(), QPointF(at)), widget->mapToGlobal(QPointF(at)));
        QApplication::sendEvent(widget, &enter);
        settle();
    }
    // Declaration order matters: preferences takes its path from folder, store is given a pointer
    // to preferences, and view is built on store and context. Destruction runs in reverse, so view
    // goes first.
    test::TempFolder folder;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    std::unique_ptr<CalendarView> view;
};

TEST(CalendarRenderTest, PointerStatesRenderDarkLightAndRightToLeft) {
    Theme::setSnapshot(true);
    const QString shots = qEnvironmentVariable("KELVO_CALENDAR_SHOTS");
    // An unset or empty variable leaves only the checks, with no files written.
    if (!shots.isEmpty()) QDir().mkpath(shots);
    struct Shot {
        const char* name;
        double width;
        Mode mode;
        std::function<void(Window&)> setUp;
    };
    const std::vector<Shot> states{
        {"day-popover", 1300, Mode::month,
         [](Window& w) {
             DayCellView* cell = w.view->grid()->cell(31); // 31 December
             cell->openPopover();
         }},
        {"week-tooltip", 1300, Mode::month,
         [](Window& w) { w.hover(w.view->grid()->week(4), QPoint(40, 40)); }},
        {"week-tooltip-top", 1300, Mode::month,
         [](Window& w) { w.hover(w.view->grid()->week(1), QPoint(40, 40)); }},
        {"coming-up-popover", 1000, Mode::month, [](Window& w) { w.view->toggleComingUp(); }},
        {"list-row-action", 1300, Mode::list,
         [](Window& w) {
             CalendarListTable* table = w.view->list()->table();
             const int row = table->items().rowCount() - 2; // the overdue invoice of 31 December
             // Item views receive mouse events on their viewport, and visualRect is in viewport
             // coordinates, so the centre needs no mapping.
             QTest::mouseMove(table->viewport(), table->visualRect(table->items().index(row)).center());
         }},
        {"cash-card-hover", 1300, Mode::month,
         [](Window& w) { w.view->comingUpPanel()->cashCard()->setHovered(6); }},
        {"create-drafts", 1300, Mode::month,
         [](Window& w) { w.view->comingUpPanel()->draftsFooter()->ask(); }},
    };
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        for (const AppearanceSetting appearance : {AppearanceSetting::dark, AppearanceSetting::light}) {
            // Leaves three passes: English dark, English light and Arabic dark. With seven states
            // that makes 21 grabs.
            if (language == AppLanguage::ar && appearance == AppearanceSetting::light) continue;
            const test::ScopedLanguage inLanguage(language);
            QApplication::setLayoutDirection(language == AppLanguage::ar ? Qt::RightToLeft : Qt::LeftToRight);
            Theme::setAppearanceSetting(appearance);
            for (const Shot& shot : states) {
                SCOPED_TRACE(shot.name);
                Workspace books = SampleData::demo();
                // Compares the text; a plain == on const char* would compare addresses.
                if (std::string_view(shot.name) == "create-drafts") {
                    // A run due by today, for the question to list.
                    RecurringItem item = books.recurring.front();
                    // The item starts as a copy of an existing one, so it needs an id of its own,
                    // and the optional fields below are cleared to drop what the copy brought
                    // along.
                    item.id = Uuid::random();
                    item.name = "Studio cleaning";
                    item.frequency = frequency::Weekly{2};
                    item.start = LocalDate(2026, 12, 1);
                    item.end.reset();
                    item.times.reset();
                    item.generatedThrough.reset();
                    item.isPaused = false;
                    item.invoice.reset();
                    item.dueAction = DueAction::createDraft;
                    books.recurring.append(item);
                }
                Window w(std::move(books), shot.width, shot.mode);
                w.view->setLayoutDirection(QApplication::layoutDirection());
                shot.setUp(w);
                settle();
                const QImage image = w.view->grab().toImage();
                ASSERT_FALSE(image.isNull());
                std::set<QRgb> colours;
                // Samples a coarse grid instead of every pixel: a 1300 by 900 image gives 57 by 40
                // points. A blank grab would yield a single colour and fail the check below.
                for (int y = 1; y < image.height(); y += 23)
                    for (int x = 1; x < image.width(); x += 23) colours.insert(image.pixel(x, y));
                EXPECT_GE(colours.size(), 4U);
                if (!shots.isEmpty()) {
                    // Arabic is tested first and gets no appearance in its suffix, which stays
                    // unique because it is drawn only in dark, as in calendar-day-popover-ar.png.
                    const QString suffix = language == AppLanguage::ar ? QStringLiteral("-ar")
                                           : appearance == AppearanceSetting::light ? QStringLiteral("-light")
                                                                                    : QStringLiteral("-dark");
                    image.save(shots + QStringLiteral("/calendar-") + QString::fromLatin1(shot.name) + suffix +
                               QStringLiteral(".png"));
                }
            }
        }
    }
    // Theme settings are shared by the whole process, so tests that run later would otherwise
    // inherit snapshot mode and the last appearance.
    Theme::setSnapshot(false);
    Theme::setAppearanceSetting(AppearanceSetting::dark);
}

} // namespace
} // namespace kelvo::calendar_render_test
