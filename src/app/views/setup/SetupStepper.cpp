#include "app/views/setup/SetupStepper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/model/SetupStageTexts.h"

namespace kelvo {

namespace {

// The line between two steps: 1 high, at least 12 wide, taking the free width.
class StepLine : public QWidget {
public:
    explicit StepLine(QWidget* parent) : QWidget(parent) {
        setMinimumWidth(12);
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::border));
    }
};

} // namespace

SetupStepper::SetupStepper(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupStepper"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const auto& titles = SetupStageTexts::stepperTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto* circle = new StatusCircle(22, this);
        row->addWidget(circle);
        auto* title = new TextLabel(Theme::system(13, QFont::Medium), ColorRole::textTertiary, this);
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(title);
        circles_.push_back(circle);
        titles_.push_back(title);
        if (i + 1 < titles.size()) row->addWidget(new StepLine(this), 1);
    }
    setCurrent(1);
}

void SetupStepper::setCurrent(int current) {
    if (current == current_) return;
    current_ = current;
    restyle();
}

void SetupStepper::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) restyle();
    QWidget::changeEvent(event);
}

void SetupStepper::restyle() {
    const auto& titles = SetupStageTexts::stepperTitles();
    for (std::size_t i = 0; i < circles_.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        StatusCircle::Look look;
        TextLabel* title = titles_[i];
        title->setText(kelvo::tr(titles[i]));
        if (n < current_) {
            look.fill = ColorRole::positiveSubtle;
            look.symbol = QStringLiteral("checkmark");
            look.mark = ColorRole::positive;
            look.markPoints = 9;
            title->setFont(Theme::system(13, QFont::Medium));
            title->setRole(ColorRole::textSecondary);
        } else if (n == current_) {
            look.fill = ColorRole::accent;
            look.text = QString::number(n);
            look.mark = ColorRole::onAccent;
            look.markPoints = 11;
            title->setFont(Theme::system(13, QFont::DemiBold));
            title->setRole(ColorRole::textPrimary);
        } else {
            look.ring = ColorRole::borderStrong;
            look.text = QString::number(n);
            look.mark = ColorRole::textTertiary;
            look.markPoints = 11;
            title->setFont(Theme::system(13, QFont::Medium));
            title->setRole(ColorRole::textTertiary);
        }
        circles_[i]->setLook(look);
    }
}

} // namespace kelvo

#include "moc_SetupStepper.cpp"
