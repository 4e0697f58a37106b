#pragma once

class QWidget;
namespace ui {
class Button;
class Label;
} // namespace ui

// What the rule popups share: a rounded card of the given size, its centred
// title line and the red "我知道了" button at its foot (the popup connects the
// button to its own action, which tells the owner).
namespace TRVRulePopupKit {
void prepareCard(QWidget* root, int width, int height);
ui::Label* titleLabel(QWidget* root, int width);
ui::Button* acknowledgeButton(QWidget* root, int width, int height);
} // namespace TRVRulePopupKit
