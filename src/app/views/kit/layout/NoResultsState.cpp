/*
 * Builds its widgets once, in the constructor; afterwards `setProps` only changes the texts and
 * whether the message shows. The constructor ends by setting empty props, so the link has its
 * title before an owner sets anything. A click on the link goes to whatever `onClear` holds at
 * that moment.
 */
#include "app/views/kit/layout/NoResultsState.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"

namespace kelvo {

namespace {

// The glass at 26 points, drawn by a plain widget so it follows the theme.
class Glass : public QWidget {
public:
    explicit Glass(QWidget* parent) : QWidget(parent) {
        setFixedSize(qRound(Icons::pixelsForPoints(26)), qRound(Icons::pixelsForPoints(26)));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The symbol is asked for on each paint by its colour role, so no picture in an old
        // theme's colour is kept.
        painter.drawPixmap(0, 0, Painting::symbol(this, QStringLiteral("magnifyingglass"), 26, Icons::Weight::regular,
                                                  ColorRole::textTertiary));
    }
};

} // namespace

NoResultsState::NoResultsState(QWidget* parent)
    : QWidget(parent), title_(new TextLabel(Theme::uiMedium(), ColorRole::textPrimary)),
      message_(new TextLabel(Theme::uiSmall(), ColorRole::textTertiary)), clear_(new LinkButton) {
    setObjectName(QStringLiteral("noResultsState"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(this);
    // As wide as the room allows up to 360, between stretches rather than by an alignment: an
    // aligned item is given its size hint's height, which wrapped text outgrows.
    column->setMaximumWidth(360);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new Glass(column), 0, Qt::AlignHCenter);
    for (TextLabel* label : {title_, message_}) {
        label->setWraps(true);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(2);
    clear_->setObjectName(QStringLiteral("clearSearch"));
    clear_->setFont(Theme::uiMedium());
    // The copy keeps the callback's captures alive while it runs, even if it replaces `onClear`.
    // With none set, a click does nothing.
    clear_->onClick = [this] {
        if (const std::function<void()> clear = onClear) clear();
    };
    layout->addWidget(clear_, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // The column alone has a stretch factor, so it grows first and the sides share what is left:
    // in a room 500 wide it takes 360 and each side 70.
    row->addWidget(column, 1);
    row->addStretch();
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    setProps({});
}

void NoResultsState::setProps(const Props& props) {
    props_ = props;
    title_->setText(kelvo::tr("No results for “%@”", props_.query));
    // Hidden rather than emptied, so the layout keeps no room for it.
    message_->setVisible(props_.message.has_value());
    if (props_.message) message_->setText(trKit(props_.message->toStdString()));
    clear_->setTitle(kelvo::tr("Clear search"));
}

} // namespace kelvo

#include "moc_NoResultsState.cpp"
