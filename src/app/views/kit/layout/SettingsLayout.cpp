#include "app/views/kit/layout/SettingsLayout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {

TextLabel* settingsText(const QString& shown, const QFont& font, ColorRole role, bool wraps, QWidget* parent) {
    auto* label = new TextLabel(font, role, parent);
    label->setText(shown);
    label->setWraps(wraps);
    label->keepLeading(Qt::AlignTop);
    if (wraps) label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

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

SettingsBox::SettingsBox(QWidget* parent) : QWidget(parent), rows_(settingsColumn(this, 0)) {
    Painting::followTheme(this);
}

void SettingsBox::addRow(QWidget* row) { rows_->addWidget(row); }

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
    layout->addWidget(SettingsLayout::labelColumn(title, hint, this), 1, Qt::AlignVCenter);
    if (control) {
        control->setParent(this);
        layout->addWidget(control, 0, Qt::AlignVCenter);
    }
    Painting::followTheme(this);
}

void SettingRow::paintEvent(QPaintEvent*) {
    if (last_) return;
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

} // namespace kelvo

#include "moc_SettingsLayout.cpp"
