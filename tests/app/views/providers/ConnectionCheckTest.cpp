#include <chrono>
#include <memory>
#include <set>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/providers/ProviderSheetView.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/provider/CurlTransport.h"
#include "support/AccessibleTree.h"
#include "support/BidiMarks.h"
#include "support/FakeHttpServer.h"
#include "support/FocusNews.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TreeWatch.h"

namespace kelvo {
namespace {

using Reply = test::FakeHttpServer::Reply;
using Case = AIConnectionCheck::Outcome::Case;

constexpr const char* modelList = R"({"data":[{"id":"gw-large"},{"id":"gw-small"}]})";
constexpr const char* toolCall =
    R"({"choices":[{"message":{"role":"assistant","content":null,"tool_calls":[{"id":"c1","type":"function","function":{"name":"ping","arguments":"{}"}}]},"finish_reason":"tool_calls"}],"usage":{"prompt_tokens":12,"completion_tokens":4}})";

// The real libcurl transport with every exchange's time limit set by the test (cut to one second
// unless told), so a server that never answers times out within the test.
class QuickTransport : public HttpTransport {
public:
    explicit QuickTransport(double seconds = 1) : seconds_(seconds) {}

    HttpResult exchange(const HttpRequest& request, const CancelToken& cancel) override {
        HttpRequest quick = request;
        quick.timeout = seconds_;
        return curl_.exchange(quick, cancel);
    }

private:
    double seconds_;
    CurlTransport curl_;
};

// A provider sheet over a real top-level window of `size`, opened on `kind` at `step`, over a
// store of its own and a loopback server.
struct SheetFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    MemoryKeyring keyring;
    AIProviderStore providers{preferences, folder.path(), keyring};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    test::FakeHttpServer server;
    bool closed = false;
    QPointer<ProviderSheetView> sheet;
    std::unique_ptr<test::SheetInWindow> shown;

    explicit SheetFixture(std::optional<AIProviderKind> kind = AIProviderKind::custom, int step = 2,
                          QSize size = test::windowSizes[0].size) {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(Workspace{}, std::nullopt, std::move(options));
        providers.setTransport(std::make_shared<QuickTransport>());
        sheet = new ProviderSheetView(*store, context, providers, kind, std::nullopt, step, [this] { closed = true; });
        shown = std::make_unique<test::SheetInWindow>(sheet, size);
    }
    // The window goes first, and its overlay layer with the sheet it holds.
    ~SheetFixture() {
        shown.reset();
        QThreadPool::globalInstance()->waitForDone(10000);
    }

    [[nodiscard]] QLineEdit* editor(const std::string& name) const {
        auto* field = sheet->findChild<TextField*>(QString::fromStdString(name));
        return field ? field->editor() : nullptr;
    }
    // Types `text` into the field named `name` key by key; it shows what was typed and keeps
    // the focus.
    void type(const std::string& name, const std::string& text) {
        QLineEdit* line = editor(name);
        ASSERT_NE(line, nullptr) << name;
        test::typeKeyByKey(line, QString::fromStdString(text));
        EXPECT_EQ(line->text().toStdString(), text) << name;
        EXPECT_EQ(QApplication::focusWidget(), line) << name;
        EXPECT_EQ(line->cursorPosition(), line->text().size()) << name;
    }
    void click(QWidget* control) {
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
        test::letEventsRun();
    }
    [[nodiscard]] QWidget* named(const std::string& name) const {
        return sheet->findChild<QWidget*>(QString::fromStdString(name));
    }
    [[nodiscard]] QString status() const { return sheet->findChild<SheetFooter*>()->props().status; }
    bool waitForResult() {
        const bool came =
            QTest::qWaitFor([&] { return sheet->state().result.has_value() && !sheet->state().checking; }, 20000);
        // The sheet's controls follow its state a turn of the event loop later.
        test::letEventsRun();
        return came;
    }

    // Types the connection to the loopback server, key by key.
    void typeConnection(const std::string& key) {
        type("providerName", "Gateway");
        type("providerBaseURL", server.address() + "/v1");
        type("providerKey", key);
    }
    // Types the connection and gives the keys to Check connection, as Tab does.
    QWidget* typeConnectionAndFocusCheck(const std::string& key) {
        typeConnection(key);
        QWidget* check = named("checkConnection");
        if (check) check->setFocus(Qt::TabFocusReason);
        return check;
    }
    // Types the connection and checks it with the button, waiting for the result.
    const AIConnectionCheck& check(const std::string& key) {
        typeConnection(key);
        click(named("checkConnection"));
        EXPECT_TRUE(waitForResult());
        return *sheet->state().result;
    }
};

TEST(ConnectionCheckTest, ACheckThatWorksFillsTheModels) {
    SheetFixture f;
    f.server.script({200, modelList});
    f.server.script({200, toolCall});
    f.server.script({200, toolCall});
    const AIConnectionCheck& result = f.check("sk-loopback-test");
    EXPECT_EQ(result.outcome.verdict, Case::ok);
    EXPECT_TRUE(result.listed);
    ASSERT_EQ(f.sheet->state().models.size(), 2u);
    EXPECT_EQ(f.sheet->state().models[0].tools, true);
    EXPECT_EQ(f.sheet->state().chosen.size(), 2u);
    const auto received = f.server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].requestLine, "GET /v1/models HTTP/1.1");
    bool bearer = false;
    for (const std::string& header : received[1].headers) bearer = bearer || header == "Authorization: Bearer sk-loopback-test";
    EXPECT_TRUE(bearer);
    // Nothing was stored by the check.
    EXPECT_TRUE(f.providers.providers().empty());
    EXPECT_EQ(f.keyring.size(), 0u);
}

TEST(ConnectionCheckTest, ACheckWithoutAKeySendsNoneAndSaysSo) {
    SheetFixture f;
    f.server.script({200, modelList});
    f.server.script({200, toolCall});
    f.server.script({200, toolCall});
    const AIConnectionCheck& result = f.check("");
    EXPECT_EQ(result.outcome.verdict, Case::ok);
    EXPECT_FALSE(result.keySent);
    for (const auto& request : f.server.received())
        for (const std::string& header : request.headers) EXPECT_FALSE(header.starts_with("Authorization")) << header;
    // The card on screen speaks of the connection, not of a key.
    CheckResultView* card = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (card = f.sheet->findChild<CheckResultView*>(QStringLiteral("checkResult"))); }, 30000));
    ASSERT_NE(card, nullptr);
    QStringList shown;
    for (const QLabel* label : card->findChildren<QLabel*>()) shown << label->text();
    for (const QWidget* part : card->findChildren<QWidget*>()) shown << part->accessibleName();
    EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("Key works"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.join(u'|').contains(QStringLiteral("Connected · tools work · 2 models found")))
        << shown.join(u'|').toStdString();
}

TEST(ConnectionCheckTest, AWrongKeyIsRefused) {
    SheetFixture f;
    f.server.script({401, R"({"error":{"message":"invalid x-api-key sk-wrong-key"}})"});
    const AIConnectionCheck& result = f.check("sk-wrong-key");
    EXPECT_EQ(result.outcome.verdict, Case::refused);
    EXPECT_FALSE(result.listed);
    // The result card shows, with its fixes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.sheet->findChild<CheckResultView*>(QStringLiteral("checkResult")) != nullptr; }, 30000));
    // The key the provider quoted back is never shown.
    EXPECT_EQ(f.sheet->state().result->outcome.text.find("sk-wrong-key"), std::string::npos);
}

// Check connection pressed by keys against a loopback server that never answers, at both
// window sizes: the card names the time the check waited for the model list (its own 30
// seconds, which the test's transport cuts short), not another; the keys stay on the button,
// which says the outcome, told to a screen reader as it comes; Tab goes on to "Try again",
// which says it too.
TEST(ConnectionCheckTest, AServerThatNeverAnswersTimesOutAndSaysSo) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        SheetFixture f(AIProviderKind::custom, 2, size.size);
        // A minute against the one-second limit, so a busy machine's late timeout still comes first.
        for (int i = 0; i < 4; ++i) f.server.script({200, modelList, std::chrono::minutes(1)});
        QWidget* check = f.typeConnectionAndFocusCheck("sk-slow");
        ASSERT_NE(check, nullptr);
        test::letEventsRun();
        test::TreeWatch heard;
        (void)heard.reread(&f.shown->window);
        const auto said = [](QWidget* control, QAccessible::Text text) {
            return QAccessible::queryAccessibleInterface(control)->text(text).toStdString();
        };
        EXPECT_EQ(said(check, QAccessible::Description), "");
        test::pressKey(&f.shown->window, Qt::Key_Space);
        ASSERT_TRUE(f.sheet->state().checking) << "Space did not start the check";
        ASSERT_TRUE(f.waitForResult());
        const AIConnectionCheck& result = *f.sheet->state().result;
        EXPECT_EQ(result.outcome.verdict, Case::timeout);
        EXPECT_EQ(result.outcome.seconds, 30);

        auto* card = f.sheet->findChild<CheckResultView*>(QStringLiteral("checkResult"));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(test::isOnScreen(card));
        QStringList shown;
        for (const QLabel* label : card->findChildren<QLabel*>()) shown << label->text();
        const std::string drawn = shown.join(u'|').toStdString();
        EXPECT_NE(drawn.find("No answer after 30 seconds"), std::string::npos) << drawn;
        EXPECT_EQ(drawn.find("60"), std::string::npos) << drawn;

        EXPECT_EQ(QApplication::focusWidget(), check) << "the check moved the keys";
        const std::string outcome = said(check, QAccessible::Description);
        EXPECT_NE(outcome.find("No answer after 30 seconds"), std::string::npos) << outcome;
        EXPECT_NE(outcome.find("The service is slow or down."), std::string::npos) << outcome;
        EXPECT_EQ(heard.reread(&f.shown->window), std::set<std::string>{});

        test::pressKey(&f.shown->window, Qt::Key_Tab);
        QWidget* retry = QApplication::focusWidget();
        ASSERT_TRUE(retry && retry->objectName() == QLatin1String("checkFix"))
            << "Tab went to " << (retry ? retry->objectName().toStdString() : "nothing");
        EXPECT_EQ(said(retry, QAccessible::Name), kelvo::tr("Try again").toStdString());
        EXPECT_EQ(said(retry, QAccessible::Description), outcome);
        for (const std::string& unnamed : test::unnamedElements(card)) ADD_FAILURE() << unnamed;
    }
}

// Check connection pressed by keys says, while the check runs, that it runs: its name is the
// "Checking…" it draws beside the spinner, told to a screen reader as it changes, and back to
// "Check connection" once the result shows, told again.
TEST(ConnectionCheckTest, WhileACheckRunsItsButtonSaysSoAndTellsIt) {
    SheetFixture f;
    test::TreeWatch heard;
    f.server.script({401, R"({"error":{"message":"no"}})", std::chrono::milliseconds(600)});
    f.type("providerName", "Gateway");
    f.type("providerBaseURL", f.server.address() + "/v1");
    QWidget* check = f.named("checkConnection");
    ASSERT_NE(check, nullptr);
    check->setFocus(Qt::TabFocusReason);
    test::letEventsRun();
    (void)heard.reread(&f.shown->window);
    const auto said = [&] { return QAccessible::queryAccessibleInterface(check)->text(QAccessible::Name).toStdString(); };
    EXPECT_EQ(said(), kelvo::tr("Check connection").toStdString());
    test::pressKey(&f.shown->window, Qt::Key_Space);
    ASSERT_TRUE(f.sheet->state().checking) << "Space did not start the check";
    EXPECT_EQ(said(), kelvo::tr("Checking…").toStdString());
    EXPECT_EQ(heard.reread(&f.shown->window), std::set<std::string>{});
    ASSERT_TRUE(f.waitForResult());
    EXPECT_EQ(said(), kelvo::tr("Check connection").toStdString());
    EXPECT_EQ(heard.reread(&f.shown->window), std::set<std::string>{});
}

TEST(ConnectionCheckTest, ClosingTheSheetCancelsARunningCheck) {
    SheetFixture f;
    // Uncancelled, the check would wait ten minutes for the server's answer or its own limit, so
    // the deadline below, many times what the cancel takes on a slow machine, tells them apart.
    f.providers.setTransport(std::make_shared<QuickTransport>(600));
    for (int i = 0; i < 4; ++i) f.server.script({200, modelList, std::chrono::minutes(10)});
    f.type("providerName", "Gateway");
    f.type("providerBaseURL", f.server.address() + "/v1");
    f.click(f.named("checkConnection"));
    EXPECT_TRUE(f.sheet->state().checking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.server.received().empty(); }, 60000)) << "the check is in flight";
    OverlayLayer::of(&f.shown->window)->closeSheet(f.sheet);
    test::letEventsRun();
    EXPECT_TRUE(f.sheet.isNull());
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000)) << "the worker ends at once when cancelled";
    EXPECT_TRUE(f.providers.providers().empty());
}

// A kind chosen before the grid shows (a local model set up from its row) is in sight when the
// sheet opens, whole, at both window sizes and in the languages whose taller lines make the
// grid scroll.
TEST(ProviderSheetViewTest, AKindChosenBeforeTheGridShowsIsInSight) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language);
        for (const test::WindowSize& size : test::windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " · " + size.name);
            SheetFixture f(AIProviderKind::local, 1, size.size);
            test::letEventsRun();
            auto* card = qobject_cast<QWidget*>(f.named("providerKind-local"));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->visibleRegion().boundingRect(), card->rect());
            EXPECT_EQ(QApplication::focusWidget(), card) << "the sheet does not open on the chosen kind";
            // The kinds are one choice: each heard as a radio button, the chosen one checked; one
            // Tab passes them all.
            for (QWidget* kind : f.sheet->findChildren<QWidget*>()) {
                if (!kind->objectName().startsWith(QLatin1String("providerKind-"))) continue;
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(kind);
                EXPECT_EQ(face->role(), QAccessible::RadioButton) << kind->objectName().toStdString();
                EXPECT_EQ(face->state().checked, kind == card) << kind->objectName().toStdString();
            }
            test::pressKey(&f.shown->window, Qt::Key_Tab);
            EXPECT_FALSE(QApplication::focusWidget()->objectName().startsWith(QLatin1String("providerKind-")))
                << "Tab went on to another kind";
        }
    }
}

// A local model server set up by keys, in English and in Japanese at both sizes: Continue shows
// its connection and the sheet checks it by itself (nothing answers at its address here); while
// it checks and once the failure shows, the keys stay on the name the step opened on, in sight however the
// form scrolled to show the failure, and what is typed next replaces the name in sight.
TEST(ProviderSheetViewTest, ALocalServerCheckedByItselfLeavesTheKeysOnTheNameInSight) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ja}) {
        const test::ScopedLanguage inLanguage(language);
        for (const test::WindowSize& size : test::windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " · " + size.name);
            SheetFixture f(AIProviderKind::local, 1, size.size);
            test::letEventsRun();
            test::pressKey(&f.shown->window, Qt::Key_Return, Qt::ControlModifier);
            ASSERT_EQ(f.sheet->state().step, 2) << "Continue did not show the connection";
            QLineEdit* name = f.editor("providerName");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), name)
                << "the connection step opens on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName().toStdString()
                                                : "nothing");
            if (f.sheet->state().checking) EXPECT_TRUE(test::isOnScreen(name)) << "while it checks";
            ASSERT_TRUE(f.waitForResult()) << "the sheet did not check the server by itself";
            ASSERT_NE(f.sheet->state().result->outcome.verdict, Case::ok) << "a server answered";
            EXPECT_EQ(QApplication::focusWidget(), name) << "the check moved the keys";
            EXPECT_TRUE(test::isOnScreen(name)) << "once the failure shows";
            name->selectAll();
            test::typeKeyByKey(name, QStringLiteral("Home server"));
            EXPECT_EQ(name->text(), QStringLiteral("Home server"));
            EXPECT_TRUE(test::isOnScreen(name)) << "while the name is typed";
        }
    }
}

// A local model server's models step, reached by keys at both window sizes: it opens on a
// control it shows, and every control in it is named (the model's tick by its model, the name
// of a model to add); a local server's models have no prices to type.
TEST(ProviderSheetViewTest, ALocalServersModelsStepOpensOnANamedControlItShows) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        SheetFixture f(AIProviderKind::local, 2, size.size);
        f.server.script({200, modelList});
        f.server.script({200, toolCall});
        f.server.script({200, toolCall});
        QLineEdit* address = f.editor("providerBaseURL");
        ASSERT_NE(address, nullptr);
        address->setFocus();
        address->selectAll();
        test::typeKeyByKey(address, QString::fromStdString(f.server.address() + "/v1"));
        test::pressKey(&f.shown->window, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_TRUE(f.waitForResult());
        ASSERT_EQ(f.sheet->state().step, 3);
        ASSERT_EQ(f.sheet->state().models.size(), 2u);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(f.sheet->isAncestorOf(focus));
        EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focus);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty())
            << "the models step opens on an unnamed "
            << (focus->parentWidget() ? focus->parentWidget()->objectName().toStdString() : std::string());
        for (const std::string& unnamed : test::unnamedElements(&f.shown->window)) ADD_FAILURE() << unnamed;
        auto* tick = f.sheet->findChild<Toggle*>(QStringLiteral("model-gw-large"));
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(tick)->text(QAccessible::Name).contains(QStringLiteral("gw-large")));
    }
}

// The advanced part's row is reached by Tab and said as its title with its note after it, in
// English and in Japanese at both sizes, never as its two texts joined with the dot between
// them; Space opens or closes it and leaves the keys on the row.
TEST(ProviderSheetViewTest, TheAdvancedRowIsSaidAsItsTitleAndItsNote) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ja}) {
        const test::ScopedLanguage inLanguage(language);
        for (const test::WindowSize& size : test::windowSizes) {
            SCOPED_TRACE(std::string(enumName(language)) + " · " + size.name);
            SheetFixture f(AIProviderKind::custom, 2, size.size);
            QWidget* row = f.named("advancedToggle");
            ASSERT_NE(row, nullptr);
            for (int press = 0; press < 12 && QApplication::focusWidget() != row; ++press)
                test::pressKey(&f.shown->window, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), row) << "Tab never came to the advanced row";
            const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row);
            EXPECT_EQ(face->text(QAccessible::Name).toStdString(), kelvo::tr("Advanced").toStdString());
            EXPECT_EQ(face->text(QAccessible::Description).toStdString(),
                      kelvo::tr("only if the docs say so").toStdString());
            EXPECT_FALSE(face->text(QAccessible::Name).contains(QStringLiteral("·")));
            const bool shownBefore = f.sheet->state().showAdvanced;
            test::pressKey(&f.shown->window, Qt::Key_Space);
            EXPECT_NE(f.sheet->state().showAdvanced, shownBefore) << "Space did not open or close it";
            EXPECT_EQ(QApplication::focusWidget(), row);
        }
    }
}

// In Arabic the hint under the base URL names the paths as they are typed, each slash in front
// of its name, read in the order the eye meets the line.
TEST(ProviderSheetViewTest, InArabicThePathsAddedToTheAddressReadAsTyped) {
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const auto& [kind, chat] : {std::pair{AIProviderKind::anthropic, "/messages"},
                                     std::pair{AIProviderKind::openai, "/chat/completions"}}) {
        SCOPED_TRACE(chat);
        SheetFixture f(kind, 2);
        test::letEventsRun();
        const TextLabel* hint = nullptr;
        for (const TextLabel* label : f.sheet->findChildren<TextLabel*>())
            if (label->isVisible() && label->text().contains(QStringLiteral("models"))) hint = label;
        ASSERT_NE(hint, nullptr);
        const QString shown = test::rightToLeftVisual(hint->text());
        EXPECT_TRUE(shown.contains(QString::fromUtf8(chat))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("/models"))) << shown.toStdString();
    }
}

// The whole sheet as a user goes through it, in both window sizes: a kind clicked in the grid,
// the connection and an extra header typed key by key (each field keeps what was typed and the
// focus, and no step is made again under the user), a check against the loopback server, a
// price and the limit typed and a model unticked in the models step; Save stores what was
// shown, read back by a store opened afresh on the same preferences.
TEST(ProviderSheetViewTest, EveryStepShowsAndSavesWhatWasTypedAndClicked) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        SheetFixture f(std::nullopt, 1, size.size);
        f.server.script({200, modelList});
        f.server.script({200, toolCall});
        f.server.script({200, toolCall});

        // The kind grid: Continue waits for a kind.
        StyledButton* next = f.shown->button("sheetContinue");
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->isEnabled());
        EXPECT_EQ(f.status(), QStringLiteral("Pick a provider to continue."));
        f.click(f.named("providerKind-custom"));
        EXPECT_TRUE(next->isEnabled());
        EXPECT_TRUE(test::isOnScreen(next));
        f.click(next);

        // The connection, typed key by key; its controls are the same ones throughout.
        ASSERT_EQ(f.sheet->state().step, 2);
        QWidget* nameField = f.editor("providerName");
        EXPECT_TRUE(test::isOnScreen(nameField));
        EXPECT_FALSE(f.shown->button("sheetBack")->isHidden());
        f.type("providerName", "Gateway");
        EXPECT_EQ(f.status(), QStringLiteral("Add the base URL to continue."));
        EXPECT_FALSE(next->isEnabled());
        f.type("providerBaseURL", f.server.address() + "/v1");
        EXPECT_TRUE(f.status().isEmpty());
        f.click(f.named("addHeader"));
        EXPECT_EQ(QApplication::focusWidget(), f.editor("headerName-0")) << "the new header's name has the keys";
        f.type("headerName-0", "X-Team");
        f.type("headerValue-0", "books");
        // A header's fields and its remove button are said with the header's number.
        EXPECT_EQ(f.editor("headerName-0")->accessibleName(), QStringLiteral("Name · 1"));
        EXPECT_EQ(f.editor("headerValue-0")->accessibleName(), QStringLiteral("Value · 1"));
        EXPECT_EQ(f.named("headerRemove-0")->accessibleName(), QStringLiteral("Remove · 1"));
        EXPECT_EQ(f.editor("providerName"), nameField);
        EXPECT_EQ(f.editor("providerName")->text(), QStringLiteral("Gateway"));
        EXPECT_TRUE(next->isEnabled());
        f.click(next);

        // The models step: the check ran on going on, and found both models.
        EXPECT_TRUE(f.waitForResult());
        ASSERT_EQ(f.sheet->state().models.size(), 2u);
        StyledButton* saveButton = f.shown->button("sheetSave");
        ASSERT_NE(saveButton, nullptr);
        EXPECT_TRUE(next->isHidden());
        EXPECT_FALSE(saveButton->isHidden());
        EXPECT_EQ(f.status(), QStringLiteral("2 of 2 chosen"));
        for (const std::string& unnamed : test::unnamedElements(&f.shown->window)) ADD_FAILURE() << unnamed;
        f.type("price-gw-large|in", "2.5");
        f.type("price-gw-large|out", "10");
        f.type("monthlyLimit", "15");
        auto* small = f.sheet->findChild<Toggle*>(QStringLiteral("model-gw-small"));
        ASSERT_NE(small, nullptr);
        f.click(small);
        EXPECT_FALSE(small->isChecked());
        EXPECT_EQ(f.status(), QStringLiteral("1 of 2 chosen"));
        EXPECT_EQ(f.editor("price-gw-large|in")->text(), QStringLiteral("2.5"));
        EXPECT_TRUE(saveButton->isEnabled());
        f.click(saveButton);
        EXPECT_TRUE(f.closed);

        AIProviderStore again{f.preferences, f.folder.path(), f.keyring};
        ASSERT_EQ(again.providers().size(), 1u);
        const AIProvider& saved = again.providers().front();
        EXPECT_EQ(saved.name, "Gateway");
        EXPECT_EQ(saved.baseURL, f.server.address() + "/v1");
        EXPECT_EQ(saved.headers(), (std::vector<AIHeader>{{"X-Team", "books"}}));
        ASSERT_EQ(saved.models.size(), 1u);
        EXPECT_EQ(saved.models[0].id, "gw-large");
        EXPECT_EQ(saved.models[0].input, 2.5);
        EXPECT_EQ(saved.models[0].output, 10);
        EXPECT_EQ(saved.monthlyLimit, 15);
    }
}

// Check connection pressed by keys, with a good answer and with a refusal, each a moment late:
// while the check runs and once the result shows, the keys are on Check connection, a screen
// reader told of no other control, never passed on to Back or Remove; a Return pressed while it
// works does nothing, never goes back or asks to remove the provider; a Tab moves them on.
TEST(ConnectionCheckTest, CheckConnectionPressedByKeysKeepsTheKeys) {
    for (const bool works : {true, false}) {
        SCOPED_TRACE(works ? "a good answer" : "a refusal");
        SheetFixture f;
        const std::chrono::milliseconds late(400);
        if (works) {
            f.server.script({200, modelList, late});
            f.server.script({200, toolCall});
            f.server.script({200, toolCall});
        } else {
            f.server.script({401, R"({"error":{"message":"invalid key"}})", late});
        }
        QWidget* check = f.typeConnectionAndFocusCheck("sk-loopback-test");
        ASSERT_NE(check, nullptr);
        const auto keysAt = [] {
            QWidget* focus = QApplication::focusWidget();
            return focus ? focus->metaObject()->className() + std::string(" '") + focus->objectName().toStdString() +
                               "' \"" + focus->accessibleName().toStdString() + "\""
                         : std::string("nowhere");
        };
        test::FocusNews news;
        test::pressKey(&f.shown->window, Qt::Key_Space);
        ASSERT_TRUE(f.sheet->state().checking) << "the check did not start";
        EXPECT_EQ(QApplication::focusWidget(), check) << "while it checks the keys went to " << keysAt();
        test::pressKey(&f.shown->window, Qt::Key_Return);
        EXPECT_EQ(f.sheet->state().step, 2) << "a Return while it checks went back";
        EXPECT_FALSE(f.store->confirmation()) << "a Return while it checks asked something";
        EXPECT_EQ(QApplication::focusWidget(), check) << "while it checks the keys went to " << keysAt();
        ASSERT_TRUE(f.waitForResult());
        EXPECT_EQ(f.sheet->state().step, 2);
        EXPECT_EQ(QApplication::focusWidget(), check) << "the keys went to " << keysAt();
        EXPECT_EQ(news.detour(), "");
        for (const QString& heard : news.heard())
            EXPECT_TRUE(heard.startsWith(QStringLiteral("Check"))) << "a screen reader was told of \"" << heard.toStdString() << "\"";
        if (works) continue;
        // Tab moves the keys on from the button while it works, and they stay where Tab took them.
        f.server.script({401, R"({"error":{"message":"invalid key"}})", late});
        test::pressKey(&f.shown->window, Qt::Key_Space);
        ASSERT_TRUE(f.sheet->state().checking) << "the second check did not start";
        test::pressKey(&f.shown->window, Qt::Key_Tab);
        QWidget* tabbed = QApplication::focusWidget();
        EXPECT_TRUE(tabbed && tabbed != check && f.sheet->isAncestorOf(tabbed)) << "Tab took the keys to " << keysAt();
        ASSERT_TRUE(f.waitForResult());
        EXPECT_EQ(QApplication::focusWidget(), tabbed) << "the keys went to " << keysAt();
    }
}

} // namespace
} // namespace kelvo
