// The chat panel by keys and through the accessibility tree, in a real window at the default and
// the least size: its messages and cards reached and worked by keys, each message heard by its
// text, and the mode menu a group of choices.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PendingChat.h"
#include "app/screens/ScreenList.h"
#include "app/store/state/PlannerState.h"
#include "app/views/chat/ChatComposer.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/chat/MessageList.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/SelectableText.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "core/records/ChangeSet.h"
#include "support/AccessibleTree.h"
#include "support/ChoiceWords.h"
#include "support/OnScreen.h"
#include "support/SavedProvider.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::PendingChat;

// The chat panel beside a page in a real window of `size`, as the shell shows it.
struct PanelInWindow {
    test::TestWindow window;
    QLineEdit* page;
    ChatPanel* panel;

    PanelInWindow(PendingChat& f, test::WindowSize size) : window(size) {
        auto* row = new QHBoxLayout(window.content());
        page = new QLineEdit(window.content());
        page->setAccessibleName(QStringLiteral("Page"));
        row->addWidget(page, 1);
        panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, window.content());
        row->addWidget(panel);
        test::letEventsRun();
    }
    /// Presses Tab (or Shift+Tab) until `reached` holds for the focused widget, at most `most`
    /// times; the widget, or none.
    template <typename Reached>
    QWidget* tabUntil(Reached reached, bool forward = true, int most = 40) {
        for (int press = 0; press < most; ++press) {
            if (QWidget* focus = QApplication::focusWidget(); focus && reached(focus)) return focus;
            test::pressKey(&window, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        }
        QWidget* focus = QApplication::focusWidget();
        return focus && reached(focus) ? focus : nullptr;
    }
};

bool named(const QWidget* widget, const char* name) { return widget->objectName() == QLatin1String(name); }

// Below a reply the composer shows its suggested questions and, for a model smaller than those
// recommended, a notice with its Got it, both drawn above the message field: Shift+Tab from the
// field goes up through them as they are drawn (Got it, then the suggestions from the last) and
// Tab comes down through the same to the field, at both sizes.
TEST(ChatComposerKeys, TheSuggestionsAndGotItAreReachedAsTheyAreDrawnAboveTheField) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        AIModel small;
        small.id = "kirana-mini";
        small.title = "Kirana Mini";
        small.recommended = false;
        const AIProvider provider(Uuid::random(), AIProviderKind::custom, std::string("Kirana Gateway"),
                                  "http://127.0.0.1:9/v1", {small}, std::nullopt, "");
        ASSERT_FALSE(test::saveProvider(f.providers, provider, std::nullopt));
        f.chat->setBackend(AgentBackend::api);
        f.chat->setModel(provider.id.toString() + "|kirana-mini");
        ASSERT_TRUE(f.chat->capabilityHint()) << "no notice about the smaller model";
        // Another back end starts a new chat: the question and its reply shown again.
        f.chat->setMessages({f.question, f.reply});
        PanelInWindow shown(f, size);
        QWidget* field = shown.panel->composer()->field();
        QWidget* gotIt = shown.panel->findChild<QWidget*>(QStringLiteral("gotIt"));
        std::vector<QWidget*> chips;
        for (QWidget* chip : shown.panel->findChildren<QWidget*>(QStringLiteral("suggestionChip")))
            if (chip->isVisible()) chips.push_back(chip);
        ASSERT_TRUE(field && gotIt && gotIt->isVisible()) << "no Got it shown";
        ASSERT_FALSE(chips.empty()) << "no suggestion shown";
        field->setFocus(Qt::TabFocusReason);
        const struct {
            Qt::Key key;
            QWidget* reaches;
            const char* what;
        } steps[] = {{Qt::Key_Backtab, gotIt, "Got it"},
                     {Qt::Key_Backtab, chips.back(), "the last suggestion"},
                     {Qt::Key_Tab, gotIt, "Got it"},
                     {Qt::Key_Tab, field, "the message field"}};
        for (const auto& step : steps) {
            test::pressKey(&shown.window, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, step.reaches) << (step.key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " did not reach "
                                           << step.what << " but " << (focus ? test::widgetPlace(focus) : "nothing");
        }
    }
}

QAccessibleInterface* elementOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// The mode menu is one group of choices: the keys come to the mode in force, heard as a checked
// radio button among unchecked ones; Down goes to the next mode and Return chooses it, and the
// menu opened again comes to that one.
TEST(ChatModeMenuKeys, TheModesAreOneChoiceTheKeysMoveAlongAndChoose) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        f.chat->setMode(ChatMode::approve);
        PanelInWindow shown(f, size);
        shown.page->setFocus();
        const auto isModeRow = [](const QWidget* w) { return named(w, "modeRow"); };
        for (const ChatMode expected : {ChatMode::approve, ChatMode::autoMode}) {
            QWidget* pill = shown.tabUntil([](const QWidget* w) { return named(w, "modePill"); });
            ASSERT_NE(pill, nullptr);
            test::pressKey(&shown.window, Qt::Key_Return);
            // The menu opens on its content: the keys on the mode in force.
            QWidget* mode = QApplication::focusWidget();
            ASSERT_TRUE(mode && isModeRow(mode)) << "the menu opened with the keys on " << test::widgetPlace(mode);
            std::vector<std::pair<QString, bool>> heard;
            for (QWidget* row : shown.window.findChildren<QWidget*>(QStringLiteral("modeRow"))) {
                QAccessibleInterface* face = elementOf(row);
                EXPECT_EQ(face->role(), QAccessible::RadioButton) << face->text(QAccessible::Name).toStdString();
                heard.emplace_back(face->text(QAccessible::Name), face->state().checked);
            }
            const std::vector<std::pair<QString, bool>> modes = {{QStringLiteral("Ask only"), false},
                                                                 {QStringLiteral("Needs permission"), expected == ChatMode::approve},
                                                                 {QStringLiteral("Auto"), expected == ChatMode::autoMode}};
            EXPECT_EQ(heard, modes);
            EXPECT_EQ(elementOf(mode)->text(QAccessible::Name),
                      expected == ChatMode::approve ? QStringLiteral("Needs permission") : QStringLiteral("Auto"));
            if (expected == ChatMode::autoMode) {
                test::pressKey(&shown.window, Qt::Key_Escape);
                break;
            }
            // One stop: Tab from the mode goes out of the group.
            test::pressKey(&shown.window, Qt::Key_Tab);
            EXPECT_FALSE(isModeRow(QApplication::focusWidget()));
            test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), mode);
            test::pressKey(&shown.window, Qt::Key_Down);
            EXPECT_EQ(elementOf(QApplication::focusWidget())->text(QAccessible::Name), QStringLiteral("Auto"));
            test::pressKey(&shown.window, Qt::Key_Return);
            EXPECT_EQ(f.chat->mode(), ChatMode::autoMode);
            EXPECT_TRUE(OverlayLayer::of(&shown.window)->popovers().empty()) << "choosing left the menu open";
        }
    }
}



// The place of the focused widget, for a finding.
std::string focusPlace() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? test::widgetPlace(focus) : "nothing";
}

// The element the keys are on, as a screen reader hears it: its name.
QString heard() {
    QAccessibleInterface* face = test::focusedElement();
    return face ? face->text(QAccessible::Name) : QString();
}

// Whether the keys' widget in `list` is in sight: whole, or its top where it is taller than
// the list.
bool inSight(QWidget* widget, MessageList* list) {
    const QRect view = list->viewport()->rect();
    const QRect at(widget->mapTo(list->viewport(), QPoint(0, 0)), widget->size());
    if (at.height() > view.height()) return at.top() >= view.top() && at.top() < view.bottom();
    return view.contains(at);
}

// A pending change of the chat approved by keys alone: from the question field Shift+Tab goes
// back through the reply to its card's Approve, which shows on screen, the keys never leaving
// the panel; Return approves it, once, and the keys stay on the card, which now says so.
TEST(ChatCardKeys, APendingChangeIsApprovedFromItsCardByKeys) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        PanelInWindow shown(f, size);
        QPlainTextEdit* field = shown.panel->composer()->field();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        test::letEventsRun();
        QWidget* approve = nullptr;
        for (int press = 0; press < 12 && !approve; ++press) {
            test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && shown.panel->isAncestorOf(focus)) << "Shift+Tab left the panel for " << focusPlace();
            if (heard() == QStringLiteral("Approve")) approve = focus;
        }
        ASSERT_NE(approve, nullptr) << "Shift+Tab from the question never comes to Approve";
        EXPECT_TRUE(test::isOnScreen(approve));
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_TRUE(f.voided());
        EXPECT_FALSE(f.waits());
        EXPECT_EQ(f.decisions(), 1U);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && shown.panel->isAncestorOf(focus)) << "the keys fell to " << focusPlace();
        EXPECT_EQ(focus->objectName(), QStringLiteral("resultCard")) << focusPlace();
        EXPECT_TRUE(heard().startsWith(QStringLiteral("Approved"))) << heard().toStdString();
        EXPECT_TRUE(test::isOnScreen(focus));
        // A second Return on the card approves nothing more.
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_EQ(f.decisions(), 1U);
    }
}

// Every message is an item of the list a screen reader reads, said by its words: the question
// as typed, the reply without its markup. Shift+Tab from the question field goes back past the
// suggestions above it through the reply's card, the reply and the question, each heard and in
// sight as it is reached, then on to the panel's header.
TEST(ChatMessageKeys, EachMessageIsHeardByItsWordsAndReachedInOrder) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        ChatMessage answer = f.reply;
        answer.text = "The void **waits** for you:\n\n- Approve it, or\n- decline it.";
        f.chat->setMessages({f.question, answer});
        PanelInWindow shown(f, size);
        auto* list = shown.panel->findChild<MessageList*>(QStringLiteral("messageList"));
        ASSERT_NE(list, nullptr);
        QAccessibleInterface* face = elementOf(list);
        EXPECT_EQ(face->role(), QAccessible::List);
        const QString question = QString::fromStdString(f.question.text);
        const QString reply = QStringLiteral("The void waits for you:\nApprove it, or\ndecline it.");
        std::vector<QString> items;
        for (int at = 0; at < face->childCount(); ++at) {
            QAccessibleInterface* item = face->child(at);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), face);
            items.push_back(item->text(QAccessible::Name));
        }
        ASSERT_EQ(items.size(), 3U);
        EXPECT_TRUE(items[0].startsWith(QStringLiteral("Sees: "))) << items[0].toStdString();
        EXPECT_EQ(items[1], question);
        EXPECT_EQ(items[2], reply);
        // Every word the messages draw is said by an element of the tree.
        EXPECT_EQ(test::drawnButMissing(list), std::set<std::string>{});

        // Back from the question field: past the suggestions above it, the reply's controls,
        // the reply, the question, and on to the panel's header.
        shown.panel->composer()->field()->setFocus();
        std::vector<QString> reached;
        for (int press = 0; press < 24; ++press) {
            test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && shown.panel->isAncestorOf(focus)) << "Shift+Tab left the panel for " << focusPlace();
            if (reached.empty() && shown.panel->composer()->isAncestorOf(focus)) continue;
            if (!list->isAncestorOf(focus)) break;
            reached.push_back(heard());
            EXPECT_TRUE(inSight(focus, list)) << heard().toStdString();
        }
        const auto at = [&reached](const QString& name) {
            return std::find(reached.begin(), reached.end(), name) - reached.begin();
        };
        ASSERT_LT(at(question), static_cast<std::ptrdiff_t>(reached.size())) << "Shift+Tab never comes to the question";
        ASSERT_LT(at(reply), static_cast<std::ptrdiff_t>(reached.size())) << "Shift+Tab never comes to the reply";
        ASSERT_LT(at(QStringLiteral("Approve")), static_cast<std::ptrdiff_t>(reached.size()));
        EXPECT_LT(at(QStringLiteral("Approve")), at(QStringLiteral("Decline")));
        EXPECT_LT(at(QStringLiteral("Decline")), at(reply));
        EXPECT_LT(at(reply), at(question));
        EXPECT_EQ(reached.back(), question) << "the keys went on from the question into the list";
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("closeChat")) << focusPlace();
    }
}

// The links of a reply's text are reached and opened by keys: Tab from the reply goes through
// its steps to its text's first link, heard by its words as a link and in sight, Return opens
// it, Tab goes on to the second link and then on to the reply's card; Shift+Tab comes back to
// the last link. Every word the reply draws is still said.
TEST(ChatMessageKeys, AReplysLinksAreReachedAndOpenedByKeys) {
    const QUrl guide(QStringLiteral("https://example.com/guide"));
    const QUrl prices(QStringLiteral("https://example.com/prices"));
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        ChatMessage answer = f.reply;
        answer.text = "Read [the guide](https://example.com/guide) and [the prices](https://example.com/prices) first.";
        f.chat->setMessages({f.question, answer});
        PanelInWindow shown(f, size);
        auto* list = shown.panel->findChild<MessageList*>(QStringLiteral("messageList"));
        ASSERT_NE(list, nullptr);
        // What a link opens is the kit's text's to hand on: here it is only noted.
        std::vector<QUrl> opened;
        SelectableText* text = nullptr;
        for (SelectableText* each : list->findChildren<SelectableText*>())
            if (each->document() && each->document()->toPlainText().contains(QStringLiteral("the guide"))) text = each;
        ASSERT_NE(text, nullptr);
        text->onLink = [&opened](const QUrl& url) { opened.push_back(url); };

        const QString reply = QStringLiteral("Read the guide and the prices first.");
        shown.page->setFocus();
        QWidget* row = shown.tabUntil([&](const QWidget* w) { return named(w, "messageRow") && heard() == reply; });
        ASSERT_NE(row, nullptr) << "Tab never comes to the reply";
        ASSERT_EQ(shown.tabUntil([text](const QWidget* w) { return w == text; }, true, 6), text)
            << "Tab from the reply never comes to its text's links";
        EXPECT_EQ(heard(), QStringLiteral("the guide"));
        ASSERT_NE(test::focusedElement(), nullptr);
        EXPECT_EQ(test::focusedElement()->role(), QAccessible::Link);
        EXPECT_TRUE(inSight(text, list));
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_EQ(opened, std::vector<QUrl>{guide});
        test::pressKey(&shown.window, Qt::Key_Tab);
        EXPECT_EQ(heard(), QStringLiteral("the prices"));
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_EQ(opened, (std::vector<QUrl>{guide, prices}));
        test::pressKey(&shown.window, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), text) << "Tab stayed in the text past its last link";
        EXPECT_TRUE(list->isAncestorOf(QApplication::focusWidget())) << focusPlace();
        test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(heard(), QStringLiteral("the prices"));
        EXPECT_EQ(test::drawnButMissing(list), std::set<std::string>{});
    }
}

// The window of the program over `f`'s books and chat, with the chat panel open beside the page
// and the store's prompts shown over it, as the user has them.
struct ChatInShell {
    ScreenList screens;
    MainWindow window;

    ChatInShell(PendingChat& f, test::WindowSize size)
        : screens(ScreenListInputs{.chat = [&f]() -> AgentChat& { return *f.chat; }, .agentsPageChat = f.chat.get(), .writesFiles = false}),
          window(*f.store, screens.services()) {
        window.resize(size.size);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        f.store->setChatOpen(true);
        test::letEventsRun();
    }
    [[nodiscard]] ChatPanel* panel() const { return window.findChild<ChatPanel*>(); }
};

// A reply that posted the workshop sale: its card offers Undo.
ChatMessage postedSale(PendingChat& f) {
    using namespace Snapshot::ChatValues;
    ChatMessage sale = reply(f.fixture, "Recorded the sale.", ChatMode::autoMode, {{"record_transactions", saleArguments()}});
    for (const JournalEntry& entry : f.fixture.workspace.entries)
        if (entry.memo == "Workshop seats") sale.postedEntryIDs = std::vector<Uuid>{entry.id};
    return sale;
}

// A card's Undo by keys alone in the program's window: Shift+Tab from the question field comes
// to it, Return asks first, the keys confirm, and the posting is undone; the keys stay on the
// card, which says so, never on the window's first control.
TEST(ChatCardKeys, ACardsUndoIsDoneByKeys) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        const ChatMessage sale = postedSale(f);
        ASSERT_TRUE(sale.postedEntryIDs && sale.postedEntryIDs->size() == 1);
        const Uuid posted = sale.postedEntryIDs->front();
        AppStoreOptions options;
        options.preferences = &f.preferences;
        f.store = std::make_unique<AppStore>(f.fixture.workspace, std::nullopt, options);
        f.store->setToday(f.fixture.today);
        f.chat->setMessages({Snapshot::ChatValues::saleQuestion(), sale});
        ChatInShell shown(f, size);
        ChatPanel* panel = shown.panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->composer()->field()->hasFocus()) << focusPlace();
        QWidget* undo = nullptr;
        for (int press = 0; press < 12 && !undo; ++press) {
            test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && panel->isAncestorOf(focus)) << "Shift+Tab left the panel for " << focusPlace();
            if (heard() == QStringLiteral("Undo")) undo = focus;
        }
        ASSERT_NE(undo, nullptr) << "Shift+Tab from the question never comes to Undo";
        EXPECT_TRUE(test::isOnScreen(undo));
        test::pressKey(&shown.window, Qt::Key_Return);
        ASSERT_TRUE(f.store->confirmation()) << "Undo did not ask first";
        QWidget* confirm = nullptr;
        for (int press = 0; press < 4 && !confirm; ++press) {
            if (heard() == f.store->confirmation()->button) confirm = QApplication::focusWidget();
            else test::pressKey(&shown.window, Qt::Key_Tab);
        }
        ASSERT_NE(confirm, nullptr) << "the keys never come to the prompt's " << f.store->confirmation()->button.toStdString();
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_FALSE(f.store->confirmation());
        const bool stillPosted = std::any_of(f.store->workspace().entries.begin(), f.store->workspace().entries.end(),
                                             [&](const JournalEntry& entry) { return entry.id == posted && entry.status == EntryStatus::posted; });
        EXPECT_FALSE(stillPosted) << "the posting stands";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && panel->isAncestorOf(focus)) << "the keys fell to " << focusPlace();
        EXPECT_EQ(focus->objectName(), QStringLiteral("resultCard")) << focusPlace();
        EXPECT_TRUE(heard().startsWith(QStringLiteral("Undone"))) << heard().toStdString();
    }
}

// The chat opened by keys from a control of the page (Planner's "Add change"), its change
// approved and the chat closed by keys: the keys go back to that control, never to the window's
// start (Hide sidebar, the sidebar), also where the window is too narrow for the chat beside the
// page.
TEST(ChatCardKeys, ClosingTheChatGivesTheKeysBackToThePage) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        ChatInShell shown(f, size);
        f.store->setChatOpen(false);
        f.store->setScreen(Screen::planner);
        f.store->editState<PlannerState>([](PlannerState& state) { state.plannerTab = "Scenarios"; });
        test::letEventsRun();
        auto* add = shown.window.findChild<QWidget*>(QStringLiteral("plannerAddChange"));
        ASSERT_TRUE(add && add->isVisible());
        add->setFocus(Qt::TabFocusReason);
        test::letEventsRun();
        const QPointer<QWidget> before = QApplication::focusWidget();
        ASSERT_EQ(before.data(), add) << focusPlace();
        test::pressKey(&shown.window, Qt::Key_J, Qt::ControlModifier);
        ChatPanel* panel = shown.panel();
        ASSERT_TRUE(f.store->isChatOpen() && panel);
        ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget())) << "Ctrl+J left the keys on " << focusPlace();
        for (int press = 0; press < 16 && heard() != QStringLiteral("Approve"); ++press)
            test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(heard(), QStringLiteral("Approve"));
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_TRUE(f.voided());
        test::pressKey(&shown.window, Qt::Key_J, Qt::ControlModifier);
        EXPECT_FALSE(f.store->isChatOpen());
        EXPECT_EQ(QApplication::focusWidget(), before.data()) << "closing the chat left the keys on " << focusPlace();
    }
}

// A long thread, most of it far from sight and not made: a screen reader still finds every
// message in the list, by its words; Shift+Tab from the question field (past the suggestions
// above it) comes to each message in turn, back to the first question, bringing each into
// sight, the keys never leaving the list.
TEST(ChatMessageKeys, EveryMessageOfALongThreadIsHeardAndReached) {
    PendingChat f;
    std::vector<ChatMessage> thread;
    std::vector<QString> texts;
    const std::string filler = " The figures of the month, account by account, with what changed since the last one and why.";
    for (int turn = 1; turn <= 15; ++turn) {
        std::string asked = "Question " + std::to_string(turn) + ":";
        std::string answered = "Answer " + std::to_string(turn) + ":";
        for (int line = 0; line < 6; ++line) answered += filler;
        thread.push_back(ChatMessage::make(ChatMessage::Role::user, asked));
        thread.push_back(ChatMessage::make(ChatMessage::Role::assistant, answered));
        texts.push_back(QString::fromStdString(asked));
        texts.push_back(QString::fromStdString(answered));
    }
    f.chat->setMessages(thread);
    PanelInWindow shown(f, test::windowSizes[1]);
    auto* list = shown.panel->findChild<MessageList*>(QStringLiteral("messageList"));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(list->madeRows(), texts.size() + 2) << "every row is made: nothing to try";
    QAccessibleInterface* face = elementOf(list);
    std::vector<QString> items;
    for (int at = 1; at < face->childCount(); ++at) items.push_back(face->child(at)->text(QAccessible::Name));
    EXPECT_EQ(items, texts);

    shown.panel->composer()->field()->setFocus();
    std::vector<QString> reached;
    for (int press = 0; press < 80 && reached.size() < texts.size(); ++press) {
        test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        // The suggestions above the field come first.
        if (reached.empty() && focus && shown.panel->composer()->isAncestorOf(focus)) continue;
        ASSERT_TRUE(focus && list->isAncestorOf(focus)) << "Shift+Tab left the list for " << focusPlace();
        EXPECT_TRUE(inSight(focus, list)) << heard().toStdString();
        if (focus->objectName() == QStringLiteral("messageRow")) reached.push_back(heard());
    }
    std::vector<QString> backwards(texts.rbegin(), texts.rend());
    EXPECT_EQ(reached, backwards);
    // Up and Down go from message to message; Home to the first, End to the last.
    test::pressKey(&shown.window, Qt::Key_Down);
    EXPECT_EQ(heard(), texts[1]);
    test::pressKey(&shown.window, Qt::Key_End);
    EXPECT_EQ(heard(), texts.back());
    EXPECT_TRUE(inSight(QApplication::focusWidget(), list));
    test::pressKey(&shown.window, Qt::Key_Up);
    EXPECT_EQ(heard(), texts[texts.size() - 2]);
}

// Who answers the chat is one choice: the model chip says it opens a popup and when it is open;
// in its menu the models are heard as radio buttons, the one in force checked (here where no
// program is installed, each shown and none to be picked); Escape closes the menu and gives the
// keys back to the chip.
TEST(ChatModelMenuKeys, TheModelInForceIsSaidCheckedAmongTheOthers) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        PanelInWindow shown(f, size);
        shown.page->setFocus();
        QWidget* chip = shown.tabUntil([](const QWidget* w) { return named(w, "modelChip"); });
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(test::popupStateFault(chip, false), "");
        test::pressKey(&shown.window, Qt::Key_Space);
        ASSERT_FALSE(OverlayLayer::of(&shown.window)->popovers().empty()) << "Space opened no menu";
        EXPECT_EQ(test::popupStateFault(chip, true), "");
        std::vector<QWidget*> rows;
        QWidget* inForce = nullptr;
        for (QWidget* row : shown.window.findChildren<QWidget*>(QStringLiteral("modelRow"))) {
            if (!row->isVisible()) continue;
            rows.push_back(row);
            QAccessibleInterface* face = elementOf(row);
            EXPECT_EQ(face->role(), QAccessible::RadioButton) << face->text(QAccessible::Name).toStdString();
            if (face->state().checked) {
                EXPECT_EQ(inForce, nullptr) << "two models are said to be in force";
                inForce = row;
            }
        }
        ASSERT_GE(rows.size(), 2U);
        ASSERT_NE(inForce, nullptr) << "no model is said to be in force";
        test::pressKey(&shown.window, Qt::Key_Escape);
        EXPECT_TRUE(OverlayLayer::of(&shown.window)->popovers().empty());
        EXPECT_EQ(test::popupStateFault(chip, false), "");
        EXPECT_EQ(QApplication::focusWidget(), chip);
    }
}

// The chat's menus hold the keys while they are open, as the kit's other popovers do: in the
// model menu and in the effort menu Tab and Shift+Tab stay among the menu's own controls (the
// models, one stop, and the others there), never leaving it for the composer behind; Escape
// closes it and gives the keys back to its chip.
TEST(ChatModelMenuKeys, TabStaysInAnOpenMenuUntilEscape) {
    for (const test::WindowSize size : test::windowSizes)
        for (const char* chipName : {"modelChip", "effortChip"}) {
            SCOPED_TRACE(std::string(size.name) + " " + chipName);
            PendingChat f;
            PanelInWindow shown(f, size);
            shown.page->setFocus();
            QWidget* chip = shown.tabUntil([chipName](const QWidget* w) { return named(w, chipName); });
            ASSERT_NE(chip, nullptr);
            test::pressKey(&shown.window, Qt::Key_Space);
            const std::vector<PopoverSurface*> open = OverlayLayer::of(&shown.window)->popovers();
            ASSERT_EQ(open.size(), 1U) << "Space opened no menu";
            PopoverSurface* menu = open.front();
            ASSERT_TRUE(menu->isAncestorOf(QApplication::focusWidget())) << "the open menu does not hold the keys";
            for (const bool forward : {true, false})
                for (int press = 0; press < 6; ++press) {
                    test::pressKey(&shown.window, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                   forward ? Qt::NoModifier : Qt::ShiftModifier);
                    ASSERT_EQ(OverlayLayer::of(&shown.window)->popovers().size(), 1U)
                        << (forward ? "Tab" : "Shift+Tab") << " closed the menu";
                    QWidget* focus = QApplication::focusWidget();
                    ASSERT_TRUE(focus && menu->isAncestorOf(focus))
                        << (forward ? "Tab" : "Shift+Tab") << " left the menu for " << test::widgetPlace(focus);
                    EXPECT_TRUE(test::isOnScreen(focus));
                }
            test::pressKey(&shown.window, Qt::Key_Escape);
            EXPECT_TRUE(OverlayLayer::of(&shown.window)->popovers().empty());
            EXPECT_EQ(QApplication::focusWidget(), chip);
        }
}

// Saves the fixture's chat and one chat more of each of `questions`, for the books open.
void saveChats(PendingChat& f, const std::vector<std::string>& questions) {
    f.chat->use(f.store->workspace().id);
    f.chat->setMessages({f.question, f.reply});
    f.chat->newChat();
    for (const std::string& question : questions) {
        f.chat->setMessages({ChatMessage::make(ChatMessage::Role::user, question), f.reply});
        f.chat->newChat();
    }
}

// Opens the history of chats by keys: Tab from the page to its button, and Space.
void openHistory(PanelInWindow& shown) {
    shown.page->setFocus();
    ASSERT_TRUE(shown.tabUntil([](const QWidget* w) { return named(w, "historyButton"); }));
    test::pressKey(&shown.window, Qt::Key_Space);
}

// The history of chats by keys: Space on its button opens the list with the keys in its search;
// Down goes into the chats, heard by their titles, on down and back up to the search; Return on
// a chat opens it and the list closes.
TEST(ChatHistoryKeys, DownFromTheSearchGoesIntoTheChats) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        saveChats(f, {"List the unpaid invoices"});
        PanelInWindow shown(f, size);
        openHistory(shown);
        auto* search = shown.window.findChild<QWidget*>(QStringLiteral("historySearch"));
        ASSERT_NE(search, nullptr) << "the list did not open";
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field && search->isAncestorOf(field)) << "the list opened with the keys on " << test::widgetPlace(field);
        std::vector<QString> titles;
        for (int press = 0; press < 2; ++press) {
            test::pressKey(&shown.window, Qt::Key_Down);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && named(focus, "threadOpen")) << "Down went to " << test::widgetPlace(focus);
            EXPECT_TRUE(test::isOnScreen(focus));
            titles.push_back(heard());
        }
        EXPECT_EQ(titles.size(), 2U);
        EXPECT_NE(titles.front(), titles.back()) << "Down did not go on to the next chat";
        test::pressKey(&shown.window, Qt::Key_Up);
        EXPECT_EQ(heard(), titles.front());
        test::pressKey(&shown.window, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), field) << "Up from the first chat did not go back to the search";
        test::pressKey(&shown.window, Qt::Key_Down);
        test::pressKey(&shown.window, Qt::Key_Return);
        EXPECT_TRUE(OverlayLayer::of(&shown.window)->popovers().empty()) << "opening a chat left the list open";
        EXPECT_FALSE(f.chat->messages().empty()) << "Return opened no chat";
    }
}

// A chat is deleted from the history by keys and through the tree: Tab from a chat's row comes
// to its "Delete chat" button, which the tree lists beside the row (called by the chat it
// deletes, the row saying its time and count as its description); Space deletes that chat, the
// list stays open and the keys go on to the delete button of the chat that took its place. The
// button's action deletes as Space does.
TEST(ChatHistoryKeys, AChatIsDeletedByKeysAndByItsElementsAction) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        saveChats(f, {"List the unpaid invoices", "What did we spend on travel"});
        ASSERT_EQ(f.chat->threads().size(), 3U);
        PanelInWindow shown(f, size);
        openHistory(shown);
        test::pressKey(&shown.window, Qt::Key_Down);
        QWidget* row = QApplication::focusWidget();
        ASSERT_TRUE(row && named(row, "threadOpen")) << "Down went to " << focusPlace();
        const QString title = heard();
        QAccessibleInterface* rowFace = elementOf(row);
        EXPECT_TRUE(rowFace->text(QAccessible::Description).contains(QStringLiteral(" · ")))
            << "the row does not say its time and count: " << rowFace->text(QAccessible::Description).toStdString();
        // The tree lists the delete button of every chat, by the chat it deletes.
        auto* list = shown.window.findChild<QWidget*>(QStringLiteral("historyList"));
        ASSERT_NE(list, nullptr);
        const QString deletes = kelvo::tr("Delete chat") + QStringLiteral(" · ");
        EXPECT_EQ(test::elementsWhere(list, [&](const QString& name) { return name.startsWith(deletes); }), 3);
        test::pressKey(&shown.window, Qt::Key_Tab);
        QWidget* remove = QApplication::focusWidget();
        ASSERT_TRUE(remove && named(remove, "deleteThread")) << "Tab from the row went to " << focusPlace();
        EXPECT_TRUE(test::isOnScreen(remove));
        EXPECT_EQ(heard().toStdString(), (deletes + title).toStdString());
        EXPECT_EQ(elementOf(remove)->role(), QAccessible::Button);
        test::pressKey(&shown.window, Qt::Key_Space);
        ASSERT_EQ(f.chat->threads().size(), 2U) << "Space did not delete the chat";
        for (const ChatThread& thread : f.chat->threads()) EXPECT_NE(QString::fromStdString(thread.title), title);
        EXPECT_FALSE(OverlayLayer::of(&shown.window)->popovers().empty()) << "deleting closed the list";
        QWidget* next = QApplication::focusWidget();
        ASSERT_TRUE(next && named(next, "deleteThread")) << "the keys went to " << focusPlace();
        EXPECT_NE(heard().toStdString(), (deletes + title).toStdString());
        EXPECT_TRUE(test::isOnScreen(next));
        // The element's action deletes too, as a screen reader presses it.
        QAccessibleActionInterface* actions = elementOf(next)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
        test::letEventsRun();
        EXPECT_EQ(f.chat->threads().size(), 1U) << "the button's action did not delete the chat";
    }
}

// Earlier chats lists the chat open in the panel from its first question on, whatever its reply
// comes to (here a refusal: the books have no file), as the open one, and keeps it there when
// another chat is deleted by keys: listed always, never only after a delete saved it.
TEST(ChatHistoryKeys, TheOpenChatIsListedFromItsFirstQuestionBeforeAndAfterADelete) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        saveChats(f, {"List the unpaid invoices"});
        ASSERT_EQ(f.chat->threads().size(), 2U);
        PanelInWindow shown(f, size);
        const QString asked = QStringLiteral("What did we spend on software?");
        QPlainTextEdit* field = shown.panel->composer()->field();
        field->setFocus();
        test::typeText(&shown.window, asked);
        test::pressKey(&shown.window, Qt::Key_Return);
        ASSERT_FALSE(f.chat->messages().empty()) << "Return asked nothing";
        const auto listed = [&](const QString& title) {
            auto* list = shown.window.findChild<QWidget*>(QStringLiteral("historyList"));
            return list ? test::elementsNamed(list, title) : -1;
        };
        openHistory(shown);
        EXPECT_EQ(listed(asked), 1) << "the open chat is not listed";
        EXPECT_EQ(listed(QStringLiteral("List the unpaid invoices")), 1);
        const QString deletes = kelvo::tr("Delete chat") + QStringLiteral(" · ");
        QWidget* remove = shown.tabUntil([&](QWidget* focus) {
            return named(focus, "deleteThread") && focus->accessibleName() == deletes + QStringLiteral("List the unpaid invoices");
        });
        ASSERT_TRUE(remove) << "Tab did not reach the other chat's Delete";
        test::pressKey(&shown.window, Qt::Key_Space);
        EXPECT_EQ(listed(QStringLiteral("List the unpaid invoices")), 0) << "Space did not delete the chat";
        EXPECT_EQ(listed(asked), 1) << "the open chat is listed only once another is deleted, or twice";
    }
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// The chat open in the panel is told as the open one in Earlier chats, as it is drawn: its row
// heard as the selected one and saying it is open, the other chats neither. A chat opened by
// keys (Down, Return), the list opened again and gone down by keys, each row looked at.
TEST(ChatHistoryKeys, TheOpenChatIsHeardAsTheSelectedOneAndSaysItIsOpen) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        saveChats(f, {"List the unpaid invoices", "What did we spend on travel"});
        PanelInWindow shown(f, size);
        openHistory(shown);
        test::pressKey(&shown.window, Qt::Key_Down);
        test::pressKey(&shown.window, Qt::Key_Down);
        const QString opened = heard();
        test::pressKey(&shown.window, Qt::Key_Return);
        ASSERT_TRUE(OverlayLayer::of(&shown.window)->popovers().empty()) << "Return opened no chat";
        openHistory(shown);
        const QString open = kelvo::tr("Open in the panel");
        int rows = 0;
        int openRows = 0;
        for (int press = 0; press < 6; ++press) {
            test::pressKey(&shown.window, Qt::Key_Down);
            QWidget* row = QApplication::focusWidget();
            ASSERT_TRUE(row);
            if (!named(row, "threadOpen")) break;
            QAccessibleInterface* face = elementOf(row);
            const bool isOpen = face->text(QAccessible::Name) == opened;
            SCOPED_TRACE(face->text(QAccessible::Name).toStdString());
            EXPECT_EQ(face->state().selected, isOpen);
            EXPECT_EQ(face->text(QAccessible::Description).contains(open), isOpen)
                << face->text(QAccessible::Description).toStdString();
            EXPECT_TRUE(face->text(QAccessible::Description).contains(QStringLiteral(" · ")))
                << "the row no longer says its time and count";
            ++rows;
            openRows += isOpen ? 1 : 0;
            if (rows == static_cast<int>(f.chat->threads().size())) break;
        }
        EXPECT_EQ(rows, static_cast<int>(f.chat->threads().size())) << "Down did not go through every chat";
        EXPECT_EQ(openRows, 1) << "the chat opened, " << opened.toStdString() << ", is not listed once";
    }
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// What the chat did without moving the keys is said by the control they stay on, as its
// description: Return on an earlier chat opens it and the keys go back to Earlier chats, which
// says the chat's title; a question nothing can answer, asked by Return in Message, is answered at
// once by why (the agent program is not installed here) and Message, where the keys stay, says
// the answer, not the question. By keys at both sizes.
TEST(ChatOutcomeKeys, WhatTheChatDidIsSaidWhereTheKeysStay) {
    const QString notInstalled =
        QStringLiteral("Claude Code isn’t installed. Install it and sign in, or connect another AI app from AI agents.");
    const struct {
        const char* name;
        std::function<void(PendingChat&, PanelInWindow&)> keys;
        const char* keysOn;
        std::function<QString(const PendingChat&)> told;
    } cases[] = {
        {"an earlier chat opened",
         [](PendingChat&, PanelInWindow& shown) {
             openHistory(shown);
             test::pressKey(&shown.window, Qt::Key_Down);
             test::pressKey(&shown.window, Qt::Key_Down);
             test::pressKey(&shown.window, Qt::Key_Return);
         },
         "historyButton",
         [](const PendingChat& f) {
             EXPECT_EQ(f.chat->messages().size(), 2U) << "Return opened no earlier chat";
             return f.chat->messages().empty() ? QString() : QString::fromStdString(f.chat->messages().front().text);
         }},
        {"a question nothing answers",
         [](PendingChat&, PanelInWindow& shown) {
             shown.page->setFocus();
             ASSERT_TRUE(shown.tabUntil([](const QWidget* w) { return named(w, "questionField"); }));
             test::typeText(&shown.window, QStringLiteral("What is my cash?"));
             test::pressKey(&shown.window, Qt::Key_Return);
         },
         "questionField",
         [notInstalled](const PendingChat& f) {
             EXPECT_EQ(f.chat->messages().size(), 2U) << "Return asked nothing";
             return notInstalled;
         }},
    };
    for (const test::WindowSize size : test::windowSizes)
        for (const auto& [name, keys, keysOn, told] : cases) {
            SCOPED_TRACE(std::string(name) + " at the " + size.name + " size");
            PendingChat f;
            f.keepInFile();
            saveChats(f, {"List the unpaid invoices"});
            PanelInWindow shown(f, size);
            keys(f, shown);
            if (HasFatalFailure()) return;
            const QString words = told(f);
            ASSERT_FALSE(words.isEmpty());
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && named(focus, keysOn)) << "the keys went to " << focusPlace();
            const auto said = [] {
                QAccessibleInterface* face = test::focusedElement();
                return face ? face->text(QAccessible::Description) : QString();
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return said().startsWith(words); }, 2000))
                << "the keys' control says \"" << said().toStdString() << "\", not \"" << words.toStdString() << "\"";
        }
}

} // namespace
} // namespace kelvo
