// The kit's own words (a list's pull titles, the search bar's cancel, the
// delete confirmation, the date picker's days) pass through the one lookup the
// application installs, and stand as written without one.
#include "UiTestSupport.h"

#include "Scheduler.h"
#include "TextLookup.h"
#include "controls/Button.h"
#include "controls/DatePicker.h"
#include "controls/PickerView.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableViewDelegate.h"
#include "text/SearchBar.h"

using namespace ui;

namespace {

// A lookup that marks what it was asked for: "<取消>".
QString marked(const QString& text)
{
    return QStringLiteral("<") + text + QLatin1Char('>');
}

// Adds nothing of its own, so the title read through it is the base delegate's default.
struct PlainDelegate : TableViewDelegate
{
};

// The texts the kit made while `lookup` was installed.
struct KitTexts
{
    // One entry per refresh state, in the order idle, pulling, refreshing; the tests compare by
    // that position.
    QStringList header;
    QStringList footer;
    QString cancel;
    QString remove;
    QString today;
    QString tomorrow;
    QString year;
};

// Makes each control afresh, so a text counts as looked up whether the control asks for it when
// built or when read. Install or clear the lookup before calling this.
KitTexts kitTexts()
{
    KitTexts texts;
    RefreshHeader header([] {});
    LoadMoreFooter footer([] {});
    for (const auto state :
         {RefreshControl::State::Idle, RefreshControl::State::Pulling, RefreshControl::State::Refreshing}) {
        texts.header << header.title(state);
        texts.footer << footer.title(state);
    }
    SearchBar bar;
    texts.cancel = bar.cancelButton()->currentTitle();
    PlainDelegate delegate;
    texts.remove = delegate.titleForDeleteConfirmation(nullptr, {0, 0});
    DatePicker days(DatePicker::Mode::DateAndTime);
    // Puts the picker on the scheduler's present moment, so the row selected in column 0 is
    // today's and the row after it is tomorrow's.
    days.setDate(platform::Scheduler::current().currentDateTime());
    const int todayRow = days.pickerView()->selectedRow(0);
    texts.today = days.pickerView()->titleForRow(todayRow, 0);
    texts.tomorrow = days.pickerView()->titleForRow(todayRow + 1, 0);
    DatePicker date(DatePicker::Mode::Date);
    // No date is set here: the test relies on a new picker standing on the current year, with the
    // years in column 0.
    texts.year = date.pickerView()->titleForRow(date.pickerView()->selectedRow(0), 0);
    return texts;
}

class KitTextLookupTest : public WindowTest
{
protected:
    void TearDown() override
    {
        // The lookup is not held by the fixture and would stay installed for later tests; an empty
        // one takes it away.
        platform::setTextLookup({});
        WindowTest::TearDown();
    }
};

TEST_F(KitTextLookupTest, TheKitsOwnTextsPassThroughTheInstalledLookup)
{
    platform::setTextLookup(marked);
    const KitTexts texts = kitTexts();
    EXPECT_EQ(texts.header, (QStringList{"<下拉可以刷新>", "<松开立即刷新>", "<正在刷新数据中...>"}));
    EXPECT_EQ(texts.footer,
              (QStringList{"<上拉可以加载更多>", "<松开立即加载更多>", "<正在加载更多的数据...>"}));
    EXPECT_EQ(texts.cancel, QStringLiteral("<取消>"));
    EXPECT_EQ(texts.remove, QStringLiteral("<删除>"));
    EXPECT_EQ(texts.today, QStringLiteral("<今天>"));
    // Stepping by a day on the date carries over the end of a month: after 31 January comes 1
    // February.
    const QDate tomorrow = platform::Scheduler::current().currentDateTime().date().addDays(1);
    const QStringList weekdays{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    // Qt counts weekdays from 1 for Monday to 7 for Sunday, hence the minus 1 into the list. For
    // Wednesday 5 March the text is "<3月5日 <周三>>", the inner marks coming from the weekday's own
    // lookup.
    EXPECT_EQ(texts.tomorrow, QStringLiteral("<%1月%2日 %3>")
                                  .arg(tomorrow.month())
                                  .arg(tomorrow.day())
                                  .arg(marked(weekdays.at(tomorrow.dayOfWeek() - 1))))
        << "the day's pattern and its weekday each looked up";
    EXPECT_EQ(texts.year,
              QStringLiteral("<%1年>").arg(platform::Scheduler::current().currentDateTime().date().year()));
}

TEST_F(KitTextLookupTest, WithoutALookupTheTextsStandAsWritten)
{
    // Installing a lookup first makes this test the taking away of one, not just a start without
    // any.
    platform::setTextLookup(marked);
    platform::setTextLookup({});
    const KitTexts texts = kitTexts();
    EXPECT_EQ(texts.header.first(), QStringLiteral("下拉可以刷新"));
    EXPECT_EQ(texts.footer.last(), QStringLiteral("正在加载更多的数据..."));
    EXPECT_EQ(texts.cancel, QStringLiteral("取消"));
    EXPECT_EQ(texts.remove, QStringLiteral("删除"));
    EXPECT_EQ(texts.today, QStringLiteral("今天"));
    EXPECT_EQ(texts.year,
              QStringLiteral("%1年").arg(platform::Scheduler::current().currentDateTime().date().year()));
}

} // namespace
