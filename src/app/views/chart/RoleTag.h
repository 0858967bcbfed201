#pragma once

#include <QWidget>

#include "core/books/AccountRole.h"

namespace kelvo {

/// The small outlined label naming an account's job: a lock and the role's words in a capsule,
/// 18 high, its help as tooltip. Shared by the chart rows, the account panel and the editor.
class RoleTag : public QWidget {
    Q_OBJECT
public:
    explicit RoleTag(AccountRole role, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccountRole role_;
};

} // namespace kelvo
