#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/shell/AgentRequestSheets.h"
#include "app/views/shell/model/AgentRequestRows.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"
#include "support/KeyReach.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

AgentWorkspaceRequest request(std::string name, std::string chart, std::string tax, std::string rate) {
    AgentWorkspaceRequest r;
    r.id = Uuid::random();
    r.agent = "Claude";
    r.name = std::move(name);
    r.currency = "EUR";
    r.chartTemplate = std::move(chart);
    r.tax = std::move(tax);
    r.taxRate = std::move(rate);
    r.language = "en";
    return r;
}

QString valueOf(const std::vector<RequestDetail>& rows, const char* label) {
    for (const RequestDetail& row : rows) {
        if (row.label == QString::fromUtf8(label)) return row.value;
    }
    return QStringLiteral("<missing>");
}

const auto nothingTaken = [](const std::filesystem::path&) { return false; };

TEST(AgentRequestRowsTest, ChartAndTaxesAreNamedAsTheSheetsNameThem) {
    struct Case {
        const char* chart;
        const char* tax;
        const char* rate;
        const char* chartShown;
        const char* taxShown;
    };
    const Case cases[] = {
        {"minimal", "vat", "20", "Start small", "VAT · GST · 20%"},
        {"products", "salesTax", "8.25", "Products", "Sales tax · 8.25%"},
        {"unknown", "none", "20", "Services", "None"},
        {"services", "other", "20", "Services", "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const auto rows = workspaceRequestRows(request("Acme", c.chart, c.tax, c.rate), "/home/ana/Documents", nothingTaken, "/home/ana");
        EXPECT_EQ(valueOf(rows, "Starter chart").toStdString(), c.chartShown);
        EXPECT_EQ(valueOf(rows, "Taxes").toStdString(), c.taxShown);
    }
}

TEST(AgentRequestRowsTest, SavedAsShowsTheFileCreationWouldWrite) {
    // The name is made safe and numbered past files already there, as creating it does.
    const std::set<std::filesystem::path> existing{"/home/ana/Documents/Kelvo/Acme-Co.kelvo",
                                                   "/home/ana/Documents/Kelvo/Acme-Co 2.kelvo"};
    const auto taken = [&existing](const std::filesystem::path& p) { return existing.contains(p); };
    const auto rows = workspaceRequestRows(request("Acme/Co", "services", "none", ""), "/home/ana/Documents", taken, "/home/ana");
    EXPECT_EQ(valueOf(rows, "Saved as").toStdString(), "~/Documents/Kelvo/Acme-Co 3.kelvo");
    EXPECT_EQ(valueOf(rows, "Name").toStdString(), "Acme/Co");
    EXPECT_TRUE(rows.back().mono);
    EXPECT_TRUE(rows.back().last);
}

TEST(AgentRequestRowsTest, AnotherProgramWithTheSameNameIsWarnedOf) {
    AgentConnection asking{"Claude", "claude", "/usr/bin/claude", std::nullopt, false, 0};
    AgentConnection same = asking;
    AgentConnection other{"Claude", "node", "/usr/bin/node", std::nullopt, true, 0};
    AgentConnection otherName{"Cursor", "node", "/usr/bin/node", std::nullopt, true, 0};
    EXPECT_FALSE(connectionNameTaken(asking, {same}));
    EXPECT_TRUE(connectionNameTaken(asking, {otherName, other}));
    EXPECT_FALSE(connectionNameTaken(asking, {otherName}));
    // A program of the same file name elsewhere is another program too.
    AgentConnection elsewhere = asking;
    elsewhere.path = "/tmp/wrapper/claude";
    EXPECT_TRUE(connectionNameTaken(asking, {elsewhere}));
    EXPECT_EQ(connectionWarning(asking, {otherName, other}), ConnectionWarning::nameTaken);
    EXPECT_TRUE(connectionIntro(ConnectionWarning::nameTaken)
                    .startsWith(QStringLiteral("Another program already uses this name.")));
}

// The sheet says the truth of what the answer does: a script allowed before that changed asks
// with that warning, and a program Kelvo cannot recognise is offered one connection, without
// a program path to trust.
TEST(AgentRequestRowsTest, TheSheetSaysWhenTheProgramChangedOrCannotBeRecognised) {
    AgentConnection asking{"Helper", "agent.py", "/home/ana/agent.py", std::nullopt, true, 0, "new", "/usr/bin/python3.11"};
    AgentConnection allowed = asking;
    allowed.digest = "old";
    AgentConnection refused = allowed;
    refused.allowed = false;
    struct Case {
        const char* what;
        std::vector<AgentConnection> decided;
        ConnectionWarning warning;
    };
    const std::vector<Case> cases = {
        {"first time", {}, ConnectionWarning::none},
        {"allowed with other code", {allowed}, ConnectionWarning::changed},
        {"refused before", {refused}, ConnectionWarning::none},
        {"allowed as it is", {asking}, ConnectionWarning::none},
        {"allowed before digests were kept", {AgentConnection{"Helper", "agent.py", "/home/ana/agent.py", std::nullopt, true, 0}},
         ConnectionWarning::none},
    };
    for (const Case& c : cases) EXPECT_EQ(connectionWarning(asking, c.decided), c.warning) << c.what;
    auto rows = connectionRows(asking, true, "/home/ana");
    EXPECT_EQ(valueOf(rows, "Program").toStdString(), "~/agent.py");
    EXPECT_EQ(valueOf(rows, "Run by").toStdString(), "/usr/bin/python3.11");
    EXPECT_STREQ(connectionAcceptKey(asking), "Allow");

    const AgentConnection unknown{"Helper", "unknown", "unknown", std::nullopt, true, 0, {}, {}, "boot/42/7"};
    EXPECT_EQ(connectionWarning(unknown, {allowed}), ConnectionWarning::notRecognised);
    EXPECT_TRUE(connectionIntro(ConnectionWarning::notRecognised).contains(QStringLiteral("can’t remember your answer")));
    EXPECT_TRUE(connectionNote(unknown).startsWith(QStringLiteral("Your answer holds for this connection only.")));
    EXPECT_STREQ(connectionAcceptKey(unknown), "Allow this connection");
    rows = connectionRows(unknown, true, "/home/ana");
    EXPECT_EQ(valueOf(rows, "Program").toStdString(), "Can’t be recognised");
    EXPECT_EQ(valueOf(rows, "Run by"), QStringLiteral("<missing>"));
}

TEST(AgentRequestRowsTest, ConnectionRowsNameTheProgramAndWhatItCanDo) {
    AgentConnection asking{"Claude", "claude", "/home/ana/.local/bin/claude", std::nullopt, false, 0};
    auto rows = connectionRows(asking, true, "/home/ana");
    EXPECT_EQ(valueOf(rows, "Program").toStdString(), "~/.local/bin/claude");
    EXPECT_EQ(valueOf(rows, "Signed by").toStdString(), "Not signed");
    EXPECT_EQ(valueOf(rows, "Can do").toStdString(),
              "What Settings → AI agents allows, in every workspace in your list");
    asking.signer = "Anthropic";
    rows = connectionRows(asking, false, "/home/ana");
    EXPECT_EQ(valueOf(rows, "Signed by").toStdString(), "Anthropic (claude)");
    EXPECT_EQ(valueOf(rows, "Can do").toStdString(), "What Settings → AI agents allows, in the workspace open in Kelvo");
}

// A store over small books with preferences of its own, where the sheets record their answers.
struct RequestStore {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    test::WorkspaceBooks books;
    AppStore store{books.books, std::nullopt, [this] {
                       AppStoreOptions options;
                       options.preferences = &preferences;
                       return options;
                   }()};
};

// A program asking to connect from a long path, with a long name: the details the sheet shows
// are more than the least window holds.
AgentConnection longConnection() {
    AgentConnection connection;
    connection.name = "Automation helper with a rather long name that it gave itself";
    connection.program = "helper";
    connection.path = "/opt/External automation tools/Automation Helper Development Preview/bin/helper";
    return connection;
}

// Each request sheet sits inside the layer's margins at both window sizes, its details scroll
// when the window is low, and its footer, the kit's, stays in view with every button named by
// the words it shows.
TEST(AgentRequestSheetsTest, EachRequestSheetFitsTheWindowWithItsFooterInView) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        RequestStore f;
        AppStore& store = f.store;
        for (QWidget* sheet :
             {static_cast<QWidget*>(new AgentConnectionSheet(store, longConnection())),
              static_cast<QWidget*>(new AgentWorkspaceRequestSheet(
                  store, request("A side project with a name long enough to wrap", "services", "vat", "20")))}) {
            SCOPED_TRACE(sheet->objectName().toStdString());
            test::SheetInWindow shown(sheet, size.size);
            const QRect placed = sheet->geometry();
            EXPECT_EQ(placed.top(), OverlayLayer::sheetMargin) << "it hangs from the top margin";
            EXPECT_LE(placed.bottom() + 1, size.size.height() - OverlayLayer::sheetMargin);
            for (const char* name : {"requestSettings", "dontAllow", "allow"}) {
                StyledButton* button = shown.button(name);
                ASSERT_TRUE(button) << name;
                EXPECT_TRUE(test::isOnScreen(button)) << name;
                EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
            }
            EXPECT_EQ(shown.button("allow")->accessibleName(), sheet->objectName() == QStringLiteral("connectionSheet")
                                                                   ? QStringLiteral("Allow")
                                                                   : QStringLiteral("Create workspace"));
            OverlayLayer::of(&shown.window)->closeSheet(sheet);
            test::letEventsRun();
        }
    }
}


// The program of a native agent (no interpreter, so four rows) as it lies on this computer.
AgentConnection nativeConnection(std::string path) {
    AgentConnection connection;
    connection.name = "Claude Code";
    connection.program = "claude";
    connection.path = std::move(path);
    return connection;
}

// The words the program's value paints, its lines joined, without the marks that keep a path
// reading left to right.
QString paintedValue(QWidget* value) {
    QString joined;
    for (const QString& run : test::textsPaintedBy(value)) joined += run;
    static const QRegularExpression marks(QStringLiteral("[\\x{2066}-\\x{2069}]"));
    return joined.remove(marks);
}

// The connection sheet of a native program shows every part of it at both window sizes: the
// details and the note under them whole inside the sheet, nothing scrolled away; the program's
// path breaks onto a second line before it is cut, and one too long for two lines is cut in its
// middle, keeping its start and its end.
TEST(AgentRequestSheetsTest, ANativeProgramsSheetShowsItsNoteAndItsPathOnTwoLines) {
    const std::string twoLines = "/home/ana/.local/share/claude/versions/2.1.12/bin/claude-code-native-x86_64-linux";
    const std::string tooLong = "/home/ana/.local/share/claude/versions/2.1.12/a/folder/that/goes/on/and/on/for/longer/"
                                "than/two/lines/of/the/sheet/bin/claude-code-native-x86_64-linux";
    for (const test::WindowSize& size : test::windowSizes) {
        for (const std::string& path : {twoLines, tooLong}) {
            SCOPED_TRACE(std::string(size.name) + " " + path);
            RequestStore f;
            AppStore& store = f.store;
            auto* sheet = new AgentConnectionSheet(store, nativeConnection(path));
            test::SheetInWindow shown(sheet, size.size);
            auto* note = shown.find<QWidget>("connectionNote");
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(test::isOnScreen(note));
            for (auto* scroller : sheet->findChildren<QScrollArea*>())
                EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0) << "part of the details is scrolled away";
            QWidget* program = nullptr;
            for (auto* value : sheet->findChildren<QWidget*>(QStringLiteral("detailValue")))
                if (value->toolTip() == QString::fromStdString(path)) program = value;
            ASSERT_NE(program, nullptr);
            EXPECT_TRUE(test::isOnScreen(program));
            const int line = QFontMetrics(program->font()).height();
            EXPECT_GT(program->height(), line + line / 2) << "the path stays on one line";
            EXPECT_LT(program->height(), 3 * line) << "the path takes more than two lines";
            const QString painted = paintedValue(program);
            const QString whole = program->accessibleName();
            if (path == twoLines) {
                EXPECT_EQ(painted, whole) << "a path that fits two lines is cut";
            } else {
                EXPECT_TRUE(painted.contains(QChar(0x2026))) << painted.toStdString();
                EXPECT_TRUE(painted.startsWith(whole.left(12))) << painted.toStdString();
                EXPECT_TRUE(painted.endsWith(whole.right(12))) << painted.toStdString();
            }
            OverlayLayer::of(&shown.window)->closeSheet(sheet);
            test::letEventsRun();
        }
    }
}

// A request comes by itself, so its sheet opens with the keys on "Don't allow": the Return a
// user meant for something else refuses the program, once, and closes the sheet; Return on
// "Allow", reached by Tab, allows it. In the least window too.
TEST(AgentRequestSheetsTest, TheConnectionSheetOpensOnDontAllowAndOnlyAllowAllows) {
    for (const test::WindowSize& size : test::windowSizes)
        for (const bool tabbed : {false, true}) {
            SCOPED_TRACE(std::string(size.name) + (tabbed ? ", Tab to Allow" : ", Return at once"));
            RequestStore f;
            AppStore& store = f.store;
            const AgentConnection asking = nativeConnection("/usr/bin/claude");
            store.setConnectionRequest(asking);
            auto* sheet = new AgentConnectionSheet(store, asking);
            const QPointer<QWidget> guard(sheet);
            QObject::connect(&store, &AppStore::connectionRequestChanged, sheet, [&store, sheet] {
                if (!store.connectionRequest()) OverlayLayer::of(sheet)->closeSheet(sheet);
            });
            test::SheetInWindow shown(sheet, size.size);
            EXPECT_EQ(QApplication::focusWidget(), shown.button("dontAllow")) << test::firstFocusIn(sheet);
            if (tabbed) {
                for (int press = 0; press < 6 && QApplication::focusWidget() != shown.button("allow"); ++press)
                    test::pressKey(&shown.window, Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), shown.button("allow"));
            }
            test::pressKey(&shown.window, Qt::Key_Return);
            test::letEventsRun();
            EXPECT_FALSE(store.connectionRequest());
            EXPECT_TRUE(guard.isNull() || OverlayLayer::of(&shown.window)->sheet() != guard) << "Return left the sheet open";
            const std::vector<AgentConnection> decided =
                AgentConnections(f.preferences, AgentFolders::standard().data, {}).decided();
            ASSERT_EQ(decided.size(), 1U);
            EXPECT_EQ(decided.front().path, "/usr/bin/claude");
            EXPECT_EQ(decided.front().allowed, tabbed);
        }
}

// The workspace request sheet opens on "Don't allow" as well, never on the sheet itself, where
// Return did nothing, nor on "Create workspace".
TEST(AgentRequestSheetsTest, TheWorkspaceRequestSheetOpensOnItsRefusal) {
    RequestStore f;
    AppStore& store = f.store;
    auto* sheet = new AgentWorkspaceRequestSheet(store, request("Acme", "services", "none", ""));
    test::SheetInWindow shown(sheet, test::windowSizes[0].size);
    EXPECT_EQ(QApplication::focusWidget(), shown.button("dontAllow")) << test::firstFocusIn(sheet);
}

} // namespace
} // namespace kelvo
