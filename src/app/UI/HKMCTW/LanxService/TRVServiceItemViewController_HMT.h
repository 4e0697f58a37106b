#pragma once

#include "UI/Common/ServiceList/TRVServiceLinkList.h"

// The pages of one Hong Kong, Macau and Taiwan service family as the server
// lists them, under the family's title the opener gives; a row opens its page.
class TRVServiceItemViewController_HMT : public TRVServiceLinkList
{
    Q_OBJECT
public:
    explicit TRVServiceItemViewController_HMT(QObject* parent = nullptr);

    // The family asked for (0, 1, 3, 4 or 5); set before the view loads.
    void setServiceType(int type) { m_serviceType = type; }
    int serviceType() const { return m_serviceType; }
    ui::TableView* serviceItemTV() const { return table(); }

protected:
    int listType() const override { return m_serviceType; }

private:
    int m_serviceType = 0;
};
