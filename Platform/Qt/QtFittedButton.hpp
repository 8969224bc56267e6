#pragma once

#include <QFont>
#include <QPushButton>

namespace platform {

// A push button whose title, when wider than the button, is drawn in a
// smaller font down to a readable least size, and only then cut short with
// an ellipsis: a narrow button (a tab, a segment) still shows its whole
// title. The button's text stays whole for its spoken name and for finders.
class QtFittedButton : public QPushButton {
public:
    static constexpr double kLeastPointSize = 7.0;
    // The steps a title's size is made smaller in.
    static constexpr double kFitStep = 0.5;

    QtFittedButton(const QString& title, QWidget* parent);

    // A new title, fitted to the button's width.
    void setTitle(const QString& title);
    // The title's own font, before any shrinking.
    void setTitleFont(const QFont& font);
    // The title as drawn at the button's width (elided when even the least size is too wide).
    QString shownTitle() const;

protected:
    // The width the title has inside the button.
    virtual int titleRoom() const;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitTitle();

    QFont titleFont_;
};

} // namespace platform
