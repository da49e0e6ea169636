#include "ui/widgets/gui/SelectEditField.h"

#include <QFocusEvent>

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

void SelectEditField::focusOutEvent(QFocusEvent *event)
{
    // The line edit drops its selection whenever it loses the keyboard, also
    // to the menu bar; put it back as it was, the caret at the same end.
    const bool toMenuBar = event->reason() == Qt::MenuBarFocusReason && hasSelectedText();
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (toMenuBar && !hasSelectedText()) {
        if (caretAtStart)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
}
