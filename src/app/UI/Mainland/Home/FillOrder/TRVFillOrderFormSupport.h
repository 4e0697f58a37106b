#pragma once

#include "Common/TRVOptionalText.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"

#include "text/TextField.h"

#include <QString>

#include <optional>

// Small helpers the order form's source files share.
namespace TRVFillOrderForm {

inline QString textOf(const std::optional<QString>& value) { return TRVOptionalText::text(value); }

// The text of a row's field; empty for a row not made yet.
inline QString fieldText(const TRVFillOrderCell* cell)
{
    return cell && cell->contentTF ? cell->contentTF->text() : QString();
}

} // namespace TRVFillOrderForm
