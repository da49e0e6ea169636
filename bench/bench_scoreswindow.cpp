// The scores window on a score file of 10,000 records: what a teacher waits
// for when the window opens (created, listed, first painted) and after
// each keystroke in its name filter (the list built again and painted).
// Goal for both: under 100 ms, the first call in a fresh process included.
//
//   BM_FillWindow / BM_FilterKeystroke        warm, in this process
//   BM_ColdFillWindow / BM_ColdFirstKeystroke  each measurement in a fresh
//                                              process (this program started
//                                              again with --child)
//
// The keystrokes alternate: "7" narrows the list to the 1,000 records of
// the players whose name holds a 7, Backspace lists all 10,000 again.
// Runs on the display of the environment, offscreen when there is none.
#include "BenchChild.h"
#include "BenchScoreFile.h"
#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int Records = 10000;

// Loads the score file as the start window's activation does.
void loadQuietly()
{
    Messages::setHandler([](const QString &) {});
    Globals::specialChar = QStringLiteral("\u25CA");
    Globals::fileFilledReminder = true; // the large-file warning is not timed
    orvantor::loadScores();
}

// Waits until the widget has been painted once more.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *w) : widget_(w) { w->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }

    void wait()
    {
        painted_ = false;
        QElapsedTimer limit;
        limit.start();
        while (!painted_ && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QWidget *widget_;
    bool painted_ = false;
};

// The scores window opened and painted.
ScoresDialog *openWindow()
{
    ScoresDialog *w = scoresDialog();
    PaintWatch(w->ListBox1()->viewport()).wait();
    return w;
}

// A key typed into the name filter, the list built and painted again.
void typeKey(ScoresDialog *w, int key, const QString &text)
{
    PaintWatch watch(w->ListBox1()->viewport());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w->limitField(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w->limitField(), &release);
    watch.wait();
}

// ---- The child: one window opened and one key typed, timed --------------------

int child()
{
    loadQuietly();
    QElapsedTimer timer;
    timer.start();
    ScoresDialog *w = openWindow();
    const qint64 fillNs = timer.nsecsElapsed();
    const qsizetype rows = w->ListBox1()->topLevelItemCount();
    timer.restart();
    typeKey(w, Qt::Key_7, QStringLiteral("7"));
    const qint64 keyNs = timer.nsecsElapsed();
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(fillNs), static_cast<long long>(keyNs),
                static_cast<long long>(rows),
                static_cast<long long>(w->ListBox1()->topLevelItemCount()));
    return 0;
}

// ---- The parent --------------------------------------------------------------------

// Runs a fresh child per iteration; `field` 0 reports the opening, 1 the
// first keystroke.
void runCold(benchmark::State &state, int field)
{
    QTemporaryDir home;
    if (!writeScoreFileInto(home.path(), Records)) {
        state.SkipWithError("the score file could not be written");
        return;
    }
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + home.path().toStdString()};
    benchchild::windowPlatform(env);
    for (auto _ : state) {
        const benchchild::ChildRun run = benchchild::runChild({"--child"}, 4, env);
        if (run.values.empty()) {
            state.SkipWithError("the child did not finish");
            return;
        }
        if (run.values[2] != Records || run.values[3] != 1000) {
            state.SkipWithError("the child listed the wrong rows");
            return;
        }
        state.SetIterationTime(double(run.values[size_t(field)]) / 1e9);
    }
}

void BM_ColdFillWindow(benchmark::State &state)
{
    runCold(state, 0);
}
BENCHMARK(BM_ColdFillWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_ColdFirstKeystroke(benchmark::State &state)
{
    runCold(state, 1);
}
BENCHMARK(BM_ColdFirstKeystroke)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_FillWindow(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    writeScoreFileInto(home.path(), Records);
    loadQuietly();
    for (auto _ : state) {
        ScoresDialog *w = openWindow();
        state.PauseTiming();
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillWindow)->Unit(benchmark::kMillisecond);

void BM_FilterKeystroke(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    writeScoreFileInto(home.path(), Records);
    loadQuietly();
    ScoresDialog *w = openWindow();
    const bool narrow = state.range(0) == 1;
    for (auto _ : state) {
        // Timed: "7" (narrowing) or Backspace (all records again).
        if (!narrow) {
            state.PauseTiming();
            typeKey(w, Qt::Key_7, QStringLiteral("7"));
            state.ResumeTiming();
            typeKey(w, Qt::Key_Backspace, QString());
        } else {
            typeKey(w, Qt::Key_7, QStringLiteral("7"));
            state.PauseTiming();
            typeKey(w, Qt::Key_Backspace, QString());
            state.ResumeTiming();
        }
    }
    delete w;
}
BENCHMARK(BM_FilterKeystroke)->Arg(1)->Arg(0)->ArgNames({"narrowing"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return child();
    }
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!benchchild::findSelf())
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
