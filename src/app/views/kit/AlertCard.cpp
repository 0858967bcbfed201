#include "app/views/kit/AlertCard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {
constexpr int cardWidth = 380;
}

AlertCard::AlertCard(const QString& title, const QString& message, std::vector<Button> buttons, QWidget* parent)
    : QWidget(parent), buttons_(std::move(buttons)) {
    setObjectName(QStringLiteral("alert"));
    // The card holds the keys a click on its words leaves in it (Escape and Return still answer
    // there), but it is no stop of Tab, which goes round its buttons alone.
    setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(8);
    auto* heading = new TextLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, this);
    heading->setWraps(true);
    heading->setText(title);
    column->addWidget(heading);
    if (!message.isEmpty()) {
        auto* body = new TextLabel(Theme::ui(), ColorRole::textSecondary, this);
        body->setWraps(true);
        body->setText(message);
        column->addWidget(body);
    }
    column->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new StyledButton(this);
        button->setObjectName(QStringLiteral("alertButton%1").arg(i));
        const Role role = buttons_[i].role;
        button->setProps({buttons_[i].title, role == Role::defaultAction, role == Role::destructive, true});
        button->onClick = [this, i] { press(i); };
        row->addWidget(button);
    }
    column->addLayout(row);
    Painting::followTheme(this);
    setFixedWidth(cardWidth);
}

QSize AlertCard::sizeHint() const { return QSize(cardWidth, layout()->heightForWidth(cardWidth)); }

void AlertCard::press(std::size_t index) {
    const std::function<void()> action = buttons_.at(index).action;
    const std::function<void()> close = onClose;
    // Closing deletes this card later; the action may open another.
    if (close) close();
    if (action) action();
}

void AlertCard::keyPressEvent(QKeyEvent* event) {
    const auto find = [this](Role role) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].role == role) return i;
        return std::nullopt;
    };
    if (event->key() == Qt::Key_Escape) {
        // An alert with one button closes with it; otherwise the cancel button answers.
        if (auto cancel = find(Role::cancel)) return press(*cancel);
        if (buttons_.size() == 1) return press(0);
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return on a button presses that button (the kit's buttons take it); anywhere else in
        // the alert the default one answers.
        if (auto chosen = find(Role::defaultAction)) return press(*chosen);
        if (buttons_.size() == 1) return press(0);
    }
    QWidget::keyPressEvent(event);
}

void AlertCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 12, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::borderStrong), 1);
}

} // namespace kelvo
