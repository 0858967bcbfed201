/*
 * Shows either the list of help topics or one open page, and lets the store decide which. A click
 * on a topic, the agents' card or the back link only writes the store's state; the subscription
 * made in the constructor then queues a refresh, which looks the topic up and swaps the views. The
 * search text takes a shorter path: it stays in the pane and rebuilds just the card of topics.
 * Replaced widgets are hidden, taken out of their layout and deleted later, because one of their
 * click handlers may still be running.
 */
#include "app/views/help/HelpSettings.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/MailProgram.h"
#include "app/store/state/HelpState.h"
#include "app/views/help/HelpPage.h"
#include "app/views/help/HelpParts.h"
#include "app/views/help/model/HelpPageModel.h"
#include "app/views/help/model/HelpPaneModel.h"
#include "app/views/help/model/SupportMessage.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "core/base/TextKey.h"
#include "core/help/HelpLibrary.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;

// One page of the list: its tile, title and summary and a chevron; a rule along its bottom
// edge unless it is the last row.
class TopicRowView : public TappableRow {
public:
    // Copies what it needs from `shown` while it builds; a new search makes new rows and never
    // updates these.
    TopicRowView(const HelpPaneModel::TopicRow& shown, QWidget* parent) : TappableRow(parent), ruled_(shown.ruled) {
        setObjectName(QStringLiteral("helpTopic:") + QString::fromStdString(shown.id));
        setAccessibleName(shown.title);
        setCursor(Qt::PointingHandCursor);
        QHBoxLayout* line = row(this, 12);
        line->setContentsMargins(14, 10, 14, 10);
        line->addWidget(new SymbolTile(QString::fromStdString(shown.symbol), this), 0, Qt::AlignVCenter);
        auto* texts = new QWidget(this);
        QVBoxLayout* textColumn = column(texts, 2);
        textColumn->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, shown.title, texts));
        // Without a summary no second label is made, so the title is centred in the row by itself.
        if (!shown.summary.isEmpty())
            textColumn->addWidget(TextLabel::made(Theme::system(11.5), ColorRole::textTertiary, shown.summary, texts));
        line->addWidget(texts, 1, Qt::AlignVCenter);
        line->addWidget(new SymbolIcon(QStringLiteral("chevron.forward"), 10, ColorRole::textDisabled,
                                       Icons::Weight::semibold, this),
                        0, Qt::AlignVCenter);
        Painting::followTheme(this);
    }

    [[nodiscard]] bool ruled() const noexcept { return ruled_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!ruled_) return;
        QPainter painter(this);
        // The line falls in the layout's bottom margin of 10, so no child covers it. In a row 50
        // high it is at y 49.
        painter.fillRect(QRect(0, height() - 1, width(), 1), Theme::color(ColorRole::borderSubtle));
    }

private:
    bool ruled_;
};

// The card that opens the agents' page: one element taking the click, on a light info tint.
class AgentsCardView : public TappableRow {
public:
    explicit AgentsCardView(QWidget* parent) : TappableRow(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Painting::tinted(ColorRole::info, 0.08));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

// The topics card and the contact card share this look, so a change here keeps them alike.
SettingsCard* outlinedCard(QWidget* parent) {
    return new SettingsCard(SettingsCard::Look{ColorRole::bgSurface, 1, ColorRole::border, 1, 1, 8}, parent);
}

} // namespace

// The order of the calls is the order on screen, from the title down to the agents' card. The list
// is built even when a page is to open at once, since the page only hides it.
HelpSettings::HelpSettings(AppStore& store, ViewContext& context, const HelpLibrary& library, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), library_(library), list_(new QWidget(this)) {
    setObjectName(QStringLiteral("helpSettings"));
    QVBoxLayout* pane = column(this, 0);
    pane->addWidget(list_);

    list_->setObjectName(QStringLiteral("helpList"));
    QVBoxLayout* parts = column(list_, 24);
    parts->addWidget(SettingsLayout::pageTitle(
        kelvo::tr("Help"),
        kelvo::tr("Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need."),
        list_));
    parts->addWidget(contactCard());

    // The field sets its own widths as it folds: a holder keeps it at most 360 wide.
    auto* searchRow = new QWidget(list_);
    QHBoxLayout* searchLine = row(searchRow, 0);
    auto* searchHolder = new QWidget(searchRow);
    searchHolder->setMaximumWidth(360);
    QHBoxLayout* holderLine = row(searchHolder, 0);
    search_ = new SearchField(searchHolder);
    search_->setObjectName(QStringLiteral("helpSearch"));
    search_->setProps({query_, QString::fromUtf8(textKey("Search help")), false, true});
    // Typing takes the same way in as a caller of setQuery, so the list cannot differ from
    // `query_`.
    search_->onEdited = [this](const QString& text) { setQuery(text); };
    holderLine->addWidget(search_, 1);
    searchLine->addWidget(searchHolder, 1);
    // The holder has the stretch and takes the width first, up to its maximum; this spacer gets
    // what is left. A pane 500 wide gives the field's holder 360 and leaves 140 here.
    searchLine->addStretch(0);
    parts->addWidget(searchRow);

    // The first call appends its card, so it must come after the search row and before the agents'
    // card. Later calls reuse the place found here.
    showTopics();
    parts->addWidget(agentsCard());

    store_.onStateChanged<HelpState>(this, [this] { requestRefresh(); });
    // Opens a page the store already names when the pane is made, without waiting for a state
    // change.
    refresh();
}

HelpPage* HelpSettings::page() const { return page_; }

void HelpSettings::setQuery(const QString& query) {
    // The same text again leaves the card and its rows alone.
    if (query == query_) return;
    query_ = query;
    // Writes the text into the field too, which matters when it comes from the clear link or a
    // caller and not from typing.
    search_->setProps({query_, QString::fromUtf8(textKey("Search help")), false, true});
    showTopics();
}

void HelpSettings::requestRefresh() {
    // State changes that arrive before the event loop runs again share one refresh.
    if (queued_) return;
    queued_ = true;
    // With `this` as its context, the timer's call is dropped if the pane is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so that a state change made during it can queue another one.
        queued_ = false;
        refresh();
    });
}

void HelpSettings::refresh() {
    const std::optional<HelpTopic> topic =
        HelpPaneModel::shownPage(store_.state<HelpState>().helpTopicID, library_, HelpPageModel::helpLanguage());
    const std::optional<std::string> id = topic ? std::optional<std::string>(topic->id) : std::nullopt;
    // A state change that leaves the topic as it was must not rebuild the page, which would also
    // lose the reader's scroll position. The second test compares the id with the view itself. On
    // the constructor's call with no topic, `shown_` is empty and there is no view, so it returns
    // here with the list showing.
    if (id == shown_ && (id.has_value() == !pageView_.isNull())) return;
    shown_ = id;
    // The old page may be running the click that led here: it goes once the event loop is back.
    if (pageView_) {
        pageView_->hide();
        layout()->removeWidget(pageView_);
        pageView_->deleteLater();
    }
    if (!topic) {
        // The list was only hidden, so its search text and results are as the user left them.
        list_->show();
        scrollToTop();
        return;
    }
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("helpPageView"));
    QVBoxLayout* parts = column(view, 16);
    auto* backRow = new QWidget(view);
    QHBoxLayout* backLine = row(backRow, 0);
    auto* back = new IconLink(backRow);
    back->setObjectName(QStringLiteral("helpAllTopics"));
    back->setProps({kelvo::tr("All topics"), QStringLiteral("chevron.backward"), false, Theme::uiSmall(),
                    ColorRole::textSecondary});
    // The handler holds the store and not the pane or the page. The page stays up until the queued
    // refresh takes it away.
    back->onClick = [&store = store_] { store.setState(HelpPaneModel::showing(std::nullopt)); };
    backLine->addWidget(back);
    backLine->addStretch(1);
    parts->addWidget(backRow);
    // The page at most 720 wide, at the leading edge.
    auto* pageRow = new QWidget(view);
    QHBoxLayout* pageLine = row(pageRow, 0);
    // `page_` is a QPointer: it becomes null by itself when the view that holds the page is
    // deleted.
    page_ = new HelpPage(store_, library_, *topic, pageRow);
    pageLine->addWidget(page_, 1);
    pageLine->addStretch(0);
    parts->addWidget(pageRow);
    list_->hide();
    // The cast holds because the constructor made this layout with column().
    static_cast<QVBoxLayout*>(layout())->addWidget(view);
    // Replaces the pointer to the previous view, whose deletion is already scheduled above.
    pageView_ = view;
    scrollToTop();
}

// Builds a complete new card for the current query, then puts it in the old one's place. Rows are
// not reused, so nothing from the last search can remain in them.
void HelpSettings::showTopics() {
    auto* card = outlinedCard(list_);
    card->setObjectName(QStringLiteral("helpTopics"));
    QVBoxLayout* rows = column(card, 0);
    const std::vector<HelpPaneModel::TopicRow> shown = HelpPaneModel::rows(query_, library_, HelpPageModel::helpLanguage());
    for (const HelpPaneModel::TopicRow& topic : shown) {
        auto* line = new TopicRowView(topic, card);
        // The id is copied into the handler, since `shown` is gone once this method returns.
        line->onClick = [&store = store_, id = topic.id] { store.setState(HelpPaneModel::showing(id)); };
        rows->addWidget(line);
    }
    if (shown.empty()) {
        auto* empty = new QWidget(card);
        empty->setObjectName(QStringLiteral("helpNoResults"));
        QHBoxLayout* line = row(empty, 10);
        line->setContentsMargins(14, 14, 14, 14);
        line->addWidget(
            TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, HelpPaneModel::noResults(query_), empty, true), 0,
            Qt::AlignVCenter);
        auto* clear = new IconLink(empty);
        clear->setObjectName(QStringLiteral("helpClearSearch"));
        clear->setProps({kelvo::tr("Clear search"), std::nullopt, false, Theme::system(12, QFont::Medium),
                         ColorRole::accentText});
        // Queued: emptying the search rebuilds this card, the button's own among it.
        clear->onClick = [this] { QTimer::singleShot(0, this, [this] { setQuery(QString()); }); };
        line->addWidget(clear, 0, Qt::AlignVCenter);
        line->addStretch(1);
        rows->addWidget(empty);
    }
    auto* parts = static_cast<QVBoxLayout*>(list_->layout());
    if (topics_) {
        // Read before the removal: afterwards indexOf would give -1, and insertWidget would then
        // append the card below the agents' card. With the title, the contact card and the search
        // row above it, the index is 3.
        const int at = parts->indexOf(topics_);
        topics_->hide();
        parts->removeWidget(topics_);
        topics_->deleteLater();
        parts->insertWidget(at, card);
    } else {
        parts->addWidget(card);
    }
    topics_ = card;
}

QWidget* HelpSettings::contactCard() {
    auto* card = outlinedCard(list_);
    card->setObjectName(QStringLiteral("helpContact"));
    QHBoxLayout* line = row(card, 12);
    line->setContentsMargins(14, 10, 14, 10);
    line->addWidget(new SymbolTile(QStringLiteral("envelope"), card), 0, Qt::AlignVCenter);
    auto* texts = new QWidget(card);
    QVBoxLayout* textColumn = column(texts, 2);
    textColumn->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, kelvo::tr("Contact us"), texts));
    textColumn->addWidget(TextLabel::made(Theme::system(11.5), ColorRole::textTertiary,
                                          HelpPaneModel::contactSentence(SupportMessage::address()), texts, true));
    line->addWidget(texts, 1, Qt::AlignVCenter);
    auto* mail = new HeaderButton(HeaderButton::Kind::secondary, card);
    mail->setObjectName(QStringLiteral("helpEmailSupport"));
    mail->setProps({QString::fromUtf8(textKey("Email support")), QStringLiteral("envelope")});
    // The message is put together at the click, not when the card is built.
    mail->onClick = [this] { MailProgram::open(store_, SupportMessage::mail()); };
    line->addWidget(mail, 0, Qt::AlignVCenter);
    return card;
}

QWidget* HelpSettings::agentsCard() {
    auto* card = new AgentsCardView(list_);
    card->setObjectName(QStringLiteral("helpAgents"));
    card->setAccessibleName(kelvo::tr("AI agents read these pages too"));
    card->setCursor(Qt::PointingHandCursor);
    QHBoxLayout* line = row(card, 10);
    line->setContentsMargins(12, 12, 12, 12);
    line->addWidget(new SymbolIcon(QStringLiteral("sparkles"), 12, ColorRole::info, Icons::Weight::regular, card), 0,
                    Qt::AlignVCenter);
    auto* texts = new QWidget(card);
    QVBoxLayout* textColumn = column(texts, 2);
    textColumn->addWidget(TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::info,
                                          kelvo::tr("AI agents read these pages too"), texts, true));
    textColumn->addWidget(TextLabel::made(Theme::system(11.5), ColorRole::textTertiary,
                                          kelvo::tr("Through the get_help tool, so they follow the same rules you do."),
                                          texts, true));
    line->addWidget(texts, 1, Qt::AlignVCenter);
    line->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::accentText, kelvo::tr("Read the agents’ guide"), card),
                    0, Qt::AlignVCenter);
    // Takes the same route as a topic row, with a fixed id, so the agents' page opens through
    // refresh like the others.
    card->onClick = [&store = store_] {
        store.setState(HelpPaneModel::showing(std::string(HelpPaneModel::agentsTopic)));
    };
    return card;
}

void HelpSettings::scrollToTop() {
    // A page or the list opened anew starts at its top, wherever the settings were scrolled to.
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* scroll = qobject_cast<QAbstractScrollArea*>(above)) {
            scroll->verticalScrollBar()->setValue(0);
            return;
        }
    }
}

} // namespace kelvo

#include "moc_HelpSettings.cpp"
