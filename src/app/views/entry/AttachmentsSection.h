#pragma once

#include <QWidget>

#include "app/store/EntryPanelParts.h"
#include "core/base/Uuid.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class TextLabel;

/// The attachments of one record (a journal entry, an invoice or a bill): a row per file with
/// its preview and menu, a button that chooses files and a zone that takes dropped ones. It
/// reads the record's attachments from the store's books and follows their changes. The store
/// outlives it.
class AttachmentsSection : public QWidget, public EntryPanelPart {
    Q_OBJECT
public:
    AttachmentsSection(AppStore& store, Uuid recordID, QWidget* parent = nullptr);
    [[nodiscard]] QWidget* widget() override { return this; }
    /// Shows the attachments of the record `recordID` instead.
    void showEntry(const Uuid& recordID) override;
    /// Whether a drag with files hovers over the section.
    [[nodiscard]] bool isTargeted() const noexcept { return targeted_; }

protected:
    void dragEnterEvent(class QDragEnterEvent* event) override;
    void dragLeaveEvent(class QDragLeaveEvent* event) override;
    void dropEvent(class QDropEvent* event) override;

private:
    void refresh();
    void setTargeted(bool targeted);
    AppStore& store_;
    Uuid recordID_;
    bool targeted_ = false;
    QVBoxLayout* rows_;
    class DropZone* zone_;
};

} // namespace kelvo
