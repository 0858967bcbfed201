#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Select.h"
#include "core/base/Uuid.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// A select of one account of the books: the accounts not archived that pass `filter`, grouped
/// by type (the types of `first` first). An account the filter refuses is never offered, also
/// when it is the selection: the field then shows the placeholder.
class AccountPicker : public ASelect {
    Q_OBJECT
public:
    struct Props {
        /// The open books; read during `setProps` only.
        const Workspace* books = nullptr;
        std::optional<Uuid> selection;
        /// Which accounts may be offered; none: every account.
        std::function<bool(const Account&)> filter;
        QString placeholder; ///< English key
        int lines = 1;
        std::vector<AccountType> first;
        /// The open list is as wide as its longest account name and its currencies need, within
        /// the window: account names are long, and a cut one reads as another account.
        bool listFits = true;
        /// The list has its search however few accounts it offers, so an account is found by
        /// typing its code in every picker alike; off (a short list of money accounts), it has
        /// one from 11 accounts on, as every other select.
        bool alwaysSearches = true;
    };
    explicit AccountPicker(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const std::optional<Uuid>&)> onSelect;
};

/// A select of a currency: the selection and the books' currencies (or `inUse`) first, then
/// the common ones, then all; with neither books nor `inUse`, the common ones and all alone. Wide fields (200 to 280) show the letters and the name, narrow
/// ones (96) the letters; the tooltip names the selected currency.
class CurrencyPicker : public ASelect {
    Q_OBJECT
public:
    struct Props {
        const Workspace* books = nullptr; ///< read during `setProps` only
        CurrencyCode selection = CurrencyCode::usd();
        bool wide = false;
        /// The currencies offered first; none: the books' own.
        std::optional<std::vector<CurrencyCode>> inUse;
        /// English key. Set, the picker adds a currency to a list beside it: its face reads
        /// this label, not the last pick, which would read as one more currency held.
        QString addLabel;
        /// With `addLabel`: the currencies already in the list beside it, not offered again.
        std::vector<CurrencyCode> listed;
    };
    explicit CurrencyPicker(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const CurrencyCode&)> onSelect;
    /// The currency chosen, by its name where the field shows its code alone ("US Dollar"; the
    /// code is its description).
    [[nodiscard]] QString accessibleValue() const override;

private:
    QString valueName_; // the chosen currency's name, where the field shows its code alone
};

/// A select of a currency or none: the empty choice labelled `noneLabel`, then the wide
/// currency options of the books (the selection first when set).
class OptionalCurrencyPicker : public ASelect {
    Q_OBJECT
public:
    struct Props {
        const Workspace* books = nullptr; ///< read during `setProps` only
        std::optional<CurrencyCode> selection;
        QString noneLabel; ///< English key
    };
    explicit OptionalCurrencyPicker(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const std::optional<CurrencyCode>&)> onSelect;
};

} // namespace kelvo
