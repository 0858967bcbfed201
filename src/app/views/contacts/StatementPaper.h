#pragma once

#include <QWidget>

#include <filesystem>
#include <string>

#include "app/views/contacts/model/StatementModel.h"

class QPainter;

namespace kelvo {

/// The printed page of a customer statement: one painting function behind the preview in the
/// statement sheet and the PDF, so what the user sees is what is sent. Coordinates are points
/// from the page's top-left corner; the page is laid out right to left in Arabic.
namespace StatementPaper {

/// The page's least height as printed: a letter page.
inline constexpr double printMinimumHeight = 792;
/// The width of the printed page.
inline constexpr double printWidth = 612;

/// Paints `page` `width` points wide on `painter` (none: only measures): on screen (`forPrint`
/// false: the theme's inks and background, margins of 24, its natural height) or as printed
/// (black on white, margins of 48, at least a letter page high with the bank details at its
/// foot). Gives the page's height.
double paint(QPainter* painter, const StatementPage& page, bool forPrint, double width);

/// The one-page PDF of `statement` as printed: 612 points wide and as tall as the page (at
/// least 792), written atomically to `path`. Throws `ToolError` "Couldn’t write the PDF to "
/// and the path, with a full stop, when it cannot be written. Main thread only.
void writePDF(const Workspace& books, const CustomerStatement& statement, const std::filesystem::path& path);

/// The PDF's bytes, as `writePDF` writes them.
[[nodiscard]] std::string pdfBytes(const Workspace& books, const CustomerStatement& statement);

} // namespace StatementPaper

/// The statement page on screen, as wide as it is given and as tall as the page is at that
/// width: the statement sheet's preview.
class StatementPaperView : public QWidget {
    Q_OBJECT
public:
    explicit StatementPaperView(QWidget* parent = nullptr);
    /// Shows `page` (none: nothing).
    void setPage(std::optional<StatementPage> page);
    [[nodiscard]] const std::optional<StatementPage>& page() const { return page_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<StatementPage> page_;
};

} // namespace kelvo
