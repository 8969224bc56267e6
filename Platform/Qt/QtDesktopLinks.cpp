#include "Platform/Qt/QtDesktopLinks.hpp"

#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool desktopOpen(const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

// Over the screen on top, from the outermost container that holds it (the
// root, or the presented stack it lies in): a stack that a tab's screen
// presented is no presentation of the root's.
void presentOverKeyWindow(const std::shared_ptr<AlertController>& alert) {
    auto window = Application::shared()->keyWindow();
    auto top = window ? window->topViewController() : nullptr;
    if (!top) return;
    while (auto parent = top->parent()) top = parent;
    top->present(alert, true);
}

// A desktop keeps no page of notice settings per application.
void tellDesktopManagesNotices() {
    auto alert =
        AlertController::make(StringTable::text("Desktop.Notices.Title"), QtDesktopLinks::desktopNoticesMessage());
    alert->addAction(AlertAction::make(StringTable::text("OK")));
    presentOverKeyWindow(alert);
}

// The link as the alert shows it: a zero-width space after each of its
// separators lets a link longer than the alert's line go on at one of them,
// where it would run past the alert's edge, one word with no space in it.
std::string breakableLink(const std::string& url) {
    std::string shown;
    for (char c : url) {
        shown += c;
        if (c == '/' || c == '?' || c == '&' || c == '#' || c == '=') shown += "\u200B";
    }
    return shown;
}

// No program of the desktop took the link (none is set up for its scheme):
// the person is told, with the link to open by hand, and may copy it.
void tellLinkNotOpened(const std::string& url) {
    auto alert = AlertController::make(QtDesktopLinks::linkNotOpenedTitle(), breakableLink(url));
    alert->addAction(AlertAction::make(StringTable::text("Desktop.LinkNotOpened.Copy"), AlertAction::Style::standard,
                                       [url](AlertAction&) { QGuiApplication::clipboard()->setText(QString::fromStdString(url)); }));
    // OK only closes it: Escape is its key as well as Return.
    auto ok = AlertAction::make(StringTable::text("OK"), AlertAction::Style::cancel);
    alert->addAction(ok);
    alert->setPreferredAction(ok);
    presentOverKeyWindow(alert);
}

// A desktop cannot call by itself: once the person says OK, the number goes
// to the program set up for phone links (a softphone), or is shown when none
// takes it.
void askToCall(const std::string& number, const QtDesktopLinks::Opener& opener) {
    auto alert = AlertController::make(StringTable::text("Desktop.Call.Prefix") + number, std::nullopt);
    alert->addAction(AlertAction::make(StringTable::text("Cancel"), AlertAction::Style::cancel));
    const std::string link = "tel:" + number;
    auto ok = AlertAction::make(StringTable::text("OK"), AlertAction::Style::standard, [opener, link](AlertAction&) {
        if (!opener(link)) tellLinkNotOpened(link);
    });
    alert->addAction(ok);
    alert->setPreferredAction(ok);
    presentOverKeyWindow(alert);
}

bool isSettingsLink(const std::string& url) {
    const std::string_view settings = Application::kOpenSettingsURLString;
    return url.rfind(settings, 0) == 0;
}

} // namespace

std::string QtDesktopLinks::desktopNoticesMessage() { return StringTable::text("Desktop.Notices.Message"); }

std::string QtDesktopLinks::linkNotOpenedTitle() { return StringTable::text("Desktop.LinkNotOpened.Title"); }

std::string QtDesktopLinks::noBusinessChatMessage() { return StringTable::text("Desktop.NoBusinessChat.Message"); }

std::string QtDesktopLinks::phoneNumber(const std::string& url) {
    // A plain phone link, or one that asks before it calls.
    std::size_t schemeLength = 0;
    for (std::string_view scheme : {std::string_view("tel:"), std::string_view("telprompt:")}) {
        if (url.size() > scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), url.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            schemeLength = scheme.size();
        }
    }
    if (schemeLength == 0) return {};
    std::string number = url.substr(schemeLength);
    if (number.rfind("//", 0) == 0) number.erase(0, 2);
    const auto end = number.find_first_of(";?#");
    if (end != std::string::npos) number.erase(end);
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(number)).toStdString();
}

void QtDesktopLinks::tellNoBusinessChat() {
    auto alert = AlertController::make(StringTable::text("Desktop.NoBusinessChat.Title"), noBusinessChatMessage());
    alert->addAction(AlertAction::make(StringTable::text("OK")));
    presentOverKeyWindow(alert);
}

void QtDesktopLinks::install(Application& application, Opener opener) {
    if (!opener) opener = desktopOpen;
    application.setExternalURLHandler([opener = std::move(opener)](const std::string& url) {
        const auto number = phoneNumber(url);
        if (!number.empty()) {
            askToCall(number, opener);
            return;
        }
        if (isSettingsLink(url)) {
            tellDesktopManagesNotices();
            return;
        }
        if (!opener(url)) tellLinkNotOpened(url);
    });
}

} // namespace platform
