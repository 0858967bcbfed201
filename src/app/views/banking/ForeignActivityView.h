#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/banking/model/ForeignActivity.h"

namespace kelvo {

class LinkButton;
class RowCursor;

/// The Banking list's foreign-currency activity: its 32-high header with the show-all button,
/// then 48-high rows painted in one widget. A row's texts are made when it is first painted, so
/// a long list costs only its rows in sight. Hidden when there is no movement.
class ForeignActivityView : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The figures the pairs come from; the page keeps them alive while the list shows them.
        std::shared_ptr<const BankingBooks> figures;
        std::vector<ForeignActivity::Pair> pairs;
        std::size_t shown = 0;
        std::optional<QString> toggle;
    };
    explicit ForeignActivityView(QWidget* parent = nullptr);
    void setProps(Props props);

    std::function<void()> onToggle;
    /// A tap on a row: the entry and its date.
    std::function<void(const Uuid& entryID, LocalDate date)> onOpen;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    const ForeignActivity::Row& rowAt(std::size_t index) const;
    void placeToggle();
    Props props_;
    mutable std::map<std::size_t, ForeignActivity::Row> rows_;
    LinkButton* toggle_;
    /// The keys' row, a child of the view.
    RowCursor* cursor_ = nullptr;
};

} // namespace kelvo
