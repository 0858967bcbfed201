#pragma once

#include <QObject>

namespace kelvo {

/// Whether the user works by keys now: from the program's start, and from a Tab, an arrow or
/// Ctrl+F6, to the next press of the pointer, as a browser's visible focus follows. What has the
/// focus shows the keys' ring only then: the control the window starts with the keys on shows
/// it until the pointer is used. Watches the whole application; made on first use, owned by the
/// application.
class KeysWatch : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static bool byKeys();
    /// Whether the user's last press was of a key rather than of the pointer: what opens now
    /// (a menu) opens from the keys, a menu with the keys on a row.
    [[nodiscard]] static bool lastPressByKey();
    /// The one watch, installed on the application.
    [[nodiscard]] static KeysWatch& instance();

Q_SIGNALS:
    /// The way the user works changed: rings show or go.
    void changed(bool byKeys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeysWatch() = default;
    void setByKeys(bool on);
    // Nothing was pressed yet at the start: the keys may be all the user has.
    bool byKeys_ = true;
    bool lastPressByKey_ = false;
};

} // namespace kelvo
