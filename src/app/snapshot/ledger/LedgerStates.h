#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace kelvo {
class Drive;
}

namespace kelvo::Snapshot {

/// Types `text` into the text field the click on the control `name` focused (the control's
/// editor when the off-screen window keeps the focus to itself), then settles 8 turns.
void typeInto(Drive& drive, std::string_view name, const QString& text);

/// The general ledger in its named states over the ledger fixture, then the driven stage.
void renderGeneralLedgerStates(const std::filesystem::path& folder);
/// The same over the stress books.
void renderGeneralLedgerStress(const std::filesystem::path& folder);
/// The states a user meets in daily work, over the fixture or (with "--stress") the stress books.
void renderGeneralLedgerLive(const std::filesystem::path& folder);

/// The transactions and journal screens in their named states over the transactions fixture;
/// in a wide window then the entry editor's forms, the record-payment sheet, the driven stage
/// and each listed entry's lock. With "--editor-only" the editor's forms alone.
void renderTransactionsStates(const std::filesystem::path& folder);
/// The same over the stress books.
void renderTransactionsStress(const std::filesystem::path& folder);
/// The states a user meets in daily work, over the fixture or (with "--stress") the stress books.
void renderTransactionsLive(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
