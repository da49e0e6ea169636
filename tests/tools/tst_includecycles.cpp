/*
 * Runs the include-cycle check script on small source trees written into a temporary folder and
 * checks its verdict. circles_data lists each tree as files below src/ with their include lines,
 * plus whether a circle between folders is expected. circles writes the tree, copies the script to
 * tools/check.sh in the same temporary folder, and runs it with bash. It then expects exit code 1
 * and a "Circle:" report naming quiz/gui when there is a circle, and 0 otherwise.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The include check as ./test.sh runs it, from the tools folder beside the
// tests.
QString checkScript()
{
    // The script is found from the fixture folder, two levels up and then in tools, so this only
    // works while the fixtures stay at that depth below the project's root.
    return QDir(TestSupport::fixture(QString())).absoluteFilePath(
        QStringLiteral("../../tools/check_include_cycles.sh"));
}

// Source files below src/ ("quiz/gui/A.cpp") and the include lines each
// holds, joined by "|".
using Tree = QList<std::pair<QString, QString>>;

} // namespace

// Registering Tree lets QTest::addColumn and QFETCH carry it as a data column.
Q_DECLARE_METATYPE(Tree)

// The include check finds a circle between source folders however the
// includes name their files, and only then.
class TestIncludeCycles : public QObject
{
    Q_OBJECT

private slots:
    void circles_data()
    {
        QTest::addColumn<Tree>("tree");
        QTest::addColumn<bool>("circle");

        const QString core = QStringLiteral("quiz/Engine.h");
        const QString gui = QStringLiteral("quiz/gui/Window.h");
        QTest::newRow("one direction only")
            << Tree{{core, ""}, {gui, "#include \"quiz/Engine.h\""}} << false;
        // Each folder includes the other by its path below src/, so quiz -> quiz/gui -> quiz.
        QTest::newRow("by paths below src")
            << Tree{{core, "#include \"quiz/gui/Window.h\""}, {gui, "#include \"quiz/Engine.h\""}}
            << true;
        // "Helper.h" is found beside its includer as quiz/gui/Helper.h, which leads back to quiz.
        QTest::newRow("through a file beside the includer")
            << Tree{{core, "#include \"quiz/gui/Window.h\""},
                    {gui, "#include \"Helper.h\""},
                    {"quiz/gui/Helper.h", "#include \"quiz/Engine.h\""}}
            << true;
        // "../Engine.h" from quiz/gui resolves to quiz/Engine.h.
        QTest::newRow("through the parent folder")
            << Tree{{core, "#include \"quiz/gui/Window.h\""}, {gui, "#include \"../Engine.h\""}}
            << true;
        // From quiz/gui, "../../" climbs to src/, so the circle is between ui/start/gui and
        // quiz/gui.
        QTest::newRow("through a folder further away")
            << Tree{{"ui/start/gui/Start.h", "#include \"quiz/gui/Window.h\""},
                    {gui, "#include \"../../ui/start/gui/Start.h\""}}
            << true;
        QTest::newRow("through angle brackets")
            << Tree{{core, "#include <quiz/gui/Window.h>"}, {gui, "#  include \"quiz/Engine.h\""}}
            << true;
        // Headers that are not under src/ are ignored, which leaves only quiz/gui -> quiz.
        QTest::newRow("library headers do not count")
            << Tree{{core, "#include <QString>|#include <vector>|#include \"quiz/Engine.h\""},
                    {gui, "#include \"quiz/Engine.h\"|#include <sys/xattr.h>"}}
            << false;
        // Both paths resolve back to quiz/gui itself, and an include within one folder is no
        // circle.
        QTest::newRow("a path that comes back to its own folder")
            << Tree{{core, ""}, {gui, "#include \"../gui/Other.h\"|#include \"./Other.h\""},
                    {"quiz/gui/Other.h", "#include \"quiz/Engine.h\""}}
            << false;
    }
    void circles()
    {
        QFETCH(Tree, tree);
        QFETCH(bool, circle);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tools")));
        // The tree copies the project's layout, with tools/ beside src/.
        QVERIFY(QFile::copy(checkScript(), dir.filePath(QStringLiteral("tools/check.sh"))));
        for (const auto &[path, includes] : tree) {
            const QString file = dir.filePath(QStringLiteral("src/") + path);
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Each "|" becomes a line break, and a final newline ends the last include line.
            out.write(QString(includes).replace(QLatin1Char('|'), QLatin1Char('\n')).toUtf8() + "\n");
        }

        QProcess check;
        check.start(QStringLiteral("bash"), {dir.filePath(QStringLiteral("tools/check.sh"))});
        // A script that runs for longer than 60 seconds fails the test instead of blocking it.
        QVERIFY(check.waitForFinished(60000));
        const QString errors = QString::fromUtf8(check.readAllStandardError());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(check.exitCode() == (circle ? 1 : 0), qPrintable(errors));
        if (circle) {
            QVERIFY2(errors.contains(QStringLiteral("Circle:")), qPrintable(errors));
            // Every circle case passes through quiz/gui, so the report must show a step leaving
            // it.
            QVERIFY2(errors.contains(QStringLiteral("quiz/gui -> ")), qPrintable(errors));
        }
    }
};

QTEST_APPLESS_MAIN(TestIncludeCycles)
#include "tst_includecycles.moc"
