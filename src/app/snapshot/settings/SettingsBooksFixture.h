#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <map>
#include <optional>
#include <string>

#include "app/views/kit/logo/LogoUpload.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"

namespace kelvo::Snapshot {

/// The books the books-settings shots are taken over, built once in memory from the demo
/// books: "base", "wide", "square", "both", "empty", "only-main", "tax-off", "styled", "indo"
/// and "rich". Nothing of it is written to disk.
struct SettingsBooksFixture {
    std::map<std::string, Workspace> books;
    /// The demo brand "Kelvo Labs", shown as the invoice-design brand.
    Uuid labs;

    /// The books of `key`; a key the fixture does not make is a programming error (throws).
    [[nodiscard]] const Workspace& at(const std::string& key) const { return books.at(key); }
};

/// Builds every variant anew (fresh ids for the brands and bank blocks it adds).
[[nodiscard]] SettingsBooksFixture settingsBooksBooks();

/// A drawn logo as PNG: a rounded tile of `color` with the name's first letter in white and
/// the whole name beside it (`wide`, 720 × 200), or the tile alone with the letter (512 × 512).
/// None when the picture cannot be encoded.
[[nodiscard]] std::optional<QByteArray> settingsLogo(bool wide, const QString& name, const QColor& color);

/// The fixture logo run through the upload a user's file takes; none when either step fails.
[[nodiscard]] std::optional<LogoUpload::Result> settingsLogoUpload(bool wide, const QString& name, const QColor& color);

/// A new brand of its own id with a name, a colour, a design and an invoice prefix.
[[nodiscard]] Brand settingsFixtureBrand(std::string name, std::string color, InvoiceTemplate design,
                                         std::string prefix);
/// Stores `brand`; one the books refuse (a clashing name or prefix) is left out.
void saveFixtureBrand(Workspace& books, const Brand& brand);

} // namespace kelvo::Snapshot
