#include "app/store/MailProgram.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"

namespace kelvo::MailProgram {

namespace {

// The messages a notice of several lists, each by address and subject on a line of its own; the
// rest are counted, so the notice stays within the least window. Every one is in the text its
// button copies.
constexpr std::size_t listedMessages = 6;

void copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

// The subject and the body of `message`, those that are not blank, a blank line apart.
QString textOf(const MailMessage& message) {
    QStringList parts;
    for (const std::string& part : {message.subject, message.body})
        if (const QString shown = QString::fromStdString(part).trimmed(); !shown.isEmpty()) parts << shown;
    return parts.join(QStringLiteral("\n\n"));
}

Confirmation toldOne(const MailMessage& message) {
    const QString to = QString::fromStdString(message.to);
    const QString text = textOf(message);
    Confirmation told;
    told.title = kelvo::tr("Couldn’t open a mail program");
    told.dismiss = kelvo::tr("Close");
    if (text.isEmpty()) {
        told.message = kelvo::tr("No program on this computer opens email links. Write to %@ from the mail program you use.", to);
        told.button = kelvo::tr("Copy address");
        told.action = [to] { copy(to); };
    } else {
        told.message =
            kelvo::tr("No program on this computer opens email links. Write to %@ from the mail program you use, with this text:", to) +
            QStringLiteral("\n\n") + text;
        told.button = kelvo::tr("Copy text");
        told.action = [text] { copy(text); };
        told.secondary = Confirmation::Secondary{kelvo::tr("Copy address"), [to] { copy(to); }};
    }
    return told;
}

// One notice for several messages: each one's address and subject, and a button that copies
// every message, its address on the line above its text.
Confirmation toldMany(const std::vector<MailMessage>& messages) {
    const auto count = static_cast<std::int64_t>(messages.size());
    QStringList listed;
    QStringList copied;
    for (const MailMessage& message : messages) {
        const QString to = QString::fromStdString(message.to);
        const QString subject = QString::fromStdString(message.subject).trimmed();
        if (static_cast<std::size_t>(listed.size()) < listedMessages)
            listed << QStringLiteral("\u2022 ") + (subject.isEmpty() ? to : to + QStringLiteral(" \u00b7 ") + subject);
        const QString text = textOf(message);
        copied << (text.isEmpty() ? to : to + QStringLiteral("\n\n") + text);
    }
    if (messages.size() > listedMessages)
        listed << kelvo::tr("and %ld more", count - static_cast<std::int64_t>(listedMessages));
    Confirmation told;
    told.title = kelvo::tr("Couldn’t open a mail program");
    told.message = kelvo::trn("No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:",
                              "No program on this computer opens email links. Write this email from the mail program you use; “Copy all” gives its address with its text:",
                              count) +
                   QStringLiteral("\n\n") + listed.join(QStringLiteral("\n"));
    told.dismiss = kelvo::tr("Close");
    told.button = kelvo::tr("Copy all");
    const QString all = copied.join(QStringLiteral("\n\n\u2015\u2015\u2015\n\n"));
    told.action = [all] { copy(all); };
    return told;
}

} // namespace

void open(AppStore& store, const MailMessage& message) { open(store, std::vector<MailMessage>{message}); }

void open(AppStore& store, const std::vector<MailMessage>& messages) {
    std::vector<MailMessage> unopened;
    for (const MailMessage& message : messages) {
        const std::optional<std::string> link = mailtoLink(message);
        if (!link) continue;
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(*link), QUrl::StrictMode))) unopened.push_back(message);
    }
    if (unopened.empty()) return;
    // Without a program for the links the desktop opens nothing and says nothing: the messages
    // are given here, to be written from whatever mail the user reads, all in one notice.
    store.setConfirmation(unopened.size() == 1 ? toldOne(unopened.front()) : toldMany(unopened));
}

} // namespace kelvo::MailProgram
