#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// Asking the desktop to open things, and starting programs.
namespace Shell {

/// Opens a web address (or a file) with the user's preferred application.
bool OpenUrl(const QString& url);
/// Starts a program with these arguments, detached; never through a shell, so nothing in the
/// arguments is interpreted.
bool StartProgram(const QString& program, const QStringList& args);
/// Splits a Windows command line as the C runtime does: blanks separate arguments, double
/// quotes group them, backslashes are literal except before a quote. The program name (the first
/// argument) runs to the next quote or blank with no escapes, so "C:\dir\" stays a folder.
QStringList splitCommandLine(const QString& commandLine);

/// A stand-in for the desktop's URL opener; an empty function restores it.
void setOpenUrlForTests(std::function<bool(const QString&)> opener);

} // namespace Shell
