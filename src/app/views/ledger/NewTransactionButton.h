#pragma once

#include <optional>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/books/SimpleTransaction.h"

namespace kelvo {

class AppStore;

/// The primary button at the end of the transactions page's header: a click opens a menu of
/// the four kinds of new entry, and choosing one remembers the kind and opens the entry editor
/// for a new entry of it through the store's sheet. Narrow, it shows the plus alone.
class NewTransactionButton : public KitButton {
    Q_OBJECT
public:
    struct Props {
        bool compact = false;
        /// The kind the menu marks while the pointer is over no row.
        std::optional<TransactionKind> highlighted;
        friend bool operator==(const Props&, const Props&) = default;
    };
    NewTransactionButton(AppStore& store, QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] QSize sizeHint() const override;
    /// The hint under a kind's title in the menu.
    [[nodiscard]] static QString hint(TransactionKind kind);
    /// Starts a new entry of `kind`, as the menu does.
    void choose(TransactionKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QWidget* menu();
    AppStore& store_;
    Props props_;
    PopoverHandle popover_{this};
};

} // namespace kelvo
