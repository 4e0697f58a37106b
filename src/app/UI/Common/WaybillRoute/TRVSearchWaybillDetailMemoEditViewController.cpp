/*
 * Edits the memo of one waybill number and shows how many characters are left. viewDidLoad builds
 * the field and fills it from the stored memo, shouldChangeText judges each edit before it is
 * applied and updates the counter, and completeButtonTouched writes the text back under the same
 * number.
 */
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Common/Base/TRVColors.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"

#include "controls/Label.h"
#include "core/Font.h"

TRVSearchWaybillDetailMemoEditViewController::TRVSearchWaybillDetailMemoEditViewController(const QString& waybillID,
                                                                                           QObject* parent)
    : TRVBaseViewController(parent), m_waybillID(waybillID)
{
}

void TRVSearchWaybillDetailMemoEditViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("备注"));
    const int width = view()->width();

    m_contentView = new QWidget(view());
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setGeometry(10, 10, width - 20, 110);
    m_textview = new ui::TextView(m_contentView);
    m_textview->setObjectName(QStringLiteral("memoTextView"));
    m_textview->setGeometry(0, 0, width - 20, 110);
    m_textview->setFont(ui::Font::system(15));
    m_textview->setBackgroundColor(Qt::white);
    m_textview->setCornerRadius(2);
    m_textview->setBorder(1, QColor(220, 220, 220));
    // The bottom inset of 24 keeps the text above y 86 (110 - 24), where the counter stands in the
    // same frame.
    m_textview->setTextInsets(QMargins(8, 8, 8, 24));
    m_textview->setDelegate(this);
    m_numLabel = new ui::Label(m_contentView);
    m_numLabel->setObjectName(QStringLiteral("numLabel"));
    m_numLabel->setFont(ui::Font::system(13));
    m_numLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numLabel->setGeometry(width - 80, 86, 50, 20);

    // The handler holds a guarded pointer, so a press after the controller is destroyed does
    // nothing.
    QPointer<TRVSearchWaybillDetailMemoEditViewController> self(this);
    addRightBarButton(TRVLocalizedString("完成"), this, [self] {
        if (self)
            self->completeButtonTouched();
    });
    // A number with no stored memo opens an empty field with all 10 left; a stored memo longer
    // than the limit shows 0, not a negative count.
    const QString stored = TRVWaybillMemoPersistentData::waybillMemoByWaybillID(m_waybillID).value_or(QString());
    m_textview->setText(stored);
    // What is left for the memo as it stands, not the whole limit: a stored
    // memo already uses some of it.
    m_numLabel->setText(QString::number(qMax<qsizetype>(0, MemoLimit - stored.size())));
}

void TRVSearchWaybillDetailMemoEditViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    m_textview->setTextColor(QColor(60, 60, 60));
    m_numLabel->setTextColor(TRVColors::kPaleText);
}

// Typing or pasting beyond the limit is refused whole; deleting always goes.
bool TRVSearchWaybillDetailMemoEditViewController::shouldChangeText(ui::TextView* view, int location, int length,
                                                                    const QString& replacement)
{
    // The edit is tried on a copy, so a selection that is typed over counts as removed. With nine
    // characters held, pasting two would make 11 and is refused, while replacing two of them by
    // three makes 10 and passes, leaving 0.
    const QString result = QString(view->text()).replace(location, length, replacement);
    // size() counts UTF-16 units, so an emoji outside the basic plane uses up two of the ten.
    if (result.size() > MemoLimit && !replacement.isEmpty()) {
        m_numLabel->setText(QStringLiteral("0"));
        return false;
    }
    m_numLabel->setText(QString::number(MemoLimit - result.size()));
    return true;
}

void TRVSearchWaybillDetailMemoEditViewController::completeButtonTouched()
{
    m_pick.handOverAndPop(this, [this] {
        // The check stands inside the handed-over step, so an empty number skips just the storing.
        if (m_waybillID.isEmpty())
            return;
        TRVWaybillMemoPersistentData memo;
        memo.setWaybillID(m_waybillID);
        memo.setMemo(m_textview->text());
        memo.update();
    });
}
