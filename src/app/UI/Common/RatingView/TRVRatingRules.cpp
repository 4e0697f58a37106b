/*
 * Turns ratings and touch positions into the numbers a row of stars is drawn from, without keeping
 * any state. A touch first becomes a raw rating, which may lie between steps or outside the row.
 * fill() then cuts that value down to the step, holds it in range and gives each star its percent.
 */
#include "UI/Common/RatingView/TRVRatingRules.h"

#include <algorithm>
#include <cmath>

namespace TRVRatingRules {

namespace {
int cut(double value) { return static_cast<int>(std::trunc(value)); }
} // namespace

double normalisedStep(double step, int amount)
{
    // With an amount of 0 the result is 0, which fill() answers with a rating of 0.
    const double positive = step > 0 ? step : 1;
    return positive >= amount ? amount : positive;
}

StepParts stepParts(double step)
{
    StepParts parts;
    if (step >= 1) {
        parts.whole = cut(step);
        parts.hundredths = cut(step * 100) - 100 * parts.whole;
    } else {
        parts.whole = 1;
        parts.hundredths = cut(step * 100);
    }
    if (parts.hundredths == 0)
        parts.hundredths = 100;
    return parts;
}

Fill fill(double rating, int amount, double step)
{
    Fill result;
    const int n = std::max(amount, 0);
    result.percents = QList<double>(n, 0.0);
    if (step <= 0)
        return result;
    const double positive = rating > 0 ? rating : 0;
    const int whole = cut(rating);
    const StepParts parts = stepParts(step);

    const int firstFull = std::min((whole < parts.whole || whole < 1) ? 0 : whole, n);
    int full = firstFull;
    // From a step of 1 up, only completed steps fill stars: 4.0 at step 1.5 is two steps, so three
    // full stars and not four.
    if (step >= 1 && firstFull < n)
        full = std::min(cut(step * cut(positive / step)), n);
    for (int i = 0; i < full; ++i)
        result.percents[i] = 100;
    if (firstFull < n && full < n && (step < 1 || full >= 1)) {
        const int steps = cut(positive / step);
        // 4.6 at step 1.5 is three steps: 50 * 3 % 100 gives the fifth star 50. At step 1 the
        // remainder 0 is below 100, so the star stays empty.
        const int q = (parts.hundredths * steps) % 100;
        result.percents[full] = q >= parts.hundredths ? q : 0;
    }
    const double kept = step * cut((positive * 100) / (step * 100)) * 100 / 100;
    result.rating = std::clamp(kept, 0.0, static_cast<double>(n));
    return result;
}

double ratingForTouchBegan(double x, double starWidth)
{
    if (starWidth <= 0)
        return 0;
    const double value = x / starWidth + 1;
    return value < 1.1 ? 0 : value;
}

std::optional<double> ratingForTouchMoved(double x, double starWidth, double lastRating, double step, int amount)
{
    if (starWidth <= 0)
        return std::nullopt;
    const double at = x / starWidth;
    // The two end checks stop drags far outside the row: at rating 0 and step 1, a place of -2 is
    // more than one step away and would otherwise be reported again and again.
    if (std::abs(lastRating) < Epsilon && at < step)
        return std::nullopt;
    if (std::abs(lastRating - amount) < Epsilon && at > amount - step)
        return std::nullopt;
    if (lastRating > at - step && lastRating < at + step)
        return std::nullopt;
    return at;
}

double clampedPercent(double percent) { return percent > 0 ? std::min(percent, 100.0) : 0; }

double cutWidth(double percent, double pictureWidthPixels)
{
    return clampedPercent(percent) * pictureWidthPixels / 100;
}

} // namespace TRVRatingRules
