#include "Platform/Qt/QtBiometricPrompt.hpp"

#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace platform {

namespace {

struct BiometricPromptState {
    QPointer<QWidget> window;
    std::function<void(QDialog&)> shownHook;
};

BiometricPromptState& promptState() {
    static BiometricPromptState state;
    return state;
}

int askOnWindowThread(const std::string& reason) {
    QDialog dialog(promptState().window);
    dialog.setObjectName("biometricPrompt");
    dialog.setWindowTitle(QtBiometricPrompt::kTitle);
    dialog.setModal(true);
    auto* column = new QVBoxLayout(&dialog);
    auto* title = new QLabel(QtBiometricPrompt::kTitle, &dialog);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    column->addWidget(title);
    if (!reason.empty()) {
        auto* text = new QLabel(QString::fromStdString(reason), &dialog);
        text->setWordWrap(true);
        column->addWidget(text);
    }
    auto* row = new QHBoxLayout();
    int code = LAError::userCancel;
    const std::pair<const char*, int> buttons[] = {{QtBiometricPrompt::kLockOut, LAError::biometryLockout},
                                                   {QtBiometricPrompt::kCancel, LAError::userCancel},
                                                   {QtBiometricPrompt::kAccept, 0}};
    for (const auto& [label, answer] : buttons) {
        auto* button = new QPushButton(label, &dialog);
        button->setObjectName(label);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &code, answer = answer] {
            code = answer;
            dialog.accept();
        });
        row->addWidget(button);
        if (answer == 0) button->setDefault(true);
    }
    column->addLayout(row);
    if (auto hook = promptState().shownHook) {
        QTimer::singleShot(0, &dialog, [&dialog, hook] { hook(dialog); });
    }
    // Closing the dialog any other way is a cancel.
    dialog.exec();
    return code;
}

} // namespace

void QtBiometricPrompt::install(QWidget* window) {
    promptState().window = window;
    BiometricDevice::setPromptHandler([](const std::string& reason) { return ask(reason); });
}

void QtBiometricPrompt::uninstall() {
    BiometricDevice::setPromptHandler({});
    promptState().window = nullptr;
}

void QtBiometricPrompt::setShownHook(std::function<void(QDialog&)> hook) { promptState().shownHook = std::move(hook); }

int QtBiometricPrompt::ask(const std::string& reason) {
    auto* app = QCoreApplication::instance();
    if (app == nullptr) return LAError::userCancel;
    if (QThread::currentThread() == app->thread()) return askOnWindowThread(reason);
    int code = LAError::userCancel;
    QMetaObject::invokeMethod(
        app, [&code, &reason] { code = askOnWindowThread(reason); }, Qt::BlockingQueuedConnection);
    return code;
}

} // namespace platform
