#pragma once

#include <QWidget>

namespace kelvo {

class AppStore;
class TextLabel;

/// The foot of the business page: the two actions on the open books' file as a whole. "Remove
/// from list" forgets the books in the workspace switcher at once (the file stays where it is);
/// "Move to Trash…" only asks: the window's confirmation sheet moves the file once the user has
/// typed the books' name. Neither changes the books. Shows nothing for books without a file.
/// The store outlives it.
class DangerZone : public QWidget {
    Q_OBJECT
public:
    explicit DangerZone(AppStore& store, QWidget* parent = nullptr);

    /// Shows the zone for the books and file the store holds now.
    void refresh();
    /// The two actions (tests).
    void removeFromList();
    void askToTrash();

private:
    AppStore& store_;
    TextLabel* books_; ///< "For these books: …", owned by the zone
};

} // namespace kelvo
