/*
 * Drives the preferences lock through its windows with Qt Test: the Lock dialog, the password
 * prompt (AccessDialog) in front of Preferences and View Scores, and Remove Lock. The helpers in
 * the unnamed namespace find shown windows, read the preferences file as raw bytes and type text
 * the way a user would. Each test starts from default preferences written to the file (init) and
 * ends with every window closed and any replaced window opener cleared (cleanup). A modal dialog
 * is answered by a callback given to onNextModal, so the callback must be registered before the
 * click or command that opens that dialog. restart() stands in for quitting and starting the
 * program, so that a lock must survive through the file and not through memory.
 */
#include "../PrefsTestData.h"
#include "GuiTestSupport.h"
#include "NextModal.h"
#include "TestSupport.h"
#include "app/Lock.h"
#include "app/Preferences.h"
#include "app/gui/Menu.h"
#include "data/Globals.h"
#include "ui/prefs/LockSetting.h"
#include "ui/prefs/PasswordPrompt.h"
#include "ui/prefs/PreferenceControls.h"
#include "ui/prefs/gui/AccessDialog.h"
#include "ui/prefs/gui/LockDialog.h"
#include "ui/prefs/gui/PrefsDialog.h"
#include "ui/scores/gui/GeneralDialog.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/PictureControls.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using TestSupport::activate;

namespace {

// The first top-level widget of type W that is shown, or nullptr. A hidden window of the type
// counts as absent, so a prompt that hid itself after a right password is not found here even
// while it still exists.
template <class W>
W *visible()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The whole preferences file as raw bytes, compared byte for byte to show that nothing was
// written. When the file cannot be opened the result is an empty array.
QByteArray fileBytes()
{
    QFile file(orvantor::preferencesFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's lines end in CR, so splitting on '\r' yields whole lines. The matching line is
// returned with its key, for example "prefPrefPass=..."; an empty array means the file has no such
// line.
QByteArray passwordLine(const QByteArray &file)
{
    for (const QByteArray &line : file.split('\r')) {
        if (line.startsWith("prefPrefPass="))
            return line;
    }
    return QByteArray();
}

// Runs a menu item by its name, as choosing it from the menu would. A failed QVERIFY here returns
// from this helper only; the failure is still recorded for the test.
void command(const char *item)
{
    QVERIFY(Menu::dispatch(QString::fromLatin1(item)));
}

// Puts the text into the field as typing does: key by key, or at once for
// characters beyond the test keyboard's (non-Latin letters, emoji).
void type(QLineEdit *field, const QString &text)
{
    // Key clicks are used only when every UTF-16 unit is below 128. "gold 79" is typed key by key.
    // An emoji is stored as two surrogate units, both above 127, so "\U0001F9EA lab" is inserted
    // in one step.
    bool keys = true;
    for (QChar c : text)
        keys = keys && c.unicode() < 128;
    if (keys)
        QTest::keyClicks(field, text);
    else
        field->insert(text);
}

// The prompt in front, with its checks settled.
AccessDialog *settledPrompt()
{
    // Waits up to 10 seconds for the shown prompt to finish checking its text. It returns nullptr
    // when no prompt is shown or the check is still running after that time, so callers QVERIFY
    // the result.
    AccessDialog *prompt = visible<AccessDialog>();
    if (prompt && !QTest::qWaitFor([prompt] { return !prompt->prompt().isChecking(); }, 10000))
        return nullptr;
    return prompt;
}

// Answers the next Lock dialog: both entries typed, then Lock Preferences.
void lockWithNextDialog(const QString &first, const QString &second)
{
    // Lock must be enabled before it is clicked, which checks the dialog's rule for the two
    // entries as typed. This works only because the callback is registered before the caller's
    // click opens the dialog.
    onNextModal<LockDialog>([first, second](LockDialog *d) {
        type(d->pwField1(), first);
        type(d->pwField2(), second);
        QVERIFY(d->lockButton()->isEnabled());
        QTest::mouseClick(d->lockButton(), Qt::LeftButton);
    });
}

} // namespace

// The lock as a user meets it: the Lock dialog of the preferences window,
// the password prompt of Preferences and View Scores, and removing the lock.
class TestLockDialogs : public QObject
{
    Q_OBJECT

private:
    // Temporary folder given to the application setup in initTestCase; it lives until the whole
    // run ends.
    QTemporaryDir config_;
    // Collects the texts of messages shown to the user. init empties it, so each test counts only
    // its own messages.
    TestSupport::MessageRecorder messages_;

    // Brings the start window forward and asks for Preferences. The result is nullptr when a lock
    // puts the prompt in front instead, because visible() then finds no PrefsDialog.
    PrefsDialog *openPreferences()
    {
        activate(startWindow());
        command("EditOrvantorsChallengePreferences");
        PrefsDialog *window = visible<PrefsDialog>();
        if (window)
            activate(window);
        return window;
    }

    // The QPointer turns null only when the window is destroyed, so QTRY_VERIFY waits for deletion
    // and not merely for hiding.
    void closePreferences()
    {
        QPointer<PrefsDialog> window = visible<PrefsDialog>();
        QVERIFY(window);
        window->control<QPushButton>(prefs::Control::PushButton2)->click();
        QTRY_VERIFY(!window);
    }

    // As the program starts: everything closed, the preferences file read.
    void restart()
    {
        TestSupport::closeEverything();
        Globals::resetToInitialState();
        PrefsTestData::loadBuiltInData();
        orvantor::loadPreferences();
    }

private slots:
    // Sets up the application against the temporary folder and loads the built-in tables once for
    // the whole run.
    void initTestCase()
    {
        TestSupport::setUpApplication(config_.path());
        PrefsTestData::loadBuiltInData();
    }
    // Each test starts with the defaults saved to the file and no lock. The bytes read before a
    // test therefore come from a fresh default file.
    void init()
    {
        orvantor::setDefaultPreferences();
        orvantor::savePreferences();
        messages_.texts.clear();
    }
    void cleanup()
    {
        // busyWhileTheScoresOpen and failureWhileOpeningTheScores replace the opener; clearing it
        // here keeps their openers out of later tests.
        AccessDialog::setWindowOpener({});
        TestSupport::closeEverything();
        // Reloads the built-in tables after tests that reset the globals through restart().
        PrefsTestData::loadBuiltInData();
    }
    void cleanupTestCase()
    {
        TestSupport::closeEverything();
        // Removes the translator that loadBuiltInData installed.
        blacksmith::setBritishTranslator({});
    }

    // Pins the Lock dialog's fixed layout: size, flags, each widget's rectangle, its texts, fonts
    // and focus, and the painted icon.
    void lockDialogLayout()
    {
        QPointer<LockDialog> d = new LockDialog;
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Lock Preferences"));
        QCOMPARE(d->centralWidget()->size(), QSize(566, 279));
        // Minimum equal to maximum means the user cannot resize the window.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        // The title bar offers no close, minimise or maximise button.
        QVERIFY(!(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint)));
        QVERIFY(d->menuBar()->isVisible());

        // Each rectangle is the widget's geometry in its parent's coordinates, in pixels.
        const QList<QPair<QWidget *, QRect>> places{
            {d->cautionIconCanvas(), QRect(13, 13, 90, 84)}, {d->StaticText1(), QRect(123, 11, 424, 87)},
            {d->pwField1(), QRect(298, 104, 206, 22)},      {d->pwField2(), QRect(298, 136, 206, 22)},
            {d->StaticText2(), QRect(91, 105, 198, 20)},    {d->StaticText3(), QRect(91, 137, 198, 20)},
            {d->PushButton1(), QRect(13, 246, 109, 20)},    {d->StaticText4(), QRect(12, 175, 540, 61)},
            {d->lockButton(), QRect(388, 246, 165, 20)}};
        for (const auto &[widget, place] : places)
            QCOMPARE(widget->geometry(), place);

        QCOMPARE(d->StaticText1()->text(),
                 QStringLiteral("To lock the preferences and scores, you must enter a password twice "
                                "below.   Locking the preferences and scores will require you to enter the "
                                "password whenever you want to view or change any preference settings, or "
                                "view or edit the full score list."));
        QCOMPARE(d->StaticText2()->text(), QStringLiteral("Enter password:"));
        QCOMPARE(d->StaticText3()->text(), QStringLiteral("Enter password again:"));
        QCOMPARE(d->StaticText4()->text(), prefs::lockCautionText());
        QCOMPARE(d->PushButton1()->text(), QStringLiteral("Cancel"));
        QCOMPARE(d->lockButton()->text(), QStringLiteral("Lock Preferences"));
        QVERIFY(d->PushButton1()->isDefault());
        QVERIFY(!d->lockButton()->isDefault());
        QVERIFY(!d->lockButton()->isEnabled());
        QCOMPARE(d->StaticText2()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(d->StaticText4()->font().pixelSize(), 10);
        // Each label's text is measured word-wrapped at the label's width in a box 1000 pixels
        // high. The height needed must not exceed the label's height, so no text is cut off at the
        // current font. Plain text format keeps markup characters from being read as rich text.
        for (QLabel *label : {d->StaticText1(), d->StaticText2(), d->StaticText3(), d->StaticText4()}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Every text fits its label.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 1000), int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height(), qPrintable(label->text()));
        }
        for (QLineEdit *field : {static_cast<QLineEdit *>(d->pwField1()), static_cast<QLineEdit *>(d->pwField2())}) {
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QCOMPARE(field->font().pixelSize(), 12);
            QVERIFY(field->text().isEmpty());
            // 32767 is QLineEdit's default maximum length, so the fields set no shorter limit.
            QCOMPARE(field->maxLength(), 32767);
        }
        // Tab goes from field to field, then to the buttons.
        QCOMPARE(d->pwField1()->nextInFocusChain(), d->pwField2());
        // The icon canvas takes no focus, so Tab skips it.
        QCOMPARE(d->cautionIconCanvas()->focusPolicy(), Qt::NoFocus);

        // Black, with the program icon at 90 x 84 through its mask.
        const QImage shot = d->centralWidget()->grab().toImage();
        // The point (560, 100) lies right of every widget listed above: the rightmost of them,
        // lockButton and StaticText4, end at x 553 and x 552. The pixel there shows the black
        // background.
        QCOMPARE(shot.pixelColor(560, 100), QColor(Qt::black));
        const QImage icon = d->cautionIconCanvas()->backdrop().toImage();
        QCOMPARE(icon.size(), QSize(90, 84));
        // The corner pixel is fully transparent and the centre pixel (45, 42) fully opaque,
        // showing that the mask cuts the icon's shape.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(45, 42)), 255);
        delete d;
    }

    // The Lock dialog comes up centred over the preferences window, frame
    // on frame, whether or not the toolkit knows its frame yet as it
    // places it (under X11 it did not, and the dialog sat a title bar high).
    void lockDialogCentredOverPreferences()
    {
        // The frame is read inside the callback only after the dialog is exposed. If it never is,
        // the rectangle stays null and the check after the click fails. A shift of 1 pixel in one
        // direction and 0 in the other still passes, which allows for halving odd sizes.
        PrefsDialog *window = openPreferences();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QRect dialogFrame;
        onNextModal<LockDialog>([&dialogFrame](LockDialog *d) {
            if (QTest::qWaitForWindowExposed(d))
                dialogFrame = d->frameGeometry();
            d->PushButton1()->click();
        });
        window->LockButton()->click();
        QVERIFY(!dialogFrame.isNull());
        const QPoint off = dialogFrame.center() - window->frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    void promptLayout()
    {
        // Before its first activation the prompt has its default title and no explanation; these
        // are filled in when a command shows it.
        QPointer<AccessDialog> d = new AccessDialog;
        // Until its first activation.
        QCOMPARE(d->windowTitle(), QStringLiteral("Access Dialog"));
        QVERIFY(d->StaticText1()->text().isEmpty());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->centralWidget()->size(), QSize(516, 172));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint)));
        QVERIFY(d->menuBar()->isVisible());

        const QList<QPair<QWidget *, QRect>> places{
            {d->cautionIconCanvas(), QRect(13, 13, 90, 84)}, {d->PushButton1(), QRect(388, 137, 109, 20)},
            {d->StaticText1(), QRect(105, 12, 401, 75)},    {d->pwField1(), QRect(216, 96, 206, 22)},
            {d->StaticText2(), QRect(4, 97, 198, 20)},      {d->ProgressBar1(), QRect(26, 140, 169, 12)},
            {d->loadingMessage(), QRect(209, 136, 164, 20)}};
        for (const auto &[widget, place] : places)
            QCOMPARE(widget->geometry(), place);

        QCOMPARE(d->PushButton1()->text(), QStringLiteral("Cancel"));
        QVERIFY(!d->PushButton1()->isDefault());
        QCOMPARE(d->StaticText2()->text(), QStringLiteral("Enter password:"));
        QCOMPARE(d->StaticText2()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(d->loadingMessage()->text(), QStringLiteral("Loading scores..."));
        QVERIFY(d->ProgressBar1()->isHidden());
        QVERIFY(d->loadingMessage()->isHidden());
        // A range with maximum 0 makes the bar a busy indicator with no percentage.
        QCOMPARE(d->ProgressBar1()->maximum(), 0);
        for (QLabel *label : {d->StaticText1(), d->StaticText2(), d->loadingMessage()}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->font().pixelSize(), 12);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // Both explanations fit.
        for (int which : {0, 1}) {
            const QString text = prefs::accessTexts(which)->explanation;
            const QRect needed = d->StaticText1()->fontMetrics().boundingRect(
                QRect(0, 0, d->StaticText1()->width(), 1000), Qt::AlignLeft | Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= d->StaticText1()->height(), qPrintable(text));
        }
        QCOMPARE(d->PushButton1()->font().pixelSize(), 12);
        QCOMPARE(d->pwField1()->font().pixelSize(), 12);
        QCOMPARE(d->pwField1()->echoMode(), QLineEdit::Password);
        QCOMPARE(d->pwField1()->maxLength(), 32767);
        // Tab goes from Cancel to the field and back.
        const auto nextByTab = [](QWidget *w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
            return w;
        };
        QCOMPARE(nextByTab(d->PushButton1()), d->pwField1());
        QCOMPARE(nextByTab(d->pwField1()), d->PushButton1());
        QCOMPARE(d->cautionIconCanvas()->focusPolicy(), Qt::NoFocus);

        const QImage shot = d->centralWidget()->grab().toImage();
        // (510, 5) lies right of StaticText1, which ends at x 506, and above every other widget.
        QCOMPARE(shot.pixelColor(510, 5), QColor(Qt::black));
        const QImage icon = d->cautionIconCanvas()->backdrop().toImage();
        QCOMPARE(icon.size(), QSize(90, 84));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(45, 42)), 255);
        delete d;
    }

    // The rule holds whichever field is typed last.
    void enablingRuleAsTyped()
    {
        // Lock is enabled only when both entries are non-empty and equal apart from letter case.
        // "Gold" against "gOL" stays disabled; "gOLD" enables it. Backspace leaves "Gol" against
        // "gOLD", disabled again. Two empty entries are equal but still disabled.
        QPointer<LockDialog> d = new LockDialog;
        d->show();
        QLineEdit *one = d->pwField1();
        QLineEdit *two = d->pwField2();
        QPushButton *lock = d->lockButton();
        QTest::keyClicks(one, QStringLiteral("Gold"));
        QVERIFY(!lock->isEnabled());
        QTest::keyClicks(two, QStringLiteral("gOL"));
        QVERIFY(!lock->isEnabled());
        QTest::keyClicks(two, QStringLiteral("D"));
        QVERIFY(lock->isEnabled());
        QTest::keyClick(one, Qt::Key_Backspace);
        QVERIFY(!lock->isEnabled());
        QTest::keyClicks(one, QStringLiteral("d"));
        QVERIFY(lock->isEnabled());
        one->clear();
        QVERIFY(!lock->isEnabled());
        two->clear();
        QVERIFY(!lock->isEnabled());
        delete d;
    }

    // Every way out but Lock Preferences changes nothing, and the next
    // Lock dialog starts empty.
    void leavingWithoutLockingChangesNothing_data()
    {
        // The four ways out that must not lock: the Cancel button, Escape, Return in a field, and
        // a close from outside the dialog.
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Return in a field") << "Return";
        QTest::newRow("window manager") << "close";
    }
    void leavingWithoutLockingChangesNothing()
    {
        QFETCH(QString, way);
        PrefsDialog *window = openPreferences();
        QVERIFY(window);
        // Byte snapshot of the file before the dialog, compared afterwards to prove nothing was
        // written.
        const QByteArray before = fileBytes();
        // The entries match and Lock is enabled in every row, so only the way out decides the
        // result. The Return row expects no lock even with Lock enabled.
        onNextModal<LockDialog>([way](LockDialog *d) {
            QTest::keyClicks(d->pwField1(), QStringLiteral("Gold"));
            QTest::keyClicks(d->pwField2(), QStringLiteral("Gold"));
            QVERIFY(d->lockButton()->isEnabled());
            if (way == QLatin1String("Cancel"))
                QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
            else if (way == QLatin1String("Escape"))
                QTest::keyClick(d->pwField2(), Qt::Key_Escape);
            else if (way == QLatin1String("Return"))
                QTest::keyClick(d->pwField2(), Qt::Key_Return);
            else
                d->close();
        });
        window->LockButton()->click();
        // No password in memory either, not just none in the file.
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        QCOMPARE(fileBytes(), before);
        QVERIFY(window->LockButton()->isEnabled());
        QVERIFY(!window->UnlockButton()->isEnabled());
        QVERIFY(!visible<LockDialog>());

        // A second opening must show empty fields and a disabled Lock, so nothing typed the first
        // time carries over.
        bool fresh = false;
        onNextModal<LockDialog>([&fresh](LockDialog *d) {
            fresh = d->pwField1()->text().isEmpty() && d->pwField2()->text().isEmpty()
                    && !d->lockButton()->isEnabled();
            d->PushButton1()->click();
        });
        window->LockButton()->click();
        QVERIFY(fresh);
    }

    // A lock that cannot be saved is no lock: "(Error #7)", the buttons as
    // they were, and nothing in memory that the file does not hold.
    void lockWhoseSaveFails()
    {
        PrefsDialog *window = openPreferences();
        QVERIFY(window);
        // A plain file named "orvantor" takes the name in this temporary folder, so no folder of
        // that name can be made there. With XDG_CONFIG_HOME pointed at it, the test expects the
        // save to fail.
        QTemporaryDir blocked;
        QFile wall(blocked.filePath(QStringLiteral("orvantor")));
        QVERIFY(wall.open(QIODevice::WriteOnly));
        wall.close();
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked.path()));
        lockWithNextDialog(QStringLiteral("Gold"), QStringLiteral("Gold"));
        window->LockButton()->click();
        // Restored right after the click, before any check, so later saves in this test go to the
        // usual place.
        qputenv("XDG_CONFIG_HOME", home);
        // (Other windows may tell that the folder is out of reach too.)
        QCOMPARE(messages_.texts.filter(QStringLiteral("(Error #7)")).size(), 1);
        QVERIFY(!lock::isSet());
        QVERIFY(window->LockButton()->isEnabled());
        QVERIFY(!window->UnlockButton()->isEnabled());
        QVERIFY(!visible<LockDialog>());
        // Reopening Preferences without a prompt shows that no lock was kept in memory either.
        closePreferences();
        command("EditOrvantorsChallengePreferences");
        QVERIFY(visible<PrefsDialog>());
        QVERIFY(!visible<AccessDialog>());
    }

    // A Remove Lock that cannot be saved removes nothing: "(Error #7)",
    // the buttons as they were, and the prompt still asked for.
    void removeLockWhoseSaveFails()
    {
        // The lock is set and saved before the command, so the command shows the prompt. The
        // lowercase "gold" opens the window with no Return, because the check runs as text is
        // typed and ignores letter case.
        QVERIFY(lock::setPassword(QStringLiteral("Gold")));
        QVERIFY(orvantor::savePreferences());
        const QByteArray saved = fileBytes();
        command("EditOrvantorsChallengePreferences");
        AccessDialog *prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("gold"));
        QTRY_VERIFY(visible<PrefsDialog>());
        PrefsDialog *window = visible<PrefsDialog>();
        activate(window);
        QVERIFY(window->UnlockButton()->isEnabled());

        QTemporaryDir blocked;
        QFile wall(blocked.filePath(QStringLiteral("orvantor")));
        QVERIFY(wall.open(QIODevice::WriteOnly));
        wall.close();
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked.path()));
        bool closed = false;
        // Confirms Remove Lock and checks that the confirmation has been destroyed or hidden as
        // soon as its button returns.
        onNextModal<GeneralDialog>([&closed](GeneralDialog *d) {
            QPointer<GeneralDialog> dialog = d;
            d->PushButton1()->click();
            closed = !dialog || !dialog->isVisible();
        });
        window->UnlockButton()->click();
        qputenv("XDG_CONFIG_HOME", home);
        QVERIFY(closed);
        QCOMPARE(messages_.texts.filter(QStringLiteral("(Error #7)")).size(), 1);
        QVERIFY(lock::isSet());
        QVERIFY(!window->LockButton()->isEnabled());
        QVERIFY(window->UnlockButton()->isEnabled());
        // The file still holds the lock exactly as saved.
        QCOMPARE(fileBytes(), saved);
        closePreferences();
        // The prompt still appears, so the lock also stayed in memory.
        command("EditOrvantorsChallengePreferences");
        QVERIFY(!visible<PrefsDialog>());
        QVERIFY(visible<AccessDialog>());
    }

    // Set in the dialog, stored at once, asked for after a restart: in any
    // letter case, whatever the password holds.
    void passwordThroughDialogRestartAndPrompt_data()
    {
        // In each row the two entries differ only in letter case, and the third text is typed in
        // yet another case. For example "a-b, c!" and "A-B, C!" lock, then "a-B, c!" opens. The
        // rows cover blanks, punctuation, non-Latin letters, an emoji and 120 characters.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters, blank, digits") << "gold 79" << "Gold 79" << "GOLD 79";
        QTest::newRow("hyphens and punctuation") << "a-b, c!" << "A-B, C!" << "a-B, c!";
        QTest::newRow("non-Latin") << "\u0416\u0435\u043B\u0435\u0437\u043E" << "\u0436\u0435\u043B\u0435\u0437\u043E"
                                   << "\u0416\u0415\u041B\u0415\u0417\u041E";
        QTest::newRow("emoji") << "\U0001F9EA lab" << "\U0001F9EA LAB" << "\U0001F9EA Lab";
        QTest::newRow("long") << QString(120, QLatin1Char('k')) << QString(120, QLatin1Char('K'))
                              << QString(120, QLatin1Char('k'));
    }
    void passwordThroughDialogRestartAndPrompt()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, typed);
        PrefsDialog *window = openPreferences();
        QVERIFY(window);
        lockWithNextDialog(first, second);
        window->LockButton()->click();
        QVERIFY(lock::isSet());
        // After the restart the prompt can only check against what the file holds.
        restart();

        command("EditOrvantorsChallengePreferences");
        AccessDialog *prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        type(prompt->pwField1(), typed);
        QTRY_VERIFY(visible<PrefsDialog>());
        QVERIFY(!prompt->isVisible());
        // No message of any kind appeared along the way.
        QVERIFY(messages_.texts.isEmpty());
    }

    // The whole round: lock, restart, the prompt for each window, remove.
    void lockPromptAndRemove()
    {
        // Lock with an unsaved edit in the window: only the lock is written.
        PrefsDialog *window = openPreferences();
        QVERIFY(window);
        // An edit left unsaved in the window; the file check below shows that it is not written.
        window->control<QLineEdit>(prefs::Control::c1numberField)->setText(QStringLiteral("20"));
        lockWithNextDialog(QStringLiteral("Gold 79"), QStringLiteral("gOLD 79"));
        // Ctrl+L in the field opens the Lock dialog, which the callback above answers.
        QTest::keyClick(window->control<QLineEdit>(prefs::Control::c1numberField), Qt::Key_L,
                        Qt::ControlModifier);
        QVERIFY(!window->LockButton()->isEnabled());
        QVERIFY(window->UnlockButton()->isEnabled());
        const QByteArray saved = fileBytes();
        // mid(13) drops "prefPrefPass=", which is 13 characters long. The rest decodes from Base64
        // to a string that starts with the Argon2id hash prefix.
        QVERIFY(QByteArray::fromBase64(passwordLine(saved).mid(13)).startsWith("$argon2id$"));
        // c1Number keeps the value saved by init, not the unsaved 20.
        QVERIFY(saved.contains("\rc1Number=15\r"));
        // Cancelling the window keeps the lock.
        closePreferences();
        QVERIFY(lock::isSet());
        QCOMPARE(fileBytes(), saved);

        restart();
        QVERIFY(lock::isSet());

        // Preferences: the prompt, not the window.
        command("EditOrvantorsChallengePreferences");
        QVERIFY(!visible<PrefsDialog>());
        QPointer<AccessDialog> prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        // Index 0 selects the Preferences texts for the prompt.
        QCOMPARE(Globals::whichAccessDialog, 0);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Access Preferences"));
        QCOMPARE(prompt->StaticText1()->text(), prefs::accessTexts(0)->explanation);
        QCOMPARE(prompt->centralWidget()->size(), QSize(516, 172));
        QCOMPARE(prompt->windowModality(), Qt::ApplicationModal);
        // The field has focus at once, so the user can type without clicking.
        QCOMPARE(prompt->focusWidget(), prompt->pwField1());
        QCOMPARE(prompt->pwField1()->echoMode(), QLineEdit::Password);

        // A wrong password, and the right one with more after it: nothing.
        for (const char *wrong : {"Gold 7", "Gold 799", "Gold  79"}) {
            prompt->pwField1()->clear();
            QTest::keyClicks(prompt->pwField1(), QString::fromLatin1(wrong));
            QVERIFY(settledPrompt());
            QTest::qWait(20);
            QVERIFY(!visible<PrefsDialog>());
            QVERIFY(prompt->isVisible());
            QCOMPARE(prompt->pwField1()->text(), QString::fromLatin1(wrong));
        }
        // Deleting back to the password opens: in another letter case, no
        // Return needed.
        prompt->pwField1()->clear();
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("gold 79"));
        // The prompt is hidden and its field emptied but it is not destroyed; the QPointer still
        // holds it.
        QTRY_VERIFY(visible<PrefsDialog>());
        QVERIFY(prompt);
        QVERIFY(!prompt->isVisible());
        QVERIFY(prompt->pwField1()->text().isEmpty());
        QVERIFY(visible<PrefsDialog>()->UnlockButton()->isEnabled());
        closePreferences();

        // View Scores: the same prompt, with its own title and explanation.
        command("EditOrvantorsChallengeScores");
        // The same prompt object serves View Scores, switched to index 1.
        QCOMPARE(visible<AccessDialog>(), prompt.data());
        QCOMPARE(Globals::whichAccessDialog, 1);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Access Scores"));
        QCOMPARE(prompt->StaticText1()->text(), prefs::accessTexts(1)->explanation);
        // No scores window exists before the password is given.
        QVERIFY(!openScoresDialog());
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("GOLD 79"));
        QTRY_VERIFY(openScoresDialog());
        QVERIFY(!prompt->isVisible());
        QPointer<ScoresDialog> scores = openScoresDialog();
        // An open scores window comes forward without the prompt.
        command("EditOrvantorsChallengeScores");
        QVERIFY(!prompt->isVisible());
        QCOMPARE(openScoresDialog(), scores.data());
        scores->close();
        // Waits until the scores window is destroyed, so the next command cannot find it.
        QTRY_VERIFY(!scores);

        // Remove Lock: confirmed, saved, the buttons switched.
        command("EditOrvantorsChallengePreferences");
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("Gold 79"));
        QTRY_VERIFY(visible<PrefsDialog>());
        window = visible<PrefsDialog>();
        activate(window);
        // Ctrl+U below asks for Remove Lock; this callback confirms it.
        onNextModal<GeneralDialog>([](GeneralDialog *d) {
            QCOMPARE(d->PushButton1()->text(), QStringLiteral("Remove Lock"));
            d->PushButton1()->click();
        });
        QTest::keyClick(window->control<QLineEdit>(prefs::Control::c1numberField), Qt::Key_U,
                        Qt::ControlModifier);
        QVERIFY(window->LockButton()->isEnabled());
        QVERIFY(!window->UnlockButton()->isEnabled());
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        // The line a fresh file has.
        const QByteArray removed = passwordLine(fileBytes());
        QFile::remove(orvantor::preferencesFilePath());
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(removed, passwordLine(fileBytes()));
        QCOMPARE(removed, QByteArray("prefPrefPass=ISEhIXVuc2V0R3VhcmQ="));

        // After a restart both open without a prompt.
        restart();
        command("EditOrvantorsChallengePreferences");
        QVERIFY(visible<PrefsDialog>());
        QVERIFY(!visible<AccessDialog>());
        closePreferences();
        command("EditOrvantorsChallengeScores");
        QVERIFY(openScoresDialog());
        QVERIFY(!visible<AccessDialog>());
    }

    // While the scores window fills its list the prompt is busy; afterwards
    // it is hidden and ready again.
    void busyWhileTheScoresOpen()
    {
        QVERIFY(lock::setPassword(QStringLiteral("pw")));
        // Each field starts opposite to its expected value, so a check passes only if the opener
        // really ran and recorded it.
        struct Seen
        {
            int which = -1;
            bool bar = false, label = false, field = true, cancel = true, prompt = false;
        } seen;
        // Called with the index of the window asked for. It records the prompt's state while the
        // window is being made: bar and loading text shown, field and Cancel disabled, prompt
        // still shown. It then returns a real scores window.
        AccessDialog::setWindowOpener([&seen](int which) -> QWidget * {
            AccessDialog *prompt = visible<AccessDialog>();
            seen = {which, prompt->ProgressBar1()->isVisible(), prompt->loadingMessage()->isVisible(),
                    prompt->pwField1()->isEnabled(), prompt->PushButton1()->isEnabled(), prompt->isVisible()};
            return scoresDialog();
        });
        command("EditOrvantorsChallengeScores");
        AccessDialog *prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        QVERIFY(!prompt->ProgressBar1()->isVisible());
        QVERIFY(!prompt->loadingMessage()->isVisible());
        QCOMPARE(prompt->loadingMessage()->text(), QStringLiteral("Loading scores..."));
        QCOMPARE(prompt->ProgressBar1()->maximum(), 0);
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("PW"));
        QTRY_VERIFY(openScoresDialog());
        QCOMPARE(seen.which, 1);
        QVERIFY(seen.bar && seen.label && !seen.field && !seen.cancel && seen.prompt);
        QVERIFY(!prompt->isVisible());
        // Once the scores window is open, the prompt is hidden and back in its ready state.
        QVERIFY(prompt->ProgressBar1()->isHidden());
        QVERIFY(prompt->loadingMessage()->isHidden());
        QVERIFY(prompt->pwField1()->isEnabled());
        QVERIFY(prompt->PushButton1()->isEnabled());
    }

    // A scores window that cannot be opened is told as such; the prompt is
    // usable again and can be closed.
    void failureWhileOpeningTheScores_data()
    {
        // Both ways the opener can fail: throwing an exception, or returning no window.
        QTest::addColumn<bool>("throws");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("throws, then Escape") << true << true;
        QTest::newRow("no window, then Cancel") << false << false;
    }
    void failureWhileOpeningTheScores()
    {
        QFETCH(bool, throws);
        QFETCH(bool, byEscape);
        QVERIFY(lock::setPassword(QStringLiteral("pw")));
        // Both a thrown exception and a null window must lead to the same single message for index
        // 1.
        AccessDialog::setWindowOpener([throws](int) -> QWidget * {
            if (throws)
                throw std::runtime_error("no memory");
            return nullptr;
        });
        command("EditOrvantorsChallengeScores");
        QPointer<AccessDialog> prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("pw"));
        QTRY_COMPARE(messages_.texts, QStringList{prefs::guardedWindowFailureMessage(1)});
        QVERIFY(prompt->isVisible());
        // The prompt is no longer opening a window, and its controls are usable again.
        QVERIFY(!prompt->isOpeningWindow());
        QVERIFY(prompt->ProgressBar1()->isHidden());
        QVERIFY(prompt->loadingMessage()->isHidden());
        QVERIFY(prompt->pwField1()->isEnabled());
        QVERIFY(prompt->PushButton1()->isEnabled());
        if (byEscape)
            QTest::keyClick(prompt->pwField1(), Qt::Key_Escape);
        else
            QTest::mouseClick(prompt->PushButton1(), Qt::LeftButton);
        // Either way out destroys the prompt, and still no scores window exists.
        QTRY_VERIFY(!prompt);
        QVERIFY(!openScoresDialog());
    }

    // A stored lock nothing can open: told once per opening of the prompt,
    // naming the preferences file; the window never opens.
    void unreadableLockIsToldOncePerOpening()
    {
        // A stored value that cannot be decoded as a lock.
        Globals::prefPrefPass = QStringLiteral("garbage");
        command("EditOrvantorsChallengeScores");
        QPointer<AccessDialog> prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        QVERIFY(messages_.texts.isEmpty());
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("garbage"));
        // Seven keystrokes give exactly one message, and it appears at once, without waiting. Even
        // typing the stored text itself does not open the window.
        QCOMPARE(messages_.texts, QStringList{prefs::passwordDecodeErrorMessage()});
        QCOMPARE(prompt->pwField1()->text(), QStringLiteral("garbage"));
        QVERIFY(!prompt->prompt().isChecking());
        QTest::qWait(50);
        QVERIFY(!openScoresDialog());
        // Cancel is always there; the next opening tells it again, once.
        prompt->PushButton1()->click();
        QTRY_VERIFY(!prompt);
        command("EditOrvantorsChallengePreferences");
        prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("abc"));
        // The new opening adds exactly one message, for two in all.
        QCOMPARE(messages_.texts.size(), 2);
        QVERIFY(!visible<PrefsDialog>());
        QTest::keyClick(prompt->pwField1(), Qt::Key_Escape);
        QTRY_VERIFY(!prompt);
        QVERIFY(!visible<PrefsDialog>());
    }

    // Cancel opens nothing, even with the password typed and its check
    // still running; the next command shows a new, empty prompt with its
    // own title.
    void cancelNeverOpens()
    {
        // The check of the typed text is still running when Cancel is clicked; the 300 ms wait
        // gives a late check time to finish. Nothing must open.
        QVERIFY(lock::setPassword(QStringLiteral("pw")));
        command("EditOrvantorsChallengePreferences");
        QPointer<AccessDialog> prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("pw"));
        QVERIFY(prompt->prompt().isChecking());
        QTest::mouseClick(prompt->PushButton1(), Qt::LeftButton);
        QTRY_VERIFY(!prompt);
        QTest::qWait(300);
        QVERIFY(!visible<PrefsDialog>());

        command("EditOrvantorsChallengeScores");
        prompt = visible<AccessDialog>();
        QVERIFY(prompt);
        // A new prompt with an empty field, titled for Scores.
        QVERIFY(prompt->pwField1()->text().isEmpty());
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Access Scores"));
        // The other command while the prompt is up: its texts at once.
        command("EditOrvantorsChallengePreferences");
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Access Preferences"));
        QCOMPARE(prompt->StaticText1()->text(), prefs::accessTexts(0)->explanation);
        QTest::keyClicks(prompt->pwField1(), QStringLiteral("Pw"));
        QTRY_VERIFY(visible<PrefsDialog>());
        QVERIFY(!openScoresDialog());
    }
};

// Generates main() to run the private slots. The moc include supplies the Q_OBJECT code for this
// class, which is declared in the .cpp file.
QTEST_MAIN(TestLockDialogs)
#include "tst_lockdialogs.moc"
