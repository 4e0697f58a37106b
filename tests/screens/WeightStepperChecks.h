#pragma once

#include "UI/Common/FillOrder/TRVFillOrderCells.h"

#include "controls/Button.h"
#include "testing/UserInput.h"
#include "text/TextField.h"

#include <gtest/gtest.h>

// The weight row of an order form holding 999: plus steps it to 999.5 and
// stops; the member then types the weight down to 99, and plus steps again at
// once, without a tap on minus first.
inline void expectPlusFollowsATypedWeight(TRVFillOrderCell* weight)
{
    ASSERT_NE(weight, nullptr);
    ASSERT_EQ(weight->contentTF->text(), QStringLiteral("999"));
    ASSERT_TRUE(ui::user::tap(weight->addBtn));
    EXPECT_EQ(weight->contentTF->text(), QStringLiteral("999.5"));
    EXPECT_FALSE(weight->addBtn->isEnabled());

    ASSERT_TRUE(ui::user::tap(weight->contentTF));
    ui::user::pressKey(weight->contentTF, Qt::Key_End);
    for (int key = 0; key < 3; ++key)
        ui::user::pressKey(weight->contentTF, Qt::Key_Backspace);
    ASSERT_EQ(weight->contentTF->text(), QStringLiteral("99"));
    EXPECT_TRUE(weight->addBtn->isEnabled()) << "plus follows the typed weight";
    EXPECT_TRUE(weight->minusBtn->isEnabled());
    ASSERT_TRUE(ui::user::tap(weight->addBtn));
    EXPECT_EQ(weight->contentTF->text(), QStringLiteral("99.5"));
}
