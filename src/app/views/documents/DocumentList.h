#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <vector>

#include "app/views/documents/model/DocumentGroups.h"
#include "app/views/documents/model/DocumentRows.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

class ViewContext;

/// The items of the documents list, one per painted line: a group header, a row, or the note
/// under the repeating bills. Keyed by position in the groups; the list is set anew once per
/// state of the page's groups, never per paint or scroll.
class DocumentListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Item {
        enum class Kind { header, row, footer };
        Kind kind = Kind::header;
        int group = 0;
        int row = 0;
    };
    explicit DocumentListModel(QObject* parent = nullptr);

    /// Shows `groups` (kept by the page, which outlives this model's use of them).
    void setGroups(const std::vector<DocumentGroup>* groups);
    [[nodiscard]] const Item& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const DocumentGroup& group(int index) const { return groups_->at(static_cast<std::size_t>(index)); }
    /// The row of `item` (a row item).
    [[nodiscard]] const GroupRow& row(const Item& item) const;
    /// The index of the first row of the document `id`, or -1.
    [[nodiscard]] int indexOf(const Uuid& id) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    /// The accessible text of a document or upcoming bill row; set by the view, which makes
    /// the rows' views.
    std::function<QString(const GroupRow&)> spokenRow;

private:
    const std::vector<DocumentGroup>* groups_ = nullptr;
    std::vector<Item> items_;
};

/// The documents list: group headers, document rows and upcoming bills painted from view
/// models made when they are painted. A click on a row leaves through `onRow`, on the footer's
/// "Recurring" through `onFooter`; selection is the page's.
class DocumentListView : public ListView {
    Q_OBJECT
public:
    DocumentListView(ViewContext& context, QWidget* parent = nullptr);

    /// The row view of a list row, made by the page from its state when painted.
    std::function<DocumentRowView(const GroupRow&)> rowView;
    std::function<void(const GroupRow&)> onRow;
    std::function<void()> onFooter;
    /// Whether a list row is the one the page's panel shows; set by the page.
    std::function<bool(const GroupRow&)> chosen;

    void setGroups(const std::vector<DocumentGroup>* groups);
    [[nodiscard]] DocumentListModel& listModel() const { return *model_; }
    /// Scrolls the document's first row into sight.
    void reveal(const Uuid& id);

    /// The height of the footer under the repeating bills.
    static constexpr int footerHeight = 52;
    /// Where the footer's "Recurring" button lies in a footer drawn in `rect`.
    [[nodiscard]] static QRect footerButton(const QRect& rect, Qt::LayoutDirection direction);

protected:
    /// A row opens its document; the footer opens the repeating bills (by the keys anywhere on
    /// it, by a click on its button).
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    // A document's row alone is a choice: the keys passing a repeating bill's row (which leads
    // to Recurring) or a footer open nothing.
    [[nodiscard]] bool choosable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewContext& context_;
    DocumentListModel* model_;
};

/// The one painter of document rows: date over number, the status symbol, the contact over the
/// second line, badges and the agent badge, and the amount over its second line.
namespace DocumentRowPainter {
inline constexpr int height = 48;
void paint(QPainter& painter, const QRect& rect, const DocumentRowView& row, Qt::LayoutDirection direction,
           double devicePixelRatio);
} // namespace DocumentRowPainter

} // namespace kelvo
