#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <vector>

// Replies of the wrong shape, made from a real one: every field in turn (top
// level, nested dictionaries, the first element of each list and that
// element's fields) replaced by each shape a server could wrongly send.
namespace reply_shapes {

enum class Shape
{
    Missing,   // the key is gone (a list element: the element is gone)
    Null,      // JSON null
    Number,    // a number where the field's value was
    List,      // a list holding the field's value
    Object,    // a dictionary holding the field's value
    EmptyText, // ""
    LongText,  // a text of 100,000 digits
};

inline constexpr Shape kShapes[] = {Shape::Missing, Shape::Null,      Shape::Number,  Shape::List,
                                    Shape::Object,  Shape::EmptyText, Shape::LongText};

// The number put in place of a field: negative, so that an index or a count
// taken from it cannot pass for a real one.
inline constexpr int kNumber = -1;

// One step of a path: a dictionary key, or a list index when `key` is null.
struct Step
{
    QString key;
    int index = -1;
};
using Path = std::vector<Step>;

struct Mutation
{
    Path path;
    Shape shape;
    QVariantMap reply;

    // "result.items[0].time as a list", for failure messages.
    QString describe() const;
};

QString shapeName(Shape shape);
QString pathText(const Path& path);
// The value at `path`; invalid when there is none.
QVariant valueAt(const QVariantMap& reply, const Path& path);

// Every field path of `reply`, parents before their fields. Lists contribute
// their first element (and its fields) only: the elements share one shape.
std::vector<Path> fieldPaths(const QVariantMap& reply);
// `reply` with the value at `path` replaced by `shape` (or removed).
QVariantMap mutated(const QVariantMap& reply, const Path& path, Shape shape);
// Every path of `reply` in every shape.
std::vector<Mutation> mutations(const QVariantMap& reply);

} // namespace reply_shapes
