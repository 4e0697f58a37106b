#include "UI/Common/Home/TRVHomeWaybillBox.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"

#include "controllers/BarButtonItem.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"

#include <QFontMetricsF>
#include <QtMath>

TRVHomeWaybillBox::TRVHomeWaybillBox(TRVBaseViewController* home, QWidget* content, int top,
                                     ui::TextFieldDelegate* delegate, const Actions& actions)
    : QObject(home), m_home(home)
{
    const int width = home->view()->width();
    m_waybillView = new ui::View(content);
    m_waybillView->setObjectName(QStringLiteral("waybillView"));
    m_waybillView->setGeometry(0, top, width, RowHeight);
    m_waybillView->setBackgroundColor(Qt::white);

    auto* frame = new ui::View(m_waybillView);
    frame->setObjectName(QStringLiteral("waybillBackgroundView"));
    frame->setGeometry(10, 8, width - 80, 34);
    ui::Layer box;
    box.backgroundColor = QColor(242, 242, 242);
    box.borderWidth = 0.5;
    box.borderColor = QColor(200, 199, 204);
    box.cornerRadius = 4;
    frame->setLayer(box);

    m_waybillTextField = new ui::TextField(frame);
    m_waybillTextField->setObjectName(QStringLiteral("waybillTextField"));
    m_waybillTextField->setGeometry(6, 0, frame->width() - 6 - 51, 34);
    m_waybillTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_waybillTextField->setPlaceholderText(TRVLocalizedString("请输入12位运单号"));
    m_waybillTextField->setDelegate(delegate);

    // The search keeps the keyboard up.
    m_toolbar = new ui::Toolbar;
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setGeometry(0, 0, width, ui::Screen::toolbarHeight);
    QList<ui::BarButtonItem*> items = actions.leadingToolbarItems;
    items << ui::BarButtonItem::flexibleSpace()
          << ui::BarButtonItem::withTitle(TRVLocalizedString("搜索"), actions.search);
    m_toolbar->setItems(items);
    m_waybillTextField->setInputAccessoryView(m_toolbar);

    m_scanButton = new ui::Button(ui::Button::Type::Custom, frame);
    m_scanButton->setObjectName(QStringLiteral("scanButton"));
    m_scanButton->setGeometry(frame->width() - 51, 0, 51, 34);
    m_scanButton->setImage(ui::Image::named(QStringLiteral("home_waybill_camera")));
    m_scanButton->setImageInsets(QMargins(13, 7, 13, 7));
    // The shared scanner answers by notification, naming the home as the requester.
    connect(m_scanButton, &ui::Button::clicked, this, [this] {
        TRVCodeScanViewController* scanner = TRVCodeScanViewController::shared();
        scanner->setRequesterClassName(m_home->className());
        TRVPageUtility::pushViewController(scanner, m_home, true);
    });

    m_waybillViewRightButton = new ui::Button(ui::Button::Type::Custom, m_waybillView);
    m_waybillViewRightButton->setObjectName(QStringLiteral("waybillViewRightButton"));
    m_waybillViewRightButton->setGeometry(width - 66, 0, 60, RowHeight);
    setRightButtonEditing(false);
    connect(m_waybillViewRightButton, &ui::Button::clicked, this, [this, nearShop = actions.nearShop] {
        if (m_waybillTextField->isEditing())
            m_home->endEditing();
        else if (nearShop)
            nearShop();
    });

    // Over everything below the box while it is edited; a tap ends the editing.
    m_coverView = new ui::Button(ui::Button::Type::Custom, home->view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(Qt::black);
    m_coverView->hide();
    connect(m_coverView, &ui::Button::clicked, this, [this] { m_home->endEditing(); });
}

void TRVHomeWaybillBox::setRightButtonEditing(bool editing)
{
    ui::Button* button = m_waybillViewRightButton;
    if (editing) {
        button->setFont(ui::Font::system(15));
        button->setTitle(TRVLocalizedString("取消"));
        button->setImage(ui::Image());
        button->setImageInsets(QMargins());
        button->setTitleInsets(QMargins());
    } else {
        const QString title = TRVLocalizedString("附近服务点");
        const ui::Image pin = ui::Image::named(QStringLiteral("home_waybill_location"));
        button->setFont(ui::Font::system(10));
        button->setTitle(title);
        button->setImage(pin);
        // The pin centred above the title. This kit moves a picture or title by the
        // whole difference of its insets (the phone by half of it) and sets the
        // two side by side, so each moves half the other's width towards the middle.
        const int titleWidth =
            qMin(button->width(), qCeil(QFontMetricsF(ui::Font::system(10)).horizontalAdvance(title)));
        button->setImageInsets(QMargins(titleWidth / 2, 0, 0, 5));
        button->setTitleInsets(QMargins(0, 12, pin.size().width() / 2, 0));
    }
    button->setTitleColor(QColor(190, 190, 190));
}

void TRVHomeWaybillBox::setEditing(bool editing, double currentMargin, double rest, double bannerHeight,
                                   const std::function<void(double)>& setMargin)
{
    m_scanButton->setVisible(!editing);
    setRightButtonEditing(editing);
    ui::Animation::cancel(m_editingAnimation);
    const double fromMargin = currentMargin;
    const double toMargin = editing ? rest - bannerHeight : rest;
    const qreal fromAlpha = editing ? 0 : CoverAlpha;
    const qreal toAlpha = editing ? CoverAlpha : 0;
    ui::setAlpha(m_coverView, fromAlpha);
    m_coverView->show();
    m_coverView->raise();
    QPointer<TRVHomeWaybillBox> self(this);
    m_editingAnimation = ui::Animation::start(
        this, EditingAnimationMs,
        [self, setMargin, fromMargin, toMargin, fromAlpha, toAlpha](qreal t) {
            if (!self)
                return;
            setMargin(fromMargin + (toMargin - fromMargin) * t);
            ui::setAlpha(self->m_coverView, fromAlpha + (toAlpha - fromAlpha) * t);
        },
        [self, editing] {
            if (!self)
                return;
            self->m_editingAnimation = 0;
            if (!editing)
                self->m_coverView->hide();
        });
}
