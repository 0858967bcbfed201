#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// One document the paper run prints: its file-name key, its id and the plan term printed as a
/// payment request (none: the whole document).
struct PaperPick {
    std::string name;
    Uuid id;
    std::optional<std::int64_t> term;
};

/// The books the paper run prints from, with the documents it names.
struct PaperFixture {
    Workspace books;
    std::vector<PaperPick> docs;
    std::vector<PaperPick> bills;
};

/// The sample books with an identity that fills every block of a printed page (telephone, web
/// address, bank details, a wide logo) and, made through the real document operations, one
/// invoice for each state a printed page tells apart, plus picks of documents already there. The
/// invoices are made in rupiah for the worst-case books' long-named customer (`SampleData::stressLongCustomer`): books
/// without that customer or a rupiah bank account (the demo's) get the identity alone and nothing
/// to print. Never throws; reports what it could not make on standard output.
[[nodiscard]] PaperFixture paperBooks(Workspace books);

} // namespace kelvo::Snapshot
