#include "app/views/kit/controls/LogoField.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/model/BrandPalette.h"

namespace kelvo {

namespace {

// The largest logo file read: pictures past it are not logos.
constexpr qint64 largestImage = 8 * 1024 * 1024;

// One choice of the symbol or colour rows: a 24-point swatch, ringed while chosen.
class Swatch : public KitButton {
public:
    Swatch(QString symbol, QString color, bool chosen, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), color_(std::move(color)), chosen_(chosen) {
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        if (!color_.isEmpty()) {
            Painting::roundedBox(painter, box, box.width() / 2, QColor::fromString(color_), QColor(), 0);
        } else {
            Painting::roundedBox(painter, box, 5, Theme::color(ColorRole::bgActive), QColor(), 0);
            const QPixmap glyph = Painting::symbol(this, symbol_, 11, Icons::Weight::regular, ColorRole::textSecondary);
            const QSizeF size = QSizeF(glyph.size()) / glyph.devicePixelRatio();
            painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
        }
        if (chosen_) {
            Painting::roundedBox(painter, QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75),
                                 color_.isEmpty() ? 6 : width() / 2.0, QColor(Qt::transparent),
                                 Theme::color(ColorRole::accentMark), 1.5);
        }
    }

private:
    QString symbol_;
    QString color_;
    bool chosen_;
};

} // namespace

LogoField::LogoField(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("logoField"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    preview_ = new LogoImage(56, this);
    row->addWidget(preview_, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* choose = new StyledButton(this);
    choose->setObjectName(QStringLiteral("chooseLogo"));
    choose->setProps({kelvo::tr("Choose image…")});
    choose->onClick = [this] {
        const QString file = QFileDialog::getOpenFileName(this, kelvo::tr("Choose a logo"), QString(),
                                                          kelvo::tr("Images") + QStringLiteral(" (*.png *.jpg *.jpeg)"));
        if (file.isEmpty()) return;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly) || in.size() > largestImage) return;
        const QByteArray bytes = in.readAll();
        QImage image;
        if (!image.loadFromData(bytes)) return;
        Props next = props_;
        next.image = BinaryData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        if (onChange) onChange(next);
    };
    buttons->addWidget(choose);
    auto* remove = new StyledButton(this);
    remove->setObjectName(QStringLiteral("removeLogo"));
    remove->setProps({kelvo::tr("Remove image")});
    remove->onClick = [this] {
        Props next = props_;
        next.image.reset();
        if (onChange) onChange(next);
    };
    remove_ = remove;
    buttons->addWidget(remove);
    buttons->addStretch(1);
    column->addLayout(buttons);
    choices_ = new QWidget(this);
    new QVBoxLayout(choices_);
    choices_->layout()->setContentsMargins(0, 0, 0, 0);
    choices_->layout()->setSpacing(4);
    column->addWidget(choices_);
    row->addLayout(column, 1);
    setProps(props_);
}

void LogoField::setProps(const Props& props) {
    props_ = props;
    preview_->setPicture(props.image, props.symbol, props.color, props.name);
    remove_->setVisible(props.image.has_value());
    rebuildChoices();
}

void LogoField::rebuildChoices() {
    auto* column = static_cast<QVBoxLayout*>(choices_->layout());
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* child = inner->takeAt(0)) {
                if (child->widget()) child->widget()->deleteLater();
                delete child;
            }
        }
        delete item;
    }
    choices_->setVisible(props_.showsColors && !props_.image);
    if (!props_.showsColors) return;
    // The brand symbols in two rows of ten, then the brand palette.
    for (std::size_t r = 0; r < 2; ++r) {
        auto* symbolsRow = new QHBoxLayout;
        symbolsRow->setSpacing(4);
        for (std::size_t at = r * 10; at < r * 10 + 10; ++at) {
            const std::string symbol(brandSymbols[at]);
            auto* swatch = new Swatch(QString::fromStdString(symbol), QString(), props_.symbol == symbol, choices_);
            swatch->onClick = [this, symbol] {
                Props next = props_;
                next.symbol = next.symbol == symbol ? std::nullopt : std::optional(symbol);
                if (onChange) onChange(next);
            };
            symbolsRow->addWidget(swatch);
        }
        symbolsRow->addStretch(1);
        column->addLayout(symbolsRow);
    }
    auto* colorsRow = new QHBoxLayout;
    colorsRow->setSpacing(4);
    for (std::string_view listed : brandPalette) {
        const std::string color(listed);
        auto* swatch = new Swatch(QString(), QString::fromStdString(color), props_.color == color, choices_);
        swatch->onClick = [this, color] {
            Props next = props_;
            next.color = color;
            if (onChange) onChange(next);
        };
        colorsRow->addWidget(swatch);
    }
    colorsRow->addStretch(1);
    column->addLayout(colorsRow);
}

} // namespace kelvo
