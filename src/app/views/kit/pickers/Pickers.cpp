/*
 * Turns the props of the account and currency pickers into the options, selection and look of an
 * `ASelect`, which does the showing. Each `setProps` works its options out afresh and passes a
 * full set of props to the base class. A pick travels the other way: `onPick`, set in the
 * constructor, turns the picked value back into its type and calls `onSelect` if there is one. As
 * that call may delete the picker, nothing may touch the picker after it.
 */
#include "app/views/kit/pickers/Pickers.h"

#include <algorithm>

#include "app/views/kit/Text.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// Without books the list is empty, which the callers treat as no currency in use.
std::vector<CurrencyCode> booksCurrencies(const Workspace* books) {
    return books ? currenciesInUse(*books) : std::vector<CurrencyCode>{};
}

// The select of a currency picker: "Choose…" when nothing matches, a list 340 wide.
ASelect::Props currencySelect(std::vector<AnyOption> options, QVariant selection) {
    return {.options = std::move(options),
            .selection = std::move(selection),
            .placeholder = textKey("Choose…"),
            .symbol = std::nullopt,
            .chip = false,
            .listWidth = 340,
            .lines = 1,
            .hugs = std::nullopt};
}

} // namespace

AccountPicker::AccountPicker(QWidget* parent) : ASelect(parent) {
    setObjectName(QStringLiteral("accountPicker"));
    // The type named here is the one `setProps` wraps into the selection, an optional id; the two
    // have to stay alike.
    onPick = selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& id) {
        if (onSelect) onSelect(id); // may delete this picker
    });
}

void AccountPicker::setProps(const Props& props) {
    // Stands in for the accounts while no books are open, so the picker then has nothing to offer.
    static const RecordList<Account> none;
    ASelect::setProps({.options = selectOptions(PickerOptions::accounts(props.books ? props.books->accounts : none,
                                                                        props.filter, props.first)),
                       .selection = QVariant::fromValue(props.selection),
                       .placeholder = props.placeholder,
                       .symbol = std::nullopt,
                       .chip = false,
                       .listWidth = 260,
                       .lines = props.lines,
                       .hugs = std::nullopt,
                       .listFits = props.listFits,
                       .alwaysSearches = props.alwaysSearches});
}

CurrencyPicker::CurrencyPicker(QWidget* parent) : ASelect(parent) {
    setObjectName(QStringLiteral("currencyPicker"));
    onPick = selectPick<CurrencyCode>([this](const CurrencyCode& code) {
        if (onSelect) onSelect(code); // may delete this picker
    });
}

void CurrencyPicker::setProps(const Props& props) {
    const std::string language = Format::state().language;
    // A list that is given but empty still replaces the books' own currencies; the books are asked
    // where none is given.
    const std::vector<CurrencyCode> inUse = props.inUse ? *props.inUse : booksCurrencies(props.books);
    // Before any books exist (the sheet that makes new ones) no currency is in them: the choice
    // keeps its place among the common currencies or all of them.
    const std::vector<CurrencyCode> first = props.books || !inUse.empty()
                                                ? PickerOptions::offeredFirst(props.selection, inUse)
                                                : std::vector<CurrencyCode>{};
    std::vector<SelectOption<CurrencyCode>> options = PickerOptions::currencies(first, props.wide, language);
    const bool adds = !props.addLabel.isEmpty();
    // `listed` counts together with `addLabel` alone. With dollars and euros listed, both drop out
    // of the options, also where they came from `first`.
    if (adds)
        std::erase_if(options, [&](const SelectOption<CurrencyCode>& option) {
            return std::ranges::find(props.listed, option.value) != props.listed.end();
        });
    ASelect::Props select = currencySelect(selectOptions(options), QVariant::fromValue(props.selection));
    if (adds) {
        // An empty variant matches no option, so the face falls back to the placeholder, here the
        // label. The selection in the props has still had its part in the order of the options
        // above.
        select.selection = QVariant();
        select.placeholder = props.addLabel;
    }
    ASelect::setProps(select);
    // Both branches set the least and the greatest width, as a fixed width is both at once, so a
    // picker can turn from narrow to wide and back with no bound left over.
    if (props.wide) {
        setMinimumWidth(200);
        setMaximumWidth(280);
    } else {
        setFixedWidth(adds ? 120 : 96);
    }
    // Cleared before the early return below, so a picker that turns into an adding one stops
    // speaking of the currency it showed before.
    valueName_.clear();
    setAccessibleDescription(QString());
    if (adds) {
        setToolTip(QString());
        return;
    }
    const std::string name = PickerOptions::currencyInfo(props.selection, language).name;
    // A currency without a known name is called by its code.
    setToolTip(QString::fromStdString(name.empty() ? props.selection.rawValue() : name));
    // The code it shows is said after the name of the currency.
    if (!props.wide && !name.empty()) {
        valueName_ = toolTip();
        setAccessibleDescription(QString::fromStdString(props.selection.rawValue()));
    }
    // Called by what it is for where its owner or its row gives it no name: its tooltip, the
    // currency's name, is its value.
    nameAsFallback(trKit(textKey("Currency")));
}

// The name is empty for a wide field, an adding picker and a currency without a known name; the
// select's own value is read then.
QString CurrencyPicker::accessibleValue() const {
    return valueName_.isEmpty() ? ASelect::accessibleValue() : valueName_;
}

OptionalCurrencyPicker::OptionalCurrencyPicker(QWidget* parent) : ASelect(parent) {
    setObjectName(QStringLiteral("optionalCurrencyPicker"));
    onPick = selectPick<std::optional<CurrencyCode>>([this](const std::optional<CurrencyCode>& code) {
        if (onSelect) onSelect(code); // may delete this picker
    });
}

void OptionalCurrencyPicker::setProps(const Props& props) {
    // An unset selection is passed as a variant holding an empty optional, not as an empty
    // variant, so it can match the option for none instead of leaving the placeholder.
    ASelect::setProps(currencySelect(selectOptions(PickerOptions::optionalCurrencies(
                                         props.selection, booksCurrencies(props.books),
                                         trKit(props.noneLabel.toStdString()).toStdString(), Format::state().language)),
                                     QVariant::fromValue(props.selection)));
}

} // namespace kelvo

#include "moc_Pickers.cpp"
