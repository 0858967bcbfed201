#pragma once

#include <QWidget>

#include <functional>

#include "app/views/taxes/model/MatchNotice.h"

namespace kelvo {

class AppStore;
class ChangeMatchMenu;
class HeaderButton;
class LinkButton;
class TaxSymbol;
class TextLabel;

/// The card on the Summary tab that tells of a payment applied to a return by itself: the
/// sentence naming both, "Open" the return, "Change match…", and "Got it". The store outlives
/// it; the page decides what "Open" and "Got it" do.
class MatchNoticeView : public QWidget {
    Q_OBJECT
public:
    MatchNoticeView(AppStore& store, QWidget* parent = nullptr);
    void setNotice(const MatchNotice::Notice& notice);
    std::function<void()> onOpen;
    std::function<void()> onDismiss;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TaxSymbol* mark_;
    TextLabel* text_;
    HeaderButton* open_;
    ChangeMatchMenu* change_;
    LinkButton* dismiss_;
};

} // namespace kelvo
