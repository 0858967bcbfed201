#pragma once

#include <QWidget>

#include <vector>

#include "app/views/ledger/model/LedgerFigures.h"

namespace kelvo {

/// The figures strip above a one-account ledger: the account's name with its kind note, then its
/// figures in one row when they fit the width, else in two (three, then the rest). Painted in
/// one widget whose height follows its width; texts are shown as given.
class StatsStrip : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString name;
        QString kindNote;
        std::vector<LedgerFigures::StatFigure> figures;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit StatsStrip(QWidget* parent = nullptr);
    void setProps(const Props& props);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Head {
        QStringList name;
        QStringList note;
        bool sideBySide = true;
        int height = 0;
    };
    [[nodiscard]] Head head(int width) const;
    [[nodiscard]] int figureWidth(const LedgerFigures::StatFigure& figure, const QFont& values) const;
    [[nodiscard]] bool fitsOneRow(int width) const;
    [[nodiscard]] int figuresHeight(std::size_t from, std::size_t to) const;
    Props props_;
};

} // namespace kelvo
