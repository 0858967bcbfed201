#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "core/analytics/ContactSummaries.h"
#include "core/records/Contact.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class HeaderButton;
class ViewContext;

/// The detail panel of one contact beside the contacts list: who the contact is and since
/// when, its money position, its details, its six newest activities, and the actions that
/// start from a contact (statement, edit, new invoice or bill, archive and restore, close).
/// It keeps no state of its own: the page hands it the contact as stored and its summary, and
/// it builds its content again whenever they or the books change. Changes nothing in the books
/// but the archived flag, through the store.
class ContactPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        Contact contact;
        ContactSummary summary;
        /// Counts up with every state of the books the page saw, so the panel knows when to
        /// build its content again.
        std::uint64_t generation = 0;
    };
    ContactPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] const Contact& contact() const { return props_.contact; }

    /// Dismisses the panel; the page supplies it.
    std::function<void()> close;

    /// Asks whether to archive the contact, with what it still owes and is owed.
    void confirmArchive();
    /// Stores the contact with its archived flag set to `archived`, as one undoable step.
    void setArchived(bool archived);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* topBar(QWidget* parent);
    QWidget* identity(QWidget* parent);
    QWidget* statsBox(QWidget* parent);
    QWidget* details(QWidget* parent);
    QWidget* recent(QWidget* parent);
    QWidget* footer(QWidget* parent);
    // Shows the first form of the footer that fits the panel's width.
    void fitFooter();

    AppStore& store_;
    ViewContext& context_;
    Props props_;
    bool built_ = false;
    QVBoxLayout* layout_;
    QPointer<QWidget> content_;
    QPointer<QWidget> footer_;
    QPointer<HeaderButton> edit_;
    QPointer<HeaderButton> newBill_;
};

} // namespace kelvo
