#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Locale.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

/// One line of the trade editor's preview card.
struct TradePreviewLine {
    enum class Look : std::uint8_t { ordinary, total, note };
    Look look = Look::ordinary;
    QString label;
    QString amount;
    ColorRole amountColor = ColorRole::textPrimary;
    bool quiet = false;
    friend bool operator==(const TradePreviewLine&, const TradePreviewLine&) = default;
};

/// What the trade editor holds while the user types: the trade's kind, holding and date and
/// its figures as typed text. The draft trade, the hint, the posting line and the preview are
/// worked out from it and the open books each time the sheet is drawn; nothing is written to
/// the books until `record`.
struct TradeEditorForm {
    /// The stored trade being edited; none for a new trade.
    std::optional<InvestmentTrade> original;
    TradeKind kind = TradeKind::buy;
    std::optional<Uuid> holdingID;
    LocalDate date;
    std::string quantity;
    std::string price;
    std::string fees;
    std::string amount;
    InvestmentIncomeKind incomeKind = InvestmentIncomeKind::dividend;
    bool reinvested = false;
    std::optional<Uuid> cashID;
    std::string rate;
    std::string memo;
    std::string tax;
    std::string ratio;
    std::string valueThen;
    bool editingRate = false;

    /// The form of a new trade of `kind` (for the holding when given) or of the stored `trade`,
    /// over `books` on `today`; `typed` quantity, price and fees replace the starting texts.
    [[nodiscard]] static TradeEditorForm open(const std::optional<InvestmentTrade>& trade,
                                              std::optional<Uuid> holdingID, TradeKind kind, const Workspace& books,
                                              LocalDate today, const Locale& locale,
                                              const std::optional<std::vector<std::string>>& typed = std::nullopt);

    /// The form `typed` before its editor gave way to the holding editor, back with `holdingID`
    /// chosen: a holding other than the typed one is taken as a pick of it is (its income kind
    /// and rate); everything typed stays.
    [[nodiscard]] static TradeEditorForm resume(const TradeEditorForm& typed, std::optional<Uuid> holdingID,
                                                const Workspace& books, const Locale& locale);

    /// The chosen holding; none when none is chosen or the books lack it.
    [[nodiscard]] const Holding* holding(const Workspace& books) const;
    /// The trade the form describes; none without a holding.
    [[nodiscard]] std::optional<InvestmentTrade> draft(const Workspace& books, const Locale& locale) const;
    /// For a sale of more than was held before it, what was held.
    [[nodiscard]] std::optional<Decimal> oversold(const Workspace& books, const Locale& locale) const;
    /// Whether the holding is valued at market (its own choice, else the books' for its type).
    [[nodiscard]] static bool atMarket(const Workspace& books, const Holding& holding);

    /// The line under the holding: what is held, the average, the last price, the currency.
    [[nodiscard]] QString hint(const Workspace& books, const Holding& chosen, const Locale& locale) const;
    /// The one-line journal entry the trade posts; none without a holding or a cash account.
    [[nodiscard]] std::optional<QString> posting(const Workspace& books, const Locale& locale) const;
    /// The preview card's lines; empty when the trade's figures are not there yet.
    [[nodiscard]] std::vector<TradePreviewLine> preview(const Workspace& books, const Locale& locale) const;
    /// For a sale, what the cost method the investment settings do not choose would give, as
    /// the sentence under the preview; none for another kind, when either method gives no
    /// preview, or when both give the same cost.
    [[nodiscard]] std::optional<QString> otherMethod(const Workspace& books, const Locale& locale) const;

    /// English keys of the sheet's title, subtitle and primary button.
    [[nodiscard]] const char* title() const;
    [[nodiscard]] std::optional<const char*> subtitle() const;
    [[nodiscard]] const char* primaryTitle() const;
    /// The alert title of a refused save.
    [[nodiscard]] const char* failureTitle() const;
    /// The figures the kind asks for are typed: a quantity and a price above zero for a buy or
    /// a sale (a deposit's price is one), a quantity above zero for what was held, an amount above zero
    /// for income and fees, a split ratio other than one.
    [[nodiscard]] bool hasFigures(const Workspace& books, const Locale& locale) const;
    /// The primary button is enabled: there is a draft with its figures and it sells no more
    /// than was held.
    [[nodiscard]] bool canRecord(const Workspace& books, const Locale& locale) const;
    /// A trade in another currency (a split moves no money) whose rate is not above zero: the
    /// engine would refuse it, so the footer says what the rate needs.
    [[nodiscard]] bool lacksRate(const Workspace& books, const Locale& locale) const;

    /// The holdings offered: the unarchived ones and the chosen one.
    [[nodiscard]] std::vector<const Holding*> holdingChoices(const Workspace& books) const;
    /// The income kinds offered for the holding's type, "other" with them, by stored name.
    [[nodiscard]] static std::vector<InvestmentIncomeKind> incomeChoices(InvestmentType type);

    /// Takes another holding: an income kind its type does not offer becomes its first; the
    /// rate is filled again.
    void chooseHolding(const Workspace& books, const Uuid& id, const Locale& locale);
    /// Takes another date and fills the rate again.
    void chooseDate(const Workspace& books, LocalDate day, const Locale& locale);
    /// Fills the rate of a new trade in a foreign currency from the books' rate of its date.
    void fillRate(const Workspace& books, const Locale& locale);

    /// Records the draft in `books` as the user's trade; throws what the engine refuses.
    void record(Workspace& books, const Locale& locale) const;

    friend bool operator==(const TradeEditorForm&, const TradeEditorForm&) = default;
};

namespace sheets {

/// What the user typed into a new trade's editor, carried by the store's sheet while the holding
/// editor adds the holding the trade is for.
struct TypedTrade {
    TradeEditorForm form;
};

} // namespace sheets

} // namespace kelvo
