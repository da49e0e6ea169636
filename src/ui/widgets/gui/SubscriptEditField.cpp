#include "ui/widgets/gui/SubscriptEditField.h"

#include "data/Globals.h"

SubscriptEditField::SubscriptEditField(QWidget *parent) : SelectEditField(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SubscriptEditField::subscriptDigits);
}

void SubscriptEditField::subscriptDigits()
{
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!Globals::hasdigit(text()))
        return;
    // Setting the text comes back here, where no digit is left.
    setText(Globals::subscript(text()));
    setCursorPosition(caret);
}
