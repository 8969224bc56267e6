#include "Platform/Qt/QtBiometricPrompt.hpp"

#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/Text/StringTable.hpp"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <future>
#include <memory>
#include <utility>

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

// The prompt's dialog, answering `answered` once with the code of the button
// clicked (a cancel when it is closed any other way, or goes with the window).
QDialog* makePrompt(const std::string& reason, std::function<void(int)> answered) {
    auto* dialog = new QDialog(promptState().window);
    dialog->setObjectName("biometricPrompt");
    const QString asked = QString::fromStdString(StringTable::text("Desktop.Biometric.Title"));
    dialog->setWindowTitle(asked);
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(asked, dialog);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    column->addWidget(title);
    if (!reason.empty()) {
        auto* text = new QLabel(QString::fromStdString(reason), dialog);
        text->setWordWrap(true);
        column->addWidget(text);
    }
    auto* row = new QHBoxLayout();
    auto code = std::make_shared<int>(LAError::userCancel);
    // Each button is named by its English word, and shows the device's.
    const struct {
        const char* name;
        const char* key;
        int answer;
    } buttons[] = {{QtBiometricPrompt::kLockOut, "Desktop.Biometric.LockOut", LAError::biometryLockout},
                   {QtBiometricPrompt::kCancel, "Cancel", LAError::userCancel},
                   {QtBiometricPrompt::kAccept, "Desktop.Biometric.Accept", 0}};
    for (const auto& [name, key, answer] : buttons) {
        auto* button = new QPushButton(QString::fromStdString(StringTable::text(key)), dialog);
        button->setObjectName(name);
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, code, answer = answer] {
            *code = answer;
            dialog->accept();
        });
        row->addWidget(button);
        if (answer == 0) button->setDefault(true);
    }
    column->addLayout(row);
    auto once = std::make_shared<std::function<void(int)>>(std::move(answered));
    auto answer = [once](int value) {
        if (auto told = std::exchange(*once, nullptr)) told(value);
    };
    QObject::connect(dialog, &QDialog::finished, dialog, [answer, code](int) { answer(*code); });
    QObject::connect(dialog, &QObject::destroyed, [answer] { answer(LAError::userCancel); });
    if (auto hook = promptState().shownHook) {
        QTimer::singleShot(0, dialog, [dialog, hook] { hook(*dialog); });
    }
    return dialog;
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
    // The window's thread cannot wait for the person without a loop of its
    // own inside whatever asked, which would stop the work queued behind it
    // (and a caller waiting in it) until answered: it is refused there.
    if (QThread::currentThread() == app->thread()) return LAError::notInteractive;
    // Asked from another thread: the window shows the dialog and goes on
    // turning its own loop (no loop inside it), and this thread waits for the
    // answer.
    auto answered = std::make_shared<std::promise<int>>();
    auto future = answered->get_future();
    const bool shown = QMetaObject::invokeMethod(
        app,
        [reason, answered] {
            auto* dialog = makePrompt(reason, [answered](int code) { answered->set_value(code); });
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        },
        Qt::QueuedConnection);
    if (!shown) return LAError::userCancel;
    try {
        return future.get();
    } catch (const std::future_error&) {
        return LAError::userCancel;  // the window went before it could ask
    }
}

} // namespace platform
