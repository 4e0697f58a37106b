/*
 * Builds one reader per welcome image at construction; a missing "images" list becomes an empty
 * list, not an absent one.
 */
#include "DataController/Welcome/DataModel/Service/TRVWelcomeOutputNetData.h"

TRVWelcomeOutputNetData::TRVWelcomeOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_images(resultItemsWithKey<TRVWelcomeImageItemOutputNetData>(QStringLiteral("images")).value_or(
          QList<TRVWelcomeImageItemOutputNetData>()))
{
}
