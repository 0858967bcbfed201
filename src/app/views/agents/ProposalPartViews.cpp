/*
 * Turns a proposal's preview into the widgets the review sheet shows. For the tab asked for, the
 * preview becomes table models and optional notes, and these are stacked in one column. The totals
 * block works the other way round: its widgets are built once, and setTotals then refills them and
 * shows or hides the optional ones. The sheet therefore makes a part anew when the tab or the
 * preview changes, but keeps one totals block throughout.
 */
#include "app/views/agents/ProposalPartViews.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/views/agents/PartTable.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/agents/model/ProposalReview.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// Width of the debit total and of the credit total alike, so neither moves with the length of its
// digits. With the row's margin and spacing of 12, the credit ends 12 in from the trailing edge
// and the debit 12 + 150 + 12 = 174 in.
constexpr int amountColumn = 150;

TextLabel* note(const QString& text, ColorRole role, QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), role, parent);
    label->setWraps(true);
    label->keepLeading();
    label->setText(text);
    return label;
}

PartTable* table(PartTableModel model, const char* name, QWidget* parent) {
    auto* made = new PartTable(parent);
    made->setObjectName(QString::fromUtf8(name));
    made->setModel(std::move(model));
    return made;
}

} // namespace

QWidget* makePartView(const std::string& tab, const ProposalPreview& preview, const CurrencyCode& reporting,
                      const Workspace& result) {
    namespace R = ProposalReview;
    namespace P = ProposalParts;
    // Made without a parent, so the caller has to take ownership, as the sheet does by adding it
    // to a layout. The tables and notes are its children and are deleted with it.
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("proposalPart"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    if (tab == R::accountsTab) {
        column->addWidget(table(P::accounts(preview, reporting), "accountsTable", view));
        if (const std::optional<QString> untouched = P::untouchedNote(preview))
            column->addWidget(note(*untouched, ColorRole::textTertiary, view));
    } else if (tab == R::openingTab) {
        if (const std::optional<QString> heading = P::openingHeading(preview))
            column->addWidget(note(*heading, ColorRole::textSecondary, view));
        column->addWidget(table(P::opening(preview, result), "openingTable", view));
    } else if (tab == R::contactsTab) {
        column->addWidget(table(P::contacts(preview.contacts), "contactsTable", view));
    } else if (tab == R::taxTab) {
        // The three tables are tested separately: a proposal with rates alone shows just that
        // table, and an empty group adds neither a widget nor the column's gap of 14.
        if (!preview.taxCodes.empty()) column->addWidget(table(P::taxCodes(preview, result), "taxCodesTable", view));
        if (!preview.settings.empty()) column->addWidget(table(P::fields(P::settings(preview)), "settingsTable", view));
        if (!preview.rates.empty())
            column->addWidget(table(P::fields(P::rates(preview, result), false), "ratesTable", view));
    } else if (tab == R::profileTab) {
        column->addWidget(table(P::fields(preview.profile), "profileTable", view));
    }
    return view;
}

OpeningTotalsView::OpeningTotalsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("openingTotals"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* totals = new QHBoxLayout;
    totals->setContentsMargins(12, 0, 12, 0);
    totals->setSpacing(12);
    const QFont digits = Theme::amount(12, QFont::Medium);
    label_ = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, this);
    label_->keepLeading();
    // The stretch gives the label all the spare width, which pushes the two fixed amounts to the
    // trailing edge.
    totals->addWidget(label_, 1);
    debit_ = new TextLabel(digits, ColorRole::textPrimary, this);
    credit_ = new TextLabel(digits, ColorRole::textPrimary, this);
    for (TextLabel* amount : {debit_, credit_}) {
        amount->setFixedWidth(amountColumn);
        // At the trailing edge of the interface, as the table's amounts sit, whichever way the
        // digits run.
        const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        // AlignAbsolute stops Qt from mirroring the side again in a right-to-left layout; without
        // it the left chosen here would turn back into right.
        amount->setAlignment((rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter);
        totals->addWidget(amount);
    }
    column->addLayout(totals);

    banner_ = new Banner(ColorRole::warning, this);
    banner_->setObjectName(QStringLiteral("openingBanner"));
    column->addWidget(banner_);

    // The mark and its text share one widget, so hiding it removes both, and the column closes up
    // over them.
    confirmation_ = new QWidget(this);
    confirmation_->setObjectName(QStringLiteral("openingConfirmation"));
    auto* confirmation = new QHBoxLayout(confirmation_);
    confirmation->setContentsMargins(0, 0, 0, 0);
    confirmation->setSpacing(6);
    confirmation->addWidget(new SymbolMark(QStringLiteral("checkmark.circle"), 12, ColorRole::positive, std::nullopt,
                                           confirmation_));
    confirmationText_ = new TextLabel(Theme::uiSmall(), ColorRole::positive, confirmation_);
    confirmationText_->setWraps(true);
    confirmationText_->keepLeading();
    confirmation->addWidget(confirmationText_, 1);
    column->addWidget(confirmation_);
}

// Call this before the block is shown, since the constructor hides nothing. The banner and the
// confirmation are set independently; when one has no value it is hidden and keeps its former
// text, which is replaced before it shows again.
void OpeningTotalsView::setTotals(const ProposalParts::OpeningTotals& totals) {
    label_->setText(totals.label);
    debit_->setText(totals.total);
    credit_->setText(totals.total);
    banner_->setVisible(totals.banner.has_value());
    if (totals.banner) banner_->setText(*totals.banner);
    confirmation_->setVisible(totals.confirmation.has_value());
    if (totals.confirmation) confirmationText_->setText(*totals.confirmation);
}

} // namespace kelvo

#include "moc_ProposalPartViews.cpp"
