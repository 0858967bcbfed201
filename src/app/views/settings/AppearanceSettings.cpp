/*
 * Lets the user pick the app's look and accent colour from hand-painted cards and swatches. A
 * click goes to the store through `chooseAppearance` or `chooseAccent` and then asks for a
 * refresh, which builds both groups again from what the store holds. The cards and swatches take
 * their selected state when they are made, so a new choice shows only through that rebuild. Theme
 * changes ask for the same refresh, as do width changes that alter how many accents fit on a line.
 */
#include "app/views/settings/AppearanceSettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/AppearancePage.h"
#include "core/base/EnumCases.h"

namespace kelvo {

namespace {

using SettingsLayout::column;

// `QColor::fromRgb` ignores the alpha byte, so a plain red-green-blue value comes out opaque.
QColor rgb(std::uint32_t value) { return QColor::fromRgb(value); }

// Leaves the painter with no pen and `fill` as its brush, so code that draws an outline afterwards
// has to set its own pen. A radius of 0 gives a plain rectangle.
void roundRect(QPainter& painter, const QRectF& rect, double radius, const QColor& fill) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
}

// The small window of a theme card, in its own dark or light colours whatever the app shows;
// its button in the current accent.
void paintMiniWindow(QPainter& painter, const QRectF& frame, bool dark, Qt::LayoutDirection direction) {
    const AppearancePage::MiniColours colours = AppearancePage::miniColours(dark);
    const AccentValues accent = accentValues(Theme::accent());
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(frame, 5, 5);
    // Intersects with the clip already set instead of replacing it. The card for the system
    // setting relies on this: it clips to half the preview before painting the dark window, which
    // would otherwise cover the light one entirely.
    painter.setClipPath(clip, Qt::IntersectClip);
    const bool rtl = direction == Qt::RightToLeft;
    // The widest bar, 34, with 8 on either side: 50 in all. A frame 180 wide leaves 130 for the
    // main area.
    const double sidebarWidth = 8 + 34 + 8;
    const QRectF sidebar(rtl ? frame.right() - sidebarWidth : frame.left(), frame.top(), sidebarWidth, frame.height());
    const QRectF main(rtl ? frame.left() : sidebar.right(), frame.top(), frame.width() - sidebarWidth, frame.height());
    roundRect(painter, sidebar, 0, rgb(colours.sidebar));
    roundRect(painter, main, 0, rgb(colours.main));
    // Gives the left edge of a bar set `inset` in from the leading side. For a main area from 60
    // to 190, an inset of 8 gives 68 left to right; for one from 10 to 140 read right to left, a
    // bar 40 wide starts at 140 - 8 - 40 = 92.
    const auto lead = [rtl](const QRectF& area, double inset, double width) {
        return rtl ? area.right() - inset - width : area.left() + inset;
    };
    // The bars start 8, 18, 28 and 38 below the top; the second is the selected entry, wider and
    // in its own colour.
    for (int bar = 0; bar < 4; ++bar) {
        const double width = bar == 1 ? 34 : 28;
        roundRect(painter, QRectF(lead(sidebar, 8, width), sidebar.top() + 8 + bar * 10, width, 5), 1.5,
                  rgb(bar == 1 ? colours.selectedEntry : colours.entry));
    }
    QColor title = rgb(colours.title);
    title.setAlphaF(0.8);
    roundRect(painter, QRectF(lead(main, 8, 40), main.top() + 8, 40, 6), 1.5, title);
    // On the trailing side, across from the title. Its top of 6.5 with a height of 9 and the
    // title's top of 8 with a height of 6 both centre on 11, so the two stand on one line.
    const double buttonX = rtl ? main.left() + 8 : main.right() - 8 - 22;
    roundRect(painter, QRectF(buttonX, main.top() + 6.5, 22, 9), 2, rgb(dark ? accent.fill.dark : accent.fill.light));
    // Starts 23 below the top, under the button, and ends at 45; the two bars after it start at 51
    // and 62, which stays within the preview's 86.
    const QRectF card(main.left() + 8, main.top() + 8 + 9 + 6, main.width() - 16, 22);
    painter.setPen(QPen(rgb(colours.cardBorder), 1));
    painter.setBrush(rgb(colours.card));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    roundRect(painter, QRectF(lead(main, 8, 70), card.bottom() + 6, 70, 5), 1.5, rgb(colours.entry));
    roundRect(painter, QRectF(lead(main, 8, 50), card.bottom() + 6 + 11, 50, 5), 1.5, rgb(colours.entry));
    // Ends the rounded clip but not one set by the caller, so the border below is still cut to the
    // half being painted. The pen and brush set after this stay on the painter.
    painter.restore();
    painter.setPen(QPen(rgb(colours.border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

// The outline is drawn 0.75 inside the mark, half of its 1.5 pen, so the stroke doesn't reach
// beyond the mark's box. The dot of 6 is added only when the mark is on.
void paintRadio(QPainter& painter, const QRectF& mark, bool on) {
    painter.setPen(QPen(Theme::color(on ? ColorRole::accentMark : ColorRole::borderStrong), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
    if (!on) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::accent));
    painter.drawEllipse(QRectF(mark.center() - QPointF(3, 3), QSizeF(6, 6)));
}

// One look as a button: a small window above a radio mark and a label, all painted here. The
// measuring and the painting share the same distances, so a change to one needs the same change in
// the other.
class ThemeCard : public KitButton {
public:
    ThemeCard(AppearancePage::Theme theme, bool selected, QWidget* parent)
        : KitButton(parent), theme_(theme), selected_(selected) {
        // The label is only painted, never set as the button's text, so assistive tools need the
        // name given here.
        setAccessibleName(kelvo::tr(theme_.label));
        setCursor(Qt::PointingHandCursor);
        // The height follows the width: a card too narrow for its label on one line (three in a
        // row on a narrow page) takes the lines the label wraps onto, and the row's cards take
        // the tallest one's height.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        Painting::followTheme(this);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Adds up the rows `paintEvent` draws: margin, preview of 86, gap, label row and margin. A
    // label up to 14 high gives 130, one of 34 gives 150.
    [[nodiscard]] int heightForWidth(int width) const override {
        return 10 + 86 + 10 + std::max(14, labelHeight(width)) + 10;
    }
    [[nodiscard]] QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    // A minimum width of 0 lets the row squeeze the cards on a narrow page, where the label wraps
    // instead.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, heightForWidth(200)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8,
                             selected_ ? Theme::color(ColorRole::accentSubtle) : QColor(Qt::transparent),
                             Theme::color(selected_ ? ColorRole::accentMark : ColorRole::border), 1);
        const QRectF preview(10, 10, width() - 20, 86);
        const Qt::LayoutDirection direction = layoutDirection();
        switch (theme_.setting) {
        case AppearanceSetting::dark: paintMiniWindow(painter, preview, true, direction); break;
        case AppearanceSetting::light: paintMiniWindow(painter, preview, false, direction); break;
        // Paints the light window whole, then the dark one in the same frame but clipped to the
        // right half, so their parts line up at the seam. In a card 200 wide the preview runs from
        // 10 to 190 and the dark half starts at 100. The right half is the dark one in both layout
        // directions.
        case AppearanceSetting::system:
            paintMiniWindow(painter, preview, false, direction);
            painter.save();
            painter.setClipRect(QRectF(preview.center().x(), preview.top(), preview.width() / 2, preview.height()));
            paintMiniWindow(painter, preview, true, direction);
            painter.restore();
            break;
        }
        const double rowTop = preview.bottom() + 10;
        // Takes all the height left under the preview, so the mark and label stay centred when a
        // neighbour makes the card taller. At a height of 130 the row starts at 106 and is 14
        // high.
        const double rowHeight = height() - 10 - rowTop;
        const bool rtl = direction == Qt::RightToLeft;
        const QRectF mark(rtl ? width() - 10 - 14 : 10, rowTop + (rowHeight - 14) / 2, 14, 14);
        paintRadio(painter, mark, selected_);
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // In a card 200 wide the label is 158 wide: from 32 to 190 left to right, or from 10 to
        // 168 right to left, where the mark starts at 176. Either way 8 lies between the two.
        const QRectF label(rtl ? 10 : 10 + 14 + 8, rowTop, labelWidth(width()), rowHeight);
        Painting::drawText(painter, label, int(Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap),
                           kelvo::tr(theme_.label));
    }

private:
    // Beside the radio mark, 10 in from either edge.
    static int labelWidth(int cardWidth) { return std::max(1, cardWidth - 20 - 14 - 8); }
    // Measures with the font, width and word wrap that `paintEvent` uses; the 1000 is only room
    // for the lines to wrap into.
    [[nodiscard]] int labelHeight(int cardWidth) const {
        return QFontMetrics(Theme::uiMedium())
            .boundingRect(QRect(0, 0, labelWidth(cardWidth), 1000), Qt::TextWordWrap, kelvo::tr(theme_.label))
            .height();
    }

    AppearancePage::Theme theme_;
    bool selected_;
};

// One accent as a button: a filled circle over its name, with a ring and a tick when selected.
// Unlike the small windows on the theme cards, its fill follows the look the app shows now.
class AccentSwatch : public KitButton {
public:
    AccentSwatch(AppearancePage::Swatch swatch, bool selected, QWidget* parent)
        : KitButton(parent), swatch_(swatch), selected_(selected) {
        setAccessibleName(kelvo::tr(swatch_.label));
        setCursor(Qt::PointingHandCursor);
        const QFont font = Theme::system(11);
        // At least as wide as the ring of 35, and wider for a longer name. The height is the ring,
        // a gap of 6 and one line of text, which is why the name is painted from 41 down.
        setFixedSize(std::max(35, Painting::textWidth(font, kelvo::tr(swatch_.label))),
                     35 + 6 + QFontMetrics(font).height());
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        const AccentValues values = accentValues(swatch_.accent);
        const bool dark = Theme::appearance() == Appearance::dark;
        const QColor fill = rgb(dark ? values.fill.dark : values.fill.light);
        // Centred, since a long name can make the swatch wider than the ring: a width of 61 puts
        // it at 13.
        const QRectF ring((width() - 35) / 2.0, 0, 35, 35);
        if (selected_) {
            painter.setPen(QPen(fill, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(ring.adjusted(0.75, 0.75, -0.75, -0.75));
        }
        // Leaves a circle of 26. The ring's stroke takes the outer 1.5, so a gap of 3 shows
        // between the ring and the circle.
        const QRectF circle = ring.adjusted(4.5, 4.5, -4.5, -4.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(circle);
        if (selected_) {
            const int side = qRound(Icons::pixelsForPoints(11));
            painter.drawPixmap(circle.center() - QPointF(side / 2.0, side / 2.0),
                               Icons::pixmap(QStringLiteral("checkmark"), side, Icons::Weight::heavy,
                                             ColorRole::onAccent, layoutDirection(), devicePixelRatioF()));
        }
        painter.setFont(Theme::system(11));
        painter.setPen(Theme::color(selected_ ? ColorRole::textPrimary : ColorRole::textTertiary));
        painter.drawText(QRectF(0, 35 + 6, width(), height() - 41), Qt::AlignHCenter | Qt::AlignTop,
                         kelvo::tr(swatch_.label));
    }

private:
    AppearancePage::Swatch swatch_;
    bool selected_;
};

} // namespace

// Sets up the titles and two empty placeholders, `themes_` and `accents_`, whose places `refresh`
// fills with the built groups. The placeholders must therefore be in their columns before the
// first refresh at the end.
AppearanceSettings::AppearanceSettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("appearanceSettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("Appearance"),
                                      kelvo::tr("How Kelvo looks on this computer. Your books and exports aren’t "
                                                "affected."),
                                      this));
    auto* theme = new QWidget(this);
    auto* themeColumn = column(theme, 8);
    themeColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Theme"), std::nullopt, theme));
    themes_ = new QWidget(theme);
    themeColumn->addWidget(themes_);
    addItem(theme);
    auto* accent = new QWidget(this);
    auto* accentColumn = column(accent, 8);
    accentColumn->addWidget(SettingsLayout::sectionTitle(
        kelvo::tr("Accent colour"), kelvo::tr("The main button, what’s selected, switches and focus."), accent));
    accents_ = new QWidget(accent);
    accentColumn->addWidget(accents_);
    addItem(accent);
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, &SettingsPage::requestRefresh);
    // A window made wider or narrower lays the colours out again once their line no longer fits.
    connect(&context_, &ViewContext::changed, this, [this] {
        // Compares with the count the last refresh used, so resizing rebuilds the page only when
        // the width crosses the limit.
        if (accentsPerLine() != accentsPerLine_) requestRefresh();
    });
    refresh();
}

// A page 640 wide takes ten in a line, one of 639 takes five.
int AppearanceSettings::accentsPerLine() const { return pageWidth() >= 640 ? 10 : 5; }

void AppearanceSettings::chooseAppearance(AppearanceSetting setting) {
    store_.setAppearance(setting);
    requestRefresh();
}

void AppearanceSettings::chooseAccent(AccentColor accent) {
    // Stored as the enum's name; `refresh` turns the text back into an accent through
    // `accentFromStored`.
    store_.setAccent(std::string(enumName(accent)));
    requestRefresh();
}

void AppearanceSettings::refresh() {
    auto* cards = new QWidget;
    auto* cardRow = SettingsLayout::row(cards, 12);
    std::vector<ThemeCard*> themeCards;
    const ThemeCard* chosenTheme = nullptr;
    for (const AppearancePage::Theme& theme : AppearancePage::themes()) {
        auto* card = new ThemeCard(theme, store_.appearance() == theme.setting, cards);
        card->setObjectName(QStringLiteral("theme-") + QString::fromUtf8(enumName(theme.setting).data()));
        // Copied so that the click handler holds the value itself and not the loop's reference,
        // which is gone by the time of a click.
        const AppearanceSetting setting = theme.setting;
        connect(card, &QAbstractButton::clicked, this, [this, setting] { chooseAppearance(setting); });
        // The equal stretch gives the cards equal widths.
        cardRow->addWidget(card, 1);
        themeCards.push_back(card);
        if (store_.appearance() == theme.setting) chosenTheme = card;
    }
    // The looks are one stop of the keys, on the chosen one; the arrows choose among them.
    (new ChoiceGroup(cards, themeCards))->setChosen(chosenTheme);
    // The cast relies on the parent's layout being the box layout that `column` made in the
    // constructor; the accents below rely on the same.
    replace(themes_, cards, static_cast<QBoxLayout*>(themes_->parentWidget()->layout()));

    auto* box = new SettingsBox;
    auto* holder = new QWidget(box);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    // Ten in a line where the page has room, else two lines of five.
    const int perLine = accentsPerLine_ = accentsPerLine();
    const std::vector<AppearancePage::Swatch> swatches = AppearancePage::swatches();
    const AccentColor current = accentFromStored(store_.accent());
    std::vector<AccentSwatch*> made;
    const AccentSwatch* chosen = nullptr;
    for (std::size_t at = 0; at < swatches.size(); ++at) {
        auto* swatch = new AccentSwatch(swatches[at], swatches[at].accent == current, holder);
        swatch->setObjectName(QStringLiteral("accent-") + QString::fromUtf8(enumName(swatches[at].accent).data()));
        const AccentColor accent = swatches[at].accent;
        connect(swatch, &QAbstractButton::clicked, this, [this, accent] { chooseAccent(accent); });
        // Fills line by line: index 7 goes to row 1, column 2 with five in a line, and to row 0,
        // column 7 with ten.
        grid->addWidget(swatch, static_cast<int>(at) / perLine, static_cast<int>(at) % perLine);
        made.push_back(swatch);
        if (accent == current) chosen = swatch;
    }
    // The accents are one stop of the keys, on the chosen one; the arrows choose among them.
    (new ChoiceGroup(holder, made))->setChosen(chosen);
    // The empty column after the last swatch takes the spare width, so the swatches stay together
    // at the leading side instead of spreading out.
    grid->setColumnStretch(perLine, 1);
    box->addRow(holder);
    replace(accents_, box, static_cast<QBoxLayout*>(accents_->parentWidget()->layout()));
}

} // namespace kelvo

#include "moc_AppearanceSettings.cpp"
