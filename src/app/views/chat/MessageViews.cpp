/*
 * Builds the widgets that the chat shows for a user's question, an agent's reply, an error and a
 * reached usage limit. Each of the four answers heightForWidth from its own content, and the ones
 * that change later call updateGeometry so that whatever holds them measures them again. The reply
 * keeps its text and cards widgets for as long as it lives and makes its other parts anew in
 * refresh, which compares the newly derived parts with the ones it kept. Buttons act on the chat
 * and the store through references taken from the environment, so those must outlive the widgets.
 */
#include "app/views/chat/MessageViews.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/CardParts.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/chat/ReplyText.h"
#include "app/views/chat/ResultCards.h"
#include "app/views/chat/model/LimitModel.h"
#include "app/views/chat/model/MessageModel.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/SelectableText.h"
#include "app/views/kit/controls/Spinner.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/Clock.h"

namespace kelvo {

namespace {

// The symbol-and-word button of a message's action row.
ChatParts::TextButton* messageAction(const char* title, const char* symbol, QWidget* parent) {
    // Callers pass the untranslated title; it is translated here, so a text that is already
    // translated must not be handed in.
    auto* button = new ChatParts::TextButton(kelvo::tr(title), Theme::system(11), ColorRole::textTertiary, parent);
    button->setSymbol(QString::fromLatin1(symbol), 10, 4);
    return button;
}

// Makes a document that shows the text literally, with no markup read into it. The margin is 0
// because the widgets around it add their own padding and count on the document's size being the
// text's alone. The direction is found from the text itself, so a right-to-left question reads
// correctly in a left-to-right window, and a word longer than the line, such as a long path, is
// broken instead of running out of the bubble.
std::unique_ptr<QTextDocument> plainDocument(const std::string& text, const QFont& font, ColorRole role) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    QTextCursor cursor(document.get());
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(Theme::color(role));
    // Inserted as plain text: what the user typed is shown exactly as typed.
    cursor.insertText(QString::fromStdString(text), format);
    return document;
}

// For a widget without a layout the size hint answers, and the width then plays no part.
int layoutHeight(const QWidget* widget, int width) {
    return widget->layout() ? ChatParts::heightAt(widget->layout(), width) : widget->sizeHint().height();
}

} // namespace

void copyText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

// MARK: - UserMessage

UserMessage::UserMessage(const ChatMessage& message, bool canEdit, std::function<void()> edit, QWidget* parent)
    : QWidget(parent), message_(message), canEdit_(canEdit), edit_(std::move(edit)) {
    setObjectName(QStringLiteral("userMessage"));
    setAttribute(Qt::WA_Hover);
    // The text is a child of the bubble, so place() gives it coordinates counted from the bubble's
    // corner, not from the row's.
    bubble_ = new ChatParts::Box({ColorRole::bgActive, 1, std::nullopt, 1, 10, false}, this);
    text_ = chatText(bubble_);
    text_->setDocument(plainDocument(message.text, Theme::ui(), ColorRole::textPrimary));
    actions_ = new QWidget(this);
    auto* row = ChatParts::row(actions_, 12);
    row->addStretch(1);
    auto* copy = messageAction("Copy", "doc.on.doc", actions_);
    copy->setObjectName(QStringLiteral("copyQuestion"));
    // The text is read from message_ at the click, so after setMessage the button copies the new
    // words without being wired again.
    copy->onClick = [this] { copyText(message_.text); };
    copyButton_ = copy;
    row->addWidget(copy);
    auto* editButton = messageAction("Edit", "pencil", actions_);
    editButton->setObjectName(QStringLiteral("editQuestion"));
    // The callback may be empty; the click then does nothing.
    editButton->onClick = [this] {
        if (edit_) edit_();
    };
    editButton_ = editButton;
    row->addWidget(editButton);
    editButton_->setVisible(canEdit_);
    nameActions();
    // Shown while the pointer is over the question, and while the keys are on one of them.
    copy->installEventFilter(this);
    editButton->installEventFilter(this);
    // The event filter must be on both buttons for this start state to end by keyboard: a button
    // reached by Tab while still transparent brings the row of actions into sight.
    showActions(false);
    Painting::followTheme(this);
}

// Follows the keys on the two action buttons. When they move from Copy to Edit, Copy's FocusOut
// may hide the row for a moment and Edit's FocusIn shows it again. A button losing the keys leaves
// the row shown if the pointer is still over the question. The events are only watched and go on
// to the buttons.
bool UserMessage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) showActions(true);
    if (event->type() == QEvent::FocusOut) showActions(underMouse());
    return QWidget::eventFilter(watched, event);
}

void UserMessage::setMessage(const ChatMessage& message, bool canEdit) {
    // The comparison has to come before message_ is overwritten. With the same text the document
    // stays as it is, and only what depends on canEdit and the layout is brought up to date.
    if (message.text != message_.text) text_->setDocument(plainDocument(message.text, Theme::ui(), ColorRole::textPrimary));
    message_ = message;
    canEdit_ = canEdit;
    editButton_->setVisible(canEdit_);
    // Reads message_, so it must follow the assignment above.
    nameActions();
    updateGeometry();
    // Called directly because a new text often leaves the widget's size as it was, and then no
    // resize event would come to lay out the bubble again.
    place();
}

// Each question carries the same two buttons, so both are also named by the question's opening
// words, which tells them apart.
void UserMessage::nameActions() {
    const QString opening = MessageModel::opening(message_.text);
    nameByRow(copyButton_, kelvo::tr("Copy"), opening);
    nameByRow(editButton_, kelvo::tr("Edit"), opening);
}

// Only the opacity changes, not the visibility. The row of actions therefore keeps its height, so
// nothing below moves as the pointer passes, and its buttons can still be reached with Tab.
void UserMessage::showActions(bool shown) { ChatParts::setOpacity(actions_, shown ? 1 : 0); }

void UserMessage::enterEvent(QEnterEvent*) { showActions(true); }
// The pointer has left, but the actions stay while one of them has the keys. With no focus widget
// at all isAncestorOf gets null and answers false, so they fade.
void UserMessage::leaveEvent(QEvent*) { showActions(actions_->isAncestorOf(QApplication::focusWidget())); }

// The bubble is as wide as its text needs, at most the width less 40 points, at the trailing
// edge; the action row under it, 4 points apart.
int UserMessage::heightForWidth(int width) const {
    // The 40 is the free space kept beside the bubble and the 24 its padding, 12 on either side. A
    // width of 320 leaves 256 for text; at 80 the subtraction gives 16 and the floor of 40 takes
    // over. place() does the same sums, and the two must stay in step or the row gets a height
    // that its content does not fit.
    const int inner = std::max(40, width - 40 - 24);
    QTextDocument* document = text_->document();
    // Lifts the wrap width left by an earlier layout; otherwise idealWidth would describe the text
    // as wrapped then, not the width it wants on one line.
    document->setTextWidth(-1);
    const double ideal = document->idealWidth();
    // Rounded up plus one point, so the text gets slightly more than it asks for and does not wrap
    // from rounding: an ideal width of 100.2 becomes 102, unless inner is smaller.
    const int textWidth = std::min(inner, static_cast<int>(std::ceil(ideal)) + 1);
    // 16 is the padding of 8 above and 8 below the text, and 4 the gap before the actions, which
    // count even while they are transparent.
    return text_->heightForWidth(textWidth) + 16 + 4 + actions_->sizeHint().height();
}

// Before the first layout the width is still 0, and 320 stands in for it.
QSize UserMessage::sizeHint() const { return {320, heightForWidth(width() > 0 ? width() : 320)}; }

void UserMessage::resizeEvent(QResizeEvent*) { place(); }

void UserMessage::place() {
    const int inner = std::max(40, width() - 40 - 24);
    QTextDocument* document = text_->document();
    document->setTextWidth(-1);
    const int textWidth = std::min(inner, static_cast<int>(std::ceil(document->idealWidth())) + 1);
    const int textHeight = text_->heightForWidth(textWidth);
    // Worked out as if the layout ran left to right, then mirrored by visualRect. At width 320
    // with a text width of 102 the bubble starts at 194 and is 126 wide; in a right-to-left layout
    // it starts at 0.
    const QRect bubble(width() - textWidth - 24, 0, textWidth + 24, textHeight + 16);
    bubble_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), bubble));
    text_->setGeometry(12, 8, textWidth, textHeight);
    const int actionsHeight = actions_->sizeHint().height();
    // QRect::bottom() is the last row inside the rectangle, one less than its edge, hence the 1. A
    // bubble 33 high has bottom() 32, and the actions start at 37, which is 33 plus the gap of 4.
    actions_->setGeometry(0, bubble.bottom() + 1 + 4, width(), actionsHeight);
}

// MARK: - AgentReply

AgentReply::AgentReply(ChatEnvironment& environment, const ChatMessage& message, bool isLast, bool openSteps,
                       QWidget* parent)
    : QWidget(parent), environment_(environment), message_(message), isLast_(isLast), openSteps_(openSteps) {
    setObjectName(QStringLiteral("agentReply"));
    body_ = new QWidget(this);
    column_ = ChatParts::column(body_, 10);
    // The reply has no layout of its own, so a layout change inside body_ would stop there; the
    // filter passes it on as a change of the reply's height.
    body_->installEventFilter(this);
    text_ = new ReplyText(environment.context, this);
    cards_ = new ReplyCardsView(environment, message, this);
    // Whether the chat is running decides which parts a reply shows, and it can change without a
    // change to this message, so setMessage alone would miss it.
    connect(&environment_.chat, &AgentChat::runningChanged, this, [this] { refresh(false); });
    // Forced, because nothing has been built yet that the new state could be compared with.
    refresh(true);
}

// Equal data returns at once, so calling this for a row that did not change costs one comparison.
void AgentReply::setMessage(const ChatMessage& message, bool isLast) {
    if (message == message_ && isLast == isLast_) return;
    message_ = message;
    isLast_ = isLast;
    refresh(false);
}

int AgentReply::heightForWidth(int width) const { return ChatParts::heightAt(column_, width); }

QSize AgentReply::sizeHint() const {
    const int width = this->width() > 0 ? this->width() : column_->totalSizeHint().width();
    return {column_->totalSizeHint().width(), heightForWidth(width)};
}

QSize AgentReply::minimumSizeHint() const { return {column_->totalMinimumSize().width(), 0}; }

void AgentReply::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // body_ is in no layout, so it must be resized by hand to fill the reply.
    body_->setGeometry(rect());
}

bool AgentReply::eventFilter(QObject* watched, QEvent* event) {
    // A part grew or shrank: the reply's own height changes with it.
    if (watched == body_ && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::eventFilter(watched, event);
}

// Derives the parts from the message and the chat's state, rebuilds the ones whose input changed
// and puts the column together again. Without `force`, a reply that only gains text, its parts and
// steps staying equal, updates text_ and keeps its other widgets. The old parts_, steps_ and
// running_ are needed for the comparisons, so they are replaced only after both flags are set.
void AgentReply::refresh(bool force) {
    // Where the keys are, when on a part made again below: the same part made anew takes them.
    const std::optional<FocusPlace> keys = FocusPlace::inside(this);
    const bool hadKeys = isAncestorOf(QApplication::focusWidget());
    const AgentChat& chat = environment_.chat;
    // Only the message being written now counts as writing, even while the chat as a whole is
    // running.
    const bool writing = chat.writingID() == message_.id;
    const bool running = chat.isRunning();
    std::vector<ChatStep> steps = MessageModel::steps(message_);
    const MessageModel::Reply parts =
        MessageModel::reply(message_, steps, writing, isLast_, running, showSteps_, openSteps_);
    // The thinking text is compared with the copy workBlock left on the widget as a property, so
    // thinking that grows from one sentence to two rebuilds the block even when the parts and
    // steps are equal. Without a block there is no such copy to compare.
    const bool workChanged = force || parts != parts_ || steps != steps_ ||
                             (work_ && work_->property("thinking").toString().toStdString() != message_.thinking.value_or(""));
    const bool rowsChanged = force || parts != parts_ || running != running_;
    parts_ = parts;
    steps_ = std::move(steps);
    running_ = running;
    if (rowsChanged) {
        // Deleting a widget also takes its item out of the layout that holds it, and deleting null
        // does nothing, so no check is needed for a part that was not there.
        delete waiting_;
        waiting_ = nullptr;
        if (parts_.waiting) {
            waiting_ = new QWidget(this);
            auto* row = ChatParts::row(waiting_, 7);
            row->addWidget(new Spinner(waiting_, 11));
            row->addWidget(ChatParts::label(kelvo::tr("Thinking…"), Theme::uiSmall(), ColorRole::textTertiary, false, waiting_), 1);
        }
    }
    if (workChanged) {
        delete work_;
        work_ = parts_.work ? workBlock() : nullptr;
    }
    text_->setText(message_.text, writing);
    text_->setVisible(parts_.text);
    // The message goes in before items() is asked below, since whether the cards are shown depends
    // on what they hold for this message.
    cards_->setMessage(message_);
    cards_->setVisible(parts_.cards && !cards_->items().empty());
    if (rowsChanged || workChanged) {
        delete stopped_;
        stopped_ = parts_.stopped ? stoppedNote() : nullptr;
        delete actions_;
        actions_ = parts_.actions ? actionRow() : nullptr;
    }
    // The column in its order, whatever was made again.
    while (column_->count() > 0) delete column_->takeAt(0);
    // The order of this list is the order on screen. Emptying the column deleted only the layout
    // items, not the widgets, so kept and new parts are added back alike, and adding them makes
    // them children of body_. A null part is one this reply does not show now.
    for (QWidget* part : {waiting_, work_, static_cast<QWidget*>(text_), static_cast<QWidget*>(cards_), stopped_, actions_}) {
        if (!part) continue;
        if (part == cards_ && !parts_.cards) continue;
        column_->addWidget(part);
        // A part made while the reply is on screen shows at once, so the reply is measured with
        // it (a layout leaves a hidden widget out of its height).
        if (part != text_ && part != cards_) part->show();
    }
    updateGeometry();
    // A part gone with the keys (Retry once a reply runs) leaves them to the message.
    if (hadKeys && !isAncestorOf(QApplication::focusWidget()) && !(keys && keys->restoreIn(this)))
        ChatParts::giveKeysToHolder(this);
}

// Makes the block of the agent's work: a header with the summary once the work is no longer
// active, and a box with the thinking and the steps when the parts ask for one. While work goes on
// there is no header, so it cannot be folded then. Reads parts_, steps_ and message_, which
// refresh must have set first.
QWidget* AgentReply::workBlock() {
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("workBlock"));
    // Kept for refresh, which compares it with the message to see whether the thinking has grown.
    block->setProperty("thinking", QString::fromStdString(message_.thinking.value_or("")));
    auto* column = ChatParts::column(block, 6);
    const bool failed = parts_.failures > 0;
    const ColorRole role = failed ? ColorRole::negative : ColorRole::textTertiary;
    if (!parts_.active) {
        auto* header = new ChatParts::TextButton(parts_.summary, Theme::system(11.5), role, block);
        header->setObjectName(QStringLiteral("workHeader"));
        header->setSymbol(failed ? QStringLiteral("exclamationmark.circle") : QStringLiteral("checkmark.circle"), 11, 6);
        auto* line = new QWidget(block);
        auto* row = ChatParts::row(line, 6);
        row->addWidget(header);
        auto* chevron = new ChatParts::Symbol(showSteps_ ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"), 9,
                                              role, Icons::Weight::semibold, line);
        row->addWidget(chevron);
        row->addStretch(1);
        // A guarded pointer, because the reply can be deleted between the click and the queued
        // refresh.
        QPointer<AgentReply> self(this);
        header->onClick = [self] {
            if (!self) return;
            self->showSteps_ = !self->showSteps_;
            // Queued because refresh deletes this very header: run directly, it would destroy the
            // button while its click handler is still running.
            QMetaObject::invokeMethod(self, [self] {
                if (self) self->refresh(true);
            }, Qt::QueuedConnection);
        };
        column->addWidget(line);
    }
    if (parts_.box) {
        auto* box = new ChatParts::Box({std::nullopt, 1, ColorRole::border, 1, 8, false}, block);
        box->setObjectName(QStringLiteral("stepsBox"));
        auto* inner = ChatParts::column(box, 6);
        inner->setContentsMargins(10, 8, 10, 8);
        if (parts_.hasThinking) {
            auto* thinking = new ChatParts::TextButton(parts_.thinkingActive ? kelvo::tr("Thinking…") : kelvo::tr("Thinking"),
                                                       Theme::system(11.5), ColorRole::textTertiary, box);
            thinking->setObjectName(QStringLiteral("thinkingButton"));
            thinking->setSymbol(QStringLiteral("brain"), 10, 6);
            auto* line = new QWidget(box);
            auto* row = ChatParts::row(line, 6);
            row->addWidget(thinking);
            row->addWidget(new ChatParts::Symbol(showThinking_ ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"),
                                                 8, ColorRole::textTertiary, Icons::Weight::semibold, line));
            row->addStretch(1);
            QPointer<AgentReply> self(this);
            thinking->onClick = [self] {
                if (!self) return;
                // This flag is not among the inputs of MessageModel::reply, so the parts stay
                // equal when it flips; the refresh below has to be forced or nothing would change
                // on screen.
                self->showThinking_ = !self->showThinking_;
                QMetaObject::invokeMethod(self, [self] {
                    if (self) self->refresh(true);
                }, Qt::QueuedConnection);
            };
            inner->addWidget(line);
            // The thinking text gets a widget only while it is unfolded.
            if (showThinking_) {
                QFont italic = Theme::system(11);
                italic.setItalic(true);
                auto* text = chatText(box);
                text->setDocument(plainDocument(message_.thinking.value_or(""), italic, ColorRole::textTertiary));
                auto* indented = new QWidget(box);
                auto* indentRow = ChatParts::row(indented, 0);
                indentRow->setContentsMargins(16, 0, 0, 0);
                indentRow->addWidget(text);
                inner->addWidget(indented);
            }
        }
        for (const ChatStep& step : steps_) {
            auto* line = new QWidget(box);
            line->setObjectName(QStringLiteral("stepRow"));
            auto* row = ChatParts::row(line, 8);
            QWidget* mark = nullptr;
            if (step.done) {
                // A finished step that says nothing about failure counts as a success and gets the
                // check mark.
                const bool failedStep = step.failed.value_or(false);
                mark = new ChatParts::Symbol(failedStep ? QStringLiteral("xmark.circle") : QStringLiteral("checkmark.circle.fill"), 11,
                                             failedStep ? ColorRole::negative : ColorRole::positive, Icons::Weight::regular, line, 13);
            } else {
                mark = new Spinner(line, 13);
            }
            // Aligned to the top, so the mark stays beside the first line when the title wraps or
            // an error follows it.
            row->addWidget(mark, 0, Qt::AlignTop);
            auto* texts = new QWidget(line);
            auto* textColumn = ChatParts::column(texts, 2);
            textColumn->addWidget(ChatParts::label(MessageModel::stepRowTitle(step), Theme::system(11.5),
                                                   step.done ? ColorRole::textTertiary : ColorRole::textSecondary, true, texts));
            // What is said about a failure also depends on the date through which the workspace is
            // closed. A step without a failure text gets its title only, and the detail is added
            // just when there is one.
            if (const std::optional<ToolFailureText> failure = MessageModel::stepFailure(step, environment_.store.workspace().closedThrough)) {
                auto* error = new LinesLabel(failure->sentence, Theme::system(11), ColorRole::negative, 4, texts);
                error->setObjectName(QStringLiteral("stepError"));
                textColumn->addWidget(error);
                if (failure->detail) {
                    auto* detail = new LinesLabel(*failure->detail, Theme::system(11), ColorRole::textTertiary, 4, texts);
                    detail->setObjectName(QStringLiteral("stepErrorDetail"));
                    textColumn->addWidget(detail);
                }
            }
            row->addWidget(texts, 1);
            inner->addWidget(line);
        }
        column->addWidget(box);
    }
    return block;
}

QWidget* AgentReply::stoppedNote() {
    auto* note = new QWidget(this);
    note->setObjectName(QStringLiteral("stoppedNote"));
    auto* row = ChatParts::row(note, 6);
    row->addWidget(new ChatParts::Symbol(QStringLiteral("stop.circle"), 12, ColorRole::textTertiary, Icons::Weight::regular, note),
                   0, Qt::AlignTop);
    auto* lines = new QWidget(note);
    auto* column = ChatParts::column(lines, 3);
    // Makes one line of the note, with a link after the text when `link` is not null. With a null
    // link the name and the action go unused, as in the first line when the reply cannot be tried
    // again.
    const auto line = [&](const QString& text, const char* link, const char* name, std::function<void()> action, int gap) {
        auto* box = new QWidget(lines);
        auto* boxRow = ChatParts::row(box, gap);
        boxRow->addWidget(ChatParts::label(text, Theme::uiSmall(), ColorRole::textTertiary, false, box));
        if (link) {
            auto* button = new ChatParts::TextButton(kelvo::tr(link), Theme::uiSmall(), ColorRole::accentText, box);
            button->setObjectName(QString::fromLatin1(name));
            button->onClick = std::move(action);
            boxRow->addWidget(button);
        }
        boxRow->addStretch(1);
        column->addWidget(box);
    };
    // The actions capture these two and not the reply, so a click does not need the reply to still
    // be there.
    AppStore& store = environment_.store;
    AgentChat& chat = environment_.chat;
    line(kelvo::tr("Stopped by you."), parts_.stoppedRetry ? "Try again" : nullptr, "stoppedRetry",
         [&chat, &store] { chat.retry(store); }, 8);
    if (parts_.changedBeforeStop)
        line(kelvo::tr("Changes it made before you stopped stay."), "See Activity", "seeActivity",
             [&store] { store.setScreen(Screen::agents); }, 6);
    row->addWidget(lines, 1);
    return note;
}

// Copy is there whenever the row is; Retry and the facts come only when the parts have them.
QWidget* AgentReply::actionRow() {
    auto* actions = new QWidget(this);
    actions->setObjectName(QStringLiteral("replyActions"));
    auto* row = ChatParts::row(actions, 12);
    auto* copy = messageAction("Copy", "doc.on.doc", actions);
    copy->setObjectName(QStringLiteral("copyReply"));
    const std::string text = message_.text;
    copy->onClick = [text] { copyText(text); };
    // Every reply has its Copy: called by the reply's words as well.
    nameByRow(copy, kelvo::tr("Copy"), MessageModel::opening(text));
    row->addWidget(copy);
    if (parts_.retry) {
        auto* retry = messageAction("Retry", "arrow.clockwise", actions);
        retry->setObjectName(QStringLiteral("retryReply"));
        AppStore& store = environment_.store;
        AgentChat& chat = environment_.chat;
        retry->onClick = [&chat, &store] { chat.retry(store); };
        row->addWidget(retry);
    }
    // The optional itself is tested, not its text, so a value that is present but empty would
    // still add a label.
    if (const std::optional<QString>& meta = parts_.meta) {
        auto* facts = ChatParts::label(*meta, Theme::system(11), ColorRole::textDisabled, false, actions);
        facts->setObjectName(QStringLiteral("replyMeta"));
        row->addWidget(facts);
    }
    row->addStretch(1);
    return actions;
}

// MARK: - ErrorBubble

ErrorBubble::ErrorBubble(const ChatMessage& message, bool tryAgain, std::function<void()> retry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("errorBubble"));
    auto* outer = ChatParts::column(this, 0);
    auto* box = new ChatParts::Box({ColorRole::warningSubtle, 1, std::nullopt, 1, 6, false}, this);
    outer->addWidget(box);
    auto* column = ChatParts::column(box, 8);
    column->setContentsMargins(10, 10, 10, 10);
    auto* line = new QWidget(box);
    auto* row = ChatParts::row(line, 6);
    row->addWidget(new ChatParts::Symbol(QStringLiteral("exclamationmark.triangle"), 12, ColorRole::warning,
                                         Icons::Weight::regular, line),
                   0, Qt::AlignTop);
    // Error texts are English source texts, translated when shown.
    row->addWidget(ChatParts::label(kelvo::tr(std::string_view(message.text)), Theme::uiSmall(), ColorRole::warning, true, line), 1);
    column->addWidget(line);
    // The callback moves into the button; without the button it is dropped with the constructor's
    // argument.
    if (tryAgain) {
        auto* button = new ChatParts::TextButton(kelvo::tr("Try again"), Theme::uiSmall(), ColorRole::accentText, box);
        button->setObjectName(QStringLiteral("tryAgain"));
        button->setSymbol(QStringLiteral("arrow.clockwise"), 12, 4);
        button->onClick = std::move(retry);
        column->addWidget(button, 0, Qt::AlignLeading);
    }
}

int ErrorBubble::heightForWidth(int width) const { return layoutHeight(this, width); }

// MARK: - LimitCard

LimitCard::LimitCard(ChatEnvironment& environment, const Uuid& providerID, bool midReply, QWidget* parent)
    : QWidget(parent), environment_(environment), providerID_(providerID), midReply_(midReply) {
    setObjectName(QStringLiteral("limitCard"));
    (void)ChatParts::column(this, 0);
    // Both signals rebuild the whole card, since its title, its numbers and the offered switch all
    // come from the same model call.
    connect(&environment_.providers, &AIProviderStore::providersChanged, this, &LimitCard::refresh);
    connect(&environment_.providers, &AIProviderStore::logChanged, this, &LimitCard::refresh);
    refresh();
}

int LimitCard::heightForWidth(int width) const { return layoutHeight(this, width); }

// Takes the old card down and builds a new one from the model's answer. The column made in the
// constructor stays and receives the new box at the end, so it must exist before the first call.
void LimitCard::refresh() {
    delete body_;
    // Cleared at once because the path without a card returns early, and the next refresh would
    // otherwise delete the same box a second time.
    body_ = nullptr;
    const std::optional<LimitCardModel::Card> card = LimitCardModel::card(
        environment_.providers, providerID_, midReply_, Clock::now(),
        [this](AgentBackend backend) { return environment_.installed(backend); });
    // No card to show: the widget stays but is empty, and goes on listening, so a later change can
    // bring the card back.
    if (!card) {
        updateGeometry();
        return;
    }
    auto* box = new ChatParts::Box({ColorRole::bgSidebar, 1, ColorRole::border, 1, 8, false}, this);
    body_ = box;
    auto* column = ChatParts::column(box, 10);
    column->setContentsMargins(14, 14, 14, 14);
    auto* title = new QWidget(box);
    auto* titleRow = ChatParts::row(title, 6);
    titleRow->addWidget(new ChatParts::Symbol(QStringLiteral("pause.circle"), 13, ColorRole::textPrimary,
                                              Icons::Weight::semibold, title));
    titleRow->addWidget(ChatParts::label(card->title, Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, true, title), 1);
    column->addWidget(title);
    column->addWidget(ChatParts::label(card->explanation, Theme::uiSmall(), ColorRole::textSecondary, true, box));
    auto* bar = new UsageBar(card->used, box);
    bar->setFixedHeight(5);
    column->addWidget(bar);
    auto* buttons = new QWidget(box);
    auto* row = ChatParts::row(buttons, 8);
    AgentChat& chat = environment_.chat;
    AppStore& store = environment_.store;
    if (card->change) {
        auto* use = new HeaderButton(HeaderButton::Kind::primary, buttons);
        use->setObjectName(QStringLiteral("useInstead"));
        HeaderButton::Props props;
        props.title = card->change->title;
        props.symbol = QStringLiteral("plus");
        use->setProps(props);
        // Copied for the click handler, because `card` is local and gone by the time the button is
        // pressed.
        const LimitCardModel::Switch change = *card->change;
        use->onClick = [&chat, change] {
            // The backend is set before the model, since the model offered belongs to that
            // backend. Without a model in the offer only the backend is switched.
            chat.setBackend(change.backend);
            if (change.model) chat.setModel(*change.model);
        };
        row->addWidget(use);
    }
    auto* raise = new HeaderButton(HeaderButton::Kind::secondary, buttons);
    raise->setObjectName(QStringLiteral("raiseLimit"));
    HeaderButton::Props props;
    props.title = QString::fromUtf8(textKey("Raise the limit"));
    raise->setProps(props);
    const AIProviderKind kind = card->kind;
    // A copy as well, so the handler reads nothing from the card widget.
    const Uuid provider = providerID_;
    raise->onClick = [&store, kind, provider] { store.setSheet(EditorSheet{sheets::AIProvider{kind, provider, 3}}); };
    row->addWidget(raise);
    row->addStretch(1);
    column->addWidget(buttons);
    // On a line of its own: beside both buttons the panel's narrowest width leaves it no room.
    auto* resets = ChatParts::label(card->resets, Theme::uiSmall(), ColorRole::textTertiary, true, box);
    resets->setObjectName(QStringLiteral("limitResets"));
    column->addWidget(resets);
    layout()->addWidget(box);
    updateGeometry();
}

// MARK: - UsageBar

UsageBar::UsageBar(double used, QWidget* parent) : QWidget(parent), used_(used) { Painting::followTheme(this); }

void UsageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Centres the track of 4 in the widget's height: at the height of 5 the card gives it, the
    // track starts at 0.5.
    const double top = (height() - 4) / 2.0;
    const QRectF track(0, top, width(), 4);
    // The colours are looked up at each paint, so a repaint is enough to follow a change of theme.
    painter.setBrush(Theme::color(ColorRole::bgActive));
    painter.drawRoundedRect(track, 2, 2);
    QRectF fill(0, top, LimitCardModel::fillWidth(used_, width()), 4);
    // In a right-to-left layout the bar fills from the right. QRectF's right edge is exactly x
    // plus width, with no 1 to add: in a width of 200 a fill of 50 runs from 150 to 200.
    if (layoutDirection() == Qt::RightToLeft) fill.moveRight(width());
    painter.setBrush(Theme::color(LimitCardModel::barRole(used_)));
    painter.drawRoundedRect(fill, 2, 2);
}

} // namespace kelvo

#include "moc_MessageViews.cpp"
