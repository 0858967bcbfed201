#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/store/DocumentPaperParts.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Brand.h"

class QWidget;

namespace kelvo {

class AgentChat;
class AppStore;
class ViewContext;
struct Workspace;

/// A sample page of the invoice design screens: a document (stored in the books or made up)
/// printed with the design asked for. Plain values; what the page looks like is the printed
/// page's own.
struct SamplePaper {
    BusinessDocument document;
    /// Forces the design; none: the document's.
    std::optional<InvoiceTemplate> templateDesign;
    /// Forces the accent colour ("#RRGGBB"); none: the brand's or the business's.
    std::optional<std::string> accentHex;
    /// Prints as this brand instead of the document's.
    std::optional<Brand> previewBrand;
    /// The customer printed when the document has no contact in the books.
    std::optional<std::string> sampleCustomer;
    /// The plan term printed as a payment request; none prints the document itself.
    std::optional<std::int64_t> request;
    /// A4 (595 x 842); otherwise this computer's regional paper.
    bool a4 = true;
};

/// The parts of the settings screens that other areas build: the pages of the invoice design,
/// the bank import and help sections, the control that closes and
/// reopens the books, the AI providers' views of the agents page, the printed sample pages of the
/// design screens, and the services the pages tell of a change. The settings screens show them
/// without including those areas: the program fills this once at start. A part left empty shows
/// nothing (a page: only its title).
///
/// Each part builds a new widget parented to `parent` (which owns it); it reads the store and
/// the context, which outlive it, and follows the store's changes itself.
struct SettingsParts {
    using Part = std::function<QWidget*(AppStore& store, ViewContext& context, QWidget* parent)>;

    Part closingControl; ///< the lock's status, closing through a date, reopening

    Part invoiceDesign; ///< the invoice design page of the business or a brand
    Part bankImport;    ///< the bank import page
    Part help;          ///< the help pages, on the store's help topic
    Part chatModels;    ///< the agents page's "Chat models" tab: providers, default models, privacy note
    Part usageSummary;  ///< the agents page's "Usage this month" block

    /// The pages of a sample (split over sheets with `split`, else the whole document as one
    /// page), dated `today`; none: the design screens show no paper.
    std::function<PrintedPages(const Workspace& books, const SamplePaper& sample, LocalDate today, bool split)>
        samplePages;
    /// Plans the reminder notifications of the store's books again; none: nothing is planned.
    std::function<void(const AppStore& store)> rescheduleReminders;
    /// Whether this computer's disk is encrypted, told later to `done` on the main thread (none
    /// inside: it cannot be told); none: never known.
    std::function<void(std::function<void(std::optional<bool>)> done)> diskEncryption;
    /// The chat of the app, whose history the agents page clears; none: it cannot be cleared.
    /// Outlives the screens.
    AgentChat* chat = nullptr;
};

} // namespace kelvo
