#pragma once

#include <vector>

#include "core/base/MailLink.h"

namespace kelvo {

class AppStore;

/// The user's mail program, reached through "mailto:" links: every e-mail the window writes
/// (a payment reminder, a message to a contact or to support) goes out this one way.
namespace MailProgram {

/// Opens `message` in the desktop's handler of "mailto:" links. When the desktop has none, the
/// store asks (`AppStore::confirmation`) with a sentence that says so and names the recipient,
/// the subject and body shown to copy, and buttons that copy the address and the text. A
/// recipient that makes no link (`mailtoLink`) opens nothing. The notice asks nothing: its
/// other button reads "Close".
void open(AppStore& store, const MailMessage& message);
/// Opens each of `messages`, in their order, as `open` opens one. Those the desktop opens no
/// program for are told of in one notice: for one, as `open` tells it; for more, each one's
/// address and subject, and a button that copies them all, each address above its text.
void open(AppStore& store, const std::vector<MailMessage>& messages);

} // namespace MailProgram

} // namespace kelvo
