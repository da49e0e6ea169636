/*
 * Checks that hasNetworkAddress counts a list of interfaces as connected only when some entry has
 * its first two flags set, its third clear and a nonzero count. An empty list is not connected.
 */
#include "app/Connectivity.h"

#include <QtTest>

using connectivity::Interface;

class TestConnectivity : public QObject
{
    Q_OBJECT

private slots:
    void connectionNeedsAnAddressOnALiveInterface_data()
    {
        QTest::addColumn<QList<Interface>>("interfaces");
        QTest::addColumn<bool>("connected");
        // Set up like this entry, with the third flag on, an interface is never enough, however
        // many addresses it has.
        const Interface loopback{true, true, true, 2};
        const Interface ethernet{true, true, false, 1};
        const Interface down{false, false, false, 1};
        const Interface notRunning{true, false, false, 1};
        const Interface noAddress{true, true, false, 0};
        QTest::newRow("none") << QList<Interface>{} << false;
        QTest::newRow("loopback only") << QList<Interface>{loopback} << false;
        QTest::newRow("cable") << QList<Interface>{loopback, ethernet} << true;
        QTest::newRow("down") << QList<Interface>{loopback, down} << false;
        QTest::newRow("up, not running") << QList<Interface>{notRunning} << false;
        // The entry with a zero count fails. The loopback beside it does not make up for it.
        QTest::newRow("no address") << QList<Interface>{noAddress, loopback} << false;
    }
    void connectionNeedsAnAddressOnALiveInterface()
    {
        QFETCH(QList<Interface>, interfaces);
        QFETCH(bool, connected);
        QCOMPARE(connectivity::hasNetworkAddress(interfaces), connected);
    }
};

QTEST_APPLESS_MAIN(TestConnectivity)
#include "tst_connectivity.moc"
