#pragma once

#include "core/base/MailLink.h"

namespace kelvo {

class AppStore;

/// The user's mail program, reached through "mailto:" links: every e-mail the window writes
/// (a payment reminder, a message to a contact or to support) goes out this one way.
namespace MailProgram {

/// Opens `message` in the desktop's handler of "mailto:" links. When the desktop has none, the
/// store asks (`AppStore::confirmation`) with a sentence that says so and names the recipient,
/// the subject and body shown to copy, and buttons that copy the address and the text. A
/// recipient that makes no link (`mailtoLink`) opens nothing.
void open(AppStore& store, const MailMessage& message);

} // namespace MailProgram

} // namespace kelvo
