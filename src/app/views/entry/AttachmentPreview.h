#pragma once

#include <QWidget>

#include <filesystem>

class QLabel;
class QPdfDocument;
class QPdfView;
class QScrollArea;
class QStackedLayout;

namespace kelvo {

/// The one window that previews attachments: a PDF drawn by Qt PDF, or an image turned as its
/// orientation says. Each preview replaces the file shown, so the window shows the file asked
/// for last. Made on first use and kept for the life of the program; main thread only.
class AttachmentPreview : public QWidget {
    Q_OBJECT
public:
    /// The program's preview window.
    static AttachmentPreview& shared();
    /// Shows `file` titled `name` and brings the window to the front; false (nothing shown)
    /// when the file is neither a PDF nor an image Qt can read.
    bool show(const std::filesystem::path& file, const QString& name);

private:
    explicit AttachmentPreview(QWidget* parent = nullptr);
    QStackedLayout* pages_;
    QPdfDocument* document_;
    QPdfView* pdf_;
    QScrollArea* imageScroll_;
    QLabel* image_;
};

} // namespace kelvo
