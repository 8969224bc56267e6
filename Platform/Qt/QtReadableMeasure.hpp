#pragma once

#include <QObject>

class QBoxLayout;
class QWidget;

namespace platform {

// Keeps a screen's content to a readable measure on a wide window: the page's
// layout gets side margins that centre its content at `measure` pixels at
// most, so that a window widened to a desktop's width keeps cards, rows and
// the controls beside what they edit together, as on a phone's width, with
// the page's ground on either side. A window as narrow as the measure or
// narrower gives the content its whole width.
class QtReadableMeasure final : public QObject {
public:
    static constexpr int kMeasure = 640;

    // Watches `page`, whose `layout` holds the content; both outlive nothing of it.
    static void keep(QWidget* page, QBoxLayout* layout, int measure = kMeasure);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtReadableMeasure(QWidget* page, QBoxLayout* layout, int measure);
    void fit();

    QWidget* page_;
    QBoxLayout* layout_;
    int measure_;
};

} // namespace platform
