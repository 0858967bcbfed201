#pragma once

#include <QFont>
#include <QString>

#include "app/views/kit/controls/Buttons.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// One type of the holding editor's type grid: the type's symbol over its title; the chosen one
/// on the accent tint. A title too long for the tile is drawn smaller, down to three quarters of
/// its size, before it is cut.
class TypeTile : public TappableRow {
    Q_OBJECT
public:
    TypeTile(InvestmentType type, QWidget* parent);
    [[nodiscard]] InvestmentType type() const { return type_; }
    /// The font the title is drawn in at the tile's present width.
    [[nodiscard]] QFont titleFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InvestmentType type_;
};

} // namespace kelvo
