#pragma once

#include "UI/Common/ServiceList/TRVServiceLinkList.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"

// "服务介绍": the service introduction pages the server lists, by title; a
// row opens its page.
class TRVServiceViewController : public TRVServiceLinkList
{
    Q_OBJECT
public:
    static constexpr int ServiceListType = TRVServiceWebController::ServiceListType;

    explicit TRVServiceViewController(QObject* parent = nullptr);

    ui::TableView* serviceTV() const { return table(); }

protected:
    void viewDidLoad() override;
    int listType() const override { return ServiceListType; }
};
