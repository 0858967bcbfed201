#pragma once

#include <functional>
#include <optional>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/books/SimpleTransaction.h"

namespace kelvo {

/// The primary button at the end of the transactions page's header: a click opens a menu of
/// the four kinds of new entry; choosing one closes the menu and hands the kind to `onChoose`
/// (the page remembers it and opens the entry editor). Narrow, it shows the plus alone: when
/// told so (`compact`), and whenever the row it stands in cannot hold its label beside the
/// row's other controls at their own widths (the tabs' labels, in whatever language), so that
/// neither is cut.
class NewTransactionButton : public KitButton {
    Q_OBJECT
public:
    struct Props {
        bool compact = false;
        /// The kind the menu marks while the pointer is over no row.
        std::optional<TransactionKind> highlighted;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit NewTransactionButton(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] QSize sizeHint() const override;
    /// The hint under a kind's title in the menu.
    [[nodiscard]] static QString hint(TransactionKind kind);
    /// Closes the menu and hands on `kind`, as a click on its row does.
    void choose(TransactionKind kind);
    /// Runs with the kind chosen; may rebuild the page.
    std::function<void(TransactionKind)> onChoose;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QWidget* menu();
    [[nodiscard]] bool compact() const { return props_.compact || crowded_; }
    // Whether the row lacks the room for the whole label beside its other controls.
    [[nodiscard]] bool rowCrowded() const;
    // Measures the row again and takes the size that follows.
    void fitRow();
    Props props_;
    bool crowded_ = false;
    PopoverHandle popover_{this};
};

} // namespace kelvo
