#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

#include <optional>

// Which order kinds the company offers at a place ("1" offered): e-orders,
// self orders and orders through its convenience stores. A row names its place
// by `code`: a county id for code types "A" and "D" (a county whose street
// addresses hold `key_word`), a city id for "C". Rows are only added or
// changed, one per city id, keyword and code type.
class TRVThreeInOnePersistentData : public TRVPersistentRecord<TRVThreeInOnePersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString city_id READ city_id WRITE setCity_id)
    Q_PROPERTY(QString flag READ flag WRITE setFlag)
    Q_PROPERTY(QString code READ code WRITE setCode)
    Q_PROPERTY(QString codeType READ codeType WRITE setCodeType)
    Q_PROPERTY(QString e_Order READ e_Order WRITE setE_Order)
    Q_PROPERTY(QString linshe_Order READ linshe_Order WRITE setLinshe_Order)
    Q_PROPERTY(QString self_Order READ self_Order WRITE setSelf_Order)
    Q_PROPERTY(QString key_word READ key_word WRITE setKey_word)

public:
    // The rows of the server given now, closed while they are another's (TRVServerCaches).
    static bool rowsAvailable();

    const QString& city_id() const { return m_city_id; }
    void setCity_id(const QString& value) { m_city_id = value; }
    const QString& flag() const { return m_flag; }
    void setFlag(const QString& value) { m_flag = value; }
    const QString& code() const { return m_code; }
    void setCode(const QString& value) { m_code = value; }
    const QString& codeType() const { return m_codeType; }
    void setCodeType(const QString& value) { m_codeType = value; }
    const QString& e_Order() const { return m_e_Order; }
    void setE_Order(const QString& value) { m_e_Order = value; }
    const QString& linshe_Order() const { return m_linshe_Order; }
    void setLinshe_Order(const QString& value) { m_linshe_Order = value; }
    const QString& self_Order() const { return m_self_Order; }
    void setSelf_Order(const QString& value) { m_self_Order = value; }
    const QString& key_word() const { return m_key_word; }
    void setKey_word(const QString& value) { m_key_word = value; }

    // Stores the row in place of the stored row of the same city id, keyword
    // and code type, else as a new row. False without a city id. A keyword the
    // server left out (null) matches no stored row.
    bool update();

    // The readers of the order form: every "D" row of a county, and the first
    // "A" row of a county, "C" row of a city and "D" row of a keyword.
    static QList<TRVThreeInOnePersistentData> recordsByCountyIdWithCodeTypeD(const QString& countyID);
    static std::optional<TRVThreeInOnePersistentData> recordByCountyIdWithCodeTypeA(const QString& countyID);
    static std::optional<TRVThreeInOnePersistentData> recordByCityIdWithCodeTypeC(const QString& cityID);
    static std::optional<TRVThreeInOnePersistentData> recordByKeyWordWithCodeTypeD(const QString& keyWord);

private:
    QString m_city_id;
    QString m_flag;
    QString m_code;
    QString m_codeType;
    QString m_e_Order;
    QString m_linshe_Order;
    QString m_self_Order;
    QString m_key_word;
};
