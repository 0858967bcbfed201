// What the program opens by itself (a program's request to connect, an agent's request to make
// books, an alert of the disk watch) as a user working by keys alone meets it, in a real window
// at the default and the least size, in a language drawn left to right and one drawn right to
// left, what a screen reader hears read after each key: it never takes the keys from what the
// user is typing in, so no key meant for that answers it; it waits, announced, until they open
// it from its toast (F6) or the attention centre; and when it has the keys, its safe answer has
// them, so a Return refuses.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/attention/AttentionFeed.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/shell/ToastView.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/mcp/AgentWorkspaces.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/ScopedLanguage.h"
#include "support/SizesAndDirections.h"
#include "support/UserInput.h"

namespace kelvo::unasked_asks_test {
namespace {

using namespace test;

using Setting = SizeAndLanguage;
constexpr const auto& settings = sizesAndDirections;

// One kind of what the program opens by itself: how it comes, the sheet it opens in, its safe
// answer as a screen reader hears it, and whether anything but that answer came of it.
struct Ask {
    const char* name;
    std::function<void(DemoWindow&)> come;
    const char* sheet;
    std::function<QString()> safe;
    // Empty while it was neither answered nor refused; what went wrong when it was let in.
    std::function<std::string(DemoWindow&)> letIn;
    // Whether it still waits for an answer.
    std::function<bool(DemoWindow&)> waits;
};

const AgentConnection stranger{"Stray Agent", "stray-agent", "/usr/bin/stray-agent", std::nullopt, false, 0};

std::vector<AgentConnection> decided(DemoWindow& w) {
    return AgentConnections(w.preferences(), AgentFolders::standard().data, {}).decided();
}

AgentWorkspaceRequest booksAsked() {
    AgentWorkspaceRequest request;
    request.id = Uuid::random();
    request.agent = "Stray Agent";
    request.name = "Stray Books";
    request.currency = "EUR";
    request.chartTemplate = "services";
    request.tax = "none";
    request.language = "en";
    return request;
}

const std::vector<Ask>& asks() {
    static const std::vector<Ask> all{
        {"a connection request", [](DemoWindow& w) { w.store->setConnectionRequest(stranger); }, "connectionSheet",
         [] { return kelvo::tr("Don’t allow"); },
         [](DemoWindow& w) {
             for (const AgentConnection& answer : decided(w))
                 if (answer.allowed) return std::string("the program was allowed to connect");
             return std::string();
         },
         [](DemoWindow& w) { return w.store->connectionRequest().has_value() && decided(w).empty(); }},
        {"a request to make books", [](DemoWindow& w) { w.store->setAgentRequest(booksAsked()); }, "agentRequestSheet",
         [] { return kelvo::tr("Don’t allow"); },
         [](DemoWindow& w) {
             return w.store->recentPaths().empty() ? std::string() : std::string("the agent's books were made");
         },
         [](DemoWindow& w) { return w.store->agentRequest().has_value(); }},
        {"an alert of the disk watch",
         [](DemoWindow& w) {
             w.store->setAlert(AlertMessage{Uuid::random(), kelvo::tr("Changed in two places"),
                                            QStringLiteral("An agent changed Acme while you were editing."), true});
         },
         "storeAlert", [] { return kelvo::tr("OK"); }, [](DemoWindow&) { return std::string(); },
         [](DemoWindow& w) { return w.store->alert().has_value(); }},
    };
    return all;
}

// Something the user is typing in, as they left it: what they typed there so far, and how to
// get it on screen by keys from the page.
struct Typing {
    const char* name;
    std::function<bool(DemoWindow&)> start;
    // What the user types there before the ask comes, and the letter after.
    const char* typed;
    const char* more;
};

QLineEdit* typedIn() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

const std::vector<Typing>& typings() {
    static const std::vector<Typing> all{
        {"the command palette",
         [](DemoWindow& w) {
             pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
             return w.store->isCommandMenuOpen() && typedIn() && typedIn()->objectName() == QLatin1String("paletteSearch");
         },
         "reven", "u"},
        {"a list's search",
         [](DemoWindow& w) {
             w.store->setScreen(Screen::contacts);
             letEventsRun();
             pressKey(w.window.get(), Qt::Key_F, Qt::ControlModifier);
             return typedIn() && typedIn()->objectName() == QLatin1String("searchText");
         },
         "acm", "e"},
        {"a new transaction's amount",
         [](DemoWindow& w) {
             pressKey(w.window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
             return w.layer().sheet() && typedIn();
         },
         "12", "3"},
    };
    return all;
}

// The control with the keys, as a failure names it.
std::string keysAt() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? widgetPlace(focus) + " \"" + heardAtTheKeys().toStdString() + "\"" : std::string("nowhere");
}

// Whether the attention centre lists an item titled `title`.
bool listed(DemoWindow& w, const QString& title) {
    for (const AttentionItem& item : AttentionFeed::of(*w.store).items())
        if (item.title == title) return true;
    return false;
}

// The title of the ask that waits, as its toast and the attention centre show it.
QString heldTitle(DemoWindow& w) {
    const std::vector<HeldAsk>& held = w.store->heldAsks();
    return held.empty() || !held.front().title ? QString() : held.front().title();
}

// `text` as a screen reader is told it: without the marks that steer its direction.
QString told(QString text) {
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    return text.remove(marks);
}

// Typed into, whatever the user was typing in keeps the keys and what they typed as the ask
// comes: no sheet opens over it, a screen reader still hears the field, and the next letter and
// Return go where they were meant (the palette runs what it found). The ask waits, said by a
// toast whose Review F6 reaches and listed in the attention centre; opened from the toast it has
// its safe answer under the keys, and Return refuses it.
TEST(UnaskedAsksTest, AnAskThatComesWhileTheUserTypesWaitsAndOpensOnItsSafeAnswer) {
    for (const Setting& setting : settings) {
        const ScopedLanguage language(setting.language);
        for (const Ask& ask : asks())
            for (const Typing& typing : typings()) {
                SCOPED_TRACE(std::string(setting.name) + ", " + ask.name + " while typing in " + typing.name);
                DemoWindow w(setting.size);
                ASSERT_TRUE(typing.start(w)) << "the keys are on " << keysAt();
                typeText(w.window.get(), QString::fromLatin1(typing.typed));
                QLineEdit* field = typedIn();
                ASSERT_TRUE(field);
                const QString heard = heardAtTheKeys();
                const std::size_t sheets = w.layer().sheets().size();

                ask.come(w);
                letEventsRun();
                EXPECT_EQ(w.layer().sheets().size(), sheets) << "the ask opened over what the user typed in";
                EXPECT_EQ(QApplication::focusWidget(), field) << "the ask took the keys to " << keysAt();
                EXPECT_EQ(heardAtTheKeys().toStdString(), heard.toStdString());
                const QString before = field->text();
                typeText(w.window.get(), QString::fromLatin1(typing.more));
                EXPECT_EQ(field->text().toStdString(), (before + QString::fromLatin1(typing.more)).toStdString()) << "the next letter went elsewhere";
                ASSERT_TRUE(w.store->holdsAsk(w.store->heldAsks().front().kind));
                const QString title = heldTitle(w);
                EXPECT_FALSE(title.isEmpty());
                EXPECT_TRUE(listed(w, title)) << "the attention centre does not list " << title.toStdString();
                const auto* toastText = shownNamed<QWidget>(w, "toastText");
                ASSERT_TRUE(toastText) << "nothing said the ask came";
                EXPECT_TRUE(w.store->toast() && w.store->toast()->text == title);

                // The Return meant for what was typed in goes there, and answers nothing.
                pressKey(w.window.get(), Qt::Key_Return);
                EXPECT_EQ(ask.letIn(w), "");
                EXPECT_TRUE(ask.waits(w)) << "the Return meant for " << typing.name << " answered the ask";
                w.escape();
                ASSERT_TRUE(ask.waits(w)) << "Escape out of " << typing.name << " answered the ask";

                // A toast of what the Return did takes the ask's place for its while; closed by
                // F6, Tab to its close and Return, it gives the place back.
                for (int closed = 0; closed < 3 && w.store->toast() && w.store->toast()->text != title; ++closed) {
                    pressKey(w.window.get(), Qt::Key_F6);
                    if (shownNamed<QWidget>(w, "toastAction")) pressKey(w.window.get(), Qt::Key_Tab);
                    pressKey(w.window.get(), Qt::Key_Return);
                }
                // F6 to the toast's Review, Return: the ask opens on its safe answer.
                ASSERT_TRUE(w.store->toast() && w.store->toast()->text == title) << "the toast that said the ask went";
                ASSERT_TRUE(shownNamed<QWidget>(w, "toastAction"));
                // The toast that came back in the place of the one closed keeps the keys, on
                // its close button: Shift+Tab to its Review; else F6 takes them there.
                if (QApplication::focusWidget() == shownNamed<QWidget>(w, "toastClose"))
                    pressKey(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    pressKey(w.window.get(), Qt::Key_F6);
                ASSERT_EQ(QApplication::focusWidget(), shownNamed<QWidget>(w, "toastAction")) << keysAt();
                EXPECT_EQ(heardAtTheKeys().toStdString(), kelvo::tr("Review").toStdString());
                pressKey(w.window.get(), Qt::Key_Return);
                ASSERT_TRUE(w.layer().sheet()) << "Review opened nothing";
                EXPECT_EQ(w.layer().sheet()->objectName().toStdString(), ask.sheet);
                EXPECT_TRUE(w.layer().sheet()->isAncestorOf(QApplication::focusWidget())) << keysAt();
                EXPECT_EQ(heardAtTheKeys().toStdString(), ask.safe().toStdString()) << "the ask opened with the keys on " << keysAt();
                EXPECT_FALSE(w.store->holdsAsk(UnaskedAsk::connection) || w.store->holdsAsk(UnaskedAsk::agentRequest) ||
                             w.store->holdsAsk(UnaskedAsk::alert));
                EXPECT_FALSE(listed(w, title)) << "the attention centre still lists the ask it opened";
                pressKey(w.window.get(), Qt::Key_Return);
                EXPECT_FALSE(w.layer().sheet()) << "Return on the safe answer left the ask open";
                EXPECT_FALSE(ask.waits(w));
                EXPECT_EQ(ask.letIn(w), "");
            }
    }
}

// Opened from the attention centre: the bell reached by Tab, Space opens its list, Down to the
// ask's row and Return: the ask opens on its safe answer.
TEST(UnaskedAsksTest, AHeldAskOpensFromTheAttentionCentre) {
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        DemoWindow w(setting.size);
        ASSERT_TRUE(typings().front().start(w));
        asks().front().come(w);
        letEventsRun();
        const QString title = told(heldTitle(w));
        ASSERT_FALSE(title.isEmpty());
        pressKey(w.window.get(), Qt::Key_Escape);
        ASSERT_FALSE(w.store->isCommandMenuOpen());
        ASSERT_TRUE(tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("attentionBell"); }))
            << "Tab never reached the bell";
        pressKey(w.window.get(), Qt::Key_Space);
        ASSERT_EQ(w.layer().popovers().size(), 1U) << "the bell opened no list";
        for (int press = 0; press < 30 && !heardAtTheKeys().startsWith(title); ++press) pressKey(w.window.get(), Qt::Key_Down);
        ASSERT_TRUE(heardAtTheKeys().startsWith(title)) << "the list has no row for the ask; the keys are on " << keysAt();
        pressKey(w.window.get(), Qt::Key_Return);
        ASSERT_TRUE(w.layer().sheet()) << "the row opened nothing";
        EXPECT_EQ(w.layer().sheet()->objectName(), QStringLiteral("connectionSheet"));
        EXPECT_EQ(heardAtTheKeys().toStdString(), kelvo::tr("Don’t allow").toStdString()) << keysAt();
        pressKey(w.window.get(), Qt::Key_Return);
        EXPECT_FALSE(w.store->connectionRequest());
        EXPECT_EQ(asks().front().letIn(w), "");
    }
}

// Come while the keys are on a list the user moves along, the ask opens at once, with its safe
// answer under the keys: the Return and Space meant for the list refuse it, and the keys go
// back to the list's row.
TEST(UnaskedAsksTest, AnAskThatComesWhileNothingIsTypedOpensOnItsSafeAnswer) {
    for (const Setting& setting : settings) {
        const ScopedLanguage language(setting.language);
        for (const Ask& ask : asks())
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                SCOPED_TRACE(std::string(setting.name) + ", " + ask.name + (key == Qt::Key_Return ? ", Return" : ", Space"));
                DemoWindow w(setting.size);
                w.store->setScreen(Screen::transactions);
                letEventsRun();
                QWidget* rows =
                    tabInPageTo(w, [](QWidget* focus) { return focus->objectName() == QLatin1String("transactionRows"); });
                ASSERT_TRUE(rows) << "Tab never reached the transactions";
                pressKey(w.window.get(), Qt::Key_Down);
                ask.come(w);
                letEventsRun();
                ASSERT_TRUE(w.layer().sheet()) << "the ask did not open";
                EXPECT_EQ(w.layer().sheet()->objectName().toStdString(), ask.sheet);
                EXPECT_TRUE(w.store->heldAsks().empty());
                EXPECT_EQ(heardAtTheKeys().toStdString(), ask.safe().toStdString()) << "the ask opened with the keys on " << keysAt();
                pressKey(w.window.get(), key);
                EXPECT_FALSE(w.layer().sheet()) << "the key left the ask open";
                EXPECT_FALSE(ask.waits(w));
                EXPECT_EQ(ask.letIn(w), "");
                EXPECT_EQ(QApplication::focusWidget(), rows) << "the keys went to " << keysAt();
            }
    }
}

} // namespace
} // namespace kelvo::unasked_asks_test
