/*
 * Builds the labels, columns and rows that settings pages are composed of, and paints the cards,
 * boxes and hairlines around them. Labels and vertical columns come from two file-local helpers,
 * so a change there reaches page titles, hints, setting rows and boxes alike. The widget classes
 * keep their look in fields that the paint events read, and colour roles are resolved during
 * painting rather than stored as colours. A setting row draws its own separator, while the box
 * around it draws only the surface and the outline.
 */
#include "app/views/kit/layout/SettingsLayout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/controls/Toggles.h"

namespace kelvo {

namespace {

TextLabel* settingsText(const QString& shown, const QFont& font, ColorRole role, bool wraps, QWidget* parent) {
    auto* label = new TextLabel(font, role, parent);
    label->setText(shown);
    label->setWraps(wraps);
    label->keepLeading(Qt::AlignTop);
    if (wraps) {
        // Only the vertical policy changes: the height-for-width the wrapping set must stay, or
        // a page built into a shown window gives the text the lines of its size hint's width.
        QSizePolicy policy = label->sizePolicy();
        // Minimum makes the hinted height a floor, so a crowded column cannot squeeze the label
        // and cut off its last lines.
        policy.setVerticalPolicy(QSizePolicy::Minimum);
        label->setSizePolicy(policy);
    }
    return label;
}

// The layout installs itself on `owner`, which owns it from then on. A widget takes one layout, so
// `owner` must not have one yet.
QVBoxLayout* settingsColumn(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QWidget* SettingsLayout::pageTitle(const QString& title, const QString& subtitle, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("settingsPageTitle"));
    auto* layout = settingsColumn(block, 4);
    QFont titleFont = Theme::system(20, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    layout->addWidget(settingsText(title, titleFont, ColorRole::textPrimary, true, block));
    layout->addWidget(settingsText(subtitle, Theme::ui(), ColorRole::textSecondary, true, block));
    return block;
}

QWidget* SettingsLayout::sectionTitle(const QString& title, const std::optional<QString>& hint, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* layout = settingsColumn(block, 2);
    layout->addWidget(settingsText(title, Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, true, block));
    // Only a missing hint leaves the label out; a hint that is present but empty still makes one.
    if (hint) layout->addWidget(settingsText(*hint, Theme::uiSmall(), ColorRole::textTertiary, true, block));
    return block;
}

QWidget* SettingsLayout::labelColumn(const QString& title, const std::optional<QString>& hint, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* layout = settingsColumn(block, 2);
    layout->addWidget(settingsText(title, Theme::ui(), ColorRole::textPrimary, true, block));
    if (hint) layout->addWidget(settingsText(*hint, Theme::system(11), ColorRole::textTertiary, true, block));
    return block;
}

TextLabel* SettingsLayout::text(const QString& shown, const QFont& font, ColorRole role, bool wraps, QWidget* parent) {
    return settingsText(shown, font, role, wraps, parent);
}

QVBoxLayout* SettingsLayout::column(QWidget* owner, int spacing) { return settingsColumn(owner, spacing); }

QHBoxLayout* SettingsLayout::row(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QWidget* SettingsLayout::titled(const QString& title, QWidget* content, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* blockColumn = column(block, 8);
    blockColumn->addWidget(sectionTitle(title, std::nullopt, block));
    // `content` must not be null. From here the block owns it, and it is destroyed with the block.
    content->setParent(block);
    blockColumn->addWidget(content);
    return block;
}

Toggle* SettingsLayout::settingsSwitch(bool on, bool enabled, std::function<void(bool)> toggled, QWidget* parent) {
    auto* toggle = new Toggle(Toggle::Style::switchStyle, parent);
    toggle->setProps({QString(), on, enabled});
    // `enabled` goes to the props and to the widget itself; the widget's own state is what makes
    // Qt withhold mouse and key input.
    toggle->setEnabled(enabled);
    toggle->setFixedWidth(28);
    // Set after the props, so building the switch cannot call `toggled`.
    toggle->onToggle = std::move(toggled);
    return toggle;
}

SettingsLine::SettingsLine(Painting::LineEdge edge, bool drawn, QWidget* parent)
    : QWidget(parent), edge_(edge), drawn_(drawn) {
    Painting::followTheme(this);
}

// The hairline lies inside the widget's own rectangle and takes no room in the layout, so a
// repaint is enough and the geometry stays as it is.
void SettingsLine::setDrawn(bool drawn) {
    if (drawn == drawn_) return;
    drawn_ = drawn;
    update();
}

void SettingsLine::paintEvent(QPaintEvent*) {
    if (!drawn_) return;
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::borderSubtle, layoutDirection());
}

SettingsCard::SettingsCard(Look look, QWidget* parent) : QWidget(parent), look_(look) { Painting::followTheme(this); }

void SettingsCard::setLook(const Look& look) {
    // The comparison is the defaulted one, so a change in a single field of the look, even an
    // opacity, leads to a repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

void SettingsCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = look_.fill ? Painting::tinted(*look_.fill, look_.fillOpacity) : QColor(Qt::transparent);
    const QColor stroke = look_.stroke ? Painting::tinted(*look_.stroke, look_.strokeOpacity) : QColor(Qt::transparent);
    // Without a stroke role the width passed is 0 whatever `strokeWidth` says: a look with no
    // stroke and the default width 1 gets a transparent outline of width 0.
    Painting::roundedBox(painter, QRectF(rect()), look_.radius, fill, stroke, look_.stroke ? look_.strokeWidth : 0);
}

// The QWidget base is complete before the members are set, so `this` can already serve as the
// owner of the layout.
SettingsBox::SettingsBox(QWidget* parent) : QWidget(parent), rows_(settingsColumn(this, 0)) {
    Painting::followTheme(this);
}

// Adding a row does not change the rows above it. Whether a SettingRow draws its separator was
// settled when it was made, so the caller has to know which row comes last.
void SettingsBox::addRow(QWidget* row) { rows_->addWidget(row); }

// Qt paints a parent before its children, so the rows appear on top of this fill and outline.
void SettingsBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border),
                         1);
}

SettingRow::SettingRow(const QString& title, const std::optional<QString>& hint, QWidget* control, bool last,
                       QWidget* parent)
    : QWidget(parent), control_(control), last_(last) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 11, 16, 11);
    layout->setSpacing(16);
    QWidget* labels = SettingsLayout::labelColumn(title, hint, this);
    // The labels are found in the order labelColumn made them: 0 is the title, 1 the hint. Putting
    // another label before the hint there would make `hint_` point to the wrong one.
    if (hint) hint_ = labels->findChildren<TextLabel*>().value(1);
    // Stretch 1 against the control's 0 gives the spare width to the labels. In a row 400 wide
    // with a switch fixed at 28, they get 400 - 2 * 16 - 16 - 28 = 324.
    layout->addWidget(labels, 1, Qt::AlignVCenter);
    // A null control is allowed: the row then holds just its labels, and control() returns null.
    if (control) {
        control->setParent(this);
        layout->addWidget(control, 0, Qt::AlignVCenter);
        // The control is called by the row's title, as a form row's field is by its label.
        if (auto* titleLabel = labels->findChild<QLabel*>()) nameByLabel(titleLabel, control);
    }
    Painting::followTheme(this);
}

// A row made without a hint has no label to fill, so the call does nothing; it cannot add a hint
// later.
void SettingRow::setHint(const QString& hint) {
    if (hint_) hint_->setText(hint);
}

void SettingRow::paintEvent(QPaintEvent*) {
    if (last_) return;
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

} // namespace kelvo

#include "moc_SettingsLayout.cpp"
