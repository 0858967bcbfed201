/*
 * Builds the labels of each row once, in the constructor, which also gathers the widest needs over
 * all rows; `arrange` later turns a width into column positions. That one pass serves both the
 * size queries, which only measure, and `resizeEvent`, which places the labels, so the height
 * promised for a width and the height the rows take come from the same sums.
 */
#include "app/views/activity/DiffBox.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "app/views/activity/model/DiffColumns.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {

constexpr int marginX = 10;
constexpr int marginY = 8;
constexpr int spacingX = 8;
constexpr int spacingY = 4;
// The field names' column at most: a longer name is cut with an ellipsis.
constexpr int mostNameWidth = 84;
constexpr int arrowWidth = 14;

} // namespace

DiffBox::DiffBox(const std::vector<DiffRow>& rows, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("diffBox"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Painting::followTheme(this);
    for (const DiffRow& diff : rows) {
        auto* name = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        name->setText(diff.label);
        name->setElide(Qt::ElideRight);
        name->keepLeading(Qt::AlignTop);
        // The extra point is added before the cap: a name measuring 60 asks for 61, while one
        // measuring 120 stops at 84 and is elided by its label.
        nameWidth_ = std::min(mostNameWidth, std::max(nameWidth_, Painting::textWidth(Theme::uiSmall(), diff.label) + 1));
        QFont beforeFont = diff.isAmount ? Theme::amount(12) : Theme::uiSmall();
        beforeFont.setStrikeOut(true);
        const QFont afterFont = diff.isAmount ? Theme::amount(12, QFont::DemiBold) : Theme::system(12, QFont::DemiBold);
        auto* arrow = new QLabel(this);
        arrow->setPixmap(Painting::symbol(this, QStringLiteral("arrow.forward"), 9, Icons::Weight::regular, ColorRole::textTertiary));
        arrow->setAlignment(Qt::AlignCenter);
        // A value with no letters (a phone number, an amount, a date) runs left to right in
        // either interface, so its digit groups keep their order.
        const auto value = [this](const QString& text, const QFont& font, ColorRole role) {
            auto* made = TextLabel::made(font, role, text, this, true);
            made->setReading(TextLabel::Reading::figuresLeftToRight);
            made->keepLeading(Qt::AlignTop);
            return made;
        };
        Row row{name, value(diff.before, beforeFont, ColorRole::textTertiary), arrow,
                value(diff.after, afterFont, ColorRole::textPrimary)};
        row.before->setObjectName(QStringLiteral("diffBefore"));
        row.after->setObjectName(QStringLiteral("diffAfter"));
        // One point over the measured width, so a value given its own width stays on one line.
        beforeNeed_ = std::max(beforeNeed_, Painting::textWidth(beforeFont, diff.before) + 1);
        afterNeed_ = std::max(afterNeed_, Painting::textWidth(afterFont, diff.after) + 1);
        rows_.push_back(row);
    }
}

// Const because the size queries call it: no member changes, only the geometry of the labels the
// rows point to, and that only with `place` set.
int DiffBox::arrange(int width, bool place) const {
    // Four columns have three gaps between them, and the margin comes off both sides. A width of
    // 300 with names at 84 leaves 300 - 20 - 84 - 14 - 24 = 158 for the two values.
    const int room = width - 2 * marginX - nameWidth_ - arrowWidth - 3 * spacingX;
    const DiffColumns columns = DiffColumns::share(room, beforeNeed_, afterNeed_);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto put = [&](QWidget* widget, int x, int y, int w, int h) {
        // Positions are reckoned from the left and mirrored only here: at a width of 300, a name
        // at x 10 and 84 wide lands at 300 - 10 - 84 = 206 when the interface runs right to left.
        widget->setGeometry(rtl ? width - x - w : x, y, w, h);
    };
    const int beforeX = marginX + nameWidth_ + spacingX;
    const int arrowX = beforeX + columns.before + spacingX;
    const int afterX = arrowX + arrowWidth + spacingX;
    int y = marginY;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // The gap goes between rows only, so a box without rows is just its two margins, 16 high.
        if (i > 0) y += spacingY;
        const int nameHeight = row.name->sizeHint().height();
        // Both values are made at least as high as the name, so the higher of the two is the row's
        // height: values of 14 and 30 beside a name of 16 give 30.
        const int beforeHeight = std::max(row.before->heightForWidth(columns.before), nameHeight);
        const int afterHeight = std::max(row.after->heightForWidth(columns.after), nameHeight);
        const int height = std::max(beforeHeight, afterHeight);
        if (place) {
            put(row.name, marginX, y, nameWidth_, nameHeight);
            put(row.before, beforeX, y, columns.before, beforeHeight);
            // Beside the values' first line.
            put(row.arrow, arrowX, y, arrowWidth, QFontMetrics(row.after->font()).height());
            put(row.after, afterX, y, columns.after, afterHeight);
        }
        y += height;
    }
    return y + marginY;
}

int DiffBox::heightForWidth(int width) const { return arrange(width, false); }

QSize DiffBox::sizeHint() const {
    // The sum of `arrange` turned around: at this width its `room` is exactly `beforeNeed_ +
    // afterNeed_`.
    const int width = 2 * marginX + nameWidth_ + arrowWidth + 3 * spacingX + beforeNeed_ + afterNeed_;
    return {width, heightForWidth(width)};
}

QSize DiffBox::minimumSizeHint() const {
    // The values get 80 together in place of their needs, so the box may shrink and let them wrap;
    // the height is the one that narrow width calls for.
    const int width = 2 * marginX + nameWidth_ + arrowWidth + 3 * spacingX + 2 * 40;
    return {width, heightForWidth(width)};
}

QRect DiffBox::beforeRect(std::size_t row) const { return row < rows_.size() ? rows_[row].before->geometry() : QRect(); }

QRect DiffBox::afterRect(std::size_t row) const { return row < rows_.size() ? rows_[row].after->geometry() : QRect(); }

void DiffBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgElevated), Qt::transparent, 0);
}

// The labels sit in no layout, so this is what places them. The height is dropped, as the box
// already has its size.
void DiffBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    (void)arrange(width(), true);
}

} // namespace kelvo
