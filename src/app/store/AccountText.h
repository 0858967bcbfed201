#pragma once

#include <QString>

#include "core/records/Account.h"

namespace kelvo::AccountText {

/// `account` named inside a sentence of the interface: its code, the separator and its name as
/// one piece. In a right-to-left interface the piece is one first-strong isolate with the
/// interface's separator, so a Latin label reads "3900 · Opening balance equity" as it does in
/// the tables, and the sentence's words keep their order around it.
[[nodiscard]] QString inSentence(const Account& account);

} // namespace kelvo::AccountText
