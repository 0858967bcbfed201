#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "core/books/SimpleTransaction.h"
#include "core/money/CurrencyCode.h"

class QLabel;

namespace kelvo {

class ChoiceGroup;

class ASelect;
class TextLabel;

/// The segmented choice of the four kinds at the top of the entry editor: a symbol and a label
/// each, the selected one on the active background. A click reports its kind, also the one
/// already selected.
class KindPicker : public QWidget {
    Q_OBJECT
public:
    explicit KindPicker(QWidget* parent = nullptr);
    void setSelection(TransactionKind kind);
    [[nodiscard]] TransactionKind selection() const { return selection_; }
    /// Runs with the clicked segment's kind.
    std::function<void(TransactionKind)> onPick;
    /// The segment of `kind` (tests, the snapshot drive).
    [[nodiscard]] QAbstractButton* segment(TransactionKind kind) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QAbstractButton*> segments_;
    /// The kinds as one stop of the keys, on the chosen one; the arrows choose the others.
    ChoiceGroup* choice_ = nullptr;
    TransactionKind selection_ = TransactionKind::moneyOut;
};

/// The amount of a form: a currency menu, the amount typed and regrouped as it is typed, and
/// the currency's sign, on the surface with a border that turns to the accent mark while
/// focused. The amount is the kit's money field, unframed in this frame; `large` for a sheet's
/// main amount (52 high, the field's large digits), else 32 high.
class AmountField : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::string text;
        CurrencyCode currency;
        std::vector<CurrencyCode> currencies;
        bool large = false;
        bool enabled = true;
        /// What the amount is (its block's label, "Fee"), which its currency is called by as
        /// well where a form has more than one amount; empty: "Currency" alone.
        QString label;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit AmountField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs with the text after every edit and regrouping.
    std::function<void(const std::string&)> onText;
    /// Runs with the currency picked in the menu.
    std::function<void(const CurrencyCode&)> onCurrency;
    [[nodiscard]] MoneyField* field() const { return field_; }
    [[nodiscard]] ASelect* currencyMenu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    ASelect* menu_;
    MoneyField* field_;
    bool focused_ = false;
};

/// A compact amount in one currency fixed by the caller, with the currency's sign beside it;
/// `quiet` shows neither placeholder nor sign while empty and not focused.
class SymbolMoneyField : public MoneyField {
    Q_OBJECT
public:
    struct Props {
        std::string text;
        CurrencyCode currency;
        bool quiet = false;
        bool enabled = true;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit SymbolMoneyField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs with the text after every edit and regrouping.
    std::function<void(const std::string&)> onText;

protected:
    void focusChanged(bool focused) override;

private:
    void refreshSign();
    Props props_;
    bool focused_ = false;
};

/// A labelled block of a form: the label with an optional note at the trailing end, the
/// control, and an optional hint under it. The label is an English key; note and hint are shown
/// as they are. The label names the control for screen readers, as a form row's does.
class FieldBlock : public QWidget {
    Q_OBJECT
public:
    FieldBlock(const QString& label, QWidget* content, QWidget* parent = nullptr);
    void setLabel(const QString& label);
    void setNote(const std::optional<QString>& note);
    /// Shows `hint` under the control, or none. With `keepRoom` the block keeps the hint's line
    /// while it shows none, so that a hint coming and going as the user types moves nothing.
    void setHint(const std::optional<QString>& hint, bool keepRoom = false);
    [[nodiscard]] QWidget* content() const { return content_; }

private:
    TextLabel* label_;
    TextLabel* note_;
    TextLabel* hint_;
    QWidget* content_;
};

} // namespace kelvo
