#include "platform/NetworkInterfaces.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString sysfs(const QString &name, const char *file)
{
    QFile f(QStringLiteral("/sys/class/net/%1/%2").arg(name, QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// The interface's IPv6 addresses as /proc lists them.
int ipv6Addresses(const QString &name)
{
    QFile f(QStringLiteral("/proc/net/if_inet6"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        count += line.simplified().split(' ').value(5) == name.toLocal8Bit();
    return count;
}

// True when the interface has an IPv4 address (its first one, by ioctl).
bool hasIpv4Address(const QString &name)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return false;
    ifreq request{};
    qstrncpy(request.ifr_name, name.toLocal8Bit().constData(), IFNAMSIZ);
    const bool found = ioctl(s, SIOCGIFADDR, &request) == 0;
    close(s);
    return found;
}

} // namespace

class TestNetworkInterfaces : public QObject
{
    Q_OBJECT

private slots:
    // Each interface the kernel shows in /sys once, with the same flags and
    // addresses as the kernel's other views report.
    void matchesTheKernelsOtherViews()
    {
        const QList<platform::NetworkInterface> found = platform::networkInterfaces();
        QStringList names;
        for (const platform::NetworkInterface &i : found)
            names << i.name;
        QStringList expected = QDir(QStringLiteral("/sys/class/net"))
                                   .entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QVERIFY(!found.isEmpty());

        for (const platform::NetworkInterface &i : found) {
            bool ok = false;
            const uint flags = sysfs(i.name, "flags").toUInt(&ok, 16);
            QVERIFY2(ok, qPrintable(i.name));
            QCOMPARE(i.up, bool(flags & IFF_UP));
            QCOMPARE(i.loopback, bool(flags & IFF_LOOPBACK));
            // Running: up, and the link usable (or its state not known).
            const QString state = sysfs(i.name, "operstate");
            QCOMPARE(i.running, i.up && (state == u"up" || state == u"unknown"));
            // Every IPv6 address, and every IPv4 one (at least one when the
            // interface has any).
            const int ipv6 = ipv6Addresses(i.name);
            if (hasIpv4Address(i.name))
                QVERIFY2(i.addressCount > ipv6, qPrintable(i.name));
            else
                QCOMPARE(i.addressCount, ipv6);
        }
    }
};

QTEST_APPLESS_MAIN(TestNetworkInterfaces)
#include "tst_networkinterfaces.moc"
