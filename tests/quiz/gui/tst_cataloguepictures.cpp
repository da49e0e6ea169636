#include "app/gui/Pictures.h"
#include "quiz/ChallengeCatalogue.h"

#include <QDir>
#include <QPixmap>
#include <QtTest>

// Every picture the challenge catalogue names is a picture of the store and
// a file of resources/ (copied beside the tests' bin/).
class TestCataloguePictures : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedPictureLoads_data()
    {
        QTest::addColumn<QString>("name");
        for (const quiz::ChallengeRow &row : quiz::challenges()) {
            for (const QString &name : {row.labelPicture, row.hilitePicture, row.scorePicture})
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyNamedPictureLoads()
    {
        QFETCH(QString, name);
        QVERIFY(Pictures::isPictureName(name));
        const QPixmap *picture = Pictures::byName(name);
        QVERIFY2(picture, qPrintable(Pictures::folder()));
        QVERIFY(!picture->isNull());
        // The very object of the store, at every call.
        QCOMPARE(Pictures::byName(name), picture);
    }

    void byNameIsTheAccessor()
    {
        QCOMPARE(Pictures::byName(QStringLiteral("smithyscore")), Pictures::smithyscore());
        QCOMPARE(Pictures::byName(QStringLiteral("Orvantor2score")), Pictures::Orvantor2score());
        QCOMPARE(Pictures::byName(QStringLiteral("vantorelLogoMask")), Pictures::vantorelLogoMask());
        QVERIFY(!Pictures::byName(QStringLiteral("smithy-score.png")));
        QVERIFY(!Pictures::byName(QStringLiteral("SmithyScore")));
        QVERIFY(!Pictures::isPictureName(QString()));
    }
};

QTEST_MAIN(TestCataloguePictures)
#include "tst_cataloguepictures.moc"
