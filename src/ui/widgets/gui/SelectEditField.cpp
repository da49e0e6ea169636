#include "ui/widgets/gui/SelectEditField.h"

SelectEditField::SelectEditField(QWidget *parent) : QLineEdit(parent) {}

void SelectEditField::enableMenuItems()
{
    if (!text().isEmpty())
        Menu::enable(QStringLiteral("EditSelectAll"));
}

bool SelectEditField::menuAction(const QString &itemName)
{
    if (itemName != QLatin1String("EditSelectAll"))
        return false;
    setSelection(0, text().size());
    return true;
}
