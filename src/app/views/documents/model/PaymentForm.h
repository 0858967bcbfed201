#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/documents/PaymentPreview.h"
#include "core/money/Locale.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct Workspace;

/// The payment sheet's form: a payment (or a refund) of one document as typed, and what the
/// sheet shows of it. The books are passed to each call that reads them.
struct PaymentForm {
    BusinessDocument document;
    bool refund = false;
    LocalDate date;
    std::string amount;
    std::string rate;
    std::optional<Uuid> bankID;
    Locale locale{"en_US"};

    /// The form prefilled for `document` on `today`: what is due now (or the refund due), the
    /// day's rate and the first usable bank account.
    [[nodiscard]] static PaymentForm open(const BusinessDocument& document, const Workspace& books, LocalDate today,
                                          bool refund, const Locale& locale);

    [[nodiscard]] QString title(const Workspace& books) const;
    [[nodiscard]] QString subtitle(const Workspace& books) const;
    [[nodiscard]] QString amountButton() const;
    [[nodiscard]] QString dateLabel() const;
    [[nodiscard]] QString accountLabel() const;
    [[nodiscard]] QString recordTitle() const;
    /// The alert title of a refused commit.
    [[nodiscard]] QString failureTitle() const;

    /// The amount typed, read; none when it does not read.
    [[nodiscard]] std::optional<Decimal> typedAmount() const;
    /// The rate the posting takes: 1 in the reporting currency, else the typed rate (0 when it
    /// does not read).
    [[nodiscard]] Decimal postingRate(const Workspace& books) const;
    /// The preview of the typed figures; none while the amount does not read or the document
    /// is gone.
    [[nodiscard]] std::optional<PaymentPreview> preview(const Workspace& books) const;
    /// What can be recorded at most: what is left now, and for a refund never more than was paid.
    [[nodiscard]] static Decimal most(const std::optional<PaymentPreview>& preview, const BusinessDocument& document,
                                      bool refund);
    /// Whether the record button is enabled for that preview.
    [[nodiscard]] bool canRecord(const std::optional<PaymentPreview>& preview) const;
    /// The amount text "Pay all" (or "Full refund") writes.
    [[nodiscard]] std::string payAll(const std::optional<PaymentPreview>& preview) const;
    /// "Balance %@" of the chosen account on the date, in its own currency (the document's when
    /// the account holds it); none without an account.
    [[nodiscard]] std::optional<QString> balance(const Workspace& books) const;
    /// "Received as ¥182,838" (for money going out "Paid out as …"): what the chosen account
    /// takes in or pays in its own currency when it does not hold the document's; none else.
    [[nodiscard]] std::optional<QString> banked(const std::optional<PaymentPreview>& preview) const;
    /// A new date, refreshing the rate when it still holds the old day's table rate.
    void setDate(const Workspace& books, LocalDate day);

    /// One row of the result card.
    struct ResultRow {
        enum class Kind { plain, exchange, last };
        Kind kind = Kind::plain;
        QString label;
        QString value;
        ColorRole valueRole = ColorRole::textPrimary;
        /// The exchange row's account line and arrow.
        std::optional<QString> sub;
        QString symbol;
    };
    [[nodiscard]] std::vector<ResultRow> result(const Workspace& books, const PaymentPreview& preview) const;
    /// "Marks %@ paid" or "Settles %@" when this settles the document exactly.
    [[nodiscard]] std::optional<QString> footerNote(const std::optional<PaymentPreview>& preview) const;

    /// The bank and cash accounts (any type and currency, not archived) the account field offers.
    [[nodiscard]] static std::vector<SelectOption<std::optional<Uuid>>> accountOptions(const Workspace& books);
    /// The commit: records the payment or refund on `books`.
    void commitBody(Workspace& books) const;
};

} // namespace kelvo
