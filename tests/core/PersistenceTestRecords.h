#pragma once

// Record classes that exercise every rule of the object-to-table mapper.

#include "Persistence/TRVPersistentRecord.h"

#include <QByteArray>
#include <QString>

// Every supported column kind, and three properties that must not become columns.
class TRVTestNotePersistentData : public TRVPersistentRecord<TRVTestNotePersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString body READ body WRITE setBody)
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(float weight READ weight WRITE setWeight)
    Q_PROPERTY(QByteArray picture READ picture WRITE setPicture)
    Q_PROPERTY(bool pinned READ pinned WRITE setPinned)
    Q_PROPERTY(qint64 bigNumber READ bigNumber WRITE setBigNumber)
    Q_PROPERTY(QString summary READ summary)

public:
    QString title() const { return m_title; }
    void setTitle(const QString& v) { m_title = v; }
    QString body() const { return m_body; }
    void setBody(const QString& v) { m_body = v; }
    int count() const { return m_count; }
    void setCount(int v) { m_count = v; }
    float weight() const { return m_weight; }
    void setWeight(float v) { m_weight = v; }
    QByteArray picture() const { return m_picture; }
    void setPicture(const QByteArray& v) { m_picture = v; }
    bool pinned() const { return m_pinned; }
    void setPinned(bool v) { m_pinned = v; }
    qint64 bigNumber() const { return m_bigNumber; }
    void setBigNumber(qint64 v) { m_bigNumber = v; }
    QString summary() const { return m_title + m_body; }

private:
    QString m_title;
    QString m_body;
    int m_count = 0;
    float m_weight = 0;
    QByteArray m_picture;
    bool m_pinned = false;
    qint64 m_bigNumber = 0;
};

// A class that stores nothing: it gets no table.
class TRVTestEmptyPersistentData : public TRVPersistentRecord<TRVTestEmptyPersistentData>
{
    Q_GADGET
    Q_PROPERTY(bool flag READ flag WRITE setFlag)

public:
    bool flag() const { return m_flag; }
    void setFlag(bool v) { m_flag = v; }

private:
    bool m_flag = false;
};

// A family of records sharing fields through a plain base, the way the region
// tables of several languages do; each keeps its rows in a file of its own.
class TRVTestPlacePersistentData : public TRVPersistentData
{
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString code READ code WRITE setCode)

public:
    static QString databaseName() { return QStringLiteral("test_places.sqlite3"); }

    QString name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    QString code() const { return m_code; }
    void setCode(const QString& v) { m_code = v; }

private:
    QString m_name;
    QString m_code;
};

class TRVTestPlacePersistentData_en
    : public TRVPersistentRecord<TRVTestPlacePersistentData_en, TRVTestPlacePersistentData>
{
    Q_GADGET
    // Redeclared as an integer: the subclass's declaration decides the column.
    Q_PROPERTY(int code READ numericCode WRITE setNumericCode)
    Q_PROPERTY(QString spelling READ spelling WRITE setSpelling)

public:
    int numericCode() const { return m_numericCode; }
    void setNumericCode(int v) { m_numericCode = v; }
    QString spelling() const { return m_spelling; }
    void setSpelling(const QString& v) { m_spelling = v; }

private:
    int m_numericCode = 0;
    QString m_spelling;
};

// A class that declares indexes: one over two of its columns, one naming a
// column it does not store (which cannot be made and is left out).
class TRVTestStopPersistentData : public TRVPersistentRecord<TRVTestStopPersistentData>
{
    Q_GADGET
    Q_CLASSINFO("index", "line,stop")
    Q_CLASSINFO("index", "line,nowhere")
    Q_PROPERTY(QString line READ line WRITE setLine)
    Q_PROPERTY(QString stop READ stop WRITE setStop)

public:
    QString line() const { return m_line; }
    void setLine(const QString& v) { m_line = v; }
    QString stop() const { return m_stop; }
    void setStop(const QString& v) { m_stop = v; }

private:
    QString m_line;
    QString m_stop;
};
