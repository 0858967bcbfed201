#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/taxes/model/MatchNotice.h"
#include "app/views/taxes/model/TaxRows.h"

class QVBoxLayout;

namespace kelvo {

class ActionEmptyState;
class AppStore;
class MatchNoticeView;
class TaxReturnList;
class ViewContext;

/// The Summary tab's list: the automatic-match notice, the empty state of books without tax,
/// the open returns by what they need with the income tax reserve, and the lines that point to
/// History, in one scroll. What it shows comes from the page.
class SummaryTabView : public QWidget {
    Q_OBJECT
public:
    SummaryTabView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    struct Props {
        std::optional<MatchNotice::Notice> notice;
        bool empty = false;
        std::vector<TaxListItem> items;
        std::vector<TaxFooterLine> footers;
    };
    void setProps(Props props);
    [[nodiscard]] TaxReturnList* list() const { return list_; }

    std::function<void(const std::string&)> onRow;
    std::function<void()> onNewCode;
    std::function<void(TaxFooterLine::Link)> onFooter;
    std::function<void(const MatchNotice::Notice&)> onOpenMatch;
    std::function<void(const MatchNotice::Notice&)> onDismissMatch;

private:
    std::optional<MatchNotice::Notice> shown_;
    QWidget* noticeHost_;
    MatchNoticeView* notice_;
    ActionEmptyState* empty_;
    TaxReturnList* list_;
    QVBoxLayout* footers_;
};

} // namespace kelvo
