/*
 * Builds the about window: a fixed-size black window with white labels for the program name and
 * version text, the program icon, a small logo and an Okay button, each at a fixed pixel position.
 * A single-shot timer closes it after a delay that all instances share. A hidden canvas, partly
 * past the left edge, swaps the version text for the build lines when the mouse is released on it.
 * The window deletes itself on close, and aboutDialog() hands out the live instance through a
 * guarded pointer.
 */
#include "ui/reference/gui/AboutDialog.h"

#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "ui/reference/AboutTexts.h"
#include "ui/widgets/gui/PictureControls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

namespace {

// A function-local static, so the delay can be set before any window exists. 30000 ms is 30
// seconds. The timer reads it only in the constructor, so a change affects windows made later.
int &closeAfter()
{
    static int ms = 30000;
    return ms;
}

QLabel *whiteLabel(QWidget *parent, const QString &text, const QRect &geometry, int pixels)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // Plain text, so the program name and credits are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

AboutDialog::AboutDialog()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(about::Title);
    // Usable and closable over a running quiz and the other modal windows.
    Windows::keepUsableOverModalWindows(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(444, 260);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    staticText2_ = whiteLabel(this, about::ProgramName, QRect(11, 4, 400, 40), 24);
    staticText2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    staticText3_ = whiteLabel(this, about::versionText(), QRect(22, 44, 400, 92), 12);
    staticText3_->setWordWrap(true);

    programIconPic_ = new Canvas(this);
    programIconPic_->setGeometry(301, 8, 128, 128);

    canvas1_ = new Canvas(this);
    canvas1_->setGeometry(357, 134, 84, 71);
    if (const QPixmap *logo = Pictures::smallblacklogo())
        canvas1_->setBackdrop(*logo);
    // The TM label is a child of the logo canvas, so its position is the window point (396, 182)
    // less the canvas origin (357, 134), which gives (39, 48).
    staticText1_ = whiteLabel(canvas1_, QStringLiteral("TM"), QRect(396 - 357, 182 - 134, 33, 20), 9);

    pushButton1_ = new QPushButton(QStringLiteral("Okay"), this);
    pushButton1_->setGeometry(356, 224, 69, 20);
    pushButton1_->setDefault(true);
    pushButton1_->setAutoDefault(true);
    // Okay is both default and auto-default, so Return presses it.
    connect(pushButton1_, &QPushButton::clicked, this, &QDialog::close);

    canvas2_ = new Canvas(this);
    // At x = -61 only the right 39 pixels lie inside the window. From y = 221 with a height of
    // 100, only 39 pixels lie above the 260-pixel bottom. The clickable spot is therefore the
    // window's lower-left corner.
    canvas2_->setGeometry(-61, 221, 100, 100);
    connect(canvas2_, &Canvas::mouseReleased, this,
            [this] { staticText3_->setText(about::buildInformation()); });

    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(closeAfter());
    connect(timer1_, &QTimer::timeout, this, &QDialog::close);
    // Started in the constructor, not on show, so the countdown runs from when the window is made.
    timer1_->start();
}

void AboutDialog::setCloseAfterMs(int ms)
{
    closeAfter() = ms;
}

int AboutDialog::closeAfterMs()
{
    return closeAfter();
}

void AboutDialog::maskAppIcon()
{
    const QPixmap icon = Pictures::maskedProgramIcon();
    if (!icon.isNull())
        programIconPic_->setBackdrop(icon);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs once per window: a later show neither re-centres it nor redoes the icon.
    if (opened_)
        return;
    opened_ = true;
    staticText2_->setText(about::ProgramName);
    maskAppIcon();
    Windows::centreOnScreen(this, QGuiApplication::primaryScreen());
}

AboutDialog *aboutDialog()
{
    // The QPointer turns null once the self-deleting window is destroyed.
    static QPointer<AboutDialog> instance;
    return Windows::instance(instance);
}
