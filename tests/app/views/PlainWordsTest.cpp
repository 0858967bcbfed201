// What the accessibility tree tells is plain words in every language, where the drawing needs
// marks the most: the editor sheets, a statement's import, the question before an undo and the
// chat, in a language drawn left to right and in one drawn right to left. No isolate or direction
// mark around a name, an account or a figure, and no space that only sets the width of a drawn
// gap (the en spaces around a middle dot, the thin space before a field's prompt), reaches a
// screen reader or a braille display.

#include <QApplication>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/ChangeSet.h"
#include "support/AccessibleTree.h"
#include "support/DemoWindow.h"
#include "support/EditorSheetCases.h"
#include "support/ScopedLanguage.h"
#include "support/StatementImport.h"
#include "support/UserInput.h"

namespace kelvo::plain_words_test {
namespace {

using namespace test;

// What the tree of the window and of every window over it tells with marks, each finding
// prefixed by where it was met.
struct Marks {
    std::set<std::string> found;
    void look(DemoWindow& w, const std::string& where) {
        for (const std::string& line : directionMarkedElements(w.window.get())) found.insert(where + ": " + line);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.window.get() && top->isVisible())
                for (const std::string& line : directionMarkedElements(top)) found.insert(where + ": " + line);
    }
};

void lookAtSheets(DemoWindow& w, Marks& marks) {
    for (const auto& [name, sheet] : editorSheets(w.store->workspace(), w.store->today())) {
        w.store->setSheet(sheet);
        letEventsRun();
        marks.look(w, "sheet " + name);
        w.escape();
    }
}

// A statement's import on its columns step (its Dates select among the columns' choices) and on
// its review step.
void lookAtImport(DemoWindow& w, Marks& marks) {
    ViewContext context;
    for (const bool review : {false, true}) {
        ASSERT_TRUE(openStatementImport(w, context, review)) << "the books have no bank account";
        marks.look(w, review ? "import review" : "import columns");
        w.layer().dismissPopovers();
        while (QWidget* open = w.layer().sheet()) w.layer().closeSheet(open);
        letEventsRun();
    }
}

// The question before a change of the history is undone, which names the change.
void lookAtUndoQuestion(DemoWindow& w, Marks& marks) {
    const auto& history = w.store->workspace().history;
    ASSERT_FALSE(history.empty()) << "the books have no history";
    w.store->confirmUndo(history.back().id, false);
    letEventsRun();
    ASSERT_TRUE(w.store->confirmation()) << "no question was asked";
    marks.look(w, "undo question");
    w.escape();
    ASSERT_FALSE(w.store->confirmation()) << "Escape left the question";
}

// The chat's welcome, then a conversation whose reply is the chat's own problem (the agent's
// program not installed).
void lookAtChat(DemoWindow& w, Marks& marks) {
    w.store->setChatOpen(true);
    letEventsRun();
    auto* panel = w.window->findChild<ChatPanel*>();
    ASSERT_TRUE(panel) << "the chat panel is not shown";
    marks.look(w, "chat welcome");
    using Role = ChatMessage::Role;
    const QString problem = kelvo::tr(
        "%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.", QStringLiteral("Claude Code"));
    panel->environment().chat.setMessages({ChatMessage::make(Role::user, "What did we spend on software?"),
                                           ChatMessage::make(Role::error, problem.toStdString())});
    letEventsRun();
    marks.look(w, "chat problem");
    panel->environment().chat.setMessages({});
    w.store->setChatOpen(false);
    letEventsRun();
}

TEST(PlainWordsTest, TheTreeTellsNoMarkThatOnlySteersTheDrawing) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        SCOPED_TRACE(std::string(enumName(language)));
        const ScopedLanguage inLanguage(language);
        DemoWindow w(QSize(1440, 900));
        Marks marks;
        lookAtSheets(w, marks);
        lookAtImport(w, marks);
        lookAtUndoQuestion(w, marks);
        lookAtChat(w, marks);
        EXPECT_EQ(marks.found, std::set<std::string>{});
    }
}

} // namespace
} // namespace kelvo::plain_words_test
