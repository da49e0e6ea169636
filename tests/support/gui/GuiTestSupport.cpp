/*
 * Implements the GUI test helpers. Application setup points the config folder at a test directory,
 * then initialises Globals, texts and menus, optionally loading the data sets and the score-file
 * recorder. Teardown stops running quizzes before closing and deleting the windows. The input
 * helpers simulate typing, pasting and activation, and the image helpers scan pixel alpha to
 * locate or check drawn ink.
 */
#include "GuiTestSupport.h"
#include "app/Preferences.h"
#include "app/shell/gui/Application.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "quiz/ScoreRecorderDefault.h"
#include "quiz/gui/CorrectWindow.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/reference/gui/AboutDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace TestSupport {

void setUpApplication(const QString &configHome)
{
    // Set first, so every configuration read after it uses the test folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    Globals::resetToInitialState();
    orvantor::Application::SpecialTextSetup();
    orvantor::App().addMenuHandlers();
}

void setUpApplicationWithData(const QString &configHome)
{
    setUpApplication(configHome);
    orvantor::setDefaultPreferences();
    british::britishBuildTranslationTable();
    orvantor::loadDataSets();
    quiz::installScoreFileRecorder();
}

void deleteWindows()
{
    // Windows are held through QPointer, because deleting one window can delete another. A pointer
    // to a window that is already gone reads null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only plain windows are collected; dialogs, popups and other window types are left alone.
        if (w->windowType() == Qt::Window)
            windows.append(w);
    }
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Quizzes are stopped before any close, so their result paths run while every window still
        // exists.
        if (auto *quiz = qobject_cast<QuizWindow *>(w))
            quiz->engine().stopQuizNow();
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    deleteWindows();
}

void finishAnnouncement()
{
    CorrectWindow *announcement = CorrectWindow::current();
    QVERIFY(announcement);
    // A zero-interval start makes the timer fire on the next pass of the event loop, which
    // QTRY_VERIFY spins while it waits.
    announcement->Timer1()->start(0);
    QTRY_VERIFY(!CorrectWindow::current());
}

void typeAnswer(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void typeOrPasteAt(QLineEdit *field, int caret, const QString &text, bool paste)
{
    field->setCursorPosition(caret);
    if (paste) {
        QApplication::clipboard()->setText(text);
        // The text reaches the field through the clipboard and Ctrl+V, so the paste handling is
        // exercised instead of key input.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, text);
    }
}

void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    // Falls back to forcing activation when the platform has not handed it over.
    if (QApplication::activeWindow() != w)
        QApplication::setActiveWindow(w);
    QTRY_COMPARE(QApplication::activeWindow(), w);
}

void closeAbout()
{
    QPointer<AboutDialog> box = aboutDialog();
    box->close();
    // The QPointer reads null only once the box object has been destroyed.
    QTRY_VERIFY(!box);
}

QPair<int, int> inkRows(const QImage &picture, int x0, int x1)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        // Columns are clamped to the picture, and each row stops at its first inked pixel, since
        // one is enough.
        for (int x = qMax(0, x0); x <= qMin(picture.width() - 1, x1); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

QRect inkBox(const QImage &picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool inkedIn(const QImage &picture, const QColor &colour)
{
    // Converted so that pixel() returns plain, non-premultiplied ARGB values.
    const QImage plain = picture.convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            // Pixels with alpha below 250 are treated as antialiased edges and skipped.
            if (qAlpha(p) < 250)
                continue;
            ++inked;
            if (QColor(p).rgb() != colour.rgb())
                return false;
        }
    }
    // A picture with no fully inked pixel returns false.
    return inked > 0;
}

} // namespace TestSupport
