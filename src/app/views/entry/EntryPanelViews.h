#pragma once

#include <QWidget>

#include <optional>

#include "app/store/EntryPanelParts.h"
#include "app/views/entry/model/EntryFooter.h"
#include "core/base/Uuid.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class NoticeCard;

/// The parts of an entry's detail pane: each shows the entry `entryID` of the store's books, or
/// another given later, and follows their changes (it hides while the books hold no such
/// entry). The store outlives them.

/// The note that states the entry's condition: a draft, a lock, a bank match, a voiding.
class EntryStateNote : public QWidget, public EntryPanelPart {
    Q_OBJECT
public:
    EntryStateNote(AppStore& store, Uuid entryID, QWidget* parent = nullptr);
    [[nodiscard]] QWidget* widget() override { return this; }
    void showEntry(const Uuid& entryID) override;

private:
    void refresh();
    AppStore& store_;
    Uuid entryID_;
    NoticeCard* card_;
};

/// The row of actions the entry's state allows.
class EntryFooterBar : public QWidget, public EntryPanelPart {
    Q_OBJECT
public:
    EntryFooterBar(AppStore& store, Uuid entryID, QWidget* parent = nullptr);
    [[nodiscard]] QWidget* widget() override { return this; }
    void showEntry(const Uuid& entryID) override;

private:
    void refresh();
    AppStore& store_;
    Uuid entryID_;
    QHBoxLayout* row_;
    /// The buttons shown, none while the books hold no such entry.
    std::optional<EntryFooter::Row> shown_;
};

/// The "History" block: the newest five steps of the entry, with undo of the newest.
class EntryHistorySection : public QWidget, public EntryPanelPart {
    Q_OBJECT
public:
    EntryHistorySection(AppStore& store, Uuid entryID, QWidget* parent = nullptr);
    [[nodiscard]] QWidget* widget() override { return this; }
    void showEntry(const Uuid& entryID) override;

private:
    void refresh();
    AppStore& store_;
    Uuid entryID_;
    QVBoxLayout* column_;
};

} // namespace kelvo
