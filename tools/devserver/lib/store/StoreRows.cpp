#include "store/StoreRows.h"

#include "store/Store.h"

#include <QStringList>

namespace devserver {

bool insertRow(Store& store, const QString& table, const QVariantMap& row, bool replace)
{
    const QStringList columns = row.keys();
    QStringList placeholders;
    QVariantMap values = row;
    for (const QString& column : columns) {
        placeholders.append(QLatin1Char(':') + column);
        // A text never given (a key missing from a request) is stored as the empty text, not as NULL.
        QVariant& value = values[column];
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            value = QStringLiteral("");
    }
    const QString verb = replace ? QStringLiteral("INSERT OR REPLACE") : QStringLiteral("INSERT");
    return store.exec(
        QStringLiteral("%1 INTO %2 (%3) VALUES (%4)")
            .arg(verb, table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        values);
}

} // namespace devserver
