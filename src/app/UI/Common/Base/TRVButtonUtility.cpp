/*
 * Builds picture buttons, either bare or inside a plain holder view, and hands them to the caller.
 * The holder variants make their button first and then pass it to wrapped(), which gives the
 * button's frame to the holder. Clicks are hooked up through connectAction(), except for the
 * footer button, which comes back with no action. Nothing is kept between calls. Holders and
 * buttons made without a parent belong to the caller, who must give them a parent or delete them.
 */
#include "UI/Common/Base/TRVButtonUtility.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/TextMeasure.h"
#include "core/View.h"

#include <QObject>

#include <cmath>

namespace {

using ui::Button;
using ui::Image;

// A plain view of the button's frame, holding the button at its origin.
QWidget* wrapped(Button* button)
{
    // The holder takes over the button's place: for a frame at (10, 20) it stands there and the
    // button goes to (0, 0), so the offset is not applied twice. This has to read the geometry
    // before the button is moved.
    auto* holder = new ui::View(button->geometry(), nullptr);
    button->setParent(holder);
    button->move(0, 0);
    return holder;
}

} // namespace

QFont TRVButtonUtility::defaultTitleFont()
{
    return ui::Font::system(15);
}

QMargins TRVButtonUtility::centredEdgeInsets(const QMargins& phoneInsets)
{
    const int dx = (phoneInsets.left() - phoneInsets.right()) / 2;
    const int dy = (phoneInsets.top() - phoneInsets.bottom()) / 2;
    // A positive shift becomes a left or top margin, a negative one a right or bottom margin, so
    // no margin is ever negative. For (132, 19, 178, 20), dx is -46 / 2 = -23 and dy is -1 / 2 = 0
    // in whole numbers, which gives (0, 0, 23, 0).
    return QMargins(qMax(dx, 0), qMax(dy, 0), qMax(-dx, 0), qMax(-dy, 0));
}

Button* TRVButtonUtility::clearFooterButton(QWidget* footer, const QString& title)
{
    auto* button = new Button(Button::Type::Custom, footer);
    // The frame is copied once, so a footer resized later does not take the button with it.
    // `footer` must not be null.
    button->setGeometry(footer->rect());
    button->setImage(Image::named(QStringLiteral("address_deleted_normal")));
    button->setImageInsets(centredEdgeInsets(QMargins(132, 19, 178, 20)));
    button->setTitle(title);
    button->setTitleColor(QColor(109, 109, 114));
    button->setFont(ui::Font::system(12));
    return button;
}

void TRVButtonUtility::connectAction(Button* button, const QObject* target, std::function<void()> action)
{
    // Calling an empty std::function throws, so without an action the button is left unconnected.
    if (!action)
        return;
    // The third argument is the connection's context: Qt drops the connection when that object is
    // destroyed. Without a target the button itself serves, and the action then lasts as long as
    // the button.
    QObject::connect(button, &Button::clicked, target ? target : button,
                     [action = std::move(action)] { action(); });
}

Button* TRVButtonUtility::customButtonWithImageName(
    const QString& imageName, const QString& highlightedImageName, const std::optional<QString>& title,
    const std::optional<QFont>& font, const QMargins& titleEdgeInsets, const QMargins& imageEdgeInsets,
    const QObject* target, std::function<void()> action)
{
    // One font both measures and draws the title, so the width worked out below fits what is
    // shown.
    const QFont titleFont = font.value_or(defaultTitleFont());
    const QSizeF titleSize = title ? ui::measureText(*title, titleFont) : QSizeF(0, 0);
    const Image normal = Image::named(imageName);
    const Image highlighted = Image::named(highlightedImageName);

    auto* button = new Button(Button::Type::Custom);
    button->setFont(titleFont);
    // A title 60.2 wide gives 61 + 15 = 76. One up to 25 wide, or none at all, gives the least
    // width of 40.
    const int width = qMax(40, static_cast<int>(std::ceil(titleSize.width())) + 15);
    const int height = qMax(normal.size().height(), static_cast<int>(std::ceil(titleSize.height())));
    button->setGeometry(0, 0, width, height);
    button->setBackgroundImage(highlighted.stretchable(20, 15), Button::State::Highlighted);
    // The left cap here is 23, against 20 for the highlighted picture; the holder variant below
    // sets its own caps over these.
    button->setBackgroundImage(normal.stretchable(23, 15), Button::State::Normal);
    button->setTitleColor(titleColor(), Button::State::Normal);
    button->setTitleColor(titleColor(), Button::State::Highlighted);
    if (title) {
        button->setTitle(*title, Button::State::Normal);
        button->setTitle(*title, Button::State::Highlighted);
    }
    connectAction(button, target, std::move(action));
    button->setTitleInsets(titleEdgeInsets);
    button->setImageInsets(imageEdgeInsets);
    return button;
}

Button* TRVButtonUtility::customButtonWithImageName(const QString& imageName,
                                                    const QString& highlightedImageName, const QRect& rect,
                                                    const QObject* target, std::function<void()> action)
{
    // Unlike the titled overload, this one measures nothing: `rect` is the frame, whatever the
    // size of the pictures.
    auto* button = new Button(Button::Type::Custom);
    button->setImage(Image::named(imageName), Button::State::Normal);
    button->setImage(Image::named(highlightedImageName), Button::State::Highlighted);
    button->setGeometry(rect);
    connectAction(button, target, std::move(action));
    return button;
}

QWidget* TRVButtonUtility::customButtonViewWithImageName(const QString& imageName,
                                                         const QString& highlightedImageName,
                                                         const QRect& rect, const QObject* target,
                                                         std::function<void()> action)
{
    return wrapped(
        customButtonWithImageName(imageName, highlightedImageName, rect, target, std::move(action)));
}

QWidget* TRVButtonUtility::customButtonViewWithImageName(const QString& imageName,
                                                         const QString& highlightedImageName,
                                                         const std::optional<QString>& title,
                                                         const std::optional<QFont>& font,
                                                         const QObject* target, std::function<void()> action)
{
    Button* button = customButtonWithImageName(imageName, highlightedImageName, title, font, QMargins(),
                                               QMargins(), target, std::move(action));
    // Replaces the backgrounds the titled button was just given, which brings the normal picture's
    // left cap from 23 to 20.
    button->setBackgroundImage(Image::named(imageName).stretchable(20, 15), Button::State::Normal);
    button->setBackgroundImage(Image::named(highlightedImageName).stretchable(20, 15),
                               Button::State::Highlighted);
    ui::setTag(button, 110);
    return wrapped(button);
}

QWidget* TRVButtonUtility::customButtonViewWithBackImageName(
    const QString& backImageName, const QString& frontImageName, const QString& highlightedBackImageName,
    const QString& frontHighlightedImageName, const QObject* target, std::function<void()> action)
{
    const Image back = Image::named(backImageName);
    auto* button = new Button(Button::Type::Custom);
    // The size comes from the normal back picture alone; the highlighted and front pictures do not
    // change it. wrapped() reads this frame, so it has to be set before the return.
    button->setGeometry(QRect(QPoint(0, 0), back.size()));
    button->setBackgroundImage(back.stretchable(20, 15), Button::State::Normal);
    button->setBackgroundImage(Image::named(highlightedBackImageName).stretchable(20, 15),
                               Button::State::Highlighted);
    button->setImage(Image::named(frontImageName), Button::State::Normal);
    button->setImage(Image::named(frontHighlightedImageName), Button::State::Highlighted);
    connectAction(button, target, std::move(action));
    return wrapped(button);
}
