#pragma once

#include <QWidget>

class QScrollArea;

namespace kelvo {

class AppStore;
class FilePanels;

/// What a first run shows in place of the books: a greeting, three ways to begin (new books,
/// the sample, a file), the interface language, a word that the books stay on this computer
/// and a link to a short page on double-entry bookkeeping. The sample books are open behind
/// it; any switch of books, "Explore the sample" and the link end it for good.
class TextLabel;

class WelcomeView : public QWidget {
    Q_OBJECT
public:
    WelcomeView(AppStore& store, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppStore& store_;
    // The greeting's column is centred on a page as tall as the view, or taller where a short
    // window cannot hold it: the page then scrolls. Both are owned by the scroll area.
    QScrollArea* scroll_;
    QWidget* page_;
    QWidget* column_;
    // The language field and the sentence beside it, which takes one line where the column has
    // room for it and two where it has not.
    QWidget* language_ = nullptr;
    TextLabel* storedHere_ = nullptr;
};

} // namespace kelvo
