#pragma once

#include "UI/Common/Base/TRVColors.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace ui {
class Button;
}

// Custom buttons made from picture names, optionally titled. Every button sends
// its action on touch-up-inside; the action is dropped with the target (its
// context), so a button never calls a target that is gone.
class TRVButtonUtility
{
public:
    TRVButtonUtility() = delete;

    // The titled button: w = title width + 15 (at least 40), h = the larger of
    // the normal picture's and the title's heights; the pictures as stretched
    // backgrounds, the title red in the normal and highlighted states.
    static ui::Button*
    customButtonWithImageName(const QString& imageName, const QString& highlightedImageName,
                              const std::optional<QString>& title, const std::optional<QFont>& font,
                              const QMargins& titleEdgeInsets, const QMargins& imageEdgeInsets,
                              const QObject* target, std::function<void()> action);
    // A button with the two pictures as its pictures (not backgrounds) and the given frame.
    static ui::Button* customButtonWithImageName(const QString& imageName,
                                                 const QString& highlightedImageName, const QRect& rect,
                                                 const QObject* target, std::function<void()> action);
    // That button at the origin of a plain view of its frame.
    static QWidget* customButtonViewWithImageName(const QString& imageName,
                                                  const QString& highlightedImageName, const QRect& rect,
                                                  const QObject* target, std::function<void()> action);
    // The titled button without insets, its backgrounds stretched with the caps
    // 20 and 15, tagged 110, in a plain view of its frame.
    static QWidget* customButtonViewWithImageName(const QString& imageName,
                                                  const QString& highlightedImageName,
                                                  const std::optional<QString>& title,
                                                  const std::optional<QFont>& font, const QObject* target,
                                                  std::function<void()> action);
    // A button of the back picture's size: back pictures (stretched with the caps
    // 20 and 15) as backgrounds, front pictures as pictures, in a plain view.
    static QWidget* customButtonViewWithBackImageName(const QString& backImageName,
                                                      const QString& frontImageName,
                                                      const QString& highlightedBackImageName,
                                                      const QString& frontHighlightedImageName,
                                                      const QObject* target, std::function<void()> action);

    // The kit's button moves its picture or title by the whole of its insets;
    // the phone's centred button centres them in the room its insets leave, so
    // moves them by half: insets a design gives for the phone, in the kit's terms.
    static QMargins centredEdgeInsets(const QMargins& phoneInsets);
    // The clear footer of a list: a custom button filling `footer`, the bin
    // picture set left of the title as the design places it, the title grey
    // in the system font 12.
    static ui::Button* clearFooterButton(QWidget* footer, const QString& title);

    static QColor titleColor() { return TRVColors::kRed; }
    // The font of a title given none: the platform's button font.
    static QFont defaultTitleFont();
    // Connects the button's touch-up-inside to the action, for as long as the target lives.
    static void connectAction(ui::Button* button, const QObject* target, std::function<void()> action);
};
