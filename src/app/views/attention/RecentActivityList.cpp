/*
 * Lists the recent changes of the workspace as rows of 48, with a note in their place when there
 * are none and a link to all activity below. `refresh` derives the rows from the store's history
 * at construction and on each `workspaceChanged`, and rebuilds the row widgets only when the rows
 * differ. A click on a row or on the link switches the store to the agents screen and then runs
 * `close`; a row first leaves its id in the store as the activity to focus.
 */
#include "app/views/attention/RecentActivityList.h"

#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/store/state/ActivityState.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/platform/Clock.h"

namespace kelvo {

namespace {

// Fits the two text lines placed at fixed offsets in `paintEvent`: the title takes 6 to 24 and the
// byline 25 to 42.
constexpr int rowHeight = 48;

// One recent change: its symbol, title and byline, and the "To review" pill.
class ActivityRowButton : public TappableRow {
public:
    ActivityRowButton(RecentActivityRow row, QWidget* parent) : TappableRow(parent), row_(std::move(row)) {
        setObjectName(QStringLiteral("recentActivityRow"));
        setFixedHeight(rowHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Makes Qt repaint the row when the pointer enters or leaves; without it the background
        // chosen by `underMouse` would go stale.
        setAttribute(Qt::WA_Hover);
        setAccessibleName(row_.title + QStringLiteral(", ") + row_.byline);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const QRect whole = rect();
        // Positions below are worked out left to right, and this mirrors each one for right to
        // left.
        const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, whole, r); };
        if (underMouse()) painter.fillRect(whole, Theme::color(ColorRole::bgHover));
        int left = 16;
        // `right` is the last pixel in use, hence the + 1 in the widths. In a row 300 wide it is
        // 288: a pill 60 wide covers 229 to 288, then `right` becomes 220, and a text starting at
        // 45 gets 176.
        int right = width() - 12;
        const int side = qRound(Icons::pixelsForPoints(13));
        painter.drawPixmap(
            visual(QRect(left, (height() - side) / 2, side, side)).topLeft(),
            Icons::pixmap(row_.symbol, side, Icons::Weight::regular, row_.symbolRole, direction, devicePixelRatioF()));
        left += side + 12;
        if (row_.toReview) {
            const Badge::Props pill{textKey("To review"), ColorRole::info, ColorRole::info};
            const QString shown = trKit(pill.text.toStdString());
            // Measured on the translated words, so the pill and the room left for the title follow
            // the language.
            const int width = Badge::widthFor(pill, shown);
            Badge::paint(painter, visual(QRect(right - width + 1, (height() - 20) / 2, width, 20)), pill, shown,
                         direction, devicePixelRatioF(), 0.12);
            right -= width + 8;
        }
        QFont title = Theme::uiMedium();
        title.setStrikeOut(row_.undone);
        // A row too narrow for its symbol and pill would give a negative width; 0 leaves no room
        // for text instead.
        const int textWidth = std::max(0, right - left + 1);
        painter.setFont(title);
        painter.setPen(Theme::color(row_.undone ? ColorRole::textTertiary : ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(left, 6, textWidth, 18)), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(title).elidedText(row_.title, Qt::ElideRight, textWidth));
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(left, 25, textWidth, 17)), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(Theme::uiSmall()).elidedText(row_.byline, Qt::ElideRight, textWidth));
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }

private:
    RecentActivityRow row_;
};

// "Open all activity": accent text, no frame.
class LinkButton : public KitButton {
public:
    explicit LinkButton(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("openAllActivity"));
        setFont(Theme::uiMedium());
        setText(trKit("Open all activity"));
        setAccessibleName(text());
        setFixedHeight(28);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return withRingRoom(QSize(Painting::textWidth(font(), text()), 28)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Comes first, as painter state affects only what is drawn after it.
        feedback_.apply(painter);
        painter.setPen(Theme::color(ColorRole::accentText));
        Painting::drawText(painter, rect(), Qt::AlignCenter, text());
    }
};

} // namespace

RecentActivityList::RecentActivityList(AppStore& store, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("recentActivity"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    // The rows have a layout of their own, so `refresh` can empty it without touching the note and
    // the footer.
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(0);
    layout->addLayout(rowsLayout_);
    empty_ = emptyTabNote(trKit("No changes yet"), "noChanges", 72, this);
    layout->addWidget(empty_);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 6, 12, 0);
    auto* openAll = new LinkButton(this);
    openAll->onClick = [this] {
        // Copied because switching the screen may delete this list, and `close_` with it.
        const std::function<void()> close = close_;
        store_.setScreen(Screen::agents);
        if (close) close();
    };
    footer->addWidget(openAll);
    footer->addStretch(1);
    layout->addLayout(footer);
    connect(&store, &AppStore::workspaceChanged, this, &RecentActivityList::refresh);
    // Runs last: it needs both `rowsLayout_` and `empty_`.
    refresh();
}

void RecentActivityList::refresh() {
    std::vector<RecentActivityRow> rows = recentActivity(
        store_.workspace().history, [this](const ChangeSet& set) { return store_.changeTitle(set); }, Clock::now());
    // An unchanged list keeps its widgets, and with them their hover and focus. A first call
    // without history also ends here, leaving the note as it was made.
    if (rows == rows_ && (rowsLayout_->count() > 0 || rows.empty())) return;
    rows_ = std::move(rows);
    // `takeAt` hands over the layout item but not the widget, which stays a child of the list. It
    // is hidden at once so it doesn't show beside the new rows, and deleted later so that a
    // refresh reached from a row's own click doesn't delete that row while its handler runs.
    while (QLayoutItem* old = rowsLayout_->takeAt(0)) {
        if (QWidget* widget = old->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete old;
    }
    for (const RecentActivityRow& row : rows_) {
        auto* button = new ActivityRowButton(row, this);
        // The row is captured by value, since `rows_` is replaced by a later refresh.
        button->onClick = [this, row] { open(row); };
        rowsLayout_->addWidget(button);
    }
    empty_->setVisible(rows_.empty());
}

void RecentActivityList::open(const RecentActivityRow& row) {
    const std::function<void()> close = close_;
    // Set before the screen changes, so the id is already there when the agents screen comes up.
    store_.editState<ActivityState>([&row](ActivityState& state) { state.activityFocusID = row.id; });
    store_.setScreen(Screen::agents);
    if (close) close();
}

} // namespace kelvo

#include "moc_RecentActivityList.cpp"
