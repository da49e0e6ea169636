#pragma once

#include <QDialog>

class Canvas;
class QLabel;
class QPushButton;
class QTimer;

// The about box: a small black window with the program's name, version and
// credits, its icon and the maker's logo. It closes by Okay (Return,
// Escape), by its close box or by itself 30 seconds after it was made. A
// click in its bottom-left corner shows the build information.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog();

    QLabel *StaticText2() const { return staticText2_; }
    QLabel *StaticText3() const { return staticText3_; }
    Canvas *programIconPic() const { return programIconPic_; }
    Canvas *Canvas1() const { return canvas1_; }
    QLabel *StaticText1() const { return staticText1_; }
    QPushButton *PushButton1() const { return pushButton1_; }
    Canvas *Canvas2() const { return canvas2_; }
    QTimer *Timer1() const { return timer1_; }

    // The time after which a new box closes itself (30000 ms); tests shorten it.
    static void setCloseAfterMs(int ms);
    static int closeAfterMs();

    // Makes the masked program icon the backdrop of programIconPic.
    void maskAppIcon();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *staticText2_ = nullptr;
    QLabel *staticText3_ = nullptr;
    Canvas *programIconPic_ = nullptr;
    Canvas *canvas1_ = nullptr;
    QLabel *staticText1_ = nullptr;
    QPushButton *pushButton1_ = nullptr;
    Canvas *canvas2_ = nullptr;
    QTimer *timer1_ = nullptr;
    bool opened_ = false;
};

// The about box's single instance, created (and shown) at the first call
// after it was closed.
AboutDialog *aboutDialog();
