#pragma once

#include <QList>

#include <optional>

// The arithmetic of a row of stars, apart from its drawing: what a rating
// fills, what it is cut down to, and what a touch at a place asks for.
namespace TRVRatingRules {

inline constexpr double Epsilon = 0.00003;

// A step of 0 or below acts as 1; a step of `amount` or more as `amount`.
double normalisedStep(double step, int amount);

// The whole and hundredth parts of a step, as the partial star uses them: a
// step of 1 or more gives its whole stars and the hundredths beyond them, a
// smaller step one star and its hundredths; no hundredths count as 100.
struct StepParts
{
    int whole = 0;
    int hundredths = 0;
    friend bool operator==(const StepParts&, const StepParts&) = default;
};
StepParts stepParts(double step);

// What a rating shows: each star's fill from 0 to 100, and the rating kept,
// cut down to a whole multiple of the step and held within 0 and `amount`.
struct Fill
{
    QList<double> percents;
    double rating = 0;
};
Fill fill(double rating, int amount, double step);

// A touch that begins at `x` counts the star under it (none in the first tenth).
double ratingForTouchBegan(double x, double starWidth);
// A touch that moves to `x`: the new rating, or none when the move stays
// within one step of the rating or pushes past either end.
std::optional<double> ratingForTouchMoved(double x, double starWidth, double lastRating, double step, int amount);

// How much of a star picture `percent` uncovers, in pixels: the cut width
// (against the deselected picture's width) and whether anything shows at all.
double cutWidth(double percent, double pictureWidthPixels);
double clampedPercent(double percent);

} // namespace TRVRatingRules
