#include "app/views/kit/SheetScaffold.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/Layout.h"

namespace kelvo {

namespace {

// The scrolled middle of a sheet. A form with wrapping texts is as high as it needs at the
// sheet's width, which the scroll area works out itself; the layout's own minimum adds those
// texts up at their narrowest and would leave blank room to scroll through below the form.
class SheetMiddle : public QWidget {
public:
    [[nodiscard]] QSize minimumSizeHint() const override {
        const QSize minimum = QWidget::minimumSizeHint();
        return hasHeightForWidth() ? QSize(minimum.width(), 0) : minimum;
    }
};

} // namespace

SheetScaffold::SheetScaffold(QWidget* content, QWidget* footer, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    titleBlock_ = new QWidget(this);
    titleBlock_->setObjectName(QStringLiteral("sheetTitle"));
    auto* titleLayout = new QVBoxLayout(titleBlock_);
    titleLayout->setContentsMargins(20, 20, 20, 20);
    titleLayout->setSpacing(4);
    // The kit's own labels: a title of one long word (a brand name) breaks inside it.
    title_ = new TextLabel(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, titleBlock_);
    subtitle_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, titleBlock_);
    // Both wrap rather than run out of the sheet (a long account or group name), and keep to
    // the leading edge whichever way their letters run (a subtitle naming an account in a
    // right-to-left interface).
    for (TextLabel* label : {title_, subtitle_}) {
        label->setWraps(true);
        label->keepLeading();
    }
    // A subtitle of parts ("Claude Code · 3 changes") runs the interface's way, whatever
    // letter leads it.
    subtitle_->setReading(TextLabel::Reading::interface);
    titleLayout->addWidget(title_);
    titleLayout->addWidget(subtitle_);
    column->addWidget(titleBlock_);

    middle_ = new SheetMiddle;
    middle_->setObjectName(QStringLiteral("sheetMiddle"));
    auto* middleLayout = new QVBoxLayout(middle_);
    middleLayout->setContentsMargins(20, 0, 20, 16);
    middleLayout->setSpacing(16);
    middleLayout->addWidget(content);
    middleLayout->addStretch(1);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own between the sheet's fields: the field the keys reach is scrolled to.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // As short as its form: the scroll area's own minimum (room for a scroll bar's arrows) is
    // taller than a short form, and the sheet, made as tall as title, form and footer, would
    // take the difference from the title block and squash its lines.
    scroll_->setMinimumHeight(1);
    scroll_->setWidget(middle_);
    column->addWidget(scroll_, 1);

    footer_ = new QWidget(this);
    footer_->setObjectName(QStringLiteral("sheetFooter"));
    auto* footerLayout = new QHBoxLayout(footer_);
    footerLayout->setContentsMargins(20, 14, 20, 14);
    footerLayout->setSpacing(8);
    footerLayout->addWidget(footer);
    column->addWidget(footer_);

    Painting::followTheme(this);
    middle_->installEventFilter(this);
    // The scroll bar coming and going gives its room to the middle's trailing margin and back.
    scroll_->verticalScrollBar()->installEventFilter(this);
    apply();
}

QString SheetScaffold::shownTitle() const {
    return props_.shownTitle ? *props_.shownTitle : trKit(props_.title.toStdString());
}

void SheetScaffold::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    apply();
}

void SheetScaffold::apply() {
    title_->setText(shownTitle());
    subtitle_->setVisible(props_.subtitle.has_value());
    if (props_.subtitle) subtitle_->setText(trKit(props_.subtitle->toStdString()));
    setFixedWidth(qRound(props_.width));
    fit();
}

void acceptOnReturn(QWidget* sheet, std::function<void()> accept) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, sheet, accept);
    }
    // Ctrl+Return as well: it is the key the longer sheets save with, and users press it anywhere.
    saveOnControlReturn(sheet, std::move(accept));
}

void saveOnControlReturn(QWidget* sheet, std::function<void()> save) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::CTRL | key), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, sheet, save);
    }
}

double SheetScaffold::titleHeight() const {
    const int width = qRound(props_.width);
    return titleBlock_->hasHeightForWidth() ? titleBlock_->heightForWidth(width) : titleBlock_->sizeHint().height();
}

namespace {

// Wrapping texts take the lines they need at the sheet's width, not at the part's own.
double heightAtWidth(const QWidget* part, int width) {
    if (part->hasHeightForWidth()) return part->heightForWidth(width);
    return part->sizeHint().height();
}

} // namespace

double SheetScaffold::middleHeight() const {
    // Measured at the width its content has: the scroll bar, when shown, stands in its margin.
    return heightAtWidth(middle_, qRound(props_.width) - std::max(gutter_, 0));
}

double SheetScaffold::footerHeight() const { return heightAtWidth(footer_, qRound(props_.width)); }

void SheetScaffold::fit() {
    // The gutter first: the middle's height is measured at the width it then has.
    const QScrollBar* bar = scroll_->verticalScrollBar();
    const int gutter = bar->isVisibleTo(scroll_) ? bar->sizeHint().width() : 0;
    if (gutter != gutter_) {
        gutter_ = gutter;
        const int trailing = std::max(0, 20 - gutter);
        auto* margins = middle_->layout();
        if (isRightToLeft())
            margins->setContentsMargins(trailing, 0, 20, 16);
        else
            margins->setContentsMargins(20, 0, trailing, 16);
    }
    // Judged against the most the layer gives the sheet (KitLayout::sheetRoom) less what the
    // sheet holds around the scaffold, not against the height it has now: a form that grew is
    // given its new height only once it is placed again. A sheet no layer holds is as tall as
    // its form.
    const bool before = scrollsWhole_;
    const std::optional<double> given = roomInLayer();
    scrollsWhole_ = KitLayout::sheetScrollsWhole(scrollsWhole_, props_.scrolls, titleHeight(), middleHeight(),
                                                 footerHeight(), given);
    if (before != scrollsWhole_) Q_EMIT scrollsWholeChanged(scrollsWhole_);
    const bool scrolling = props_.scrolls || scrollsWhole_;
    scroll_->setVerticalScrollBarPolicy(scrolling && !Theme::isSnapshot() ? Qt::ScrollBarAsNeeded
                                                                          : Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

std::optional<double> SheetScaffold::roomInLayer() const {
    const QWidget* sheet = this;
    while (sheet->parentWidget() && !qobject_cast<const OverlayLayer*>(sheet->parentWidget())) sheet = sheet->parentWidget();
    const QWidget* layer = sheet->parentWidget();
    if (!layer) return std::nullopt;
    return KitLayout::sheetRoom(layer->height()) - (sheet->height() - height());
}

void SheetScaffold::reveal(QWidget* target) {
    if (!target || target == revealed_ || !isAncestorOf(target)) return;
    revealed_ = target;
    if (!holdsRevealed_) qApp->installEventFilter(this);
    holdsRevealed_ = true;
    showRevealed();
}

void SheetScaffold::revealInItsSheet(QWidget* target) {
    for (QWidget* up = target->parentWidget(); up; up = up->parentWidget())
        if (auto* scaffold = qobject_cast<SheetScaffold*>(up)) {
            scaffold->reveal(target);
            return;
        }
}

void SheetScaffold::revealSoon() {
    if (revealQueued_) return;
    revealQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        revealQueued_ = false;
        showRevealed();
    });
}

void SheetScaffold::showRevealed() {
    if (!holdsRevealed_ || !revealed_) return;
    // The control with the keys stays in sight whatever is revealed (a check's result the sheet
    // ran by itself), where the user works by keys: what they type next goes into what they see.
    // It wins where both do not fit. After a click the outcome it asked for is what the user
    // looks for (a Save refused); a key typed into the control brings it back (FocusKeeper).
    QWidget* keys = KeysWatch::lastPressByKey() ? QApplication::focusWidget() : nullptr;
    // The innermost area first: the target's place in an outer one depends on how far the
    // inner one scrolled.
    for (QWidget* up = revealed_->parentWidget(); up && up != this; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(revealed_)) continue;
        area->ensureWidgetVisible(revealed_, 0, 0);
        // Whole, not only its caret (as `ensureWidgetVisible` takes a field).
        if (keys && area->widget()->isAncestorOf(keys) && keys->height() <= area->viewport()->height()) {
            const QPoint centre = keys->mapTo(area->widget(), keys->rect().center());
            area->ensureVisible(centre.x(), centre.y(), keys->width() / 2 + 1, keys->height() / 2 + 1);
        }
    }
}

void SheetScaffold::stopHolding() {
    if (!holdsRevealed_) return;
    holdsRevealed_ = false;
    qApp->removeEventFilter(this);
}

QSize SheetScaffold::sizeHint() const {
    const double natural = titleHeight() + middleHeight() + footerHeight();
    return QSize(qRound(props_.width), std::max(qRound(natural), KitLayout::sheetLeastHeight));
}

bool SheetScaffold::eventFilter(QObject* watched, QEvent* event) {
    // The form sits inside the scroll area: its size changes reach the scaffold only here.
    if (watched == middle_ && event->type() == QEvent::LayoutRequest) fit();
    if (watched == scroll_->verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        fit();
    if (holdsRevealed_) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: stopHolding(); break;
        case QEvent::Resize:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && (widget == this || isAncestorOf(widget)))
                revealSoon();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool SheetScaffold::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show ||
        event->type() == QEvent::LayoutDirectionChange) {
        if (event->type() == QEvent::LayoutDirectionChange) gutter_ = -1; // the gutter changes sides
        fit();
    }
    if (event->type() == QEvent::Hide) stopHolding();
    return QWidget::event(event);
}

void SheetScaffold::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layer gave it another height: the form may fit now, or no longer.
    fit();
}

void SheetScaffold::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 10, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::border), 1);
    Painting::hairline(painter, QRectF(footer_->geometry()), Painting::LineEdge::top, ColorRole::border,
                       layoutDirection());
}

} // namespace kelvo

namespace kelvo {

SheetScrollingPart::SheetScrollingPart(double minRoom, QWidget* content, QWidget* parent)
    : QScrollArea(parent), minRoom_(minRoom) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own between the sheet's fields (one nameless stop between a form's
    // description and its category): the field the keys reach is scrolled to.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

namespace {

// The height the part's content needs.
int contentHeight(const QWidget* content) {
    return std::max({content->sizeHint().height(), content->minimumSizeHint().height(), content->minimumHeight()});
}

} // namespace

void SheetScrollingPart::follow(bool wholeScrolls) {
    wholeScrolls_ = wholeScrolls;
    setVerticalScrollBarPolicy(wholeScrolls || Theme::isSnapshot() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const int content = contentHeight(widget());
    // Inside a middle that scrolls as a whole the entire content shows.
    setMinimumHeight(wholeScrolls ? content : std::min(qRound(minRoom_), content));
    setMaximumHeight(content);
    updateGeometry();
}

QSize SheetScrollingPart::sizeHint() const { return QSize(QScrollArea::sizeHint().width(), contentHeight(widget())); }

QSize SheetScrollingPart::minimumSizeHint() const {
    const int content = contentHeight(widget());
    return QSize(0, wholeScrolls_ ? content : std::min(qRound(minRoom_), content));
}

bool SheetScrollingPart::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        QObject::disconnect(connection_);
        SheetScaffold* sheet = nullptr;
        for (QWidget* w = parentWidget(); w && !sheet; w = w->parentWidget()) sheet = qobject_cast<SheetScaffold*>(w);
        if (sheet)
            connection_ =
                connect(sheet, &SheetScaffold::scrollsWholeChanged, this, [this](bool whole) { follow(whole); });
        follow(sheet && sheet->scrollsWhole());
    }
    if (event->type() == QEvent::LayoutRequest) follow(wholeScrolls_);
    return QScrollArea::event(event);
}

} // namespace kelvo

#include "moc_SheetScaffold.cpp"
