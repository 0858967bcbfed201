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

void copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

} // namespace

void open(AppStore& store, const MailMessage& message) {
    const std::optional<std::string> link = mailtoLink(message);
    if (!link) return;
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(*link), QUrl::StrictMode))) return;
    // Without a program for the link the desktop opens nothing and says nothing: the message is
    // given here, to be written from whatever mail the user reads.
    const QString to = QString::fromStdString(message.to);
    QStringList parts;
    for (const std::string& part : {message.subject, message.body})
        if (const QString shown = QString::fromStdString(part).trimmed(); !shown.isEmpty()) parts << shown;
    const QString text = parts.join(QStringLiteral("\n\n"));
    Confirmation told;
    told.title = kelvo::tr("Couldn’t open a mail program");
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
    store.setConfirmation(std::move(told));
}

} // namespace kelvo::MailProgram
