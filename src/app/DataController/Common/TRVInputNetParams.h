#pragma once

#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// Adds a request record's keys to its parameter dictionary: a text that was
// never set goes out as "", as the server expects every key to be there.
inline QVariantMap& extendInputNetParams(QVariantMap& params,
                                         std::initializer_list<std::pair<QString, QVariant>> fields)
{
    for (const auto& [key, value] : fields) {
        const bool unsetText = value.typeId() == QMetaType::QString && value.toString().isNull();
        params.insert(key, unsetText ? QVariant(QString(QLatin1String(""))) : value);
    }
    return params;
}
