/*
 * Lists the machine's network interfaces by walking getifaddrs' entries and folding those that
 * share a name into one record, whose flags come from the first entry of that name and whose count
 * grows by one for each IPv4 or IPv6 entry.
 */
#include "platform/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <algorithm>
#include <sys/socket.h>

namespace platform {

QList<NetworkInterface> networkInterfaces()
{
    QList<NetworkInterface> result;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    // One entry per interface and address family: the link entry of each
    // interface, then one for each of its addresses.
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        const QString name = QString::fromLocal8Bit(entry->ifa_name);
        auto known = std::find_if(result.begin(), result.end(),
                                  [&name](const NetworkInterface &i) { return i.name == name; });
        if (known == result.end()) {
            NetworkInterface i;
            i.name = name;
            i.up = entry->ifa_flags & IFF_UP;
            i.running = entry->ifa_flags & IFF_RUNNING;
            i.loopback = entry->ifa_flags & IFF_LOOPBACK;
            result.append(i);
            // Taken after the append, which may move the list's storage.
            known = result.end() - 1;
        }
        // An entry without an address counts as neither family.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (family == AF_INET || family == AF_INET6)
            ++known->addressCount;
    }
    // The names were copied into QStrings, so the list can be released here.
    freeifaddrs(list);
    return result;
}

} // namespace platform
