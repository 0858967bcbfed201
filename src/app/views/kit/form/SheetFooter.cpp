#include "app/views/kit/form/SheetFooter.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

SheetFooter::SheetFooter(std::vector<Action> actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), statusSymbol_(new QLabel(this)),
      status_(new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this)) {
    setObjectName(QStringLiteral("sheetFooter"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    status_->setObjectName(QStringLiteral("sheetStatus"));
    status_->setWraps(true);
    const auto add = [&](Side side) {
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (actions_[i].side != side) continue;
            auto* button = new StyledButton(this);
            button->setObjectName(actions_[i].name);
            button->onClick = [this, i] {
                // The action may close the sheet: take it before running it.
                const std::function<void()> run = actions_[i].run;
                if (run) run();
            };
            buttons_[i] = button;
            row->addWidget(button, 0, Qt::AlignVCenter);
        }
    };
    buttons_.assign(actions_.size(), nullptr);
    add(Side::leading);
    statusSymbol_->setObjectName(QStringLiteral("sheetStatusSymbol"));
    statusSymbol_->hide();
    row->addWidget(statusSymbol_, 0, Qt::AlignVCenter);
    row->addWidget(status_, 1, Qt::AlignVCenter);
    // Takes the room while the status is hidden, so the buttons keep to their sides rather than
    // spread over the row.
    row->addStretch(0);
    add(Side::trailing);
    // Until the first props: every button shown, enabled, plain and untitled.
    for (StyledButton* button : buttons_) button->setProps({});
}

void SheetFooter::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Button shown = i < props.buttons.size() ? props.buttons[i] : Button{};
        StyledButton::Props button;
        // The button translates a key it is given; a shown title is already in the interface
        // language, and no table holds it, so it stands as it is.
        button.title = shown.shownTitle ? *shown.shownTitle : QString::fromUtf8(shown.title.key());
        button.primary = shown.look == Look::primary;
        button.destructive = shown.look == Look::destructive;
        button.link = shown.look == Look::link;
        button.enabled = shown.enabled;
        button.symbol = shown.symbol;
        buttons_[i]->setProps(button);
        buttons_[i]->setVisible(shown.shown);
    }
    status_->setText(props.status);
    const ColorRole tone = props.tone == Tone::warning    ? ColorRole::warning
                           : props.tone == Tone::negative ? ColorRole::negative
                           : props.tone == Tone::positive ? ColorRole::positive
                                                          : ColorRole::textSecondary;
    status_->setRole(tone);
    if (props.statusSymbol)
        statusSymbol_->setPixmap(Painting::symbol(statusSymbol_, *props.statusSymbol, 12, Icons::Weight::regular, tone));
    statusSymbol_->setVisible(props.statusSymbol.has_value() && !props.status.isEmpty());
    // The status is what the user reads to know why a button is off.
    status_->setAccessibleName(props.status);
    // Shown even when empty: its stretch keeps the trailing buttons together at the end.
}

StyledButton* SheetFooter::button(const QString& name) const {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].name == name) return buttons_[i];
    return nullptr;
}

bool SheetFooter::press(const QString& name) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].name != name) continue;
        if (i < props_.buttons.size() && !props_.buttons[i].shown) return false;
        if (!buttons_[i]->isEnabled() || !actions_[i].run) return false;
        const std::function<void()> run = actions_[i].run;
        run();
        return true;
    }
    return false;
}

} // namespace kelvo

#include "moc_SheetFooter.cpp"
