/*
 * Builds the pieces of a rule popup; the label and button are created as children of the passed
 * root, so Qt deletes them with it and callers get non-owning pointers.
 */
#include "UI/Common/Popup/TRVRulePopupKit.h"

#include "Common/TRVLocalizedString.h"

#include "UI/Common/Base/TRVColors.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

namespace TRVRulePopupKit {

void prepareCard(QWidget* root, int width, int height)
{
    root->resize(width, height);
    // A root that is not a ui::View is still resized but keeps its corners.
    if (auto* plain = qobject_cast<ui::View*>(root))
        plain->setCornerRadius(5);
}

ui::Label* titleLabel(QWidget* root, int width)
{
    auto* title = new ui::Label(root);
    title->setGeometry(10, 10, width - 20, 30);
    title->setFont(ui::Font::boldSystem(16));
    title->setTextAlignment(Qt::AlignCenter);
    return title;
}

ui::Button* acknowledgeButton(QWidget* root, int width, int height)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, root);
    button->setObjectName(QStringLiteral("cancelBtn"));
    // Measured from the foot: in a card 300 high the button runs from 248 to 286.
    button->setGeometry(20, height - 52, width - 40, 38);
    button->setCornerRadius(3);
    button->setBackgroundColor(TRVColors::kRed);
    button->setTitleColor(Qt::white);
    button->setTitle(TRVLocalizedString("我知道了"));
    return button;
}

} // namespace TRVRulePopupKit
