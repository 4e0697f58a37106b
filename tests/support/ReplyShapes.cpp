/*
 * Turns one real reply into many wrong ones, working on the QVariant tree that JSON converts to.
 * One walk lists the paths of the fields; for each path and shape the containers along that path
 * are copied and rebuilt around the altered value. The reply passed in is never modified, so each
 * variant starts from the real one and alterations do not add up.
 */
#include "ReplyShapes.h"

#include <QVariantList>

namespace reply_shapes {

namespace {

constexpr int kLongTextLength = 100'000;

QVariant shaped(const QVariant& original, Shape shape)
{
    switch (shape) {
    // `changed` removes the entry itself for this shape, because a value cannot express that its
    // key is gone.
    case Shape::Missing:
        break;
    case Shape::Null:
        return QVariant::fromValue(nullptr); // what JSON null reads as
    case Shape::Number:
        return kNumber;
    case Shape::List:
        // The original is wrapped, not replaced: a status of "1" becomes ["1"] here and {"value":
        // "1"} as an object.
        return QVariantList{original};
    case Shape::Object:
        return QVariantMap{{QStringLiteral("value"), original}};
    case Shape::EmptyText:
        return QString(QLatin1String(""));
    case Shape::LongText:
        return QString(kLongTextLength, QLatin1Char('9'));
    }
    return {};
}

// `container` (a dictionary or a list) with the value at path[depth...] changed.
QVariant changed(const QVariant& container, const Path& path, std::size_t depth, Shape shape)
{
    // Each call handles one step and puts the altered child back into its own copy of the
    // container. For result.items[0].time, depths 0 to 2 descend and depth 3 reshapes the value. A
    // step that does not fit returns its container unchanged. The path must not be empty.
    const Step& step = path[depth];
    const bool last = depth + 1 == path.size();
    if (!step.key.isNull()) {
        QVariantMap map = container.toMap();
        const auto it = map.find(step.key);
        if (it == map.end())
            return container;
        if (!last)
            *it = changed(*it, path, depth + 1, shape);
        else if (shape == Shape::Missing)
            map.erase(it);
        else
            *it = shaped(*it, shape);
        return map;
    }
    QVariantList list = container.toList();
    if (step.index < 0 || step.index >= list.size())
        return container;
    if (!last)
        list[step.index] = changed(list[step.index], path, depth + 1, shape);
    else if (shape == Shape::Missing)
        list.removeAt(step.index);
    else
        list[step.index] = shaped(list[step.index], shape);
    return list;
}

// `prefix` is shared by the whole recursion, and each push is matched by a pop, so the caller gets
// it back as it was. {"a": {"b": 1}, "c": [{"d": 2}]} yields a, a.b, c, c[0], c[0].d.
void collect(const QVariant& value, Path& prefix, std::vector<Path>& paths)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            prefix.push_back({it.key(), -1});
            paths.push_back(prefix);
            collect(it.value(), prefix, paths);
            prefix.pop_back();
        }
    } else if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        const QVariantList list = value.toList();
        // The empty list's own path was already recorded by the caller; it has no element to add.
        if (list.isEmpty())
            return;
        prefix.push_back({QString(), 0});
        paths.push_back(prefix);
        collect(list.front(), prefix, paths);
        prefix.pop_back();
    }
}

} // namespace

QString shapeName(Shape shape)
{
    switch (shape) {
    case Shape::Missing:
        return QStringLiteral("missing");
    case Shape::Null:
        return QStringLiteral("null");
    case Shape::Number:
        return QStringLiteral("a number");
    case Shape::List:
        return QStringLiteral("a list");
    case Shape::Object:
        return QStringLiteral("an object");
    case Shape::EmptyText:
        return QStringLiteral("an empty text");
    case Shape::LongText:
        return QStringLiteral("a 100,000-character text");
    }
    return {};
}

QString pathText(const Path& path)
{
    QString text;
    for (const Step& step : path) {
        if (step.key.isNull())
            text += QStringLiteral("[%1]").arg(step.index);
        else
            text += (text.isEmpty() ? QString() : QStringLiteral(".")) + step.key;
    }
    return text;
}

QString Mutation::describe() const
{
    return pathText(path) + QStringLiteral(" as ") + shapeName(shape);
}

// An empty path gives the whole reply. A field holding JSON null comes back as a valid variant of
// nullptr, which differs from the invalid one for an absent field.
QVariant valueAt(const QVariantMap& reply, const Path& path)
{
    QVariant value = reply;
    for (const Step& step : path) {
        if (!step.key.isNull()) {
            const QVariantMap map = value.toMap();
            if (!map.contains(step.key))
                return {};
            value = map.value(step.key);
        } else {
            const QVariantList list = value.toList();
            if (step.index < 0 || step.index >= list.size())
                return {};
            value = list.at(step.index);
        }
    }
    return value;
}

std::vector<Path> fieldPaths(const QVariantMap& reply)
{
    std::vector<Path> paths;
    Path prefix;
    collect(reply, prefix, paths);
    return paths;
}

QVariantMap mutated(const QVariantMap& reply, const Path& path, Shape shape)
{
    // `changed` reads path[0] straight away, so an empty path has to stop here.
    if (path.empty())
        return reply;
    return changed(reply, path, 0, shape).toMap();
}

// The result holds seven variants per path, so a reply with 5 paths gives 35.
std::vector<Mutation> mutations(const QVariantMap& reply)
{
    std::vector<Mutation> all;
    for (const Path& path : fieldPaths(reply)) {
        for (Shape shape : kShapes)
            all.push_back({path, shape, mutated(reply, path, shape)});
    }
    return all;
}

} // namespace reply_shapes
