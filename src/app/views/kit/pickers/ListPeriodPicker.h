#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/model/ListPeriod.h"
#include "core/dates/PeriodChoice.h"

namespace kelvo {

class BooksDatesSource;
class PeriodPicker;

/// The period control of list screens (ledger, transactions, statements): a `PeriodPicker` fed
/// from the open books, their fiscal year and today. The screen keeps the choice and sets new
/// props when it changes; a pick is reported through `onPick`. Follows its source: a change of
/// the books or of today redraws it. The source must outlive the picker.
class ListPeriodPicker : public QWidget {
    Q_OBJECT
public:
    struct Props {
        PeriodChoice period = PeriodChoice::standard();
        bool locked = false; ///< the books are closed for the whole shown period
        std::optional<int> width;
    };
    explicit ListPeriodPicker(BooksDatesSource& source, QWidget* parent = nullptr);
    void setProps(Props props);
    std::function<void(const PeriodChoice&)> onPick;

    [[nodiscard]] PeriodPicker* picker() const { return picker_; }

private:
    void refresh();
    void pick(const PeriodChoice& choice);
    BooksDatesSource& source_;
    PeriodPicker* picker_;
    Props props_;
};

} // namespace kelvo
