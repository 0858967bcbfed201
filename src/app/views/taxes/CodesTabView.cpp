/*
 * Shows the tax codes as a scrolling column of painted rows, with an empty state and a footer
 * below. The constructor builds the fixed parts once; `setRows` then brings the data, reusing row
 * widgets and adding or removing them at the end, so a widget's index stays its position. A row
 * knows its index, not its code, and looks the code up in `codes_` when clicked. Clicks leave
 * through `onCode`, `onNewCode` and `onReserve`, each skipped while unset.
 */
#include "app/views/taxes/CodesTabView.h"

#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/taxes/TaxWidgets.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The width kept for the code pill, whatever the code's length. Names therefore start at 24 + 84 +
// 12 = 120 in each row and line up down the list.
constexpr int codeColumn = 84;
constexpr int padding = 24;

// One code: its code on a pill, its name with the kind's badge over the summary sentence, and
// its rate over its line count.
class CodeRowView : public TappableRow {
public:
    explicit CodeRowView(QWidget* parent) : TappableRow(parent) {
        setFixedHeight(58);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    // The row is painted, not made of labels, so the accessible name set here is what carries its
    // words to a screen reader.
    void setRow(CodesTab::Row row) {
        row_ = std::move(row);
        // Read as the words it shows: code and name, kind, where it posts, rate and lines.
        QStringList words{row_.code + QStringLiteral(" ") + row_.name, row_.kind, row_.summary, row_.rate, row_.count};
        // Empty parts are dropped before joining, so that a row without a summary, say, is not
        // read with two commas in a row.
        words.removeAll(QString());
        setAccessibleName(words.join(QStringLiteral(", ")));
        update();
    }

protected:
    // Rectangles are worked out as if for left to right and then mirrored by `visual`. The
    // trailing rate and count are measured before the middle is laid out, since the name and the
    // summary get the width that is left.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::LayoutDirection direction = layoutDirection();
        // In a right-to-left row 600 wide, a box at 24 that is 84 wide moves to 600 - 24 - 84 =
        // 492.
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, rect(), logical); };
        if (underMouse()) painter.fillRect(rect(), Theme::color(ColorRole::bgHover));
        const int top = 10;
        // The code on its pill.
        const QFont codeFont = Theme::amount(10, QFont::Bold);
        // The 12 is 6 points of padding on each side of the text. A short code gets a narrower
        // pill; a long one stops at 84, which leaves 72 for its elided text.
        const int pillWidth = std::min(codeColumn, Painting::textWidth(codeFont, row_.code) + 12);
        const QRect pill = visual(QRect(padding, top, pillWidth, 20));
        Painting::roundedBox(painter, QRectF(pill), 4, Theme::color(ColorRole::bgActive), QColor(), 0);
        painter.setFont(codeFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        painter.drawText(pill.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(codeFont).elidedText(row_.code, Qt::ElideRight, pill.width() - 12));
        // The rate and count at the trailing end.
        const QFont rateFont = Theme::amount(12.5, QFont::Medium);
        const QFont countFont = Theme::amount(10);
        // The wider of the two texts sets the width for both, so they share a trailing edge and
        // the middle part clears the longer one.
        const int rightWidth = std::max(Painting::textWidth(rateFont, row_.rate), Painting::textWidth(countFont, row_.count));
        const int right = width() - padding;
        painter.setFont(rateFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(right - rightWidth, top, rightWidth, 18)), Qt::AlignVCenter | Qt::AlignRight,
                           row_.rate);
        painter.setFont(countFont);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(right - rightWidth, top + 20, rightWidth, 16)),
                           Qt::AlignVCenter | Qt::AlignRight, row_.count);
        // The name with its kind, over the summary.
        const int left = padding + codeColumn + 12;
        const int middleRight = right - rightWidth - 12;
        const Badge::Props kind{row_.kind, ColorRole::textSecondary, ColorRole::bgActive, std::nullopt};
        // The badge is placed against the end of the middle part, not right after the name, so its
        // trailing edge does not move with the name's length.
        const int kindWidth = Badge::widthFor(kind, row_.kind);
        Badge::paint(painter, visual(QRect(middleRight - kindWidth, top - 1, kindWidth, 20)), kind, row_.kind, direction,
                     devicePixelRatioF());
        const QFont nameFont = Theme::uiMedium();
        // With a row 600 wide, 60 for the rate and 50 for the badge, `middleRight` is 504 and the
        // name gets 504 - 50 - 8 - 120 = 326. In a very narrow row the difference turns negative,
        // so it is held at 0.
        const int nameWidth = std::max(0, middleRight - kindWidth - 8 - left);
        painter.setFont(nameFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(left, top, nameWidth, 18)), Qt::AlignVCenter | Qt::AlignLeft,
                           QFontMetrics(nameFont).elidedText(row_.name, Qt::ElideRight, nameWidth));
        const QFont small = Theme::uiSmall();
        // The summary runs beneath the badge and so need not leave room for it: 384 in the same
        // example.
        const int summaryWidth = std::max(0, middleRight - left);
        painter.setFont(small);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(left, top + 20, summaryWidth, 16)), Qt::AlignVCenter | Qt::AlignLeft,
                           QFontMetrics(small).elidedText(row_.summary, Qt::ElideRight, summaryWidth));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }
    // The hover background depends on `underMouse()` at paint time, so entering and leaving each
    // have to request a repaint.
    void enterEvent(QEnterEvent* event) override {
        TappableRow::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override {
        TappableRow::leaveEvent(event);
        update();
    }

private:
    CodesTab::Row row_;
};

} // namespace

CodesTabView::CodesTabView(ViewContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("taxCodesTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll->setAccessibleName(kelvo::tr("Tax codes"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The rows get a layout of their own, which lets `setRows` use its count as the number of rows
    // without counting the empty state and the footer.
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    column->addLayout(rows_);
    empty_ = new ActionEmptyState(content);
    empty_->setObjectName(QStringLiteral("taxCodesEmpty"));
    empty_->setFixedHeight(260);
    empty_->setProps({QStringLiteral("percent"), QString::fromUtf8(textKey("No tax codes yet")),
                      QString::fromUtf8(textKey("Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines "
                                                "with them on invoices, bills and transactions.")),
                      ActionEmptyState::Action{QString::fromUtf8(textKey("New tax code")), QStringLiteral("plus"), true,
                                               [this] {
                                                   // The callback is looked up at the click, so the
                                                   // owner may set or replace it after construction.
                                                   if (onNewCode) onNewCode();
                                               },
                                               true}});
    column->addWidget(empty_);
    footer_ = new TaxFooterView(content);
    footer_->setObjectName(QStringLiteral("taxCodesFooter"));
    footer_->link()->onClick = [this] {
        if (onReserve) onReserve();
    };
    column->addWidget(footer_);
    // Takes up the spare height, so that a short list stays at the top with the footer right below
    // it.
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

// `rows[i]` has to describe `codes[i]`, and there must be a code for each row: with `shown` set,
// `codes_[i]` is read for each row without a bounds check.
void CodesTabView::setRows(const std::vector<TaxCode>& codes, std::vector<CodesTab::Row> rows,
                           const std::optional<Uuid>& shown) {
    codes_ = codes;
    // Rows are removed from the end, so the indexes captured by the remaining ones stay right.
    // `takeAt` hands the item over and leaves its widget alive, so both are deleted here.
    while (rows_->count() > static_cast<int>(rows.size())) {
        QLayoutItem* item = rows_->takeAt(rows_->count() - 1);
        delete item->widget();
        delete item;
    }
    while (rows_->count() < static_cast<int>(rows.size())) {
        auto* row = new CodeRowView(this);
        // Read before the row is added, so the count is the new row's own position.
        const int index = rows_->count();
        row->setObjectName(QStringLiteral("taxCodeRow%1").arg(index));
        // A row opens the code's editor.
        BooksLock::mark(row);
        // Capturing the index and not the code lets a reused row open whichever code stands at its
        // place after a later `setRows`. The bounds check covers a click on a row that has no
        // code.
        row->onClick = [this, index] {
            if (onCode && index < static_cast<int>(codes_.size())) onCode(codes_[static_cast<std::size_t>(index)]);
        };
        rows_->addWidget(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The cast holds because `rows_` receives nothing but `CodeRowView` widgets; another kind
        // of item in that layout would break it.
        auto* row = static_cast<CodeRowView*>(rows_->itemAt(static_cast<int>(i))->widget());
        row->setRow(std::move(rows[i]));
        // Called for each row, also with false, because a reused widget may have been marked for
        // the code it showed before.
        FocusPlace::markShownRecord(row, shown && codes_[i].id == *shown);
    }
    empty_->setVisible(codes_.empty());
    footer_->setLine(QStringLiteral("info.circle"),
                     kelvo::tr("Income tax isn’t a code: its rate lives on the Income tax reserve in Summary."),
                     kelvo::tr("Open the reserve"));
}

} // namespace kelvo

#include "moc_CodesTabView.cpp"
