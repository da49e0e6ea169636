// How long a keystroke waits before it reaches the window that has the
// keyboard: from the key handed to the application (as the platform hands
// it over) to the focused text field receiving it. Before the field sees a
// key, the application matches it against the menu shortcuts, and the
// menus are brought up to date for that.
//
//   BM_BareWindowKey       a plain window with a text field, no menus: the
//                          floor (runs first, before anything of the menus
//                          exists in this process)
//   BM_StartWindowKey      the start window's name field, with the menu bar
//                          and the application's menu client, as in the
//                          program; the clipboard
//                            empty     owned by no one
//                            self      holding text this program copied
//                            other     holding text another program copied
//                                      (a second copy of this bench, started
//                                      with --own-clipboard; on a display
//                                      only)
//
// Goal: a keystroke reaches its window within 0.5 ms, whoever owns the
// clipboard. Runs on the display of the environment (an X server: Xvfb
// with DISPLAY set), offscreen when there is none; the clipboard costs
// nothing offscreen, so the display's figures are the ones that count.
#include "app/Messages.h"
#include "app/gui/Menu.h"
#include "app/shell/gui/Application.h"
#include "data/Globals.h"
#include "ui/start/gui/StartWindow.h"
#include "ui/widgets/gui/SelectEditField.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Notes when a key press reaches the watched widget.
class ArrivalWatch : public QObject
{
public:
    explicit ArrivalWatch(QWidget *w) : widget_(w) { w->installEventFilter(this); }
    ~ArrivalWatch() override { widget_->removeEventFilter(this); }

    qint64 arrivedNs = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::KeyPress && arrivedNs < 0)
            arrivedNs = clock.nsecsElapsed();
        return false;
    }

private:
    QWidget *widget_;
};

void waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Each iteration: one letter pressed in the field, timed to its arrival;
// the release and a Backspace that takes the letter away again untimed.
void typeInto(benchmark::State &state, QLineEdit *field)
{
    QWidget *window = field->window();
    window->show();
    window->raise();
    window->activateWindow();
    field->setFocus();
    waitUntil([&] { return QApplication::focusWidget() == field && window->isActiveWindow(); });
    if (QApplication::focusWidget() != field) {
        state.SkipWithError("the field did not get the keyboard");
        return;
    }
    QWindow *handle = window->windowHandle();
    ArrivalWatch watch(field);
    for (auto _ : state) {
        watch.arrivedNs = -1;
        watch.clock.start();
        QTest::keyPress(handle, Qt::Key_E, Qt::NoModifier);
        if (watch.arrivedNs < 0) {
            state.SkipWithError("the key did not arrive");
            break;
        }
        state.SetIterationTime(double(watch.arrivedNs) * 1e-9);
        QTest::keyRelease(handle, Qt::Key_E, Qt::NoModifier);
        QTest::keyClick(handle, Qt::Key_Backspace);
    }
}

void BM_BareWindowKey(benchmark::State &state)
{
    QMainWindow window;
    auto *field = new QLineEdit;
    window.setCentralWidget(field);
    window.resize(300, 80);
    typeInto(state, field);
}
BENCHMARK(BM_BareWindowKey)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

bool onDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A second copy of this program that copies a text and keeps it on the
// clipboard until it is told to end (its input closed).
class ClipboardOwner
{
public:
    bool start()
    {
        process_.setProgram(QCoreApplication::applicationFilePath());
        process_.setArguments({QStringLiteral("--own-clipboard")});
        process_.start();
        if (!process_.waitForStarted(5000))
            return false;
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(5000))
                return false;
        }
        return process_.readLine().trimmed() == "copied";
    }
    ~ClipboardOwner()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    QProcess process_;
};

int ownClipboard(int argc, char **argv)
{
    QApplication app(argc, argv);
    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    std::printf("copied\n");
    std::fflush(stdout);
    return app.exec();
}

enum Owner { Empty, Self, Other };

void BM_StartWindowKey(benchmark::State &state)
{
    const auto owner = Owner(state.range(0));
    QGuiApplication::clipboard()->clear();
    std::unique_ptr<ClipboardOwner> other;
    if (owner == Self) {
        QGuiApplication::clipboard()->setText(QStringLiteral("copied here"));
    } else if (owner == Other) {
        if (!onDisplay()) {
            state.SkipWithError("needs a display: offscreen, no other program shares the clipboard");
            return;
        }
        other = std::make_unique<ClipboardOwner>();
        if (!other->start()) {
            state.SkipWithError("the other program did not copy");
            return;
        }
    }
    // The clipboard's change reaches this program.
    waitUntil([&] {
        const bool hasText = QGuiApplication::clipboard()->mimeData()
                             && QGuiApplication::clipboard()->mimeData()->hasText();
        return hasText == (owner != Empty);
    });
    orvantor::App();
    StartWindow *window = startWindow();
    typeInto(state, window->nameEntryField());

    // Paste still follows the clipboard: offered while it holds text, grey
    // once the text is gone (emptied here, or its program ended).
    auto pasteOffered = [] {
        Menu::update();
        return Menu::item(QStringLiteral("EditPaste"))->isEnabled();
    };
    if (pasteOffered() != (owner != Empty)) {
        state.SkipWithError("Paste does not show what the clipboard holds");
        return;
    }
    if (owner == Self)
        QGuiApplication::clipboard()->clear();
    other.reset();
    waitUntil([&] { return !pasteOffered(); });
    if (pasteOffered())
        state.SkipWithError("Paste stays offered after the clipboard was emptied");
}
BENCHMARK(BM_StartWindowKey)
    ->ArgName("clipboard")
    ->Arg(Empty)
    ->Arg(Self)
    ->Arg(Other)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--own-clipboard") == 0)
        return ownClipboard(argc, argv);
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start window reads the score file when it comes to the front:
    // keep it away from the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    Messages::setHandler([](const QString &) {});
    Globals::specialChar = QStringLiteral("\u25CA");
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
