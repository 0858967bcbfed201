// Every e-mail the window writes goes to the desktop's mail program through one road: the
// reminder of an invoice, a contact's address, Contact support and Email support, each pressed
// in the window of the demo books at the default and the least size. With a mail program the
// link reaches it; without one the window says so in a sentence with the address and the text,
// and its buttons copy them. The goals' "Send N reminders" sends every reminder of the
// breached guardrail, and without a mail program gives them all in one notice.

#include <QAbstractButton>
#include <QAccessible>
#include <QScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/screens/ScreenList.h"
#include "app/store/AppStoreCore.h"
#include "app/store/MailProgram.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/contacts/ContactList.h"
#include "app/views/contacts/ContactsView.h"
#include "app/views/documents/model/DocumentActions.h"
#include "app/views/goals/GoalRowList.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/goals/model/GoalEditorForm.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/AlertCard.h"
#include "app/views/shell/CommandPalette.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Contact.h"
#include "core/samples/SampleData.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"

namespace kelvo::mail_links_test {
namespace {

using namespace test;

// The desktop's mail program while it lives: it takes every "mailto:" link the window hands on.
class MailProgramHere : public QObject {
    Q_OBJECT
public:
    MailProgramHere() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "take"); }
    ~MailProgramHere() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    std::vector<QUrl> taken;
public Q_SLOTS:
    void take(const QUrl& url) { taken.push_back(url); }
};

// Opens what the palette finds for `typed` in its row whose title starts with it.
void openByPalette(DemoWindow& w, const QString& typed) {
    pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(w.store->isCommandMenuOpen()) << "Ctrl+K opened no palette";
    typeText(w.window.get(), typed);
    auto* palette = w.window->findChild<CommandPalette*>();
    ASSERT_TRUE(palette);
    for (int press = 0; press < 8 && !palette->rows()[static_cast<std::size_t>(palette->selection())].title.startsWith(typed);
         ++press)
        pressKey(w.window.get(), Qt::Key_Down);
    ASSERT_TRUE(palette->rows()[static_cast<std::size_t>(palette->selection())].title.startsWith(typed));
    pressKey(w.window.get(), Qt::Key_Return);
}

// An open invoice of the demo books that offers its reminder (no payment plan, a contact with
// an address), and the reminder it writes.
std::pair<const BusinessDocument*, MailMessage> remindable(const DemoWindow& w) {
    const Workspace& books = w.store->workspace();
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.isQuote() || document.hasPlan() ||
            document.status != DocumentStatus::issued || isPaid(document, taxCodesOf(books)))
            continue;
        if (const auto message = DocumentActions::reminderMessage(books, document, w.store->today()))
            return {&document, *message};
    }
    return {nullptr, {}};
}

// The first contact of the demo books with an e-mail address.
const Contact* withAddress(const DemoWindow& w) {
    for (const Contact& contact : w.store->workspace().contacts)
        if (contact.email && !contact.email->empty() && !contact.isArchived) return &contact;
    return nullptr;
}

// The button of the shown prompt titled `title`.
QAbstractButton* promptButton(DemoWindow& w, const QString& title) {
    QWidget* prompt = shownNamed(w, "confirmation");
    if (!prompt) return nullptr;
    for (QAbstractButton* button : prompt->findChildren<QAbstractButton*>())
        if (button->isVisible() && (button->text() == title || button->accessibleName() == title)) return button;
    return nullptr;
}

struct Road {
    const char* name;
    // Brings the control on screen and gives it, with the message it writes.
    std::function<std::pair<QWidget*, MailMessage>(DemoWindow&)> reach;
};

const Road roads[] = {
    {"an invoice's reminder",
     [](DemoWindow& w) -> std::pair<QWidget*, MailMessage> {
         const auto [document, message] = remindable(w);
         if (!document) return {nullptr, {}};
         openByPalette(w, QString::fromStdString(document->number));
         return {shownNamed(w, "documentSecondaryAction"), message};
     }},
    {"a contact's address",
     [](DemoWindow& w) -> std::pair<QWidget*, MailMessage> {
         const Contact* contact = withAddress(w);
         if (!contact) return {nullptr, {}};
         const MailMessage message{*contact->email, {}, {}};
         // The palette goes to Contacts; the contact's row there opens its panel.
         openByPalette(w, QString::fromStdString(contact->name));
         auto* page = w.window->findChild<ContactsView*>();
         if (!page) return {nullptr, {}};
         ContactListView* list = page->listView();
         const int row = list->listModel().indexOf(contact->id);
         if (row < 0) return {nullptr, {}};
         list->scrollTo(list->model()->index(row, 0));
         letEventsRun();
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
         letEventsRun();
         return {shownNamed(w, "contactEmail"), message};
     }},
    {"Contact support",
     [](DemoWindow& w) -> std::pair<QWidget*, MailMessage> {
         w.store->openSettings(SettingsSection::about);
         letEventsRun();
         QWidget* button = shownNamed(w, "aboutContactSupport");
         return {button, MailMessage{"", {}, {}}};
     }},
    {"Email support",
     [](DemoWindow& w) -> std::pair<QWidget*, MailMessage> {
         w.store->openSettings(SettingsSection::help);
         letEventsRun();
         return {shownNamed(w, "helpEmailSupport"), MailMessage{"", "Kelvo support", {}}};
     }},
};

// Scrolls `control` into sight as the user would and clicks it.
void press(QWidget* control) {
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            if (auto* scroll = qobject_cast<QScrollArea*>(area)) scroll->ensureWidgetVisible(control);
        }
    letEventsRun();
    click(control);
}

TEST(MailLinksTest, EveryMailGoesToTheMailProgramOrIsGivenToCopy) {
    for (const WindowSize& size : windowSizes)
        for (const Road& road : roads)
            for (const bool program : {true, false}) {
                SCOPED_TRACE(std::string(size.name) + ", " + road.name + (program ? ", a mail program" : ", none"));
                std::optional<MailProgramHere> here;
                if (program) here.emplace();
                DemoWindow w(size.size);
                const Workspace before = w.store->workspace();
                auto [control, message] = road.reach(w);
                ASSERT_TRUE(control) << "the control is not on screen";
                press(control);
                if (program) {
                    EXPECT_FALSE(w.store->confirmation()) << "a mail program was there";
                    ASSERT_EQ(here->taken.size(), 1U);
                    const QUrl& link = here->taken.front();
                    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
                    if (!message.to.empty()) EXPECT_EQ(link.path(), QString::fromStdString(message.to));
                    if (!message.subject.empty())
                        EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                                  QString::fromStdString(message.subject));
                    continue;
                }
                const std::optional<Confirmation> told = w.store->confirmation();
                ASSERT_TRUE(told) << "nothing said that no mail program opened the message";
                EXPECT_EQ(told->title, QStringLiteral("Couldn’t open a mail program"));
                EXPECT_TRUE(told->message.startsWith(QStringLiteral("No program on this computer opens email links. Write to ")))
                    << told->message.toStdString();
                if (!message.to.empty())
                    EXPECT_TRUE(told->message.contains(QString::fromStdString(message.to))) << told->message.toStdString();
                if (!message.subject.empty())
                    EXPECT_TRUE(told->message.contains(QString::fromStdString(message.subject))) << told->message.toStdString();
                QWidget* prompt = shownNamed(w, "confirmation");
                ASSERT_TRUE(prompt) << "the sentence is not on screen";
                EXPECT_TRUE(isOnScreen(prompt));
                // The notice asks nothing: its other button closes it.
                EXPECT_TRUE(promptButton(w, QStringLiteral("Close")));
                EXPECT_FALSE(promptButton(w, QStringLiteral("Cancel")));
                // The address copied by its button, and the text by its own where there is one.
                const bool withText = !message.subject.empty();
                QAbstractButton* copyAddress = promptButton(w, QStringLiteral("Copy address"));
                ASSERT_TRUE(copyAddress);
                QApplication::clipboard()->clear();
                click(copyAddress);
                const QString address = QApplication::clipboard()->text();
                EXPECT_TRUE(address.contains(u'@')) << address.toStdString();
                if (!message.to.empty()) EXPECT_EQ(address, QString::fromStdString(message.to));
                EXPECT_FALSE(w.store->confirmation());
                if (withText) {
                    press(control);
                    QAbstractButton* copyText = promptButton(w, QStringLiteral("Copy text"));
                    ASSERT_TRUE(copyText);
                    click(copyText);
                    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QString::fromStdString(message.subject)))
                        << QApplication::clipboard()->text().toStdString();
                    if (!message.body.empty())
                        EXPECT_TRUE(QApplication::clipboard()->text().endsWith(
                            QString::fromStdString(message.body).trimmed()));
                }
                EXPECT_EQ(w.store->workspace(), before) << "a mail changed the books";
            }
}

// The demo books, every contact with an address, and a guardrail that no invoice be overdue:
// breached, its panel offers to send a reminder of each overdue invoice.
Workspace withOverdueGuardrail(Uuid& goal) {
    Workspace books = demoSample();
    for (std::size_t i = 0; i < books.contacts.size(); ++i) {
        Contact contact = books.contacts[i];
        if (contact.email && !contact.email->empty()) continue;
        contact.email = "accounts" + std::to_string(i) + "@customers.example";
        books.contacts.replace(i, contact);
    }
    Goal guardrail;
    guardrail.id = Uuid::random();
    guardrail.name = "Nothing overdue";
    guardrail.kind = Goal::Kind::guardrail;
    guardrail.metric = *GoalEditorForm::metric(GoalMetricChoice::overdue, std::nullopt);
    guardrail.direction = Goal::Direction::atMost;
    guardrail.target = Decimal(0);
    guardrail.startDate = SampleData::demoToday();
    GoalChanges::add(books, guardrail);
    goal = guardrail.id;
    return books;
}

// The reminders the guardrail's button writes: those of the overdue invoices whose customers
// have an address, in the panel's order.
std::vector<MailMessage> overdueReminders(const DemoWindow& w) {
    const Workspace& books = w.store->workspace();
    std::vector<MailMessage> messages;
    for (const GoalWords::OverdueInvoice& invoice : GoalWords::overdueInvoices(books, w.store->today()))
        if (auto message = DocumentActions::reminderMessage(books, *invoice.document, w.store->today()))
            messages.push_back(*message);
    return messages;
}

// Clicks the row of `goal` on the Goals screen, scrolled into sight.
void openGoal(DemoWindow& w, const Uuid& goal) {
    for (GoalRowList* rows : w.window->findChildren<GoalRowList*>(QStringLiteral("goalRows"))) {
        if (!rows->isVisible()) continue;
        for (std::size_t i = 0; i < rows->rows().size(); ++i) {
            if (rows->rows()[i].id != goal) continue;
            for (QWidget* up = rows->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(rows);
            letEventsRun();
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(i).center());
            letEventsRun();
            return;
        }
    }
    ADD_FAILURE() << "the goal's row is not on screen";
}

TEST(MailLinksTest, TheGoalsRemindersAllGoToTheMailProgramOrAreAllGivenToCopy) {
    // The program's own list of screens, whose goals open mail as the window app's do.
    AgentChat chat;
    const ScreenList screens(ScreenListInputs{.chat = [&chat]() -> AgentChat& { return chat; },
                                              .agentsPageChat = &chat,
                                              .opensMail = true,
                                              .writesFiles = false});
    for (const WindowSize& size : windowSizes)
        for (const bool program : {true, false}) {
            SCOPED_TRACE(std::string(size.name) + (program ? ", a mail program" : ", none"));
            std::optional<MailProgramHere> here;
            if (program) here.emplace();
            Uuid goal;
            DemoWindow w(size.size, screens.services(), withOverdueGuardrail(goal));
            w.store->setToday(SampleData::demoToday()); // the demo's own day, as the program opens it
            const Workspace before = w.store->workspace();
            const std::vector<MailMessage> reminders = overdueReminders(w);
            ASSERT_GE(reminders.size(), 2U) << "the demo has overdue invoices of customers with an address";
            ASSERT_TRUE(toScreenInThePalette(w, Screen::goals));
            pressKey(w.window.get(), Qt::Key_Return);
            letEventsRun();
            ASSERT_EQ(w.store->screen(), Screen::goals);
            openGoal(w, goal);
            QWidget* send = shownNamed(w, "goalReminders");
            ASSERT_TRUE(send) << "the breached guardrail offers its reminders";
            EXPECT_EQ(send->accessibleName(), QStringLiteral("Send %1 reminders").arg(reminders.size()));
            press(send);
            if (program) {
                EXPECT_FALSE(w.store->confirmation()) << "a mail program was there";
                ASSERT_EQ(here->taken.size(), reminders.size());
                for (std::size_t i = 0; i < reminders.size(); ++i)
                    EXPECT_EQ(here->taken[i].path(), QString::fromStdString(reminders[i].to));
                continue;
            }
            // One notice for them all, on screen whole, naming each address.
            const std::optional<Confirmation> told = w.store->confirmation();
            ASSERT_TRUE(told) << "nothing said that no mail program opened the reminders";
            EXPECT_EQ(told->title, QStringLiteral("Couldn’t open a mail program"));
            EXPECT_TRUE(told->message.startsWith(QStringLiteral("No program on this computer opens email links. Write these %1 emails")
                                                     .arg(reminders.size())))
                << told->message.toStdString();
            for (const MailMessage& reminder : reminders)
                EXPECT_TRUE(told->message.contains(QString::fromStdString(reminder.to) + QStringLiteral(" \u00b7 ") +
                                                   QString::fromStdString(reminder.subject)))
                    << reminder.to << " is not named in: " << told->message.toStdString();
            QWidget* prompt = shownNamed(w, "confirmation");
            ASSERT_TRUE(prompt);
            EXPECT_TRUE(isOnScreen(prompt));
            QAbstractButton* close = promptButton(w, QStringLiteral("Close"));
            ASSERT_TRUE(close) << "the notice asks nothing: its other button closes it";
            EXPECT_TRUE(isOnScreen(close));
            QAbstractButton* copyAll = promptButton(w, QStringLiteral("Copy all"));
            ASSERT_TRUE(copyAll);
            EXPECT_TRUE(isOnScreen(copyAll));
            QApplication::clipboard()->clear();
            click(copyAll);
            EXPECT_FALSE(w.store->confirmation());
            // Each reminder whole, its address on the line above its subject and body.
            const QString copied = QApplication::clipboard()->text();
            for (const MailMessage& reminder : reminders)
                EXPECT_TRUE(copied.contains(QString::fromStdString(reminder.to) + QStringLiteral("\n\n") +
                                            QString::fromStdString(reminder.subject) + QStringLiteral("\n\n") +
                                            QString::fromStdString(reminder.body).trimmed()))
                    << reminder.to << " is not given whole in: " << copied.toStdString();
            EXPECT_EQ(w.store->workspace(), before) << "a mail changed the books";
        }
}

// Many messages no program opened: the notice lists the first few and counts the rest, so that
// it and its buttons stay on screen in the least window, and its copy holds every one whole.
TEST(MailLinksTest, ANoticeOfManyMessagesStaysOnScreenAndCopiesThemAll) {
    std::vector<MailMessage> messages;
    for (int i = 1; i <= 9; ++i)
        messages.push_back({"customer" + std::to_string(i) + "@example.com", "Reminder: INV-00" + std::to_string(i),
                            "A friendly reminder that invoice INV-00" + std::to_string(i) + " is overdue."});
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        MailProgram::open(*w.store, messages);
        letEventsRun();
        const std::optional<Confirmation> told = w.store->confirmation();
        ASSERT_TRUE(told);
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(told->message.contains(QString::fromStdString(messages[i].to)), i < 6) << i;
        EXPECT_TRUE(told->message.endsWith(QStringLiteral("and 3 more"))) << told->message.toStdString();
        for (const char* title : {"Close", "Copy all"}) {
            QAbstractButton* button = promptButton(w, QString::fromUtf8(title));
            ASSERT_TRUE(button) << title;
            EXPECT_TRUE(isOnScreen(button)) << title;
        }
        click(promptButton(w, QStringLiteral("Copy all")));
        const QString copied = QApplication::clipboard()->text();
        for (const MailMessage& message : messages)
            EXPECT_TRUE(copied.contains(QString::fromStdString(message.to + "\n\n" + message.subject + "\n\n" + message.body)))
                << message.to;
    }
}

} // namespace
} // namespace kelvo::mail_links_test

#include "MailLinksTest.moc"
