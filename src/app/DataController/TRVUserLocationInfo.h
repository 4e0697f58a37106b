#pragma once

#include <QString>

// The user's last located address and coordinates: one per process, held by
// the data facade, written by the location trackers and read by the screens
// that fill addresses or search nearby. Parts that a fix did not give are empty.
class TRVUserLocationInfo
{
public:
    const QString& province() const { return m_province; }
    void setProvince(const QString& value) { m_province = value; }
    const QString& city() const { return m_city; }
    void setCity(const QString& value) { m_city = value; }
    const QString& district() const { return m_district; }
    void setDistrict(const QString& value) { m_district = value; }
    const QString& township() const { return m_township; }
    void setTownship(const QString& value) { m_township = value; }
    const QString& neighborhood() const { return m_neighborhood; }
    void setNeighborhood(const QString& value) { m_neighborhood = value; }
    const QString& building() const { return m_building; }
    void setBuilding(const QString& value) { m_building = value; }
    // The map service's city code.
    const QString& citycode() const { return m_citycode; }
    void setCitycode(const QString& value) { m_citycode = value; }
    const QString& adcode() const { return m_adcode; }
    void setAdcode(const QString& value) { m_adcode = value; }
    const QString& street() const { return m_street; }
    void setStreet(const QString& value) { m_street = value; }
    // The house number in the street.
    const QString& number() const { return m_number; }
    void setNumber(const QString& value) { m_number = value; }

    // The fix of the mainland map view.
    double latitude() const { return m_latitude; }
    void setLatitude(double value) { m_latitude = value; }
    double longitude() const { return m_longitude; }
    void setLongitude(double value) { m_longitude = value; }
    // The fix of the Google map view.
    double gLatitude() const { return m_gLatitude; }
    void setGLatitude(double value) { m_gLatitude = value; }
    double gLongitude() const { return m_gLongitude; }
    void setGLongitude(double value) { m_gLongitude = value; }

private:
    QString m_province;
    QString m_city;
    QString m_district;
    QString m_township;
    QString m_neighborhood;
    QString m_building;
    QString m_citycode;
    QString m_adcode;
    QString m_street;
    QString m_number;
    double m_latitude = 0;
    double m_longitude = 0;
    double m_gLatitude = 0;
    double m_gLongitude = 0;
};
