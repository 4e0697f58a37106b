#pragma once

#include <QList>
#include <QStringList>

namespace devserver {

// The store's schema as steps: step i brings a file from version i to i + 1.
// A later family appends a step; a step once released is never edited.
const QList<QStringList>& schemaSteps();

} // namespace devserver
