#pragma once

#include "app/gui/Menu.h"

#include <QLineEdit>

// A text field that serves Edit > Select All: the item is enabled while the
// field has the focus and holds text, and selects the whole text.
class SelectEditField : public QLineEdit, public MenuClient
{
    Q_OBJECT

public:
    explicit SelectEditField(QWidget *parent = nullptr);

    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;
};
