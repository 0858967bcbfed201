#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

namespace kelvo {

class AppStore;
class HelpLibrary;
class HelpPage;
class SearchField;
class ViewContext;

/// The help section of the settings screen: the list of help pages with their search, the
/// support contact and the agents' page, or the page the store's help topic names with a way
/// back. Which page is open is the store's (any part of the program opens help by writing it);
/// the search text is the pane's own, so it lasts while the pane stays on screen. The store,
/// the context and the library outlive the pane.
class HelpSettings : public QWidget {
    Q_OBJECT
public:
    HelpSettings(AppStore& store, ViewContext& context, const HelpLibrary& library, QWidget* parent = nullptr);

    [[nodiscard]] const QString& query() const noexcept { return query_; }
    /// Searches for `query` (as typed: it is not trimmed).
    void setQuery(const QString& query);
    /// The page shown; none while the list shows.
    [[nodiscard]] HelpPage* page() const;
    /// The list with its cards, hidden while a page shows.
    [[nodiscard]] QWidget* list() const { return list_; }
    /// The card of the listed pages.
    [[nodiscard]] QWidget* topicCard() const { return topics_; }

private:
    void requestRefresh();
    void refresh();
    void showTopics();
    [[nodiscard]] QWidget* contactCard();
    [[nodiscard]] QWidget* agentsCard();
    void scrollToTop();

    AppStore& store_;
    ViewContext& context_;
    const HelpLibrary& library_;
    QString query_;
    QWidget* list_;
    SearchField* search_ = nullptr;
    QPointer<QWidget> topics_;
    QPointer<QWidget> pageView_;
    QPointer<HelpPage> page_;
    /// The id of the page shown; none while the list shows.
    std::optional<std::string> shown_;
    bool queued_ = false;
};

} // namespace kelvo
