#pragma once

// Business documents as the books builders make them.

#include <string>
#include <utility>

#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "support/Values.h"

namespace kelvo::test {

/// An issued document numbered `number` with one line of `amount` on `account`, under new
/// random ids and without dates, contact or posting: the caller sets what its test needs.
inline BusinessDocument oneLineDocument(DocumentKind kind, std::string number, const char* amount,
                                        const Account& account, CurrencyCode currency) {
    BusinessDocument result;
    result.id = Uuid::random();
    result.kind = kind;
    result.number = std::move(number);
    result.currency = std::move(currency);
    result.status = DocumentStatus::issued;
    DocumentLine line;
    line.id = Uuid::random();
    line.description = "Work";
    line.quantity = Decimal(1);
    line.unitPrice = dec(amount);
    line.accountID = account.id;
    result.lines.push_back(line);
    return result;
}

} // namespace kelvo::test
