/*
 * Decides whether the machine has a network connection from its interfaces' flags and address
 * counts.
 */
#include "app/Connectivity.h"

namespace connectivity {

bool hasNetworkAddress(const QList<Interface> &interfaces)
{
    for (const Interface &i : interfaces) {
        if (i.up && i.running && !i.loopback && i.addressCount > 0)
            return true;
    }
    return false;
}

} // namespace connectivity
