#pragma once

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/snapshot/SnapshotOptions.h"

namespace kelvo::test {

/// The lines printed to standard output and standard error while it lives, in the order printed.
class CapturedLines {
public:
    CapturedLines() : previous_(std::cout.rdbuf(buffer_.rdbuf())), previousError_(std::cerr.rdbuf(buffer_.rdbuf())) {}
    ~CapturedLines() {
        std::cout.rdbuf(previous_);
        std::cerr.rdbuf(previousError_);
    }
    CapturedLines(const CapturedLines&) = delete;
    CapturedLines& operator=(const CapturedLines&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(buffer_.str());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

private:
    std::ostringstream buffer_;
    std::streambuf* previous_;
    std::streambuf* previousError_;
};

/// Runs the renderer over `rest` after the executable's path; restores an empty command line
/// when it goes.
class SnapshotCommandLine {
public:
    explicit SnapshotCommandLine(std::vector<std::string> rest) {
        rest.insert(rest.begin(), "kelvo");
        Snapshot::setArguments(std::move(rest));
    }
    ~SnapshotCommandLine() { Snapshot::setArguments({"kelvo"}); }
    SnapshotCommandLine(const SnapshotCommandLine&) = delete;
    SnapshotCommandLine& operator=(const SnapshotCommandLine&) = delete;
};

/// A widget of a fixed size hint that paints nothing, so the frame's background shows.
class SizedView : public QWidget {
public:
    explicit SizedView(QSize hint) : hint_(hint) {}
    [[nodiscard]] QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

/// What follows "wrote " on the lines of a run that say so, in order: the files it wrote.
inline std::vector<std::string> wroteLines(const std::vector<std::string>& lines) {
    std::vector<std::string> wrote;
    for (const std::string& line : lines)
        if (line.starts_with("wrote ")) wrote.push_back(line.substr(6));
    return wrote;
}

/// Whether a run said it was done ("done in ..."), as a full run closes and a narrow one does not.
inline bool hasDoneLine(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.starts_with("done in ")) return true;
    return false;
}

/// The names of the files directly in `folder`.
inline std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

/// The PNG at `file` (null when there is none).
inline QImage readPicture(const std::filesystem::path& file) {
    return QImage(QString::fromStdString(file.string()));
}

/// Whether the picture holds more than one colour.
inline bool isBlank(const QImage& picture) {
    if (picture.isNull()) return true;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            if (picture.pixel(x, y) != first) return false;
    return true;
}

} // namespace kelvo::test
