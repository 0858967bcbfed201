#include "app/views/kit/ScreenHeader.h"

#include <QPainter>
#include <QResizeEvent>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/model/Layout.h"

namespace kelvo {

namespace {

QHBoxLayout* slot(QHBoxLayout* parent) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    parent->addLayout(layout);
    return layout;
}

void setHeaderCompact(QWidget* root, bool compact) {
    for (HeaderButton* button : root->findChildren<HeaderButton*>()) button->setHeaderCompact(compact);
}

} // namespace

ScreenHeader::ScreenHeader(ViewContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("screenHeader"));
    setFixedHeight(48);
    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(16);

    auto* leading = new QHBoxLayout;
    leading->setSpacing(4);
    auto* sidebar = new SymbolButton(QStringLiteral("sidebar.left"), 26, 13, Icons::Weight::regular, this);
    sidebar->setObjectName(QStringLiteral("sidebarToggle"));
    sidebar->onClick = [this] {
        if (onToggleSidebar) onToggleSidebar(context_.sidebarAutoRail());
    };
    sidebar_ = sidebar;
    auto* back = new SymbolButton(QStringLiteral("chevron.backward"), 24, 12, Icons::Weight::semibold, this);
    back->setObjectName(QStringLiteral("back"));
    back->onClick = [this] {
        if (onBack) onBack();
    };
    back_ = back;
    auto* forward = new SymbolButton(QStringLiteral("chevron.forward"), 24, 12, Icons::Weight::semibold, this);
    forward->setObjectName(QStringLiteral("forward"));
    forward->onClick = [this] {
        if (onForward) onForward();
    };
    forward_ = forward;
    auto* arrows = new QHBoxLayout;
    arrows->setSpacing(2);
    arrows->setContentsMargins(0, 0, 6, 0);
    arrows->addWidget(back);
    arrows->addWidget(forward);
    leading->addWidget(sidebar);
    leading->addLayout(arrows);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(Theme::system(13, QFont::DemiBold));
    title_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    leading->addWidget(title_);
    helpSlot_ = slot(leading);
    layout_->addLayout(leading);

    // The screen's controls take all the room between the title and the corner, and lay it out
    // themselves: "tabs, spacer, button" puts the button at the corner. The header adds no
    // flexible space of its own, which would split the room with the screen's spacer.
    auto* trailingArea = new QWidget(this);
    trailingArea->setObjectName(QStringLiteral("trailingArea"));
    trailingArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    trailingSlot_ = new QHBoxLayout(trailingArea);
    trailingSlot_->setContentsMargins(0, 0, 0, 0);
    trailingSlot_->setSpacing(0);
    layout_->addWidget(trailingArea, 1);

    auto* corner = new QHBoxLayout;
    corner->setSpacing(4);
    auto* separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("cornerSeparator"));
    separator->setFixedSize(7, 18); // 1 pixel of line and 6 of padding, painted by the header
    corner->addWidget(separator);
    bellSlot_ = slot(corner);
    auto* chat = new SymbolButton(QStringLiteral("sparkles"), 28, 13, Icons::Weight::regular, this);
    chat->setObjectName(QStringLiteral("openChat"));
    iconHelp(chat, trKit("Open the AI panel (Ctrl+J)"));
    chat->onClick = [this] {
        if (onOpenChat) onOpenChat();
    };
    chat_ = chat;
    corner->addWidget(chat);
    layout_->addLayout(corner);

    Painting::followTheme(this);
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, [this] { refresh(); });
    connect(&context_, &ViewContext::changed, this, [this] { refresh(); });
    refresh();
}

void ScreenHeader::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    refresh();
}

void ScreenHeader::setTrailing(QWidget* trailing) {
    if (trailing_) delete trailing_.data();
    trailing_ = trailing;
    if (trailing) {
        // Controls that cannot grow stay at the leading side of the room.
        trailingSlot_->addWidget(trailing, 1);
        setHeaderCompact(trailing, compact_);
    }
    orderTabs();
}

void ScreenHeader::setHelpButton(QWidget* help) {
    helpSlot_->addWidget(help);
    help->setVisible(props_.showsTitle);
    orderTabs();
}

void ScreenHeader::setAttentionBell(QWidget* bell) {
    bellSlot_->addWidget(bell);
    orderTabs();
}

bool ScreenHeader::event(QEvent* event) {
    // Controls put in later (a screen's tabs made as its items come) join the chain at its end,
    // after the body: their coming asks for a layout of the header, which puts them in place.
    if (event->type() == QEvent::LayoutRequest) {
        orderTabs();
        arrange();
    }
    return QWidget::event(event);
}

void ScreenHeader::orderTabs() { TabOrder::chainAsLaidOut(this); }

void ScreenHeader::refresh() {
    const bool rail = context_.sidebarRail();
    layout_->setContentsMargins(rail ? 32 : 10, 0, 12, 0);
    SymbolButton* sidebar = sidebar_;
    sidebar->setRole(rail ? ColorRole::textPrimary : ColorRole::textTertiary);
    sidebar->setFilled(rail);
    iconHelp(sidebar, trKit(rail ? "Show sidebar" : "Hide sidebar"));
    sidebar->update();

    SymbolButton* back = back_;
    back->setEnabled(props_.canGoBack);
    back->setRole(props_.canGoBack ? ColorRole::textSecondary : ColorRole::textDisabled);
    iconHelp(back, trKit("Back"));
    SymbolButton* forward = forward_;
    forward->setEnabled(props_.canGoForward);
    forward->setRole(props_.canGoForward ? ColorRole::textSecondary : ColorRole::textDisabled);
    iconHelp(forward, trKit("Forward"));
    back->update();
    forward->update();

    title_->setText(trKit(props_.title.toStdString()));
    title_->setVisible(props_.showsTitle);
    for (int i = 0; i < helpSlot_->count(); ++i)
        if (QWidget* w = helpSlot_->itemAt(i)->widget()) w->setVisible(props_.showsTitle);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ColorRole::textPrimary));
    title_->setPalette(palette);

    chat_->setVisible(!props_.isChatOpen);

    arrange();
    update();
}

void ScreenHeader::arrange() {
    // Compact in a narrow window, and wherever the screen's tabs and buttons at their full size
    // do not fit beside the title (a longer language's words): the buttons then give up their
    // words before a tab loses its end.
    int full = layout_->sizeHint().width();
    if (compact_ && trailing_)
        for (const HeaderButton* button : trailing_->findChildren<HeaderButton*>())
            if (button->isVisibleTo(this)) full += button->widthIn(false) - button->widthIn(true);
    const bool compact = KitLayout::headerCompact(context_.contentWidth()) || (width() > 0 && full > width());
    if (compact != compact_) {
        compact_ = compact;
        if (trailing_) setHeaderCompact(trailing_, compact);
    }
}

void ScreenHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

HelpButton::HelpButton(QWidget* parent)
    : SymbolButton(QStringLiteral("questionmark.circle"), 22, 13, Icons::Weight::regular, parent) {
    setObjectName(QStringLiteral("help"));
    setRole(ColorRole::textTertiary);
    iconHelp(this, trKit("Help for this screen"));
}

void ScreenHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    if (auto* separator = findChild<QWidget*>(QStringLiteral("cornerSeparator"))) {
        const QRect r = separator->geometry();
        const int x = layoutDirection() == Qt::RightToLeft ? r.right() : r.left();
        painter.fillRect(QRect(x, r.top(), 1, r.height()), Theme::color(ColorRole::border));
    }
}

} // namespace kelvo

#include "moc_ScreenHeader.cpp"
