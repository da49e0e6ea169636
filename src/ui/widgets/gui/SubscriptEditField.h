#pragma once

#include "ui/widgets/gui/SelectEditField.h"

// A select-all text field for typing formulas: every plain digit that gets
// into it (typed, pasted or set by code) becomes its subscript digit
// (U+2080 to U+2089) at once, the caret staying at the same character
// index. Globals::removesubscripts turns the text back into plain digits.
class SubscriptEditField : public SelectEditField
{
    Q_OBJECT

public:
    explicit SubscriptEditField(QWidget *parent = nullptr);

private:
    void subscriptDigits();
};
