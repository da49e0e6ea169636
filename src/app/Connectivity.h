#pragma once

#include "platform/NetworkInterfaces.h"

#include <QList>
#include <QString>

// The maker's pages and the test for a network connection that comes before
// opening them.
namespace connectivity {

inline const QString HomePage = QStringLiteral("https://vantorel.example/");
inline const QString DownloadsPage = QStringLiteral("https://vantorel.example/downloads/");

inline const QString NoConnectionWebsite =
    QStringLiteral("You need to be connected to the internet to visit Vantorel' website.");
inline const QString NoConnectionUpdates =
    QStringLiteral("You need to be connected to the internet to check for updates.");

// Shown when the page cannot be handed to a web browser (none is installed,
// or it would not start).
inline const QString NoBrowserWebsite =
    QStringLiteral("Orvantor's Challenge could not open a web browser to visit Vantorel' "
                   "website.\n\nPlease visit ")
    + HomePage + QStringLiteral(" in your web browser.");
inline const QString NoBrowserUpdates =
    QStringLiteral("Orvantor's Challenge could not open a web browser to check for updates."
                   "\n\nPlease visit ")
    + DownloadsPage + QStringLiteral(" in your web browser.");

// What the test needs to know of one network interface.
using Interface = platform::NetworkInterface;

// True when some interface that is up, running and not the loopback has an
// address: the machine has a network connection.
bool hasNetworkAddress(const QList<Interface> &interfaces);

} // namespace connectivity
