/*
 * Builds the widgets of the import sheet's file, columns, review and result steps, and the small
 * painted parts they use. A step function creates its controls once and registers bindings with
 * `host_->onRefresh`; the bindings read the form and the books and push new props into those
 * controls, while clicks and picks go the other way, through sheet methods such as `setMapping`,
 * `editRow`, `edit` and `setStep`. The columns step's bindings share one `ColumnFacts`, so the
 * binding that fills it is registered ahead of those that read it. The review step lends its list
 * pointers into the form, the books and `ruleLines_`. A step built in full also leaves its
 * `SheetFooter` in `footer_`.
 */
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/banking/BankPanelParts.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/banking/model/ImportColumns.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/StatementCell.h"

// The four steps of the statement import sheet and the footer bar they share. The sheet's
// state and its transitions are in ImportStatementSheet.cpp.
namespace kelvo {

namespace {

using Step = ImportSheetModel::Step;

// How many of a column's first values the columns step shows.
constexpr std::size_t columnSampleCount = 3;
// The least height the columns' table keeps in a small window: two of its lines.
constexpr double columnsLeastRoom = 160;

// The two texts are decoded differently: `name` becomes the object name and is read as Latin-1,
// while `title` is read as UTF-8, which a title such as "Choose file…" needs for its ellipsis. The
// click handler is left for the caller to set.
StyledButton* button(const char* name, const char* title, QWidget* parent, bool primary = false,
                     std::optional<QString> symbol = std::nullopt, bool enabled = true) {
    auto* made = new StyledButton(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setProps({QString::fromUtf8(title), primary, false, enabled, std::move(symbol)});
    return made;
}

// A symbol and a wrapping text after it that follow the sheet's state: `show` sets both.
class LabelledLine : public QWidget {
public:
    // Starts with an empty symbol and text, so the line says nothing until the first `show`. The
    // symbol is aligned to the top and takes no stretch, which keeps it beside the first line when
    // the text wraps over several.
    LabelledLine(double points, const QFont& font, const char* name, QWidget* parent) : QWidget(parent) {
        setObjectName(QString::fromLatin1(name));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        symbol_ = new SymbolView(QString(), points, ColorRole::textTertiary, this);
        layout->addWidget(symbol_, 0, Qt::AlignTop);
        text_ = bankingLabel(font, ColorRole::textTertiary, QString(), this, true);
        layout->addWidget(text_, 1);
    }
    // This name hides `QWidget::show()` for calls through `LabelledLine`, and it does not change
    // whether the line is visible. A caller whose text is optional follows it with `setVisible`,
    // as the problem and skipped lines do.
    void show(const QString& symbol, const QString& text, ColorRole textRole, ColorRole symbolRole) {
        symbol_->show(symbol, symbolRole);
        text_->setText(text);
        text_->setRole(textRole);
    }

private:
    SymbolView* symbol_;
    TextLabel* text_;
};

// A frame around its one child that outlines it with corners of 6 in the warning colour when
// asked (a clear outline otherwise), drawn over the child.
class Outlined : public QWidget {
public:
    // Takes the child over by reparenting it, so a caller may pass a control made without a
    // parent, as the role select of a column line is. The ring is a second child that is kept out
    // of the layout: it lies over the control and takes no room from it.
    Outlined(QWidget* child, QWidget* parent) : QWidget(parent) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        child->setParent(this);
        layout->addWidget(child);
        ring_ = new Ring(this);
        ring_->hide();
    }
    // Showing or hiding the ring does not touch the layout, so the control keeps its place when a
    // warning comes or goes. The ring is raised on each showing because siblings paint in stacking
    // order and it has to come after the child.
    void setWarn(bool warn) {
        ring_->setVisible(warn);
        if (warn) ring_->raise();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // No layout manages the ring, so its size is set here by hand; without this it would not
        // cover the child after a resize.
        ring_->setGeometry(rect());
    }

private:
    class Ring : public QWidget {
    public:
        explicit Ring(QWidget* parent) : QWidget(parent) {
            // The ring covers the whole control, so without this attribute it would take the
            // clicks meant for the select below it.
            setAttribute(Qt::WA_TransparentForMouseEvents);
            Painting::followTheme(this);
        }

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, QColor(Qt::transparent),
                                 Theme::color(ColorRole::warning), 1);
        }
    };
    Ring* ring_;
};

// A rounded box of corners 8 on a fill with a 1-point outline.
class TintBox : public QWidget {
public:
    // The fill is kept as a role and turned into a colour in `paintEvent`, so each repaint uses
    // the colours of the theme then in force.
    TintBox(ColorRole fill, QWidget* parent) : QWidget(parent), fill_(fill) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(fill_), Theme::color(ColorRole::border), 1);
    }

private:
    ColorRole fill_;
};

// The drop zone of the file step: a rounded frame, dashed in the accent while a file hovers.
class DropZone : public QWidget {
public:
    explicit DropZone(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("importDropZone"));
        Painting::followTheme(this);
    }
    // A refresh calls this whether or not anything changed, so an equal value returns early and
    // causes no repaint.
    void setDropping(bool dropping) {
        if (dropping == dropping_) return;
        dropping_ = dropping;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts a 1-wide pen on pixel centres. In a zone 300 wide the box runs
        // from 0.5 to 299.5, so the left line covers 0 to 1 and the right one 299 to 300; without
        // it half of each line would fall outside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPen pen(Theme::color(dropping_ ? ColorRole::accentMark : ColorRole::border), 1);
        // Qt counts dash lengths in pen widths. With the pen 1 wide this gives dashes of 4 and
        // gaps of 3, and a wider pen would stretch both.
        if (dropping_) pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.setBrush(Theme::color(dropping_ ? ColorRole::accentSubtle : ColorRole::bgApp));
        painter.drawRoundedRect(box, 8, 8);
    }

private:
    bool dropping_ = false;
};

// A thin bar of how much of the file is read.
class ReadBar : public QWidget {
public:
    explicit ReadBar(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("importProgress"));
        setFixedSize(240, 4);
        Painting::followTheme(this);
    }
    // Keeps the share as given, even outside 0 to 1; the painting clamps it. An unchanged share
    // causes no repaint.
    void setShare(double share) {
        if (share == share_) return;
        share_ = share;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 2, Theme::color(ColorRole::bgActive), {}, 0);
        // The bar is laid out from the reading start at x = 0, and the mirror is told when the
        // layout runs right to left, so the width below needs no case for direction.
        const BankingPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        // With the fixed width of 240, a share of 0.25 fills 60 and a share of 1.2 is cut to 240.
        // At 0 the fill is left out altogether, so no rounded stub shows at the start.
        const double filled = std::clamp(share_, 0.0, 1.0) * width();
        if (filled > 0) Painting::roundedBox(painter, m.at(0, 0, filled, height()), 2, Theme::color(ColorRole::accent), {}, 0);
    }

private:
    double share_ = 0;
};

// A chip of the review's bar: its title and symbol in the tint on a capsule of the fill, with
// an outline in the tint while selected. Made once per filter while the filter is offered; its
// count and selection follow the lines' choices.
class ReviewChip : public KitButton {
public:
    // The filter's key goes into the object name, such as `chip:` followed by the key, so each
    // chip can be told apart by name. The button is checkable because the review step reads the
    // checked state back to find the chosen chip.
    ReviewChip(const std::string& key, QWidget* parent = nullptr) : KitButton(parent) {
        setObjectName(QStringLiteral("chip:") + QString::fromStdString(key));
        setFixedHeight(24);
        setCheckable(true);
    }
    void setProps(const ImportReview::Chip& chip, bool selected) {
        // The empty-text test covers the first call. A new chip holds a default `chip_` and is
        // unselected, so props equal to those would otherwise be taken for no change and the title
        // would not be set.
        if (chip == chip_ && selected == selected_ && !text().isEmpty()) return;
        chip_ = chip;
        selected_ = selected;
        setText(chip.title);
        setAccessibleName(chip.title);
        setChecked(selected);
        // A new count changes the title and with it `sizeHint`, so the layout is told to ask for
        // the size again before the repaint.
        updateGeometry();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Adds up the margin of 10, the symbol, a gap of 4, the title, the margin of 10 and 2 to
        // spare. With a symbol of 12 and a title of 60 the chip is 98 wide. `paintEvent` uses the
        // same numbers, so a change here needs one there.
        return {qRound(10 + Icons::pixelsForPoints(11.5) + 4 + BankingPaint::width(font(), chip_.title) + 10 + 2), 24};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        // A corner radius of 12 on a chip 24 high makes the ends half circles. The unselected chip
        // passes an outline of width 0, so selection alone adds the line and does not change the
        // size.
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, Theme::color(chip_.fill),
                             selected_ ? Painting::tinted(chip_.tint, 0.6) : QColor(Qt::transparent), selected_ ? 1 : 0);
        const BankingPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        const double side = Icons::pixelsForPoints(11.5);
        BankingPaint::symbol(painter, m.at(10, 0, side, height()), chip_.symbol, 11.5, chip_.tint, layoutDirection(),
                             devicePixelRatioF());
        // The title starts after the margin, symbol and gap, and gets the width less 24 and the
        // symbol. For a chip 98 wide with a symbol of 12 that is 62 from x = 26, which is 2 more
        // than its title of 60, so rounding in `sizeHint` does not cut it.
        BankingPaint::line(painter, m.at(10 + side + 4, 0, width() - 24 - side, height()), chip_.title, font(), chip_.tint);
    }

private:
    ImportReview::Chip chip_;
    bool selected_ = false;
};

QFont chipFont() { return Theme::system(11.5, QFont::Medium); }

} // namespace

// Wraps a step's footer content in the lined bar and returns the bar, which the caller still has
// to add to its own column. The content is made without a parent and belongs to the bar from here
// on, so it goes when the step's widget goes.
QWidget* ImportStatementSheet::footer(QWidget* parent, QWidget* content) {
    auto* bar = new LinedPart(LinedPart::Edge::top, ColorRole::border, parent);
    bar->setObjectName(QStringLiteral("importFooter"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 14, 24, 14);
    row->setSpacing(8);
    content->setParent(bar);
    row->addWidget(content, 1);
    // The fixed vertical policy keeps the bar at its own height, so spare height in the sheet goes
    // to the step's content above it.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return bar;
}

QWidget* ImportStatementSheet::fileStep(QWidget* parent) {
    // Made once per visit of the step: each control follows the sheet's state through its
    // binding, so a pick, a read's progress or a hovering file never replaces the control
    // under the pointer or in focus.
    auto* stepWidget = new QWidget(parent);
    auto* column = new QVBoxLayout(stepWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* area = new QWidget(stepWidget);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(24, 24, 24, 24);
    areaLayout->setSpacing(16);

    auto* into = new QVBoxLayout;
    into->setSpacing(6);
    auto* picker = new AccountPicker(area);
    picker->setObjectName(QStringLiteral("importBank"));
    // The pick only goes to the sheet. The picker's own selection is set by the binding below from
    // `form().bankID`, so the form stays the one source of what is chosen.
    picker->onSelect = [this](const std::optional<Uuid>& id) { pickBank(id); };
    host_->onRefresh(picker, [this, picker] {
        // A few money accounts: searched only when there are more than ten, as a select is.
        picker->setProps({.books = &store_.workspace(),
                          .selection = form().bankID,
                          .filter = [](const Account& a) { return a.isBank; },
                          .placeholder = QString::fromUtf8(textKey("Choose a bank account")),
                          .alwaysSearches = false});
    });
    // The account the lines go into: its own word, not that of a group merged into another.
    into->addWidget(new FormRow(trc("Into", "import"), picker, area));
    auto* hint = bankingLabel(Theme::uiSmall(), ColorRole::textTertiary, QString(), area, true);
    hint->setObjectName(QStringLiteral("importIntoHint"));
    // The account is looked up on each refresh instead of being captured, so no pointer into the
    // books is held between refreshes. With no account the text is left as it was and the label is
    // hidden, so the old text is not seen.
    host_->onRefresh(hint, [this, hint] {
        const Account* account = bank();
        if (account)
            hint->setText(ImportSheetModel::intoHint(BankingBooks(store_.books(), store_.today()), *account));
        hint->setVisible(account != nullptr);
    });
    into->addWidget(hint);
    areaLayout->addLayout(into);

    // The zone just paints. Whether a file hovers over it comes from `form().dropping` through
    // this binding; the class itself handles no drag or drop event.
    auto* zone = new DropZone(area);
    host_->onRefresh(zone, [this, zone] { zone->setDropping(form().dropping); });
    auto* zoneLayout = new QVBoxLayout(zone);
    zoneLayout->setContentsMargins(28, 28, 28, 28);
    zoneLayout->setSpacing(10);
    zoneLayout->addWidget(new SymbolView(QStringLiteral("doc.badge.arrow.up"), 20, ColorRole::textSecondary, zone), 0,
                          Qt::AlignHCenter);
    auto* title = bankingLabel(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary,
                       kelvo::tr("Drop a CSV or Excel statement here"), zone);
    title->setAlignment(Qt::AlignCenter);
    zoneLayout->addWidget(title);
    auto* explain = bankingLabel(Theme::uiSmall(), ColorRole::textSecondary,
                         kelvo::tr("Download it from your bank’s website. Kelvo remembers the columns for each account."), zone,
                         true);
    explain->setAlignment(Qt::AlignCenter);
    zoneLayout->addWidget(explain);
    // Reading: the share read for a large file, and a way to stop.
    auto* reading = new QWidget(zone);
    reading->setObjectName(QStringLiteral("importReading"));
    auto* readingRow = new QHBoxLayout(reading);
    readingRow->setContentsMargins(0, 0, 0, 0);
    readingRow->setSpacing(10);
    readingRow->addStretch(1);
    auto* bar = new ReadBar(reading);
    readingRow->addWidget(bar, 0, Qt::AlignVCenter);
    readingRow->addWidget(bankingLabel(Theme::uiSmall(), ColorRole::textSecondary, kelvo::tr("Reading the file…"), reading));
    auto* cancelRead = new IconLink(reading);
    cancelRead->setObjectName(QStringLiteral("importCancelRead"));
    cancelRead->setProps({kelvo::tr("Cancel"), std::nullopt, false, Theme::uiSmall(), ColorRole::accentText});
    cancelRead->onClick = [this] { cancelLoad(); };
    readingRow->addWidget(cancelRead);
    readingRow->addStretch(1);
    zoneLayout->addWidget(reading);
    auto* choose = button("importChooseFile", textKey("Choose file…"), zone, false, QStringLiteral("folder"));
    choose->onClick = [this] { chooseFile(); };
    zoneLayout->addWidget(choose, 0, Qt::AlignHCenter);
    // Three states come out of two flags. With no read running, the choose button shows and the
    // reading row is hidden. While one runs, they change places, and the bar joins the text and
    // the Cancel link if the load shows progress. The binding is registered after `choose` is made
    // because it captures it.
    host_->onRefresh(reading, [this, reading, bar, choose] {
        const bool running = load_->isRunning();
        reading->setVisible(running);
        bar->setVisible(running && load_->showsProgress());
        bar->setShare(form().loadShare);
        choose->setVisible(!running);
    });
    auto* problem = new LabelledLine(11, Theme::uiSmall(), "importProblem", zone);
    // `fileError` is dereferenced only when it is set. When it clears, the line is hidden and
    // keeps its last text until the next error replaces it.
    host_->onRefresh(problem, [this, problem] {
        if (form().fileError)
            problem->show(QStringLiteral("exclamationmark.triangle"), ImportSheetModel::problemText(*form().fileError),
                          ColorRole::warning, ColorRole::warning);
        problem->setVisible(form().fileError.has_value());
    });
    zoneLayout->addWidget(problem);
    areaLayout->addWidget(zone);
    column->addWidget(area, 1);

    // The actions here and the buttons in the binding below are two separate lists in the same
    // order: Cancel, then Continue. Adding or moving an entry in one needs the same change in the
    // other, or a button's look and its handler no longer belong together.
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("importCancel"), SheetFooter::Side::trailing, [this] {
                           if (close_) close_();
                       }, false});
    actions.push_back({QStringLiteral("importContinue"), SheetFooter::Side::trailing, [this] { setStep(Step::columns); }});
    auto* content = new SheetFooter(std::move(actions));
    footer_ = content;
    // Continue needs both a table that was read and a chosen bank account. A file without an
    // account, or an account without a file, leaves it disabled, so the columns step opens with
    // both in place.
    host_->onRefresh(content, [this, content] {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Continue"), SheetFooter::Look::plain,
                                 form().file.table.has_value() && bank() != nullptr, true,
                                 QStringLiteral("arrow.forward")});
        props.status = kelvo::tr("An import is one change. Undo it from the result or from Activity.");
        props.statusSymbol = QStringLiteral("arrow.uturn.backward");
        content->setProps(props);
    });
    column->addWidget(footer(stepWidget, content));
    return stepWidget;
}

// What the columns step's controls read, worked out at each refresh from the file and the mapping.
struct ImportStatementSheet::ColumnFacts {
    // What the table gives under the present mapping. Its `unread` flag drives the notice, the
    // warning outlines and the footer's tone, and `complete` and the number of lines decide
    // whether the review can start.
    ImportColumns::Reading reading;
    // Empty when no bank account is chosen; the status line and the footer note are given it as it
    // is.
    QString bankName;
    int rows = 0;
    // Handed to both the unread notice and the labels of the date orders, so the two speak of the
    // same month.
    std::optional<QString> month;
    // Worked out only while `reading.unread` is set. After that it keeps its last value, so a
    // reader that shows it tests `unread` first.
    ImportColumns::UnreadNotice notice;
};

QWidget* ImportStatementSheet::columnsStep(QWidget* parent) {
    // Made once per visit of the step, for the file read (its columns stay while the step is
    // shown): a pick changes the mapping, and every control follows it through its binding, so
    // the picker just used, the scroll position and the focus stay where they are.
    const auto facts = std::make_shared<ColumnFacts>();

    // The facts are shared by pointer because the bindings and click handlers that use them run
    // long after this function has returned; each of them holds its own share.
    auto* stepWidget = new QWidget(parent);
    // What the controls read, worked out first at every refresh.
    host_->onRefresh(stepWidget, [this, facts] {
        // One branch is the form's table and the other a temporary, so the whole expression is a
        // temporary `CSVTable`, and the reference keeps it alive to the end of this lambda.
        // Nothing that points into `shown` may be stored beyond that.
        const CSVTable& shown = form().file.table ? *form().file.table : CSVTable();
        facts->reading = ImportColumns::reading(form().mapping, shown, currency().minorUnits());
        const Account* account = bank();
        facts->bankName = account ? QString::fromStdString(account->name) : QString();
        facts->rows = ImportSheetModel::fileRows(form().file.table, form().mapping);
        facts->month = ImportColumns::lastImportMonth(store_.workspace(), form().bankID);
        // The notice takes the reading, the saved mapping and the month, so it comes after them in
        // this binding.
        if (facts->reading.unread)
            facts->notice =
                ImportColumns::unreadNotice(facts->reading, form().mapping, shown, form().saved, facts->month);
    });
    auto* column = new QVBoxLayout(stepWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Made without a parent because it is handed to the scrolling part further down, after its
    // content has been added.
    auto* body = new QWidget;
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(14);

    addColumnsStatus(stack, body, facts);
    stack->addWidget(columnsTable(body, facts));
    auto* skipped = new LabelledLine(11, Theme::system(11), "importSkipped", body);
    // The warning comes from the same reading as the status line, so the two agree after each
    // change of the mapping. Without a warning the line is hidden and takes no room in the stack.
    host_->onRefresh(skipped, [skipped, facts] {
        const std::optional<QString> warning = ImportColumns::skippedWarning(facts->reading);
        if (warning)
            skipped->show(QStringLiteral("exclamationmark.triangle"), *warning, ColorRole::textTertiary,
                          ColorRole::textTertiary);
        skipped->setVisible(warning.has_value());
    });
    stack->addWidget(skipped);

    // The options: dates, amounts and the header row.
    auto* options = new QHBoxLayout;
    options->setSpacing(12);
    // Dates and amounts share the spare width equally through their stretch of 1; the header
    // checkbox has none and keeps its own width.
    options->addLayout(datesOption(body, facts), 1);
    options->addLayout(signsOption(body), 1);
    options->addLayout(headerRowOption(body));
    stack->addLayout(options);
    stack->addStretch(1);
    // As tall as the table and its options, as far as the window lets the sheet grow; below
    // that the table scrolls while the header and the footer stay.
    auto* scroll = new SheetScrollingPart(columnsLeastRoom, body, stepWidget);
    scroll->setObjectName(QStringLiteral("importColumnsScroll"));
    // The footer is added to the outer column and not to the scrolled body, so Back and Review
    // stay in reach when the table is longer than the window.
    column->addWidget(scroll, 1);
    column->addWidget(footer(stepWidget, columnsFooter(facts)));
    return stepWidget;
}

// Adds two things to the stack: the status line, which is there in every state, and the notice
// box, which shows while the dates cannot be read. The box offers two ways on: taking the
// suggested date order or detecting the columns again.
void ImportStatementSheet::addColumnsStatus(QVBoxLayout* stack, QWidget* body,
                                            const std::shared_ptr<ColumnFacts>& facts) {
    auto* status = new LabelledLine(12, Theme::uiMedium(), "importStatus", body);
    host_->onRefresh(status, [this, status, facts] {
        const ImportColumns::Status shown =
            ImportColumns::status(facts->reading, form().saved, facts->bankName, facts->rows);
        status->show(shown.symbol, shown.text, shown.textColor, shown.symbolColor);
    });
    stack->addWidget(status);

    auto* box = new TintBox(ColorRole::bgHover, body);
    box->setObjectName(QStringLiteral("importUnreadNotice"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(10);
    line->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle"), 12, ColorRole::warning, box), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    auto* message = bankingLabel(Theme::uiSmall(), ColorRole::textSecondary, QString(), box, true);
    texts->addWidget(message);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto* fix = new StyledButton(box);
    fix->setObjectName(QStringLiteral("importUseOrder"));
    // Reads the facts at the time of the click, so it applies the suggestion of the latest refresh
    // and not the one known when the button was made.
    fix->onClick = [this, facts] {
        if (!facts->notice.fix) return;
        // The mapping is copied whole and one field is changed, so the roles, signs and header
        // setting stay as they are. The other options of this step change the mapping in the same
        // way.
        StatementMapping next = form().mapping;
        next.dateOrder = facts->notice.fix->order;
        setMapping(std::move(next));
    };
    buttons->addWidget(fix);
    auto* again = new IconLink(box);
    again->setObjectName(QStringLiteral("importDetectAgain"));
    again->setProps({kelvo::tr("Detect again"), std::nullopt, false, Theme::uiSmall(), ColorRole::accentText});
    again->onClick = [this] { detectAgain(); };
    buttons->addWidget(again, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    texts->addLayout(buttons);
    line->addLayout(texts, 1);
    // Visibility is settled first, and a box that is hidden returns at once, because `notice` is
    // not brought up to date while the dates can be read.
    host_->onRefresh(box, [box, message, fix, facts] {
        box->setVisible(facts->reading.unread);
        if (!facts->reading.unread) return;
        message->setText(facts->notice.message);
        // Both the order and its title have to be there, since the title is dereferenced for the
        // button. A notice without them still shows its message and the "Detect again" link.
        const bool fixes = facts->notice.fix && facts->notice.fixTitle;
        if (fixes) fix->setProps({*facts->notice.fixTitle, false, false, true, QStringLiteral("wand.and.stars")});
        fix->setVisible(fixes);
    });
    stack->addWidget(box);
}

// Makes one line per column of the table, so four columns give four lines and an empty table just
// the heading. The number of lines is fixed here, while what they say is read from the form again
// at each refresh.
QWidget* ImportStatementSheet::columnsTable(QWidget* body, const std::shared_ptr<ColumnFacts>& facts) {
    const CSVTable table = form().file.table.value_or(CSVTable());
    auto* tableBox = new QWidget(body);
    tableBox->setObjectName(QStringLiteral("importColumnTable"));
    auto* tableColumn = new QVBoxLayout(tableBox);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* heading = new LinedPart(LinedPart::Edge::bottom, ColorRole::border, tableBox);
    heading->setFixedHeight(30);
    // Without automatic filling Qt would not paint the palette's `Window` colour that is set just
    // below.
    heading->setAutoFillBackground(true);
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::Window, Theme::color(ColorRole::bgSurface));
    heading->setPalette(headingPalette);
    // The margins of 14, the spacing of 16 and the fixed widths of 150 and 220 are the same as in
    // `columnLine`. That is all that keeps the headings above their cells, so the two have to
    // change together.
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(14, 0, 14, 0);
    headingRow->setSpacing(16);
    QFont headingFont = Theme::system(10, QFont::Medium);
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    auto* h1 = bankingLabel(headingFont, ColorRole::textTertiary, kelvo::tr("COLUMN IN THE FILE"), heading);
    h1->setFixedWidth(150);
    headingRow->addWidget(h1);
    headingRow->addWidget(bankingLabel(headingFont, ColorRole::textTertiary, kelvo::tr("FIRST ROWS"), heading), 1);
    auto* h3 = bankingLabel(headingFont, ColorRole::textTertiary, kelvo::tr("USE AS"), heading);
    h3->setFixedWidth(220);
    headingRow->addWidget(h3);
    tableColumn->addWidget(heading);
    // The list of roles is the same for every column, so it is built once and each line's binding
    // keeps a copy of it.
    std::vector<SelectOption<int>> roleOptions;
    for (ColumnRole each : ImportColumns::roles()) {
        SelectOption<int> option;
        option.value = static_cast<int>(each);
        option.label = ImportColumns::roleLabel(each).toStdString();
        roleOptions.push_back(std::move(option));
    }
    for (std::size_t i = 0; i < table.columnCount(); ++i)
        tableColumn->addWidget(columnLine(tableBox, i, roleOptions, facts));
    auto* tableFrame = new FigureBox(body);
    auto* frameLayout = new QVBoxLayout(tableFrame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(tableBox);
    return tableFrame;
}

// Makes the line of column `i`: its name, its sample values and the select for its role. The index
// is captured by value and is what ties the line to its column, both for reading and for
// `setRole`.
QWidget* ImportStatementSheet::columnLine(QWidget* tableBox, std::size_t i,
                                          const std::vector<SelectOption<int>>& roleOptions,
                                          const std::shared_ptr<ColumnFacts>& facts) {
    auto* tableLine = new LinedPart(LinedPart::Edge::bottom, ColorRole::borderSubtle, tableBox);
    auto* lineRow = new QHBoxLayout(tableLine);
    lineRow->setContentsMargins(14, 10, 14, 10);
    lineRow->setSpacing(16);
    // Columns are counted from 1 for the reader, so index 0 shows as "Column 1". The cast gives
    // the `%ld` in the text the `long` it expects.
    const QString numbered = kelvo::tr("Column %ld", static_cast<long>(i + 1));
    auto* nameCell = new QWidget(tableLine);
    nameCell->setFixedWidth(150);
    auto* nameColumn = new QVBoxLayout(nameCell);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(2);
    auto* name = bankingLabel(Theme::uiMedium(), ColorRole::textPrimary, QString(), nameCell, true);
    nameColumn->addWidget(name);
    nameColumn->addWidget(bankingLabel(Theme::system(11), ColorRole::textTertiary, numbered, nameCell));
    lineRow->addWidget(nameCell, 0, Qt::AlignTop);
    auto* values = new QVBoxLayout;
    values->setSpacing(2);
    // All the sample labels are made up front and the binding shows as many as there are values,
    // so a change of the mapping adds or removes no widget in the line.
    std::vector<TextLabel*> sampleLabels;
    for (std::size_t k = 0; k < columnSampleCount; ++k) {
        sampleLabels.push_back(bankingLabel(Theme::amount(11), ColorRole::textSecondary, QString(), tableLine));
        values->addWidget(sampleLabels.back());
    }
    values->addStretch(1);
    lineRow->addLayout(values, 1);
    auto* select = new ASelect;
    select->setObjectName(QStringLiteral("importRole:") + QString::number(i));
    // The select works with plain integers: `columnsTable` stores each role as its integer value,
    // and the pick is turned back into a `ColumnRole` here.
    select->onPick = selectPick<int>([this, i](const int& value) { setRole(static_cast<ColumnRole>(value), i); });
    auto* outlined = new Outlined(select, tableLine);
    outlined->setFixedWidth(220);
    lineRow->addWidget(outlined, 0, Qt::AlignTop);
    host_->onRefresh(tableLine, [this, i, numbered, name, sampleLabels, select, outlined, roleOptions, facts] {
        const CSVTable& shown = form().file.table ? *form().file.table : CSVTable();
        // A negative first row is raised to 0 before the cast. Cast directly, -1 would become the
        // largest index there is.
        const std::size_t firstRow = static_cast<std::size_t>(std::max(form().mapping.firstRow, 0));
        // Null when the mapping has no header or the first row lies past the end of the table:
        // with 2 rows, a first row of 2 gives null. Otherwise it points into `shown` and is good
        // for this refresh only.
        const std::vector<std::string>* headerCells =
            form().mapping.hasHeader && firstRow < shown.rows.size() ? &shown.rows[firstRow] : nullptr;
        // A header row may be shorter than the table or hold empty cells, and both fall back to
        // the number. With the cells "Date" and "" in a table of three columns, the names are
        // "Date", "Column 2" and "Column 3".
        name->setText(headerCells && i < headerCells->size() && !(*headerCells)[i].empty()
                          ? QString::fromStdString((*headerCells)[i])
                          : numbered);
        // The select is called by the column it says the role of, the role its value.
        select->setAccessibleName(name->text() == numbered ? numbered : name->text() + QStringLiteral(" · ") + numbered);
        const ColumnRole role = kelvo::role(form().mapping, i);
        const std::vector<std::string> firstRows = samples(form().mapping, i, shown, columnSampleCount);
        // A column may have fewer values than labels. With two values the third label is hidden,
        // and the `continue` keeps the loop from reading past the end of `firstRows`.
        for (std::size_t k = 0; k < sampleLabels.size(); ++k) {
            sampleLabels[k]->setVisible(k < firstRows.size());
            if (k >= firstRows.size()) continue;
            sampleLabels[k]->setText(ImportColumns::sampleText(firstRows[k]));
            // Samples of an ignored column are dimmed, so the table shows at a glance which
            // columns are used.
            sampleLabels[k]->setRole(role == ColumnRole::ignore ? ColorRole::textTertiary : ColorRole::textSecondary);
        }
        ASelect::Props props;
        props.options = selectOptions(roleOptions);
        props.selection = static_cast<int>(role);
        props.listWidth = 260;
        props.lines = 1;
        select->setProps(props);
        // Only a column used as the date is outlined, since `unread` is about dates. The date
        // order select gets its outline from the same flag, so both places to correct are marked
        // together.
        outlined->setWarn(facts->reading.unread && role == ColumnRole::date);
    });
    return tableLine;
}

// Makes the choice of date order with a line under it that says when none of the dates match. The
// select sits in an `Outlined`, so the warning frame surrounds the select and not its field label.
QVBoxLayout* ImportStatementSheet::datesOption(QWidget* body, const std::shared_ptr<ColumnFacts>& facts) {
    auto* dates = new QVBoxLayout;
    dates->setSpacing(6);
    auto* orderSelect = new ASelect;
    orderSelect->setObjectName(QStringLiteral("importDateOrder"));
    orderSelect->onPick = selectPick<int>([this](const int& value) {
        StatementMapping next = form().mapping;
        next.dateOrder = static_cast<DateOrder>(value);
        setMapping(std::move(next));
    });
    auto* orderOutline = new Outlined(orderSelect, body);
    dates->addWidget(new FormRow(TextKey("Dates"), orderOutline, std::nullopt, body));
    auto* unmatched = bankingLabel(Theme::system(11), ColorRole::warning, QString(), body, true);
    dates->addWidget(unmatched);
    // The options are built again at each refresh because their labels depend on the mapping, the
    // sample date and whether the dates could be read.
    host_->onRefresh(orderOutline, [this, orderSelect, orderOutline, unmatched, facts] {
        std::vector<SelectOption<int>> orderOptions;
        for (DateOrder order : {DateOrder::ymd, DateOrder::mdy, DateOrder::dmy}) {
            SelectOption<int> option;
            option.value = static_cast<int>(order);
            option.label = ImportColumns::dateOrderLabel(order, form().mapping, form().saved, facts->reading.unread,
                                                         facts->reading.dateSample, facts->month)
                               .toStdString();
            orderOptions.push_back(std::move(option));
        }
        ASelect::Props orderProps;
        // Each order's label carries its pattern, an example and the date it reads, so the list
        // takes the widest label's room (with its check and padding) rather than cutting them.
        const QFontMetricsF orderMetrics(Theme::ui());
        double widestOrder = 0;
        for (const SelectOption<int>& option : orderOptions)
            widestOrder = std::max(widestOrder, orderMetrics.horizontalAdvance(QString::fromStdString(option.label)));
        orderProps.options = selectOptions(orderOptions);
        orderProps.selection = static_cast<int>(form().mapping.dateOrder);
        // The 72 is the room for the check and the padding, and 260 is the least width. A widest
        // label of 150.4 gives 151 + 72 = 223, so the list takes 260; one of 240.2 gives 241 + 72
        // = 313.
        orderProps.listWidth = std::max(260.0, std::ceil(widestOrder) + 72);
        orderProps.lines = 2;
        orderSelect->setProps(orderProps);
        orderOutline->setWarn(facts->reading.unread);
        if (facts->reading.unread)
            unmatched->setText(kelvo::tr("None of the %ld dates match this order.", static_cast<long>(facts->rows)));
        unmatched->setVisible(facts->reading.unread);
    });
    return dates;
}

// Makes the choice of what a minus sign means. It applies to a single amount column; without one
// the select shows a single fixed line and is disabled.
QVBoxLayout* ImportStatementSheet::signsOption(QWidget* body) {
    auto* amounts = new QVBoxLayout;
    amounts->setSpacing(6);
    auto* signs = new ASelect(body);
    signs->setObjectName(QStringLiteral("importSigns"));
    signs->onPick = selectPick<int>([this](const int& value) {
        // The one choice of separate columns for money in and out changes nothing.
        if (value < 0) return;
        StatementMapping next = form().mapping;
        next.signs = static_cast<SignStyle>(value);
        setMapping(std::move(next));
    });
    host_->onRefresh(signs, [this, signs] {
        ASelect::Props signProps;
        signProps.listWidth = 260;
        signProps.lines = 2;
        // Looks through the roles of the present mapping, so giving or taking away the amount role
        // in the table above switches this select on the next refresh.
        const bool hasAmount = std::find(form().mapping.roles.begin(), form().mapping.roles.end(),
                                         ColumnRole::amount) != form().mapping.roles.end();
        if (!hasAmount) {
            SelectOption<int> split;
            // -1 marks the one option that is not a `SignStyle`. The pick handler returns on
            // negative values, so this one is not cast to the enum and stored in the mapping.
            split.value = -1;
            split.label = kelvo::tr("Money in and out are separate columns").toStdString();
            signProps.options = selectOptions(std::vector<SelectOption<int>>{split});
            signProps.selection = -1;
        } else {
            std::vector<SelectOption<int>> signOptions;
            for (SignStyle style : {SignStyle::minusIsOut, SignStyle::minusIsIn}) {
                SelectOption<int> option;
                option.value = static_cast<int>(style);
                option.label = ImportColumns::signsLabel(style).toStdString();
                signOptions.push_back(std::move(option));
            }
            signProps.options = selectOptions(signOptions);
            signProps.selection = static_cast<int>(form().mapping.signs);
        }
        signs->setProps(signProps);
        // Set along with the props in both cases, so the select can be used again as soon as a
        // column is given the amount role.
        signs->setEnabled(hasAmount);
    });
    amounts->addWidget(new FormRow(TextKey("Amounts"), signs, std::nullopt, body));
    // The dates column beside this one grows by a line when its warning shows; the stretch takes
    // up the difference and keeps this select at the top.
    amounts->addStretch(1);
    return amounts;
}

QVBoxLayout* ImportStatementSheet::headerRowOption(QWidget* body) {
    auto* headerRow = new Toggle(Toggle::Style::checkbox, body);
    headerRow->setObjectName(QStringLiteral("importHasHeader"));
    // The header setting reaches further than this box: the column names take their text from the
    // header row only while it is on, and the counted rows and the samples are worked out from the
    // mapping too.
    headerRow->onToggle = [this](bool on) {
        StatementMapping next = form().mapping;
        next.hasHeader = on;
        setMapping(std::move(next));
    };
    host_->onRefresh(headerRow, [this, headerRow] {
        headerRow->setProps({QString::fromUtf8(textKey("First row is a header")), form().mapping.hasHeader});
    });
    auto* headerColumn = new QVBoxLayout;
    // This column has no `FormRow` as the two beside it have, so the room above the checkbox is
    // given as a margin.
    headerColumn->setContentsMargins(0, 26, 0, 0);
    headerColumn->addWidget(headerRow);
    headerColumn->addStretch(1);
    return headerColumn;
}

QWidget* ImportStatementSheet::columnsFooter(const std::shared_ptr<ColumnFacts>& facts) {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("importBack"), SheetFooter::Side::trailing, [this] { setStep(Step::file); }, false});
    // Review goes through `startReview`, while Back just sets the step. The button's conditions
    // below decide when it can be used.
    actions.push_back({QStringLiteral("importReview"), SheetFooter::Side::trailing, [this] { startReview(); }});
    auto* content = new SheetFooter(std::move(actions));
    footer_ = content;
    host_->onRefresh(content, [this, content, facts] {
        const bool unread = facts->reading.unread;
        const std::size_t read = facts->reading.lines.lines.size();
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Back"), SheetFooter::Look::plain, true, true, QStringLiteral("arrow.backward")});
        // The title carries the number of lines read. The button needs a complete reading, a bank
        // account and at least one line, so a mapping that reads nothing cannot lead to an empty
        // review.
        props.buttons.push_back(SheetFooter::Button::showing(ImportColumns::reviewTitle(read), SheetFooter::Look::primary,
                                                             facts->reading.complete && bank() && read > 0,
                                                             QStringLiteral("arrow.forward")));
        props.status = ImportColumns::footerNote(unread, facts->bankName, bank() != nullptr);
        props.tone = unread ? SheetFooter::Tone::warning : SheetFooter::Tone::quiet;
        content->setProps(props);
    });
    return content;
}

QWidget* ImportStatementSheet::reviewStep(QWidget* parent) {
    // Made once per visit of the step: the chips, the list and the footer follow the lines'
    // choices through their bindings, so a chip or Import clicked just after a change is the
    // control the click was aimed at.
    auto* stepWidget = new QWidget(parent);
    auto* column = new QVBoxLayout(stepWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* area = new QWidget(stepWidget);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(24, 24, 24, 24);
    areaLayout->setSpacing(14);
    auto* chipsRow = new QWidget(area);
    chipsRow->setObjectName(QStringLiteral("importChips"));
    auto* chips = new QHBoxLayout(chipsRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    // The stretch is added once, ahead of the chips. They are synced in from position 0 and so
    // stand before it, packed at the row's start.
    chips->addStretch(1);
    areaLayout->addWidget(chipsRow);
    // One chip per filter offered, kept while it is offered.
    auto chipList = std::make_shared<KeyedWidgets<std::string, ReviewChip>>();
    // The filters are one choice: one Tab stop on the one shown, the arrows choose, each heard
    // as a radio button checked while chosen; made again with the chips.
    auto chipChoice = std::make_shared<QPointer<ChoiceGroup>>();
    host_->onRefresh(chipsRow, [this, chipList, chips, chipsRow, chipChoice] {
        // The chips are offered from the counts of the present choices, so a filter can appear or
        // go as lines are changed. The footer counts in the same way, so the two agree.
        const std::vector<ImportReview::Chip> offered =
            ImportReview::chips(ImportReview::counts(form().candidates, form().rows));
        std::vector<std::string> keys;
        for (const ImportReview::Chip& chip : offered) keys.emplace_back(ImportReview::filterKey(chip.filter));
        // The widgets come back in the order of `keys`, and `keys` follows `offered`; the loop
        // below relies on this when it pairs `made[i]` with `offered[i]`.
        const std::vector<ReviewChip*>& made = chipList->sync(chips, 0, keys, [this](const std::string& key) {
            auto* chip = new ReviewChip(key);
            // The font is set before the first `setProps`, because the chip measures its title
            // with its own font.
            chip->setFont(chipFont());
            // The key is captured by value, since the `keys` it refers to are gone at the end of
            // this refresh, while a click comes later.
            chip->onClick = [this, key] { setChipFilter(key); };
            return chip;
        });
        // This sets each chip's checked state and has to come before `chooseWhere`, which looks
        // for the checked chip.
        for (std::size_t i = 0; i < made.size(); ++i) made[i]->setProps(offered[i], keys[i] == form().chipFilter);
        ChoiceGroup* group = *chipChoice;
        // The group is kept while its chips are the same widgets in the same order, so a changed
        // count does not disturb it. When a filter comes or goes, the old group is deleted before
        // a new one is made; on the first run it is null, and deleting null does nothing.
        if (!group || !std::equal(group->choices().begin(), group->choices().end(), made.begin(), made.end())) {
            delete group;
            group = new ChoiceGroup(chipsRow, made);
            *chipChoice = group;
        }
        group->chooseWhere(made, [](const ReviewChip* chip) { return chip->isChecked(); });
    });

    auto* frame = new FigureBox(area);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    reviewList_ = new ImportReviewList(frame);
    // The step opens on its lines, under the chips that filter them: their categories are what
    // is left to choose.
    OverlayLayer::markFirstField(reviewList_);
    if (context_.isSnapshot()) reviewList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // `at` is the index of a candidate and not the row in the list, so it stays right while a
    // filter hides lines. Each of these handlers changes one field of the choice and leaves the
    // rest to `editRow`.
    reviewList_->onInclude = [this](std::size_t at, bool on) { editRow(at, [on](ImportReview::RowChoice& c) { c.include = on; }); };
    reviewList_->onAccount = [this](std::size_t at, const std::optional<Uuid>& id) {
        editRow(at, [id](ImportReview::RowChoice& c) { c.accountID = id; });
    };
    // An empty id takes the contact off the line; it is stored as it comes.
    reviewList_->onContact = [this](std::size_t at, const std::optional<Uuid>& id) {
        editRow(at, [id](ImportReview::RowChoice& c) { c.contactID = id; });
    };
    // A rule ticked stands for its text: another line's of that text for another category goes.
    reviewList_->onRuleTick = [this](std::size_t at) {
        // Turning one rule may change others, so `toggleRule` returns the candidates affected.
        // They are touched after the edit, so that their rows are measured from the new choices
        // and not the old ones.
        std::vector<std::size_t> changed;
        edit([&](ImportStatementForm& f) { changed = ImportReview::toggleRule(f.candidates, f.rows, store_.workspace(), at); });
        for (const std::size_t each : changed) reviewList_->touch(each);
    };
    reviewList_->onRuleText = [this](std::size_t at, const std::string& typed) {
        // The field keeps the text while it is typed; the row is painted again when it closes.
        host_->editQuietly([&](ImportStatementForm& f) {
            // The choices are keyed by the line's row in the statement and not by the candidate's
            // index, so the index is translated first. A candidate without an entry is passed over
            // and none is made for it.
            const auto found = f.rows.find(f.candidates.at(at).line.row);
            if (found != f.rows.end()) found->second.ruleText = typed;
        });
    };
    // Once typed, the text may meet another line's rule or one of the books'.
    reviewList_->onRuleTextDone = [this] { host_->requestRefresh(); };
    // The binding captures this local pointer and not the member, so it keeps to the list made on
    // this visit whatever `reviewList_` is set to later.
    ImportReviewList* list = reviewList_;
    host_->onRefresh(list, [this, list] {
        // The rows whose rule line says another thing are measured and painted again.
        ImportReview::RuleLines lines = ImportReview::ruleLines(form().candidates, form().rows, store_.workspace());
        // Two passes find the difference. The first takes lines that are new or read differently,
        // the second those that are gone. From {2: A, 5: B} to {2: A, 7: C} the list is 7 and 5,
        // and row 2 keeps its height.
        std::vector<std::size_t> changed;
        for (const auto& [at, line] : lines)
            if (const auto was = ruleLines_.find(at); was == ruleLines_.end() || !(was->second == line)) changed.push_back(at);
        for (const auto& [at, line] : ruleLines_)
            if (!lines.contains(at)) changed.push_back(at);
        // The order matters here. The old lines are replaced after both comparisons have used
        // them, then the list is given the address of `ruleLines_`, and only then are the changed
        // rows touched, so they are measured with the new lines.
        ruleLines_ = std::move(lines);
        // Filled in by position, so the order has to follow the fields of
        // `ImportReviewList::Props`. All but the currency and the bank's id are pointers, and what
        // they point to has to stay in place while the list shows it.
        list->setProps({&form().candidates, &form().rows, &store_.workspace(), currency(), form().bankID,
                        &form().repeated, &ruleLines_});
        for (const std::size_t at : changed) list->touch(at);
        std::vector<std::size_t> shown =
            ImportReview::shown(form().candidates, form().rows, ImportReview::filterFrom(form().chipFilter));
        // Compares the count first and then each index, stopping at the first difference. If the
        // same rows are shown, a repaint is enough to bring out changed choices; a new list, say
        // {0, 3, 4} becoming {0, 4}, goes through `setShown`.
        bool same = list->rows().rowCount() == static_cast<int>(shown.size());
        for (std::size_t i = 0; same && i < shown.size(); ++i)
            same = list->rows().candidateAt(static_cast<int>(i)) == shown[i];
        if (same)
            list->viewport()->update();
        else
            list->setShown(std::move(shown));
    });
    frameLayout->addWidget(reviewList_);
    // The frame takes all the spare height, so the list grows with the sheet while the chips keep
    // their own.
    areaLayout->addWidget(frame, 1);
    column->addWidget(area, 1);

    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("importBack"), SheetFooter::Side::trailing, [this] { setStep(Step::columns); }, false});
    actions.push_back({QStringLiteral("importFinish"), SheetFooter::Side::trailing, [this] { finish(); }});
    auto* bar = new SheetFooter(std::move(actions));
    // The button's title, its state and the status text come from one `Footer` value, so they
    // cannot tell of different counts.
    host_->onRefresh(bar, [this, bar] {
        const ImportReview::Footer shown =
            ImportReview::footer(ImportReview::counts(form().candidates, form().rows), currency());
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Back"), SheetFooter::Look::plain, true, true, QStringLiteral("arrow.backward")});
        props.buttons.push_back(SheetFooter::Button::showing(shown.button, SheetFooter::Look::primary, shown.canImport,
                                                             QStringLiteral("square.and.arrow.down")));
        props.status = shown.status;
        bar->setProps(props);
    });
    footer_ = bar;
    column->addWidget(footer(stepWidget, bar));
    return stepWidget;
}

QWidget* ImportStatementSheet::resultStep(QWidget* parent) {
    auto* stepWidget = new QWidget(parent);
    // Without a result the step is an empty widget, and `footer_` is left as it was. Past this
    // point the bindings dereference `form().result` without a test, so it has to stay set for as
    // long as the step is shown.
    if (!form().result) return stepWidget;
    // Made once per visit of the step; the texts that name the account follow the books.
    const StatementImportResult& result = *form().result;
    // Looks the name up on each call instead of keeping it. It is copied into three bindings, so
    // the headline, the balance notice and the Reconcile button change together when the books do.
    const auto bankName = [this] { return ImportResult::bankName(*form().result, store_.workspace()); };
    auto* column = new QVBoxLayout(stepWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* area = new QWidget(stepWidget);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(24, 24, 24, 24);
    areaLayout->setSpacing(14);

    auto* headline = new QHBoxLayout;
    headline->setSpacing(12);
    // Declared inside the function because nothing else uses it. As a local class it can have no
    // `Q_OBJECT`, and it needs none: it adds no signals and overrides only the painting.
    struct Circle : QWidget {
        explicit Circle(QWidget* parent) : QWidget(parent) {
            setFixedSize(34, 34);
            Painting::followTheme(this);
        }
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            // With no pen the disc fills the full 34 by 34 and needs no half-pixel inset.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::positiveSubtle));
            painter.drawEllipse(QRectF(rect()));
            BankingPaint::symbol(painter, QRectF(rect()), QStringLiteral("checkmark"), 13, ColorRole::positive,
                                 layoutDirection(), devicePixelRatioF());
        }
    };
    auto* circle = new Circle(area);
    circle->setObjectName(QStringLiteral("importDoneBadge"));
    // Its check mark says what the headline beside it tells.
    circle->setAccessibleName(kelvo::tr("Statement imported"));
    headline->addWidget(circle, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = bankingLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, QString(), area, true);
    title->setObjectName(QStringLiteral("importHeadline"));
    host_->onRefresh(title,
                     [this, title, bankName] { title->setText(ImportResult::headline(*form().result, bankName())); });
    texts->addWidget(title);
    // The summary gets no name and depends on the result alone, so it is set once, unlike the
    // headline above it.
    texts->addWidget(bankingLabel(Theme::system(11), ColorRole::textTertiary, ImportResult::summary(result), area, true));
    headline->addLayout(texts, 1);
    areaLayout->addLayout(headline);

    // Worked out once, when the step is made. With nothing skipped the box is not made at all, so
    // no empty frame is left between the headline and the notice.
    const std::vector<ImportResult::Skipped> skipped = ImportResult::skippedParts(result, store_.workspace());
    if (!skipped.empty()) {
        auto* box = new FigureBox(area);
        box->setObjectName(QStringLiteral("importSkippedBox"));
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(1, 1, 1, 1);
        rows->setSpacing(0);
        for (const ImportResult::Skipped& part : skipped) {
            auto* line = new LinedPart(LinedPart::Edge::bottom, ColorRole::borderSubtle, box);
            auto* lineRow = new QHBoxLayout(line);
            lineRow->setContentsMargins(12, 9, 12, 9);
            lineRow->setSpacing(12);
            auto* lineTexts = new QVBoxLayout;
            lineTexts->setSpacing(2);
            lineTexts->addWidget(bankingLabel(Theme::uiMedium(), ColorRole::textPrimary, part.title, line, true));
            if (!part.detail.isEmpty())
                lineTexts->addWidget(bankingLabel(Theme::system(11), ColorRole::textTertiary, part.detail, line, true));
            lineRow->addLayout(lineTexts, 1);
            lineRow->addWidget(bankingLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, QString::fromStdString(L10n::number(part.count)), line));
            rows->addWidget(line);
        }
        areaLayout->addWidget(box);
    }
    auto* notice = new NoticeCard(area);
    notice->setObjectName(QStringLiteral("importBalanceCheck"));
    // Not every result has a balance to tell of. The card is read only when there is one, and the
    // notice is hidden otherwise; it stays in the layout and can show on a later refresh.
    host_->onRefresh(notice, [this, notice, bankName] {
        const std::optional<ImportResult::BalanceCard> card = ImportResult::balanceCard(*form().result, bankName());
        if (card) notice->setProps({card->symbol, card->text, NoticeCard::Tone::neutral, card->color, std::nullopt});
        notice->setVisible(card.has_value());
    });
    areaLayout->addWidget(notice);
    column->addWidget(area);
    // The area above has no stretch here, unlike in the review step, so this one takes the spare
    // height and holds the footer at the bottom.
    column->addStretch(1);

    // The order is that of the buttons in the binding below: Undo, Reconcile, Done. Undo is on the
    // leading side, apart from the two that go on.
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("importUndo"), SheetFooter::Side::leading, [this] { undoImport(); }});
    actions.push_back({QStringLiteral("importReconcile"), SheetFooter::Side::trailing, [this] { reconcile(); }});
    actions.push_back({QStringLiteral("importDone"), SheetFooter::Side::trailing, [this] {
                           if (close_) close_();
                       }});
    auto* bar = new SheetFooter(std::move(actions));
    // Captures no `this` of its own; `bankName` carries it. The footer has to be refreshed because
    // the Reconcile button names the account.
    host_->onRefresh(bar, [bar, bankName] {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Undo import"), SheetFooter::Look::plain, true, true, QStringLiteral("arrow.uturn.backward")});
        props.buttons.push_back(SheetFooter::Button::showing(kelvo::tr("Reconcile %@", bankName()), SheetFooter::Look::plain,
                                                             true, QStringLiteral("checkmark.seal")));
        props.buttons.push_back({TextKey("Done"), SheetFooter::Look::primary});
        bar->setProps(props);
    });
    footer_ = bar;
    column->addWidget(footer(stepWidget, bar));
    return stepWidget;
}

} // namespace kelvo
