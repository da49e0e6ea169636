#pragma once

#include "app/gui/Menu.h"

#include <QLineEdit>

// A text field that serves Edit > Select All: the item is enabled while the
// field has the focus and holds text, and selects the whole text.
//
// Its selection stays while the menu bar, driven from the keyboard (Alt and
// a letter), holds the keyboard, so that Cut and Copy chosen there have
// something to act on.
class SelectEditField : public QLineEdit, public MenuClient
{
    Q_OBJECT

public:
    explicit SelectEditField(QWidget *parent = nullptr);

    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
