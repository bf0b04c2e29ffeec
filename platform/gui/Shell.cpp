/*
 * Hands addresses to the desktop, starts detached programs and splits a Windows-style command line
 * into arguments. The splitter makes one pass with a single index: first the program name, then
 * the other arguments under different quoting rules.
 */
#include "platform/gui/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Shell {
namespace {
// Returns a reference, so the setter can replace the one stored opener that OpenUrl consults on
// each call.
std::function<bool(const QString&)>& urlOpener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}
} // namespace

bool OpenUrl(const QString& url) {
    if (urlOpener()) return urlOpener()(url);
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void setOpenUrlForTests(std::function<bool(const QString&)> opener) {
    urlOpener() = std::move(opener);
}

bool StartProgram(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
}

QStringList splitCommandLine(const QString& commandLine) {
    QStringList args;
    const QString& s = commandLine;
    const qsizetype n = s.size();
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype i = 0;
    while (i < n && isBlank(s[i]))
        ++i;
    if (i == n) return args;

    // The program name: quoted up to the next quote, or plain up to a blank; backslashes are literal.
    QString program;
    if (s[i] == u'"') {
        for (++i; i < n && s[i] != u'"'; ++i)
            program += s[i];
        // Steps over the closing quote. If there was none, i ends at n + 1, so later tests must
        // compare with < or >= rather than ==.
        ++i;
    } else {
        for (; i < n && !isBlank(s[i]); ++i)
            program += s[i];
    }
    args << program;

    while (true) {
        while (i < n && isBlank(s[i]))
            ++i;
        if (i >= n) break;
        QString arg;
        bool quoted = false;
        // A blank ends the argument only outside quotes; an unclosed quote runs to the end of the
        // line.
        for (; i < n && (quoted || !isBlank(s[i])); ++i) {
            if (s[i] == u'\\') {
                qsizetype slashes = 0;
                while (i < n && s[i] == u'\\') {
                    ++slashes;
                    ++i;
                }
                if (i < n && s[i] == u'"') {
                    // 2n backslashes and a quote: n backslashes, the quote groups; 2n+1: n and a literal
                    // quote.
                    arg += QString(slashes / 2, u'\\');
                    // Three backslashes and a quote give one backslash and a literal quote; two
                    // give one backslash and switch grouping.
                    if (slashes % 2)
                        arg += u'"';
                    else
                        quoted = !quoted;
                } else {
                    arg += QString(slashes, u'\\');
                    // The run already moved i past the last backslash; stepping back keeps the
                    // loop's ++i from skipping the next character.
                    --i;
                }
            } else if (s[i] == u'"') {
                if (quoted && i + 1 < n && s[i + 1] == u'"') {
                    arg += u'"'; // "" inside quotes is a literal quote
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else {
                arg += s[i];
            }
        }
        // Added even when empty, so "" on the command line counts as an argument.
        args << arg;
    }
    return args;
}

} // namespace Shell
