#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QSizeF>

#include "app/l10n/AppLanguage.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

class QPainter;
class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;
struct BusinessDocument;
struct Workspace;

/// How one document's pages write amounts, as the document screens tell the user: the page's
/// language and currency, the books' reporting currency, a sample amount written the page's
/// way, whether the invoice style fixes the separators, and the sentence that explains it.
struct PaperLook {
    AppLanguage language = AppLanguage::en;
    CurrencyCode currency;
    CurrencyCode reporting;
    /// 1234.56 (1234567 without minor units) as the page writes money.
    std::string sample;
    bool separatorsOverridden = false;
    /// The explaining sentences with the caller's source sentence after them; none when the
    /// page writes amounts as the app's screens do.
    std::optional<std::string> hint;
};

/// A document's printed pages as the document screens show them. The painter keeps its own
/// copy of the books it was made from (a cheap, shared copy), so it outlives them.
struct PrintedPages {
    /// The number of pages: 1 for a document not split over sheets.
    int count = 1;
    /// The sheet's size in points (595 x 842 for A4, 612 x 792 for letter).
    QSizeF sheet{595, 842};
    /// Paints page `index` (from 0) with its top-left corner at the painter's origin, in
    /// points, as printed (on white, fixed inks).
    std::function<void(QPainter& painter, int index)> paint;
};

/// The parts of the invoice and bill screens that belong to other areas: the printed page and
/// its preview window (the paper area) and the attachments of a record (the entry editor's
/// area). The document screens show them without including those areas: the program fills this
/// once at start and hands it to them. A part left empty shows nothing, or for the paper look
/// the plain look of the app's own number style.
///
/// The parts run on the main thread; the books, store and context they are given outlive the
/// call.
struct DocumentPaperParts {
    /// The look of a page written in `language` (none: the contact's, else the business's
    /// language) for the contact `contactID`, in `currency`, under the brand `brandID`, with
    /// `source` (a sentence on where language and currency come from) after the hint, which
    /// names the page a quote when `quote`, else an invoice.
    std::function<PaperLook(const Workspace& books, const std::optional<std::string>& language,
                            const std::optional<Uuid>& contactID, const CurrencyCode& currency,
                            const std::optional<Uuid>& brandID, const std::optional<std::string>& source,
                            bool quote)>
        look;
    /// The printed pages of `document` (stored in the books or not) on this computer's regional
    /// paper, dated `today`: split over sheets exactly as its PDF is with `split`, else the whole
    /// document as one page.
    std::function<PrintedPages(const Workspace& books, const BusinessDocument& document, LocalDate today, bool split)>
        pages;
    /// Asks where to save the PDF of `document` and writes it; a failure becomes the store's
    /// alert "Couldn’t export"; cancelling does nothing.
    std::function<void(AppStore& store, const BusinessDocument& document)> exportPDF;
    /// A new attachments section of the record `recordID`, parented to `parent` (which owns it);
    /// files dropped on it are attached to the record.
    std::function<QWidget*(AppStore& store, ViewContext& context, const Uuid& recordID, QWidget* parent)> attachments;
};

} // namespace kelvo
