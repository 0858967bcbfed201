/*
 * Builds the chat panel, a header over a message list and a composer, and keeps it in step with
 * the chat and the store. The list holds no messages itself: it asks the panel through callbacks,
 * by row index, for the number of rows and for each row's key, widget, update, height estimate and
 * spoken words. Those callbacks read the panel's own copy of the messages, so a change in the chat
 * is first compared with that copy, then stored in it, and only then is the list told to reload or
 * refresh. The row widgets at the top turn one index's data into controls and hand clicks back
 * through closures. The button to the newest message floats outside the layout and is placed again
 * whenever the header, the list's position or the panel's size changes.
 */
#include "app/views/chat/ChatPanel.h"

#include <algorithm>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/ChatComposer.h"
#include "app/views/chat/ChatHistoryButton.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/MessageList.h"
#include "app/views/chat/MessageViews.h"
#include "app/views/chat/model/PanelModel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The line of what a question sees: the screen and the period its page shows.
class ContextLine : public QWidget {
public:
    ContextLine(AppStore& store, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("contextLine"));
        auto* row = ChatParts::row(this, 5);
        row->addWidget(new ChatParts::Symbol(QStringLiteral("eye"), 11, ColorRole::textTertiary, Icons::Weight::regular, this));
        label_ = ChatParts::label(QString(), Theme::system(11), ColorRole::textTertiary, false, this);
        row->addWidget(label_, 1);
        refresh(store);
    }
    // The store is passed in on each call and not kept. The panel refreshes this row when the
    // screen, the shown period or today's date changes, since the text is made from all three.
    void refresh(AppStore& store) { label_->setText(PanelModel::contextLine(store.screen(), store.shownPeriod(), store.today())); }

private:
    TextLabel* label_;
};

// A starter question of the welcome: the question in an outline, the whole width clickable.
class StarterButton : public KitButton {
public:
    StarterButton(QString text, QWidget* parent) : KitButton(parent), text_(std::move(text)) {
        setFont(Theme::uiSmall());
        setAccessibleName(text_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("starterQuestion"));
    }
    // The 20 is the 10 pixels left and right of the text that paintEvent insets by, and the same
    // 20 it takes off the width when eliding; the three have to change together.
    [[nodiscard]] QSize sizeHint() const override { return {Painting::textWidth(font(), text_) + 20, QFontMetrics(font()).height() + 14}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp
        // and is not cut off at the widget's edge.
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6,
                             underMouse() ? Theme::color(ColorRole::bgHover) : QColor(Qt::transparent),
                             Theme::color(ColorRole::border), 1);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // The layout may make the button narrower than its hint, so a long question is cut with an
        // ellipsis; the accessible name keeps the full text.
        Painting::drawText(painter, QRectF(rect()).adjusted(10, 0, -10, 0), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(font()).elidedText(text_, Qt::ElideRight, width() - 20));
    }

private:
    QString text_;
};

// The welcome of an empty thread: whom to ask, what answers, and the screen's starter questions.
class Welcome : public QWidget {
public:
    Welcome(ChatEnvironment& environment, std::function<void(const QString&)> ask, QWidget* parent)
        : QWidget(parent), environment_(environment), ask_(std::move(ask)) {
        setObjectName(QStringLiteral("welcome"));
        column_ = ChatParts::column(this, 10);
        refresh();
    }
    // Made again for the screen and the back end of now.
    void refresh() {
        // takeAt only hands over the layout item. The widget in it belongs to its parent, so both
        // are deleted here; otherwise the old labels would stay on screen under the new ones.
        while (column_->count() > 0) {
            QLayoutItem* item = column_->takeAt(0);
            delete item->widget();
            delete item;
        }
        AppStore& store = environment_.store;
        const AgentChat& chat = environment_.chat;
        column_->addWidget(ChatParts::label(PanelModel::welcomeTitle(store.workspace().name), Theme::system(15, QFont::DemiBold),
                                            ColorRole::textPrimary, true, this));
        column_->addWidget(ChatParts::label(PanelModel::welcomeLine(chat.backend(), chat.apiSelection()), Theme::uiSmall(),
                                            ColorRole::textSecondary, true, this));
        auto* forScreen = ChatParts::label(PanelModel::welcomeFor(store.screen()), Theme::system(11), ColorRole::textTertiary,
                                           false, this);
        forScreen->setContentsMargins(0, 4, 0, 0);
        column_->addWidget(forScreen);
        for (const std::string& question : AgentChat::suggestions(store.screen())) {
            const QString text = kelvo::tr(question);
            auto* button = new StarterButton(text, this);
            // The closure holds its own copies of the handler and the text, because the loop's
            // locals are gone long before the click.
            const auto ask = ask_;
            button->onClick = [ask, text] { ask(text); };
            column_->addWidget(button);
        }
        // The number of starter questions and the wrapped lines can differ after a refresh, so the
        // parent is told to ask for the height again.
        updateGeometry();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return ChatParts::heightAt(column_, width); }

private:
    ChatEnvironment& environment_;
    std::function<void(const QString&)> ask_;
    QVBoxLayout* column_;
};

// One message of the thread, shown by its role: the question, the reply (with the limit card
// of a reply stopped by a spending limit), or the error. The message takes the keys itself and
// is said by its words (and who they are from), before the controls in it.
class MessageRow : public QWidget {
public:
    // openSteps is taken once, here, and passed to a reply when it is made. A later change
    // therefore needs a new row, which is what setOpenSteps brings about.
    MessageRow(ChatEnvironment& environment, bool openSteps, std::function<void()> edit, QWidget* parent)
        : QWidget(parent), environment_(environment), openSteps_(openSteps), edit_(std::move(edit)) {
        setObjectName(QStringLiteral("messageRow"));
        // Tab reaches the message, a click does not focus it.
        setFocusPolicy(Qt::TabFocus);
        column_ = ChatParts::column(this, 10);
        ChatParts::showsKeysRing(this);
    }

    // Either passes the new message to the bubble already there or empties the row and builds it
    // again. Updating in place keeps the reply's widget alive while its text grows.
    void show(const ChatMessage& message, const PanelModel::Bubble& bubble) {
        setAccessibleName(PanelModel::spoken(message, environment_.chat.writingID() == message.id));
        setAccessibleDescription(PanelModel::from(message));
        // In-place updates need the same set of controls as before. If a reply gains a limit, say
        // from none to one, the stored bubble differs and the row is rebuilt to add the card.
        // Errors are always rebuilt, since no pointer to their bubble is kept.
        const bool sameKind = built_ && bubble.kind == bubble_.kind && bubble.limit == bubble_.limit &&
                              bubble.reply == bubble_.reply && bubble.midReply == bubble_.midReply &&
                              bubble.kind != PanelModel::Bubble::Kind::error;
        if (sameKind) {
            if (user_) user_->setMessage(message, bubble.canEdit);
            if (reply_) reply_->setMessage(message, bubble.isLast);
            bubble_ = bubble;
            return;
        }
        while (column_->count() > 0) {
            QLayoutItem* item = column_->takeAt(0);
            delete item->widget();
            delete item;
        }
        // Both pointers named widgets the loop has just deleted. They are cleared before the
        // switch, which sets at most one of them again.
        user_ = nullptr;
        reply_ = nullptr;
        built_ = true;
        bubble_ = bubble;
        AgentChat& chat = environment_.chat;
        AppStore& store = environment_.store;
        switch (bubble.kind) {
        case PanelModel::Bubble::Kind::question:
            user_ = new UserMessage(message, bubble.canEdit, edit_, this);
            column_->addWidget(user_);
            break;
        case PanelModel::Bubble::Kind::reply:
            if (bubble.reply) {
                reply_ = new AgentReply(environment_, message, bubble.isLast, openSteps_, this);
                column_->addWidget(reply_);
            }
            // The reply and the card are decided separately, so a reply row can hold the text, the
            // card, or the text with the card below it.
            if (bubble.limit) column_->addWidget(new LimitCard(environment_, *bubble.limit, bubble.midReply, this));
            break;
        case PanelModel::Bubble::Kind::error:
            // The captured references name the environment's chat and store, not this call's
            // locals, so the closure stays valid after show returns.
            column_->addWidget(new ErrorBubble(message, bubble.tryAgain, [&chat, &store] { chat.retry(store); }, this));
            break;
        }
        // The bubbles made while the row is on screen show at once, so the row's height counts them.
        for (int i = 0; i < column_->count(); ++i)
            if (QWidget* widget = column_->itemAt(i)->widget()) widget->show();
        updateGeometry();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return ChatParts::heightAt(column_, width); }

private:
    ChatEnvironment& environment_;
    bool openSteps_;
    std::function<void()> edit_;
    QVBoxLayout* column_;
    // False until the first show, so the default bubble_ is never taken for something already on
    // screen.
    bool built_ = false;
    PanelModel::Bubble bubble_;
    UserMessage* user_ = nullptr;
    AgentReply* reply_ = nullptr;
};

// The button back to the newest message, over the list's foot.
class JumpButton : public KitButton {
public:
    explicit JumpButton(QWidget* parent) : KitButton(parent) {
        setFont(Theme::system(11, QFont::Medium));
        setFixedHeight(26);
        setObjectName(QStringLiteral("jumpToLatest"));
        setCursor(Qt::PointingHandCursor);
    }
    // The button is in no layout, so it has to resize itself to its text. placeJump relies on
    // this: it sets the text first and centres by the resulting width.
    void setText(const QString& text) {
        text_ = text;
        setAccessibleName(text);
        resize(sizeHint());
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Margin, arrow, gap, text, margin. With an arrow 15 pixels wide and a text of 80 this
        // gives 10 + 15 + 5 + 80 + 10 = 120, the sums paintEvent lays out again.
        return {10 + static_cast<int>(std::ceil(Icons::pixelsForPoints(11))) + 5 + Painting::textWidth(font(), text_) + 10, 26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        Painting::roundedBox(painter, box, box.height() / 2, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::borderStrong), 1);
        const QPixmap arrow = Painting::symbol(this, QStringLiteral("arrow.down"), 11, Icons::Weight::semibold, ColorRole::textPrimary);
        // The pixmap's width is in device pixels; dividing by its ratio gives the layout's units,
        // so 30 pixels at a ratio of 2 count as 15.
        const double side = arrow.width() / arrow.devicePixelRatio();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Right to left, the arrow and the text swap sides. In a button 120 wide with an arrow of
        // 15, the arrow starts at 10 and the text at 30; mirrored, the arrow starts at 95 and the
        // text fills 10 to 90.
        const double x = rtl ? width() - 10 - side : 10;
        painter.drawPixmap(QPointF(x, (height() - side) / 2), arrow);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        QRectF text(rtl ? 10 : 10 + side + 5, 0, width() - 20 - side - 5, height());
        Painting::drawText(painter, text, Qt::AlignLeading | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
};

} // namespace

ChatPanel::ChatPanel(AppStore& store, AgentChat& chat, AIProviderStore& providers, ViewContext& context,
                     ChatServices services, QWidget* parent)
    : QWidget(parent), environment_(store, chat, providers, context, std::move(services), this) {
    setObjectName(QStringLiteral("chatPanel"));
    setAcceptDrops(true);
    auto* column = ChatParts::column(this, 0);
    // The header.
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("chatHeader"));
    // heightForWidth adds this same 48 as a number of its own, so a change here has to be made
    // there too.
    header_->setFixedHeight(48);
    auto* row = ChatParts::row(header_, 8);
    row->setContentsMargins(14, 0, 14, 0);
    history_ = new ChatHistoryButton(environment_, header_);
    row->addWidget(history_);
    title_ = ChatParts::label(QString(), Theme::uiMedium(), ColorRole::textPrimary, false, header_);
    title_->setObjectName(QStringLiteral("chatTitle"));
    row->addWidget(title_, 1);
    cost_ = ChatParts::label(QString(), Theme::system(11.5), ColorRole::textTertiary, false, header_);
    cost_->setObjectName(QStringLiteral("chatCost"));
    // The cost keeps the width of its text, and the title, with the stretch, takes what is left of
    // the row.
    cost_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(cost_);
    auto* fresh = new SymbolButton(QStringLiteral("square.and.pencil"), 24, 13, Icons::Weight::regular, header_);
    fresh->setObjectName(QStringLiteral("newChat"));
    fresh->setToolTip(kelvo::tr("New chat"));
    fresh->setAccessibleName(kelvo::tr("New chat"));
    // The new chat is asked straight away: the keys typed next land in its question field.
    fresh->onClick = [this, &chat] {
        chat.newChat();
        // composer_ is made further down in this constructor; the closure reads it through the
        // panel at the click, when it exists.
        if (QPlainTextEdit* field = composer_->field()) field->setFocus(Qt::OtherFocusReason);
    };
    row->addWidget(fresh);
    auto* close = new SymbolButton(QStringLiteral("xmark"), 24, 13, Icons::Weight::regular, header_);
    close->setObjectName(QStringLiteral("closeChat"));
    close->setToolTip(kelvo::tr("Close (Ctrl+J)"));
    close->setAccessibleName(kelvo::tr("Close (Ctrl+J)"));
    close->onClick = [&store] { store.setChatOpen(false); };
    row->addWidget(close);
    column->addWidget(header_);
    // The messages.
    MessageList::Rows rows;
    rows.count = [this] {
        const std::size_t messages = shown_.size();
        // The context line, the welcome of an empty thread, the messages and the bottom marker. An
        // empty thread has 1 + 1 + 0 + 1 = 3 rows, a thread of two messages 1 + 0 + 2 + 1 = 4. The
        // other callbacks have to divide the indexes the same way.
        return 1 + (messages == 0 ? 1 : 0) + messages + 1;
    };
    rows.key = [this](std::size_t index) -> QString {
        if (index == 0) return QStringLiteral("context");
        if (shown_.empty() && index == 1) return QStringLiteral("welcome");
        const std::size_t message = index - firstMessageRow();
        // A message row is keyed by the message's id and not by its position, so the key stays the
        // same when rows are added or removed before it.
        if (message < shown_.size()) return QString::fromStdString(shown_[message].id.toString());
        return QStringLiteral("bottom");
    };
    rows.make = [this](std::size_t index, QWidget* parent) { return makeRow(index, parent); };
    rows.update = [this](QWidget* widget, std::size_t index) { updateRow(widget, index); };
    rows.estimate = [this](std::size_t index, int width) { return estimate(index, width); };
    rows.spoken = [this](std::size_t index) { return spoken(index); };
    // Set before the list is made, because the row callbacks given to it read shown_ and running_.
    shown_ = chat.messages();
    shownChat_ = chat.currentID();
    running_ = chat.isRunning();
    list_ = new MessageList(context, std::move(rows), this);
    column->addWidget(list_, 1);
    composer_ = new ChatComposer(environment_, this);
    column->addWidget(composer_);
    // A child of the panel but not of its column, so it lies over the list and takes no space from
    // it.
    jump_ = new JumpButton(this);
    jump_->onClick = [this] { list_->scrollToBottom(); };
    jump_->hide();

    connect(&chat, &AgentChat::messagesChanged, this, &ChatPanel::messagesChanged);
    connect(&chat, &AgentChat::runningChanged, this, [this] {
        // Stored before the refresh, because updateRow reads running_ when it works out each
        // bubble.
        running_ = environment_.chat.isRunning();
        // Which question can be edited and which message says "Try again" follow the run.
        list_->refreshAll();
        refreshHeader();
    });
    connect(&chat, &AgentChat::threadsChanged, this, &ChatPanel::refreshHeader);
    connect(&chat, &AgentChat::usageChanged, this, &ChatPanel::refreshHeader);
    connect(&chat, &AgentChat::settingsChanged, this, [this] {
        refreshHeader();
        // The welcome names what answers, so it follows the settings. It is row 1 only in an empty
        // thread; otherwise row 1 is the first message.
        if (shown_.empty()) list_->refreshRow(1);
    });
    connect(list_, &MessageList::atBottomChanged, this, &ChatPanel::placeJump);
    connect(&store, &AppStore::screenChanged, this, [this] {
        list_->refreshRow(0);
        if (shown_.empty()) list_->refreshRow(1);
    });
    connect(&store, &AppStore::todayChanged, this, [this] { list_->refreshRow(0); });
    connect(&store, &AppStore::shownPeriodChanged, this, [this] { list_->refreshRow(0); });
    connect(&store, &AppStore::workspaceChanged, this, [this] {
        // A hidden panel leaves the chat as it is; showEvent switches it to the current books when
        // the panel appears.
        if (isVisible()) useBooks();
        if (shown_.empty()) list_->refreshRow(1);
    });
    Painting::followTheme(this);
    refreshHeader();
}

ChatPanel::~ChatPanel() = default;

void ChatPanel::setOpenSteps(bool open) {
    if (open == openSteps_) return;
    openSteps_ = open;
    // Replies are made again with their steps opened.
    const std::vector<ChatMessage> messages = shown_;
    // A refresh would not do, as rows take openSteps_ only when made. Reloading once with no
    // messages takes their keys out of the list, and the second reload brings them back as new
    // rows.
    shown_.clear();
    list_->reload();
    shown_ = messages;
    list_->reload();
}

// Row 0 is the context line, and row 1 is the welcome when there are no messages. In an empty
// thread the result, 2, is the index of the bottom marker.
std::size_t ChatPanel::firstMessageRow() const { return shown_.empty() ? 2 : 1; }

QWidget* ChatPanel::makeRow(std::size_t index, QWidget* parent) {
    if (index == 0) return new ContextLine(environment_.store, parent);
    if (shown_.empty() && index == 1) {
        // The guarded pointer turns null when the panel is destroyed, so a handler called after
        // that does nothing.
        QPointer<ChatPanel> self(this);
        return new Welcome(environment_, [self](const QString& question) {
            if (!self) return;
            // A starter question goes through the composer, the same way as one typed into the
            // field, and replaces what was in it.
            self->composer_->setInput(question);
            self->composer_->send();
        }, parent);
    }
    // The subtraction is unsigned and cannot go below zero, since the rows before the first
    // message have returned by now. With two messages, index 3 gives 3 - 1 = 2, which is past the
    // last message and so the marker.
    const std::size_t message = index - firstMessageRow();
    if (message >= shown_.size()) {
        auto* marker = new QWidget(parent);
        marker->setObjectName(QStringLiteral("bottomMarker"));
        marker->setFixedHeight(1);
        return marker;
    }
    QPointer<ChatPanel> self(this);
    auto* row = new MessageRow(environment_, openSteps_, [self] {
        if (!self) return;
        // When the chat has no question to give back, the field keeps its text.
        if (const std::optional<std::string> text = self->environment_.chat.takeBackLastQuestion())
            self->composer_->setInput(QString::fromStdString(*text));
    }, parent);
    // A new MessageRow has no content until its show is called, so it is filled before the list
    // gets it.
    updateRow(row, index);
    return row;
}

void ChatPanel::updateRow(QWidget* widget, std::size_t index) {
    if (index == 0) {
        // The unchecked casts here and for the welcome rely on the list passing the widget that
        // makeRow made for this index.
        static_cast<ContextLine*>(widget)->refresh(environment_.store);
        return;
    }
    if (shown_.empty() && index == 1) {
        // The welcome follows the screen and the back end.
        static_cast<Welcome*>(widget)->refresh();
        return;
    }
    const std::size_t message = index - firstMessageRow();
    if (message >= shown_.size()) return;
    auto* row = dynamic_cast<MessageRow*>(widget);
    if (!row) return;
    // Empty when there is no question to point to; comparing it with an id is then false, so no
    // row counts as the last question.
    const std::optional<Uuid> lastQuestion = PanelModel::lastQuestion(shown_);
    const ChatMessage& shown = shown_[message];
    row->show(shown, PanelModel::bubble(shown, message + 1 == shown_.size(), lastQuestion == shown.id, running_));
}

// Uses the same PanelModel texts as the widgets but needs no widget, so a row can be said from the
// data alone. The bottom marker has nothing to say.
std::optional<QString> ChatPanel::spoken(std::size_t index) const {
    const AppStore& store = environment_.store;
    if (index == 0) return PanelModel::contextLine(store.screen(), store.shownPeriod(), store.today());
    if (shown_.empty() && index == 1) return PanelModel::welcomeTitle(store.workspace().name);
    const std::size_t message = index - firstMessageRow();
    if (message >= shown_.size()) return std::nullopt;
    return PanelModel::spoken(shown_[message], environment_.chat.writingID() == shown_[message].id);
}

// Works from numbers alone, without making the row or measuring its text.
int ChatPanel::estimate(std::size_t index, int width) const {
    if (index == 0) return 16;
    if (shown_.empty() && index == 1) return 220;
    const std::size_t message = index - firstMessageRow();
    if (message >= shown_.size()) return 1;
    // About seven characters of text per ten points of width, 18 points a line.
    const std::size_t perLine = static_cast<std::size_t>(std::max(20, width / 7));
    // size counts bytes, so text outside ASCII is estimated taller than its characters would make
    // it. 400 bytes at 50 a line give 1 + 8 = 9 lines, and so 9 * 18 + 36 = 198.
    const std::size_t lines = 1 + shown_[message].text.size() / perLine;
    // The cap of 400 lines keeps one very long message from an enormous estimate; the largest
    // result is 400 * 18 + 36 = 7236.
    return static_cast<int>(std::min<std::size_t>(lines, 400) * 18) + 36;
}

// Compares the chat's messages with the copy on screen. Different ids or a different count reload
// the list; the same ids with changed content refresh single rows.
void ChatPanel::messagesChanged() {
    const std::vector<ChatMessage>& messages = environment_.chat.messages();
    const bool countChanged = messages.size() != shown_.size();
    // Another chat opened, by its own id: a new chat whose first question is answered at once
    // grows the chat shown, which keeps its id.
    const bool otherChat = environment_.chat.currentID() != shownChat_ && !messages.empty();
    shownChat_ = environment_.chat.currentID();
    bool sameIDs = !countChanged;
    // Runs only when the counts match, which keeps the index into shown_ in range. From A, B to A,
    // C the count stays but the ids differ, so the list is reloaded without the scroll to the end
    // below.
    for (std::size_t i = 0; sameIDs && i < messages.size(); ++i) sameIDs = messages[i].id == shown_[i].id;
    if (!sameIDs) {
        // Read before shown_ is replaced, to tell afterwards whether the welcome came or went.
        const bool wasEmpty = shown_.empty();
        // Another chat opened, or a problem answered (a program not installed): said where the
        // keys stay, in Message or on Earlier chats.
        if (otherChat)
            ToldOutcome::tell(PanelModel::title(messages, environment_.chat.title()));
        else if (countChanged && !messages.empty() && messages.back().role == ChatMessage::Role::error)
            ToldOutcome::tell(QString::fromStdString(messages.back().text));
        // The copy is replaced first, since the reload calls back for counts and keys that are
        // read from it.
        shown_ = messages;
        list_->reload();
        // The last message and the last question moved: every made row looks again.
        list_->refreshAll();
        if (wasEmpty != shown_.empty()) list_->reload();
    } else {
        // Only the rows whose message changed are refreshed: a chunk of a reply touches one.
        for (std::size_t i = 0; i < messages.size(); ++i) {
            if (messages[i] == shown_[i]) continue;
            // Stored before the refresh, because updateRow draws from shown_ and would otherwise
            // show the old text.
            shown_[i] = messages[i];
            list_->refreshRow(i + firstMessageRow());
        }
    }
    // A new message always brings the end into view; growth inside the last one only while
    // the end is on screen (the list follows it then by itself).
    if (countChanged) list_->scrollToBottom();
    refreshHeader();
}

void ChatPanel::refreshHeader() {
    const AgentChat& chat = environment_.chat;
    title_->setText(PanelModel::title(chat.messages(), chat.title()));
    const std::optional<QString> cost = PanelModel::cost(chat.backend(), chat.cost());
    cost_->setText(cost.value_or(QString()));
    // With no cost to show, the label is hidden and not just emptied, so it leaves no gap in the
    // row.
    cost_->setVisible(cost.has_value());
    // The jump button's label depends on whether a reply is being written, which may have changed
    // along with the header.
    placeJump();
}

void ChatPanel::placeJump() {
    const bool shown = !list_->atBottom() && !environment_.chat.messages().empty();
    // Set even when the button stays hidden. It comes before the move because it resizes the
    // button: in a list 400 wide starting at 0, a button of 120 lands at (400 - 120) / 2 = 140.
    static_cast<JumpButton*>(jump_)->setText(PanelModel::jumpLabel(environment_.chat.writingID().has_value()));
    jump_->setVisible(shown);
    if (!shown) return;
    const QRect area = list_->geometry();
    jump_->move(area.left() + (area.width() - jump_->width()) / 2, area.bottom() - 10 - jump_->height());
    jump_->raise();
}

void ChatPanel::useBooks() {
    const Uuid id = environment_.store.workspace().id;
    // The workspace can change without its id changing; the chat is then not switched again.
    if (booksID_ == id) return;
    booksID_ = id;
    environment_.chat.use(id);
}

void ChatPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Forgetting the id makes useBooks call the chat on every show, even for the same books.
    booksID_.reset();
    useBooks();
    // Opened (Ctrl+J, Ask AI), the panel takes the keys: the question is typed straight away.
    // Shown with the window built anew (in another language), the keys held meanwhile on the
    // control that went are left to go to the same control built anew (the window's keeper).
    const QWidget* focus = QApplication::focusWidget();
    // True when the focused control is in this window but not visible.
    const bool held = focus && focus->window() == window() && !focus->isVisible();
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // leaves the focus where it was.
    if (!event->spontaneous() && !held)
        if (QPlainTextEdit* field = composer_->field()) field->setFocus(Qt::OtherFocusReason);
}

void ChatPanel::hideEvent(QHideEvent* event) {
    // A panel shown again starts afresh: an empty field, the list at its end.
    if (!event->spontaneous()) {
        composer_->setInput(QString());
        list_->scrollToBottom();
    }
    QWidget::hideEvent(event);
}

void ChatPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout moves the jump button, so it is centred again at each new size.
    placeJump();
}

void ChatPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
    Painting::hairline(painter, QRectF(header_->geometry()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
}

void ChatPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Only the presence of URLs is checked here; which of them are files is decided at the drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ChatPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ChatPanel::dropEvent(QDropEvent* event) {
    std::vector<QString> urls;
    for (const QUrl& url : event->mimeData()->urls()) urls.push_back(url.toString());
    std::vector<std::filesystem::path> files;
    for (const std::string& file : PanelModel::droppedFiles(urls)) files.emplace_back(file);
    // droppedFiles picks the files out of the URLs, so the list passed on can be empty.
    environment_.chat.attach(files);
    // A drop is always taken, with or without a file among it.
    event->acceptProposedAction();
}

// Only in a snapshot does the panel grow with its content; on screen it takes the height it is
// given and the list scrolls.
bool ChatPanel::hasHeightForWidth() const { return environment_.context.isSnapshot(); }

int ChatPanel::heightForWidth(int width) const {
    return 48 + list_->heightForWidth(width) + composer_->heightForWidth(width);
}

QSize ChatPanel::sizeHint() const {
    if (!environment_.context.isSnapshot()) return {400, 700};
    // Before the first layout the width may still be 0; 400, the usual width of the panel, stands
    // in so that the text wraps at a sensible measure.
    const int width = this->width() > 0 ? this->width() : 400;
    return {width, heightForWidth(width)};
}

// Read back from the label, so it is the title as refreshHeader last set it.
QString ChatPanel::title() const { return title_->text(); }

} // namespace kelvo

#include "moc_ChatPanel.cpp"
