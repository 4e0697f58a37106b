/*
 * Lays out a title and its answer in one of two ways, chosen anew at each pass. The base class
 * places them first; if either label then has a line count other than 1, they are stacked.
 * m_stacked records that the answer's font and alignment were changed, so the next pass can undo
 * it.
 */
#include "UI/Mainland/Setup/TRVVersionCheckCell.h"

#include "controls/Label.h"
#include "core/Font.h"

TRVVersionCheckCell::TRVVersionCheckCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Value1, reuseIdentifier, parent)
{
    textLabel()->setFont(ui::Font::system(FontSize));
    detailTextLabel()->setFont(ui::Font::system(FontSize));
}

void TRVVersionCheckCell::layoutSubviews()
{
    ui::Label* title = textLabel();
    ui::Label* answer = detailTextLabel();
    // Every pass starts from the row beside the title: the texts may have changed since the last.
    if (m_stacked) {
        m_stacked = false;
        answer->setFont(ui::Font::system(FontSize));
        answer->setTextAlignment(Qt::AlignRight);
    }
    ui::TableViewCell::layoutSubviews();
    if (title->text().isEmpty() || answer->text().isEmpty())
        return;
    if (title->numberOfLines() == 1 && answer->numberOfLines() == 1)
        return;

    m_stacked = true;
    const int left = title->x();
    // QRect::right() is the last pixel inside, hence the plus one.
    const int width = answer->geometry().right() + 1 - left;
    title->setNumberOfLines(1);
    answer->setNumberOfLines(1);
    answer->setFont(ui::Font::system(StackedAnswerFontSize));
    answer->setTextAlignment(Qt::AlignLeft);
    const int titleHeight = title->sizeThatFits().height();
    const int answerHeight = answer->sizeThatFits().height();
    // Centres the pair: heights of 21 and 16 in a row of 44 give a top of 3. A pair too tall
    // starts at 0.
    const int top = qMax(0, (contentView()->height() - titleHeight - answerHeight) / 2);
    title->setGeometry(left, top, width, titleHeight);
    answer->setGeometry(left, top + titleHeight, width, answerHeight);
}
