#pragma once

#include <optional>

#include <QString>

namespace kelvo {

class EntryBooks;
struct EntryEditor;

/// The hints of the transfer form. Pure functions of the editor's state and the books.
namespace TransferForm {

/// "Holds EUR, USD" under a destination account that holds several currencies.
[[nodiscard]] std::optional<QString> holdsHint(const EntryEditor& editor, const EntryBooks& books);
/// "Rate 16,000 IDR per USD, from the two amounts": the rate the two amounts of a transfer
/// between two currencies imply, the number never below 1.
[[nodiscard]] std::optional<QString> conversionHint(const EntryEditor& editor);
/// Whether the fee account may be chosen: the fee reads as a number above 0.
[[nodiscard]] bool takesFeeAccount(const EntryEditor& editor);

} // namespace TransferForm

} // namespace kelvo
