#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// The user's standing instruction for statement import: a line whose description contains
/// `text` is booked to `accountID`, with `contactID`. The books keep the rules as one ordered
/// list whose order is the priority (the first matching rule wins).
struct ImportRule {
    /// Identity of the rule; the creator passes a new random id.
    Uuid id;
    /// The text looked for, as the user typed it (blanks at the ends are kept in storage).
    std::string text;
    /// The counter account a matching line is booked to.
    Uuid accountID;
    /// The contact set on the entry; none means the rule sets no contact.
    std::optional<Uuid> contactID;
    /// How many imported lines this rule has categorised; raised only when an import is posted.
    std::int64_t uses = 0;

    /// All five fields equal.
    bool operator==(const ImportRule&) const = default;

    /// "contactID" is left out when absent; the other four keys are required on reading.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ImportRule>;

} // namespace kelvo
