/*
 * Turns an address into a URL and opens it in the system browser through Qt, unless a test hook
 * set by setBrowserHook takes the address first. browserUrl builds the same URL without opening
 * anything.
 */
#include "platform/services/services.h"

#include "platform/files/files.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <iostream>

namespace platform {
namespace {

std::function<bool(const std::string&)>& browserHook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

QUrl urlFor(std::string_view address) {
    const QString text = QString::fromUtf8(address.data(), qsizetype(address.size())).trimmed();
    // A leading backslash marks a program-relative name, which resolve turns into a path and then
    // a file URL; anything else goes to Qt's guessing from user input.
    if (text.startsWith('\\'))
        return QUrl::fromLocalFile(QString::fromStdString(resolve(text.toStdString()).string()));
    return QUrl::fromUserInput(text);
}

}  // namespace

std::string browserUrl(std::string_view address) {
    return urlFor(address).toString(QUrl::FullyEncoded).toStdString();
}

bool openBrowser(std::string_view address) {
    // An empty hook converts to false, so the system is asked only while no test has set one.
    if (const auto hook = browserHook()) return hook(std::string(address));
    const QUrl url = urlFor(address);
    if (url.isValid() && QDesktopServices::openUrl(url)) return true;
    // A failure is reported on stderr and as false, never thrown.
    std::cerr << "gamepack: cannot open " << url.toString().toStdString() << " in the browser\n";
    return false;
}

void setBrowserHook(std::function<bool(const std::string&)> hook) { browserHook() = std::move(hook); }

}  // namespace platform
