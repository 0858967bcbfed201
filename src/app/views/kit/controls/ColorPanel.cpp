/*
 * Lets the user pick a colour by dragging, typing, sampling the screen or reusing a recent one,
 * and reports each change through `onChange`. A panel holds the colour twice: as the hex text it
 * reports, and as hue, saturation and brightness, which place the knobs. Dragging goes from the
 * numbers to the text (`pointAt`, `publish`); typing and picking go from the text to the numbers
 * (`set`, then `load`). The eyedropper is one sampler shared by the process, whose answers come
 * later over the session bus. The recent colours are read when a panel is built and written when
 * it is destroyed.
 */
#include "app/views/kit/controls/ColorPanel.h"

#include <QConicalGradient>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/model/BrandColors.h"
#include "core/base/Error.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The stored recent colours as one text, empty when nothing is stored or what is stored is not a
// string.
std::string storedRecent() {
    try {
        return Preferences::standard().value(ColorPanelModel::recentKey).string().value_or("");
    } catch (const Error&) {
        return {}; // no preferences can be found: nothing was stored
    }
}

void storeRecent(const std::string& text) {
    try {
        Preferences::standard().set(ColorPanelModel::recentKey, JSONValue(text));
    } catch (const Error&) {
        // The recent colours are a convenience: a store that cannot be written loses them only.
    }
}

// Text that reads as no colour is painted grey, so a dot for it still shows.
QColor shown(const std::string& hex) { return ColorPanelModel::colorFromHex(hex).value_or(QColor(Qt::gray)); }

// A surface that passes the pointer to the panel while a button is held.
class PointerArea : public QWidget {
public:
    // One class serves both surfaces, `isArea` choosing what is painted and which half of
    // `pointAt` runs. Only the height is fixed here: the width comes from the panel's layout, 260
    // less two margins of 12, so 236.
    PointerArea(ColorPanel* panel, bool isArea, int height) : QWidget(panel), panel_(panel), isArea_(isArea) {
        setFixedHeight(height);
        setObjectName(isArea ? QStringLiteral("colorArea") : QStringLiteral("hueStrip"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { panel_->pointAt(isArea_, event->position()); }
    // Qt keeps sending moves to the widget that was pressed, so during a drag the point may lie
    // outside it, even at negative coordinates.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) panel_->pointAt(isArea_, event->position());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorPanelModel::Hsb& hsb = panel_->hsb();
        // The hue alone at full saturation and brightness: the area's top right corner and the
        // fill of the strip's knob.
        const QColor pure = QColor::fromHsvF(static_cast<float>(hsb.hue), 1, 1);
        const QRectF box(rect());
        if (isArea_) {
            QPainterPath clip;
            clip.addRoundedRect(box, 6, 6);
            painter.setClipPath(clip);
            // Two layers give the whole area: white to the pure hue across, then clear to black
            // down. For red at saturation 0.5 and brightness 0.5, the first gives about (255, 128,
            // 128) and the half black over it (128, 64, 64), which is that very colour.
            QLinearGradient across(box.topLeft(), box.topRight());
            across.setColorAt(0, Qt::white);
            across.setColorAt(1, pure);
            painter.fillRect(box, across);
            QLinearGradient down(box.topLeft(), box.bottomLeft());
            down.setColorAt(0, QColor(0, 0, 0, 0));
            down.setColorAt(1, Qt::black);
            painter.fillRect(box, down);
            // The clip rounds the gradients' corners only; left on, it would also cut the knob
            // when it stands in a corner.
            painter.setClipping(false);
            // Brightness grows upwards while y grows downwards, hence the `1 -`. In an area of 236
            // by 150, saturation 0.25 and brightness 0.8 put the knob at (59, 30).
            const QPointF knob(hsb.saturation * width(), (1 - hsb.brightness) * height());
            painter.setBrush(Qt::NoBrush);
            // A faint dark ring half a pixel lower goes first, so the white one over it stands out
            // on pale colours too.
            painter.setPen(QPen(QColor(0, 0, 0, 84), 2.5));
            painter.drawEllipse(knob + QPointF(0, 0.5), 7, 7);
            painter.setPen(QPen(Qt::white, 2.5));
            painter.drawEllipse(knob, 7, 7);
            return;
        }
        // Seven stops, a sixth of the hue circle apart. Between two neighbours only one channel
        // changes, so a plain blend gives the true hues: halfway from red to yellow is (255, 128,
        // 0), hue 30 degrees. The last stop is red again, written as hue 0, where the circle
        // closes.
        QLinearGradient stops(QPointF(0, 0), QPointF(width(), 0));
        for (int i = 0; i <= 6; ++i)
            stops.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0.0f : static_cast<float>(i) / 6, 1, 1));
        const QRectF band(0, (height() - 12) / 2.0, width(), 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(stops);
        painter.drawRoundedRect(band, 6, 6);
        // The knob's left edge travels the width less its own 16, so it stays whole at both ends:
        // at width 236, hue 0.5 puts it at 110 and its centre at 118, the middle.
        const QRectF knob(hsb.hue * (width() - 16), 0, 16, 16);
        painter.setBrush(pure);
        painter.setPen(QPen(Qt::white, 2.5));
        // Inset by half the pen's width, so the outline stays inside the 16 points.
        painter.drawEllipse(knob.adjusted(1.25, 1.25, -1.25, -1.25));
    }

private:
    ColorPanel* panel_;
    bool isArea_;
};

// A recent colour: a 16-point circle.
class RecentDot : public KitButton {
public:
    RecentDot(std::string hex, QWidget* parent) : KitButton(parent), hex_(std::move(hex)) {
        setFixedSize(16, 16);
        setAccessibleName(trKit(BrandColors::nameKey(hex_)));
        setAccessibleDescription(QString::fromStdString(hex_));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shown(hex_));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    std::string hex_;
};

} // namespace

// The first call builds the sampler and so sends the question to the portal. The object is on the
// heap and never deleted, so no destructor runs at exit, when the application object may already
// be gone.
ColorSampler& ColorSampler::instance() {
    static ColorSampler* sampler = new ColorSampler; // lives with the process
    return *sampler;
}

// Asks once for the portal's version. Without a session bus, or after an error, `available_` stays
// false for the rest of the process, and `pick` does nothing.
ColorSampler::ColorSampler() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.freedesktop.portal.Screenshot") << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        // The typed reply also counts as an error when the answer is not a variant, so one check
        // covers a portal that is absent and one that answers in another form.
        const QDBusPendingReply<QDBusVariant> reply = *call;
        call->deleteLater();
        // Colour picking came with version 2 of the screenshot portal.
        if (reply.isError() || reply.value().variant().toUInt() < 2) return;
        // Set before the signal, as the listeners read `available()` again.
        available_ = true;
        Q_EMIT availabilityChanged();
    });
}

// Keeps one request at a time. A new pick stops listening to the earlier request's path and
// replaces its receiver and callback, so a late answer to the earlier one reaches nobody.
void ColorSampler::pick(QObject* receiver, std::function<void(const std::string&)> picked) {
    if (!available_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    static int serial = 0;
    const QString token = QStringLiteral("kelvo%1").arg(++serial);
    // The portal builds a request's path from the caller's unique bus name, without its colon and
    // with dots as underscores, and the token. A caller `:1.42` with token `kelvo3` gets a path
    // ending in `/request/1_42/kelvo3`.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    if (!requestPath_.isEmpty())
        bus.disconnect(portalService, requestPath_, QStringLiteral("org.freedesktop.portal.Request"),
                       QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
    // The request's path is known before the call, so its answer cannot come before we listen.
    requestPath_ = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    // Held by a `QPointer`, which turns null when the receiver is destroyed; `response` checks it
    // before it runs the callback, which may capture that receiver.
    receiver_ = receiver;
    picked_ = std::move(picked);
    bus.connect(portalService, requestPath_, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The call's own reply is not watched: the colour comes with the request's `Response` signal.
    bus.asyncCall(call);
}

void ColorSampler::response(uint code, const QVariantMap& results) {
    if (code != 0 || !receiver_ || !picked_) return; // cancelled, or the panel closed meanwhile
    // The colour is a structure of three doubles from 0 to 1, which Qt hands over still packed, to
    // be read in the order red, green, blue.
    const QDBusArgument argument = results.value(QStringLiteral("color")).value<QDBusArgument>();
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    QColor color;
    color.setRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    if (const std::optional<std::string> hex = ColorPanelModel::hexString(color)) picked_(*hex);
}

ColorPanel::ColorPanel(std::optional<std::string> hex, QWidget* parent)
    : QWidget(parent),
      hex_(std::move(hex)),
      area_(new PointerArea(this, true, 150)),
      strip_(new PointerArea(this, false, 16)),
      field_(new QLineEdit(this)) {
    // The surfaces already hold a pointer to this panel but read its colour only when painted, so
    // they can be built before the colour is loaded at the end of this constructor.
    setObjectName(QStringLiteral("colorPanel"));
    setFixedWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(area_);
    layout->addWidget(strip_);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    field_->setObjectName(QStringLiteral("hex"));
    // Called by what it holds, its code its text.
    field_->setAccessibleName(trKit("Colour"));
    field_->setFont(Theme::amount(12));
    field_->setPlaceholderText(QStringLiteral("#RRGGBB"));
    field_->setFixedHeight(28);
    // The panel paints the field's frame and its colour chip: the line edit itself draws nothing
    // behind its text. A colour code reads left to right in every language.
    field_->setFrame(false);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    placeChip();
    // A typed colour is the colour as soon as it reads as one, as in the design settings' own
    // field, so closing the panel keeps what was typed; Return or leaving the field writes it
    // out in full, or puts back the colour when what is left reads as none.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // `hex_` goes in with the text as the colour held so far. Typing that is not accepted, or
        // gives the same colour, reports nothing.
        const ColorPanelModel::Commit result = ColorPanelModel::commit(typed.toStdString(), hex_);
        if (!result.accepted || result.hex == hex_) return;
        set(result.hex);
        // Does by hand what `load` does, except for the field: writing its text here would move
        // the cursor under the user's typing.
        hsb_ = ColorPanelModel::load(hex_, hsb_);
        area_->update();
        strip_->update();
    });
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        const ColorPanelModel::Commit result = ColorPanelModel::commit(field_->text().toStdString(), hex_);
        if (result.accepted) {
            // Typing has mostly reported the colour already, so it is reported here only if it
            // differs; `load` then writes the field out either way.
            if (result.hex != hex_) set(result.hex);
            load(result.hex);
        } else {
            field_->setText(QString::fromStdString(result.typed));
        }
    });
    row->addWidget(field_, 1);
    auto* dropper = new SymbolButton(QStringLiteral("eyedropper"), 28, 12, Icons::Weight::regular, this);
    dropper->setObjectName(QStringLiteral("eyedropper"));
    iconHelp(dropper, trKit("Pick a colour from the screen"));
    // The panel is the receiver as well as the captured `this`, so an answer that comes after it
    // closed is dropped before the lambda could touch it.
    dropper->onClick = [this] {
        ColorSampler::instance().pick(this, [this](const std::string& picked) { choose(picked); });
    };
    eyedropper_ = dropper;
    ColorSampler& sampler = ColorSampler::instance();
    dropper->setVisible(sampler.available());
    // The first panel may be built before the portal has answered; the button then starts hidden
    // and this shows it when the answer comes.
    connect(&sampler, &ColorSampler::availabilityChanged, dropper,
            [dropper] { dropper->setVisible(ColorSampler::instance().available()); });
    row->addWidget(dropper);
    layout->addLayout(row);

    // Read once: choosing a colour does not reorder the dots of an open panel. With no recent
    // colours the whole row is left out.
    const std::vector<std::string> recent = ColorPanelModel::recent(storedRecent());
    if (!recent.empty()) {
        auto* recentRow = new QHBoxLayout;
        recentRow->setSpacing(6);
        auto* caption = new QLabel(trKit("Recent"), this);
        caption->setFont(Theme::uiSmall());
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, Theme::color(ColorRole::textTertiary));
        caption->setPalette(palette);
        recentRow->addWidget(caption);
        for (const std::string& entry : recent) {
            auto* dot = new RecentDot(entry, this);
            dot->onClick = [this, entry] { choose(entry); };
            recentRow->addWidget(dot);
        }
        recentRow->addStretch(1);
        layout->addLayout(recentRow);
    }
    Painting::followTheme(this);
    // `load` and not `set`, so the colour the panel opens with is not reported as a change.
    load(hex_);
}

ColorPanel::~ColorPanel() {
    // The field loses the focus as the widgets under the panel go, after this body: its end of
    // editing must not reach a panel that is no longer one. What was typed is already the colour.
    disconnect(field_, nullptr, this, nullptr);
    // Closing the panel puts its colour first among the recent ones.
    const std::string stored = storedRecent();
    // Starts from the text just read, not from what the constructor saw, so colours stored while
    // this panel was open are kept. An unchanged list is not written.
    const std::string updated = ColorPanelModel::remember(hex_, stored);
    if (updated != stored) storeRecent(updated);
}

// Takes the new colour and reports it, touching neither the field nor the knobs: each caller
// brings those in line itself. It does not compare, so callers that must not report the same
// colour twice check first.
void ColorPanel::set(std::optional<std::string> hex) {
    hex_ = std::move(hex);
    update();
    if (onChange) onChange(hex_);
}

// Shows a colour without reporting it. `setText` does not emit `textEdited`, so this cannot come
// back as typing. No colour empties the field.
void ColorPanel::load(const std::optional<std::string>& text) {
    field_->setText(QString::fromStdString(text.value_or("")));
    // The previous values go in too, since the text of a grey or of black tells no hue.
    hsb_ = ColorPanelModel::load(text, hsb_);
    area_->update();
    strip_->update();
    update();
}

void ColorPanel::publish() {
    set(ColorPanelModel::publish(hsb_));
    // `hsb_` is not read back from the new text: dragged down to black, the text no longer tells
    // hue or saturation, but the knobs must stay where the pointer put them.
    field_->setText(QString::fromStdString(*hex_));
    area_->update();
    strip_->update();
}

// Reports first, then brings the field and the knobs in line. Choosing the colour already held
// reports it again.
void ColorPanel::choose(const std::string& hex) {
    set(hex);
    load(hex);
}

// The point is in the coordinates of the surface it was taken on, so it is measured against that
// surface's size. On the strip only x counts.
void ColorPanel::pointAt(bool onArea, QPointF point) {
    hsb_ = onArea ? ColorPanelModel::areaPick(hsb_, point.x(), point.y(), area_->width(), area_->height())
                  : ColorPanelModel::huePick(hsb_, point.x(), strip_->width());
    publish();
}

void ColorPanel::placeChip() {
    // The chip sits 8 in from the field's leading edge and the text 6 after it.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // 26 is the chip's 8 from the edge, its own 12 and the 6 after it; the margins swap sides in a
    // right-to-left layout.
    field_->setTextMargins(rtl ? 8 : 26, 0, rtl ? 26 : 8, 0);
}

void ColorPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) placeChip();
    QWidget::changeEvent(event);
}

void ColorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    // The hex field's frame and its colour chip.
    const QRect frame = field_->geometry();
    // Child widgets paint over their parent, so this frame lies under the field and shows through
    // its transparent background.
    Painting::roundedBox(painter, QRectF(frame), 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border),
                         1);
    const std::optional<QColor> chip = hex_ ? ColorPanelModel::colorFromHex(*hex_) : std::nullopt;
    if (chip) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(*chip);
        // 8 down centres the 12 point chip in the field's 28. `visualRect` mirrors it to the right
        // end in a right-to-left layout, the side where `placeChip` leaves the wider margin.
        const QRect box =
            QStyle::visualRect(layoutDirection(), frame, QRect(frame.left() + 8, frame.top() + 8, 12, 12));
        painter.drawRoundedRect(QRectF(box), 3, 3);
    }
}

CustomColorSwatch::CustomColorSwatch(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("customColor"));
    setFixedSize(24, 24);
    iconHelp(this, trKit("Any colour"));
    onClick = [this] {
        const QPointer<CustomColorSwatch> self(this);
        popover_.toggle(this, Edge::bottom, [this, self] {
            // The panel starts from the colour held at this moment; a later `setProps` does not
            // reach it while it is open.
            auto* panel = new ColorPanel(props_.hex);
            panel->onChange = [self](const std::optional<std::string>& hex) {
                if (!self) return;
                // Kept before it is reported, so when the owner hands the same props back,
                // `setProps` finds nothing new.
                self->props_.hex = hex;
                if (self->onChange) self->onChange(hex);
            };
            return panel;
        });
    };
}

void CustomColorSwatch::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    update();
}

void CustomColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    QConicalGradient rainbow(QPointF(12, 12), 0);
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, QColor(128, 0, 128), Qt::red};
    // Red stands at both ends of the circle, so the sweep closes without a seam.
    for (int i = 0; i < 7; ++i) rainbow.setColorAt(i / 6.0, stops[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rainbow);
    painter.drawEllipse(QRectF(3, 3, 18, 18));
    const int side = qRound(Icons::pixelsForPoints(8));
    painter.drawPixmap(QPoint(12 - side / 2, 12 - side / 2),
                       Icons::pixmap(QStringLiteral("plus"), side, Icons::Weight::bold, ColorRole::white,
                                     layoutDirection(), devicePixelRatioF()));
    if (props_.isCustom) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::color(ColorRole::textPrimary), 1.5));
        // Inset by half the pen's width to stay inside the 24 points; 1.5 points remain clear
        // between the ring and the disc.
        painter.drawEllipse(QRectF(0.75, 0.75, 22.5, 22.5));
    }
}

} // namespace kelvo

#include "moc_ColorPanel.cpp"
