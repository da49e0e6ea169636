#include "data/DataTextStore.h"

#include <QHash>
#include <QResource>

// Registers the compiled-in texts. Needed when the linker has not run the
// resource object's own initialiser, as can happen with a static library.
// Q_INIT_RESOURCE must stand outside any namespace.
static void registerDataTextResources()
{
    Q_INIT_RESOURCE(datatexts);
}

namespace {

bool storeOpen = false;

QHash<QString, QString> &overrides()
{
    static QHash<QString, QString> texts;
    return texts;
}

QString resourcePath(const QString &label)
{
    return QStringLiteral(":/datatexts/") + label;
}

// The text of the resource, or a null string when there is none.
QString readResource(const QString &label)
{
    const QResource resource(resourcePath(label));
    if (!resource.isValid())
        return QString();
    return QString::fromUtf8(resource.uncompressedData());
}

} // namespace

QString DataTextStore::text(const QString &label)
{
    storeOpen = true;
    const auto it = overrides().constFind(label);
    if (it != overrides().constEnd())
        return it.value();

    QString text = readResource(label);
    if (text.isNull() && !QResource(QStringLiteral(":/datatexts")).isValid()) {
        // The whole folder is missing: the resources were never registered.
        registerDataTextResources();
        text = readResource(label);
    }
    return text;
}

bool DataTextStore::isOpen()
{
    return storeOpen;
}

void DataTextStore::close()
{
    storeOpen = false;
}

void DataTextStore::setTextOverride(const QString &label, const QString &text)
{
    overrides().insert(label, text);
}

void DataTextStore::clearTextOverrides()
{
    overrides().clear();
}
