#pragma once

#include <QWidget>

#include "core/base/Uuid.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class NoticeCard;

/// The parts of an entry's detail pane: each shows the entry `entryID` of the store's books and
/// follows their changes (it hides while the books hold no such entry). The store outlives them.

/// The note that states the entry's condition: a draft, a lock, a bank match, a voiding.
class EntryStateNote : public QWidget {
    Q_OBJECT
public:
    EntryStateNote(AppStore& store, Uuid entryID, QWidget* parent = nullptr);

private:
    void refresh();
    AppStore& store_;
    Uuid entryID_;
    NoticeCard* card_;
};

/// The row of actions the entry's state allows.
class EntryFooterBar : public QWidget {
    Q_OBJECT
public:
    EntryFooterBar(AppStore& store, Uuid entryID, QWidget* parent = nullptr);

private:
    void refresh();
    AppStore& store_;
    Uuid entryID_;
    QHBoxLayout* row_;
};

/// The "History" block: the newest five steps of the entry, with undo of the newest.
class EntryHistorySection : public QWidget {
    Q_OBJECT
public:
    EntryHistorySection(AppStore& store, Uuid entryID, QWidget* parent = nullptr);

private:
    void refresh();
    AppStore& store_;
    Uuid entryID_;
    QVBoxLayout* column_;
};

} // namespace kelvo
