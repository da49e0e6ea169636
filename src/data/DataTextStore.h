#pragma once

#include <QString>

// The built-in chemistry data texts, held as the resources
// :/datatexts/<label>. The data loader is the only reader: its first request
// opens the store and it closes the store when loading ends. A label that is
// not built into the program reads as the empty text.
class DataTextStore
{
public:
    // The whole text of the label, line breaks included.
    static QString text(const QString &label);

    // True between the first request and close().
    static bool isOpen();
    static void close();

    // For tests: the label reads as the given text instead of the built-in
    // one until clearTextOverrides(). Closing the store keeps the overrides.
    static void setTextOverride(const QString &label, const QString &text);
    static void clearTextOverrides();
};
