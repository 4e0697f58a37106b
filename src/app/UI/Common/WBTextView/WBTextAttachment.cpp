#include "UI/Common/WBTextView/WBTextAttachment.h"

QTextImageFormat WBTextAttachment::format(const QString& resourceName) const
{
    const QRectF bounds = attachmentBounds();
    QTextImageFormat image;
    image.setName(resourceName);
    image.setWidth(bounds.width());
    image.setHeight(bounds.height());
    // Standing on the baseline, the picture reaches just under it as the text does.
    image.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    image.setProperty(QTextFormat::UserProperty, m_key);
    return image;
}

QString WBTextAttachment::keyOf(const QTextCharFormat& format)
{
    return format.isImageFormat() ? format.property(QTextFormat::UserProperty).toString() : QString();
}
