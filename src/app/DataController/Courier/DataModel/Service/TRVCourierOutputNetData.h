/*
 * Typed readers over the replies of the courier requests. Most getters look up their key when
 * called and hand on an optional text, flags and counts included, so nothing is converted to a
 * number or a bool here. The tag list is the exception: it is built once, in the constructor, and
 * the courier detail gets it by inheriting that constructor.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One entry of "results": an impression tag.
class TRVFlowerEggsTagOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    // A tag reads its texts with the data lookup, being itself one entry of a list; the reply
    // classes below use the result lookup.
    std::optional<QString> tagID() const { return textWithDataDicKey(QStringLiteral("tagId")); }
    std::optional<QString> tagName() const { return textWithDataDicKey(QStringLiteral("tagName")); }
    std::optional<QString> employCount() const { return textWithDataDicKey(QStringLiteral("empCount")); }
    std::optional<QString> memberCount() const { return textWithDataDicKey(QStringLiteral("memCount")); }
};

// The reply of "user.sendFlowersEggs"; the courier detail adds the courier.
class TRVFlowerEggsOutputNetData : public TRVOutputNetData
{
public:
    // The base is constructed first, so the dictionary is in place when the tags are read from it.
    // A reply without a "results" list gives an empty list, so results() does not tell absent from
    // empty.
    explicit TRVFlowerEggsOutputNetData(const QVariantMap& dictionary)
        : TRVOutputNetData(dictionary),
          m_results(resultItemsWithKey<TRVFlowerEggsTagOutputNetData>(QStringLiteral("results"))
                        .value_or(QList<TRVFlowerEggsTagOutputNetData>()))
    {
    }

    // Two pairs of similar keys: "breakEggs" and "sendFlowers" feed the is-getters, the same names
    // with "Sum" feed the counts.
    std::optional<QString> isBreakEggs() const { return textWithResultDicKey(QStringLiteral("breakEggs")); }
    std::optional<QString> isSendFlowerss() const { return textWithResultDicKey(QStringLiteral("sendFlowers")); }
    std::optional<QString> breakEggsCount() const { return textWithResultDicKey(QStringLiteral("breakEggsSum")); }
    std::optional<QString> sendFlowersCount() const { return textWithResultDicKey(QStringLiteral("sendFlowersSum")); }
    std::optional<QString> isEvaluate() const { return textWithResultDicKey(QStringLiteral("isEvaluate")); }
    // A reference into this reply, to be used only while the reply object lives.
    const QList<TRVFlowerEggsTagOutputNetData>& results() const { return m_results; }

private:
    QList<TRVFlowerEggsTagOutputNetData> m_results;
};

// The reply of "user.getEmpInfo".
class TRVCourierDetailOutputNetData : public TRVFlowerEggsOutputNetData
{
public:
    using TRVFlowerEggsOutputNetData::TRVFlowerEggsOutputNetData;

    std::optional<QString> employID() const { return textWithResultDicKey(QStringLiteral("empNo")); }
    std::optional<QString> employName() const { return textWithResultDicKey(QStringLiteral("empName")); }
    std::optional<QString> mobile() const { return textWithResultDicKey(QStringLiteral("empTel")); }
};

// The reply of "empPicUrl".
class TRVCourierImagePrefixOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> urlPrefix() const { return textWithResultDicKey(QStringLiteral("empPicUrl")); }
};
