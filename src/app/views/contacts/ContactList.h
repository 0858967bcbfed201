#pragma once

#include <QAbstractListModel>

#include <functional>
#include <vector>

#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

class ViewContext;

/// The lines of the contacts list: a section header or a contact's row, keyed by the section
/// and the contact id. Set anew once per state of the page's sections, never per paint or
/// scroll.
class ContactListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Item {
        bool header = true;
        int section = 0;
        int row = 0;
    };
    explicit ContactListModel(QObject* parent = nullptr);

    /// Shows `sections` (kept by the page, which outlives this model's use of them).
    void setSections(const std::vector<ContactsPage::Section>* sections);
    [[nodiscard]] const Item& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const ContactsPage::Section& section(int index) const {
        return sections_->at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] const ContactsPage::Row& row(const Item& item) const;
    /// The index of the first row of the contact `id`, or -1.
    [[nodiscard]] int indexOf(const Uuid& id) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    /// What a screen reader says for a line: set by the list, which knows how lines are shown.
    std::function<QString(const Item&)> spoken;

private:
    const std::vector<ContactsPage::Section>* sections_ = nullptr;
    std::vector<Item> items_;
};

/// The contacts list: section headers and contact rows painted from view models made when they
/// are painted; the row under the pointer is lit. A click on a row leaves through `onRow`;
/// the selection is the page's.
class ContactListView : public ListView {
    Q_OBJECT
public:
    explicit ContactListView(ViewContext& context, QWidget* parent = nullptr);

    /// The view of a row, made by the page from its state when painted.
    std::function<ContactsPage::RowView(const ContactsPage::Row&)> rowView;
    std::function<void(const Uuid&)> onRow;
    /// The contact the page's panel shows; set by the page.
    std::function<std::optional<Uuid>()> chosen;
    /// The currency the section totals are written in: the books' reporting currency.
    CurrencyCode currency = CurrencyCode::usd();

    /// Shows `sections`, measuring once the widest open balance they hold (`rowView` set).
    void setSections(const std::vector<ContactsPage::Section>* sections);
    [[nodiscard]] ContactListModel& listModel() const { return *model_; }
    /// The widest open balance of the rows shown, in the amounts' font.
    [[nodiscard]] const Painting::Widest& amounts() const { return amounts_; }
    /// The width of the open balances' column: that of the widest balance shown, at least the
    /// column's own, up to half the list.
    [[nodiscard]] double amountColumn() const;
    /// The balances' column changed its width (other rows, another width of the list).
    std::function<void(double)> onAmountColumn;
    [[nodiscard]] ViewContext& context() const { return context_; }
    /// The line under the pointer, -1 for none.
    [[nodiscard]] int hovered() const { return hovered_; }

    static constexpr int rowHeight = 48;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    [[nodiscard]] int chosenRow() const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void hover(int line);
    void columnChanged();
    ViewContext& context_;
    ContactListModel* model_;
    Painting::Widest amounts_;
    double amountColumn_ = 0;
    int hovered_ = -1;
};

/// The one painter of contact rows: the avatar, name with its badges over the first detail, the
/// terms, the last activity and the open balance.
namespace ContactRowPainter {
/// The terms column's width: its least, or what the interface language's terms text of three
/// digits ("120 days to pay") needs when that is wider, so usual terms keep to one line.
[[nodiscard]] int termsWidth();
/// The font of the open balance at its full size.
[[nodiscard]] QFont amountFont();
/// The open balance takes `amountWidth`, drawn in `amountFont`.
void paint(QPainter& painter, const QRect& rect, const ContactsPage::RowView& row, bool hovered, double amountWidth,
           const QFont& amountFont, Qt::LayoutDirection direction, double devicePixelRatio);
} // namespace ContactRowPainter

} // namespace kelvo
