#pragma once

#include <QSizeF>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/snapshot/SnapshotFrame.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/PeriodChoice.h"
#include "core/records/Contact.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The contacts states' books: the demo books with a contact of both kinds and its invoice and
/// bill, a contact with nothing recorded, a second currency for one customer and a vendor an
/// agent added; and the keys ("acme", "both", "agent", ...) of the contacts the shots are about.
struct ContactsFixture {
    Workspace workspace;
    std::map<std::string, Uuid> ids;
};
/// Builds the fixture; a document that cannot be made is printed and the build goes on.
[[nodiscard]] ContactsFixture contactsBooks();
/// The id under `key`, none when the fixture has none.
[[nodiscard]] std::optional<Uuid> keyed(const ContactsFixture& fixture, const std::string& key);

/// A store over a copy of `books` on the contacts screen, `selected` open in its panel, the
/// chat open with `chat` and the sidebar folded with `folded`.
[[nodiscard]] std::unique_ptr<AppStore> contactsStore(const Workspace& books, const std::optional<Uuid>& selected,
                                                      bool chat = false, bool folded = false);
/// The whole window on the contacts page of `books` into `file` (window size unless given).
void contactsPage(const Workspace& books, const std::optional<Uuid>& selected, const std::filesystem::path& file,
                  bool chat = false, bool folded = false, std::optional<QSizeF> size = std::nullopt);
/// Books for the empty page: "Dental Care" in rupiah without a contact (`name` may rename them).
[[nodiscard]] Workspace booksWithoutContacts(const std::string& name = "Dental Care");

/// The contact editor on `contact` (none: a new one) over `store`, at its own size.
[[nodiscard]] SnapshotView contactEditor(AppStore& store, const std::optional<Contact>& contact);
/// The statement sheet of `contactID` for `period` over `store`, at its own size.
[[nodiscard]] SnapshotView statementSheet(AppStore& store, const Uuid& contactID, const PeriodChoice& period);
/// The printed statement page of `contactID` from the first of the month two months back
/// through today into `file` at 612 x 792; nothing without a statement.
void statementPage(AppStore& store, const Uuid& contactID, const std::filesystem::path& file);

/// The "contacts" states: the page in its tabs, selections and empty state, each kind of
/// contact's panel, the contact editor, statements and new documents, then the driven stages.
void renderContactsStates(const std::filesystem::path& folder);
/// The driven stage of the page (tabs, search, filter, archive and restore); in a full run it
/// ends with the forms' driven stage.
void renderContactsDriven(const std::filesystem::path& folder, const ContactsFixture& fixture, bool narrow);
/// The driven stage of the contact editor and the statement sheet.
void renderContactsFormsDriven(const std::filesystem::path& folder, const ContactsFixture& fixture);
/// The "contacts" states over the stress books, with timings.
void renderContactsStress(const std::filesystem::path& folder);

} // namespace Snapshot
} // namespace kelvo
