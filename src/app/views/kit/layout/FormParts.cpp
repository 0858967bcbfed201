#include "app/views/kit/layout/FormParts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// A plain-text label whose colour follows a role: the kit's label, so that the hints which
// wrap step their lines as every wrapped text of the kit does.
QLabel* roleLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent) {
    auto* label = new TextLabel(font, role, parent);
    label->setText(text);
    return label;
}

} // namespace

FormRow::FormRow(TextKey label, QWidget* content, std::optional<TextKey> hint, QWidget* parent)
    : FormRow(trKit(label.view()), content, parent) {
    if (hint && !hint->view().empty()) setHintText(trKit(hint->view()));
}

FormRow::FormRow(const QString& label, QWidget* content, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    label_ = roleLabel(label, Theme::uiMedium(), ColorRole::textSecondary, this);
    layout->addWidget(label_);
    layout->addWidget(content);
    content_ = content;
    nameContent();
}

void FormRow::setLabelText(const QString& shown) {
    label_->setText(shown);
    nameContent();
}

void FormRow::nameContent() {
    if (content_) nameByLabel(label_, content_);
}

void nameByLabel(QLabel* label, QWidget* content) {
    // The control that takes the focus is what a screen reader announces: a field's inner
    // editor, else the content itself. A content that holds text editors beside other controls
    // (an amount and its currency) or in place of one another (a price of either kind, one
    // shown) names each editor. A name the control was given stays, and so does a button that
    // shows words of its own (a segment is called by its option, not by the row it stands in):
    // the row names the group around it.
    label->setBuddy(content);
    // A label with a buddy loses an "&" from its name as a mnemonic's mark: it keeps its words.
    label->setAccessibleName(label->text().contains(QLatin1Char('&')) ? label->text() : QString());
    nameByText(label->text(), content);
}

namespace {

// What a name given to `content` names: the control in it the keys go to and the content itself.
std::vector<QWidget*> nameTargets(QWidget* content) {
    std::vector<QWidget*> targets{content->focusProxy() ? content->focusProxy() : content};
    if (!(targets.front()->focusPolicy() & Qt::TabFocus)) {
        std::vector<QWidget*> typed;
        std::vector<QWidget*> focusable;
        for (QWidget* child : content->findChildren<QWidget*>()) {
            if (!(child->focusPolicy() & Qt::TabFocus)) continue;
            if (auto* button = qobject_cast<QAbstractButton*>(child); button && !button->text().isEmpty()) continue;
            focusable.push_back(child);
            if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child)) typed.push_back(child);
        }
        // Else every control of it that has no name of its own (a switch beside a select).
        targets = !typed.empty() ? typed : focusable;
    }
    targets.push_back(content);
    return targets;
}

} // namespace

void nameByText(const QString& shown, QWidget* content) {
    // What the label shows, as the tree says words: plain.
    const QString name = SpokenText::plain(shown);
    for (QWidget* named : nameTargets(content))
        // Unnamed, or named by the kit (a fallback, another row's label): not by its owner.
        if (!named->property("kelvoOwnName").toBool() &&
            (named->accessibleName().isEmpty() ||
             named->accessibleName() == named->property("kelvoKitName").toString())) {
            named->setAccessibleName(name);
            named->setProperty("kelvoKitName", name);
        }
}

void nameAsOwner(QWidget* control, const QString& name) {
    control->setAccessibleName(SpokenText::plain(name));
    control->setProperty("kelvoOwnName", true);
}

void nameByRow(QWidget* content, const QString& name, const QString& row) {
    const QString named = SpokenText::plain(rowName(name, row));
    for (QWidget* target : nameTargets(content))
        if (target->accessibleName() != named) nameAsOwner(target, named);
}

void FormRow::setHintText(const QString& shown, bool keepRoom) {
    if (!hint_) {
        hint_ = roleLabel(shown, Theme::uiSmall(), ColorRole::textTertiary, this);
        hint_->setWordWrap(true);
        layout()->addWidget(hint_);
    }
    // A row that keeps its room holds the hint it showed last, unseen and unsaid, so the lines
    // it took stay taken; before any, one line.
    QSizePolicy policy = hint_->sizePolicy();
    policy.setRetainSizeWhenHidden(keepRoom);
    hint_->setSizePolicy(policy);
    if (!shown.isEmpty() || !keepRoom) hint_->setText(shown);
    hint_->setMinimumHeight(keepRoom ? QFontMetrics(hint_->font()).height() : 0);
    hint_->setVisible(!shown.isEmpty());
}

EmptyState::EmptyState(const QString& symbol, const QString& title, const std::optional<QString>& message,
                       QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    auto* column = new QWidget(this);
    column->setMaximumWidth(360);
    // Centred at its own width, a wrapping message would be laid out narrower than the lines
    // it was measured for.
    column->setMinimumWidth(280);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(8);
    auto* image = new QLabel(column);
    image->setObjectName(QStringLiteral("symbol"));
    const auto paintSymbol = [image, symbol] {
        image->setPixmap(Icons::pixmap(symbol, Icons::pixelsForPoints(26), Icons::Weight::regular,
                                       ColorRole::textTertiary, image->layoutDirection(), image->devicePixelRatioF()));
    };
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, image, paintSymbol);
    paintSymbol();
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addWidget(roleLabel(trKit(title.toStdString()), Theme::uiMedium(), ColorRole::textPrimary, column), 0,
                      Qt::AlignHCenter);
    if (message) {
        QLabel* text = roleLabel(trKit(message->toStdString()), Theme::uiSmall(), ColorRole::textTertiary, column);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
        layout->addWidget(text);
    }
    // Centred between stretches of a row rather than by an alignment: an aligned item is given
    // the height its words need at the whole row's width, which cuts a wrapped message's last
    // line; the row asks it for its height at the width it really gets.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(column);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
}

TableHeader::TableHeader(ViewContext& context, std::vector<Column> columns, QWidget* parent)
    : QWidget(parent), context_(context), columns_(std::move(columns)) {
    setFixedHeight(32);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(12);
    for (const Column& column : columns_) {
        QLabel* label = roleLabel(trKit(column.title.toStdString()), Theme::caption(), ColorRole::textTertiary, this);
        label->setAlignment(column.alignment | Qt::AlignVCenter);
        layout->addWidget(label, column.width ? 0 : 1);
        labels_.push_back(label);
    }
    connect(&context_, &ViewContext::changed, this, [this] { relayout(); });
    Painting::followTheme(this);
    relayout();
}

std::optional<double> TableHeader::columnWidth(std::size_t index) const {
    const Column& column = columns_.at(index);
    if (!column.width) return std::nullopt;
    // As wide as the rows take it, where they said.
    if (index < given_.size() && given_[index]) return given_[index];
    const bool amount = *column.width >= 100 && (column.alignment & Qt::AlignTrailing);
    return amount ? KitLayout::amountColumnWidth(*column.width, context_.amountExtra()) : *column.width;
}

void TableHeader::setColumnWidth(std::size_t index, double width) {
    if (!columns_.at(index).width) return;
    given_.resize(columns_.size());
    if (given_[index] == width) return;
    given_[index] = width;
    relayout();
}

void TableHeader::relayout() {
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (const auto width = columnWidth(i)) labels_[i]->setFixedWidth(qRound(*width));
}

void TableHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

} // namespace kelvo

#include "moc_FormParts.cpp"
