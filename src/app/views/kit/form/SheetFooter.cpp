#include "app/views/kit/form/SheetFooter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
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
            button->onClick = [this, i] { (void)run(i); };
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
    apply();
}

void SheetFooter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    apply();
}

QWidget* SheetFooter::sheet() const {
    QWidget* part = const_cast<SheetFooter*>(this);
    for (QWidget* up = parentWidget(); up; part = up, up = up->parentWidget())
        if (qobject_cast<OverlayLayer*>(up)) return part;
    return window();
}

const TextField* SheetFooter::refusingField() {
    QWidget* root = sheet();
    const TextField* refusing = nullptr;
    for (TextField* field : root->findChildren<TextField*>()) {
        connect(field, &TextField::readingChanged, this, &SheetFooter::apply, Qt::UniqueConnection);
        // A field of a part the form does not show (another kind's, a folded section) holds
        // nothing the save takes.
        if (!field->refuses() || !field->isVisibleTo(root)) continue;
        if (!refusing || (refusing->refusal().isEmpty() && !field->refusal().isEmpty())) refusing = field;
    }
    return refusing;
}

void SheetFooter::apply() {
    const Props& props = props_;
    const TextField* refusing = refusingField();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Button shown = i < props.buttons.size() ? props.buttons[i] : Button{};
        StyledButton::Props button;
        // The button translates a key it is given; a shown title is already in the interface
        // language, and no table holds it, so it stands as it is.
        button.title = shown.shownTitle ? *shown.shownTitle : QString::fromUtf8(shown.title.key());
        button.primary = shown.look == Look::primary;
        button.destructive = shown.look == Look::destructive;
        button.link = shown.look == Look::link;
        button.enabled = shown.enabled && !(refusing && actions_[i].takesForm);
        button.symbol = shown.symbol;
        buttons_[i]->setProps(button);
        buttons_[i]->setVisible(shown.shown);
    }
    // A refused number is why the save is off, before anything the form says.
    const bool refusal = refusing && !refusing->refusal().isEmpty();
    const QString status = refusal ? refusing->refusal() : props.status;
    const Tone toneShown = refusal ? Tone::negative : props.tone;
    const std::optional<QString> symbol = refusal ? std::nullopt : props.statusSymbol;
    status_->setText(status);
    const ColorRole tone = toneShown == Tone::warning    ? ColorRole::warning
                           : toneShown == Tone::negative ? ColorRole::negative
                           : toneShown == Tone::positive ? ColorRole::positive
                                                         : ColorRole::textSecondary;
    status_->setRole(tone);
    if (symbol) statusSymbol_->setPixmap(Painting::symbol(statusSymbol_, *symbol, 12, Icons::Weight::regular, tone));
    statusSymbol_->setVisible(symbol.has_value() && !status.isEmpty());
    // The status is what the user reads to know why a button is off.
    status_->setAccessibleName(status);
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
        return run(i);
    }
    return false;
}

bool SheetFooter::run(std::size_t i) {
    const QPointer<SheetFooter> alive(this);
    if (actions_[i].takesForm) {
        // What the keys are still typing is settled first, as leaving its field settles it: the
        // action takes what the field shows once left, and a refusal that settling shows stops it.
        for (QWidget* focus = QApplication::focusWidget(); focus; focus = focus->parentWidget()) {
            if (auto* field = qobject_cast<TextField*>(focus)) {
                if (sheet()->isAncestorOf(field)) field->settle();
                break;
            }
        }
        if (!alive) return false;
    }
    if (!buttons_[i]->isEnabled() || !actions_[i].run) return false;
    // The action may close the sheet: take it before running it.
    const std::function<void()> action = actions_[i].run;
    action();
    return true;
}

} // namespace kelvo

#include "moc_SheetFooter.cpp"
