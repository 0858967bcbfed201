/*
 * Lists the settings sections under their group headings, with a footer for the storage note and
 * the version. A click only reports the section through `onSelect`; the selection moves when the
 * owner calls `setProps`, which passes it to each row and to the choice group. The constructor
 * fills `rows_` in display order and makes `choice_` from it before its own first `setProps`,
 * which needs both.
 */
#include "app/views/settings/SectionColumn.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/settings/model/SettingsSections.h"
#include "core/base/EnumCases.h"

namespace kelvo {

/// One row of the section column: the section's symbol, its title and, on the AI agents row,
/// the review dot; 28 high, on `bgActive` while selected.
class SectionRow : public TappableRow {
public:
    // The object name is built from the enum's name and not from the title, so it stays the same
    // in every language.
    SectionRow(SettingsSection section, QWidget* parent) : TappableRow(parent), section_(section) {
        setObjectName(QStringLiteral("settingsRow-") + QString::fromUtf8(enumName(section).data()));
        setFixedHeight(28);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(trKit(SettingsSections::title(section)));
        Painting::followTheme(this);
    }
    [[nodiscard]] SettingsSection section() const { return section_; }
    // With these parameters it hides the plain `show()` of QWidget for callers that hold a
    // SectionRow.
    void show(bool selected, bool dot) {
        setSelected(selected);
        dot_ = dot;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        if (selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::bgActive));
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Symbol in a 16-wide frame 8 in from the leading edge, then 8 apart the title.
        const QPixmap icon = Painting::symbol(this, QString::fromUtf8(SettingsSections::symbol(section_)), 12,
                                              Icons::Weight::regular,
                                              selected ? ColorRole::textPrimary : ColorRole::textTertiary);
        // The pixmap's width counts device pixels, so it is divided by the ratio: 24 pixels at
        // ratio 2 take 12 on the row.
        const double iconSide = icon.width() / icon.devicePixelRatioF();
        // In a right-to-left row 200 wide the frame starts at 200 - 8 - 16 = 176, the mirror of 8.
        const double frameX = rtl ? width() - 8 - 16 : 8;
        painter.drawPixmap(QPointF(frameX + (16 - iconSide) / 2, (height() - iconSide) / 2), icon);
        // The dot is 6 wide with a gap of 8 to the title, which gives up 14 in all.
        const double dotRoom = dot_ ? 6 + 8 : 0;
        const double textStart = 8 + 16 + 8;
        // In a row 200 wide with a dot the title gets 200 - 32 - 8 - 14 = 146. It starts at 32, or
        // at 22 in a right-to-left row, where it ends at 168 and leaves 32 for the symbol.
        QRectF textRect(rtl ? 8 + dotRoom : textStart, 0, width() - textStart - 8 - dotRoom, height());
        const QString title = trKit(SettingsSections::title(section_));
        // A title longer than the column in another language shrinks a little to show whole;
        // past that it is cut.
        const QFont::Weight weight = selected ? QFont::Medium : QFont::Normal;
        const double needed = QFontMetricsF(Theme::system(13, weight)).horizontalAdvance(title);
        // With 146 to fill, a title needing 160 scales by about 0.91, and 13 becomes 11 after
        // rounding down. One needing 200 would want 0.73, is held at 0.8 and drawn at 10.
        const double scale = needed > textRect.width() ? std::max(0.8, textRect.width() / needed) : 1.0;
        painter.setFont(Theme::system(std::floor(13 * scale), weight)); // whole pixels, rounded down to fit
        painter.setPen(Theme::color(selected ? ColorRole::textPrimary : ColorRole::textSecondary));
        // Measured with the reduced font just set, so a title that now fits is left whole.
        const QString shown = QFontMetricsF(painter.font()).elidedText(title, Qt::ElideRight, textRect.width());
        painter.drawText(textRect, int(Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft)), shown);
        if (dot_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::info));
            // The dot sits 8 in from the trailing edge, in the room that `dotRoom` kept free.
            const double x = rtl ? 8 : width() - 8 - 6;
            painter.drawEllipse(QRectF(x, (height() - 6) / 2.0, 6, 6));
        }
    }

private:
    SettingsSection section_;
    bool dot_ = false;
};

SectionColumn::SectionColumn(QWidget* parent) : SectionColumn(SettingsSections::groups(), parent) {}

SectionColumn::SectionColumn(const std::vector<SettingsSections::Group>& groups, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsSections"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 16, 10, 16);
    layout->setSpacing(2);
    for (const SettingsSections::Group& group : groups) {
        auto* heading = new TextLabel(Theme::system(11, QFont::Medium), ColorRole::textTertiary, this);
        heading->setObjectName(QStringLiteral("settingsGroupHeading"));
        heading->setText(trKit(group.heading));
        heading->setContentsMargins(8, 12, 8, 4);
        heading->keepLeading();
        layout->addWidget(heading);
        for (SettingsSection section : group.sections) {
            auto* row = new SectionRow(section, this);
            row->onClick = [this, section] {
                // The selection is compared at the click, so the section already on show is not
                // reported again.
                if (section != props_.selected && onSelect) onSelect(section);
            };
            rows_.push_back(row);
            layout->addWidget(row);
        }
    }
    // Made once all groups are through, so that the rows form a single choice across the headings.
    choice_ = new ChoiceGroup(this, rows_);
    // The stretch takes the spare height and keeps the footer at the bottom.
    layout->addStretch(1);
    auto* footer = new QWidget(this);
    auto* footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(8, 8, 8, 8);
    footerLayout->setSpacing(3);
    auto* stored = new QWidget(footer);
    auto* storedRow = new QHBoxLayout(stored);
    storedRow->setContentsMargins(0, 0, 0, 0);
    storedRow->setSpacing(4);
    storedRow->addWidget(new SymbolCaption(QStringLiteral("laptopcomputer"), kelvo::tr("Stored on this computer only"),
                                        Theme::system(11), ColorRole::textTertiary, true, stored));
    footerLayout->addWidget(stored);
    const auto [shortVersion, build] = SettingsSections::version();
    auto* versionText = new TextLabel(Theme::amount(10), ColorRole::textDisabled, footer);
    versionText->setObjectName(QStringLiteral("settingsVersion"));
    versionText->setText(QString::fromStdString(SettingsSections::versionLine(shortVersion, build)));
    versionText->keepLeading();
    footerLayout->addWidget(versionText);
    layout->addWidget(footer);
    // The first section shown is selected until the screen says which.
    if (!rows_.empty()) props_.selected = rows_.front()->section();
    setProps(props_);
    Painting::followTheme(this);
}

// A selected section that has no row here leaves every row unselected.
void SectionColumn::setProps(const Props& props) {
    props_ = props;
    for (SectionRow* row : rows_)
        row->show(row->section() == props.selected, props.reviewDot && row->section() == SettingsSection::agents);
    choice_->chooseWhere(rows_, [&props](const SectionRow* row) { return row->section() == props.selected; });
}

// Gives null for a section that is in none of the groups the column was built with.
QWidget* SectionColumn::row(SettingsSection section) const {
    for (SectionRow* row : rows_)
        if (row->section() == section) return row;
    return nullptr;
}

// The line is on the side facing the page: right in a left-to-right layout, left in a
// right-to-left one.
void SectionColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::trailing, ColorRole::border, layoutDirection());
}

} // namespace kelvo

#include "moc_SectionColumn.cpp"
