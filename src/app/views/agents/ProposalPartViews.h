#pragma once

#include <QWidget>

#include <string>

#include "app/views/agents/model/ProposalParts.h"

namespace kelvo {

class Banner;
class TextLabel;

/// The content of one tab of the proposal review (`ProposalReview::tabs`): the accounts table
/// with its note, the opening lines under their heading, the contacts, the tax codes with the
/// settings and rates, or the profile's fields. `reporting` is the open books' currency;
/// `result` the books after the proposal (the open books when it cannot be applied), in which
/// accounts are looked up. A key that names no tab gives an empty view.
[[nodiscard]] QWidget* makePartView(const std::string& tab, const ProposalPreview& preview,
                                    const CurrencyCode& reporting, const Workspace& result);

/// The totals pinned under the opening lines: "Total" with the debits under both amount
/// columns, the banner that explains a balancing difference, and the line that confirms the
/// entry to be posted.
class OpeningTotalsView : public QWidget {
    Q_OBJECT
public:
    explicit OpeningTotalsView(QWidget* parent = nullptr);
    void setTotals(const ProposalParts::OpeningTotals& totals);

private:
    TextLabel* label_;
    TextLabel* debit_;
    TextLabel* credit_;
    Banner* banner_;
    QWidget* confirmation_;
    TextLabel* confirmationText_;
};

} // namespace kelvo
