#pragma once

#include <QList>
#include <QString>

// The machine's network interfaces, as the kernel lists them (getifaddrs).
namespace platform {

// What the program needs to know of one network interface.
struct NetworkInterface
{
    bool up = false;
    bool running = false;
    bool loopback = false;
    int addressCount = 0; // its IPv4 and IPv6 addresses
    QString name{}; // as the kernel names it, "eth0"
};

// Every interface once, in the kernel's order, with or without an address;
// none when the system cannot be asked.
QList<NetworkInterface> networkInterfaces();

} // namespace platform
