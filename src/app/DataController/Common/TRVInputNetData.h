#pragma once

#include <QVariantMap>

#include <memory>

// Base of the request-parameter records. A derived record fills
// paramsDictionary() with its request fields (absent ones as "") and checks
// its required fields in isValid().
class TRVInputNetData
{
public:
    TRVInputNetData() = default;
    virtual ~TRVInputNetData() = default;
    TRVInputNetData(const TRVInputNetData&) = default;
    TRVInputNetData& operator=(const TRVInputNetData&) = default;

    virtual QVariantMap& paramsDictionary() { return m_paramsDictionary; }
    virtual bool isValid() const { return true; }
    // A new blank record of the same class: no field is carried over. A
    // derived record answers a blank record of its own class.
    virtual std::unique_ptr<TRVInputNetData> copy() const { return std::make_unique<TRVInputNetData>(); }

private:
    QVariantMap m_paramsDictionary;
};

// Derive through this to get the blank copy of the derived class:
//   class TRVFooInputNetData : public TRVInputNetDataOf<TRVFooInputNetData> { ... };
template <class Derived, class Base = TRVInputNetData> class TRVInputNetDataOf : public Base
{
public:
    std::unique_ptr<TRVInputNetData> copy() const override { return std::make_unique<Derived>(); }
};
