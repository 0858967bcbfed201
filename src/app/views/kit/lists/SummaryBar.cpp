/*
 * Lays out and paints a one-line strip of figures, an optional badge and a trailing text,
 * according to the room there is. New props and each resize run `arrange`, which measures the
 * parts, has `SummaryBarModel::choose` pick what is shown, and stores that choice with the
 * rectangles of the parts. Painting, the figures' hover help and the accessible text read this
 * stored result, so it has to be brought up to date before them. The rectangles are kept already
 * mirrored for right-to-left layouts.
 */
#include "app/views/kit/lists/SummaryBar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"

namespace kelvo {

namespace {

constexpr int barPadding = 24;
constexpr int barSpacing = 12;

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::string translated(std::string_view key) { return trKit(key).toStdString(); }

Badge::Props badgeProps(const ListSummaryBar::Badge& badge) {
    return {badge.text, badge.color, badge.color, badge.symbol};
}

} // namespace

ListSummaryBar::ListSummaryBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("summaryBar"));
    setFixedHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

// Arranged at once, not at the next paint, so the accessible text and the figures' hover help
// match the new props even before the bar is drawn.
void ListSummaryBar::setProps(Props props) {
    props_ = std::move(props);
    arrange();
    update();
}

int ListSummaryBar::badgeWidth() const {
    return props_.badge ? kelvo::Badge::widthFor(badgeProps(*props_.badge), props_.badge->text) : 0;
}

void ListSummaryBar::arrange() {
    const int trailing = props_.trailing.isEmpty() ? 0 : Painting::textWidth(Theme::uiSmall(), props_.trailing);
    // What the figures may take: all but the padding, the badge, the least space and the trailing text.
    const double available = width() - 2 * barPadding - (props_.badge ? badgeWidth() + barSpacing : 0) - barSpacing -
                             12 - barSpacing - trailing;
    // The last two arguments are the room already taken out of `available` for the trailing text
    // and the badge, each with a gap. In a bar 800 wide with a badge of 80 and a trailing text of
    // 100, the figures get 800 - 48 - 92 - 36 - 100 = 524, and the two arguments are 112 and 92.
    choice_ = SummaryBarModel::choose(props_.figures, props_.currency, props_.contentWidth, available,
                                      interfaceMeasurer(), translated, props_.everyFigure,
                                      trailing > 0 ? trailing + barSpacing : 0,
                                      props_.badge ? badgeWidth() + barSpacing : 0);
    figureRects_.clear();
    const QFont label = Theme::uiSmall();
    int x = barPadding;
    for (const SummaryBarModel::FigureView& view : choice_.views) {
        if (!figureRects_.empty()) x += static_cast<int>(choice_.arrangement.spacing);
        // The 6 after the label and the fonts measured here have to match those `paintEvent` uses,
        // or the text would no longer fit its rectangle.
        int w = view.label ? Painting::textWidth(label, qt(*view.label)) + 6 : 0;
        const QString value = qt(view.prefix + view.value);
        w += Painting::textWidth(
            view.interfaceFont ? Theme::system(12, QFont::Medium) : Theme::amount(13, QFont::Medium), value);
        figureRects_.push_back(QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, w, height())));
        x += w;
    }
    // After the loop `x` is the end of the last figure: ending at 200, it puts the badge at 212,
    // while without figures the badge starts at the padding, 24. With 10 above it, its height of
    // 20 is centred in the bar's 40.
    badgeRect_ = props_.badge && choice_.showsBadge ? QStyle::visualRect(layoutDirection(), rect(),
                                                   QRect(x + (choice_.views.empty() ? 0 : barSpacing), 10,
                                                         badgeWidth(), 20))
                              : QRect();
    trailingRect_ = trailing > 0 && choice_.showsTrailing
                        ? QStyle::visualRect(layoutDirection(), rect(),
                                             QRect(width() - barPadding - trailing, 0, trailing, height()))
                        : QRect();
    speak();
}

void ListSummaryBar::speak() {
    // A screen reader hears the figures as they are shown, the badge and the trailing text;
    // where the bar runs short, the full forms its hover help gives follow as the description.
    QStringList shown;
    QStringList full;
    for (const SummaryBarModel::FigureView& view : choice_.views) {
        const QString value = qt(view.prefix + view.value);
        shown << (view.label ? qt(*view.label) + u' ' + value : value);
        if (!view.help.empty()) full << qt(view.help);
    }
    if (props_.badge && !props_.badge->text.isEmpty()) (choice_.showsBadge ? shown : full) << props_.badge->text;
    // A trailing text that made way for the figures is still said, after them.
    if (!props_.trailing.isEmpty()) (choice_.showsTrailing ? shown : full) << props_.trailing;
    setAccessibleName(shown.join(QStringLiteral(", ")));
    setAccessibleDescription(full.join(QStringLiteral(", ")));
}

void ListSummaryBar::resizeEvent(QResizeEvent* event) {
    // The width is already the new one here, so other views may be chosen, and the accessible text
    // changes with them.
    arrange();
    QWidget::resizeEvent(event);
}

bool ListSummaryBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // `figureRects_` holds one rectangle for each view, in the same order, so one index serves
        // both. A figure without help falls through to the badge's.
        for (std::size_t i = 0; i < figureRects_.size(); ++i) {
            if (!figureRects_[i].contains(help->pos()) || choice_.views[i].help.empty()) continue;
            QToolTip::showText(help->globalPos(), qt(choice_.views[i].help), this, figureRects_[i]);
            return true;
        }
        if (props_.badge && !props_.badge->help.isEmpty()) setToolTip(props_.badge->help);
    }
    return QWidget::event(event);
}

void ListSummaryBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    painter.fillRect(rect(), Theme::color(ColorRole::bgSidebar));
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, direction);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    for (std::size_t i = 0; i < choice_.views.size(); ++i) {
        const SummaryBarModel::FigureView& view = choice_.views[i];
        // The stored rectangle is already mirrored; mirroring it again gives back its place from
        // the leading edge, so `x` grows the same way in both layout directions. In a
        // right-to-left bar 400 wide, a figure 100 wide at 24 is stored at 276 and comes back to
        // 24 here.
        const QRect box = visual(figureRects_[i]);
        int x = box.left();
        if (view.label) {
            painter.setFont(Theme::uiSmall());
            painter.setPen(Theme::color(ColorRole::textTertiary));
            const QString text = qt(*view.label);
            const int w = Painting::textWidth(painter.font(), text);
            Painting::drawText(painter, visual(QRect(x, 0, w, height())), Qt::AlignLeading | Qt::AlignVCenter, text);
            x += w + 6;
        }
        painter.setFont(view.interfaceFont ? Theme::system(12, QFont::Medium) : Theme::amount(13, QFont::Medium));
        if (!view.prefix.empty()) {
            painter.setPen(Theme::color(ColorRole::textPrimary));
            const QString prefix = qt(view.prefix);
            // One pixel less than the text measures, so the value is drawn that much closer to its
            // prefix.
            const int w = Painting::textWidth(painter.font(), prefix) - 1;
            Painting::drawText(painter, visual(QRect(x, 0, w + 1, height())), Qt::AlignLeading | Qt::AlignVCenter,
                               prefix);
            x += w;
        }
        painter.setPen(Theme::color(view.valueColor));
        const QString value = qt(view.value);
        Painting::drawText(painter, visual(QRect(x, 0, Painting::textWidth(painter.font(), value), height())),
                           Qt::AlignLeading | Qt::AlignVCenter, value);
    }
    // Empty when there is no badge or the choice leaves it out, so the optional read below holds a
    // value.
    if (!badgeRect_.isEmpty()) {
        // The badge lies on its own colour at 14 %.
        kelvo::Badge::paint(painter, badgeRect_, badgeProps(*props_.badge), props_.badge->text, direction,
                            devicePixelRatioF(), 0.14);
    }
    if (!trailingRect_.isEmpty()) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, trailingRect_, Qt::AlignTrailing | Qt::AlignVCenter, props_.trailing);
    }
}

} // namespace kelvo

#include "moc_SummaryBar.cpp"
