#pragma once

#include <QString>

#include "core/base/MailLink.h"

namespace kelvo {

/// The message to the program's support address that the help pane's "Email support" opens in
/// the user's mail program.
namespace SupportMessage {

/// The support address (a build setting).
[[nodiscard]] QString address();

/// A new message to `to`, with the subject "Kelvo support" and a body naming the program's
/// version and build and this computer's system, for the mail program.
[[nodiscard]] MailMessage mail(const QString& to, const QString& version, const QString& build, const QString& system);

/// `mail` to `address()` for this program on this computer.
[[nodiscard]] MailMessage mail();

} // namespace SupportMessage

} // namespace kelvo
