// The chat panel offscreen: a pending change approved and declined from its card (each once,
// however often the button is clicked), the panel at its narrowest and widest, and a thread
// switched while a reply streams.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/L10n.h"
#include "app/snapshot/chat/ChatFixture.h"
#include "app/snapshot/chat/ChatStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/CardParts.h"
#include "app/views/chat/ChatComposer.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatModeViews.h"
#include "app/views/chat/ChatPickers.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/chat/MessageList.h"
#include "app/views/chat/MessageViews.h"
#include "app/views/chat/ReplyText.h"
#include "app/views/chat/ResultCards.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AICatalog.h"
#include "core/samples/SampleData.h"
#include "PendingChat.h"
#include "support/SavedProvider.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "app/store/state/DocumentsState.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::PendingChat;

// The card of the pending change under the reply.
ResultCard* pendingCard(ReplyCardsView& view, const Uuid& id) {
    view.refreshNow();
    for (const Cards::Item& item : view.items())
        if (item.kind == Cards::Item::Kind::card && item.card.record == id) return dynamic_cast<ResultCard*>(view.card(item.key));
    return nullptr;
}

// The panel at the trailing end of `window`, shown, as the shell places it beside the page.
ChatPanel* panelAtTheEnd(test::TestWindow& window, PendingChat& f) {
    auto* column = new QHBoxLayout(window.content());
    column->addStretch(1);
    auto* panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, window.content());
    column->addWidget(panel);
    test::letEventsRun();
    return panel;
}

// The cards under the chat's last reply, shown afresh, with the pending card's two buttons.
struct PendingCards {
    ChatEnvironment environment;
    ReplyCardsView view;
    ResultCard* card;
    QAbstractButton* approve;
    QAbstractButton* decline;

    explicit PendingCards(PendingChat& f)
        : environment(*f.store, *f.chat, f.providers, f.context, {}), view(environment, f.chat->messages().back()),
          card(pendingCard(view, f.pendingID())), approve(card ? card->button(Cards::Action::approvePending) : nullptr),
          decline(card ? card->button(Cards::Action::declinePending) : nullptr) {}

    /// The pending card as the message now stands.
    ResultCard* after(PendingChat& f) {
        view.setMessage(f.chat->messages().back());
        return pendingCard(view, f.pendingID());
    }
};

TEST(ChatPendingCard, ApproveActsOnceAndTheCardSaysSo) {
    PendingChat f;
    ASSERT_FALSE(f.bill.empty());
    ASSERT_TRUE(f.reply.pendingChangeIDs && f.reply.pendingChangeIDs->size() == 1);
    ASSERT_TRUE(f.waits());
    PendingCards cards(f);
    ASSERT_NE(cards.approve, nullptr);
    // A double click: the second finds the change gone and does nothing.
    cards.approve->click();
    cards.approve->click();
    EXPECT_FALSE(f.waits());
    EXPECT_EQ(f.store->workspace().pending.size(), f.othersWaiting);
    EXPECT_TRUE(f.voided());
    ASSERT_EQ(f.decisions(), 1u);
    EXPECT_EQ(f.chat->messages().back().decisions->front().result, ChatDecision::Result::approved);

    ResultCard* after = cards.after(f);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->model().state.startsWith(QStringLiteral("Approved"))) << after->model().state.toStdString();
    EXPECT_EQ(after->button(Cards::Action::approvePending), nullptr);
    EXPECT_EQ(after->button(Cards::Action::declinePending), nullptr);
}

// The approved card's Open goes to the bill the change was about, chosen on its screen.
TEST(ChatPendingCard, OpenShowsTheDocumentChosenOnItsScreen) {
    PendingChat f;
    PendingCards cards(f);
    ASSERT_NE(cards.approve, nullptr);
    cards.approve->click();
    ResultCard* after = cards.after(f);
    ASSERT_NE(after, nullptr);
    QAbstractButton* open = after->button(Cards::Action::openDocument);
    ASSERT_NE(open, nullptr);
    open->click();
    std::optional<Uuid> bill;
    for (const BusinessDocument& document : f.store->workspace().documents)
        if (document.number == f.bill) bill = document.id;
    EXPECT_EQ(f.store->screen(), Screen::bills);
    EXPECT_EQ(f.store->state<DocumentsState>().focusDocumentID, bill);
}

TEST(ChatPendingCard, DeclineActsOnceAndNothingIsPosted) {
    PendingChat f;
    PendingCards cards(f);
    ASSERT_NE(cards.decline, nullptr);
    cards.decline->click();
    cards.decline->click();
    // Approve after the decline (the card not yet redrawn) finds nothing waiting.
    cards.approve->click();
    EXPECT_FALSE(f.waits());
    EXPECT_EQ(f.store->workspace().pending.size(), f.othersWaiting);
    EXPECT_FALSE(f.voided());
    ASSERT_EQ(f.decisions(), 1u);
    EXPECT_EQ(f.chat->messages().back().decisions->front().result, ChatDecision::Result::declined);
    EXPECT_TRUE(cards.after(f)->model().state.startsWith(QStringLiteral("Declined")));
}

TEST(ChatPendingCard, AChangeApprovedElsewhereIsNotApprovedAgain) {
    PendingChat f;
    PendingCards cards(f);
    ASSERT_NE(cards.approve, nullptr);
    // Approved on the review sheet before the card heard of it.
    ASSERT_TRUE(f.store->approvePending({f.pendingID()}));
    ASSERT_TRUE(f.voided());
    cards.approve->click();
    EXPECT_TRUE(f.voided());
    EXPECT_EQ(f.decisions(), 0u);
}

// Every widget of `panel` that shows lies inside it, left to right.
void expectInside(QWidget& panel) {
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&panel) || child->width() == 0) continue;
        if (child->objectName() != QStringLiteral("resultCard") && child->objectName() != QStringLiteral("inputBox") &&
            child->objectName() != QStringLiteral("cardButton"))
            continue;
        const QRect at(child->mapTo(&panel, QPoint(0, 0)), child->size());
        EXPECT_GE(at.left(), 0) << child->objectName().toStdString() << " at width " << panel.width();
        EXPECT_LE(at.right(), panel.width()) << child->objectName().toStdString() << " at width " << panel.width();
    }
}

TEST(ChatPanel, FitsItsNarrowestAndWidestWidths) {
    PendingChat f;
    for (const int width : {340, 640}) {
        ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
        panel.resize(width, 900);
        panel.show();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(panel.title().toStdString(), f.chat->title());
        EXPECT_GT(panel.findChildren<QWidget*>(QStringLiteral("resultCard")).size(), 0u);
        expectInside(panel);
    }
}

// Opening the panel (Ctrl+J, Ask AI) puts the caret in its question field, whatever had the
// focus on the page: the question is typed straight away, key by key, and lands in the field.
TEST(ChatPanel, OpeningItPutsTheCaretInTheQuestionField) {
    PendingChat f;
    for (const test::WindowSize size : test::windowSizes) {
        test::TestWindow window(size);
        auto* row = new QHBoxLayout(window.content());
        auto* page = new QLineEdit(window.content());
        row->addWidget(page, 1);
        auto* panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, window.content());
        row->addWidget(panel);
        panel->hide();
        QPlainTextEdit* field = panel->composer()->field();
        ASSERT_NE(field, nullptr);
        for (int time = 0; time < 2; ++time) { // the first opening and a later one
            page->setFocus();
            test::letEventsRun();
            ASSERT_TRUE(page->hasFocus()) << size.name;
            panel->show();
            test::letEventsRun();
            EXPECT_TRUE(field->hasFocus()) << size.name;
            test::typeText(&window, QStringLiteral("Why?"));
            EXPECT_EQ(field->toPlainText().toStdString(), "Why?") << size.name;
            EXPECT_TRUE(page->text().isEmpty()) << size.name;
            EXPECT_TRUE(window.rect().contains(field->mapTo(&window, field->rect().bottomRight()))) << size.name;
            panel->hide();
            test::letEventsRun();
        }
    }
}

// The panel as a screen reader reads it: the question field and the messages called by what
// they are, the pickers by what they choose with the choice as their value, and no stop Tab
// reaches in the panel without a name.
TEST(ChatPanel, EveryStopSaysItsNameAndThePickersTheirChoice) {
    PendingChat f;
    test::TestWindow window(test::windowSizes[0]);
    auto* row = new QHBoxLayout(window.content());
    auto* page = new QLineEdit(window.content());
    page->setAccessibleName(QStringLiteral("Page"));
    row->addWidget(page, 1);
    auto* panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, window.content());
    row->addWidget(panel);
    test::letEventsRun();
    QPlainTextEdit* field = panel->composer()->field();
    ASSERT_NE(field, nullptr);
    const auto said = [](QWidget* widget, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    };
    EXPECT_EQ(said(field, QAccessible::Name), QStringLiteral("Message"));
    auto* messages = panel->findChild<MessageList*>(QStringLiteral("messageList"));
    ASSERT_TRUE(messages);
    EXPECT_EQ(said(messages, QAccessible::Name), QStringLiteral("Messages"));
    auto* model = panel->findChild<ComposerChip*>(QStringLiteral("modelChip"));
    ASSERT_TRUE(model && model->isVisible());
    EXPECT_EQ(said(model, QAccessible::Name), QStringLiteral("App and model"));
    EXPECT_EQ(said(model, QAccessible::Value), model->label());
    EXPECT_FALSE(model->label().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(model)->role(), QAccessible::ComboBox);
    if (auto* effort = panel->findChild<ComposerChip*>(QStringLiteral("effortChip")); effort && effort->isVisible()) {
        EXPECT_EQ(said(effort, QAccessible::Name), QStringLiteral("Effort"));
        EXPECT_EQ(said(effort, QAccessible::Value), effort->label());
    }
    // The mode's pill beside them is a picker too: called by what it is for, the mode its value.
    auto* mode = panel->findChild<QWidget*>(QStringLiteral("modePill"));
    ASSERT_TRUE(mode && mode->isVisible());
    EXPECT_EQ(said(mode, QAccessible::Name), QStringLiteral("Chat mode"));
    EXPECT_EQ(said(mode, QAccessible::Value), QStringLiteral("Needs permission"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(mode)->role(), QAccessible::ComboBox);
    page->setFocus();
    std::vector<std::string> nameless;
    for (int press = 0; press < 30; ++press) {
        test::pressKey(&window, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus && panel->isAncestorOf(focus) && said(focus, QAccessible::Name).trimmed().isEmpty())
            nameless.push_back(std::string(focus->metaObject()->className()) + " '" + focus->objectName().toStdString() + "'");
    }
    EXPECT_EQ(nameless, std::vector<std::string>{});
}

// "New chat" clicked leaves the caret in the question field: the first keys typed after it are
// the new chat's question, none is lost.
TEST(ChatPanel, NewChatPutsTheCaretInTheQuestionField) {
    PendingChat f;
    for (const test::WindowSize size : test::windowSizes) {
        test::TestWindow window(size);
        auto* row = new QHBoxLayout(window.content());
        auto* page = new QLineEdit(window.content());
        row->addWidget(page, 1);
        auto* panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, window.content());
        row->addWidget(panel);
        test::letEventsRun();
        QPlainTextEdit* field = panel->composer()->field();
        ASSERT_NE(field, nullptr);
        auto* fresh = panel->findChild<QWidget*>(QStringLiteral("newChat"));
        ASSERT_NE(fresh, nullptr);
        ASSERT_TRUE(fresh->isVisible());
        page->setFocus();
        test::letEventsRun();
        QTest::mouseClick(fresh, Qt::LeftButton, {}, fresh->rect().center());
        test::letEventsRun();
        EXPECT_TRUE(f.chat->messages().empty()) << size.name;
        EXPECT_TRUE(field->hasFocus()) << size.name;
        test::typeText(&window, QStringLiteral("Why?"));
        EXPECT_EQ(field->toPlainText().toStdString(), "Why?") << size.name;
        EXPECT_TRUE(page->text().isEmpty()) << size.name;
    }
}

TEST(ChatPanel, ASwitchedThreadDropsTheStreamingReply) {
    PendingChat f;
    f.chat->setMessages({});
    ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
    panel.resize(400, 800);
    panel.show();
    const std::vector<std::string> events = {
        R"({"type":"stream_event","event":{"type":"content_block_start","content_block":{"type":"tool_use","id":"t1","name":"mcp__kelvo__get_forecast"}}})",
        R"({"type":"stream_event","event":{"type":"content_block_start","content_block":{"type":"text"}}})",
        R"({"type":"stream_event","event":{"type":"content_block_delta","delta":{"type":"text_delta","text":"Next quarter looks steady"}}})",
    };
    f.chat->replay("And what about next quarter?", events, AgentBackend::claudeCode);
    QApplication::processEvents();
    ASSERT_TRUE(f.chat->isRunning());
    ASSERT_EQ(f.chat->messages().size(), 2u);
    EXPECT_TRUE(panel.findChild<QWidget*>(QStringLiteral("stopButton"))->isVisibleTo(&panel));
    const std::size_t rowsWhileStreaming = panel.list()->madeRows();
    EXPECT_GE(rowsWhileStreaming, 2u);

    f.chat->newChat();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(f.chat->isRunning());
    EXPECT_TRUE(f.chat->messages().empty());
    EXPECT_EQ(panel.title(), QStringLiteral("New chat"));
    EXPECT_FALSE(panel.findChild<QWidget*>(QStringLiteral("stopButton"))->isVisibleTo(&panel));
    EXPECT_TRUE(panel.findChild<QWidget*>(QStringLiteral("sendButton"))->isVisibleTo(&panel));
    EXPECT_LT(panel.list()->madeRows(), rowsWhileStreaming);
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// Replies with no text that wraps (stopped before a word, or only working so far) still take
// their height in the list.
TEST(ChatPanel, AnEmptyStoppedReplyShowsItsNoteAndTryAgain) {
    PendingChat f;
    ChatMessage stopped = ChatMessage::make(ChatMessage::Role::assistant, "");
    stopped.model = "Claude Code";
    stopped.stopped = true;
    f.chat->setMessages({ChatMessage::make(ChatMessage::Role::user, "Draft the November invoices"), stopped});
    ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
    panel.resize(400, 640);
    panel.show();
    QApplication::processEvents();
    QApplication::processEvents();
    auto* note = panel.findChild<QWidget*>(QStringLiteral("stoppedNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(&panel));
    EXPECT_GT(note->height(), 0);
    auto* retry = panel.findChild<QWidget*>(QStringLiteral("stoppedRetry"));
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisibleTo(&panel));
}

// The time and cost of a reply come when its run ends, after its text and steps: the header
// of its steps and the facts line under it then read them, as a reply opened again would.
TEST(ChatPanel, AFinishedReplyShowsItsTimeAndCost) {
    PendingChat f;
    ChatStep step;
    step.id = "call-1";
    step.tool = "list_accounts";
    step.done = true;
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "You have one bank account.");
    reply.model = "fake-1";
    reply.steps = std::vector<ChatStep>{step};
    const ChatMessage question = ChatMessage::make(ChatMessage::Role::user, "Which asset accounts do I have?");
    f.chat->setMessages({question, reply});
    ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
    panel.resize(400, 640);
    panel.show();
    QApplication::processEvents();
    const auto shown = [&panel](const char* name) {
        auto* part = panel.findChild<QWidget*>(QString::fromUtf8(name));
        return part ? part->accessibleName().toStdString() : std::string("(none)");
    };
    const auto facts = [&panel] {
        auto* line = panel.findChild<TextLabel*>(QStringLiteral("replyMeta"));
        return line ? line->text().toStdString() : std::string("(none)");
    };
    EXPECT_EQ(shown("workHeader"), "Used 1 tool");
    EXPECT_EQ(facts(), "fake-1");

    reply.seconds = 4.2;
    reply.cost = 0.004;
    f.chat->setMessages({question, reply});
    QApplication::processEvents();
    EXPECT_EQ(shown("workHeader"), "Used 1 tool \u00b7 4s");
    EXPECT_EQ(facts(), "fake-1 \u00b7 4s \u00b7 US$0.004");
}

TEST(ChatPanel, AReplyWithOnlyARunningStepTakesItsHeight) {
    PendingChat f;
    f.chat->setMessages({});
    ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
    panel.resize(400, 640);
    panel.show();
    f.chat->replay("What is coming up?",
                   {R"({"type":"stream_event","event":{"type":"content_block_start","content_block":{"type":"tool_use","id":"t1","name":"mcp__kelvo__list_upcoming"}}})"},
                   AgentBackend::claudeCode);
    QApplication::processEvents();
    QApplication::processEvents();
    auto* reply = panel.findChild<QWidget*>(QStringLiteral("agentReply"));
    ASSERT_NE(reply, nullptr);
    EXPECT_GT(reply->height(), 20);
    f.chat->stop();
}

// The mode menu sizes itself from its hint alone (in its popover): every wrapped note shows whole.
TEST(ChatModeMenu, ShowsEveryNoteWhole) {
    PendingChat f;
    ChatEnvironment environment(*f.store, *f.chat, f.providers, f.context, {});
    const ChatCeiling ceiling(f.store->workspace().agentSettings, f.chat->agentName());
    ChatModeMenu menu(environment, ceiling, [] {});
    menu.resize(menu.sizeHint());
    menu.show();
    QApplication::processEvents();
    for (TextLabel* label : menu.findChildren<TextLabel*>()) {
        if (!label->wordWrap() || !label->isVisibleTo(&menu)) continue;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
    }
}

// The question field's prompt leaves room for the caret where a right-to-left question starts,
// as the kit's fields do, and follows a change of direction.
TEST(ChatComposerPrompt, LeavesTheCaretRoomInRightToLeft) {
    PendingChat f;
    const QString thin(QChar(0x2009));
    ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
    panel.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    auto* composer = panel.findChild<ChatComposer*>();
    ASSERT_NE(composer, nullptr);
    auto* field = composer->findChild<QPlainTextEdit*>();
    ASSERT_NE(field, nullptr);
    const QString prompt = field->placeholderText();
    EXPECT_TRUE(prompt.startsWith(thin)) << prompt.toStdString();
    panel.setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
    EXPECT_EQ(field->placeholderText(), prompt.mid(1));
}

// The empty question field shows its whole prompt, wrapped at the field's width as a question
// is, in every language at every width the panel takes: never its first line over the clipped
// tops of the next, nor blank lines under it. The panel is shown first at its narrowest and
// widened step by step, as the user drags it, and then made narrow again.
TEST(ChatComposerPrompt, ShowsWholeAtEveryWidth) {
    PendingChat f;
    f.chat->setMessages({});
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::ja, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
        std::vector<int> widths;
        for (int width = 340; width <= 640; width += 20) widths.push_back(width);
        widths.push_back(340);
        for (const int width : widths) {
            panel.resize(width, 900);
            panel.show();
            QApplication::processEvents();
            QApplication::processEvents();
            QPlainTextEdit* field = panel.composer()->field();
            ASSERT_NE(field, nullptr);
            const std::string where = std::string(enumName(language)) + " at width " + std::to_string(width);
            ASSERT_TRUE(field->document()->isEmpty()) << where;
            const QRect view = field->viewport()->rect();
            const QRectF drawn = QFontMetricsF(field->font())
                                     .boundingRect(QRectF(view.left(), view.top(), view.width(), 1e6),
                                                   Qt::AlignTop | Qt::TextWordWrap, field->placeholderText());
            EXPECT_LE(std::ceil(drawn.bottom()), view.bottom() + 1)
                << where << ": \"" << field->placeholderText().toStdString() << "\" is cut";
            // And no higher than its lines: the box keeps its room for the reply above.
            EXPECT_LT(view.height(), drawn.height() + QFontMetricsF(field->font()).lineSpacing()) << where;
        }
    }
}

// Typing @ and a name that matches nothing, key by key, shows the note that nothing matches
// whole above the question, in a real window at both sizes; a name that matches shows its rows.
TEST(ChatComposerMentions, TheNoMatchNoteShowsWhole) {
    PendingChat f;
    f.chat->setMessages({});
    for (const test::WindowSize size : test::windowSizes) {
        test::TestWindow window(size);
        ChatPanel* panel = panelAtTheEnd(window, f);
        QPlainTextEdit* field = panel->composer()->field();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        test::typeText(&window, QStringLiteral("@zzqx"));
        auto* list = panel->findChild<QWidget*>(QStringLiteral("mentionList"));
        ASSERT_NE(list, nullptr) << size.name;
        auto* note = list->findChild<TextLabel*>();
        ASSERT_NE(note, nullptr) << size.name;
        EXPECT_EQ(note->text().toStdString(), "No matching account or contact") << size.name;
        EXPECT_GE(note->contentsRect().height(), QFontMetrics(note->font()).height()) << size.name << ": the note is cut";
        EXPECT_GE(note->contentsRect().width(), Painting::textWidth(note->font(), note->text())) << size.name;
        EXPECT_TRUE(list->rect().contains(QRect(note->mapTo(list, QPoint(0, 0)), note->size()))) << size.name;

        for (int at = 0; at < 4; ++at) test::pressKey(&window, Qt::Key_Backspace);
        test::typeText(&window, QStringLiteral("bank"));
        EXPECT_FALSE(panel->findChildren<QWidget*>(QStringLiteral("mentionRow")).isEmpty()) << size.name;
        field->clear();
        test::letEventsRun();
    }
}

// The hint beside the mode pill wraps inside the panel in every language and direction, at
// every width the panel takes: all of it shows, none of it past the panel's edges.
TEST(ChatModeLine, ItsHintShowsWholeInsideThePanelAtEveryWidth) {
    PendingChat f;
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::de, AppLanguage::ja, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
            panel.setLayoutDirection(direction);
            for (int width = 340; width <= 640; width += 20) {
                panel.resize(width, 900);
                panel.show();
                QApplication::processEvents();
                QApplication::processEvents();
                auto* hint = panel.findChild<LinesLabel*>(QStringLiteral("modeHint"));
                ASSERT_NE(hint, nullptr);
                const std::string where = std::string(enumName(language)) + " at width " + std::to_string(width) +
                                          (direction == Qt::RightToLeft ? " right to left" : "");
                const QRect at(hint->mapTo(&panel, QPoint(0, 0)), hint->size());
                EXPECT_GE(at.left(), 0) << where;
                EXPECT_LE(at.right(), width) << where;
                EXPECT_LE(at.bottom(), panel.height()) << where;
                EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << where;
                EXPECT_FALSE(hint->shownLines().join(QString()).contains(QChar(0x2026))) << where;
            }
        }
    }
}

// The history menu opens with the caret in its search: the user types at once, key by key, and
// the rows follow each key.
TEST(ChatHistoryMenu, OpensWithTheCaretInItsSearch) {
    PendingChat f;
    f.chat->use(f.store->workspace().id);
    f.chat->setMessages(f.chat->messages());
    f.chat->newChat();
    for (const test::WindowSize size : test::windowSizes) {
        test::TestWindow window(size);
        ChatPanel* panel = panelAtTheEnd(window, f);
        auto* button = panel->findChild<QAbstractButton*>(QStringLiteral("historyButton"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        test::letEventsRun();
        auto* search = window.findChild<QWidget*>(QStringLiteral("historySearch"));
        ASSERT_NE(search, nullptr) << size.name;
        auto* editor = search->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->hasFocus()) << size.name;
        const auto rows = [&] { return window.findChildren<QWidget*>(QStringLiteral("threadRow")).size(); };
        test::typeText(&window, QStringLiteral("void"));
        EXPECT_EQ(editor->text().toStdString(), "void") << size.name;
        EXPECT_EQ(rows(), 1) << size.name;
        test::typeText(&window, QStringLiteral("q"));
        EXPECT_EQ(rows(), 0) << size.name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        test::letEventsRun();
    }
}

// The history menu is as tall as its headings and rows, so one or two saved chats show whole with
// no scroll bar; a long title is elided and each row's delete button stays inside the row and
// the list, where a click on it deletes that chat.
TEST(ChatHistoryMenu, SavedChatsShowWholeWithTheirDeleteButtonsInReach) {
    const std::string longTitle = "Reconcile every account of the northern and southern branches for the whole of the "
                                  "last fiscal year, quarter by quarter, and list what does not match";
    for (const std::size_t chats : {std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(chats);
        PendingChat f;
        const std::vector<ChatMessage> conversation = f.chat->messages();
        f.chat->use(f.store->workspace().id);
        f.chat->setMessages(conversation);
        f.chat->newChat();
        if (chats == 2) {
            f.chat->setMessages({ChatMessage::make(ChatMessage::Role::user, longTitle), f.reply});
            f.chat->newChat();
        }
        ASSERT_EQ(f.chat->threads().size(), chats);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, &window);
        column->addWidget(panel);
        window.resize(420, 900);
        window.show();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        auto* button = panel->findChild<QAbstractButton*>(QStringLiteral("historyButton"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        auto* rows = window.findChild<QScrollArea*>(QStringLiteral("historyRows"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->verticalScrollBar()->maximum(), 0);
        const QList<QWidget*> rowWidgets = rows->findChildren<QWidget*>(QStringLiteral("threadRow"));
        ASSERT_EQ(static_cast<std::size_t>(rowWidgets.size()), chats);
        QWidget* longRow = nullptr;
        for (QWidget* row : rowWidgets) {
            const QRect shown(row->mapTo(rows->viewport(), QPoint(0, 0)), row->size());
            EXPECT_TRUE(rows->viewport()->rect().contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in "
                << rows->viewport()->width() << "x" << rows->viewport()->height() << " "
                << row->findChild<QWidget*>(QStringLiteral("threadOpen"))->accessibleName().toStdString();
            auto* remove = row->findChild<QWidget*>(QStringLiteral("deleteThread"));
            ASSERT_NE(remove, nullptr);
            EXPECT_TRUE(row->rect().contains(remove->geometry()));
            const QRect inList(remove->mapTo(rows->viewport(), QPoint(0, 0)), remove->size());
            EXPECT_TRUE(rows->viewport()->rect().contains(inList));
            if (row->findChild<QWidget*>(QStringLiteral("threadOpen"))->accessibleName().toStdString().starts_with("Reconcile every"))
                longRow = row;
        }
        if (chats == 1) continue;
        ASSERT_NE(longRow, nullptr);
        // The title is cut short rather than pushing the button out: it ends before the button.
        auto* remove = longRow->findChild<QWidget*>(QStringLiteral("deleteThread"));
        bool found = false;
        for (auto* label : longRow->findChildren<TextLabel*>()) {
            if (!label->text().toStdString().starts_with("Reconcile every")) continue;
            found = true;
            EXPECT_LT(label->width(), Painting::textWidth(label->font(), label->text())) << label->text().toStdString();
            EXPECT_LE(label->mapTo(longRow, QPoint(label->width(), 0)).x(), remove->x());
        }
        EXPECT_TRUE(found);
        QTest::mouseClick(longRow->findChild<QWidget*>(QStringLiteral("deleteThread")), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(f.chat->threads().size(), 1u);
    }
}

// A provider over its monthly limit stops the chat with its card: at the panel's narrowest
// width the reset date shows whole, not cut to "Resets…" beside the card's buttons.
TEST(ChatLimitCard, TheResetDateShowsWholeAtThePanelsNarrowestWidth) {
    PendingChat f;
    AIProvider limited{Uuid::random(), AIProviderKind::anthropic, std::nullopt, std::nullopt,
                       AICatalog::defaults(AIProviderKind::anthropic), 20, "…abcd"};
    ASSERT_EQ(test::saveProvider(f.providers, limited, "sk-a"), std::nullopt);
    AIUsageRecord record;
    record.date = Clock::now();
    record.source = limited.id.toString();
    record.cost = 25;
    record.messages = 1;
    f.providers.record(record);
    ChatEnvironment environment(*f.store, *f.chat, f.providers, f.context, {});
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(16, 0, 16, 0);
    auto* card = new LimitCard(environment, limited.id, false, &window);
    column->addWidget(card);
    column->addStretch(1);
    window.resize(380, 600);
    window.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    auto* resets = card->findChild<TextLabel*>(QStringLiteral("limitResets"));
    ASSERT_NE(resets, nullptr);
    EXPECT_TRUE(resets->text().startsWith(QStringLiteral("Resets ")));
    EXPECT_GE(resets->width(), Painting::textWidth(resets->font(), resets->text()));
    EXPECT_GE(resets->height(), resets->heightForWidth(resets->width()));
    const QRect inCard(resets->mapTo(card, QPoint(0, 0)), resets->size());
    EXPECT_TRUE(card->rect().contains(inCard));
}

// A reply's table draws at every width of columns: up to three wrap in the reply's width,
// wider ones scroll sideways and offer "Copy as CSV".
TEST(ChatReplyTable, TablesOfAnyColumnCountAreDrawn) {
    struct Case {
        const char* name;
        const char* markdown;
        bool scrolls;
    };
    for (const Case& c : {Case{"three", "| Month | In | Out |\n|---|---|---|\n| Jan | 1 | 2 |\n", false},
                          Case{"four", "| Month | In | Out | Net |\n|---|---|---|---|\n| Jan | 1 | 2 | -1 |\n", true},
                          Case{"six", "| A | B | C | D | E | F |\n|---|---|---|---|---|---|\n| 1 | 2 | 3 | 4 | 5 | 6 |\n",
                               true}}) {
        SCOPED_TRACE(c.name);
        ViewContext context;
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* reply = new ReplyText(context, &window);
        column->addWidget(reply);
        column->addStretch(1);
        reply->setText(c.markdown, false);
        window.resize(380, 600);
        window.show();
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
        auto* grid = reply->findChild<QWidget*>(QStringLiteral("replyTableGrid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        EXPECT_GT(grid->height(), 20);
        EXPECT_GT(grid->width(), 40);
        EXPECT_GT(reply->height(), grid->height());
        auto* copy = reply->findChild<QWidget*>(QStringLiteral("copyTable"));
        EXPECT_EQ(copy != nullptr && copy->isVisible(), c.scrolls);
    }
}

// A table wider than the reply (five columns of amounts in a 340-point panel, more than its
// narrowed gaps can take up) scrolls sideways
// with a scroll bar to its last column, and fades out at the edge it is cut at, so even a
// picture without a scroll bar shows that more lies beyond.
TEST(ChatReplyTable, AWideTableScrollsSidewaysToItsLastColumnAndFadesWhereItIsCut) {
    ViewContext context;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* reply = new ReplyText(context, &window);
    column->addWidget(reply);
    column->addStretch(1);
    reply->setText("| Account | Oct | Nov | Dec | Change |\n|---|---:|---:|---:|---:|\n"
                   "| Software | $445.00 | $445.00 | $890.00 | +100% |\n"
                   "| Contractors | $2,350.00 | $2,350.00 | $4,700.00 | +100% |",
                   false);
    window.resize(340, 600);
    window.show();
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    auto* grid = reply->findChild<QWidget*>(QStringLiteral("replyTableGrid"));
    ASSERT_NE(grid, nullptr);
    auto* scroller = qobject_cast<QScrollArea*>(grid->parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    ASSERT_GT(grid->width(), scroller->viewport()->width()) << "the table fits: nothing to try";
    QScrollBar* bar = scroller->horizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    auto* fade = dynamic_cast<ScrollFade*>(scroller->findChild<QWidget*>(QStringLiteral("scrollFade")));
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->fadesBottom()) << "no fade at the cut right edge";
    EXPECT_FALSE(fade->fadesTop());
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QRect shown(scroller->viewport()->mapTo(&window, QPoint(0, 0)), scroller->viewport()->size());
    const QPoint gridRight = grid->mapTo(&window, QPoint(grid->width() - 1, 0));
    EXPECT_LE(gridRight.x(), shown.right()) << "the last column stays out of reach";
    EXPECT_TRUE(fade->fadesTop());
    EXPECT_FALSE(fade->fadesBottom());
}

// In the chat panel a reply's table only a little wider than the reply (the reply's second
// table, cut mid-word at "Chan" and "+10" with nothing to show that it scrolled) narrows its
// column gaps and shows whole; one much wider still scrolls, fading at its cut edge. Both
// with and without scroll bars (a snapshot shows none).
TEST(ChatReplyTable, ATableALittleTooWideShowsWholeAndAWiderOneFadesWhereItIsCut) {
    for (const bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot ? "snapshot" : "window");
        PendingChat f;
        f.context.setSnapshot(snapshot);
        const ChatMessage answer = Snapshot::ChatValues::reply(
            f.fixture,
            "Costs grew.\n\n| Month | Income | Net |\n|---|---:|---:|\n| October | $57,814.67 | $35,766.27 |\n\n"
            "| Account | Oct | Nov | Dec | Change |\n|---|---:|---:|---:|---:|\n"
            "| Software | $445.00 | $445.00 | $890.00 | +100% |\n| Contractors | $2,350.00 | $2,350.00 | $4,700.00 | +100% |\n\n"
            "| Account | Q1 | Q2 | Q3 | Q4 | Year |\n|---|---:|---:|---:|---:|---:|\n"
            "| Contractors and freelancers | $12,350.00 | $12,350.00 | $14,700.00 | $15,100.00 | $54,500.00 |",
            ChatMode::ask, {});
        f.chat->setMessages({ChatMessage::make(ChatMessage::Role::user, "Why did costs move?"), answer});
        ChatPanel panel(*f.store, *f.chat, f.providers, f.context);
        panel.resize(380, 1200);
        panel.show();
        for (int i = 0; i < 6; ++i) QApplication::processEvents();
        std::vector<QScrollArea*> scrollers;
        for (QWidget* grid : panel.findChildren<QWidget*>(QStringLiteral("replyTableGrid")))
            if (auto* scroller = qobject_cast<QScrollArea*>(grid->parentWidget()->parentWidget()))
                scrollers.push_back(scroller);
        ASSERT_EQ(scrollers.size(), 2U) << "the two tables of four columns and more scroll sideways";
        const auto fadeOf = [](QScrollArea* scroller) {
            return dynamic_cast<ScrollFade*>(scroller->findChild<QWidget*>(QStringLiteral("scrollFade")));
        };
        QWidget* little = scrollers[0]->widget();
        EXPECT_LE(little->width(), scrollers[0]->viewport()->width()) << "the five columns show whole";
        ASSERT_NE(fadeOf(scrollers[0]), nullptr);
        EXPECT_FALSE(fadeOf(scrollers[0])->fadesBottom());
        QWidget* wide = scrollers[1]->widget();
        EXPECT_GT(wide->width(), scrollers[1]->viewport()->width() + ScrollFade::depth);
        ScrollFade* fade = fadeOf(scrollers[1]);
        ASSERT_NE(fade, nullptr);
        EXPECT_TRUE(fade->isVisible());
        EXPECT_EQ(fade->geometry(), scrollers[1]->viewport()->geometry());
        EXPECT_TRUE(fade->fadesBottom()) << "no fade at the cut right edge";
    }
}

} // namespace
} // namespace kelvo
