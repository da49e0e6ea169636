#pragma once

// Answers the modal message boxes that come up while a GUI test runs: each
// box's text (and informative text) is recorded, then the button with the
// chosen caption is clicked (the default button when none is chosen).

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class ModalBoxes : public QObject
{
public:
    ModalBoxes()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }

    // The caption of the button to click in the next boxes.
    QString click;
    QStringList texts;
    QStringList informativeTexts;
    QList<Qt::TextFormat> formats;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        informativeTexts << box->informativeText();
        formats << box->textFormat();
        QAbstractButton *chosen = box->defaultButton();
        for (QAbstractButton *b : box->buttons()) {
            if (!click.isEmpty() && b->text() == click)
                chosen = b;
        }
        if (!chosen && !box->buttons().isEmpty())
            chosen = box->buttons().first();
        chosen->click();
    }

    QTimer timer_;
};
