#pragma once

#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "Error.h"
#include "Scheduler.h"

#include <QBuffer>
#include <QImage>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Readable failure messages for lists of names.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// What the waybill family's tests share: replies as the server shapes them,
// the service manager's refusal, and a listener that keeps the records it hears.

inline QVariantMap waybillReply(const QVariant& status, const QVariant& result,
                                const QString& message = QString(QLatin1String("")),
                                const QVariant& errCode = QString(QLatin1String("")))
{
    QVariantMap reply{{QStringLiteral("status"), status},
                      {QStringLiteral("errCode"), errCode},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("method"), QStringLiteral("waybill.any")},
                      {QStringLiteral("region_code"), QStringLiteral("CN")}};
    if (result.isValid())
        reply.insert(QStringLiteral("result"), result);
    return reply;
}

// The answer to arguments the service manager refused.
inline platform::Error refusedArguments()
{
    return platform::Error(QStringLiteral("TRVServiceManager"), -30000, QStringLiteral("some params are incorrect"));
}
inline QVariantMap refusedReply() { return {{QStringLiteral("region_code"), QStringLiteral("CN")}}; }

inline QVariant jsonNull() { return QVariant::fromValue(nullptr); }

// A small PNG file, as the stand-in server's pictures are.
inline QByteArray pngFile(const QColor& colour = Qt::darkBlue)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return file;
}

// A file as the protocol carries it: one number per byte, signed (-128..127) or unsigned (0..255).
inline QVariantList byteNumbers(const QByteArray& file, bool asSigned = true)
{
    QVariantList numbers;
    for (const char byte : file)
        numbers << (asSigned ? static_cast<int>(static_cast<signed char>(byte)) : static_cast<int>(static_cast<quint8>(byte)));
    return numbers;
}

// Keeps a copy of every record of kind Record that it hears, with the broadcast's name.
template <class Record> class CapturingListener : public RecordingListener
{
public:
    struct Heard
    {
        QString name;
        Record record;
    };

    CapturingListener()
    {
        onHeard = [this](const QString& name, const TRVOutputUIData* data) {
            if (const Record* record = recordAs<Record>(data))
                records.push_back({name, *record});
        };
    }

    // The record of the one broadcast named `name`; fails the test and answers none otherwise.
    std::optional<Record> only(const QString& name) const
    {
        std::optional<Record> found;
        int count = 0;
        for (const Heard& h : records) {
            if (h.name == name) {
                found = h.record;
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << "broadcasts of " << name.toStdString();
        return count == 1 ? found : std::nullopt;
    }

    std::vector<Heard> records;
};
