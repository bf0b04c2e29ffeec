#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// The id the score server knows this computer by: the upper-case hex digits of the
/// second to fifth byte of the first network adapter's hardware address.
/// Empty when the adapter list cannot be read or holds no adapter.
QString PlayerIdFromAdapters(const std::optional<QList<QByteArray>>& addresses);

/// `GetPlayerId`: the id of this computer's first adapter.
QString GetPlayerId();
