#pragma once

#include "UI/Common/ServiceList/TRVServiceLinkList.h"

// "服务介绍": the service introduction pages the server lists, by title; a
// row opens its page.
class TRVServiceViewController : public TRVServiceLinkList
{
    Q_OBJECT
public:
    // The tool list of the service introduction pages.
    static constexpr int ServiceListType = 0;

    explicit TRVServiceViewController(QObject* parent = nullptr);

    ui::TableView* serviceTV() const { return table(); }

protected:
    void viewDidLoad() override;
    int listType() const override { return ServiceListType; }
};
