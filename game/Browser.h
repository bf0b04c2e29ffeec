#pragma once

#include <QString>

/// Opens a web page: with the browser the registry's classes branch names, else through the desktop.
void BrowseURL(const QString& url);
/// Opens the score server's top-list page for the player's country and `level`.
void OpenTopListPage(int level);
