/*
 * Builds a window of sample controls and saves it as PNG files, one for each pairing of a variant
 * with an opened picker. Board fills the window from fixed dates and amounts, so pictures from
 * different days can be compared, and keeps pointers to its two pickers. The test sets the
 * language, builds a Board, clicks one picker's title button and grabs the window in the wanted
 * appearance. The language has to be set before the Board is built, because the row texts are
 * formatted in the constructor.
 */
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ColorPanel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/kit/lists/TwoLineRow.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"

// Pictures of the kit's controls for a person to look at, light, dark and in Arabic: run with
// KELVO_KIT_RENDERS set to a folder and the PNGs land there. Without it the test does nothing.

namespace kelvo {
namespace {

LocalDate day(const char* text) { return LocalDate::fromISO(text); }

// The controls of one picture, in a window of their own.
struct Board {
    QWidget window;
    ViewContext context;
    // Both pickers belong to the window through their Qt parent, so these pointers are good as
    // long as the Board lives and must not be deleted.
    PeriodPicker* period = nullptr;
    AsOfPicker* asOf = nullptr;

    // Most controls are made without a parent. Those put in nested layouts get the window as
    // parent once addLayout joins their layout to the column, so each nested layout has to be
    // added in the end or its widgets would stay out of the window and be leaked.
    Board() {
        window.resize(1000, 720);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);

        auto* header = new ScreenHeader(context, &window);
        header->setProps({QStringLiteral("Invoices")});
        auto* trailing = new QWidget;
        auto* row = new QHBoxLayout(trailing);
        row->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new Tabs;
        // "Paid" is left without a count, so the picture shows tabs with and without one.
        tabs->setProps({{QStringLiteral("All"), QStringLiteral("Open"), QStringLiteral("Paid")},
                        QStringLiteral("All"),
                        {{QStringLiteral("All"), 12}, {QStringLiteral("Open"), 3}},
                        {}});
        row->addWidget(tabs);
        row->addStretch(1);
        auto* button = new HeaderButton(HeaderButton::Kind::primary);
        button->setProps({QStringLiteral("New invoice"), QStringLiteral("plus")});
        row->addWidget(button);
        header->setTrailing(trailing);
        column->addWidget(header);

        auto* middle = new QHBoxLayout;
        middle->setContentsMargins(16, 0, 16, 0);
        auto* rows = new QVBoxLayout;
        // One amount above zero with its plus sign asked for, one below zero and one of exactly
        // zero, to show each form of the amount side by side.
        const struct {
            const char* date;
            const char* number;
            const char* title;
            const char* amount;
            bool plus;
        } records[] = {{"2026-03-14", "INV-1042", "Northwind Traders", "3645.38", true},
                       {"2026-09-28", "INV-1043", "Contoso Ltd", "-120.5", false},
                       {"2026-12-31", "INV-1044", "Fabrikam", "0", false}};
        for (const auto& record : records) {
            auto* widget = new TwoLineRowWidget;
            TwoLineRowModel model;
            // The date is written in the language in force at this moment; a Board built earlier
            // would keep its old texts after a change of language.
            model.date =
                QString::fromStdString(Format::formatted(day(record.date), "yMMMd", false, Format::state().language));
            model.number = QString::fromLatin1(record.number);
            model.title = QString::fromLatin1(record.title);
            model.subtitle = QStringLiteral("Due in 14 days.");
            // The parsed value is dereferenced without a check, so an amount added to the records
            // must be a valid decimal number.
            model.amount =
                QString::fromStdString(Format::money(*Decimal::parse(record.amount), CurrencyCode::usd(), record.plus));
            widget->setRow(model);
            widget->setFixedWidth(480);
            rows->addWidget(widget);
        }
        auto* summary = new ListSummaryBar;
        SummaryFigure open{"Open"};
        open.amount = *Decimal::parse("3645.38");
        SummaryFigure change{"Change"};
        change.amount = Decimal(3600);
        change.prefix = "+";
        summary->setProps({{open, change},
                           CurrencyCode::usd(),
                           QString::fromStdString(Format::compact(Decimal(3600), CurrencyCode::usd(), true)),
                           std::nullopt,
                           600});
        rows->addWidget(summary);
        auto* notice = new NoticeCard;
        notice->setProps({QStringLiteral("exclamationmark.triangle"),
                          QStringLiteral("Save failed. The disk is full (error 28)."), NoticeTone::warning,
                          std::nullopt, std::nullopt});
        notice->setFixedWidth(480);
        rows->addWidget(notice);
        rows->addStretch(1);
        middle->addLayout(rows);
        middle->addStretch(1);
        auto* panel = new ColorPanel(std::string("#3366CC"));
        middle->addWidget(panel, 0, Qt::AlignTop);
        column->addLayout(middle);

        auto* pickers = new QHBoxLayout;
        pickers->setContentsMargins(16, 0, 16, 16);
        period = new PeriodPicker;
        PeriodPicker::Props props;
        props.title = QStringLiteral("March 2026");
        props.presets = {"This month", "Last month", "This quarter", "All time"};
        // The chosen period ends on 20 March while the range beside it runs to the 31st, which
        // gives the picker a month only partly covered.
        props.period = {std::string("This month"), day("2026-03-01"), day("2026-03-20"), true,
                        DateRange{day("2026-03-01"), day("2026-03-31")}};
        // Gives March 2026 whatever the preset's name, so "Last month" and "All time" yield the
        // same range here. That is enough for a picture but no guide to what the presets mean.
        props.presetRange = [](const std::string&) -> std::optional<DateRange> {
            return DateRange{day("2026-03-01"), day("2026-03-31")};
        };
        period->setProps(props);
        pickers->addWidget(period, 0, Qt::AlignBottom);
        pickers->addStretch(1);
        asOf = new AsOfPicker;
        // The chosen day, 31 March, is also the day of the "End of last month" preset, and "Today"
        // is a fixed 10 April and not the clock's date.
        asOf->setProps({day("2026-03-31"),
                        day("2026-04-10"),
                        {{"Today", day("2026-04-10")}, {"End of last month", day("2026-03-31")}},
                        false,
                        std::nullopt});
        pickers->addWidget(asOf, 0, Qt::AlignBottom);
        // Takes up the spare height, which keeps the pickers at the foot of the window.
        column->addStretch(1);
        column->addLayout(pickers);
        // Showing the window and running the events lays the controls out, so that the click that
        // follows lands on a button with its final place and size.
        window.show();
        QApplication::processEvents();
    }
};

TEST(KitRendersTest, DrawsTheControlsLightDarkAndRightToLeft) {
    const QString folder = qEnvironmentVariable("KELVO_KIT_RENDERS");
    if (folder.isEmpty()) GTEST_SKIP() << "KELVO_KIT_RENDERS names no folder";
    QDir().mkpath(folder);
    for (const char* variant : {"light", "dark", "arabic"}) {
        // Compared through string_view because == on two plain char pointers would compare
        // addresses and not the text.
        const bool arabic = std::string_view(variant) == "arabic";
        // Lives for one turn of the outer loop, so both boards of a variant are built and grabbed
        // in its language.
        const test::ScopedLanguage inLanguage(arabic ? AppLanguage::ar : AppLanguage::en);
        // The Arabic variant is drawn in the light appearance; only "dark" selects the dark one.
        const Appearance appearance = std::string_view(variant) == "dark" ? Appearance::dark : Appearance::light;
        for (const char* menu : {"period", "asOf"}) {
            // A new Board for each menu, so the picker opened for one picture is not still open in
            // the next.
            Board board;
            // The casts bring both arms of the conditional to the one type QWidget*, whatever the
            // types of the two buttons.
            QWidget* anchor = std::string_view(menu) == "period" ? static_cast<QWidget*>(board.period->titleButton())
                                                                 : static_cast<QWidget*>(board.asOf->titleButton());
            QTest::mouseClick(anchor, Qt::LeftButton);
            QApplication::processEvents();
            // File names join variant and menu, for example kit-arabic-asOf.png; three variants
            // and two menus make six pictures.
            test::grabIn(&board.window, appearance)
                .save(QStringLiteral("%1/kit-%2-%3.png")
                          .arg(folder, QString::fromLatin1(variant), QString::fromLatin1(menu)));
        }
    }
    // The appearance setting is shared by the process, so it is put to system here for the tests
    // that run afterwards.
    Theme::setAppearanceSetting(AppearanceSetting::system);
}

} // namespace
} // namespace kelvo
