#pragma once

// The order form's end-to-end fixture: the application from its start against
// the stand-in server, with the steps a person takes on the form.
#include "EndToEndTestSupport.h"
#include "FillOrderRows.h"
#include "DataController/TRVUserLocationInfo.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/BookTime/BookTimeActionSheet.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"
#include "UI/Mainland/Home/FillOrder/InsuranceRulesViewController.h"
#include "UI/Mainland/Home/FillOrder/SubmitSuccessViewController.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookCell.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/PopupPresentation.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "overlays/Overlay.h"
#include "text/TextField.h"
#include "store/Store.h"
#include "table/TableView.h"
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

class FillOrderEndToEndTest : public EndToEndTest
{
protected:
    using Row = TRVFillOrderRules::Row;

    void snapshot(const QString& name)
    {
        saveWindow(QStringLiteral("fillorder-e2e-") + name + QStringLiteral(".png"));
    }
    // The login screen is another screen's work: a member logs in through the facade.
    void start(bool member)
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        waitIdle();
        if (member) {
            ASSERT_NO_FATAL_FAILURE(logInAsMember());
        }
    }
    ui::ViewController* top() const { return selectedStack()->topViewController(); }
    TRVFillOrderViewController* form() const { return qobject_cast<TRVFillOrderViewController*>(top()); }

    // From the home tile to the form, past the first-visit note.
    void openForm()
    {
        auto* tile = delegate->window()->findChild<QWidget*>(QStringLiteral("fillOrderTile"));
        ASSERT_TRUE(tile);
        ASSERT_TRUE(ui::user::tap(tile));
        advance(TRVPageUtility::DelayMs);
        waitIdle();
        ASSERT_TRUE(form());
        EXPECT_EQ(form()->title(), QStringLiteral("我要寄件"));
        if (auto* note = form()->view()->findChild<ui::Overlay*>(QStringLiteral("transparentView"))) {
            snapshot(QStringLiteral("0-first-visit-note"));
            ASSERT_TRUE(ui::user::tap(note, QPoint(5, 5)));
            advance(ui::Overlay::FadeMs);
            EXPECT_FALSE(TRVPersistentManager::getInstance().m_isFirstLoad());
        }
    }
    // The row of that kind on screen (scrolled to first).
    TRVFillOrderCell* row(Row kind) { return rowOf(form(), kind); }
    // The row of that kind of a form, on screen or further down the stack.
    static TRVFillOrderCell* rowOf(TRVFillOrderViewController* screen, Row kind) { return fillOrderRow(screen, kind); }
    void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_TRUE(field);
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    void typeIntoRow(Row kind, const QString& text)
    {
        TRVFillOrderCell* cell = row(kind);
        ASSERT_TRUE(cell);
        typeInto(cell->contentTF, text);
    }
    static QStringList names(TRVAddressBookViewController* list)
    {
        QStringList texts;
        ui::TableView* table = list->tableview();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            auto* cell = qobject_cast<TRVAddressBookCell*>(table->cellForRow({section, 0}));
            texts << (cell ? cell->nameLabel()->text() : QString());
        }
        return texts;
    }
    // Taps the summary row of that kind and picks `name` from the book.
    void pick(Row kind, const QString& name)
    {
        TRVFillOrderCell* cell = row(kind);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(ui::user::tap(cell));
        advance(0);
        waitIdle();
        auto* list = qobject_cast<TRVAddressBookViewController*>(top());
        ASSERT_TRUE(list);
        const int index = int(names(list).indexOf(name));
        ASSERT_GE(index, 0) << names(list).join(u',').toStdString();
        snapshot(kind == Row::Sender ? QStringLiteral("1-pick-sender") : QStringLiteral("2-pick-receiver"));
        ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({index, 0})));
        advance(TRVPageUtility::DelayMs);
        waitIdle();
        ASSERT_TRUE(form());
    }
    QList<QVariantMap> serverOrders(const QString& where = QStringLiteral("1 = 1"))
    {
        return serverRows(
            QStringLiteral("SELECT * FROM member_order WHERE %1 ORDER BY orderNo DESC").arg(where));
    }
    // Terminal printing paid on account, which asks for the member's cards.
    void choosePrintOnAccount()
    {
        TRVFillOrderCell* shipperType = row(Row::ShipperType);
        ASSERT_TRUE(shipperType);
        ASSERT_TRUE(ui::user::tap(shipperType->subjoinBtn2));
        TRVFillOrderCell* payment = row(Row::Payment);
        ASSERT_TRUE(payment);
        ASSERT_TRUE(ui::user::tap(payment->subjoinBtn3));
    }
    // Drags the table up until its footer (terms and submit) is in view.
    void showFooter()
    {
        ui::TableView* table = form()->fillOrderTV();
        table->setContentOffset(QPointF(0, qMax(0, table->contentSize().height() - table->height())));
        ui::user::settle();
    }
    void tapTerms()
    {
        showFooter();
        ASSERT_TRUE(ui::user::tap(form()->termsCBV()));
    }
    void tapSubmit()
    {
        showFooter();
        ASSERT_TRUE(form()->submitBtn()->isEnabled());
        ASSERT_TRUE(ui::user::tap(form()->submitBtn()));
        waitIdle();
        advance(TRVPageUtility::DelayMs);
    }
    // A member's order of books from 张三 to 李四, handed over the given way
    // (the shipper-type option and its number); the result screen ends on top.
    void placeBooksOrder(ui::Button* TRVFillOrderCell::*option, unsigned submitType)
    {
        ASSERT_NO_FATAL_FAILURE(start(true));
        openForm();
        pick(Row::Sender, QStringLiteral("张三"));
        pick(Row::Receiver, QStringLiteral("李四"));
        typeIntoRow(Row::Goods, QStringLiteral("书籍"));
        TRVFillOrderCell* shipperType = row(Row::ShipperType);
        ASSERT_TRUE(shipperType);
        ASSERT_TRUE(ui::user::tap(shipperType->*option));
        ASSERT_EQ(form()->submitType(), submitType);
        tapTerms();
        tapSubmit();
        waitIdle(TRVPageUtility::DelayMs);
    }
};
