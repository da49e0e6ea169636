/*
 * Turns a left-button press and its release on a choice label into one released signal; presses
 * and releases of other buttons go to QLabel's own handling.
 */
#include "challenges/orvantor/gui/ChoiceLabel.h"

#include <QMouseEvent>

ChoiceLabel::ChoiceLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // With no text interaction, selecting text cannot take the mouse from the click.
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void ChoiceLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Marks that the press came here, so a release without one passes to QLabel.
    pressed_ = true;
    event->accept();
}

void ChoiceLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Cleared so each press gives at most one signal.
    pressed_ = false;
    event->accept();
    // Wherever the pointer is now: the press on the label decided.
    emit released();
}
