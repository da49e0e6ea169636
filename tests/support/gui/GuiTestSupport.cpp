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
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace TestSupport {

void setUpApplication(const QString &configHome)
{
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
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window)
            windows.append(w);
    }
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

void closeEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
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
    announcement->Timer1()->start(0);
    QTRY_VERIFY(!CorrectWindow::current());
}

void typeAnswer(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    if (QApplication::activeWindow() != w)
        QApplication::setActiveWindow(w);
    QTRY_COMPARE(QApplication::activeWindow(), w);
}

void closeAbout()
{
    QPointer<AboutDialog> box = aboutDialog();
    box->close();
    QTRY_VERIFY(!box);
}

} // namespace TestSupport
